/*
 * Throttles event handling: ceder runs alCeder and processEvents at most once per 20 ms, and
 * always returns detener.
 */
#include "ProgresoVentana.h"

#include <QCoreApplication>

ProgresoVentana::ProgresoVentana() {
    reloj_.start();
}

bool ProgresoVentana::ceder() {
    if (reloj_.elapsed() >= 20) {
        if (alCeder) alCeder();
        QCoreApplication::processEvents();
        reloj_.restart();
    }
    return detener;
}

void ProgresoVentana::titulo(const QString& texto) {
    if (alTitulo) alTitulo(texto);
}

void ProgresoVentana::porcentaje(int valor) {
    if (alPorcentaje) alPorcentaje(valor);
}
