// Ajuste a número exacto de apuestas: recorta el sistema reducido a N o lo completa con
// condicionadas elegidas al azar (siembra fija 1) entre las 3.162.510 apuestas del juego.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <cstdint>
#include <vector>

class Aleatorio;
class Progreso;

// 'reducido' en forma número (6 columnas, clave 0); 'condicionado' en forma índice sobre 'numerosBase'.
// Cede cada 12.000 pasos de la mezcla y cada 5.000 del recorrido (sin detenerse: no se puede parar).
// Devuelve true cuando ha cambiado el sistema (recortado o completado).
bool AjustarApuestas(TablaApuestas& reducido, std::int32_t N, const TablaApuestas& condicionado,
                     const std::vector<std::uint8_t>& numerosBase, Aleatorio& aleatorio, Progreso& progreso);
