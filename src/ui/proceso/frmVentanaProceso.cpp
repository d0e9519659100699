/*
 * Builds the progress window on top of VentanaTrabajo. The constructor lays out four data rows
 * through montar and wires the stop image to raise the stop flag and emit detenerPulsado. It also
 * places two labels that are used only with cycles just above the progress bar. ejecutar hands the
 * job to ejecutarTrabajo together with this window, so the job can report through the poner*
 * methods and poll Detener(). While cycles are on, a one-second timer repaints how long ago the
 * best reduction arrived, and ponerApuestas with a nonzero cycle restarts that clock.
 */
#include "frmVentanaProceso.h"

#include "nucleo/Formato.h"
#include "widgets/ImagenBoton.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <utility>

frmVentanaProceso::frmVentanaProceso(QWidget* padre) : VentanaTrabajo(padre) {
    setObjectName(QStringLiteral("frmVentanaProceso"));
    montar({{QStringLiteral("Tipo :"), &lblTipo, "lblTipo"},
            {QStringLiteral("Apuestas :"), &lblApuestasVP, "lblApuestasVP"},
            {QStringLiteral("Precio :"), &lblPrecioVP, "lblPrecioVP"},
            {QStringLiteral("Ciclo actual :"), &lblCiclos, "lblCiclos"}},
           QStringLiteral("4.743.765,00 Euros"), QStringLiteral("Detener el proceso"));

    // The flag is set before the signal, so any handler of detenerPulsado and the job polling
    // Detener() already see the stop request.
    connect(cmdDETENER, &ImagenBoton::pulsada, this, [this] {
        detener_ = true;
        Q_EMIT detenerPulsado();
    });
    ponerLeyenda(QStringLiteral("Reduciendo..."));
    ponerCicloActual(0);

    // Entre los datos y la barra, solo con ciclos.
    lblAvisoCiclos = new QLabel(AvisoCiclos(), this);
    lblAvisoCiclos->setObjectName(QStringLiteral("lblAvisoCiclos"));
    lblMejorHace = new QLabel(this);
    lblMejorHace->setObjectName(QStringLiteral("lblMejorHace"));
    // Both inserts look up the bar's current index, so the warning lands above the bar and the
    // time label then lands between the warning and the bar. Without a QVBoxLayout the two labels
    // are not placed in any layout.
    if (auto* capa = qobject_cast<QVBoxLayout*>(layout())) {
        capa->insertWidget(capa->indexOf(barra), lblAvisoCiclos);
        capa->insertWidget(capa->indexOf(barra), lblMejorHace);
    }
    // Both labels stay hidden until ponerCiclos(true), and lblMejorHace also waits until
    // ponerApuestas has started desdeMejor_.
    lblAvisoCiclos->hide();
    lblMejorHace->hide();
    reloj_.setInterval(1000);
    connect(&reloj_, &QTimer::timeout, this, &frmVentanaProceso::pintarMejorHace);
}

QString frmVentanaProceso::AvisoCiclos() {
    return QStringLiteral("Pulse Detener para quedarse con la mejor reducción hasta ahora");
}

// Example: 59 gives "59 s"; 185 gives "3 min 05 s"; 3725 gives 3725 / 3600 = 1 and 3725 / 60 % 60
// = 62 % 60 = 2, so "1 h 02 min". Past one hour the seconds are dropped.
QString frmVentanaProceso::TextoTiempo(std::int64_t segundos) {
    if (segundos < 60) return QStringLiteral("%1 s").arg(segundos);
    if (segundos < 3600)
        return QStringLiteral("%1 min %2 s").arg(segundos / 60).arg(segundos % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 h %2 min")
        .arg(segundos / 3600)
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'));
}

void frmVentanaProceso::ponerCiclos(bool ciclos) {
    ciclos_ = ciclos;
    lblAvisoCiclos->setVisible(ciclos);
    lblMejorHace->setVisible(ciclos && desdeMejor_.isValid());
    if (ciclos)
        reloj_.start();
    else
        reloj_.stop();
}

void frmVentanaProceso::pintarMejorHace() {
    // Ticks that come before the first best reduction do nothing, so the label keeps its empty
    // text.
    if (!desdeMejor_.isValid()) return;
    lblMejorHace->setText(QStringLiteral("La mejor se encontró hace ") +
                          TextoTiempo(desdeMejor_.elapsed() / 1000));
    lblMejorHace->setVisible(ciclos_);
}

void frmVentanaProceso::ejecutar(Trabajo trabajo) {
    // The job is moved into the lambda, which passes this window to it.
    ejecutarTrabajo([this, trabajo = std::move(trabajo)] { trabajo(*this); });
}

void frmVentanaProceso::alEmpezar() {
    barra->setValue(0);
}

void frmVentanaProceso::alAcabar() {
    // Stopping the timer freezes the elapsed text at its last painted value.
    reloj_.stop();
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
    // Only a reduction reported with its cycle counts as a new best. It restarts the clock,
    // repaints at once instead of waiting up to a second for the next tick, and notifies
    // listeners.
    if (ciclo > 0) {
        desdeMejor_.start();
        pintarMejorHace();
        Q_EMIT mejorReduccion(cuenta);
    }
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
    // Out-of-range values are clamped, so 130 shows as 100 and -5 as 0.
    barra->setValue(qBound(0, valor, 100));
}

void frmVentanaProceso::AjustandoApuestas() {
    ocultarDetener();
    barra->setValue(0);
    ponerLeyenda(QStringLiteral("Ajustando Apuestas ..."));
}

void frmVentanaProceso::ocultarDetener() {
    cmdDETENER->hide();
    // Sin imagen de parar ya no hay ciclos que esperar: sus dos líneas sobran.
    ponerCiclos(false);
}
