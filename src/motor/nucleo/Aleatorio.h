// El único generador pseudoaleatorio de la sesión: la misma semilla da las mismas apuestas en cualquier
// máquina.
#pragma once

#include <cstdint>
#include <random>

class Aleatorio {
  public:
    Aleatorio() { reiniciar(1234); }
    void reiniciar(std::uint32_t semilla) { generador_.seed(semilla); }
    void sembrarConReloj();
    // Fracción uniforme en [0, 1) hecha con dos salidas seguidas del generador.
    double fraccion() {
        const std::uint32_t a = static_cast<std::uint32_t>(generador_());
        const std::uint32_t b = static_cast<std::uint32_t>(generador_());
        return ((a >> 5) * 67108864.0 + (b >> 6)) / 9007199254740992.0;
    }

  private:
    std::mt19937 generador_;
};
