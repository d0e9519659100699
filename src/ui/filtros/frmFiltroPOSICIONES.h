// Diálogo del filtro de posiciones: qué números de la base puede tener cada bola de la apuesta ordenada.
#pragma once

#include "DialogoFiltro.h"

class RejillaFiltro;

class frmFiltroPOSICIONES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroPOSICIONES(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Columna k − 1 para "BOLA k".
    std::array<QGroupBox*, 5> fraBola{};
    std::array<RejillaFiltro*, 5> rejilla{};
};
