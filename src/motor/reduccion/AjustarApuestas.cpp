/*
 * Brings a reduced system to exactly N bets. Trimming drops the trailing rows. Filling marks which
 * conditioned bets are free, shuffles every game rank with seed 1 so the result repeats, and
 * appends free bets in shuffled order with key 0.
 */
#include "AjustarApuestas.h"

#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

bool AjustarApuestas(TablaApuestas& reducido, std::int32_t N, const TablaApuestas& condicionado,
                     const std::vector<std::uint8_t>& numerosBase, Aleatorio& aleatorio, Progreso& progreso) {
    const std::int64_t R = reducido.filas();
    // A negative N, or a system that already has N rows, changes nothing.
    if (N < 0 || R == N) return false;
    if (R > N) {
        reducido.redimensionar(N);
        return true;
    }

    // 1 = no disponible, 0 = disponible: las condicionadas que no están ya en la reducción.
    std::vector<std::uint8_t> ocupada(static_cast<std::size_t>(ApuestasJuego) + 1, 1);
    const std::uint8_t* o = condicionado.datos().data();
    for (std::int64_t i = 0; i < condicionado.filas(); ++i, o += 5) {
        // Conditioned rows hold indices into numerosBase, so they are mapped to game numbers
        // before ranking.
        const std::uint8_t numeros[5] = {numerosBase[o[0] - 1], numerosBase[o[1] - 1], numerosBase[o[2] - 1],
                                         numerosBase[o[3] - 1], numerosBase[o[4] - 1]};
        ocupada[static_cast<std::size_t>(RangoApuesta(numeros))] = 0;
    }
    // This runs after the conditioned pass so that a conditioned bet already in the reduction is
    // not added twice.
    for (std::int64_t i = 1; i <= R; ++i)
        ocupada[static_cast<std::size_t>(RangoApuesta(reducido.fila(i)))] = 1;

    std::vector<std::int32_t> permutacion(static_cast<std::size_t>(ApuestasJuego) + 1);
    for (std::int32_t i = 1; i <= ApuestasJuego; ++i)
        permutacion[static_cast<std::size_t>(i)] = i;
    aleatorio.reiniciar(1);
    for (std::int32_t i = 1; i <= ApuestasJuego; ++i) {
        // Each i swaps with a position drawn from the whole range 1..ApuestasJuego.
        const auto j = static_cast<std::size_t>(aleatorio.fraccion() * ApuestasJuego) + 1;
        std::swap(permutacion[static_cast<std::size_t>(i)], permutacion[j]);
        if (i % 12000 == 0) {
            progreso.porcentaje(static_cast<int>(std::int64_t(i) * 100 / ApuestasJuego));
            // The result of ceder is ignored, so this phase cannot be stopped.
            progreso.ceder();
        }
    }

    // The new rows start at zero, and fila counts the rows already filled.
    reducido.redimensionar(N);
    std::int64_t fila = R;
    for (std::int32_t i = 1; i <= ApuestasJuego && fila < N; ++i) {
        if (i % 5000 == 0) {
            progreso.porcentaje(static_cast<int>(std::int64_t(i) * 100 / ApuestasJuego));
            progreso.ceder();
        }
        const std::int32_t rango = permutacion[static_cast<std::size_t>(i)];
        if (ocupada[static_cast<std::size_t>(rango)]) continue;
        std::uint8_t* d = reducido.fila(++fila);
        CombinacionDeRango(rango, 5, NumerosJuego, d);
        d[5] = 0;
    }
    // Si no hubiera bastantes (no debería: N <= condicionadas), no se dejan filas vacías.
    if (fila < N) reducido.redimensionar(fila);
    return true;
}
