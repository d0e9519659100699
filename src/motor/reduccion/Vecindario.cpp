/*
 * Builds binomial tables for n marked numbers: C(n,5) bets in all, and C(x,k) for x below 56 and k
 * up to 5.
 */
#include "Vecindario.h"

#include "nucleo/Combinatoria.h"

Vecindario::Vecindario(int n) : n_(n), total_(static_cast<std::int32_t>(Binomial(n, 5))) {
    for (int x = 0; x < 56; ++x)
        for (int k = 0; k <= 5; ++k)
            c_[x][k] = static_cast<std::int32_t>(Binomial(x, k));
}

// Swaps d of the bet's 5 numbers for d of the other n−5; for n=10 and d=1 this gives 5·5=25.
std::int64_t Vecindario::tamano(int d) const {
    return Binomial(5, d) * Binomial(n_ - 5, d);
}
