#include "OrdenHistorico.h"

#include "Argumentos.h"
#include "CalculoConsola.h"
#include "Consola.h"
#include "SalidaSegura.h"
#include "ficheros/LecturaApuestas.h"
#include "filtros/AjustesFiltros.h"
#include "historico/EscrutinioHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/Historico.h"
#include "nucleo/Mensaje.h"

#include <QTextStream>

namespace {

struct LlamadaHistorico {
    QString accion; // importar, filtros, escrutar
    QString fichero;
    QString sorteos; // --sorteos; vacío: el histórico de la carpeta de datos
    PeriodoHistorico periodo;
    bool json = false;
};

int MalHecha(const QString& error) {
    QTextStream(stderr) << "sortivex-cli: " << error << "\n" << TextoUso();
    return 2;
}

// Texto a la salida estándar; 1 con el mensaje de escritura si no llega entero (disco lleno).
int Imprimir(const QString& texto, BarraConsola& barra) {
    QString error;
    if (EscribirSalidaEstandar(texto.toUtf8(), error)) return 0;
    EscribirError(barra, Mensaje(28) + QStringLiteral(" (No se puede escribir en la salida estándar: ") +
                             error + ")");
    return 1;
}

// Lee la llamada; devuelve el error o vacío.
QString LeerLlamada(const QStringList& argumentos, LlamadaHistorico& l) {
    if (argumentos.isEmpty())
        return QStringLiteral("falta la acción de historico (importar, filtros o escrutar)");
    l.accion = argumentos.first();
    if (l.accion != QStringLiteral("importar") && l.accion != QStringLiteral("filtros") &&
        l.accion != QStringLiteral("escrutar"))
        return QStringLiteral("acción desconocida de historico: %1").arg(l.accion);
    QStringList posicionales;
    QStringList vistas;
    for (int i = 1; i < argumentos.size(); ++i) {
        QString arg = argumentos[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            posicionales << arg;
            continue;
        }
        QString valor;
        const bool conValor = SepararValor(arg, valor);
        const bool periodo = arg == QStringLiteral("--desde") || arg == QStringLiteral("--ultimos");
        if (arg == QStringLiteral("--json")) {
            if (l.accion != QStringLiteral("escrutar") || conValor)
                return QStringLiteral("--json solo vale para historico escrutar");
            l.json = true;
            continue;
        }
        if (arg != QStringLiteral("--sorteos") && !periodo)
            return QStringLiteral("opción desconocida: %1").arg(arg);
        if (periodo && l.accion == QStringLiteral("importar"))
            return QStringLiteral("la opción %1 no es de historico importar").arg(arg);
        if (vistas.contains(arg) || (periodo && l.periodo.tipo != PeriodoHistorico::Tipo::Todos))
            return QStringLiteral("la opción %1 está repetida o choca con otra").arg(arg);
        vistas << arg;
        if (!conValor) {
            if (i + 1 >= argumentos.size()) return QStringLiteral("falta el valor de %1").arg(arg);
            valor = argumentos[++i];
        }
        if (arg == QStringLiteral("--sorteos")) {
            l.sorteos = valor;
        } else if (arg == QStringLiteral("--desde")) {
            l.periodo.tipo = PeriodoHistorico::Tipo::Desde;
            l.periodo.desde = LeerFechaSorteo(valor);
            if (!l.periodo.desde.isValid())
                return QStringLiteral("--desde necesita una fecha dd/mm/aaaa o aaaa-mm-dd");
        } else {
            bool ok = false;
            l.periodo.tipo = PeriodoHistorico::Tipo::Ultimos;
            l.periodo.ultimos = valor.toInt(&ok);
            if (!ok || l.periodo.ultimos < 1)
                return QStringLiteral("--ultimos necesita un número entero mayor que 0");
        }
    }
    if (posicionales.size() != 1)
        return posicionales.isEmpty()
                   ? QStringLiteral("falta el fichero de historico %1").arg(l.accion)
                   : QStringLiteral("sobran argumentos: %1").arg(posicionales.mid(1).join(QLatin1Char(' ')));
    l.fichero = posicionales.first();
    return {};
}

// Los sorteos del periodo; false (con el mensaje ya escrito) si no hay ninguno.
bool SorteosPeriodo(const LlamadaHistorico& l, BarraConsola& barra, Sorteos& sorteos) {
    const QString ruta = l.sorteos.isEmpty() ? RutaHistorico() : l.sorteos;
    const LecturaSorteos lectura = l.sorteos.isEmpty() ? CargarHistorico(ruta) : LeerFicheroSorteos(ruta);
    if (!lectura.correcto) {
        EscribirError(
            barra,
            QStringLiteral("No se puede leer el histórico de sorteos %1 (%2)").arg(ruta, lectura.error));
        return false;
    }
    Sorteos todos = lectura.sorteos;
    OrdenarSorteos(todos);
    sorteos = SorteosDelPeriodo(todos, l.periodo);
    if (sorteos.empty()) {
        EscribirError(barra,
                      todos.empty()
                          ? QStringLiteral("No hay sorteos en el histórico (%1)").arg(ruta)
                          : QStringLiteral("No hay sorteos en el periodo: %1").arg(TextoPeriodo(l.periodo)));
        return false;
    }
    return true;
}

int Importar(const LlamadaHistorico& l, BarraConsola& barra) {
    const LecturaSorteos llegados = LeerFicheroSorteos(l.fichero);
    if (!llegados.correcto) {
        EscribirError(barra,
                      QStringLiteral("No se puede leer el fichero %1 (%2)").arg(l.fichero, llegados.error));
        return 1;
    }
    const QString ruta = l.sorteos.isEmpty() ? RutaHistorico() : l.sorteos;
    LecturaSorteos historico = CargarHistorico(ruta);
    if (!historico.correcto) {
        EscribirError(
            barra,
            QStringLiteral("No se puede leer el histórico de sorteos %1 (%2)").arg(ruta, historico.error));
        return 1;
    }
    const ResultadoMezcla m = MezclarSorteos(historico.sorteos, llegados.sorteos);
    QString error;
    if (!GuardarHistorico(ruta, historico.sorteos, &error)) {
        EscribirError(barra,
                      QStringLiteral("No se puede guardar el histórico de sorteos %1 (%2)").arg(ruta, error));
        return 1;
    }
    return Imprimir(TextoImportacion(llegados, m) + QStringLiteral("\r\n"), barra);
}

int Filtros(const LlamadaHistorico& l, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    CalculoConsola calculo(barra, interaccion);
    if (!calculo.abrirBase(l.fichero)) return 1;
    Sorteos sorteos;
    if (!SorteosPeriodo(l, barra, sorteos)) return 1;
    const Sesion& s = calculo.sesion;
    const CuotasHistorico c = CuotasFiltrosHistorico(sorteos, s.ajustesFiltros, s.filtroEncendido);
    const QString salto = QStringLiteral("\r\n");
    QString t = QStringLiteral("Sorteos: %1 (%2)").arg(c.sorteos).arg(TextoPeriodo(l.periodo)) + salto;
    for (int i = 0; i < NumeroFiltros; ++i)
        if (c.encendidos[i])
            t += QString::fromUtf8(Descripcion(i).etiqueta).leftJustified(24) +
                 c.porcentaje(i).rightJustified(6) + QStringLiteral("  ") + c.detalle(i) + salto;
    t += QStringLiteral("Todos juntos").leftJustified(24) + c.porcentaje(-1).rightJustified(6) +
         QStringLiteral("  ") + c.detalle(-1) + salto;
    return Imprimir(t, barra);
}

int Escrutar(const LlamadaHistorico& l, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    ProgresoConsola progreso(barra);
    progreso.titulo(QStringLiteral("Leyendo ..."));
    const ResultadoLectura lectura = LeerFicheroApuestas(l.fichero, progreso);
    barra.borrar();
    if (!lectura.correcto) {
        interaccion.error(lectura.mensajeError());
        return 1;
    }
    if (lectura.limiteAlcanzado) interaccion.aviso(AvisoLimiteLectura());
    if (lectura.apuestas() == 0) {
        interaccion.aviso(Mensaje(6));
        return 1;
    }
    Sorteos sorteos;
    if (!SorteosPeriodo(l, barra, sorteos)) return 1;
    progreso.titulo(QStringLiteral("Escrutando ..."));
    const ResultadoHistorico r = EscrutarHistorico(lectura.TablaLectura, sorteos, progreso);
    barra.borrar();
    return Imprimir(l.json ? JsonHistorico(r) + QStringLiteral("\n") : TextoResumenHistorico(r, sorteos),
                    barra);
}

} // namespace

int OrdenHistorico(const QStringList& argumentos, BarraConsola& barra) {
    LlamadaHistorico l;
    if (const QString error = LeerLlamada(argumentos, l); !error.isEmpty()) return MalHecha(error);
    const QStringList entradas{l.fichero, l.sorteos.isEmpty() ? RutaHistorico() : l.sorteos};
    if (const QString choque = SalidaEstandarQueEsEntrada(entradas); !choque.isEmpty())
        return MalHecha(choque);
    if (l.accion == QStringLiteral("importar")) return Importar(l, barra);
    if (l.accion == QStringLiteral("filtros")) return Filtros(l, barra);
    return Escrutar(l, barra);
}
