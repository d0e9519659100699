// Etapas del cálculo desde la ventana principal: avisa a la ventana al empezar y tras los filtros, y
// reduce dentro de la ventana modal de proceso.
#pragma once

#include "sesion/Calculo.h"

#include <functional>

class QWidget;
class frmVentanaProceso;
class ObservadorReduccion;

class EtapasVentana : public EtapasCalculo {
  public:
    // Lo que de verdad reduce, con el observador de la ventana (su ceder() atiende el bucle de mensajes y
    // devuelve Detener) y la ventana que muestra el avance.
    using Reductor = std::function<void(Sesion&, ObservadorReduccion&, frmVentanaProceso&)>;

    explicit EtapasVentana(QWidget* padre) : padre_(padre) {}

    void iniciado(Sesion& sesion) override;
    void filtrado(Sesion& sesion) override;
    void reducir(Sesion& sesion, Progreso& progreso) override;

    std::function<void(Sesion&)> alIniciar;
    std::function<void(Sesion&)> alFiltrar;
    // Cada vez que la reducción registra una cuenta mejor (la ventana principal la muestra al momento).
    std::function<void(Sesion&)> alMejorCuenta;
    // Tras reducir, con la ventana ya cerrada.
    std::function<void(Sesion&)> alReducir;
    // Por defecto, ReducirSesion con la ventana como observador.
    Reductor reductor;

  private:
    QWidget* padre_;
};
