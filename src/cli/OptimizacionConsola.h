// "Optimizar" desde la línea de órdenes: la opción --optimizar de calcular y la orden optimizar, que
// mejora cualquier fichero de apuestas sobre el sistema total de unos números.
#pragma once

#include "sesion/OptimizacionSesion.h"

#include <QString>

class BarraConsola;
class Sesion;
struct Orden;

// El presupuesto de --optimizar/--segundos, --optimizar-pasos/--pasos, --hilos y --sin-mejora.
PresupuestoOptimizacion PresupuestoDeLaOrden(const Orden& orden);

// Optimiza las apuestas reducidas de la sesión con la barra "Optimizando..." en la consola.
ResultadoOptimizacion OptimizarConsola(Sesion& sesion, const PresupuestoOptimizacion& presupuesto,
                                       BarraConsola& barra);

// El objeto que se añade a la línea JSON: "optimizacion": {"antes": A, "despues": D, "cota": K (la cota
// por conteo: ninguna reducción del mismo problema baja de ella; 0 con "NºApuestas"), "segundos": S,
// "cubiertas": C, "anadidas": A, "hilos": H, "pasos": P, "fin": "presupuesto"|"pasos"|"cota"|
// "sin_mejora"|"detenida"|"sin_memoria"}.
QString JsonOptimizacion(const ResultadoOptimizacion& resultado);

int OrdenOptimizar(const Orden& orden, BarraConsola& barra);
