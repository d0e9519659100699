/*
 * Implements the historico command. OrdenHistorico dispatches on accion: import a file of draws,
 * merge the bundled draws, download an update, or show the filter quotas of an XML base. Any other
 * action scrutinizes a bets file over the draws of a period. Draws come from --sorteos when it is
 * given, and otherwise from the program's own history, seeded beforehand with the bundled draws.
 * Results go to stdout through Imprimir and errors to stderr through EscribirError. Each action
 * returns 0 or 1 as the exit status.
 */
#include "OrdenHistorico.h"

#include "Argumentos.h"
#include "CalculoConsola.h"
#include "Consola.h"
#include "DescargaAcotada.h"
#include "SalidaSegura.h"
#include "ficheros/LecturaApuestas.h"
#include "filtros/AjustesFiltros.h"
#include "historico/ActualizacionSorteos.h"
#include "historico/EscrutinioHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/Historico.h"
#include "nucleo/Mensaje.h"

#include <QFile>

namespace {

QString RutaSorteos(const Orden& o) {
    return o.sorteos.isEmpty() ? RutaHistorico() : o.sorteos;
}

// El histórico propio que aún no existe empieza con los sorteos incluidos; un --sorteos no se toca.
void Sembrar(const Orden& o) {
    if (o.sorteos.isEmpty()) SembrarHistorico(RutaHistorico(), RutaSorteosIncluidos());
}

// Texto a la salida estándar; 1 con el mensaje de escritura si no llega entero (disco lleno).
int Imprimir(const QString& texto, BarraConsola& barra) {
    QString error;
    // The whole text must reach stdout. Otherwise catalogue message 28 is written with the system
    // reason and 1 is returned.
    if (EscribirSalidaEstandar(texto.toUtf8(), error)) return 0;
    EscribirError(barra, Mensaje(28) + QStringLiteral(" (No se puede escribir en la salida estándar: ") +
                             error + ")");
    return 1;
}

// Los sorteos del periodo; false (con el mensaje ya escrito) si no hay ninguno.
bool SorteosPeriodo(const Orden& l, BarraConsola& barra, Sorteos& sorteos) {
    Sembrar(l);
    const QString ruta = RutaSorteos(l);
    // Un --sorteos que no existe es un error; el histórico propio que aún no existe está vacío.
    const LecturaSorteos lectura =
        l.sorteos.isEmpty() || QFile::exists(ruta) ? CargarHistorico(ruta) : LeerFicheroSorteos(ruta);
    if (!lectura.correcto) {
        EscribirError(
            barra,
            QStringLiteral("No se puede leer el histórico de sorteos %1 (%2)").arg(ruta, lectura.error));
        return false;
    }
    Sorteos todos = lectura.sorteos;
    // Draws are sorted before the period is cut from them.
    OrdenarSorteos(todos);
    sorteos = SorteosDelPeriodo(todos, l.periodo);
    if (sorteos.empty()) {
        // The message distinguishes an empty history from a period with no draws in it.
        EscribirError(barra,
                      todos.empty()
                          ? QStringLiteral("No hay sorteos en el histórico (%1)").arg(ruta)
                          : QStringLiteral("No hay sorteos en el periodo: %1").arg(TextoPeriodo(l.periodo)));
        return false;
    }
    return true;
}

// Mezcla lo llegado en el histórico y lo cuenta como una importación.
int Mezclar(const Orden& l, const LecturaSorteos& llegados, BarraConsola& barra) {
    // The arrived draws are passed as the first member, with an empty second member.
    const ResultadoCambioHistorico r = CambiarHistorico(RutaSorteos(l), {llegados.sorteos, {}});
    if (!r.correcto) {
        EscribirError(barra, r.error);
        return 1;
    }
    // Lines end in CR LF. The other-lines text is appended only when it is non-empty.
    QString texto = TextoImportacion(llegados, r.mezcla) + QStringLiteral("\r\n");
    if (const QString otras = TextoOtrasLineas(r.historico); !otras.isEmpty())
        texto += otras + QStringLiteral("\r\n");
    return Imprimir(texto, barra);
}

int Importar(const Orden& l, BarraConsola& barra) {
    const LecturaSorteos llegados = LeerFicheroSorteos(l.fichero);
    if (!llegados.correcto) {
        EscribirError(barra,
                      QStringLiteral("No se puede leer el fichero %1 (%2)").arg(l.fichero, llegados.error));
        return 1;
    }
    // Seeding happens only after the file was read correctly, so a bad file leaves the history
    // untouched.
    Sembrar(l);
    return Mezclar(l, llegados, barra);
}

// Merges the bundled draws straight into the history, without calling Sembrar first.
int Incluidos(const Orden& l, BarraConsola& barra) {
    const LecturaSorteos llegados = LeerSorteosIncluidos(RutaSorteosIncluidos());
    if (!llegados.correcto) {
        EscribirError(barra, llegados.error);
        return 1;
    }
    return Mezclar(l, llegados, barra);
}

int Actualizar(const Orden& l, BarraConsola& barra) {
    Sembrar(l);
    const QString direccion = DireccionSorteos();
    // The download waits, bounded by LimitesSorteos. ActualizarHistorico receives both the address
    // and the download result, and its texto is printed on success or reported as the error.
    const DescargaSorteos descarga = DescargarEsperando(QUrl(direccion), LimitesSorteos);
    const ResultadoActualizacion r = ActualizarHistorico(RutaSorteos(l), direccion, descarga);
    if (!r.correcto) {
        EscribirError(barra, r.texto);
        return 1;
    }
    return Imprimir(r.texto + QStringLiteral("\r\n"), barra);
}

int Filtros(const Orden& l, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    CalculoConsola calculo(barra, interaccion);
    if (!calculo.abrirBase(l.fichero)) return 1;
    Sorteos sorteos;
    if (!SorteosPeriodo(l, barra, sorteos)) return 1;
    const Sesion& s = calculo.sesion;
    // Quotas are computed from the base's filter settings and its on/off flags, over the period's
    // draws.
    const CuotasHistorico c = CuotasFiltrosHistorico(sorteos, s.ajustesFiltros, s.filtroEncendido);
    // El mismo bloque que el resumen de filtros de la ventana.
    return Imprimir(l.json ? JsonCuotasHistorico(c, l.periodo) + QStringLiteral("\n")
                           : TextoCuotasHistorico(c, l.periodo),
                    barra);
}

int Escrutar(const Orden& l, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    ProgresoConsola progreso(barra);
    progreso.titulo(QStringLiteral("Leyendo ..."));
    const ResultadoLectura lectura = LeerFicheroApuestas(l.fichero, progreso);
    barra.borrar();
    if (!lectura.correcto) {
        interaccion.error(lectura.mensajeError());
        return 1;
    }
    // Hitting the read limit only warns; scrutiny continues with the bets read.
    if (lectura.limiteAlcanzado) interaccion.aviso(AvisoLimiteLectura());
    if (lectura.apuestas() == 0) {
        interaccion.aviso(Mensaje(6));
        return 1;
    }
    Sorteos sorteos;
    if (!SorteosPeriodo(l, barra, sorteos)) return 1;
    progreso.titulo(QStringLiteral("Escrutando ..."));
    // The same progress object is reused, retitled, for the scrutiny.
    const ResultadoHistorico r = EscrutarHistorico(lectura.TablaLectura, sorteos, progreso);
    barra.borrar();
    return Imprimir(l.json ? JsonHistorico(r) + QStringLiteral("\n") : TextoResumenHistorico(r, sorteos),
                    barra);
}

} // namespace

int OrdenHistorico(const Orden& orden, BarraConsola& barra) {
    if (orden.accion == QStringLiteral("importar")) return Importar(orden, barra);
    if (orden.accion == QStringLiteral("incluidos")) return Incluidos(orden, barra);
    if (orden.accion == QStringLiteral("actualizar")) return Actualizar(orden, barra);
    if (orden.accion == QStringLiteral("filtros")) return Filtros(orden, barra);
    // Any action other than the four named ones falls through to the scrutiny.
    return Escrutar(orden, barra);
}
