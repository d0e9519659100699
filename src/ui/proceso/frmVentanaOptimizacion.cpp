#include "frmVentanaOptimizacion.h"

#include "nucleo/Formato.h"
#include "widgets/ImagenBoton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include <utility>

frmVentanaOptimizacion::frmVentanaOptimizacion(const QString& tipo, std::int64_t inicio,
                                               std::int64_t cubiertasInicio, std::int64_t condicionadas,
                                               double segundos, QWidget* padre)
    : VentanaTrabajo(padre), condicionadas_(condicionadas), segundos_(segundos) {
    setObjectName(QStringLiteral("frmVentanaOptimizacion"));
    montar({{QStringLiteral("Tipo :"), &lblTipo, "lblTipo"},
            {QStringLiteral("Al empezar :"), &lblInicio, "lblInicio"},
            {QStringLiteral("Apuestas :"), &lblApuestasVP, "lblApuestasVP"},
            {QStringLiteral("Precio :"), &lblPrecioVP, "lblPrecioVP"},
            {QStringLiteral("Cubiertas :"), &lblCubiertas, "lblCubiertas"},
            {QStringLiteral("Tiempo :"), &lblTiempo, "lblTiempo"}},
           QStringLiteral("3.162.510 de 3.162.510 (100,00 %)"),
           QStringLiteral("Detener y quedarse con la mejor solución"));
    ponerLeyenda(QStringLiteral("Optimizando..."));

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
    ejecutarTrabajo([this, trabajo = std::move(trabajo)] { trabajo(*this); });
}

void frmVentanaOptimizacion::alEmpezar() {
    reloj_.restart();
}

void frmVentanaOptimizacion::alAcabar() {
    acabada_ = true;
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
