#include "frmVentanaProceso.h"

#include "nucleo/Formato.h"
#include "widgets/ImagenBoton.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmVentanaProceso::frmVentanaProceso(QWidget* padre) : VentanaModal(padre) {
    setObjectName(QStringLiteral("frmVentanaProceso"));
    auto* capa = new QVBoxLayout(this);
    lblTitulo = new QLabel(this);
    QFont letra = lblTitulo->font();
    letra.setBold(true);
    letra.setPointSizeF(letra.pointSizeF() * 1.2);
    lblTitulo->setFont(letra);
    lblTitulo->setAlignment(Qt::AlignCenter);
    capa->addWidget(lblTitulo);

    auto* datos = new QGridLayout;
    datos->setHorizontalSpacing(10);
    auto fila = [&](int r, const QString& rotulo, QLabel*& valor, const char* nombre) {
        datos->addWidget(new QLabel(rotulo, this), r, 0, Qt::AlignRight);
        valor = new QLabel(this);
        valor->setObjectName(QString::fromLatin1(nombre));
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("4.743.765,00 Euros")) +
                               8);
        QFont negrita = valor->font();
        negrita.setBold(true);
        valor->setFont(negrita);
        datos->addWidget(valor, r, 1);
    };
    fila(0, QStringLiteral("Tipo :"), lblTipo, "lblTipo");
    fila(1, QStringLiteral("Apuestas :"), lblApuestasVP, "lblApuestasVP");
    fila(2, QStringLiteral("Precio :"), lblPrecioVP, "lblPrecioVP");
    fila(3, QStringLiteral("Ciclo actual :"), lblCiclos, "lblCiclos");
    cmdDETENER = new ImagenBoton(QStringLiteral(":/iconos/detener.svg"), QStringLiteral("Detener el proceso"),
                                 32, this);
    cmdDETENER->setObjectName(QStringLiteral("cmdDETENER"));
    datos->addWidget(cmdDETENER, 0, 2, 4, 1, Qt::AlignCenter);
    datos->setColumnStretch(1, 1);
    capa->addLayout(datos);

    barra = new QProgressBar(this);
    barra->setRange(0, 100);
    barra->setValue(0);
    capa->addWidget(barra);
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdDETENER, &ImagenBoton::pulsada, this, [this] {
        detener_ = true;
        Q_EMIT detenerPulsado();
    });
    ponerLeyenda(QStringLiteral("Reduciendo..."));
    ponerCicloActual(0);
}

void frmVentanaProceso::ejecutar(Trabajo trabajo) {
    trabajo_ = std::move(trabajo);
    empezado_ = false;
    fallo_ = nullptr;
    exec();
    if (fallo_) std::rethrow_exception(std::exchange(fallo_, nullptr));
}

void frmVentanaProceso::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    if (!empezado_ && trabajo_) {
        empezado_ = true;
        QTimer::singleShot(0, this, &frmVentanaProceso::trabajar);
    }
}

void frmVentanaProceso::trabajar() {
    barra->setValue(0);
    try {
        trabajo_(*this);
    } catch (...) {
        // Se relanza fuera del bucle de mensajes, en ejecutar().
        fallo_ = std::current_exception();
    }
    barra->setValue(0);
    detener_ = true; // ya se puede cerrar
    cerrar();
}

void frmVentanaProceso::ponerLeyenda(const QString& texto) {
    setWindowTitle(texto);
    lblTitulo->setText(texto);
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
