// Filtros que reparten los números en clases fijas: bajos y altos, decenas, pares e impares, terminaciones.
#include "Figura.h"
#include "Filtros.h"
#include "Recorrido.h"

#include <array>
#include <initializer_list>
#include <vector>

using namespace recorrido;

namespace {

// Rechazo por figura, indexado por la suma de los cuadrados de las cuentas por clase (de 5 a 25), que
// distingue las siete figuras. Se calcula con CalcularFigura para que ambos digan lo mismo.
std::array<std::uint8_t, 32> RechazoPorFigura(const ConjuntoFiguras& figuras) {
    std::array<std::uint8_t, 32> rechazo{};
    if (!Activo(figuras)) return rechazo;
    const std::initializer_list<std::initializer_list<std::uint8_t>> reparticiones = {
        {5}, {4, 1}, {3, 2}, {3, 1, 1}, {2, 2, 1}, {2, 1, 1, 1}, {1, 1, 1, 1, 1}};
    for (const auto& r : reparticiones) {
        std::array<std::uint8_t, 5> cuentas{};
        int cuadrados = 0, k = 0;
        for (const std::uint8_t c : r) {
            cuentas[k++] = c;
            cuadrados += c * c;
        }
        const Figura f = CalcularFigura(cuentas.data(), 5);
        rechazo[cuadrados] = f != Figura::Ninguna && !figuras[static_cast<int>(f)];
    }
    return rechazo;
}

// Llama a 'usar' con cada reparto de cuentas c[0..clases-1] (clases <= 5) que suma 5 o menos.
template <class Usar> void Repartos(int clases, Usar&& usar) {
    std::array<std::uint8_t, 5> c{};
    for (;;) {
        usar(c);
        // Siguiente reparto como un cuentakilómetros que no deja pasar la suma de 5.
        int k = 0;
        for (; k < clases; ++k) {
            int suma = 0;
            for (int j = 0; j < clases; ++j)
                suma += c[j];
            if (suma < 5) {
                ++c[k];
                break;
            }
            c[k] = 0;
        }
        if (k == clases) return;
    }
}

int Decena(int numero) {
    if (numero <= 9) return 0;
    if (numero <= 39) return numero / 10;
    return numero <= 50 ? 4 : 5;
}

// Un filtro de dos clases con una sola cuenta: h = cuántos números son de la clase marcada.
template <class EsDeClase>
std::int32_t FiltrarPorCuenta(ApuestasFiltradas& a, const std::array<std::uint8_t, 6>& rechazo,
                              EsDeClase&& es) {
    const auto numeros = Numeros(a.NumerosBase);
    PorPosicion<std::uint8_t> marca{};
    for (std::size_t p = 1; p <= a.NumerosBase.size(); ++p)
        marca[p] = es(numeros[p]) ? 1 : 0;
    const auto pares = TablaPares(marca);
    const std::uint8_t* par = pares.data();
    return Recorrer(
        a, [&](const std::uint8_t* f) { return rechazo[par[Par(f)] + par[Par(f + 2)] + marca[f[4]]]; });
}

} // namespace

std::int32_t FiltrarAltosBajos(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    const bool altos = Activo(ajustes.Altos), bajos = Activo(ajustes.Bajos);
    if (!altos && !bajos) return 0;
    std::array<std::uint8_t, 6> rechazo{};
    for (int h = 0; h <= 5; ++h)
        rechazo[h] = (altos && !ajustes.Altos[h]) || (bajos && !ajustes.Bajos[5 - h]);
    return FiltrarPorCuenta(a, rechazo, [](int numero) { return numero > 27; });
}

std::int32_t FiltrarParesImpares(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    if (!Activo(ajustes.ParesActivos)) return 0;
    std::array<std::uint8_t, 6> rechazo{};
    for (int e = 0; e <= 5; ++e)
        rechazo[e] = !ajustes.ParesActivos[e];
    return FiltrarPorCuenta(a, rechazo, [](int numero) { return numero % 2 == 0; });
}

std::int32_t FiltrarDecenas(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    bool alguna = Activo(ajustes.FigurasDecenas);
    for (const auto& d : ajustes.Decenas)
        alguna = alguna || Activo(d);
    if (!alguna) return 0;
    // Seis clases de 3 bits: la suma de los cinco incrementos es la clave de las cuentas por decena. El
    // veredicto se calcula una vez para cada una de las 252 maneras de repartir cinco números.
    const auto x = Numeros(a.NumerosBase);
    PorPosicion<std::uint32_t> incremento{};
    for (std::size_t p = 1; p <= a.NumerosBase.size(); ++p)
        incremento[p] = std::uint32_t{1} << (3 * Decena(x[p]));
    std::vector<std::uint8_t> rechazo(std::size_t{1} << 18, 0);
    const bool porFigura = Activo(ajustes.FigurasDecenas);
    Repartos(5, [&](const std::array<std::uint8_t, 5>& primeras) {
        std::array<std::uint8_t, 6> c{};
        std::copy(primeras.begin(), primeras.end(), c.begin());
        c[5] = static_cast<std::uint8_t>(5 - c[0] - c[1] - c[2] - c[3] - c[4]);
        std::uint32_t clave = 0;
        bool fuera = false;
        for (int k = 0; k < 6; ++k) {
            clave |= std::uint32_t{c[k]} << (3 * k);
            fuera = fuera || (Activo(ajustes.Decenas[k]) && !ajustes.Decenas[k][c[k]]);
        }
        if (porFigura) {
            const Figura f = CalcularFigura(c.data(), 6);
            fuera = fuera || (f != Figura::Ninguna && !ajustes.FigurasDecenas[static_cast<int>(f)]);
        }
        rechazo[clave] = fuera ? 1 : 0;
    });
    const std::uint8_t* r = rechazo.data();
    return Recorrer(a, [&incremento, r](const std::uint8_t* f) {
        return r[incremento[f[0]] + incremento[f[1]] + incremento[f[2]] + incremento[f[3]] +
                 incremento[f[4]]];
    });
}

std::int32_t FiltrarTerminaciones(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    // La suma de terminaciones se prueba siempre; 0..45 o más ancho no rechaza ninguna apuesta.
    bool alguna = Activo(ajustes.FigurasTerminaciones) || ajustes.SumaTerminacionesMinimo > 0 ||
                  ajustes.SumaTerminacionesMaximo < 45;
    for (const auto& t : ajustes.TerminadosEn)
        alguna = alguna || Activo(t);
    if (!alguna) return 0;
    // Las terminaciones 0..4 y 5..9 se cuentan en dos mitades de cinco campos de 3 bits. Cada mitad dice si
    // alguna de sus terminaciones activas tiene una cuenta no elegida (bit 15), su suma de cuadrados de
    // cuentas (bits 6..10) y su suma de terminaciones (bits 0..5); la figura y el rango miran las dos sumas.
    const auto x = Numeros(a.NumerosBase);
    PorPosicion<std::uint32_t> incremento{};
    for (std::size_t p = 1; p <= a.NumerosBase.size(); ++p) {
        const int e = x[p] % 10;
        incremento[p] = e < 5 ? std::uint32_t{1} << (3 * e) : std::uint32_t{1} << (16 + 3 * (e - 5));
    }
    std::array<std::vector<std::uint16_t>, 2> mitad;
    for (int m = 0; m < 2; ++m) {
        mitad[m].assign(std::size_t{1} << 15, 0);
        Repartos(5, [&](const std::array<std::uint8_t, 5>& c) {
            unsigned clave = 0, suma = 0, cuadrados = 0, fallo = 0;
            for (int k = 0; k < 5; ++k) {
                const ConjuntoAciertos& elegidas = ajustes.TerminadosEn[5 * m + k];
                clave |= unsigned{c[k]} << (3 * k);
                suma += (5 * m + k) * c[k];
                cuadrados += c[k] * c[k];
                fallo |= Activo(elegidas) && !elegidas[c[k]];
            }
            mitad[m][clave] = static_cast<std::uint16_t>(fallo << 15 | cuadrados << 6 | suma);
        });
    }
    const auto figura = RechazoPorFigura(ajustes.FigurasTerminaciones);
    std::array<std::uint8_t, 128> fueraDeSuma{};
    for (int s = 0; s < 128; ++s)
        fueraDeSuma[s] = s < ajustes.SumaTerminacionesMinimo || s > ajustes.SumaTerminacionesMaximo;
    const std::uint16_t* bajas = mitad[0].data();
    const std::uint16_t* altas = mitad[1].data();
    return Recorrer(a, [&, bajas, altas](const std::uint8_t* f) {
        const std::uint32_t clave =
            incremento[f[0]] + incremento[f[1]] + incremento[f[2]] + incremento[f[3]] + incremento[f[4]];
        const unsigned b = bajas[clave & 0x7FFF], t = altas[clave >> 16];
        return static_cast<std::uint8_t>(((b | t) >> 15) | fueraDeSuma[(b & 63) + (t & 63)] |
                                         figura[((b >> 6) & 31) + ((t >> 6) & 31)]);
    });
}
