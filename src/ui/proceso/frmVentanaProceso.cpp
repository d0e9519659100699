#include "frmVentanaProceso.h"

#include "nucleo/Formato.h"
#include "widgets/ImagenBoton.h"

#include <QLabel>
#include <QProgressBar>

#include <utility>

frmVentanaProceso::frmVentanaProceso(QWidget* padre) : VentanaTrabajo(padre) {
    setObjectName(QStringLiteral("frmVentanaProceso"));
    montar({{QStringLiteral("Tipo :"), &lblTipo, "lblTipo"},
            {QStringLiteral("Apuestas :"), &lblApuestasVP, "lblApuestasVP"},
            {QStringLiteral("Precio :"), &lblPrecioVP, "lblPrecioVP"},
            {QStringLiteral("Ciclo actual :"), &lblCiclos, "lblCiclos"}},
           QStringLiteral("4.743.765,00 Euros"), QStringLiteral("Detener el proceso"));

    connect(cmdDETENER, &ImagenBoton::pulsada, this, [this] {
        detener_ = true;
        Q_EMIT detenerPulsado();
    });
    ponerLeyenda(QStringLiteral("Reduciendo..."));
    ponerCicloActual(0);
}

void frmVentanaProceso::ejecutar(Trabajo trabajo) {
    ejecutarTrabajo([this, trabajo = std::move(trabajo)] { trabajo(*this); });
}

void frmVentanaProceso::alEmpezar() {
    barra->setValue(0);
}

void frmVentanaProceso::alAcabar() {
    barra->setValue(0);
    detener_ = true; // ya se puede cerrar
}

void frmVentanaProceso::ponerTipo(const QString& texto) {
    lblTipo->setText(texto);
}

void frmVentanaProceso::ponerApuestas(std::int64_t cuenta, std::int64_t ciclo) {
    lblApuestasVP->setText(Formato::cuenta(cuenta));
    lblApuestasVP->setToolTip(ciclo > 0 ? QStringLiteral("Obtenida en el ciclo: ") + QString::number(ciclo)
                                        : QString());
    ponerPrecio(cuenta);
    if (ciclo > 0) Q_EMIT mejorReduccion(cuenta);
}

void frmVentanaProceso::ponerPrecio(std::int64_t cuenta) {
    lblPrecioVP->setText(Formato::dinero(cuenta));
}

void frmVentanaProceso::ponerCicloActual(double ciclo) {
    lblCiclos->setText(QString::number(ciclo, 'f', 0));
}

void frmVentanaProceso::ponerCicloActual(const QString& texto) {
    lblCiclos->setText(texto);
}

void frmVentanaProceso::ponerPorcentaje(int valor) {
    barra->setValue(qBound(0, valor, 100));
}

void frmVentanaProceso::AjustandoApuestas() {
    ocultarDetener();
    barra->setValue(0);
    ponerLeyenda(QStringLiteral("Ajustando Apuestas ..."));
}

void frmVentanaProceso::ocultarDetener() {
    cmdDETENER->hide();
}
