#include "Vecindario.h"

#include "nucleo/Combinatoria.h"

#include <algorithm>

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

std::int64_t Vecindario::tamano(int d) const {
    return Binomial(5, d) * Binomial(n_ - 5, d);
}
