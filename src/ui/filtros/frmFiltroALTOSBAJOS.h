// Diálogo del filtro de bajos (01 al 27) y altos (28 al 54): dos conjuntos de aciertos.
#pragma once

#include "DialogoFiltro.h"

class frmFiltroALTOSBAJOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroALTOSBAJOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    QLineEdit* txtAciertos0127 = nullptr;
    QLineEdit* txtAciertos2854 = nullptr;
    QPushButton* cmdModificar0127 = nullptr;
    QPushButton* cmdModificar2854 = nullptr;
};
