#include "frmVentanaOptimizacion.h"

#include "nucleo/Formato.h"
#include "widgets/ImagenBoton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmVentanaOptimizacion::frmVentanaOptimizacion(const QString& tipo, std::int64_t inicio,
                                               std::int64_t cubiertasInicio, std::int64_t condicionadas,
                                               double segundos, QWidget* padre)
    : VentanaModal(padre), condicionadas_(condicionadas), segundos_(segundos) {
    setObjectName(QStringLiteral("frmVentanaOptimizacion"));
    auto* capa = new QVBoxLayout(this);
    lblTitulo = new QLabel(QStringLiteral("Optimizando..."), this);
    setWindowTitle(lblTitulo->text());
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
        valor->setMinimumWidth(
            valor->fontMetrics().horizontalAdvance(QStringLiteral("3.162.510 de 3.162.510 (100,00 %)")) + 8);
        QFont negrita = valor->font();
        negrita.setBold(true);
        valor->setFont(negrita);
        datos->addWidget(valor, r, 1);
    };
    fila(0, QStringLiteral("Tipo :"), lblTipo, "lblTipo");
    fila(1, QStringLiteral("Al empezar :"), lblInicio, "lblInicio");
    fila(2, QStringLiteral("Apuestas :"), lblApuestasVP, "lblApuestasVP");
    fila(3, QStringLiteral("Precio :"), lblPrecioVP, "lblPrecioVP");
    fila(4, QStringLiteral("Cubiertas :"), lblCubiertas, "lblCubiertas");
    fila(5, QStringLiteral("Tiempo :"), lblTiempo, "lblTiempo");
    cmdDETENER = new ImagenBoton(QStringLiteral(":/iconos/detener.svg"),
                                 QStringLiteral("Detener y quedarse con la mejor solución"), 32, this);
    cmdDETENER->setObjectName(QStringLiteral("cmdDETENER"));
    datos->addWidget(cmdDETENER, 0, 2, 6, 1, Qt::AlignCenter);
    datos->setColumnStretch(1, 1);
    capa->addLayout(datos);

    barra = new QProgressBar(this);
    barra->setRange(0, 100);
    barra->setValue(0);
    capa->addWidget(barra);
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdDETENER, &ImagenBoton::pulsada, this, [this] { detener_ = true; });

    lblTipo->setText(tipo);
    lblInicio->setText(Formato::cuenta(inicio) + QStringLiteral(" apuestas, ") + Formato::dinero(inicio));
    lblApuestasVP->setText(Formato::cuenta(inicio));
    lblPrecioVP->setText(Formato::dinero(inicio));
    lblCubiertas->setText(textoCubiertas(cubiertasInicio));
    reloj_.start();
    cesion_.start();
    pintarTiempo();
}

QString frmVentanaOptimizacion::textoCubiertas(std::int64_t cubiertas) const {
    const double parte = condicionadas_ > 0 ? 100.0 * static_cast<double>(cubiertas) / condicionadas_ : 0.0;
    return Formato::cuenta(cubiertas) + QStringLiteral(" de ") + Formato::cuenta(condicionadas_) +
           QStringLiteral(" (") + QLocale().toString(parte, 'f', 2) + QStringLiteral(" %)");
}

void frmVentanaOptimizacion::ejecutar(Trabajo trabajo) {
    trabajo_ = std::move(trabajo);
    empezado_ = false;
    fallo_ = nullptr;
    exec();
    if (fallo_) std::rethrow_exception(std::exchange(fallo_, nullptr));
}

void frmVentanaOptimizacion::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    if (!empezado_ && trabajo_) {
        empezado_ = true;
        QTimer::singleShot(0, this, &frmVentanaOptimizacion::trabajar);
    }
}

void frmVentanaOptimizacion::trabajar() {
    reloj_.restart();
    try {
        trabajo_(*this);
    } catch (...) {
        fallo_ = std::current_exception();
    }
    acabada_ = true;
    cerrar();
}

bool frmVentanaOptimizacion::ceder() {
    if (cesion_.elapsed() >= 20) {
        pintarTiempo();
        QCoreApplication::processEvents();
        cesion_.restart();
    }
    return detener_;
}

void frmVentanaOptimizacion::mejor(std::int64_t apuestas, std::int64_t cubiertas) {
    lblApuestasVP->setText(Formato::cuenta(apuestas));
    lblPrecioVP->setText(Formato::dinero(apuestas));
    lblCubiertas->setText(textoCubiertas(cubiertas));
    Q_EMIT mejorSolucion(apuestas, cubiertas);
}

void frmVentanaOptimizacion::pintarTiempo() {
    const double gastado = static_cast<double>(reloj_.elapsed()) / 1000.0;
    lblTiempo->setText(QStringLiteral("%1 de %2 s")
                           .arg(QLocale().toString(gastado, 'f', 0), QLocale().toString(segundos_, 'f', 0)));
    if (segundos_ > 0) barra->setValue(qBound(0, static_cast<int>(gastado * 100.0 / segundos_), 100));
}
