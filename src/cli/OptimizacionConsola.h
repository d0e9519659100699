// "Optimizar" desde la línea de órdenes: la opción --optimizar de calcular y la orden optimizar, que
// mejora cualquier fichero de apuestas sobre el sistema total de unos números.
#pragma once

#include "reduccion/Optimizacion.h"

#include <QString>

class BarraConsola;
class Sesion;
struct Orden;

// Optimiza las apuestas reducidas de la sesión con la barra "Optimizando..." en la consola.
ResultadoOptimizacion OptimizarConsola(Sesion& sesion, double segundos, std::int64_t pasos,
                                       BarraConsola& barra);

// El objeto que se añade a la línea JSON: "optimizacion": {"antes": A, "despues": D, "segundos": S,
// "cubiertas": C}.
QString JsonOptimizacion(const ResultadoOptimizacion& resultado);

int OrdenOptimizar(const Orden& orden, BarraConsola& barra);
