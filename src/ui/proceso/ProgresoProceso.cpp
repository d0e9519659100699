/*
 * Sends percentages to the process window and stops on its flag.
 */
#include "ProgresoProceso.h"

#include "frmVentanaProceso.h"

bool ProgresoProceso::ceder() {
    ProgresoVentana::ceder();
    return ventana_.Detener();
}

void ProgresoProceso::porcentaje(int valor) {
    ventana_.ponerPorcentaje(valor);
}
