// Garantías de 10.000 apuestas contra los 3.162.510 resultados de 54 números: inclusión-exclusión frente a
// la comparación directa de cada resultado con cada apuesta (medida en una muestra y extrapolada).
#include "evaluacion/Garantias.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

// Each row gets 5 distinct numbers from a partial shuffle of bombo. Step i swaps position i with
// one drawn from i..NumerosJuego-1, which fixes the first five positions. Those five are sorted,
// and the sixth cell gets a value from fraccion() * 10.
TablaApuestas ApuestasAlAzar(int cuantas, Aleatorio& azar) {
    TablaApuestas apuestas(6, cuantas);
    std::uint8_t bombo[NumerosJuego];
    for (int r = 1; r <= cuantas; ++r) {
        // bombo is refilled with 1..NumerosJuego for every row, so each bet is drawn from the full
        // set of numbers.
        std::iota(bombo, bombo + NumerosJuego, std::uint8_t{1});
        for (int i = 0; i < 5; ++i)
            std::swap(bombo[i], bombo[i + static_cast<int>(azar.fraccion() * (NumerosJuego - i))]);
        std::sort(bombo, bombo + 5);
        std::copy(bombo, bombo + 5, apuestas.fila(r));
        apuestas.celda(r, 6) = static_cast<std::uint8_t>(azar.fraccion() * 10);
    }
    return apuestas;
}

} // namespace

int main() {
    Aleatorio azar;
    // A fixed seed gives the same 10,000 bets on every run, so timings can be compared.
    azar.reiniciar(2026);
    const TablaApuestas apuestas = ApuestasAlAzar(10000, azar);
    std::vector<std::uint8_t> numeros(NumerosJuego);
    std::iota(numeros.begin(), numeros.end(), std::uint8_t{1});
    ProgresoNulo progreso;
    bool correcto = true;

    // Camino rápido sobre todo el sistema total ("si 5 Aciertos").
    TablaGarantias rapida;
    QElapsedTimer reloj;
    reloj.start();
    CalcularGarantiasTotal(apuestas, numeros, 5, rapida, progreso);
    const double segundosRapida = reloj.nsecsElapsed() / 1e9;
    std::printf("Inclusión-exclusión, %lld resultados x 10.000 apuestas: %.3f s\n",
                static_cast<long long>(rapida.examinados), segundosRapida);
    // The fast path must examine every result, all ApuestasJuego of them.
    if (rapida.examinados != ApuestasJuego) correcto = false;

    // Muestra: uno de cada 211 resultados del sistema total.
    TablaApuestas total;
    GenerarSistemaTotal(NumerosJuego, total);
    TablaApuestas muestra(5);
    // Taking every 211th row from row 1 gives rows 1, 212, 423 and so on, which is ceil(rows /
    // 211) results.
    for (std::int64_t r = 1; r <= total.filas(); r += 211)
        muestra.anadirFila(total.fila(r));
    total.vaciar();

    TablaGarantias directa;
    reloj.restart();
    CalcularGarantiasDirectas(apuestas, muestra, directa);
    const double segundosMuestra = reloj.nsecsElapsed() / 1e9;
    // Scales the sample time by ApuestasJuego / sample size, assuming the cost grows linearly with
    // the number of results.
    const double extrapolado = segundosMuestra * ApuestasJuego / static_cast<double>(muestra.filas());
    std::printf("Comparación directa, muestra de %lld resultados: %.3f s (extrapolado a todos: %.1f s)\n",
                static_cast<long long>(muestra.filas()), segundosMuestra, extrapolado);

    TablaGarantias rapidaMuestra;
    // The row-by-row fast path runs on the same sample so its table can be checked against the
    // direct one.
    CalcularGarantiasSistema(apuestas, muestra, nullptr, rapidaMuestra, progreso);
    const bool coinciden = rapidaMuestra == directa;
    std::printf("Misma tabla en la muestra: %s\n", coinciden ? "sí" : "NO");
    if (!coinciden) correcto = false;
    std::printf("Proporción directa / inclusión-exclusión: %.0f veces\n", extrapolado / segundosRapida);

    // El camino fila a fila (sistemas importado y condicionado) sobre el sistema total entero.
    {
        TablaApuestas todos;
        GenerarSistemaTotal(NumerosJuego, todos);
        TablaGarantias porFilas;
        reloj.restart();
        CalcularGarantiasSistema(apuestas, todos, nullptr, porFilas, progreso);
        std::printf("Fila a fila sobre los %lld resultados: %.3f s; misma tabla: %s\n",
                    static_cast<long long>(porFilas.examinados), reloj.nsecsElapsed() / 1e9,
                    porFilas == rapida ? "sí" : "NO");
        if (!(porFilas == rapida)) correcto = false;
    }

    // Los otros conjuntos de resultados del sistema total.
    for (int k : {4, 3, 2, 1, 0}) {
        std::vector<std::uint8_t> treinta(numeros.begin(), numeros.begin() + 30);
        TablaGarantias t;
        reloj.restart();
        // k == 0 uses all 54 numbers, while k = 1..4 uses only the first 30.
        CalcularGarantiasTotal(apuestas, k == 0 ? numeros : treinta, k, t, progreso);
        std::printf("%s: %lld resultados en %.3f s\n",
                    k == 0 ? "Todas (54 números)"
                           : qPrintable(QStringLiteral("si %1 Aciertos (30 números)").arg(k)),
                    static_cast<long long>(t.examinados), reloj.nsecsElapsed() / 1e9);
    }
    std::printf("%s\n", qPrintable(TextoResumenGarantias(rapida, 5)));
    return correcto ? 0 : 1;
}
