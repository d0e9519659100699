// Diálogo del filtro de pares e impares: una casilla por reparto (0 pares y 5 impares ... 5 y 0).
#pragma once

#include "DialogoFiltro.h"

class frmFiltroPARESIMPARES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroPARESIMPARES(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    std::array<QCheckBox*, 6> chkParesImpares{};
};
