// Diálogo del filtro de decenas: seis conjuntos de aciertos, uno por tramo, y las figuras.
#pragma once

#include "DialogoFiltro.h"

class frmFiltroDECENAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroDECENAS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Tramos 01-09, 10-19, 20-29, 30-39, 40-50 y 51-54 (txtAciertos0109 ... txtAciertos5154).
    std::array<QLineEdit*, 6> txtAciertos{};
    std::array<QPushButton*, 6> cmdModificar{};
    std::array<QCheckBox*, 7> chkFigura{};

  protected:
    void guardarAlCerrar() override;
};
