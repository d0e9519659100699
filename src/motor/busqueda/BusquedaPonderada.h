// Búsqueda local con pesos para el mismo problema que "Optimizar": cada condicionada que falta lleva un
// peso que crece mientras sigue sin cubrir, los cambios se eligen o se aceptan por su ganancia ponderada
// y lo que acaba de salir no vuelve durante unos pasos (tabú). Trabaja sobre las mismas vecindades
// implícitas que el recocido. Varios hilos corren cadenas sueltas y se queda
// la mejor: el resultado depende solo de la semilla, los hilos y los pasos. Se puede parar, parte del
// mismo inicio y la mejor solución se comprueba entera como en Optimizar().
#pragma once

#include "busqueda/Optimizacion.h"

ResultadoOptimizacion OptimizarPonderada(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                         const OpcionesOptimizacion& opciones, ObservadorOptimizacion& observador);

// Si "Optimizar" usa esta búsqueda y no el recocido: solo donde se midió que llega más abajo, problemas
// pequeños (vecindad por apuestas del inicio) sin "NºApuestas", donde cada paso puede mirarlo todo.
bool PonderadaParaOptimizar(int tipo, int n, std::int64_t apuestasInicio, bool maximizar);
