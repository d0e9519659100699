// Diálogo del filtro de sumas: seis intervalos de suma (vale cualquiera de ellos). Se comprueba y se
// guarda al cerrar.
#pragma once

#include "DialogoFiltro.h"

class frmFiltroSUMAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroSUMAS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // La caja k − 1 es la del intervalo k.
    std::array<QLineEdit*, 6> txtSumaMinima{};
    std::array<QLineEdit*, 6> txtSumaMaxima{};

  protected:
    QString comprobarCierre() override;
    void guardarAlCerrar() override;
};
