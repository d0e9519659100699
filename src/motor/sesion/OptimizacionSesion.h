// "Optimizar" sobre la sesión: toma el sistema condicionado y las apuestas reducidas del último
// "Calcular", busca con el motor de optimización y, si mejora, deja las nuevas apuestas con sus
// claves asignadas como tras "Calcular".
#pragma once

#include "reduccion/Optimizacion.h"

class Sesion;

// Hay apuestas reducidas que salieron de una reducción que se puede mejorar ("5 (n)" no tiene nada
// que mejorar).
bool SePuedeOptimizar(const Sesion& sesion);

// Opciones de la búsqueda que corresponden a las opciones de reducción de la sesión: el tipo, el modo
// "NºApuestas" (o número exacto) y cuántas condicionadas exige el porcentaje.
OpcionesOptimizacion OpcionesDeSesion(const Sesion& sesion);

// Las apuestas reducidas distintas en forma índice (el punto de partida) y cuántas condicionadas cubren.
TablaApuestas InicioDeSesion(const Sesion& sesion);
std::int64_t CubiertasDeSesion(const Sesion& sesion);

// Optimiza con el presupuesto dado (segundos < 0 = sin límite; pasos < 0 = sin límite). Con mejora
// reescribe SistemaReducido y apuestasReducidas, reasigna las claves y deja la base sin guardar.
ResultadoOptimizacion OptimizarSesion(Sesion& sesion, double segundos, std::int64_t pasos,
                                      ObservadorOptimizacion& observador);
