#include "VentanaModal.h"

#include <QCloseEvent>

VentanaModal::VentanaModal(QWidget* padre) : QDialog(padre) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    DesactivarCerrar(true);
}

void VentanaModal::DesactivarCerrar(bool activar) {
    cierreDesactivado_ = activar;
    const bool visible = isVisible();
    setWindowFlag(Qt::CustomizeWindowHint, true);
    setWindowFlag(Qt::WindowTitleHint, true);
    setWindowFlag(Qt::WindowCloseButtonHint, !activar);
    // Cambiar las banderas oculta la ventana: se vuelve a mostrar para redibujar el marco.
    if (visible) show();
}

void VentanaModal::cerrar() {
    cerrandoDesdeCodigo_ = true;
    done(QDialog::Accepted);
    cerrandoDesdeCodigo_ = false;
}

void VentanaModal::reject() {
    if (cerrandoDesdeCodigo_ || cierrePermitido()) QDialog::reject();
}

void VentanaModal::closeEvent(QCloseEvent* evento) {
    if (cerrandoDesdeCodigo_ || cierrePermitido()) {
        QDialog::closeEvent(evento);
        return;
    }
    evento->ignore();
}
