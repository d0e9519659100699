// Versión directa de los filtros, escrita tal cual se describen y sin ningún precálculo: una función por
// apuesta que vuelve a mirar en cada llamada qué condiciones están activas. Sirve de referencia en las
// pruebas y de comparación en bench/.
#pragma once

#include "filtros/AjustesFiltros.h"
#include "filtros/Figura.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"
#include "nucleo/TablaApuestas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace directo {

// Counts outside 0 to 5 are treated as not chosen and never index the set.
inline bool Elegida(const ConjuntoAciertos& c, int h) {
    return h >= 0 && h <= 5 && c[h] != 0;
}

// Rejects only when the figure filter is active and the computed figure is not marked.
// Figura::Ninguna always passes.
inline bool FiguraRechaza(const ConjuntoFiguras& figuras, const std::uint8_t* cuentas, int clases) {
    if (!Activo(figuras)) return false;
    const Figura f = CalcularFigura(cuentas, clases);
    return f != Figura::Ninguna && !figuras[static_cast<int>(f)];
}

// Numbers above 27 count as high and the rest as low. For {3, 15, 28, 40, 50}, h is 3 high and 5 -
// h is 2 low.
inline bool AltosBajos(const int* x, const AjustesFiltros& a) {
    int h = 0;
    for (int i = 0; i < 5; ++i)
        h += x[i] > 27;
    if (Activo(a.Altos) && !Elegida(a.Altos, h)) return true;
    return Activo(a.Bajos) && !Elegida(a.Bajos, 5 - h);
}

// Bands are 0–9, 10–19, 20–29, 30–39 and 40–50, with the fourth band including 50. Anything above
// 50 falls in class 5.
inline bool Decenas(const int* x, const AjustesFiltros& a) {
    std::uint8_t c[6] = {};
    for (int i = 0; i < 5; ++i) {
        const int n = x[i];
        const int clase = n <= 9 ? 0 : n <= 19 ? 1 : n <= 29 ? 2 : n <= 39 ? 3 : n <= 50 ? 4 : 5;
        ++c[clase];
    }
    if (FiguraRechaza(a.FigurasDecenas, c, 6)) return true;
    for (int k = 0; k < 6; ++k)
        if (Activo(a.Decenas[k]) && !Elegida(a.Decenas[k], c[k])) return true;
    return false;
}

// The four gaps x[i+1] - x[i] are bounded row by row. A row with both minimum and maximum at 0 is
// off. The fifth row bounds the span x[4] - x[0]. For {2, 5, 9, 20, 21} the gaps are 3, 4, 11, 1
// and the span is 19.
inline bool Distancias(const int* x, const AjustesFiltros& a) {
    double d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = x[i + 1] - x[i];
    // When DistanciasOrdenadas is 1, the gaps are sorted first, so row r bounds the r-th gap in
    // sorted order instead of the gap at position r.
    if (a.DistanciasOrdenadas == 1) OrdenacionRapida(d, 0, 3);
    for (int r = 0; r < 4; ++r) {
        const int minimo = a.DistanciaMinima[r], maximo = a.DistanciaMaxima[r];
        if ((minimo != 0 || maximo != 0) && (d[r] < minimo || d[r] > maximo)) return true;
    }
    const int minimo = a.DistanciaMinima[4], maximo = a.DistanciaMaxima[4];
    const int extension = x[4] - x[0];
    return (minimo != 0 || maximo != 0) && (extension < minimo || extension > maximo);
}

// For each active group, h counts how many of the five numbers are in the group. The bet is
// rejected if that count is not marked in AciertosGrupo for the same group.
inline bool Grupos(const int* x, const AjustesFiltros& a) {
    for (int g = 0; g < MaximoGrupos; ++g) {
        if (!Activo(a.NumerosGrupo[g])) continue;
        int h = 0;
        for (int i = 0; i < 5; ++i)
            h += a.NumerosGrupo[g][x[i]] != 0;
        if (!a.AciertosGrupo[g][h]) return true;
    }
    return false;
}

// e counts the even numbers. The bet is rejected unless that count is marked.
inline bool ParesImpares(const int* x, const AjustesFiltros& a) {
    if (!Activo(a.ParesActivos)) return false;
    int e = 0;
    for (int i = 0; i < 5; ++i)
        e += x[i] % 2 == 0;
    return !a.ParesActivos[e];
}

// Splits the bet into runs of consecutive numbers. tramos holds the run lengths in order, cuantos
// holds how many runs there are (1 to 5) and m holds the longest. For {4, 5, 6, 10, 11}, tramos is
// {3, 2}, cuantos is 2 and m is 3.
inline bool Seguidos(const int* x, const AjustesFiltros& a) {
    if (!Activo(a.NumerosSeguidos) && !Activo(a.FigurasSeguidos)) return false;
    std::uint8_t tramos[5] = {};
    int cuantos = 0, r = 1, m = 1;
    for (int i = 1; i < 5; ++i) {
        if (x[i] == x[i - 1] + 1) {
            ++r;
        } else {
            tramos[cuantos++] = static_cast<std::uint8_t>(r);
            m = std::max(m, r);
            r = 1;
        }
    }
    // The run still open after the loop is stored here, so the last run is never lost.
    tramos[cuantos++] = static_cast<std::uint8_t>(r);
    m = std::max(m, r);
    if (FiguraRechaza(a.FigurasSeguidos, tramos, cuantos)) return true;
    return Activo(a.NumerosSeguidos) && !a.NumerosSeguidos[m];
}

// There are up to six intervals, and a (0, 0) interval is off. The bet passes if its sum lies in
// any active interval and is rejected if none holds it. With intervals [100, 120] and [150, 160],
// a sum of 130 is rejected. With no active interval, nothing is rejected.
inline bool Sumas(const int* x, const AjustesFiltros& a) {
    bool alguno = false;
    const int s = x[0] + x[1] + x[2] + x[3] + x[4];
    for (int k = 0; k < 6; ++k) {
        if (a.SumaMinima[k] == 0 && a.SumaMaxima[k] == 0) continue;
        alguno = true;
        if (a.SumaMinima[k] <= s && s <= a.SumaMaxima[k]) return false;
    }
    return alguno;
}

// c counts the final digits and t adds them up. Unlike the other bounds, the sum range is applied
// with no on/off test, so both limits must always hold sensible values.
inline bool Terminaciones(const int* x, const AjustesFiltros& a) {
    std::uint8_t c[10] = {};
    int t = 0;
    for (int i = 0; i < 5; ++i) {
        ++c[x[i] % 10];
        t += x[i] % 10;
    }
    if (FiguraRechaza(a.FigurasTerminaciones, c, 10)) return true;
    if (t < a.SumaTerminacionesMinimo || t > a.SumaTerminacionesMaximo) return true;
    for (int k = 0; k < 10; ++k)
        if (Activo(a.TerminadosEn[k]) && !a.TerminadosEn[k][c[k]]) return true;
    return false;
}

// Búsqueda de C subgrupos distintos para las C condiciones, en orden creciente y con vuelta atrás.
inline bool AsignarCondiciones(const std::vector<int>& cuentas,
                               const std::vector<const ConjuntoAciertos*>& cond, std::size_t j,
                               std::vector<bool>& usado) {
    // Condition j takes the first unused subgroup count that it accepts. If the rest cannot then
    // be placed, the mark is undone and the next count is tried. Example: counts {1, 2} and
    // conditions {1, 2} then {1}. The first condition takes 1, which leaves 2, and the second
    // condition fails on it. Undoing that, the first takes 2 and the second takes 1.
    if (j == cond.size()) return true;
    for (std::size_t p = 0; p < cuentas.size(); ++p) {
        if (usado[p] || !(*cond[j])[cuentas[p]]) continue;
        usado[p] = true;
        if (AsignarCondiciones(cuentas, cond, j + 1, usado)) return true;
        usado[p] = false;
    }
    return false;
}

// Subgroup sets are stored flat at g * SubgruposPorGrupo + s. Counts are gathered only for active
// subgroups, in order. Each active condition must be met by a different subgroup, and extra
// subgroups may stay unmatched.
inline bool GruposRelacionados(const int* x, const AjustesFiltros& a) {
    for (int g = 0; g < MaximoGruposRelacionados; ++g) {
        std::vector<int> cuentas;
        for (int s = 0; s < SubgruposPorGrupo; ++s) {
            const ConjuntoNumeros& sub = a.NumerosSubgrupo[g * SubgruposPorGrupo + s];
            if (!Activo(sub)) continue;
            int h = 0;
            for (int i = 0; i < 5; ++i)
                h += sub[x[i]] != 0;
            cuentas.push_back(h);
        }
        if (cuentas.empty()) continue; // grupo vacío: se salta y se sigue con los siguientes
        std::vector<const ConjuntoAciertos*> condiciones;
        for (int k = 0; k < SubgruposPorGrupo; ++k)
            if (Activo(a.AciertosCondicion[g][k])) condiciones.push_back(&a.AciertosCondicion[g][k]);
        // A group with active subgroups but no active condition rejects every bet.
        if (condiciones.empty()) return true;
        std::vector<bool> usado(cuentas.size(), false);
        if (!AsignarCondiciones(cuentas, condiciones, 0, usado)) return true;
    }
    return false;
}

// Checks each number against the set for its own place in x, so the order of the bet matters here.
inline bool Posiciones(const int* x, const AjustesFiltros& a) {
    for (int k = 0; k < 5; ++k)
        if (Activo(a.NumerosBola[k]) && !a.NumerosBola[k][x[k]]) return true;
    return false;
}

// Any filter number not listed rejects nothing.
inline bool Rechaza(int filtro, const int* x, const AjustesFiltros& a) {
    switch (filtro) {
    case FiltroAltosBajos:
        return AltosBajos(x, a);
    case FiltroDecenas:
        return Decenas(x, a);
    case FiltroDistancias:
        return Distancias(x, a);
    case FiltroGrupos:
        return Grupos(x, a);
    case FiltroParesImpares:
        return ParesImpares(x, a);
    case FiltroSeguidos:
        return Seguidos(x, a);
    case FiltroSumas:
        return Sumas(x, a);
    case FiltroTerminaciones:
        return Terminaciones(x, a);
    case FiltroGruposRelacionados:
        return GruposRelacionados(x, a);
    case FiltroPosiciones:
        return Posiciones(x, a);
    default:
        return false;
    }
}

// Pasada directa: un recorrido por filtro encendido, apuesta a apuesta.
inline std::int32_t Pasada(const TablaApuestas& sistema, const std::vector<std::uint8_t>& base,
                           const AjustesFiltros& a, const std::array<bool, NumeroFiltros>& encendidos,
                           std::vector<std::uint8_t>& eliminadas,
                           std::array<std::int32_t, NumeroFiltros>& cuentas, Progreso& progreso) {
    // Only bets newly eliminated in this call are counted. Entries already set in eliminadas are
    // skipped and not added to total.
    cuentas.fill(0);
    std::int32_t total = 0;
    for (int f = 0; f < NumeroFiltros; ++f) {
        if (!encendidos[f]) continue;
        // Rows are numbered from 1 while eliminadas is indexed from 0, so it needs at least
        // filas() entries.
        for (std::int64_t r = 1; r <= sistema.filas(); ++r) {
            // Yields to progress every 2000 rows of each filter pass.
            if (r % 2000 == 0) progreso.ceder();
            // A bet dropped by an earlier filter is skipped. Each bet is therefore counted once,
            // under the first filter in index order that rejects it.
            if (eliminadas[r - 1]) continue;
            int x[5];
            for (int c = 0; c < 5; ++c)
                x[c] = base[sistema.celda(r, c + 1) - 1];
            if (Rechaza(f, x, a)) {
                eliminadas[r - 1] = 1;
                ++cuentas[f];
            }
        }
        total += cuentas[f];
    }
    return total;
}

} // namespace directo
