// Diálogo del filtro de seguidos: largo del tramo más largo de números consecutivos y figuras.
#pragma once

#include "DialogoFiltro.h"

class frmFiltroSEGUIDOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroSEGUIDOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    QLineEdit* txtNumero = nullptr;
    QPushButton* cmdModificar = nullptr;
    std::array<QCheckBox*, 7> chkFigura{};

  protected:
    void guardarAlCerrar() override;
};
