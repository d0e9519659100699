/*
 * Builds covering designs on v numbers, held as 64-bit position masks, for four classes. In Tres
 * and Dos, five-number blocks must contain every triple or every pair. In Cuatro and Trios, four-
 * or three-number blocks must share all but one number with each target of the same size. Blocks
 * and targets are numbered by colexicographic rank through RangoMascara and MascaraDeRango, and
 * ObjetivosDeCandidato lists the targets a block covers; the greedy, the explicit cover and the
 * orbit search all build on that map, while DescubiertosParte checks a result on its own.
 * PorPartes, FijandoUno and CuatroFijandoUno join smaller designs into 1-based bets, and
 * MejorReparto picks the part sizes by dynamic programming.
 */
#include "Partes.h"

#include "busqueda/CoberturaExplicita.h"
#include "nucleo/Combinatoria.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <queue>

namespace {

// C(x, k) para x <= 64 y k <= 5, sin pasar por la tabla general en los bucles calientes.
struct Binomiales {
    // c[x][k] = C(x, k) for x in 0..64 and k in 0..5, filled once from Binomial.
    std::array<std::array<std::int64_t, 6>, 65> c{};
    Binomiales() {
        for (int x = 0; x <= 64; ++x)
            for (int k = 0; k <= 5; ++k)
                c[static_cast<std::size_t>(x)][static_cast<std::size_t>(k)] = Binomial(x, k);
    }
};

// As a function-local static, the table is built on first use, and C++ runs that initialisation
// once even with several threads.
const Binomiales& B() {
    static const Binomiales b;
    return b;
}

// Writes the set bit positions of m in ascending order into p and returns how many there are.
// Callers pass room for 5, so m must have at most 5 bits set.
int Posiciones(std::uint64_t m, int* p) {
    int k = 0;
    while (m) {
        p[k++] = __builtin_ctzll(m);
        m &= m - 1;
    }
    return k;
}

} // namespace

// Cuatro blocks hold 4 numbers, Trios 3, Tres and Dos 5.
int TamanoBloque(ClaseParte clase) {
    return clase == ClaseParte::Cuatro ? 4 : clase == ClaseParte::Trios ? 3 : 5;
}

// Tres targets are triples and Dos targets are pairs; in Cuatro and Trios targets have the block
// size.
int TamanoObjetivo(ClaseParte clase) {
    return clase == ClaseParte::Tres ? 3 : clase == ClaseParte::Dos ? 2 : TamanoBloque(clase);
}

// Two-character tag per class. ClaseDeMarca is its inverse and yields nullopt for any other tag.
QByteArray MarcaParte(ClaseParte clase) {
    switch (clase) {
    case ClaseParte::Tres:
        return "c3";
    case ClaseParte::Dos:
        return "c2";
    case ClaseParte::Cuatro:
        return "l4";
    case ClaseParte::Trios:
        return "l3";
    }
    return {};
}

std::optional<ClaseParte> ClaseDeMarca(const QByteArray& marca) {
    if (marca == "c3") return ClaseParte::Tres;
    if (marca == "c2") return ClaseParte::Dos;
    if (marca == "l4") return ClaseParte::Cuatro;
    if (marca == "l3") return ClaseParte::Trios;
    return std::nullopt;
}

// Every class needs at least 6 numbers; PorPartes and CosteParte handle smaller parts directly.
int MinimoParte(ClaseParte) {
    return 6;
}

int MaximoParte(ClaseParte clase) {
    // Tres: las dos partes de "3 (n-2)" hasta 54 números, con margen para repartos desiguales; Dos: las
    // cuatro de "2 (n-3)"; Cuatro: el número fijo de "4 (n-1)" hasta 54, y Trios el de Cuatro.
    return clase == ClaseParte::Tres     ? 36
           : clase == ClaseParte::Dos    ? 30
           : clase == ClaseParte::Cuatro ? 53
                                         : 52;
}

// Colex rank of the set bits: the sum of C(position, i) with i counting from 1. E.g. bits {0, 2,
// 3} give 0 + C(2, 2) + C(3, 3) = 2, after {0,1,2} and {0,1,3}. The table width allows at most 5
// bits.
std::int64_t RangoMascara(std::uint64_t m) {
    std::int64_t r = 0;
    for (int i = 1; m; ++i, m &= m - 1)
        r += B().c[static_cast<std::size_t>(__builtin_ctzll(m))][static_cast<std::size_t>(i)];
    return r;
}

// Inverse of RangoMascara for k bits. From i = k down to 1 it takes the largest x with C(x, i) ≤
// r, subtracts that value and sets bit x. For r = 2 and k = 3 it picks 3 (r → 1), then 2 (r → 0),
// then 0, giving {0, 2, 3}.
std::uint64_t MascaraDeRango(std::int64_t r, int k) {
    std::uint64_t m = 0;
    for (int i = k; i >= 1; --i) {
        // Starting at i − 1 keeps the bits distinct, since C(i − 1, i) = 0 is always ≤ r.
        int x = i - 1;
        while (x + 1 <= 64 && B().c[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(i)] <= r)
            ++x;
        r -= B().c[static_cast<std::size_t>(x)][static_cast<std::size_t>(i)];
        m |= std::uint64_t(1) << x;
    }
    return m;
}

// Counts uncovered targets by its own route, independent of ObjetivosDeCandidato; returns −1 for v
// outside 1..64.
std::int64_t DescubiertosParte(const DisenoParte& d) {
    const int v = d.v;
    const int t = TamanoObjetivo(d.clase);
    if (v < 1 || v > 64) return -1;
    // Marcas de los tríos (o parejas) que están dentro de algún bloque: los objetivos en Tres y Dos; en
    // Cuatro y Trios, los grupos de uno menos que un objetivo tiene que compartir con un bloque.
    const bool comparte = d.clase == ClaseParte::Cuatro || d.clase == ClaseParte::Trios;
    // h is 3 for Tres and Cuatro and 2 for Dos and Trios, so only pairs and triples are ever
    // marked.
    const int h = comparte ? t - 1 : t;
    std::vector<std::uint8_t> marca(static_cast<std::size_t>(Binomial(v, h)), 0);
    // Shifting a 64-bit 1 by 64 is undefined, so for v = 64 the all-ones mask is built directly.
    const std::uint64_t todos = v == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << v) - 1;
    for (const std::uint64_t b : d.bloques) {
        // Blocks with a position at or above v, or with the wrong member count, are ignored.
        if ((b & ~todos) || __builtin_popcountll(b) != TamanoBloque(d.clase)) continue;
        int p[5];
        const int k = Posiciones(b, p);
        for (int i = 0; i < k; ++i)
            for (int j = i + 1; j < k; ++j) {
                const std::uint64_t par = (std::uint64_t(1) << p[i]) | (std::uint64_t(1) << p[j]);
                if (h == 2) {
                    marca[static_cast<std::size_t>(RangoMascara(par))] = 1;
                    continue;
                }
                for (int l = j + 1; l < k; ++l)
                    marca[static_cast<std::size_t>(RangoMascara(par | (std::uint64_t(1) << p[l])))] = 1;
            }
    }
    // For Tres and Dos the marks are the targets themselves, so the unmarked entries are the
    // uncovered targets.
    if (!comparte) return std::count(marca.begin(), marca.end(), std::uint8_t(0));
    // Un grupo de t comparte t − 1 con un bloque si alguno de sus subgrupos de t − 1 está marcado.
    std::int64_t descubiertos = 0;
    const std::int64_t grupos = Binomial(v, t);
    // Each t-set is decoded, and its subsets of size t − 1 are tested by clearing one set bit at a
    // time (q & −q is the lowest remaining bit).
    for (std::int64_t r = 0; r < grupos; ++r) {
        const std::uint64_t g = MascaraDeRango(r, t);
        bool cubierto = false;
        for (std::uint64_t q = g; q && !cubierto; q &= q - 1)
            cubierto = marca[static_cast<std::size_t>(RangoMascara(g & ~(q & -q)))] != 0;
        descubiertos += !cubierto;
    }
    return descubiertos;
}

std::int64_t ObjetivosParte(ClaseParte clase, int v) {
    return Binomial(v, TamanoObjetivo(clase));
}

std::int64_t CandidatosParte(ClaseParte clase, int v) {
    return Binomial(v, TamanoBloque(clase));
}

// Calls f once for each distinct target rank the candidate covers. The counts match Entradas: 1 +
// k(v − k) for Cuatro and Trios, and C(5, 3) = C(5, 2) = 10 for Tres and Dos.
void ObjetivosDeCandidato(ClaseParte clase, int v, std::int64_t candidato,
                          const std::function<void(std::int64_t)>& f) {
    const std::uint64_t b = MascaraDeRango(candidato, TamanoBloque(clase));
    int p[5];
    const int k = Posiciones(b, p);
    // In these two classes block and target sizes match, so the candidate's own rank is also a
    // target rank.
    if (clase == ClaseParte::Cuatro || clase == ClaseParte::Trios) {
        // El propio grupo y los que cambian uno de sus números por otro de fuera.
        f(candidato);
        for (int i = 0; i < k; ++i)
            for (int y = 0; y < v; ++y)
                if (!(b >> y & 1))
                    f(RangoMascara((b & ~(std::uint64_t(1) << p[i])) | (std::uint64_t(1) << y)));
        return;
    }
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < k; ++j) {
            const std::uint64_t par = (std::uint64_t(1) << p[i]) | (std::uint64_t(1) << p[j]);
            if (clase == ClaseParte::Dos) {
                f(RangoMascara(par));
                continue;
            }
            for (int l = j + 1; l < k; ++l)
                f(RangoMascara(par | (std::uint64_t(1) << p[l])));
        }
}

// Lazy greedy set cover, then pruning of redundant picks; the result is named "voraz".
DisenoParte VorazParte(ClaseParte clase, int v, const std::function<bool()>& parar) {
    DisenoParte d{clase, v, {}, "voraz"};
    const std::int64_t objetivos = ObjetivosParte(clase, v);
    const std::int64_t candidatos = CandidatosParte(clase, v);
    if (objetivos == 0 || candidatos == 0) return d;
    std::vector<std::uint8_t> cubierto(static_cast<std::size_t>(objetivos), 0);
    auto ganancia = [&](std::int64_t c) {
        std::int64_t g = 0;
        ObjetivosDeCandidato(clase, v, c,
                             [&](std::int64_t o) { g += !cubierto[static_cast<std::size_t>(o)]; });
        return g;
    };
    // Voraz perezoso: la ganancia guardada solo puede bajar, así que la primera que al recalcularla sigue
    // siendo la mayor es la buena. A igualdad, el menor rango (cola de máximos por ganancia y −rango).
    std::priority_queue<std::pair<std::int64_t, std::int64_t>> cola;
    // Every candidate covers the same number of targets, so the gain of candidate 0 with nothing
    // covered is a valid starting bound for all of them.
    const std::int64_t inicial = ganancia(0);
    for (std::int64_t c = 0; c < candidatos; ++c)
        cola.push({inicial, -c});
    std::int64_t faltan = objetivos;
    std::vector<std::int64_t> elegidos;
    std::int64_t vueltas = 0;
    while (faltan > 0 && !cola.empty()) {
        // The stop callback is polled every 1024 iterations; stopping returns an empty design, not
        // a partial one.
        if ((++vueltas & 1023) == 0 && parar && parar()) return {clase, v, {}, "voraz"};
        const auto [g, menosC] = cola.top();
        cola.pop();
        const std::int64_t actual = ganancia(-menosC);
        // A gain of zero can never rise again, so the candidate is dropped for good.
        if (actual == 0) continue;
        // If the fresh gain fell below the stored one and the next stored bound is higher, the
        // candidate is requeued. Otherwise it is at least as good as any remaining bound and is
        // taken.
        if (actual < g && !cola.empty() && cola.top().first > actual) {
            cola.push({actual, menosC});
            continue;
        }
        elegidos.push_back(-menosC);
        ObjetivosDeCandidato(clase, v, -menosC, [&](std::int64_t o) {
            if (!cubierto[static_cast<std::size_t>(o)]) {
                cubierto[static_cast<std::size_t>(o)] = 1;
                --faltan;
            }
        });
    }
    // Fuera los que ya no cubren nada solos, de los últimos a los primeros.
    std::vector<std::int32_t> veces(static_cast<std::size_t>(objetivos), 0);
    // veces counts how many picks cover each target.
    for (const std::int64_t c : elegidos)
        ObjetivosDeCandidato(clase, v, c, [&](std::int64_t o) { ++veces[static_cast<std::size_t>(o)]; });
    // Walking from the last pick back tries the lowest-gain picks first. A pick is removed when
    // every target it covers is covered at least twice, and its counts are decremented so the
    // later checks see the removal.
    for (std::size_t i = elegidos.size(); i-- > 0;) {
        bool sobra = true;
        ObjetivosDeCandidato(clase, v, elegidos[i], [&](std::int64_t o) {
            sobra = sobra && veces[static_cast<std::size_t>(o)] > 1;
        });
        if (!sobra) continue;
        ObjetivosDeCandidato(clase, v, elegidos[i],
                             [&](std::int64_t o) { --veces[static_cast<std::size_t>(o)]; });
        elegidos.erase(elegidos.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const std::int64_t c : elegidos)
        d.bloques.push_back(MascaraDeRango(c, TamanoBloque(clase)));
    return d;
}

namespace {

// Entradas del problema explícito: candidatos por lo que cubre cada uno.
std::int64_t Entradas(ClaseParte clase, int v) {
    // porCandidato is the number of targets ObjetivosDeCandidato emits per candidate.
    const int k = TamanoBloque(clase);
    const std::int64_t porCandidato =
        clase == ClaseParte::Cuatro || clase == ClaseParte::Trios ? 1 + k * (v - k) : 10;
    return CandidatosParte(clase, v) * porCandidato;
}

} // namespace

// E.g. Cuatro with v = 30 has C(30, 4) = 27405 candidates × 105 targets = 2877525 entries, well
// under the limit.
bool CabeBusquedaParte(ClaseParte clase, int v) {
    // Unos 12 millones de entradas (columnas por lo que cubre cada una): 48 MB más su transpuesta.
    return v >= 6 && Entradas(clase, v) <= 12'000'000;
}

// Requiring v − fijos ≥ 2 also keeps the divisor nonzero.
bool CabeBusquedaCiclica(ClaseParte clase, int v, int fijos) {
    // Por órbitas el problema encoge unas v − fijos veces.
    return v >= 6 && v - fijos >= 2 && Entradas(clase, v) / (v - fijos) <= 12'000'000;
}

// Builds the full explicit cover problem: rows are targets, and column c lists the targets of
// candidate c.
std::optional<DisenoParte> BuscarParte(const DisenoParte& inicio, double segundos, std::int64_t pasos,
                                       std::uint64_t semilla, int hilos, const std::atomic<bool>* parar) {
    const ClaseParte clase = inicio.clase;
    const int v = inicio.v;
    if (!CabeBusquedaParte(clase, v)) return std::nullopt;
    sortivex::ProblemaCobertura p;
    p.filas = static_cast<int>(ObjetivosParte(clase, v));
    const std::int64_t candidatos = CandidatosParte(clase, v);
    p.filasDe.resize(static_cast<std::size_t>(candidatos));
    for (std::int64_t c = 0; c < candidatos; ++c) {
        auto& filas = p.filasDe[static_cast<std::size_t>(c)];
        ObjetivosDeCandidato(clase, v, c, [&](std::int64_t o) { filas.push_back(static_cast<int>(o)); });
    }
    // inicio blocks of the right size that lie inside v become sorted, deduplicated starting
    // columns; the others are dropped.
    std::vector<int> desde;
    for (const std::uint64_t b : inicio.bloques)
        if (__builtin_popcountll(b) == TamanoBloque(clase) && b >> v == 0)
            desde.push_back(static_cast<int>(RangoMascara(b)));
    std::sort(desde.begin(), desde.end());
    desde.erase(std::unique(desde.begin(), desde.end()), desde.end());
    sortivex::OpcionesCobertura o;
    o.segundos = segundos;
    o.pasos = pasos;
    o.semilla = semilla;
    o.hilos = hilos;
    o.parar = parar;
    const sortivex::ResultadoCobertura r = sortivex::CubrirExplicito(p, desde, o);
    // Incomplete or stopped runs give nullopt.
    if (!r.completa) return std::nullopt;
    DisenoParte d{clase, v, {}, "busqueda"};
    for (const int c : r.columnas)
        d.bloques.push_back(MascaraDeRango(c, TamanoBloque(clase)));
    return d;
}

// Orbit version of BuscarParte for any group on exactly v positions (v ≤ 63) with up to 50000
// elements.
std::optional<DisenoParte> BuscarPartePorGrupo(ClaseParte clase, int v, const GrupoOrbitas& g,
                                               const sortivex::OpcionesCobertura& o,
                                               const std::vector<int>& inicio,
                                               std::vector<int>* orbitasElegidas) {
    if (v < 6 || g.n != v || v > 63) return std::nullopt;
    const std::vector<std::vector<std::uint8_t>> elementos = ElementosGrupo(g, 50000);
    if (elementos.empty()) return std::nullopt;
    // Image of a mask under permutation x: each set bit moves to position x[bit].
    const auto mover = [](const std::vector<std::uint8_t>& x, std::uint64_t b) {
        std::uint64_t r = 0;
        for (; b; b &= b - 1)
            r |= std::uint64_t(1) << x[static_cast<std::size_t>(std::countr_zero(b))];
        return r;
    };
    // Órbita de cada rango (de bloques o de objetivos) y sus miembros, en orden de su primer rango.
    struct Orbitas {
        std::vector<std::int32_t> de;
        std::vector<std::vector<std::int64_t>> miembros;
    };
    // Orbits of all k-subsets. The first member of each orbit is its lowest rank, because ranks
    // are scanned upward and the identity is among the elements.
    const auto orbitas = [&](int k) {
        Orbitas ob;
        ob.de.assign(static_cast<std::size_t>(Binomial(v, k)), -1);
        for (std::int64_t r = 0; r < static_cast<std::int64_t>(ob.de.size()); ++r) {
            if (ob.de[static_cast<std::size_t>(r)] >= 0) continue;
            const auto id = static_cast<std::int32_t>(ob.miembros.size());
            ob.miembros.emplace_back();
            const std::uint64_t b = MascaraDeRango(r, k);
            for (const auto& x : elementos) {
                const std::int64_t q = RangoMascara(mover(x, b));
                if (ob.de[static_cast<std::size_t>(q)] >= 0) continue;
                ob.de[static_cast<std::size_t>(q)] = id;
                ob.miembros.back().push_back(q);
            }
        }
        return ob;
    };
    const Orbitas bloques = orbitas(TamanoBloque(clase));
    const Orbitas objetivos = orbitas(TamanoObjetivo(clase));
    sortivex::ProblemaCobertura p;
    p.filas = static_cast<int>(objetivos.miembros.size());
    // One column per block orbit, with cost equal to the orbit size, listing the target orbits its
    // representative touches.
    for (const auto& miembros : bloques.miembros) {
        // Por simetría basta lo que cubre el primero para saber qué órbitas de objetivos toca la órbita.
        std::vector<int> filas;
        ObjetivosDeCandidato(clase, v, miembros.front(), [&](std::int64_t ob) {
            filas.push_back(objetivos.de[static_cast<std::size_t>(ob)]);
        });
        std::sort(filas.begin(), filas.end());
        filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
        p.filasDe.push_back(std::move(filas));
        p.coste.push_back(static_cast<int>(miembros.size()));
    }
    const sortivex::ResultadoCobertura r = sortivex::CubrirExplicito(p, inicio, o);
    if (!r.completa) return std::nullopt;
    // Chosen columns are block orbit indices, usable as inicio for a later call with the same
    // group.
    if (orbitasElegidas) *orbitasElegidas = r.columnas;
    DisenoParte d{clase, v, {}, "orbitas"};
    // Expanding the chosen orbits yields every member block; the masks are then sorted.
    for (const int c : r.columnas)
        for (const std::int64_t b : bloques.miembros[static_cast<std::size_t>(c)])
            d.bloques.push_back(MascaraDeRango(b, TamanoBloque(clase)));
    std::sort(d.bloques.begin(), d.bloques.end());
    // The expanded design is rechecked target by target, and any uncovered target gives nullopt.
    if (DescubiertosParte(d) != 0) return std::nullopt;
    return d;
}

// The first m = v − fijos positions rotate as one cycle (i → i + 1 mod m) and the rest stay fixed,
// giving a cyclic group of order m.
std::optional<DisenoParte> BuscarParteCiclica(ClaseParte clase, int v, int fijos, double segundos,
                                              std::int64_t pasos, std::uint64_t semilla,
                                              const std::atomic<bool>* parar) {
    const int m = v - fijos;
    if (!CabeBusquedaCiclica(clase, v, fijos) || fijos < 0) return std::nullopt;
    std::vector<std::uint8_t> giro(static_cast<std::size_t>(v));
    for (int i = 0; i < v; ++i)
        giro[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i < m ? (i + 1) % m : i);
    sortivex::OpcionesCobertura o;
    o.segundos = segundos;
    o.pasos = pasos;
    o.semilla = semilla;
    o.parar = parar;
    return BuscarPartePorGrupo(clase, v, GrupoOrbitas{"giro", v, {giro}}, o);
}

std::optional<DisenoParte>
MejorPartePorOrbitas(ClaseParte clase, int v, const OpcionesOrbitas& o,
                     const std::function<void(const std::string&, std::int64_t)>& avance) {
    // Same screening as MejorPorOrbitas but on part designs. No orbit cap is applied, and avance
    // receives the group name and the size, or −1 on failure.
    const std::vector<GrupoOrbitas> grupos = GruposParaOrbitas(v, o.maxFijos);
    std::optional<DisenoParte> mejor;
    CribarGrupos(grupos, o,
                 [&](std::size_t i, const sortivex::OpcionesCobertura& c, const std::vector<int>& inicio,
                     std::vector<int>* elegidas) -> std::int64_t {
                     std::optional<DisenoParte> d =
                         BuscarPartePorGrupo(clase, v, grupos[i], c, inicio, elegidas);
                     const std::int64_t tamano = d ? static_cast<std::int64_t>(d->bloques.size()) : -1;
                     if (avance) avance(grupos[i].nombre, tamano);
                     // Only a strictly smaller design replaces the best, so ties keep the first
                     // group.
                     if (d && (!mejor || d->bloques.size() < mejor->bloques.size())) mejor = std::move(d);
                     return tamano;
                 });
    return mejor;
}

// Places consecutive parts on positions 0..n−1 in the order of tamanos and turns each part's
// blocks into 1-based bets; any mismatch returns an empty table.
TablaApuestas PorPartes(ClaseParte clase, int n, const std::vector<int>& tamanos,
                        const std::function<const DisenoParte*(int v)>& disenoDe) {
    TablaApuestas apuestas(5);
    int suma = 0;
    for (const int s : tamanos)
        suma += s;
    if (suma != n || n < 5) return apuestas;
    int primero = 0; // posición del primer número de la parte
    for (const int s : tamanos) {
        // parte has s bits starting at primero; e.g. tamanos {6, 4} places the second part at
        // positions 6..9.
        const std::uint64_t parte = ((std::uint64_t(1) << s) - 1) << primero;
        std::vector<std::uint64_t> bloques;
        // A part over 5 needs a stored design for exactly s numbers of this class, shifted up to
        // the part's first position.
        if (s > 5) {
            const DisenoParte* d = disenoDe(s);
            if (!d || d->v != s || d->clase != clase) return TablaApuestas(5);
            for (const std::uint64_t b : d->bloques)
                bloques.push_back(b << primero);
        } else if (s >= TamanoObjetivo(clase)) {
            // Toda la parte en una apuesta, completada con los primeros números de fuera.
            std::uint64_t b = parte;
            // Setting bits from 0 upward fills the bet with the lowest numbers outside the part,
            // since bits already in the part do not raise the count; for part {6..9} this adds 0.
            // A part smaller than a target gets no bet.
            for (int x = 0; __builtin_popcountll(b) < 5; ++x)
                b |= std::uint64_t(1) << x;
            bloques.push_back(b);
        }
        for (const std::uint64_t b : bloques) {
            int p[5];
            // Every bet must hold exactly 5 numbers, so a Cuatro or Trios design, whose blocks
            // hold 4 or 3, yields an empty table for a part over 5.
            if (Posiciones(b, p) != 5) return TablaApuestas(5);
            std::uint8_t fila[5];
            for (int i = 0; i < 5; ++i)
                fila[i] = static_cast<std::uint8_t>(p[i] + 1);
            apuestas.anadirFila(fila);
        }
        primero += s;
    }
    return apuestas;
}

// Appends to menor one bet per four-number block of cuatro, each completed with the 1-based number
// v + 1, the one right after the v numbers the design covers. A block without exactly four numbers
// empties the result.
TablaApuestas FijandoUno(const TablaApuestas& menor, const DisenoParte& cuatro) {
    TablaApuestas apuestas = menor;
    for (const std::uint64_t b : cuatro.bloques) {
        int p[5];
        if (Posiciones(b, p) != 4) return TablaApuestas(5);
        std::uint8_t fila[5];
        for (int i = 0; i < 4; ++i)
            fila[i] = static_cast<std::uint8_t>(p[i] + 1);
        fila[4] = static_cast<std::uint8_t>(cuatro.v + 1);
        apuestas.anadirFila(fila);
    }
    return apuestas;
}

// Builds a Cuatro design on v + 1. A 4-set without the new number v is covered by cuatro's blocks.
// A 4-set with v has three other numbers that share 2 with some trios block, so that block plus v
// shares 3. Mismatched classes or sizes return a default design.
DisenoParte CuatroFijandoUno(const DisenoParte& cuatro, const DisenoParte& trios) {
    DisenoParte d{ClaseParte::Cuatro, cuatro.v + 1, cuatro.bloques, "fijando"};
    if (cuatro.clase != ClaseParte::Cuatro || trios.clase != ClaseParte::Trios || trios.v != cuatro.v)
        return {};
    for (const std::uint64_t b : trios.bloques)
        d.bloques.push_back(b | std::uint64_t(1) << cuatro.v);
    return d;
}

// Derives a design for v − 1 from one for v. Targets on v − 1 numbers never contain v − 1, so
// dropping it from a block loses no shared number, and the freed slot is refilled.
DisenoParte ParteSinElUltimo(const DisenoParte& mayor) {
    DisenoParte d{mayor.clase, mayor.v - 1, {}, "bajado"};
    const std::uint64_t ultimo = std::uint64_t(1) << (mayor.v - 1);
    for (std::uint64_t b : mayor.bloques) {
        if (b & ultimo) {
            b &= ~ultimo;
            // ~b & (b + 1) isolates the lowest zero bit; e.g. {0, 1, 3} (1011) gives 0100, so the
            // block becomes {0, 1, 2, 3}.
            b |= ~b & (b + 1); // el primer número libre: con 4 o menos puestos, antes del último
        }
        d.bloques.push_back(b);
    }
    // Refilling can make two blocks equal, so duplicates are removed after sorting.
    std::sort(d.bloques.begin(), d.bloques.end());
    d.bloques.erase(std::unique(d.bloques.begin(), d.bloques.end()), d.bloques.end());
    return d;
}

// A part smaller than a target needs no bet, and a part up to 5 needs one (the whole part, as
// PorPartes writes it). Larger parts cost what tamanoDe reports, and a negative value means
// unavailable.
std::int64_t CosteParte(ClaseParte clase, int v, const std::function<std::int64_t(int v)>& tamanoDe) {
    if (v < TamanoObjetivo(clase)) return 0;
    if (v <= 5) return 1;
    return tamanoDe(v);
}

std::vector<int> MejorReparto(ClaseParte clase, int n, int partes,
                              const std::function<std::int64_t(int v)>& tamanoDe) {
    // Nada is a quarter of the int64 maximum, so adding two finite costs can never overflow.
    constexpr std::int64_t Nada = std::numeric_limits<std::int64_t>::max() / 4;
    std::vector<std::int64_t> coste(static_cast<std::size_t>(n + 1));
    for (int v = 0; v <= n; ++v) {
        const std::int64_t c = CosteParte(clase, v, tamanoDe);
        coste[static_cast<std::size_t>(v)] = c < 0 ? Nada : c;
    }
    // mejor[k][m]: lo menos para m números en k partes; la parte más grande primero, sin subir.
    std::vector<std::vector<std::int64_t>> mejor(
        static_cast<std::size_t>(partes + 1),
        std::vector<std::int64_t>(static_cast<std::size_t>(n + 1), Nada));
    std::vector<std::vector<int>> eleccion(static_cast<std::size_t>(partes + 1),
                                           std::vector<int>(static_cast<std::size_t>(n + 1), -1));
    mejor[0][0] = 0;
    // mejor[k][m] is the least cost of m numbers in k parts, with empty parts allowed (s = 0, cost
    // 0). Only a strict improvement replaces, so eleccion keeps the smallest s that reaches it.
    for (int k = 1; k <= partes; ++k)
        for (int m = 0; m <= n; ++m)
            for (int s = 0; s <= m; ++s) {
                const std::int64_t c =
                    mejor[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m - s)];
                if (c >= Nada || coste[static_cast<std::size_t>(s)] >= Nada) continue;
                if (c + coste[static_cast<std::size_t>(s)] <
                    mejor[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)]) {
                    mejor[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)] =
                        c + coste[static_cast<std::size_t>(s)];
                    eleccion[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)] = s;
                }
            }
    // If no finite split of n into the given number of parts exists, the result is an empty
    // vector.
    if (mejor[static_cast<std::size_t>(partes)][static_cast<std::size_t>(n)] >= Nada) return {};
    std::vector<int> tamanos;
    // Walks back from (partes, n), drops empty parts, then sorts the sizes largest first. E.g. for
    // Tres with n = 10 and 2 parts, the choice s = 5 twice costs 1 + 1 = 2.
    for (int k = partes, m = n; k > 0; --k) {
        const int s = eleccion[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
        if (s > 0) tamanos.push_back(s);
        m -= s;
    }
    std::sort(tamanos.begin(), tamanos.end(), std::greater<>());
    return tamanos;
}
