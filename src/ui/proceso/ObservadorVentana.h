// Observador de la reducción que la muestra en frmVentanaProceso: leyenda, tipo, mejor cuenta, ciclo y
// barra. Atiende el bucle de mensajes como mucho cada ~20 ms y se detiene con la imagen de parar.
#pragma once

#include "reduccion/ObservadorReduccion.h"

#include <QElapsedTimer>

class frmVentanaProceso;

class ObservadorVentana : public ObservadorReduccion {
  public:
    explicit ObservadorVentana(frmVentanaProceso& ventana);

    bool ceder() override;
    void titulo(const QString& texto) override;
    void porcentaje(int valor) override;
    void tipo(const QString& texto) override;
    void mejor(const MejorResultado& resultado) override;
    void textoCiclo(const QString& texto) override;
    void ocultarDetener() override;

  private:
    frmVentanaProceso& ventana_;
    QElapsedTimer reloj_;
};
