// "Optimizar" desde la ventana principal: pide el presupuesto en segundos, busca dentro de la ventana
// "Optimizando..." y deja en los contadores y en las apuestas la mejor solución encontrada.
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
#include <exception>

QString TextoPresupuestoOptimizar() {
    return QStringLiteral("Segundos de búsqueda para optimizar las apuestas reducidas (se puede parar "
                          "antes y quedarse con la mejor solución):");
}

void frmPrincipal::PintarOptimizar() {
    if (!fraOptimizar) return;
    const bool puede = SePuedeOptimizar(sesion_);
    fraOptimizar->setEnabled(puede);
    accOptimizar->setEnabled(puede);
}

void frmPrincipal::Optimizar() {
    if (sesion_.CalculoEnCurso || !SePuedeOptimizar(sesion_)) return;
    const std::optional<int> segundos =
        interaccion_.pedirNumero(TextoPresupuestoOptimizar(), sesion_.segundosOptimizar, 1, 86400);
    if (!segundos) return;
    sesion_.segundosOptimizar = *segundos;

    const std::int64_t condicionadas = sesion_.SistemaCondicionado.filas();
    frmVentanaOptimizacion ventana(TextoTipoReduccion(sesion_.opciones.tipo), sesion_.apuestasReducidas,
                                   CubiertasDeSesion(sesion_), condicionadas, *segundos, this);
    HabilitarOrdenes(false);
    QString fallo;
    try {
        ventana.ejecutar(
            [this, &segundos](frmVentanaOptimizacion& v) { OptimizarSesion(sesion_, *segundos, -1, v); });
    } catch (const std::exception& e) {
        fallo = QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
    }
    HabilitarOrdenes(true);
    PintarContadores();
    if (!fallo.isEmpty()) interaccion_.error(fallo);
}
