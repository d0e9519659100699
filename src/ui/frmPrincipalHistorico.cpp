// El histórico de sorteos en la ventana principal: la orden del menú Utilidades y de la barra, y la columna
// "Histórico" del panel de filtros.
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "historico/EstadoHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/frmHistorico.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>

// Creates the history state, its menu action and its toolbar image, and connects all three to this
// window. The connections are made before cargar(), so a cambiado emitted while loading already
// reaches PintarHistorico.
void frmPrincipal::ConectarHistorico() {
    historico = new EstadoHistorico(this);
    accHistorico = new QAction(QIcon(QStringLiteral(":/iconos/historico.svg")),
                               QStringLiteral("&Histórico de sorteos"), this);
    // Detrás de "Sistemas Propios", antes de la raya de los informes.
    const QList<QAction*> acciones = mnuUtilidades->actions();
    // indexOf gives -1 when accSistemasPropios is not in the menu, so sitio becomes 0. That case,
    // or sitio equal to the size (Sistemas Propios is last), passes nullptr to insertAction, which
    // appends the action at the end. Otherwise acciones[sitio] is the separator that follows it.
    const qsizetype sitio = acciones.indexOf(accSistemasPropios) + 1;
    mnuUtilidades->insertAction(sitio > 0 && sitio < acciones.size() ? acciones[sitio] : nullptr,
                                accHistorico);
    imgHistorico = new ImagenBoton(QStringLiteral(":/iconos/historico.svg"),
                                   QStringLiteral("Histórico de sorteos"), 34, imgEscrutador->parentWidget());
    imgHistorico->setObjectName(QStringLiteral("imgHistorico"));
    // If the escrutador's parent has no box layout, the image keeps that parent but is not placed
    // in any layout.
    if (auto* barra = qobject_cast<QBoxLayout*>(imgEscrutador->parentWidget()->layout()))
        barra->insertWidget(barra->indexOf(imgEscrutador) + 1, imgHistorico);
    connect(accHistorico, &QAction::triggered, this, &frmPrincipal::HistoricoSorteos);
    connect(imgHistorico, &ImagenBoton::pulsada, this, &frmPrincipal::HistoricoSorteos);
    connect(historico, &EstadoHistorico::cambiado, this, &frmPrincipal::PintarHistorico);
    historico->cargar();
}

void frmPrincipal::HistoricoSorteos() {
    frmHistorico ventana(*historico, interaccion_, this);
    ventana.exec();
}

// Before ConectarHistorico has run there is no history state, so the text is empty. Otherwise it
// formats the quotas from the period's draws, using the session's filter settings and on/off
// flags.
QString frmPrincipal::TextoResumenHistorico() const {
    if (!historico) return {};
    return TextoCuotasHistorico(
        CuotasFiltrosHistorico(historico->delPeriodo(), sesion_.ajustesFiltros, sesion_.filtroEncendido),
        historico->periodo());
}

// Runs on every cambiado of the history state. The same guard covers a call made before the state
// exists.
void frmPrincipal::PintarHistorico() {
    if (!historico) return;
    panelFiltros->pintarHistorico(
        CuotasFiltrosHistorico(historico->delPeriodo(), sesion_.ajustesFiltros, sesion_.filtroEncendido));
}
