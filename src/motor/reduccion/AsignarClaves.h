// Números clave de las apuestas reducidas: "Al directo", "Aleatorio" o "Secuencial".
#pragma once

#include "OpcionesReduccion.h"
#include "nucleo/TablaApuestas.h"

#include <cstdint>
#include <vector>

class Aleatorio;

// Reescribe 'reducido' (forma número, 6 columnas) con la clave de cada apuesta en la sexta columna.
// 'claves' son las claves marcadas en orden ascendente. Con 0 apuestas o sin claves no hace nada.
void AsignarClaves(TablaApuestas& reducido, const std::vector<std::uint8_t>& claves, TipoClave tipo,
                   Aleatorio& aleatorio);
