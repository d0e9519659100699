/*
 * Forwards each reduction report to a label or the bar of the process window, and answers ceder()
 * with the Detener flag that the window's stop signal sets.
 */
#include "ObservadorVentana.h"

#include "frmVentanaProceso.h"

#include <QCoreApplication>

ObservadorVentana::ObservadorVentana(frmVentanaProceso& ventana) : ventana_(ventana) {
    QObject::connect(&ventana, &frmVentanaProceso::detenerPulsado, &ventana, [this] { Detener = true; });
    reloj_.start();
}

bool ObservadorVentana::ceder() {
    // El marco puede cerrar la ventana cuando la reducción ya no sigue.
    ventana_.ponerDetener(Detener);
    // Pumping events is what lets a stop click arrive and set Detener, so a click is seen up to
    // about 20 ms late; pumping less often keeps the reduction loop from spending its time in the
    // event loop.
    if (reloj_.elapsed() >= 20) {
        QCoreApplication::processEvents();
        reloj_.restart();
    }
    return Detener;
}

void ObservadorVentana::titulo(const QString& texto) {
    ventana_.ponerLeyenda(texto);
}

void ObservadorVentana::porcentaje(int valor) {
    ventana_.ponerPorcentaje(valor);
}

void ObservadorVentana::tipo(const QString& texto) {
    ventana_.ponerTipo(texto);
}

void ObservadorVentana::mejor(const MejorResultado& resultado) {
    ventana_.ponerApuestas(resultado.apuestas, resultado.ciclo);
}

void ObservadorVentana::textoCiclo(const QString& texto) {
    ventana_.ponerCicloActual(texto);
}

void ObservadorVentana::ocultarDetener() {
    ventana_.ponerDetener(Detener);
    ventana_.ocultarDetener();
}
