/*
 * Rank arithmetic for five-number bets out of n. The constructor caches C(x,k) for x below 56 and
 * k up to 5. rango sums one cached binomial per position, and posiciones undoes that sum.
 * TablaDeRangos turns a list of ranks back into a sorted five-column table of numbers 1..n.
 */
#include "Vecindario.h"

#include "nucleo/Combinatoria.h"

#include <algorithm>

// Shifts each number to 0-based and sorts. Any number outside 1..n, or any repeat (found as equal
// neighbours after sorting), gives false, and p may then be partly written.
bool PosicionesDeFila(const std::uint8_t* fila, int n, std::uint8_t* p) {
    for (int k = 0; k < 5; ++k) {
        if (fila[k] < 1 || fila[k] > n) return false;
        p[k] = static_cast<std::uint8_t>(fila[k] - 1);
    }
    std::sort(p, p + 5);
    return std::adjacent_find(p, p + 5) == p + 5;
}

Vecindario::Vecindario(int n) : n_(n), total_(static_cast<std::int32_t>(Binomial(n, 5))) {
    for (int x = 0; x < 56; ++x)
        for (int k = 0; k <= 5; ++k)
            c_[x][k] = static_cast<std::int32_t>(Binomial(x, k));
}

// Choose which d of the 5 numbers leave and which d of the n−5 outside numbers enter. For n=10 and
// d=1 that gives 5·5=25.
std::int64_t Vecindario::tamano(int d) const {
    return Binomial(5, d) * Binomial(n_ - 5, d);
}

// Greedy inverse for r in 0..C(n,5)−1: for k from 5 down, take the largest x with C(x,k) ≤ r and
// subtract. For n=6 and r=5, each step takes C(x,x)=1, giving positions 1,2,3,4,5.
void Vecindario::posiciones(std::int32_t r, std::uint8_t* p) const {
    int x = n_ - 1;
    for (int k = 5; k >= 1; --k) {
        while (c_[static_cast<std::size_t>(x)][static_cast<std::size_t>(k)] > r)
            --x;
        p[k - 1] = static_cast<std::uint8_t>(x);
        r -= c_[static_cast<std::size_t>(x)][static_cast<std::size_t>(k)];
        --x;
    }
}

TablaApuestas TablaDeRangos(std::vector<std::int32_t> rangos, const Vecindario& vec) {
    // Sorting and unique make repeated ranks give a single row.
    std::sort(rangos.begin(), rangos.end());
    rangos.erase(std::unique(rangos.begin(), rangos.end()), rangos.end());
    std::vector<std::array<std::uint8_t, 5>> filas(rangos.size());
    for (std::size_t i = 0; i < rangos.size(); ++i) {
        vec.posiciones(rangos[i], filas[i].data());
        for (auto& x : filas[i])
            ++x;
    }
    // Rows are then sorted by their numbers, which is a different order from rank order.
    std::sort(filas.begin(), filas.end());
    TablaApuestas tabla(5);
    tabla.reservar(static_cast<std::int64_t>(filas.size()));
    for (const auto& f : filas)
        tabla.anadirFila(f.data());
    return tabla;
}
