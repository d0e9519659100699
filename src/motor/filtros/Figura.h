// Figura: cómo se reparten los cinco números de una apuesta entre las clases de un filtro
// (decenas, terminaciones, tramos de seguidos).
#pragma once

#include <cstdint>

enum class Figura : int {
    Ninguna = 0,
    CincoCero = 1,       // "5-0"
    CuatroUno = 2,       // "4-1"
    TresDos = 3,         // "3-2"
    TresUnoUno = 4,      // "3-1-1"
    DosDosUno = 5,       // "2-2-1"
    DosUnoUnoUno = 6,    // "2-1-1-1"
    UnoUnoUnoUnoUno = 7, // "1-1-1-1-1"
};
constexpr int NumeroFiguras = 7;

// Rótulo de la figura 1..7 ("5-0" ... "1-1-1-1-1"); vacío para Ninguna.
const char* TextoFigura(Figura f);

// Figura de las cuentas por clase (cuentas[0..clases-1]); Ninguna si no corresponde a ninguna.
Figura CalcularFigura(const std::uint8_t* cuentas, int clases);
