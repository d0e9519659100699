// "Optimizar" desde la ventana principal: pide el presupuesto en segundos, busca en un hilo de trabajo
// mientras la ventana "Optimizando..." lo muestra y, ya de vuelta en el hilo de la ventana y con el
// resultado comprobado, deja en los contadores y en las apuestas la mejor solución encontrada.
#include "frmPrincipal.h"
#include "nucleo/Interaccion.h"
#include "proceso/frmVentanaOptimizacion.h"
#include "reduccion/OpcionesReduccion.h"
#include "reduccion/Reduccion.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QAction>
#include <QFrame>
#include <QStatusBar>
#include <exception>
#include <new>
#include <optional>

namespace {

// Hilos de la búsqueda: uno por núcleo, o los que diga SORTIVEX_HILOS (1..256).
int HilosVentana() {
    bool ok = false;
    const int hilos = qEnvironmentVariableIntValue("SORTIVEX_HILOS", &ok);
    return ok && hilos >= 1 && hilos <= 256 ? hilos : HilosMaquina();
}

} // namespace

QString TextoPresupuestoOptimizar() {
    return QStringLiteral("Segundos de búsqueda para optimizar las apuestas reducidas (se puede parar "
                          "antes y quedarse con la mejor solución):");
}

void frmPrincipal::PintarOptimizar() {
    if (!fraOptimizar) return;
    const QString motivo = MotivoSinOptimizar(sesion_);
    const bool puede = motivo.isEmpty();
    fraOptimizar->setEnabled(puede);
    accOptimizar->setEnabled(puede);
    // Una orden apagada dice por qué: en el tooltip del marco y en el de su entrada del menú y, con el ratón
    // encima del marco, en la línea de estado.
    fraOptimizar->setToolTip(motivo);
    lblOptimizar->setToolTip(motivo);
    accOptimizar->setStatusTip(motivo);
    accOptimizar->setToolTip(motivo);
    if (fraOptimizar->underMouse()) MostrarMotivoOptimizar(true);
}

void frmPrincipal::MostrarMotivoOptimizar(bool encima) {
    const QString motivo = fraOptimizar->toolTip();
    if (encima && !motivo.isEmpty())
        statusBar()->showMessage(motivo);
    else if (!encima && statusBar()->currentMessage() == motivo)
        statusBar()->clearMessage();
}

void frmPrincipal::Optimizar() {
    if (sesion_.CalculoEnCurso || !SePuedeOptimizar(sesion_)) return;
    const std::optional<Interaccion::Presupuesto> pedido = interaccion_.pedirPresupuesto(
        TextoPresupuestoOptimizar(), {sesion_.segundosOptimizar, sesion_.sinMejoraOptimizar});
    if (!pedido) return;
    sesion_.segundosOptimizar = pedido->segundos;
    sesion_.sinMejoraOptimizar = pedido->sinMejora;

    PresupuestoOptimizacion presupuesto;
    presupuesto.segundos = pedido->segundos;
    presupuesto.hilos = HilosVentana();
    presupuesto.sinMejora = pedido->sinMejora > 0 ? pedido->sinMejora : -1;
    // Una copia: la búsqueda no mira la sesión mientras corre.
    std::optional<TrabajoOptimizacion> trabajo;
    try {
        trabajo.emplace(TrabajoDeSesion(sesion_, presupuesto));
    } catch (const std::bad_alloc&) {
        interaccion_.error(TextoSinMemoriaOptimizar());
        return;
    }
    frmVentanaOptimizacion ventana(TextoTipoReduccion(sesion_.opciones.tipo), sesion_.apuestasReducidas,
                                   trabajo->condicionado.filas(), presupuesto.segundos, this);
    HabilitarOrdenes(false);
    sesion_.CalculoEnCurso = true;
    ResultadoOptimizacion resultado;
    QString fallo;
    try {
        resultado = ventana.ejecutar(*trabajo);
        // Las apuestas nuevas se hacen antes de tocar la sesión: sin memoria, quedan las del jugador.
        AplicarResultado(sesion_, *trabajo, resultado);
    } catch (const std::bad_alloc&) {
        fallo = TextoSinMemoriaOptimizar();
    } catch (const std::exception& e) {
        fallo = QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
    }
    if (fallo.isEmpty() && resultado.fin == FinOptimizacion::SinMemoria) fallo = TextoSinMemoriaOptimizar();
    sesion_.CalculoEnCurso = false;
    HabilitarOrdenes(true);
    PintarContadores();
    if (!fallo.isEmpty())
        interaccion_.error(fallo);
    else
        interaccion_.informacion(TextoResumenOptimizacion(resultado, presupuesto.sinMejora));
}
