// Ventana "Gráfico de Ayuda Reverso de los boletos": dibuja qué son los dos márgenes de la impresión.
#pragma once

#include "widgets/VentanaModal.h"

class QPushButton;

class frmGraficoAyudaReverso : public VentanaModal {
    Q_OBJECT
  public:
    explicit frmGraficoAyudaReverso(QWidget* padre = nullptr);
    QPushButton* cmdCerrar = nullptr;
};
