// Aritmética de rangos para las apuestas de n números marcados: cada apuesta (cinco posiciones
// 0..n−1) tiene un rango colexicográfico 0..C(n,5)−1, y sus vecinas se enumeran por rango sin
// construir vectores ni buscar claves.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <array>
#include <cstdint>
#include <vector>

// Posiciones 0..n−1 ascendentes de una fila en forma índice (números 1..n); false si no son cinco
// números distintos de esos n.
bool PosicionesDeFila(const std::uint8_t* fila, int n, std::uint8_t* p);

class Vecindario {
  public:
    explicit Vecindario(int n);

    int numeros() const { return n_; }
    std::int32_t totalApuestas() const { return total_; }
    // Rango de cinco posiciones 0..n−1 en orden ascendente.
    std::int32_t rango(const std::uint8_t* p) const {
        return c_[p[0]][1] + c_[p[1]][2] + c_[p[2]][3] + c_[p[3]][4] + c_[p[4]][5];
    }
    // Las cinco posiciones ascendentes de un rango 0..C(n,5)−1.
    void posiciones(std::int32_t r, std::uint8_t* p) const;
    // Apuestas que comparten exactamente 5 − d números con una dada (d = 0..3).
    std::int64_t tamano(int d) const;

    // Llama f(rango) para cada apuesta que cambia exactamente d números (1..3) de 'p'.
    template <class F> void intercambios(const std::uint8_t* p, int d, F&& f) const;

  private:
    int n_;
    std::int32_t total_;
    std::array<std::array<std::int32_t, 6>, 56> c_{}; // C(x, k)
};

// Tabla en forma índice (números 1..n) de unos rangos, sin repetidas y en orden de filas: así salen
// al jugador las apuestas de la búsqueda y de la biblioteca.
TablaApuestas TablaDeRangos(std::vector<std::int32_t> rangos, const Vecindario& vec);

template <class F> void Vecindario::intercambios(const std::uint8_t* p, int d, F&& f) const {
    // Los que no están en la apuesta, en orden.
    std::uint8_t fuera[64];
    int m = 0;
    const int n = n_ < 54 ? n_ : 54;
    {
        int k = 0;
        for (int x = 0; x < n; ++x) {
            if (k < 5 && p[k] == x) {
                ++k;
                continue;
            }
            fuera[m++] = static_cast<std::uint8_t>(x);
        }
    }
    const int quedan = 5 - d;
    // Recorre los subconjuntos de 'quedan' elementos que se conservan.
    int sel[5];
    for (int i = 0; i < quedan; ++i)
        sel[i] = i;
    for (;;) {
        std::uint8_t r[5];
        for (int i = 0; i < quedan; ++i)
            r[i] = p[sel[i]];
        // debajo[e]: cuántos conservados hay por debajo del e-ésimo de fuera.
        std::uint8_t debajo[64];
        {
            int k = 0;
            for (int e = 0; e < m && e < 64; ++e) {
                while (k < quedan && r[k] < fuera[e])
                    ++k;
                debajo[e] = static_cast<std::uint8_t>(k);
            }
        }
        if (d == 1) {
            // x entra con índice j = debajo; el conservado k pasa al índice k + [k >= j].
            std::int32_t base[5];
            for (int j = 0; j <= quedan; ++j) {
                std::int32_t s = 0;
                for (int k = 0; k < quedan; ++k)
                    s += c_[r[k]][k + (k >= j) + 1];
                base[j] = s;
            }
            for (int e = 0; e < m; ++e)
                f(base[debajo[e]] + c_[fuera[e]][debajo[e] + 1]);
        } else if (d == 2) {
            std::int32_t base[4][4];
            for (int jx = 0; jx <= quedan; ++jx)
                for (int jy = jx; jy <= quedan; ++jy) {
                    std::int32_t s = 0;
                    for (int k = 0; k < quedan; ++k)
                        s += c_[r[k]][k + (k >= jx) + (k >= jy) + 1];
                    base[jx][jy] = s;
                }
            for (int ex = 0; ex < m; ++ex) {
                const int jx = debajo[ex];
                const std::int32_t sx = c_[fuera[ex]][jx + 1];
                for (int ey = ex + 1; ey < m; ++ey) {
                    const int jy = debajo[ey];
                    f(base[jx][jy] + sx + c_[fuera[ey]][jy + 2]);
                }
            }
        } else {
            std::int32_t base[3][3][3];
            for (int jx = 0; jx <= quedan; ++jx)
                for (int jy = jx; jy <= quedan; ++jy)
                    for (int jz = jy; jz <= quedan; ++jz) {
                        std::int32_t s = 0;
                        for (int k = 0; k < quedan; ++k)
                            s += c_[r[k]][k + (k >= jx) + (k >= jy) + (k >= jz) + 1];
                        base[jx][jy][jz] = s;
                    }
            for (int ex = 0; ex < m; ++ex) {
                const int jx = debajo[ex];
                const std::int32_t sx = c_[fuera[ex]][jx + 1];
                for (int ey = ex + 1; ey < m; ++ey) {
                    const int jy = debajo[ey];
                    const std::int32_t sxy = sx + c_[fuera[ey]][jy + 2];
                    for (int ez = ey + 1; ez < m; ++ez) {
                        const int jz = debajo[ez];
                        f(base[jx][jy][jz] + sxy + c_[fuera[ez]][jz + 3]);
                    }
                }
            }
        }
        // Siguiente subconjunto de conservados.
        int i = quedan - 1;
        while (i >= 0 && sel[i] == 5 - quedan + i)
            --i;
        if (i < 0) break;
        ++sel[i];
        for (int k = i + 1; k < quedan; ++k)
            sel[k] = sel[k - 1] + 1;
    }
}
