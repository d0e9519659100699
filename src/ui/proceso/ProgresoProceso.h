// Progreso de la reducción: lleva el porcentaje a la barra de la ventana de proceso, atiende el bucle de
// mensajes como mucho cada ~20 ms y contesta con la marca de parada de la ventana.
#pragma once

#include "ProgresoVentana.h"

class frmVentanaProceso;

class ProgresoProceso : public ProgresoVentana {
  public:
    explicit ProgresoProceso(frmVentanaProceso& ventana) : ventana_(ventana) {}
    bool ceder() override;
    void porcentaje(int valor) override;

  private:
    frmVentanaProceso& ventana_;
};
