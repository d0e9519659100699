// Campo de estrellas del fondo de "Acerca de ...": cruzan de izquierda a derecha, más deprisa cuanto
// más grandes, y al salir vuelven a entrar por la izquierda a una altura nueva.
#pragma once

#include "nucleo/Aleatorio.h"

#include <optional>
#include <vector>

struct Estrella {
    double x = 0;
    double y = 0;
    double tamano = 0; // radio en píxeles, menor que 3
};

class CampoEstrellas {
  public:
    static constexpr int NumeroEstrellas = 151;

    // Sin semilla, el reloj.
    CampoEstrellas(double ancho, double alto, std::optional<std::uint32_t> semilla = {});

    // Un paso de la animación para todas las estrellas.
    void avanzar();
    const std::vector<Estrella>& estrellas() const { return estrellas_; }

  private:
    // A la izquierda de la ventana, fuera de la vista, con altura y tamaño nuevos.
    void nacer(Estrella& estrella);

    double ancho_;
    double alto_;
    Aleatorio aleatorio_;
    std::vector<Estrella> estrellas_;
};
