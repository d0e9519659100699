/*
 * Runs an optimization job on a worker thread while the modal window shows its progress. The
 * worker reaches the window only through ObservadorHilo: ceder() reads the atomic stop flag, and
 * every report is a Qt signal emitted from the worker. Those signals are delivered queued to the
 * GUI thread, where the lambdas update the labels. A 100 ms timer repaints the elapsed time and
 * the bar. The terminada signal closes the window, and ejecutar then joins the thread and rethrows
 * any failure.
 */
#include "frmVentanaOptimizacion.h"

#include "nucleo/Formato.h"
#include "widgets/ImagenBoton.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>

#include <exception>
#include <thread>

namespace {

// Lo que ve la búsqueda desde su hilo: la bandera de parar y las señales de la ventana.
class ObservadorHilo : public ObservadorOptimizacion {
  public:
    ObservadorHilo(frmVentanaOptimizacion& ventana, const std::atomic<bool>& detener)
        : ventana_(ventana), detener_(detener) {}
    // A relaxed load is enough because the flag only asks the search to stop and carries no other
    // data with it.
    bool ceder() override { return detener_.load(std::memory_order_relaxed); }
    void mejor(std::int64_t apuestas, std::int64_t cubiertas) override {
        // This is emitted on the worker thread; because the window lives in the GUI thread, the
        // connection is queued and the slot runs there.
        Q_EMIT ventana_.mejorSolucion(apuestas, cubiertas);
    }
    void inicio(std::int64_t apuestas, std::int64_t cubiertas) override {
        Q_EMIT ventana_.preparada(apuestas, cubiertas);
    }
    void comprobando() override { Q_EMIT ventana_.comprobandoSolucion(); }

  private:
    frmVentanaOptimizacion& ventana_;
    const std::atomic<bool>& detener_;
};

} // namespace

frmVentanaOptimizacion::frmVentanaOptimizacion(const QString& tipo, std::int64_t inicio,
                                               std::int64_t condicionadas, double segundos, QWidget* padre)
    : VentanaTrabajo(padre), condicionadas_(condicionadas), segundos_(segundos) {
    setObjectName(QStringLiteral("frmVentanaOptimizacion"));
    montar({{QStringLiteral("Tipo :"), &lblTipo, "lblTipo"},
            {QStringLiteral("Al empezar :"), &lblInicio, "lblInicio"},
            {QStringLiteral("Apuestas :"), &lblApuestasVP, "lblApuestasVP"},
            {QStringLiteral("Precio :"), &lblPrecioVP, "lblPrecioVP"},
            {QStringLiteral("Cubiertas :"), &lblCubiertas, "lblCubiertas"},
            {QStringLiteral("Tiempo :"), &lblTiempo, "lblTiempo"},
            {QStringLiteral("Última mejora :"), &lblUltimaMejora, "lblUltimaMejora"}},
           QStringLiteral("3.162.510 de 3.162.510 (100,00 %)"),
           QStringLiteral("Detener y quedarse con la mejor solución"));
    ponerLeyenda(QStringLiteral("Optimizando..."));

    connect(cmdDETENER, &ImagenBoton::pulsada, this, [this] { detener_ = true; });
    connect(
        this, &frmVentanaOptimizacion::preparada, this,
        [this, inicio](std::int64_t apuestas, std::int64_t cubiertas) {
            pintarMejor(apuestas, cubiertas);
            desdeMejora_.restart();
            // Un inicio con menos apuestas ya es una mejora: su momento, no "-".
            if (apuestas < inicio)
                lblUltimaMejora->setText(
                    QStringLiteral("a los %1 s").arg(QLocale().toString(reloj_.elapsed() / 1000.0, 'f', 0)));
        });
    connect(this, &frmVentanaOptimizacion::mejorSolucion, this,
            [this](std::int64_t apuestas, std::int64_t cubiertas) {
                pintarMejor(apuestas, cubiertas);
                desdeMejora_.restart();
                lblUltimaMejora->setText(
                    QStringLiteral("a los %1 s").arg(QLocale().toString(reloj_.elapsed() / 1000.0, 'f', 0)));
            });
    // La comprobación del final ya no se para: la imagen de parar no haría nada.
    connect(this, &frmVentanaOptimizacion::comprobandoSolucion, this, [this] {
        cmdDETENER->setEnabled(false);
        ponerLeyenda(QStringLiteral("Comprobando la mejor solución..."));
    });
    connect(this, &frmVentanaOptimizacion::terminada, this, [this] {
        acabada_ = true;
        // Stopping the repaint timer freezes the time label at its final value before the window
        // closes.
        pintor_->stop();
        cerrar();
    });
    pintor_ = new QTimer(this);
    pintor_->setInterval(100);
    connect(pintor_, &QTimer::timeout, this, &frmVentanaOptimizacion::pintarTiempo);

    lblTipo->setText(tipo);
    lblInicio->setText(Formato::cuenta(inicio) + QStringLiteral(" apuestas, ") + Formato::dinero(inicio));
    lblApuestasVP->setText(Formato::cuenta(inicio));
    lblPrecioVP->setText(Formato::dinero(inicio));
    lblCubiertas->setText(QStringLiteral("Preparando..."));
    lblUltimaMejora->setText(QStringLiteral("-"));
    reloj_.start();
    desdeMejora_.start();
    pintarTiempo();
}

QString frmVentanaOptimizacion::textoCubiertas(std::int64_t cubiertas) const {
    // This is the percentage of conditioned bets covered; when condicionadas_ is 0 it stays 0 to
    // avoid dividing by zero. For example, 1500 of 2000 shows as "75,00 %" in a locale that uses
    // comma decimals.
    const double parte = condicionadas_ > 0 ? 100.0 * static_cast<double>(cubiertas) / condicionadas_ : 0.0;
    return Formato::cuenta(cubiertas) + QStringLiteral(" de ") + Formato::cuenta(condicionadas_) +
           QStringLiteral(" (") + QLocale().toString(parte, 'f', 2) + QStringLiteral(" %)");
}

ResultadoOptimizacion frmVentanaOptimizacion::ejecutar(const TrabajoOptimizacion& trabajo) {
    ResultadoOptimizacion resultado;
    std::exception_ptr fallo;
    ObservadorHilo observador(*this, detener_);
    // Restarting here makes the budget count from the job's start rather than from construction.
    reloj_.restart();
    pintor_->start();
    // El hilo empieza ya; si acaba antes de que la ventana se vea, 'terminada' espera en la cola.
    std::thread hilo([&] {
        try {
            resultado = EjecutarTrabajo(trabajo, observador);
        } catch (...) {
            fallo = std::current_exception();
        }
        Q_EMIT terminada();
    });
    exec();
    // Without this, join() would have to wait for the search to end on its own after the window
    // was closed by other means.
    if (!acabada_) detener_ = true; // la ventana se cerró por otro lado: que el hilo acabe ya
    hilo.join();
    // fallo is read only after join(), so the worker's write to it is visible here.
    if (fallo) std::rethrow_exception(fallo);
    return resultado;
}

void frmVentanaOptimizacion::pintarMejor(std::int64_t apuestas, std::int64_t cubiertas) {
    lblApuestasVP->setText(Formato::cuenta(apuestas));
    lblPrecioVP->setText(Formato::dinero(apuestas));
    lblCubiertas->setText(textoCubiertas(cubiertas));
}

void frmVentanaOptimizacion::pintarTiempo() {
    const double gastado = static_cast<double>(reloj_.elapsed()) / 1000.0;
    lblTiempo->setText(QStringLiteral("%1 de %2 s")
                           .arg(QLocale().toString(gastado, 'f', 0), QLocale().toString(segundos_, 'f', 0)));
    // For example, 30 of 120 s gives 25. qBound holds the bar at 100 once the budget is passed,
    // and a zero budget leaves the bar untouched.
    if (segundos_ > 0) barra->setValue(qBound(0, static_cast<int>(gastado * 100.0 / segundos_), 100));
}
