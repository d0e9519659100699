#include "VentanaModal.h"

#include <QAbstractButton>
#include <QPointer>

VentanaModal::VentanaModal(QWidget* padre) : QDialog(padre) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    DesactivarCerrar(true);
}

void VentanaModal::DesactivarCerrar(bool activar) {
    cierreDesactivado_ = activar;
    const bool visible = isVisible();
    // Con CustomizeWindowHint el marco lleva solo los botones pedidos: sin el de cerrar, la barra de título
    // no lo dibuja donde el gestor de ventanas hace caso. Sin minimizar ni maximizar, el marco de X11 queda
    // con el título solo.
    Qt::WindowFlags banderas = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    banderas.setFlag(Qt::WindowCloseButtonHint, !activar);
    if (activar) banderas &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (banderas == windowFlags()) return;
    setWindowFlags(banderas);
    // Cambiar las banderas oculta la ventana: se vuelve a mostrar para redibujar el marco.
    if (visible) show();
}

void VentanaModal::cerrarComo(QAbstractButton* boton) {
    QPointer<QAbstractButton> guardado(boton);
    comoVolver_ = [guardado] {
        if (guardado) guardado->click();
    };
}

void VentanaModal::cerrarComo(std::function<void()> accion) {
    comoVolver_ = std::move(accion);
}

void VentanaModal::cerrar() {
    cerrandoDesdeCodigo_ = true;
    done(QDialog::Accepted);
    cerrandoDesdeCodigo_ = false;
}

void VentanaModal::reject() {
    if (cerrandoDesdeCodigo_) {
        QDialog::reject();
        return;
    }
    // El cierre del marco llega aquí desde QDialog::closeEvent, que deja la ventana abierta si la acción
    // no la cierra (un "Volver" con comprobaciones que fallan, un "Detener" que espera a la reducción).
    if (comoVolver_)
        comoVolver_();
    else if (!cierreDesactivado_)
        QDialog::reject();
}
