// Lo que comparten el recocido y la búsqueda con pesos de "Optimizar": cuánto guardar de las vecindades,
// la meta, de qué se parte y la comprobación final de la mejor solución. Solo para busqueda/.
#pragma once

#include "CadenaOptimizacion.h"
#include "busqueda/Optimizacion.h"

#include <cstdint>
#include <vector>

// Lo que se busca: cuántas hay, cuántas hay que cubrir, la cota y el tamaño del que se parte.
struct MetaOptimizacion {
    bool maximizar = false;
    std::int64_t condicionadas = 0;
    std::int64_t requeridas = 0;
    std::int64_t cota = 0;
    std::int64_t inicio = 0; // apuestas del inicio elegido (no siempre las del jugador)
};

struct InicioOptimizacion {
    std::vector<std::int32_t> elegidas;
    bool cambiado = false; // completado o cambiado por el voraz: no es el inicio dado
    bool parado = false;
};

// Entradas de vecindades que se pueden guardar: las pedidas o, sin pedir, la mitad de la memoria
// disponible quitadas las tablas de índices, con el tope de siempre.
std::int64_t LimiteListas(std::int64_t pedidas, const TablasOptimizacion& t);

// La meta una vez marcadas las candidatas; deja en el resultado las que hay, las requeridas y la cota.
MetaOptimizacion PrepararMeta(const TablasOptimizacion& t, const OpcionesOptimizacion& o, int cambios,
                              ResultadoOptimizacion& res);

// Dónde se elige de qué se parte: el inicio dado; completado con el voraz si no cumple la garantía;
// el voraz desde cero si el inicio es mucho mayor (el sistema entero, por ejemplo).
InicioOptimizacion ElegirInicio(const TablasOptimizacion& t, const TablaApuestas& inicio,
                                const MetaOptimizacion& m, const PararOptimizacion& parar,
                                ResultadoOptimizacion& res);

// Comprueba la mejor solución aparte y, si vale, la deja en el resultado.
void VerificarMejor(const TablaApuestas& condicionado, const TablasOptimizacion& t, const MetaOptimizacion& m,
                    const std::vector<std::int32_t>& rangos, bool cambiado, ResultadoOptimizacion& res);
