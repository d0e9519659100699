// Filtros sobre la forma de la apuesta: distancias, sumas, seguidos y posiciones.
#include "Figura.h"
#include "Filtros.h"
#include "Recorrido.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace recorrido;

std::int32_t FiltrarDistancias(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    // Bit r de dentro[v]: el valor v cumple la fila r (1-2, 2-3, 3-4, 4-5, 1-5); las filas inactivas siempre.
    std::array<std::uint8_t, 64> dentro{};
    bool alguna = false;
    for (int r = 0; r < 5; ++r) {
        const int minimo = ajustes.DistanciaMinima[r], maximo = ajustes.DistanciaMaxima[r];
        const bool activa = minimo != 0 || maximo != 0;
        alguna = alguna || activa;
        for (int v = 0; v < 64; ++v)
            if (!activa || (minimo <= v && v <= maximo)) dentro[v] |= static_cast<std::uint8_t>(1u << r);
    }
    if (!alguna) return 0;
    // hueco[Par(f + i)]: distancia entre los números de las celdas i e i + 1 (0 si no van en orden).
    const auto x = Numeros(a.NumerosBase);
    std::vector<std::uint8_t> huecos(65536, 0);
    for (int p = 1; p < 64; ++p)
        for (int q = p + 1; q < 64; ++q) {
            const std::uint8_t celdas[2] = {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(q)};
            huecos[Par(celdas)] = static_cast<std::uint8_t>(std::max(0, x[q] - x[p]));
        }
    const std::uint8_t* hueco = huecos.data();
    const auto distancias = [hueco](const std::uint8_t* f, int& d1, int& d2, int& d3, int& d4) {
        d1 = hueco[Par(f)], d2 = hueco[Par(f + 1)], d3 = hueco[Par(f + 2)], d4 = hueco[Par(f + 3)];
    };
    const auto veredicto = [&](int d1, int d2, int d3, int d4, int extension) {
        // "& 63" solo protege la tabla ante una celda fuera de NumerosBase.
        const unsigned bien = (dentro[d1 & 63] & 1u) | (dentro[d2 & 63] & 2u) | (dentro[d3 & 63] & 4u) |
                              (dentro[d4 & 63] & 8u) | (dentro[extension & 63] & 16u);
        return static_cast<std::uint8_t>(bien != 31u);
    };
    if (ajustes.DistanciasOrdenadas == 1) {
        // Ordenadas sin ordenar nada: la r-ésima menor (r desde 0) está en minimo..maximo cuando a lo sumo r
        // son menores que minimo y al menos r + 1 no pasan de maximo. Cada distancia suma a ocho contadores
        // de 4 bits (dos por fila); con el desplazamiento 7 − r, el bit alto de cada contador da la
        // respuesta.
        std::array<std::uint32_t, 64> cuenta{};
        std::uint32_t desplazamiento = 0, mascara = 0, esperado = 0;
        for (int r = 0; r < 4; ++r) {
            const int minimo = ajustes.DistanciaMinima[r], maximo = ajustes.DistanciaMaxima[r];
            if (minimo == 0 && maximo == 0) continue;
            const int bajo = 8 * r, alto = 8 * r + 4;
            for (int v = 0; v < 64; ++v)
                cuenta[v] += std::uint32_t{v < minimo} << bajo | std::uint32_t{v <= maximo} << alto;
            desplazamiento += std::uint32_t(7 - r) << bajo | std::uint32_t(7 - r) << alto;
            mascara |= 8u << bajo | 8u << alto;
            esperado |= 8u << alto;
        }
        return Recorrer(a, [&, mascara, esperado, desplazamiento](const std::uint8_t* f) {
            int d1, d2, d3, d4;
            distancias(f, d1, d2, d3, d4);
            const std::uint32_t w =
                cuenta[d1 & 63] + cuenta[d2 & 63] + cuenta[d3 & 63] + cuenta[d4 & 63] + desplazamiento;
            const int extension = (x[f[4]] - x[f[0]]) & 63;
            return static_cast<std::uint8_t>(((w & mascara) != esperado) | !(dentro[extension] & 16u));
        });
    }
    return Recorrer(a, [&](const std::uint8_t* f) {
        int d1, d2, d3, d4;
        distancias(f, d1, d2, d3, d4);
        return veredicto(d1, d2, d3, d4, x[f[4]] - x[f[0]]);
    });
}

std::int32_t FiltrarSumas(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    std::array<std::uint8_t, 512> fuera{};
    fuera.fill(1);
    bool alguno = false;
    for (int k = 0; k < 6; ++k) {
        const int minimo = ajustes.SumaMinima[k], maximo = ajustes.SumaMaxima[k];
        if (minimo == 0 && maximo == 0) continue;
        alguno = true;
        for (int s = std::max(minimo, 0); s <= std::min(maximo, 511); ++s)
            fuera[s] = 0;
    }
    if (!alguno) return 0;
    const auto x = Numeros(a.NumerosBase);
    const auto pares = TablaPares(x);
    const std::uint8_t* par = pares.data();
    return Recorrer(a, [&](const std::uint8_t* f) { return fuera[par[Par(f)] + par[Par(f + 2)] + x[f[4]]]; });
}

std::int32_t FiltrarSeguidos(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    const bool porFigura = Activo(ajustes.FigurasSeguidos);
    const bool porLargo = Activo(ajustes.NumerosSeguidos);
    if (!porFigura && !porLargo) return 0;
    // Los tramos solo dependen de cuáles de los cuatro huecos son de 1: 16 patrones.
    std::array<std::uint8_t, 16> rechazo{};
    for (int patron = 0; patron < 16; ++patron) {
        std::array<std::uint8_t, 5> tramos{};
        int cuantos = 0, r = 1, m = 1;
        for (int i = 0; i < 4; ++i) {
            if (patron & (1 << i)) {
                ++r;
            } else {
                tramos[cuantos++] = static_cast<std::uint8_t>(r);
                m = std::max(m, r);
                r = 1;
            }
        }
        tramos[cuantos++] = static_cast<std::uint8_t>(r);
        m = std::max(m, r);
        const Figura f = CalcularFigura(tramos.data(), cuantos);
        rechazo[patron] =
            (porFigura && f != Figura::Ninguna && !ajustes.FigurasSeguidos[static_cast<int>(f)]) ||
            (porLargo && !ajustes.NumerosSeguidos[m]);
    }
    // seguido[Par(f + i)] = 1 cuando el número de la celda i + 1 es el de la celda i más uno.
    const auto x = Numeros(a.NumerosBase);
    std::vector<std::uint8_t> seguido(65536, 0);
    for (std::size_t p = 1; p < a.NumerosBase.size(); ++p) {
        const std::uint8_t celdas[2] = {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p + 1)};
        seguido[Par(celdas)] = x[p + 1] == x[p] + 1;
    }
    const std::uint8_t* s = seguido.data();
    return Recorrer(a, [&](const std::uint8_t* f) {
        const unsigned patron = s[Par(f)] | s[Par(f + 1)] << 1 | s[Par(f + 2)] << 2 | s[Par(f + 3)] << 3;
        return rechazo[patron];
    });
}

std::int32_t FiltrarPosiciones(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    // Máscara por bola de las posiciones de NumerosBase permitidas; una bola inactiva las permite todas.
    // Una bola activa cuyos números ya no están en la base no permite ninguna.
    std::array<std::uint64_t, 5> permitidas{};
    bool alguna = false;
    const auto x = Numeros(a.NumerosBase);
    for (int k = 0; k < 5; ++k) {
        if (!Activo(ajustes.NumerosBola[k])) {
            permitidas[k] = ~std::uint64_t{0};
            continue;
        }
        alguna = true;
        for (std::size_t p = 1; p <= a.NumerosBase.size(); ++p)
            if (ajustes.NumerosBola[k][x[p]]) permitidas[k] |= std::uint64_t{1} << p;
    }
    if (!alguna) return 0;
    return Recorrer(a, [&permitidas](const std::uint8_t* f) {
        const std::uint64_t bien = (permitidas[0] >> f[0]) & (permitidas[1] >> f[1]) &
                                   (permitidas[2] >> f[2]) & (permitidas[3] >> f[3]) &
                                   (permitidas[4] >> f[4]) & 1u;
        return static_cast<std::uint8_t>(bien ^ 1u);
    });
}
