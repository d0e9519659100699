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
    // Con CustomizeWindowHint el marco lleva solo los botones pedidos: sin el de cerrar, la barra de título
    // no lo dibuja (un botón que no hace nada confunde). Sin minimizar ni maximizar, el marco de X11 queda
    // con el título solo.
    Qt::WindowFlags banderas = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    banderas.setFlag(Qt::WindowCloseButtonHint, !activar);
    if (activar) banderas &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (banderas == windowFlags()) return;
    setWindowFlags(banderas);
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
