// Atajos para escribir ajustes de filtro en pruebas y medidas: Aciertos({2, 3}), Rango(1, 9)...
#pragma once

#include "filtros/AjustesFiltros.h"

#include <initializer_list>

// Each helper returns a zeroed set with 1 at every listed index. Duplicates are harmless, and
// indexes are not range-checked.
inline ConjuntoAciertos Aciertos(std::initializer_list<int> cuentas) {
    ConjuntoAciertos c{};
    for (const int h : cuentas)
        c[h] = 1;
    return c;
}
inline ConjuntoFiguras Figuras(std::initializer_list<int> figuras) {
    ConjuntoFiguras f{};
    for (const int k : figuras)
        f[k] = 1;
    return f;
}
inline ConjuntoNumeros Numeros(std::initializer_list<int> numeros) {
    ConjuntoNumeros n{};
    for (const int k : numeros)
        n[k] = 1;
    return n;
}
// Both ends are included: Rango(1, 9) marks 1 to 9, and desde greater than hasta gives an empty
// set.
inline ConjuntoNumeros Rango(int desde, int hasta) {
    ConjuntoNumeros n{};
    for (int k = desde; k <= hasta; ++k)
        n[k] = 1;
    return n;
}
