// Filtros que reparten los números en clases fijas: bajos y altos, decenas, pares e impares, terminaciones.
#include "Figura.h"
#include "Filtros.h"
#include "Recorrido.h"

#include <array>
#include <initializer_list>
#include <vector>

using namespace recorrido;

namespace {

// Conjunto de aciertos como máscara de 6 bits (bit h = cuenta h elegida).
std::uint8_t Mascara(const ConjuntoAciertos& c) {
    std::uint8_t m = 0;
    for (int h = 0; h <= 5; ++h)
        if (c[h]) m |= static_cast<std::uint8_t>(1u << h);
    return m;
}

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

// Tablas de un filtro de hasta diez clases con cuentas elegidas por clase y figuras.
struct TablasClases {
    PorPosicion<std::uint8_t> clase{};
    PorPosicion<std::uint8_t> desplazamiento{}; // 4 · clase
    PorPosicion<std::uint64_t> suma{};          // 1 << (4 · clase): cuentas empaquetadas de 4 bits
    PorPosicion<std::uint16_t> bit{};           // 1 << clase
    std::array<std::uint8_t, 16> permitidas{};  // máscara de cuentas por clase (todas si la clase no filtra)
    std::uint16_t ceroProhibido = 0;            // clases activas en las que la cuenta 0 no está elegida
    std::array<std::uint8_t, 32> figura{};

    template <class Clase>
    TablasClases(const PorPosicion<std::uint8_t>& numeros, int posiciones, Clase&& deNumero) {
        for (int p = 1; p <= posiciones; ++p) {
            const int c = deNumero(numeros[p]);
            clase[p] = static_cast<std::uint8_t>(c);
            desplazamiento[p] = static_cast<std::uint8_t>(4 * c);
            suma[p] = std::uint64_t{1} << (4 * c);
            bit[p] = static_cast<std::uint16_t>(1u << c);
        }
        permitidas.fill(0x3F);
    }
    void condicion(int c, const ConjuntoAciertos& elegidas) {
        if (!Activo(elegidas)) return;
        permitidas[c] = Mascara(elegidas);
        if (!elegidas[0]) ceroProhibido |= static_cast<std::uint16_t>(1u << c);
    }

    // 1 cuando la figura no está elegida o alguna clase activa tiene una cuenta no elegida.
    std::uint8_t rechaza(const std::uint8_t* f) const {
        const std::uint64_t cuentas = suma[f[0]] + suma[f[1]] + suma[f[2]] + suma[f[3]] + suma[f[4]];
        const std::uint16_t presentes = bit[f[0]] | bit[f[1]] | bit[f[2]] | bit[f[3]] | bit[f[4]];
        const unsigned c0 = (cuentas >> desplazamiento[f[0]]) & 15;
        const unsigned c1 = (cuentas >> desplazamiento[f[1]]) & 15;
        const unsigned c2 = (cuentas >> desplazamiento[f[2]]) & 15;
        const unsigned c3 = (cuentas >> desplazamiento[f[3]]) & 15;
        const unsigned c4 = (cuentas >> desplazamiento[f[4]]) & 15;
        const unsigned bien = (permitidas[clase[f[0]]] >> c0) & (permitidas[clase[f[1]]] >> c1) &
                              (permitidas[clase[f[2]]] >> c2) & (permitidas[clase[f[3]]] >> c3) &
                              (permitidas[clase[f[4]]] >> c4) & 1u;
        return static_cast<std::uint8_t>((bien ^ 1u) | ((ceroProhibido & ~presentes) != 0) |
                                         figura[c0 + c1 + c2 + c3 + c4]);
    }
};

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
    std::array<std::uint8_t, 6> c{};
    for (c[0] = 0; c[0] <= 5; ++c[0])
        for (c[1] = 0; c[0] + c[1] <= 5; ++c[1])
            for (c[2] = 0; c[0] + c[1] + c[2] <= 5; ++c[2])
                for (c[3] = 0; c[0] + c[1] + c[2] + c[3] <= 5; ++c[3])
                    for (c[4] = 0; c[0] + c[1] + c[2] + c[3] + c[4] <= 5; ++c[4]) {
                        c[5] = static_cast<std::uint8_t>(5 - c[0] - c[1] - c[2] - c[3] - c[4]);
                        std::uint32_t clave = 0;
                        bool fuera = false;
                        for (int k = 0; k < 6; ++k) {
                            clave |= std::uint32_t{c[k]} << (3 * k);
                            fuera = fuera || (Activo(ajustes.Decenas[k]) && !ajustes.Decenas[k][c[k]]);
                        }
                        if (Activo(ajustes.FigurasDecenas)) {
                            const Figura f = CalcularFigura(c.data(), 6);
                            fuera = fuera ||
                                    (f != Figura::Ninguna && !ajustes.FigurasDecenas[static_cast<int>(f)]);
                        }
                        rechazo[clave] = fuera ? 1 : 0;
                    }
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
    const auto numeros = Numeros(a.NumerosBase);
    TablasClases t(numeros, static_cast<int>(a.NumerosBase.size()), [](int numero) { return numero % 10; });
    for (int c = 0; c < 10; ++c)
        t.condicion(c, ajustes.TerminadosEn[c]);
    t.figura = RechazoPorFigura(ajustes.FigurasTerminaciones);
    std::array<std::uint8_t, 64> fueraDeSuma{};
    for (int s = 0; s < 64; ++s)
        fueraDeSuma[s] = s < ajustes.SumaTerminacionesMinimo || s > ajustes.SumaTerminacionesMaximo;
    return Recorrer(a, [&](const std::uint8_t* f) {
        const int suma = t.clase[f[0]] + t.clase[f[1]] + t.clase[f[2]] + t.clase[f[3]] + t.clase[f[4]];
        return static_cast<std::uint8_t>(t.rechaza(f) | fueraDeSuma[suma]);
    });
}
