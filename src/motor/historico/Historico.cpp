#include "Historico.h"

#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"

#include "nucleo/FicheroNormal.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

const QString FormatoFecha = QStringLiteral("dd/MM/yyyy");

// Fecha al principio de la línea y lo que queda detrás; sin fecha, la línea entera.
QDate FechaDelante(const QString& linea, qsizetype& resto) {
    static const QRegularExpression fecha(
        QStringLiteral("^(?:(\\d{1,2})/(\\d{1,2})/(\\d{4})|(\\d{4})-(\\d{1,2})-(\\d{1,2}))(?=[\\s;,]|$)"));
    resto = 0;
    const QRegularExpressionMatch m = fecha.match(linea);
    if (!m.hasMatch()) return {};
    resto = m.capturedLength();
    if (m.capturedLength(1) > 0)
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
}

// Una línea ya sin espacios a los lados; false si no es un sorteo.
bool LeerLinea(QString linea, Sorteo& sorteo) {
    // Las exportaciones CSV entrecomillan los campos.
    linea.remove(QLatin1Char('"'));
    linea = linea.trimmed();
    qsizetype resto = 0;
    sorteo.fecha = FechaDelante(linea, resto);
    if (resto > 0 && !sorteo.fecha.isValid()) return false;
    static const QRegularExpression separadores(QStringLiteral("[\\s;,*+-]+"));
    const QStringList piezas = linea.mid(resto).split(separadores, Qt::SkipEmptyParts);
    if (piezas.size() != 6) return false;
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = piezas[i].toInt(&ok, 10);
        if (!ok) return false;
    }
    std::sort(v.begin(), v.begin() + 5);
    for (int i = 0; i < 5; ++i)
        if (v[i] < 1 || v[i] > NumerosJuego || (i > 0 && v[i] == v[i - 1])) return false;
    if (v[5] < 0 || v[5] > 9) return false;
    for (int i = 0; i < 6; ++i)
        sorteo.combinacion[i] = static_cast<std::uint8_t>(v[i]);
    return true;
}

// Los números y la clave en un entero.
quint64 Combinacion(const Sorteo& s) {
    quint64 k = 0;
    for (const std::uint8_t x : s.combinacion)
        k = (k << 6) | x;
    return k;
}

// Fecha y combinación en un entero: el día juliano (22 bits en las fechas de cuatro cifras) sobre los 36
// bits de la combinación.
quint64 ConFecha(const Sorteo& s) {
    return (static_cast<quint64>(s.fecha.toJulianDay()) << 36) | Combinacion(s);
}

// El texto en UTF-8. Un fichero guardado en UTF-16 (con marca de orden de bytes, o sin ella pero con un
// byte nulo detrás o delante de cada carácter) se pasa a UTF-8; si no, leído byte a byte daría 0 sorteos y al
// guardarlo se mezclarían las dos codificaciones. Otros bytes nulos no son texto: false con la causa.
bool TextoEnUtf8(const QByteArray& bytes, QByteArray& texto, QString& error) {
    std::optional<QStringConverter::Encoding> utf16;
    if (bytes.startsWith("\xFF\xFE"))
        utf16 = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        utf16 = QStringConverter::Utf16BE;
    else if (bytes.contains('\0') && bytes.size() % 2 == 0) {
        bool paresNulos = true, imparesNulos = true;
        for (qsizetype i = 0; i < bytes.size(); i += 2) {
            paresNulos = paresNulos && bytes[i] == '\0';
            imparesNulos = imparesNulos && bytes[i + 1] == '\0';
        }
        if (imparesNulos)
            utf16 = QStringConverter::Utf16LE;
        else if (paresNulos)
            utf16 = QStringConverter::Utf16BE;
    }
    if (!utf16) {
        if (bytes.contains('\0')) {
            error = QStringLiteral("tiene bytes nulos: no es un fichero de texto");
            return false;
        }
        texto = bytes;
        return true;
    }
    QStringDecoder decodificador(*utf16, QStringDecoder::Flag::Stateless);
    const QString decodificado = decodificador.decode(bytes);
    // Un byte suelto al final (un carácter a medias) el decodificador lo calla.
    if (bytes.size() % 2 != 0 || decodificador.hasError() || decodificado.contains(QChar(0))) {
        error = QStringLiteral("está en UTF-16 y no se puede leer como texto");
        return false;
    }
    texto = decodificado.toUtf8();
    return true;
}

} // namespace

QDate LeerFechaSorteo(const QString& texto) {
    const QString limpio = texto.trimmed();
    qsizetype resto = 0;
    const QDate fecha = FechaDelante(limpio, resto);
    return resto == limpio.size() ? fecha : QDate();
}

LecturaSorteos LeerSorteos(const QByteArray& bytes) {
    LecturaSorteos r;
    QByteArray texto;
    if (!TextoEnUtf8(bytes, texto, r.error)) {
        r.correcto = false;
        return r;
    }
    QByteArrayView resto(texto);
    if (resto.startsWith("\xEF\xBB\xBF")) resto = resto.sliced(3);
    // Fin de línea CR LF, LF o CR; las líneas se separan en bytes para conservar tal cual las que no son
    // sorteos, en la codificación que traigan.
    int numero = 0;
    while (!resto.isEmpty()) {
        qsizetype fin = 0;
        while (fin < resto.size() && resto[fin] != '\r' && resto[fin] != '\n')
            ++fin;
        const QByteArrayView bruta = resto.first(fin);
        if (fin < resto.size() && resto[fin] == '\r' && fin + 1 < resto.size() && resto[fin + 1] == '\n')
            ++fin;
        resto = resto.sliced(std::min(fin + 1, resto.size()));
        ++numero;
        const QString linea = QString::fromUtf8(bruta).trimmed();
        if (linea.isEmpty()) continue;
        Sorteo s;
        if (LeerLinea(linea, s)) {
            r.sorteos.push_back(s);
        } else {
            ++r.lineasNoValidas;
            r.otrasLineas.append(bruta.toByteArray());
            if (std::ssize(r.lineasMalas) < LineasMalasAnotadas) r.lineasMalas.push_back(numero);
        }
    }
    return r;
}

LecturaSorteos LeerFicheroSorteos(const QString& ruta) {
    // Un histórico de todos los sorteos ocupa unos cientos de KB: un fichero de más de 8 MB, una tubería
    // o un dispositivo no se leen (podrían bloquear o no acabar nunca).
    const LecturaAcotada lectura = LeerFicheroAcotado(ruta, 8 << 20);
    if (!lectura.correcta()) {
        LecturaSorteos r;
        r.correcto = false;
        r.error = lectura.error;
        return r;
    }
    return LeerSorteos(lectura.datos);
}

void OrdenarSorteos(Sorteos& sorteos) {
    std::stable_sort(sorteos.begin(), sorteos.end(), [](const Sorteo& a, const Sorteo& b) {
        if (a.fecha.isValid() != b.fecha.isValid()) return a.fecha.isValid();
        return a.fecha > b.fecha;
    });
}

ResultadoMezcla MezclarSorteos(Sorteos& historico, const Sorteos& llegados) {
    ResultadoMezcla r;
    QHash<qint64, std::size_t> porFecha;  // día -> el sorteo fechado de ese día (el primero)
    QHash<quint64, std::size_t> sinFecha; // combinación -> un sorteo sin fecha con ella
    QSet<quint64> combinaciones;          // las de todos, con fecha o sin ella
    // Fecha y combinación de cada fechado: un día puede tener dos resultados (A y B) y B ya estar.
    QSet<quint64> fechados;
    const std::size_t reserva = historico.size() + llegados.size();
    porFecha.reserve(static_cast<qsizetype>(reserva));
    combinaciones.reserve(static_cast<qsizetype>(reserva));
    fechados.reserve(static_cast<qsizetype>(reserva));
    auto anotar = [&](std::size_t i) {
        const Sorteo& s = historico[i];
        if (s.fecha.isValid()) {
            porFecha.insert(s.fecha.toJulianDay(), i);
            fechados.insert(ConFecha(s));
        } else if (!sinFecha.contains(Combinacion(s))) {
            sinFecha.insert(Combinacion(s), i);
        }
        combinaciones.insert(Combinacion(s));
    };
    for (std::size_t i = historico.size(); i-- > 0;)
        anotar(i); // de atrás adelante: en un día repetido manda el primero
    for (const Sorteo& s : llegados) {
        const quint64 c = Combinacion(s);
        if (s.fecha.isValid()) {
            if (fechados.contains(ConFecha(s))) {
                ++r.repetidos;
                continue;
            }
            if (const auto f = porFecha.constFind(s.fecha.toJulianDay()); f != porFecha.cend()) {
                r.conflictos.push_back({s, historico[*f]});
                // El mismo conflicto otra vez en lo que llega es un repetido.
                fechados.insert(ConFecha(s));
                continue;
            }
            // El mismo sorteo guardado sin fecha: se queda con la que trae.
            if (const auto n = sinFecha.constFind(c); n != sinFecha.cend()) {
                const std::size_t i = *n;
                sinFecha.erase(n);
                historico[i].fecha = s.fecha;
                porFecha.insert(s.fecha.toJulianDay(), i);
                ++r.repetidos;
                continue;
            }
        } else if (combinaciones.contains(c)) {
            ++r.repetidos;
            continue;
        }
        historico.push_back(s);
        anotar(historico.size() - 1);
        ++r.nuevos;
    }
    OrdenarSorteos(historico);
    return r;
}

QString ContarSorteos(qsizetype n, const QString& adjetivo) {
    const bool uno = n == 1;
    QString t = Formato::cuenta(n) + (uno ? QStringLiteral(" sorteo") : QStringLiteral(" sorteos"));
    if (!adjetivo.isEmpty()) t += QLatin1Char(' ') + adjetivo + (uno ? QString() : QStringLiteral("s"));
    return t;
}

QString TextoImportacion(const LecturaSorteos& lectura, const ResultadoMezcla& m) {
    const int malas = lectura.lineasNoValidas;
    QString t =
        ContarSorteos(m.nuevos, QStringLiteral("nuevo")) +
        QStringLiteral(", %1 repetido%2").arg(Formato::cuenta(m.repetidos)).arg(m.repetidos == 1 ? "" : "s");
    if (!m.conflictos.empty())
        t += QStringLiteral(", %1 en conflicto")
                 .arg(Formato::cuenta(static_cast<std::int64_t>(m.conflictos.size())));
    t += QStringLiteral(", %1 %2")
             .arg(Formato::cuenta(malas))
             .arg(malas == 1 ? QStringLiteral("línea no válida") : QStringLiteral("líneas no válidas"));
    if (!lectura.lineasMalas.empty()) {
        QStringList lineas;
        for (const int n : lectura.lineasMalas)
            lineas << QString::number(n);
        const bool hayMas = malas > static_cast<int>(lectura.lineasMalas.size());
        t += (malas == 1 ? QStringLiteral(" (línea ") : QStringLiteral(" (líneas ")) +
             lineas.join(QStringLiteral(", ")) + (hayMas ? QStringLiteral(" ...") : QString()) +
             QLatin1Char(')');
    }
    // Cada conflicto con el resultado que ya estaba, que es el que se queda.
    const std::size_t anotados = std::min<std::size_t>(m.conflictos.size(), LineasMalasAnotadas);
    for (std::size_t i = 0; i < anotados; ++i)
        t += QStringLiteral("\r\nEn conflicto: ") + TextoSorteo(m.conflictos[i].llegado) +
             QStringLiteral(" (en el histórico: ") + TextoSorteo(m.conflictos[i].existente) +
             QLatin1Char(')');
    if (m.conflictos.size() > anotados) t += QStringLiteral("\r\n...");
    return t;
}

QString TextoSorteo(const Sorteo& s) {
    QString t;
    if (s.fecha.isValid()) t = s.fecha.toString(FormatoFecha) + QLatin1Char(' ');
    for (int i = 0; i < 5; ++i)
        t += QStringLiteral("%1 ").arg(s.combinacion[i], 2, 10, QLatin1Char('0'));
    return t + QString::number(s.combinacion[5]);
}

QByteArray TextoSorteos(const Sorteos& sorteos) {
    QByteArray t;
    t.reserve(static_cast<qsizetype>(sorteos.size()) * 30);
    for (const Sorteo& s : sorteos)
        t += TextoSorteo(s).toUtf8() + "\r\n";
    return t;
}

QString RutaHistorico() {
    return Carpetas::fichero(QStringLiteral("SORTIVEX_SORTEOS.txt"));
}

QString RutaBloqueoHistorico(const QString& ruta) {
    return ruta + QStringLiteral(".lock");
}

LecturaSorteos CargarHistorico(const QString& ruta) {
    if (!QFile::exists(ruta) && !QFileInfo(ruta).isSymLink()) return {};
    LecturaSorteos r = LeerFicheroSorteos(ruta);
    // El mismo sorteo dos veces (con fecha y sin ella) cuenta una; dos resultados de un mismo día se quedan
    // los dos: no se sabe cuál vale y el jugador puede borrar el que sobra.
    Sorteos leidos;
    leidos.swap(r.sorteos);
    const ResultadoMezcla m = MezclarSorteos(r.sorteos, leidos);
    for (const ConflictoSorteo& c : m.conflictos)
        r.sorteos.push_back(c.llegado);
    OrdenarSorteos(r.sorteos);
    r.repetidos = m.repetidos;
    return r;
}

bool GuardarHistorico(const QString& ruta, const Sorteos& sorteos, const QByteArrayList& otrasLineas,
                      QString* error) {
    QByteArray texto = TextoSorteos(sorteos);
    for (const QByteArray& linea : otrasLineas)
        texto += linea + "\r\n";
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) < 0 || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

namespace {

// Cuánto se espera a otro programa que está cambiando el histórico, y cuándo un bloqueo se da por
// abandonado aunque su programa siga vivo (cambiarlo dura milisegundos).
constexpr int EsperaBloqueoMs = 5000;
constexpr int BloqueoAbandonadoMs = 60000;

QString ErrorBloqueo(const QString& ruta, QLockFile::LockError error) {
    if (error == QLockFile::LockFailedError)
        return QStringLiteral("El histórico de sorteos %1 lo está cambiando otro programa; no se ha cambiado "
                              "nada. Inténtelo de nuevo.")
            .arg(ruta);
    return QStringLiteral("No se puede bloquear el histórico de sorteos %1 para cambiarlo (no se puede crear "
                          "%2); no se ha cambiado nada.")
        .arg(ruta, RutaBloqueoHistorico(ruta));
}

bool ExisteHistorico(const QString& ruta) {
    return QFile::exists(ruta) || QFileInfo(ruta).isSymLink();
}

// El cambio bajo el bloqueo; con 'soloSiFalta', nada si el fichero ya existe (visto bajo el bloqueo).
ResultadoCambioHistorico CambiarBajoBloqueo(const QString& ruta, const CambioHistorico& cambio,
                                            bool soloSiFalta) {
    ResultadoCambioHistorico r;
    QLockFile bloqueo(RutaBloqueoHistorico(ruta));
    bloqueo.setStaleLockTime(BloqueoAbandonadoMs);
    if (!bloqueo.tryLock(EsperaBloqueoMs)) {
        r.error = ErrorBloqueo(ruta, bloqueo.error());
        return r;
    }
    if (soloSiFalta && ExisteHistorico(ruta)) {
        r.correcto = true;
        return r;
    }
    // Releído bajo el bloqueo: lo que otro programa guardó hace un momento también está.
    r.historico = CargarHistorico(ruta);
    if (!r.historico.correcto) {
        r.error = QStringLiteral("No se puede leer el histórico de sorteos %1 (%2); no se ha cambiado nada.")
                      .arg(ruta, r.historico.error);
        return r;
    }
    Sorteos& sorteos = r.historico.sorteos;
    const Sorteos antes = sorteos;
    if (!cambio.quitar.empty()) {
        const auto fuera = std::remove_if(sorteos.begin(), sorteos.end(), [&](const Sorteo& s) {
            return std::find(cambio.quitar.begin(), cambio.quitar.end(), s) != cambio.quitar.end();
        });
        r.quitados = static_cast<int>(sorteos.end() - fuera);
        sorteos.erase(fuera, sorteos.end());
    }
    r.mezcla = MezclarSorteos(sorteos, cambio.anadir);
    // También cambia con un sorteo sin fecha que gana la suya o con repetidos que había en el fichero.
    const bool cambia = sorteos != antes || r.historico.repetidos > 0;
    QString error;
    if (cambia && !GuardarHistorico(ruta, sorteos, r.historico.otrasLineas, &error)) {
        r.error = QStringLiteral("No se puede guardar el histórico de sorteos %1 (%2)").arg(ruta, error);
        return r;
    }
    r.historico.repetidos = 0;
    r.correcto = true;
    return r;
}

} // namespace

ResultadoCambioHistorico CambiarHistorico(const QString& ruta, const CambioHistorico& cambio) {
    return CambiarBajoBloqueo(ruta, cambio, false);
}

QString NombreSorteosIncluidos() {
    return QStringLiteral("el-gordo-2005-2026.csv");
}

QString RutaSorteosIncluidos() {
    if (qEnvironmentVariableIsSet("SORTIVEX_SORTEOS_INCLUIDOS"))
        return qEnvironmentVariable("SORTIVEX_SORTEOS_INCLUIDOS");
    return Carpetas::instalado(NombreSorteosIncluidos());
}

LecturaSorteos LeerSorteosIncluidos(const QString& ruta) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        LecturaSorteos r;
        r.correcto = false;
        r.error = QStringLiteral("No se encuentran los sorteos incluidos con el programa (%1)")
                      .arg(ruta.isEmpty() ? NombreSorteosIncluidos() : ruta);
        return r;
    }
    LecturaSorteos r = LeerFicheroSorteos(ruta);
    if (!r.correcto) {
        r.error = QStringLiteral("No se pueden leer los sorteos incluidos con el programa %1 (%2)")
                      .arg(ruta, r.error);
        return r;
    }
    // La cabecera del CSV no es una línea mala que merezca aviso.
    if (r.lineasNoValidas == 1 && r.lineasMalas == std::vector<int>{1}) {
        r.lineasNoValidas = 0;
        r.lineasMalas.clear();
        r.otrasLineas.clear();
    }
    return r;
}

ResultadoCambioHistorico SembrarHistorico(const QString& ruta, const QString& incluidos) {
    ResultadoCambioHistorico r;
    r.correcto = true;
    // Lo normal: el histórico ya existe y no se toca, ni siquiera se bloquea.
    if (ExisteHistorico(ruta)) return r;
    const LecturaSorteos llegados = LeerSorteosIncluidos(incluidos);
    if (!llegados.correcto || llegados.sorteos.empty()) return r;
    return CambiarBajoBloqueo(ruta, {llegados.sorteos, {}}, true);
}

QString TextoOtrasLineas(const LecturaSorteos& historico) {
    const qsizetype n = historico.otrasLineas.size();
    if (n == 0) return {};
    return n == 1
               ? QStringLiteral("El histórico conserva 1 línea que no es un sorteo")
               : QStringLiteral("El histórico conserva %1 líneas que no son sorteos").arg(Formato::cuenta(n));
}

Sorteos SorteosDelPeriodo(const Sorteos& historico, const PeriodoHistorico& periodo) {
    switch (periodo.tipo) {
    case PeriodoHistorico::Tipo::Ultimos: {
        const std::size_t n = static_cast<std::size_t>(std::max(0, periodo.ultimos));
        return Sorteos(historico.begin(), historico.begin() + std::min(n, historico.size()));
    }
    case PeriodoHistorico::Tipo::Desde: {
        Sorteos r;
        for (const Sorteo& s : historico)
            if (s.fecha.isValid() && s.fecha >= periodo.desde) r.push_back(s);
        return r;
    }
    case PeriodoHistorico::Tipo::Todos:
        break;
    }
    return historico;
}

QString TextoPeriodo(const PeriodoHistorico& periodo) {
    switch (periodo.tipo) {
    case PeriodoHistorico::Tipo::Ultimos:
        return periodo.ultimos == 1 ? QStringLiteral("Último sorteo")
                                    : QStringLiteral("Últimos %1 sorteos").arg(periodo.ultimos);
    case PeriodoHistorico::Tipo::Desde:
        return QStringLiteral("Desde el ") + periodo.desde.toString(FormatoFecha);
    case PeriodoHistorico::Tipo::Todos:
        break;
    }
    return QStringLiteral("Todos los sorteos");
}

QString RutaPeriodo() {
    return Carpetas::fichero(QStringLiteral("config_historico.txt"));
}

PeriodoHistorico CargarPeriodo(const QString& ruta) {
    PeriodoHistorico p;
    if (!QFile::exists(ruta)) return p;
    const LecturaAcotada lectura = LeerFicheroAcotado(ruta, 4096);
    if (!lectura.correcta()) return p;
    // Una línea: "todos", "ultimos N" o "desde dd/mm/aaaa".
    const QStringList piezas = QString::fromUtf8(lectura.datos)
                                   .section(QLatin1Char('\n'), 0, 0)
                                   .simplified()
                                   .split(QLatin1Char(' '));
    if (piezas.size() != 2) return p;
    if (piezas[0] == QStringLiteral("ultimos")) {
        bool ok = false;
        const int n = piezas[1].toInt(&ok);
        if (ok && n > 0) {
            p.tipo = PeriodoHistorico::Tipo::Ultimos;
            p.ultimos = n;
        }
    } else if (piezas[0] == QStringLiteral("desde")) {
        const QDate desde = LeerFechaSorteo(piezas[1]);
        if (desde.isValid()) {
            p.tipo = PeriodoHistorico::Tipo::Desde;
            p.desde = desde;
        }
    }
    return p;
}

bool GuardarPeriodo(const QString& ruta, const PeriodoHistorico& periodo) {
    QString linea = QStringLiteral("todos");
    if (periodo.tipo == PeriodoHistorico::Tipo::Ultimos)
        linea = QStringLiteral("ultimos %1").arg(periodo.ultimos);
    else if (periodo.tipo == PeriodoHistorico::Tipo::Desde)
        linea = QStringLiteral("desde ") + periodo.desde.toString(FormatoFecha);
    QSaveFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write((linea + QStringLiteral("\r\n")).toUtf8()) >= 0 &&
           f.commit();
}
