// Filtros de grupos: grupos de números y grupos relacionados.
#include "Filtros.h"
#include "Recorrido.h"

#include <array>
#include <vector>

using namespace recorrido;

namespace {

// Pertenencia por posición de NumerosBase: 1 cuando el número de la posición está en el conjunto.
PorPosicion<std::uint8_t> Pertenencia(const ConjuntoNumeros& conjunto, const PorPosicion<std::uint8_t>& x,
                                      std::size_t posiciones) {
    PorPosicion<std::uint8_t> t{};
    for (std::size_t p = 1; p <= posiciones; ++p)
        t[p] = conjunto[x[p]] ? 1 : 0;
    return t;
}

inline int Cuenta(const PorPosicion<std::uint8_t>& t, const std::uint8_t* f) {
    return t[f[0]] + t[f[1]] + t[f[2]] + t[f[3]] + t[f[4]];
}

std::uint8_t Mascara(const ConjuntoAciertos& c) {
    std::uint8_t m = 0;
    for (int h = 0; h <= 5; ++h)
        if (c[h]) m |= static_cast<std::uint8_t>(1u << h);
    return m;
}

// Asignación de condiciones a subgrupos distintos, en orden creciente y con vuelta atrás.
bool Asignar(const std::array<int, 4>& cuentas, int subgrupos, const std::array<std::uint8_t, 4>& condiciones,
             int numeroCondiciones, int j, unsigned usados) {
    if (j >= numeroCondiciones || j >= SubgruposPorGrupo) return true;
    for (int p = 0; p < subgrupos; ++p) {
        if (usados & (1u << p)) continue;
        if (!((condiciones[j] >> cuentas[p]) & 1u)) continue;
        if (Asignar(cuentas, subgrupos, condiciones, numeroCondiciones, j + 1, usados | (1u << p)))
            return true;
    }
    return false;
}

} // namespace

std::int32_t FiltrarGrupos(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    struct Grupo {
        PorPosicion<std::uint8_t> pertenece;
        std::uint8_t permitidas;
    };
    std::vector<Grupo> grupos;
    const auto x = Numeros(a.NumerosBase);
    for (int g = 0; g < MaximoGrupos; ++g)
        if (Activo(ajustes.NumerosGrupo[g]))
            grupos.push_back({Pertenencia(ajustes.NumerosGrupo[g], x, a.NumerosBase.size()),
                              Mascara(ajustes.AciertosGrupo[g])});
    if (grupos.empty()) return 0;
    // Un solo recorrido con todos los grupos marca lo mismo que un recorrido por grupo.
    const Grupo* inicio = grupos.data();
    const Grupo* fin = inicio + grupos.size();
    return Recorrer(a, [inicio, fin](const std::uint8_t* f) -> std::uint8_t {
        for (const Grupo* g = inicio; g != fin; ++g)
            if (!((g->permitidas >> Cuenta(g->pertenece, f)) & 1u)) return 1;
        return 0;
    });
}

std::int32_t FiltrarGruposRelacionados(ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    // Por grupo con algún subgrupo activo: la pertenencia a cada subgrupo activo y el veredicto para cada
    // combinación de cuentas (hasta 6^4 casos), calculado una vez con la búsqueda con vuelta atrás.
    struct Grupo {
        std::array<PorPosicion<std::uint8_t>, SubgruposPorGrupo> pertenece;
        int subgrupos;
        std::array<std::uint8_t, 1296> rechazo;
    };
    std::vector<Grupo> grupos;
    const auto x = Numeros(a.NumerosBase);
    for (int g = 0; g < MaximoGruposRelacionados; ++g) {
        Grupo grupo{};
        // Se toman los subgrupos activos en su orden aunque el fichero deje huecos entre ellos.
        for (int s = 0; s < SubgruposPorGrupo; ++s) {
            const ConjuntoNumeros& numeros = ajustes.NumerosSubgrupo[g * SubgruposPorGrupo + s];
            if (Activo(numeros))
                grupo.pertenece[grupo.subgrupos++] = Pertenencia(numeros, x, a.NumerosBase.size());
        }
        // Un grupo sin subgrupos no restringe nada; los grupos siguientes se aplican igualmente.
        if (grupo.subgrupos == 0) continue;
        std::array<std::uint8_t, 4> condiciones{};
        int numeroCondiciones = 0;
        for (int k = 0; k < SubgruposPorGrupo; ++k)
            if (Activo(ajustes.AciertosCondicion[g][k]))
                condiciones[numeroCondiciones++] = Mascara(ajustes.AciertosCondicion[g][k]);
        int casos = 1;
        for (int p = 0; p < grupo.subgrupos; ++p)
            casos *= 6;
        for (int caso = 0; caso < casos; ++caso) {
            std::array<int, 4> cuentas{};
            for (int p = 0, resto = caso; p < grupo.subgrupos; ++p, resto /= 6)
                cuentas[p] = resto % 6;
            // Sin condiciones activas el grupo rechaza todas las apuestas.
            const bool queda = numeroCondiciones > 0 &&
                               Asignar(cuentas, grupo.subgrupos, condiciones, numeroCondiciones, 0, 0);
            grupo.rechazo[caso] = queda ? 0 : 1;
        }
        grupos.push_back(grupo);
    }
    if (grupos.empty()) return 0;
    const Grupo* inicio = grupos.data();
    const Grupo* fin = inicio + grupos.size();
    return Recorrer(a, [inicio, fin](const std::uint8_t* f) -> std::uint8_t {
        for (const Grupo* g = inicio; g != fin; ++g) {
            int caso = 0;
            for (int p = g->subgrupos - 1; p >= 0; --p)
                caso = caso * 6 + Cuenta(g->pertenece[p], f);
            if (g->rechazo[caso]) return 1;
        }
        return 0;
    });
}
