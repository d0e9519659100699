// Cobertura explícita con pesos: filas que hay que cubrir y columnas candidatas con su coste. La usan los
// diseños de partes (filas = grupos de t números, columnas = apuestas) y la búsqueda por órbitas
// (filas = órbitas de objetivos, columnas = órbitas de apuestas, coste = tamaño de la órbita).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace sortivex {

struct ProblemaCobertura {
    int filas = 0;                         // filas 0..filas-1
    std::vector<std::vector<int>> filasDe; // filasDe[c]: filas que cubre la columna c (sin repetir)
    std::vector<int> coste;                // coste[c] >= 1; vacío = todas cuestan 1
};

struct OpcionesCobertura {
    double segundos = 10;   // tope de tiempo (0 = sin tope de tiempo)
    std::int64_t pasos = 0; // tope de pasos por cadena (0 = sin tope); con pasos el resultado es reproducible
    std::uint64_t semilla = 1;
    int hilos = 1; // cadenas independientes, se queda la mejor (empate: la de menor índice)
    const std::atomic<bool>* parar = nullptr; // se mira a menudo; al pararse devuelve lo mejor completo
    std::function<void(std::int64_t coste)>
        mejora; // opcional: cada vez que baja el mejor coste completo (desde cualquier hilo, de uno en uno)
};

struct ResultadoCobertura {
    std::vector<int> columnas; // ordenadas
    std::int64_t coste = 0;
    bool completa = false;  // cubre todas las filas (si no hay solución, false)
    std::int64_t pasos = 0; // de todas las cadenas
};

// Búsqueda local con pesos por fila no cubierta (crecen mientras siguen sin cubrir), movimientos por ganancia
// ponderada y regla tabú; parte de `inicio` (columnas) si se da, si no de un voraz. Devuelve la mejor
// cobertura completa vista. Determinista por semilla, hilos y pasos.
ResultadoCobertura CubrirExplicito(const ProblemaCobertura& p, const std::vector<int>& inicio,
                                   const OpcionesCobertura& o);

} // namespace sortivex
