// Diálogo del filtro de distancias: mínimo y máximo de cada hueco entre números vecinos y de la
// distancia general, con la opción de ordenar los huecos. Se comprueba y se guarda al cerrar.
#pragma once

#include "DialogoFiltro.h"

class QLabel;

class frmFiltroDISTANCIAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroDISTANCIAS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Filas 1-2, 2-3, 3-4, 4-5 y 1-5 (txtDistancia12Min ... txtDistancia15Max).
    std::array<QLineEdit*, 5> txtDistanciaMin{};
    std::array<QLineEdit*, 5> txtDistanciaMax{};
    QCheckBox* chkOrdenadas = nullptr;
    std::array<QLabel*, 4> lblDiferencia{};

  protected:
    QString comprobarCierre() override;
    void guardarAlCerrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void ponerDiferencia(int fila);
};
