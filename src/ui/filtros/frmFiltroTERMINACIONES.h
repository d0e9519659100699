// Diálogo del filtro de terminaciones: aciertos por última cifra, figuras y rango de la suma de las
// terminaciones, que se comprueba y se guarda al cerrar.
#pragma once

#include "DialogoFiltro.h"

class frmFiltroTERMINACIONES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroTERMINACIONES(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    std::array<QLineEdit*, 10> txtAciertos{};
    std::array<QPushButton*, 10> cmdModificar{};
    std::array<QCheckBox*, 7> chkFigura{};
    QLineEdit* txtSumaTerminacionesMinimo = nullptr;
    QLineEdit* txtSumaTerminacionesMaximo = nullptr;

  protected:
    QString comprobarCierre() override;
    void guardarAlCerrar() override;
};
