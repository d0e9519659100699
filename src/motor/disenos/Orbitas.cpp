/*
 * Searches for symmetric 5-number bet designs. It builds candidate permutation groups of the n
 * positions and expands each one from its generators into its full element list. It then splits
 * all C(n, 5) bets into orbits under that group and hands an orbit-level set cover problem to
 * CubrirExplicito. Bets are kept as ascending position arrays and identified by their
 * colexicographic rank, which is also their index in Apuestas::lista, so the partition, the
 * neighbour walk and the cover problem all share that numbering. A chosen orbit stands for all its
 * bets, so the cover found is expanded back into every bet of the chosen orbits. CribarGrupos runs
 * a short search for each distinct group, then reruns the best ones longer, seeding the first
 * rerun with the orbits the short run chose.
 */
#include "disenos/Orbitas.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

using sortivex::CubrirExplicito;
using sortivex::OpcionesCobertura;
using sortivex::ProblemaCobertura;
using sortivex::ResultadoCobertura;

namespace {

using Permutacion = std::vector<std::uint8_t>;
using Apuesta = std::array<std::uint8_t, 5>; // posiciones 0..n-1 ascendentes

// Cuerpo de q = p^e elementos: cada elemento son sus e cifras en base p; se multiplica con las tablas de
// potencias de un elemento primitivo.
struct Cuerpo {
    // p is the characteristic, e the number of base-p digits per element and q = p^e the element
    // count; HacerCuerpo sets all three.
    int p = 0, e = 0, q = 0;
    // potencia[i] is the i-th power of the primitive element for i in 0..q−2; logaritmo inverts it
    // for nonzero elements and holds −1 for 0.
    std::vector<int> potencia, logaritmo;

    // Addition is digit by digit modulo p with no carries; e.g. with p = 3 and e = 2, 5 (digits 2,
    // 1) plus 4 (digits 1, 1) gives digits 0, 2, that is 6.
    int sumar(int a, int b) const {
        int r = 0, peso = 1;
        for (int i = 0; i < e; ++i, a /= p, b /= p, peso *= p)
            r += ((a % p + b % p) % p) * peso;
        return r;
    }
    // Negates each digit modulo p; the outer % p keeps a zero digit at zero instead of turning it
    // into p.
    int opuesto(int a) const {
        int r = 0, peso = 1;
        for (int i = 0; i < e; ++i, a /= p, peso *= p)
            r += ((p - a % p) % p) * peso;
        return r;
    }
    // Adds exponents modulo q − 1; zero has no logarithm, so it is handled before the table
    // lookup.
    int multiplicar(int a, int b) const {
        if (a == 0 || b == 0) return 0;
        return potencia[static_cast<std::size_t>((logaritmo[a] + logaritmo[b]) % (q - 1))];
    }
    // Uses a⁻¹ = x^(q−1−log a), which only has meaning for nonzero a because logaritmo[0] is −1.
    int inverso(int a) const { return potencia[static_cast<std::size_t>((q - 1 - logaritmo[a]) % (q - 1))]; }
};

// Finds the smallest factor p of q, which is necessarily prime, then divides it out and fails if
// any other factor remains. E.g. q = 9 gives p = 3, e = 2, while q = 12 fails after 12 → 6 → 3. p
// and e are returned through the references.
bool PotenciaDePrimo(int q, int& p, int& e) {
    if (q < 2) return false;
    // Stops at the first divisor; q ≥ 2 guarantees it stops at q at the latest.
    for (p = 2; q % p; ++p) {
    }
    e = 0;
    for (int r = q; r > 1; r /= p, ++e)
        if (r % p) return false;
    return true;
}

// Busca un polinomio x^e = r(x) con el que x es primitivo: sus potencias recorren los q − 1 no nulos.
bool HacerCuerpo(int q, Cuerpo& c) {
    if (!PotenciaDePrimo(q, c.p, c.e)) return false;
    c.q = q;
    // resto ends as p^e, which equals q, so r runs over every nonzero polynomial of degree below e
    // written in base-p digits.
    int resto = 1;
    for (int i = 0; i < c.e; ++i)
        resto *= c.p;
    // Each r is tried as the lower part of x^e, and the first one for which x generates all
    // nonzero elements wins, so the tables depend only on q.
    for (int r = 1; r < resto; ++r) {
        // multiplicar por x: subir las cifras y cambiar x^e por r(x)
        auto porX = [&](int a) {
            // alta is the leading digit (the coefficient of x^(e−1)); shifting it out leaves
            // alta·x^e, which is replaced by alta copies of r. For prime q the shift leaves
            // nothing and x acts as multiplication by r, so r must then be a primitive root.
            const int alta = a / (q / c.p);
            int b = (a % (q / c.p)) * c.p;
            int x = r;
            for (int k = 0; k < alta; ++k)
                b = c.sumar(b, x);
            return b;
        };
        // The tables are reset for each candidate r because a failed walk leaves partial entries.
        c.potencia.assign(static_cast<std::size_t>(q - 1), 0);
        c.logaritmo.assign(static_cast<std::size_t>(q), -1);
        int a = 1;
        bool bien = true;
        // The walk fails on reaching 0 or a value already logged, and success also needs the last
        // step to land back on 1. For q = 4 only r = 3 (x² = x + 1) passes: powers 1, 2, 3, then
        // back to 1.
        for (int i = 0; i < q - 1 && bien; ++i) {
            if (a == 0 || c.logaritmo[a] >= 0)
                bien = false;
            else {
                c.potencia[static_cast<std::size_t>(i)] = a;
                c.logaritmo[a] = i;
                a = porX(a);
            }
        }
        if (bien && a == 1) return true;
    }
    return false;
}

// All divisors of m in ascending order by trial division; used to list the orders d of the
// multiplicative subgroups of a field, one for each divisor of L − 1.
std::vector<int> Divisores(int m) {
    std::vector<int> d;
    for (int i = 1; i <= m; ++i)
        if (m % i == 0) d.push_back(i);
    return d;
}

// Multiplicative order of u modulo m, counted by repeated multiplication until the value is 1. The
// caller only passes u coprime to m. E.g. Orden(2, 7) walks 2, 4, 1 and returns 3.
int Orden(int u, int m) {
    int k = 1;
    for (long long x = u % m; x != 1; x = x * u % m)
        ++k;
    return k;
}

// Una permutación de n posiciones que aplica 'f' a las primeras 'usadas' y deja fijas las demás.
Permutacion Hacer(int n, int usadas, const std::function<int(int)>& f) {
    // Entries are uint8_t, so n and every value f returns must fit in a byte.
    Permutacion g(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        g[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i < usadas ? f(i) : i);
    return g;
}

// Name suffix for the number of fixed positions: empty for none, singular for one.
std::string Fijos(int f) {
    return f == 0 ? std::string() : f == 1 ? std::string(" + 1 fijo") : " + " + std::to_string(f) + " fijos";
}

// Las apuestas de n números en orden de rango colexicográfico, con la tabla de C(a, b).
struct Apuestas {
    int n = 0;
    // lista[r] is the bet of rank r, because the nested loops below advance the largest position
    // slowest, which is colex order.
    std::vector<Apuesta> lista;
    // binomial[a][b] = C(a, b) for a < 64 and b ≤ 5, built by Pascal's rule with C(0, b) = 0 for b
    // ≥ 1.
    std::array<std::array<std::int32_t, 6>, 64> binomial{};

    explicit Apuestas(int n) : n(n) {
        for (int a = 0; a < 64; ++a) {
            binomial[a][0] = 1;
            for (int b = 1; b < 6; ++b)
                binomial[a][b] = a == 0 ? 0 : binomial[a - 1][b - 1] + binomial[a - 1][b];
        }
        // Each position starts at its minimum (x[i] ≥ i), so every bet is strictly ascending; C(n,
        // 5) bets are produced.
        Apuesta x{};
        for (x[4] = 4; x[4] < n; ++x[4])
            for (x[3] = 3; x[3] < x[4]; ++x[3])
                for (x[2] = 2; x[2] < x[3]; ++x[2])
                    for (x[1] = 1; x[1] < x[2]; ++x[1])
                        for (x[0] = 0; x[0] < x[1]; ++x[0])
                            lista.push_back(x);
    }
    // Colex rank as the sum of C(x[i], i + 1). E.g. {0,1,2,3,5} gives C(5, 5) = 1, right after
    // {0,1,2,3,4} with rank 0. x must be ascending.
    std::int32_t rango(const Apuesta& x) const {
        std::int32_t r = 0;
        for (int i = 0; i < 5; ++i)
            r += binomial[x[static_cast<std::size_t>(i)]][i + 1];
        return r;
    }
    // Rank of the image of x under g; sorting restores the ascending order the rank formula needs.
    std::int32_t rango(const Permutacion& g, const Apuesta& x) const {
        Apuesta y;
        for (int i = 0; i < 5; ++i)
            y[static_cast<std::size_t>(i)] = g[x[static_cast<std::size_t>(i)]];
        std::sort(y.begin(), y.end());
        return rango(y);
    }
};

// Las órbitas de las apuestas: la de cada rango, la primera apuesta (menor rango) y el tamaño de cada una.
struct Particion {
    // de[r] is the orbit index of the bet with rank r.
    std::vector<std::int32_t> de;
    // primera[o] is the lowest rank in orbit o, the one at which the orbit was opened, so primera
    // grows in increasing rank order.
    std::vector<std::int32_t> primera;
    // tamano[o] counts the bets of orbit o and becomes its cost in the cover problem.
    std::vector<int> tamano;
};

// Scans ranks upward and opens an orbit at each unassigned one by applying every group element.
// grupo must be a full closed element list including the identity, as ElementosGrupo gives, so r
// itself gets marked and no image can already belong to another orbit.
Particion Orbitas(const Apuestas& a, const std::vector<Permutacion>& grupo) {
    Particion p;
    p.de.assign(a.lista.size(), -1);
    for (std::size_t r = 0; r < a.lista.size(); ++r) {
        if (p.de[r] >= 0) continue;
        const auto id = static_cast<std::int32_t>(p.primera.size());
        p.primera.push_back(static_cast<std::int32_t>(r));
        int tamano = 0;
        for (const Permutacion& g : grupo) {
            const std::int32_t s = a.rango(g, a.lista[r]);
            // Several elements can map r to the same bet and only the first one counts, so tamano
            // is the orbit size, not the group order.
            if (p.de[static_cast<std::size_t>(s)] < 0) {
                p.de[static_cast<std::size_t>(s)] = id;
                ++tamano;
            }
        }
        p.tamano.push_back(tamano);
    }
    return p;
}

// Llama a f con el rango de cada apuesta que comparte al menos h números con x.
template <class F> void Vecinas(const Apuestas& a, const Apuesta& x, int h, F&& f) {
    // fuera collects the positions not in x in ascending order, by walking the ascending x
    // alongside 0..n−1.
    std::vector<std::uint8_t> fuera;
    for (int i = 0, j = 0; i < a.n; ++i) {
        if (j < 5 && x[static_cast<std::size_t>(j)] == i)
            ++j;
        else
            fuera.push_back(static_cast<std::uint8_t>(i));
    }
    const int m = static_cast<int>(fuera.size());
    // quita is a 5-bit mask of the members of x to drop. The d dropped members are replaced by d
    // outsiders, so the neighbour shares exactly 5 − d numbers, and masks with 5 − d < h are
    // skipped. With h = 4 only d ≤ 1 remains: x itself plus 5·(n − 5) single swaps.
    for (int quita = 0; quita < 32; ++quita) {
        const int d = __builtin_popcount(static_cast<unsigned>(quita));
        if (5 - d < h) continue;
        std::array<int, 5> pon{};
        for (int i = 0; i < d; ++i)
            pon[static_cast<std::size_t>(i)] = i;
        // Skips the mask when there are not enough outsiders to replace d members.
        if (d > m) continue;
        // Each (quita, combination) pair yields a different bet, so f is called once per
        // neighbour, and once for x itself (d = 0).
        while (true) {
            Apuesta y{};
            int k = 0;
            for (int i = 0; i < 5; ++i)
                if (!(quita & (1 << i))) y[static_cast<std::size_t>(k++)] = x[static_cast<std::size_t>(i)];
            for (int i = 0; i < d; ++i)
                y[static_cast<std::size_t>(k++)] =
                    fuera[static_cast<std::size_t>(pon[static_cast<std::size_t>(i)])];
            std::sort(y.begin(), y.end());
            f(a.rango(y));
            // siguiente combinación de d de las m de fuera
            int i = d - 1;
            // Finds the rightmost index not yet at its maximum m − d + i, bumps it and resets the
            // ones after it consecutively. With d = 0 the loop breaks after one pass.
            while (i >= 0 && pon[static_cast<std::size_t>(i)] == m - d + i)
                --i;
            if (i < 0) break;
            ++pon[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < d; ++j)
                pon[static_cast<std::size_t>(j)] = pon[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

} // namespace

std::vector<GrupoOrbitas> GruposParaOrbitas(int n, int maxFijos) {
    std::vector<GrupoOrbitas> grupos;
    // Each group stores n and its generators; the order of anadir calls fixes the group indices
    // that CribarGrupos uses for seeds and tie-breaks.
    auto anadir = [&](std::string nombre, std::vector<Permutacion> gen) {
        grupos.push_back({std::move(nombre), n, std::move(gen)});
    };
    // The last f positions stay fixed and the first m = n − f are permuted; fewer than 5 moved
    // positions are skipped.
    for (int f = 0; f <= maxFijos; ++f) {
        const int m = n - f;
        if (m < 5) continue;
        // Only cycle lengths that divide m are used, so the moved positions split into k equal
        // cycles 0..L−1, L..2L−1, and so on.
        for (int L = 3; L <= m; ++L) {
            if (m % L) continue;
            const int k = m / L;
            const std::string base = (k == 1 ? "cíclico " + std::to_string(L)
                                             : std::to_string(k) + " ciclos de " + std::to_string(L)) +
                                     Fijos(f);
            // giro rotates every cycle by one step. entre sends cycle j to cycle j + 1 and keeps
            // the offset; e.g. with L = 4 and k = 2, position 5 (cycle 1, offset 1) goes to 1.
            const Permutacion giro = Hacer(n, m, [L](int i) { return i / L * L + (i % L + 1) % L; });
            const Permutacion entre = Hacer(n, m, [L, k](int i) { return (i / L + 1) % k * L + i % L; });
            anadir(base, {giro});
            if (k > 1) anadir(base + ", girando entre ciclos", {giro, entre});
            // Multiplicadores x → ux (un subgrupo cíclico de unidades por orden).
            std::set<int> ordenes;
            // Only the first u of each multiplicative order modulo L is used. For L = 7 that keeps
            // u = 2 (order 3), 3 (order 6) and 6 (order 2) and skips 4 and 5. Multiplication by u
            // fixes offset 0 of each cycle.
            for (int u = 2; u < L; ++u) {
                if (std::gcd(u, L) != 1 || !ordenes.insert(Orden(u, L)).second) continue;
                const Permutacion por = Hacer(n, m, [L, u](int i) { return i / L * L + i % L * u % L; });
                const std::string nombre = base + ", por " + std::to_string(u);
                anadir(nombre, {giro, por});
                if (k > 1) anadir(nombre + ", girando entre ciclos", {giro, por, entre});
            }
            // Afín sobre el cuerpo cuando L es potencia de primo y no primo (con primo ya está arriba).
            Cuerpo c;
            // continue skips only the field part for this L. For prime L (e = 1) the field is
            // built but not used here.
            if (!HacerCuerpo(L, c)) continue;
            if (c.e > 1) {
                // Translations by 1, p, p², …, one for each base-p digit, generate every map x → x
                // + b in the field.
                std::vector<Permutacion> traslaciones;
                for (int j = 0, b = 1; j < c.e; ++j, b *= c.p)
                    traslaciones.push_back(
                        Hacer(n, m, [&c, L, b](int i) { return i / L * L + c.sumar(i % L, b); }));
                // w = g^((L−1)/d) has order d, so adding x → wx gives the affine group whose
                // multipliers form the subgroup of order d; d = 1 leaves translations only. E.g. L
                // = 9 gives d = 1, 2, 4, 8.
                for (int d : Divisores(L - 1)) {
                    std::vector<Permutacion> gen = traslaciones;
                    if (d > 1) {
                        const int w = c.potencia[static_cast<std::size_t>((L - 1) / d)];
                        gen.push_back(
                            Hacer(n, m, [&c, L, w](int i) { return i / L * L + c.multiplicar(i % L, w); }));
                    }
                    const std::string nombre = "afín " + std::to_string(L) + " (" + std::to_string(d) + ")" +
                                               (k > 1 ? " en " + std::to_string(k) + " ciclos" : "") +
                                               Fijos(f);
                    anadir(nombre, gen);
                    if (k > 1) {
                        gen.push_back(entre);
                        anadir(nombre + ", girando entre ciclos", gen);
                    }
                }
            }
        }
        // Proyectivos: q + 1 puntos (el cuerpo y el infinito, en la posición q), x → x + b, x → wx, x → −1/x.
        Cuerpo c;
        // The moved positions form the projective line over the field with q = m − 1 elements:
        // 0..q−1 are field elements and position q is the point at infinity.
        const int q = m - 1;
        if (q >= 4 && HacerCuerpo(q, c)) {
            // paso 1 multiplies by a primitive element, which with the other generators gives
            // PGL(2, q). paso 2 multiplies by its square, which gives PSL(2, q).
            for (int paso : {1, 2}) {
                if (paso == 2 && c.p == 2) continue; // en característica 2 son el mismo grupo
                std::vector<Permutacion> gen;
                for (int j = 0, b = 1; j < c.e; ++j, b *= c.p)
                    gen.push_back(Hacer(n, m, [&c, q, b](int i) { return i == q ? q : c.sumar(i, b); }));
                const int w = c.potencia[static_cast<std::size_t>(paso)];
                gen.push_back(Hacer(n, m, [&c, q, w](int i) { return i == q ? q : c.multiplicar(i, w); }));
                // x → −1/x swaps 0 with infinity and maps every other element to a field element.
                gen.push_back(Hacer(n, m, [&c, q](int i) {
                    return i == q ? 0 : i == 0 ? q : c.opuesto(c.inverso(i));
                }));
                anadir((paso == 1 ? "proyectivo " : "proyectivo especial ") + std::to_string(q) + Fijos(f),
                       gen);
            }
        }
    }
    return grupos;
}

// Breadth-first closure with the identity first: each known element is composed with every
// generator, applying s after the element, and new permutations are appended. The list ends closed
// under the generators, which for a finite permutation group is the whole group. With no
// generators the result is just the identity.
std::vector<std::vector<std::uint8_t>> ElementosGrupo(const GrupoOrbitas& g, std::size_t tope) {
    Permutacion identidad(static_cast<std::size_t>(g.n));
    std::iota(identidad.begin(), identidad.end(), 0);
    std::vector<Permutacion> elementos{identidad};
    // Permutations are keyed as byte strings for the hash set.
    std::unordered_set<std::string> vistos{std::string(identidad.begin(), identidad.end())};
    for (std::size_t i = 0; i < elementos.size(); ++i)
        for (const Permutacion& s : g.generadores) {
            Permutacion x(static_cast<std::size_t>(g.n));
            for (int j = 0; j < g.n; ++j)
                x[static_cast<std::size_t>(j)] = s[elementos[i][static_cast<std::size_t>(j)]];
            if (!vistos.insert(std::string(x.begin(), x.end())).second) continue;
            // A new element found once tope elements are stored aborts with an empty list, so
            // groups of order up to tope are returned whole.
            if (elementos.size() >= tope) return {};
            elementos.push_back(std::move(x));
        }
    return elementos;
}

namespace {

// Columna = órbita de apuestas (coste = su tamaño); fila = órbita de objetivos; la columna cubre la fila si
// alguna apuesta de la fila comparte h números con la primera de la columna (por simetría, es lo mismo que
// alguna apuesta de la columna con la primera de la fila).
ProblemaCobertura Problema(const Apuestas& a, const Particion& p, int h) {
    ProblemaCobertura pr;
    // Rows and columns share orbit indices: orbit o is column o as a set of bets and row o as a
    // set of targets.
    pr.filas = static_cast<int>(p.primera.size());
    pr.filasDe.resize(p.primera.size());
    pr.coste = p.tamano;
    for (std::size_t o = 0; o < p.primera.size(); ++o) {
        auto& filas = pr.filasDe[o];
        // Neighbours of the representative are mapped to orbit indices, then sorted and
        // deduplicated, because many neighbours fall in the same orbit.
        Vecinas(a, a.lista[static_cast<std::size_t>(p.primera[o])], h,
                [&](std::int32_t r) { filas.push_back(p.de[static_cast<std::size_t>(r)]); });
        std::sort(filas.begin(), filas.end());
        filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
    }
    return pr;
}

// Largest group order that is expanded; larger groups are skipped.
constexpr std::size_t TopeGrupo = 50000;

} // namespace

DisenoOrbitas CubrirPorOrbitas(int tipo, const GrupoOrbitas& g, const OpcionesCobertura& o,
                               std::size_t maxOrbitas, std::vector<int>* orbitasElegidas,
                               const std::vector<int>& inicio) {
    DisenoOrbitas d;
    d.grupo = g.nombre;
    // Out-of-range input returns an incomplete design that carries only the group name. n ≤ 48
    // keeps positions inside the 64-row binomial table.
    if (tipo < 1 || tipo > 3 || g.n < 5 || g.n > 48) return d;
    const std::vector<Permutacion> grupo = ElementosGrupo(g, TopeGrupo);
    if (grupo.empty()) return d;
    // ordenGrupo and orbitas are filled in before the later checks, so callers see them even when
    // the design is incomplete.
    d.ordenGrupo = static_cast<std::int64_t>(grupo.size());
    const Apuestas a(g.n);
    const Particion p = Orbitas(a, grupo);
    d.orbitas = static_cast<std::int64_t>(p.primera.size());
    if (maxOrbitas > 0 && p.primera.size() > maxOrbitas) return d;
    // h = 5 − tipo: tipo 1 needs a neighbour sharing 4 numbers, tipo 3 only 2.
    const ResultadoCobertura r = CubrirExplicito(Problema(a, p, 5 - tipo), inicio, o);
    if (!r.completa) return d;
    // Column indices are orbit indices, so they can be passed back as inicio to a later call on
    // the same group.
    if (orbitasElegidas) *orbitasElegidas = r.columnas;
    std::vector<char> elegida(p.primera.size(), 0);
    for (int c : r.columnas)
        elegida[static_cast<std::size_t>(c)] = 1;
    // Bets are written in rank order, converted to 1-based numbers.
    for (std::size_t s = 0; s < a.lista.size(); ++s)
        if (elegida[static_cast<std::size_t>(p.de[s])]) {
            std::uint8_t fila[5];
            for (int i = 0; i < 5; ++i)
                fila[i] = static_cast<std::uint8_t>(a.lista[s][static_cast<std::size_t>(i)] + 1);
            d.apuestas.anadirFila(fila);
        }
    d.completo = true;
    return d;
}

DisenoOrbitas CubrirSinGrupo(int tipo, int n, const TablaApuestas& inicio, const OpcionesCobertura& o,
                             std::int64_t maxEntradas) {
    if (tipo < 1 || tipo > 3 || n < 5 || n > 48) return {};
    // Vecinas de una apuesta: las que comparten 5 − tipo números o más.
    std::int64_t vecinas = 0;
    // Sums C(5, d)·C(n − 5, d) for d = 0..tipo, with each binomial taken as an exact running
    // product. E.g. tipo 1 with n = 10 gives 1 + 5·5 = 26, the row count of every column in the
    // identity-group problem.
    for (int d = 0; d <= tipo; ++d) {
        std::int64_t x = 1;
        for (int i = 0; i < d; ++i)
            x = x * (5 - i) / (i + 1);
        std::int64_t y = 1;
        for (int i = 0; i < d; ++i)
            y = y * (n - 5 - i) / (i + 1);
        vecinas += x * y;
    }
    const Apuestas a(n);
    // The entry count is vecinas per bet times C(n, 5) bets.
    if (vecinas * static_cast<std::int64_t>(a.lista.size()) > maxEntradas) return {};
    std::vector<int> columnas;
    // inicio is read with 1-based row indices, and each row becomes sorted 0-based positions. A 0
    // entry wraps to 255 and fails the x[4] < n test, and rows with a repeated number are dropped.
    for (std::int64_t i = 1; i <= inicio.filas(); ++i) {
        Apuesta x;
        for (int k = 0; k < 5; ++k)
            x[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(inicio.fila(i)[k] - 1);
        std::sort(x.begin(), x.end());
        if (x[4] < n && std::adjacent_find(x.begin(), x.end()) == x.end()) columnas.push_back(a.rango(x));
    }
    // Sin generadores: el grupo es la identidad y cada órbita, la apuesta de su mismo rango.
    return CubrirPorOrbitas(tipo, GrupoOrbitas{"sin grupo", n, {}}, o, 0, nullptr, columnas);
}

void CribarGrupos(const std::vector<GrupoOrbitas>& grupos, const OpcionesOrbitas& o,
                  const ProbarGrupo& probar) {
    // One screening result: the group's index, the size of its design and the orbit columns it
    // chose.
    struct Prueba {
        std::size_t grupo;
        std::int64_t tamano;
        std::vector<int> orbitas;
    };
    std::vector<Prueba> pruebas;
    std::unordered_set<std::string> vistas; // grupos distintos pueden dar las mismas órbitas
    // The seed is o.semilla + 7919·i, so each index i gets its own seed.
    auto opciones = [&](double segundos, std::int64_t pasos, std::size_t i) {
        OpcionesCobertura c;
        c.segundos = segundos;
        c.pasos = pasos;
        c.semilla = o.semilla + 7919 * i;
        c.hilos = o.hilos;
        c.parar = o.parar;
        return c;
    };
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        if (o.parar && o.parar->load()) break;
        if (!o.soloGrupos.empty() &&
            std::find(o.soloGrupos.begin(), o.soloGrupos.end(), grupos[i].nombre) == o.soloGrupos.end())
            continue;
        // Firma de las órbitas para no repetir el mismo problema con otro nombre.
        const std::vector<Permutacion> elementos = ElementosGrupo(grupos[i], TopeGrupo);
        if (elementos.empty()) continue;
        std::vector<std::string> conjunto;
        for (const Permutacion& x : elementos)
            conjunto.emplace_back(x.begin(), x.end());
        // Sorting the elements makes the signature depend on the set of permutations and not on
        // the generators or the closure order, so the same group under two generator lists runs
        // once.
        std::sort(conjunto.begin(), conjunto.end());
        std::string firma;
        for (const std::string& x : conjunto)
            firma += x;
        if (!vistas.insert(firma).second) continue;
        std::vector<int> orbitas;
        // Screening starts from no orbits and passes &orbitas so probar can report the columns it
        // chose.
        const std::int64_t tamano = probar(i, opciones(o.segundosPorGrupo, o.pasosPorGrupo, i), {}, &orbitas);
        if (tamano >= 0) pruebas.push_back({i, tamano, std::move(orbitas)});
    }
    // stable_sort keeps generation order among equal sizes, so ties go to the earlier group.
    std::stable_sort(pruebas.begin(), pruebas.end(),
                     [](const Prueba& a, const Prueba& b) { return a.tamano < b.tamano; });
    // A negative o.finalistas counts as zero.
    const std::size_t finalistas =
        std::min(pruebas.size(), static_cast<std::size_t>(std::max(0, o.finalistas)));
    const std::vector<int> desdeCero;
    for (std::size_t j = 0; j < finalistas; ++j) {
        const Prueba& p = pruebas[j];
        // Each finalist gets at least one round; only round 0 reuses the screening orbits.
        for (int v = 0; v < std::max(1, o.vueltasFinal); ++v) {
            if (o.parar && o.parar->load()) return;
            // Otra semilla por vuelta, sin repetir la de ningún grupo ni la de otra vuelta.
            const std::size_t semilla = p.grupo + 1 + static_cast<std::size_t>(v) * (grupos.size() + 1);
            // E.g. with 10 groups, group 3 in round 2 uses index 3 + 1 + 2·11 = 26; rounds from 1
            // up land above every screening index 0..9.
            probar(p.grupo, opciones(o.segundosFinal, o.pasosFinal, semilla), v == 0 ? p.orbitas : desdeCero,
                   nullptr);
        }
    }
}

DisenoOrbitas MejorPorOrbitas(int tipo, int n, const OpcionesOrbitas& o,
                              const std::function<void(const DisenoOrbitas&)>& avance) {
    const std::vector<GrupoOrbitas> grupos = GruposParaOrbitas(n, o.maxFijos);
    DisenoOrbitas mejor;
    CribarGrupos(grupos, o,
                 [&](std::size_t i, const OpcionesCobertura& c, const std::vector<int>& inicio,
                     std::vector<int>* elegidas) -> std::int64_t {
                     // En la criba, con tope de órbitas; los finalistas ya se sabe que caben.
                     DisenoOrbitas d =
                         CubrirPorOrbitas(tipo, grupos[i], c, elegidas ? o.maxOrbitas : 0, elegidas, inicio);
                     if (avance) avance(d);
                     // Incomplete runs report −1, which CribarGrupos leaves out of the finalists.
                     if (!d.completo) return -1;
                     const std::int64_t tamano = d.apuestas.filas();
                     // Only a strictly smaller design replaces the best, so the first group to
                     // reach a size keeps it; final rounds can improve it too.
                     if (!mejor.completo || tamano < mejor.apuestas.filas()) mejor = std::move(d);
                     return tamano;
                 });
    return mejor;
}
