/*
 * Writes each reduced bet's key. AlDirecto copies the whole table once per key. Aleatorio and
 * Secuencial overwrite the sixth column in place.
 */
#include "AsignarClaves.h"

#include "nucleo/Aleatorio.h"

void AsignarClaves(TablaApuestas& reducido, const std::vector<std::uint8_t>& claves, TipoClave tipo,
                   Aleatorio& aleatorio) {
    const std::int64_t R = reducido.filas();
    const int k = static_cast<int>(claves.size());
    if (R == 0 || k == 0) return;

    if (tipo == TipoClave::AlDirecto) {
        // Block c holds all R bets with key claves[c]. With R=3 and k=2 there are 6 rows, and rows
        // 4..6 carry claves[1].
        TablaApuestas resultado(6, R * k);
        for (int c = 0; c < k; ++c)
            for (std::int64_t i = 1; i <= R; ++i) {
                std::uint8_t* destino = resultado.fila(c * R + i);
                const std::uint8_t* origen = reducido.fila(i);
                for (int col = 0; col < 5; ++col)
                    destino[col] = origen[col];
                destino[5] = claves[c];
            }
        reducido = std::move(resultado);
        return;
    }

    if (tipo == TipoClave::Aleatorio) {
        // Una sola siembra por asignación: resembrar con el reloj en cada apuesta repetiría la misma
        // clave en todas las apuestas de un mismo instante.
        aleatorio.sembrarConReloj();
        for (std::int64_t i = 1; i <= R; ++i) {
            // d falls in 0..k−1. d=0 picks the last key and any other d picks claves[d−1], so each
            // key keeps one slot.
            const int d = static_cast<int>(k * aleatorio.fraccion());
            reducido.celda(i, 6) = claves[d == 0 ? k - 1 : d - 1];
        }
        return;
    }

    // Keys cycle: rows 1..k take claves[0..k−1], and row k+1 starts again at claves[0].
    for (std::int64_t i = 1; i <= R; ++i)
        reducido.celda(i, 6) = claves[(i - 1) % k];
}
