/*
 * Builds three plain-text reports from a Sesion, writes each to a file named by Carpetas::fichero,
 * and asks Interaccion to open it. Every report is assembled line by line in Lineas, which ends
 * each line with CR LF. The totals report and the summary report are built whole as a QString. The
 * bets report is streamed to a QIODevice in blocks, reporting progress as it goes; it goes to a
 * QSaveFile, or to a QBuffer for TextoInformeApuestas. All three file paths end in Abrir, which
 * either reports the write error with Mensaje(8) or opens the document and calls ficheroEscrito.
 */
#include "Informes.h"

#include "DialogosFichero.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"

#include <QBuffer>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

// Indexed by filter number, so the order must match the Filtro* constants; TextoInformeEliminadas
// reads it for every i from 0 to NumeroFiltros-1.
const char* const NombresFiltro[NumeroFiltros] = {
    "BAJOS Y ALTOS: ", "DECENAS: ", "DISTANCIAS: ",    "GRUPOS DE NUMEROS: ",   "PARES E IMPARES: ",
    "SEGUIDOS: ",      "SUMAS: ",   "TERMINACIONES: ", "GRUPOS RELACIONADOS: ", "POSICIONES: ",
};
// Index 0 is empty and is never printed, because Figuras only reads indexes 1 to 7.
const char* const TextosFigura[8] = {"", "5-0", "4-1", "3-2", "3-1-1", "2-2-1", "2-1-1-1", "1-1-1-1-1"};
// Entry k is the text printed when ParesActivos[k] is set; its first digit equals k.
const char* const TextosPares[6] = {"0-5", "1-4", "2-3", "3-2", "4-1", "5-0"};

// Líneas de un informe: cada una termina en CR LF.
class Lineas {
  public:
    // An empty QString still gets its CR LF, which is how the reports insert blank lines.
    Lineas& operator<<(const QString& linea) {
        texto_ += linea + QStringLiteral("\r\n");
        return *this;
    }
    // El texto se escribe seguido de un CR LF más.
    QString texto() const { return texto_ + QStringLiteral("\r\n"); }
    // Las líneas sin ese CR LF final (primer trozo de un informe escrito por partes).
    const QString& lineas() const { return texto_; }

  private:
    QString texto_;
};

// Lists the members from 1 to 54 in ascending order, separated by commas with no spaces; index 0
// of the set is never read. Example: a set holding 3, 17 and 40 gives "3,17,40", and an empty set
// gives an empty string.
QString Numeros(const ConjuntoNumeros& n) {
    QStringList v;
    for (int k = 1; k <= 54; ++k)
        if (n[static_cast<std::size_t>(k)]) v << QString::number(k);
    return v.join(QLatin1Char(','));
}

QString Figuras(const ConjuntoFiguras& f) {
    QStringList v;
    for (int k = 1; k <= 7; ++k)
        if (f[static_cast<std::size_t>(k)]) v << QLatin1String(TextosFigura[k]);
    return v.join(QLatin1Char(','));
}

// Example: Rango(5, 12) gives "5-12"; negative bounds are printed with their own minus sign.
QString Rango(int minimo, int maximo) {
    return QString::number(minimo) + QLatin1Char('-') + QString::number(maximo);
}

// Abre el informe recién escrito en 'ruta'; si la escritura falló ('error'), Mensaje(8) con el motivo.
bool Abrir(const QString& ruta, const QString& error, Interaccion& interaccion) {
    // When there is an error text, the viewer is not opened and ficheroEscrito is not called.
    if (!error.isEmpty()) {
        interaccion.error(Mensaje(8) + QStringLiteral(" (") + error + QLatin1Char(')'));
        return false;
    }
    const bool abierto = interaccion.abrirDocumento(ruta);
    if (!abierto)
        interaccion.error(Mensaje(8) + QStringLiteral(" (No se ha podido abrir el visor de texto)"));
    // Runs even when the viewer could not be opened, because the file itself was written.
    interaccion.ficheroEscrito(ruta);
    return abierto;
}

bool Escribir(const QString& nombre, const QString& texto, Interaccion& interaccion) {
    const QString ruta = Carpetas::fichero(nombre);
    // EscribirFicheroSeguro returns an error text, which is empty on success; Abrir uses it to
    // choose between failing and opening the file.
    return Abrir(ruta, EscribirFicheroSeguro(ruta, texto.toUtf8()), interaccion);
}

// Appends the block for filter i, ending it with one blank line. The groups case returns early
// because each of its groups already ends in a blank line. An unknown index adds only the blank
// line.
void BloqueFiltro(Lineas& l, int i, const AjustesFiltros& a) {
    switch (i) {
    case FiltroAltosBajos:
        l << QStringLiteral("Filtro BAJOS Y ALTOS:")
          << QStringLiteral("Números 01 al 27: ") + TextoAciertos(a.Bajos)
          << QStringLiteral("Números 28 al 54: ") + TextoAciertos(a.Altos);
        break;
    case FiltroDecenas: {
        static const char* const decenas[6] = {
            "Decena del 01 al 09: ", "Decena del 10 al 19: ", "Decena del 20 al 29: ",
            "Decena del 30 al 39: ", "Decena del 40 al 50: ", "Decena del 51 al 54: "};
        l << QStringLiteral("Filtro DECENAS:");
        for (int d = 0; d < 6; ++d)
            l << QString::fromUtf8(decenas[d]) + TextoAciertos(a.Decenas[static_cast<std::size_t>(d)]);
        l << QStringLiteral("Figuras jugadas: ") + Figuras(a.FigurasDecenas);
        break;
    }
    case FiltroDistancias:
        l << QStringLiteral("Filtro DISTANCIAS:");
        // The first four entries are the distances between consecutive numbers; index 4 holds the
        // overall distance, which is printed after the ordered flag.
        for (int d = 0; d < 4; ++d)
            l << QStringLiteral("Distancia entre números %1 y %2(Mín-Máx): ").arg(d + 1).arg(d + 2) +
                     Rango(a.DistanciaMinima[static_cast<std::size_t>(d)],
                           a.DistanciaMaxima[static_cast<std::size_t>(d)]);
        l << QStringLiteral("Distancias ordenadas: ") +
                 (a.DistanciasOrdenadas ? QStringLiteral("Si") : QStringLiteral("No"));
        l << QStringLiteral("Distancia general números del 1 al 5(Mín-Máx): ") +
                 Rango(a.DistanciaMinima[4], a.DistanciaMaxima[4]);
        break;
    case FiltroGrupos: {
        l << QStringLiteral("Filtro GRUPOS DE NUMEROS:");
        // A group whose hits setting is not active is left out entirely, including its numbers.
        for (int g = 1; g <= MaximoGrupos; ++g) {
            const auto k = static_cast<std::size_t>(g - 1);
            if (!Activo(a.AciertosGrupo[k])) continue;
            l << QStringLiteral("Grupo ") + QString::number(g)
              << QStringLiteral("Números en el grupo: ") + Numeros(a.NumerosGrupo[k])
              << QStringLiteral("Aciertos en el grupo: ") + TextoAciertos(a.AciertosGrupo[k]) << QString();
        }
        // Cada grupo cierra con su línea vacía; sin grupos el bloque es solo su título.
        return;
    }
    case FiltroParesImpares: {
        QStringList textos;
        for (int k = 0; k <= 5; ++k)
            if (a.ParesActivos[static_cast<std::size_t>(k)]) textos << QLatin1String(TextosPares[k]);
        l << QStringLiteral("Filtro PARES E IMPARES:")
          << QStringLiteral("Números jugados (Pares-Impares): ") + textos.join(QLatin1Char(','));
        break;
    }
    case FiltroSeguidos: {
        QStringList cuentas;
        for (int k = 1; k <= 5; ++k)
            if (a.NumerosSeguidos[static_cast<std::size_t>(k)]) cuentas << QString::number(k);
        l << QStringLiteral("Filtro SEGUIDOS:")
          << QStringLiteral("Números Seguidos: ") + cuentas.join(QLatin1Char(','))
          << QStringLiteral("Figuras jugadas: ") + Figuras(a.FigurasSeguidos);
        break;
    }
    case FiltroSumas:
        l << QStringLiteral("Filtro SUMAS:");
        for (int k = 0; k < 6; ++k)
            l << QStringLiteral("Intervalo %1(Suma Mín-Máx): ").arg(k + 1) +
                     Rango(a.SumaMinima[static_cast<std::size_t>(k)],
                           a.SumaMaxima[static_cast<std::size_t>(k)]);
        break;
    case FiltroTerminaciones:
        l << QStringLiteral("Filtro TERMINACIONES:");
        for (int t = 0; t < 10; ++t)
            l << QStringLiteral("Terminados en %1: ").arg(t) +
                     TextoAciertos(a.TerminadosEn[static_cast<std::size_t>(t)]);
        l << QStringLiteral("Figuras jugadas: ") + Figuras(a.FigurasTerminaciones)
          << QStringLiteral("Suma de Terminaciones: ") +
                 Rango(a.SumaTerminacionesMinimo, a.SumaTerminacionesMaximo);
        break;
    case FiltroGruposRelacionados:
        l << QStringLiteral("Filtro GRUPOS RELACIONADOS:");
        for (int g = 1; g <= MaximoGruposRelacionados; ++g) {
            // Subgroups are stored flat, SubgruposPorGrupo per group. Example: with 4 per group,
            // group 3 starts at index 8, and its subgroups are numbered from 9 in the report.
            const int primero = SubgruposPorGrupo * (g - 1);
            int j = 0;
            for (int k = 0; k < SubgruposPorGrupo; ++k)
                if (Activo(a.NumerosSubgrupo[static_cast<std::size_t>(primero + k)])) ++j;
            // j counts the active subgroups of the group. The loop below prints the first j
            // subgroup slots in order, and a group with none is skipped.
            if (j == 0) continue;
            l << QStringLiteral("GRUPO ") + QString::number(g);
            for (int k = 1; k <= j; ++k) {
                const auto& numeros = a.NumerosSubgrupo[static_cast<std::size_t>(primero + k - 1)];
                QString linea = QStringLiteral("Números en Subgrupo ") + QString::number(primero + k) +
                                QStringLiteral(": ");
                // Each number is followed by a space, so the line keeps a trailing blank.
                for (int n = 1; n <= 54; ++n)
                    if (numeros[static_cast<std::size_t>(n)]) linea += QString::number(n) + QLatin1Char(' ');
                l << linea;
            }
            for (int k = 0; k < SubgruposPorGrupo; ++k) {
                const auto& c =
                    a.AciertosCondicion[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(k)];
                if (Activo(c)) l << QStringLiteral("Aciertos en algún Subgrupo: ") + TextoAciertos(c);
            }
        }
        break;
    case FiltroPosiciones:
        l << QStringLiteral("Filtro POSICIONES:") << QStringLiteral("Números seleccionados en cada bola:");
        for (int b = 0; b < 5; ++b) {
            const auto& numeros = a.NumerosBola[static_cast<std::size_t>(b)];
            // A ball with no active numbers is shown as a dash.
            l << QStringLiteral("BOLA %1: ").arg(b + 1) +
                     (Activo(numeros) ? Numeros(numeros) : QStringLiteral("-"));
        }
        break;
    default:
        break;
    }
    l << QString();
}

// Every cell is three characters: a space and the number left-justified to width two, or " --"
// when the number is not marked. Example: 7 gives " 7 " and 23 gives " 23".
QString Celda(const Sesion& s, int n) {
    if (!s.numeroMarcado[static_cast<std::size_t>(n)]) return QStringLiteral(" --");
    return QLatin1Char(' ') + QString::number(n).leftJustified(2);
}

} // namespace

QString NombreInformeEliminadas() {
    return QStringLiteral("SORTIVEX_RESUMEN.txt");
}
QString NombreInformeResumen() {
    return QStringLiteral("SORTIVEX_INFORME.txt");
}
QString NombreInformeApuestas() {
    return QStringLiteral("SORTIVEX_DETALLE.txt");
}
QString AvisoInformeUnaClave() {
    return QStringLiteral(
        "AVISO: Este informe sólo se puede mostrar si la combinación tiene un sólo número clave.");
}

// Each total is followed by " x k = product", where k is multiplicadorClave. Example: 1,000 bets
// with k = 2 gives "1.000 x 2 = 2.000", in whatever form Formato::cuenta uses.
QString TextoInformeEliminadas(const Sesion& s) {
    const int k = s.multiplicadorClave();
    const auto sufijo = [k](std::int64_t v) {
        return QStringLiteral(" x ") + QString::number(k) + QStringLiteral(" = ") + Formato::cuenta(v * k);
    };
    std::int64_t eliminadas = 0;
    // The eliminated total adds up every filter's count in 64 bits, including filters that are
    // off; the list below only shows filters that are on.
    for (const std::int32_t e : s.EliminadasPorFiltro)
        eliminadas += e;
    Lineas l;
    l << QStringLiteral("TOTAL Apuestas Iniciales: ") + Formato::cuenta(s.apuestasIniciales) +
             sufijo(s.apuestasIniciales)
      << QStringLiteral("TOTAL Apuestas Eliminadas: ") + Formato::cuenta(eliminadas) + sufijo(eliminadas)
      << QStringLiteral("TOTAL Apuestas Condicionadas: ") + Formato::cuenta(s.apuestasCondicionadas) +
             sufijo(s.apuestasCondicionadas)
      << QStringLiteral("TOTAL Apuestas en Reducción: ") + Formato::cuenta(s.apuestasReducidas) +
             sufijo(s.apuestasReducidas)
      << QString() << QStringLiteral("Eliminadas por cada Filtro Activo:");
    for (int i = 0; i < NumeroFiltros; ++i) {
        if (!s.filtroEncendido[static_cast<std::size_t>(i)]) continue;
        const std::int64_t v = s.EliminadasPorFiltro[static_cast<std::size_t>(i)];
        l << QLatin1String(NombresFiltro[i]) + Formato::cuenta(v) + sufijo(v);
    }
    return l.texto();
}

QString TextoInformeResumen(const Sesion& s) {
    const int k = s.multiplicadorClave();
    // The reduced count is used when a system was imported or a reduction produced any bets;
    // otherwise the conditioned count is used. An imported system with 0 reduced bets therefore
    // reports 0.
    const std::int64_t n = (s.SistemaImportado.filas() >= 1 || s.apuestasReducidas >= 1)
                               ? s.apuestasReducidas
                               : s.apuestasCondicionadas;
    Lineas l;
    l << QStringLiteral("RESUMEN") << QString()
      << QStringLiteral("Programa           : SORTIVEX ") + VersionPrograma()
      << QStringLiteral("Web                : ") + WebPrograma()
      << QStringLiteral("Nombre combinación : ") +
             (s.ficheroBase.isEmpty() ? QStringLiteral("Sin guardar.xml") : NombreDeRuta(s.ficheroBase))
      << QStringLiteral("Nº de Apuestas     : ") + Formato::cuenta(n) + QStringLiteral(" x ") +
             QString::number(k) + QStringLiteral(" = ") + Formato::cuenta(n * k)
      << QStringLiteral("Importe            : ") + Formato::dinero(n * k);
    l << QString() << QStringLiteral("COMBINACION") << QString() << QStringLiteral("NUMEROS:") << QString();
    QString primera = QStringLiteral("   ");
    // The header row holds 10 to 50 after three spaces, which line up under the column of ones.
    // Row r holds d+r for d = 0, 10, … 50 while the value is at most 54. So row 4 ends at 54, and
    // row 5 stops at 45.
    for (int d = 10; d <= 50; d += 10)
        primera += Celda(s, d);
    l << primera;
    for (int r = 1; r <= 9; ++r) {
        QString linea;
        for (int d = 0; d <= 50; d += 10)
            if (d + r <= 54) linea += Celda(s, d + r);
        l << linea;
    }
    QString claves = QStringLiteral("NUMEROS CLAVE: ");
    for (const std::uint8_t c : s.ClavesBase())
        claves += QString::number(c) + QLatin1Char(',');
    // chop drops the trailing comma. With no keys, it drops the space after the colon instead.
    claves.chop(1);
    l << QString() << claves << QString();
    if (s.origen == OrigenBase::DesdeFichero)
        l << QStringLiteral("Base desde Fichero : ") + s.ficheroAscii << QString();
    // The FILTROS heading appears only when at least one filter is on.
    bool alguno = false;
    for (const bool encendido : s.filtroEncendido)
        alguno = alguno || encendido;
    if (alguno) {
        l << QStringLiteral("FILTROS") << QString();
        for (int i = 0; i < NumeroFiltros; ++i)
            if (s.filtroEncendido[static_cast<std::size_t>(i)]) BloqueFiltro(l, i, s.ajustesFiltros);
    }
    return l.texto();
}

// Writes the header without its final CR LF, then the rows in blocks of 8000 formatted with
// snprintf into a fixed buffer, then a closing rule and the mean sum. It returns false at the
// first failed write.
bool EscribirInformeApuestas(QIODevice& destino, const Sesion& s, Progreso& progreso) {
    const TablaApuestas& t = s.SistemaReducido;
    const std::int64_t filas = t.filas();
    // The bet-number column is at least 7 wide and grows with the digit count of filas. Example:
    // 3,000,000 rows gives width 7, and 12,345,678 rows gives width 8.
    const int ancho = std::max(7, static_cast<int>(QString::number(filas).size()));
    Lineas l;
    l << QStringLiteral("INFORME DE APUESTAS") << QString()
      << QStringLiteral("Programa           : SORTIVEX ") + VersionPrograma()
      << QStringLiteral("Nombre combinación : ") +
             (s.ficheroBase.isEmpty() ? QStringLiteral("Sin guardar.xml") : NombreDeRuta(s.ficheroBase))
      << QStringLiteral("Nº de Apuestas     : ") + Formato::cuenta(filas)
      << QStringLiteral("Importe            : ") + Formato::dinero(filas) << QString();
    const QString cabecera = QStringLiteral("Apuesta").rightJustified(ancho) +
                             QStringLiteral("  N1 N2 N3 N4 N5  Clave   Suma  Suma Term.");
    const QString raya(cabecera.size(), QLatin1Char('-'));
    l << cabecera << raya;
    if (destino.write(l.lineas().toUtf8()) < 0) return false;

    // Las filas van por bloques de bytes: con tres millones de apuestas no se arma el texto entero.
    constexpr std::int64_t FilasPorBloque = 8000;
    // With fewer than 6 columns, the key is printed as 0.
    const bool conClave = t.columnas() >= 6;
    std::int64_t sumaTotal = 0;
    QByteArray bloque;
    char linea[96];
    for (std::int64_t desde = 1; desde <= filas; desde += FilasPorBloque) {
        const std::int64_t hasta = std::min(filas, desde + FilasPorBloque - 1);
        bloque.clear();
        for (std::int64_t r = desde; r <= hasta; ++r) {
            const std::uint8_t* f = t.fila(r);
            const int suma = f[0] + f[1] + f[2] + f[3] + f[4];
            // Adds the last digits of the five numbers. Example: 3 14 25 36 47 gives a sum of 125
            // and a last-digit sum of 3+4+5+6+7 = 25.
            const int sumaTerm = f[0] % 10 + f[1] % 10 + f[2] % 10 + f[3] % 10 + f[4] % 10;
            sumaTotal += suma;
            const int largo = std::snprintf(
                linea, sizeof linea, "%*lld  %02d %02d %02d %02d %02d%7d%7d%12d\r\n", ancho,
                static_cast<long long>(r), f[0], f[1], f[2], f[3], f[4], conClave ? f[5] : 0, suma, sumaTerm);
            bloque.append(linea, largo);
        }
        // A short write counts as a failure, like a negative result.
        if (destino.write(bloque) != bloque.size()) return false;
        // Example: with 20,000 rows, the first block reports 8000*100/20000 = 40 percent.
        progreso.porcentaje(static_cast<int>(hasta * 100 / filas));
        progreso.ceder();
    }

    Lineas pie;
    pie << raya;
    // With no rows the mean line is left out, which avoids dividing by zero. Otherwise it is
    // formatted in the default locale with two decimals.
    if (filas > 0)
        pie << QStringLiteral("Suma media         : ") +
                   QLocale().toString(static_cast<double>(sumaTotal) / static_cast<double>(filas), 'f', 2);
    return destino.write(pie.texto().toUtf8()) >= 0;
}

// Writes into an in-memory buffer with a progress object that does nothing. The boolean result is
// not checked, so whatever was written is returned.
QString TextoInformeApuestas(const Sesion& s) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProgresoNulo progreso;
    EscribirInformeApuestas(buffer, s, progreso);
    return QString::fromUtf8(buffer.data());
}

bool InformeEliminadas(const Sesion& s, Interaccion& interaccion) {
    return Escribir(NombreInformeEliminadas(), TextoInformeEliminadas(s), interaccion);
}

bool InformeResumen(const Sesion& s, Interaccion& interaccion, const QString& anexo) {
    return Escribir(NombreInformeResumen(), TextoInformeResumen(s) + anexo, interaccion);
}

bool InformeApuestas(const Sesion& s, Interaccion& interaccion, Progreso& progreso) {
    // No file is opened or changed when there are no reduced bets or when two or more keys are
    // marked.
    if (s.apuestasReducidas == 0) {
        interaccion.error(Mensaje(2));
        return false;
    }
    if (s.clavesMarcadas() >= 2) {
        interaccion.aviso(AvisoInformeUnaClave());
        return false;
    }
    progreso.titulo(QStringLiteral("Guardando por favor espere ..."));
    const QString ruta = Carpetas::fichero(NombreInformeApuestas());
    QSaveFile fichero(ruta);
    QString error;
    // Each failure keeps the device's errorString for Abrir. cancelWriting and a failed commit
    // leave any earlier file at the path untouched, since QSaveFile replaces the target only on a
    // successful commit.
    if (!fichero.open(QIODevice::WriteOnly))
        error = fichero.errorString();
    else if (!EscribirInformeApuestas(fichero, s, progreso)) {
        error = fichero.errorString();
        fichero.cancelWriting();
    } else if (!fichero.commit())
        error = fichero.errorString();
    return Abrir(ruta, error, interaccion);
}

bool InformeApuestas(const Sesion& s, Interaccion& interaccion) {
    ProgresoNulo progreso;
    return InformeApuestas(s, interaccion, progreso);
}
