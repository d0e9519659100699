// Generador de apuestas al azar sobre los 54 números (3.162.510 filas y su permutación), medido junto a
// los mismos pasos hechos de la forma más directa (filas como vectores y la permutación en 64 bits).
#include "evaluacion/GeneradorApuestas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

// Cuenta las cesiones y mira el reloj en cada una, como el progreso de escritorio.
class ProgresoReloj : public Progreso {
  public:
    // The clock starts at construction so the first ceder already has a reference time.
    ProgresoReloj() { reloj.start(); }
    // Returns false on every call. It only counts and reads the clock, restarting it once 20 ms
    // have passed, so its cost follows a desktop progress check.
    bool ceder() override {
        ++cesiones;
        if (reloj.elapsed() >= 20) reloj.restart();
        return false;
    }
    QElapsedTimer reloj;
    std::int64_t cesiones = 0;
};

// Builds every 5-number combination of positions as vectors, shuffles the 1-based row indices with
// 64-bit values, and keeps the first r shuffled rows. Each position is mapped through numeros, and
// every row gets the key clave.
TablaApuestas Directo(const std::vector<std::uint8_t>& numeros, std::uint8_t clave, std::int64_t r,
                      std::uint32_t semilla) {
    const int n = static_cast<int>(numeros.size());
    std::vector<std::vector<int>> tabla;
    for (int i = 1; i <= n - 4; ++i)
        for (int j = i + 1; j <= n - 3; ++j)
            for (int k = j + 1; k <= n - 2; ++k)
                for (int l = k + 1; l <= n - 1; ++l)
                    for (int m = l + 1; m <= n; ++m)
                        tabla.push_back({i, j, k, l, m});
    const auto total = static_cast<std::int64_t>(tabla.size());
    std::vector<std::int64_t> p(static_cast<std::size_t>(total) + 1);
    for (std::int64_t i = 1; i <= total; ++i)
        p[static_cast<std::size_t>(i)] = i;
    Aleatorio azar;
    azar.reiniciar(semilla);
    // For each i, swaps p[i] with the slot at fraccion() * total + 1, a 1-based index into p.
    for (std::int64_t i = 1; i <= total; ++i)
        std::swap(p[static_cast<std::size_t>(i)],
                  p[static_cast<std::size_t>(static_cast<std::int64_t>(azar.fraccion() * total + 1))]);
    TablaApuestas t(6);
    for (std::int64_t i = 1; i <= r; ++i) {
        // p holds 1-based row numbers, while tabla is 0-based, hence the -1.
        const auto& fila = tabla[static_cast<std::size_t>(p[static_cast<std::size_t>(i)] - 1)];
        std::uint8_t apuesta[6];
        for (int c = 0; c < 5; ++c)
            apuesta[c] = numeros[static_cast<std::size_t>(fila[static_cast<std::size_t>(c)] - 1)];
        apuesta[5] = clave;
        t.anadirFila(apuesta);
    }
    return t;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::vector<std::uint8_t> todos;
    for (int n = 1; n <= NumerosJuego; ++n)
        todos.push_back(static_cast<std::uint8_t>(n));
    const std::int64_t apuestas = 100000;

    QElapsedTimer reloj;
    reloj.start();
    ProgresoReloj progreso;
    Aleatorio azar;
    const TablaApuestas generadas = GenerarApuestasAleatorias(todos, 3, apuestas, azar, 1u, progreso);
    const double motor = static_cast<double>(reloj.nsecsElapsed()) / 1e6;

    reloj.restart();
    // Same numbers, key 3, count and seed 1u as the engine call, so the two tables can be compared
    // for equality.
    const TablaApuestas directas = Directo(todos, 3, apuestas, 1u);
    const double directo = static_cast<double>(reloj.nsecsElapsed()) / 1e6;

    std::printf("Generador sobre 54 números, %lld apuestas de %d\n", static_cast<long long>(apuestas),
                ApuestasJuego);
    std::printf("  motor   : %9.1f ms (%lld cesiones)\n", motor, static_cast<long long>(progreso.cesiones));
    std::printf("  directo : %9.1f ms\n", directo);
    std::printf("  razón directo/motor: %.2f  iguales: %s\n", directo / motor,
                generadas == directas ? "sí" : "NO");
    return generadas == directas ? 0 : 1;
}
