/*
 * Builds the shared process window and runs one job inside its modal loop. ejecutarTrabajo stores
 * the job and enters exec(), and showEvent schedules trabajar once through a zero-delay timer.
 * trabajar runs the job between alEmpezar and alAcabar, then closes the window. An exception
 * thrown by the job is captured inside the loop and rethrown after exec() returns.
 */
#include "VentanaTrabajo.h"

#include "widgets/ImagenBoton.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

VentanaTrabajo::VentanaTrabajo(QWidget* padre) : VentanaModal(padre) {}

void VentanaTrabajo::montar(std::initializer_list<Fila> filas, const QString& muestraAncho,
                            const QString& ayudaDetener) {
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
    int r = 0;
    for (const Fila& fila : filas) {
        datos->addWidget(new QLabel(fila.rotulo, this), r, 0, Qt::AlignRight);
        QLabel* valor = new QLabel(this);
        valor->setObjectName(QString::fromLatin1(fila.nombre));
        // Each value label is at least as wide as the sample text plus 8 px, so growing numbers
        // don't resize the fixed-size window.
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(muestraAncho) + 8);
        QFont negrita = valor->font();
        negrita.setBold(true);
        valor->setFont(negrita);
        datos->addWidget(valor, r, 1);
        *fila.valor = valor;
        ++r;
    }
    cmdDETENER = new ImagenBoton(QStringLiteral(":/iconos/detener.svg"), ayudaDetener, 32, this);
    cmdDETENER->setObjectName(QStringLiteral("cmdDETENER"));
    // The stop image spans every data row (r rows) in the third column.
    datos->addWidget(cmdDETENER, 0, 2, r, 1, Qt::AlignCenter);
    // El marco, Alt+F4 y Escape paran como la imagen (y, como ella, nada mientras está oculta): el trabajo
    // acaba quedándose con lo mejor hasta ahora y la ventana se cierra sola.
    cerrarComo([this] {
        if (!cmdDETENER->isHidden() && cmdDETENER->isEnabled()) Q_EMIT cmdDETENER->pulsada();
    });
    datos->setColumnStretch(1, 1);
    capa->addLayout(datos);

    barra = new QProgressBar(this);
    barra->setRange(0, 100);
    barra->setValue(0);
    capa->addWidget(barra);
    // SetFixedSize pins the window to its layout's size hint.
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

void VentanaTrabajo::ponerLeyenda(const QString& texto) {
    setWindowTitle(texto);
    lblTitulo->setText(texto);
}

void VentanaTrabajo::ejecutarTrabajo(std::function<void()> trabajo) {
    trabajo_ = std::move(trabajo);
    empezado_ = false;
    fallo_ = nullptr;
    exec();
    // exchange leaves fallo_ empty while the exception propagates.
    if (fallo_) std::rethrow_exception(std::exchange(fallo_, nullptr));
}

void VentanaTrabajo::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    // empezado_ keeps a later show event from starting the job a second time.
    if (!empezado_ && trabajo_) {
        empezado_ = true;
        // The zero-delay timer defers the job until exec() has its event loop running, so the
        // window is painted before the job's own event pumping begins.
        QTimer::singleShot(0, this, &VentanaTrabajo::trabajar);
    }
}

void VentanaTrabajo::trabajar() {
    alEmpezar();
    try {
        trabajo_();
    } catch (...) {
        // Se relanza fuera del bucle de mensajes, en ejecutarTrabajo().
        fallo_ = std::current_exception();
    }
    alAcabar();
    cerrar();
}
