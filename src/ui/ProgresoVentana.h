// Progreso de escritorio: atiende el bucle de mensajes como mucho cada ~20 ms para que la ventana
// siga viva mientras el motor trabaja a toda velocidad en el único hilo.
#pragma once

#include "nucleo/Progreso.h"

#include <QElapsedTimer>
#include <functional>

class ProgresoVentana : public Progreso {
  public:
    ProgresoVentana();
    bool ceder() override;
    void titulo(const QString& texto) override;
    void porcentaje(int valor) override;

    std::function<void(const QString&)> alTitulo;
    std::function<void(int)> alPorcentaje;
    // Justo antes de atender el bucle de mensajes (para pintar lo que el motor ha dejado en la sesión).
    std::function<void()> alCeder;
    bool detener = false;

  private:
    QElapsedTimer reloj_;
};
