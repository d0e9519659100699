/*
 * Combinatorics for the 5-of-54 game. Exact binomials come from a Pascal table built once on first
 * use, and real-valued counts from a falling product divided by k!. RangoCombinacion and
 * CombinacionDeRango convert between an ascending combination and its 1-based lexicographic rank
 * by summing the binomial counts skipped at each position. RangoApuesta does the same for k = 5, n
 * = 54 with prefix sums precomputed once. GenerarSistemaTotal writes every 5-subset in that same
 * lexicographic order.
 */
#include "Combinatoria.h"

#include "Progreso.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Producto n·(n−1)·…·(n−k+1), un factor por paso.
double Producto(int n, int factores) {
    // Recursion depth equals the factor count; with k ≤ 0 the product is empty and gives 1.
    if (factores <= 0) return 1.0;
    return n * Producto(n - 1, factores - 1);
}

double Factorial(int k) {
    return k <= 1 ? 1.0 : k * Factorial(k - 1);
}

struct TablaBinomial {
    std::array<std::array<std::int64_t, 65>, 65> c{};
    TablaBinomial() {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
};

const TablaBinomial& Binomiales() {
    static const TablaBinomial tabla;
    return tabla;
}

} // namespace

double NumeroCombinaciones(int n, int k) {
    if (n < k) return 0.0;
    return Producto(n, k) / Factorial(k);
}

std::int64_t Binomial(int n, int k) {
    // Arguments outside the 65×65 table give 0 instead of an out-of-range index.
    if (k < 0 || n < 0 || n < k || n > 64) return 0;
    return Binomiales().c[n][k];
}

std::int32_t RangoCombinacion(int k, int n, const std::uint8_t* c) {
    std::int64_t s = 0;
    int a = 0;
    // Counts the combinations that share the earlier positions but have a smaller value here. For
    // k = 2, n = 4, c = {2, 3}, position 1 skips a = 1, adding C(3, 1) = 3. The last position adds
    // 3 − 2 = 1, giving rank 4 in the order 12, 13, 14, 23.
    for (int i = 1; i <= k - 1; ++i) {
        a = (i == 1) ? 0 : c[i - 2];
        for (;;) {
            ++a;
            if (a >= c[i - 1]) break;
            s += Binomial(n - a, k - i);
        }
    }
    const int anterior = k >= 2 ? c[k - 2] : 0;
    return static_cast<std::int32_t>(s + c[k - 1] - anterior);
}

void CombinacionDeRango(std::int32_t L, int k, int n, std::uint8_t* c) {
    std::int64_t r = 0;
    // Greedy inverse that raises each value while its whole block of combinations still ends
    // before L, adding skipped counts to r. The remainder L − r places the last value after the
    // previous one. It needs 1 ≤ L ≤ C(n, k).
    for (int i = 1; i <= k - 1; ++i) {
        int valor = (i == 1) ? 0 : c[i - 2];
        for (;;) {
            ++valor;
            const std::int64_t t = r + Binomial(n - valor, k - i);
            if (t >= L) break;
            r = t;
        }
        c[i - 1] = static_cast<std::uint8_t>(valor);
    }
    const int anterior = k >= 2 ? c[k - 2] : 0;
    c[k - 1] = static_cast<std::uint8_t>(anterior + L - r);
}

std::int32_t RangoApuesta(const std::uint8_t* c) {
    // desde[i][x]: suma de C(54−a, 5−i) para a desde 1 hasta x−1; el rango es la suma por columnas.
    struct Tabla {
        std::array<std::array<std::int32_t, 56>, 5> acumulado{};
        Tabla() {
            for (int i = 1; i <= 4; ++i) {
                std::int32_t suma = 0;
                for (int x = 1; x <= 55; ++x) {
                    acumulado[i][x] = suma;
                    suma += static_cast<std::int32_t>(Binomial(NumerosJuego - x, 5 - i));
                }
            }
        }
    };
    static const Tabla t;
    const auto& a = t.acumulado;
    // Each difference a[i][c[i−1]] − a[i][c[i−2]+1] sums C(54 − a, 5 − i) for a strictly between
    // c[i−2] and c[i−1], as the inner loop of RangoCombinacion does. The index reaches 55, hence
    // 56 columns; c must be ascending within 1..54.
    return (a[1][c[0]]) + (a[2][c[1]] - a[2][c[0] + 1]) + (a[3][c[2]] - a[3][c[1] + 1]) +
           (a[4][c[3]] - a[4][c[2] + 1]) + c[4] - c[3];
}

void OrdenacionRapida(double* tabla, int desde, int hasta) {
    int i = desde;
    int j = hasta;
    // The pivot value is read at the rounded midpoint before partitioning moves it.
    const double pivote = tabla[static_cast<int>(std::nearbyint((desde + hasta) / 2.0))];
    while (i <= j) {
        while (tabla[i] < pivote && i < hasta)
            ++i;
        while (tabla[j] > pivote && j > desde)
            --j;
        if (i <= j) {
            const double temporal = static_cast<double>(static_cast<std::int32_t>(std::lround(tabla[i])));
            tabla[i] = tabla[j];
            tabla[j] = temporal;
            ++i;
            --j;
        }
    }
    if (desde < j) OrdenacionRapida(tabla, desde, j);
    if (i < hasta) OrdenacionRapida(tabla, i, hasta);
}

std::int64_t GenerarSistemaTotal(int n, TablaApuestas& sistema, Progreso* progreso) {
    // The table is sized to C(n, 5) rows first so the loops can write five bytes per row through a
    // raw pointer. For n < 5 it is empty and no loop runs.
    sistema = TablaApuestas(5, Binomial(n, 5));
    std::uint8_t* p = sistema.datos().data();
    std::int64_t fila = 0;
    for (int i1 = 1; i1 <= n - 4; ++i1)
        for (int i2 = i1 + 1; i2 <= n - 3; ++i2)
            for (int i3 = i2 + 1; i3 <= n - 2; ++i3)
                for (int i4 = i3 + 1; i4 <= n - 1; ++i4)
                    for (int i5 = i4 + 1; i5 <= n; ++i5) {
                        p[0] = static_cast<std::uint8_t>(i1);
                        p[1] = static_cast<std::uint8_t>(i2);
                        p[2] = static_cast<std::uint8_t>(i3);
                        p[3] = static_cast<std::uint8_t>(i4);
                        p[4] = static_cast<std::uint8_t>(i5);
                        p += 5;
                        ++fila;
                        if (progreso && fila % 1000 == 0) progreso->ceder();
                    }
    return fila;
}
