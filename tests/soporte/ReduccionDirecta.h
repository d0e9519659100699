// Reducción directa: los mismos pasos con las estructuras tal cual se redactan (claves de vectores de
// incidencia, tabla de presencia de 2^n o lista ordenada con búsqueda binaria, comparación con cada
// elección anterior). Lenta a propósito: es la referencia con la que las pruebas comparan el motor
// elección por elección y con la que el programa de medida calcula la mejora.
#pragma once

#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/TablaApuestas.h"
#include "reduccion/ObservadorReduccion.h"
#include "reduccion/OpcionesReduccion.h"
#include "reduccion/Reduccion.h"

#include <cmath>
#include <cstdint>
#include <vector>

// Ajuste a número exacto con RangoCombinacion genérico.
inline bool AjustarApuestasDirecta(TablaApuestas& reducido, std::int32_t N, const TablaApuestas& condicionado,
                                   const std::vector<std::uint8_t>& base, Aleatorio& aleatorio,
                                   Progreso& progreso) {
    // Only the row count is checked. Equal to N leaves the table untouched and returns false. More
    // rows are cut to the first N. Fewer rows are topped up below the existing ones.
    const std::int64_t R = reducido.filas();
    if (R == N) return false;
    if (R > N) {
        reducido.redimensionar(N);
        return true;
    }
    // Rows 1..R keep the current reduction; rows R+1..N receive conditioned bets that have not
    // been chosen yet, in a fixed pseudo-random order.
    TablaApuestas ampliada(5, N);
    for (std::int64_t i = 1; i <= R; ++i)
        for (int k = 1; k <= 5; ++k)
            ampliada.celda(i, k) = reducido.celda(i, k);
    // bandera is indexed by RangoCombinacion rank. A 0 marks a conditioned bet, mapped from
    // indices to real numbers through base, that is still free. A 1 marks every other rank,
    // including rows already in the reduction, which hold real numbers already.
    std::vector<std::uint8_t> bandera(ApuestasJuego + 1, 1);
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        std::uint8_t c[5];
        for (int k = 0; k < 5; ++k)
            c[k] = base[condicionado.celda(i, k + 1) - 1];
        bandera[RangoCombinacion(5, 54, c)] = 0;
    }
    for (std::int64_t i = 1; i <= R; ++i)
        bandera[RangoCombinacion(5, 54, reducido.fila(i))] = 1;
    std::vector<std::int32_t> perm(ApuestasJuego + 1);
    for (std::int32_t i = 1; i <= ApuestasJuego; ++i)
        perm[i] = i;
    // Seed 1 makes the order of added bets the same on every run, whatever the generator did
    // before.
    aleatorio.reiniciar(1);
    for (std::int32_t i = 1; i <= ApuestasJuego; ++i) {
        const std::int32_t j = static_cast<std::int32_t>(aleatorio.fraccion() * ApuestasJuego) + 1;
        std::swap(perm[i], perm[j]);
        if (i % 12000 == 0) {
            progreso.porcentaje(static_cast<int>(std::int64_t(i) * 100 / ApuestasJuego));
            progreso.ceder();
        }
    }
    std::int64_t fila = R;
    // Walks the shuffled ranks and decodes each free conditioned rank into the next row. It stops
    // when N rows are filled or the ranks run out.
    for (std::int32_t i = 1; i <= ApuestasJuego && fila < N; ++i) {
        if (i % 5000 == 0) {
            progreso.porcentaje(static_cast<int>(std::int64_t(i) * 100 / ApuestasJuego));
            progreso.ceder();
        }
        if (bandera[perm[i]] == 0) CombinacionDeRango(perm[i], 5, 54, ampliada.fila(++fila));
    }
    // The result is rebuilt with six columns and exactly N rows, and only columns 1..5 are copied.
    reducido = TablaApuestas(6, N);
    for (std::int64_t i = 1; i <= N; ++i)
        for (int k = 1; k <= 5; ++k)
            reducido.celda(i, k) = ampliada.celda(i, k);
    return true;
}

// ejecutar resets the state, runs one of three families and, when exact counts are asked for,
// trims or pads the best result. Orden, Matriz and chosen lists use 1-based conditioned row
// indices, while SistemaReducido holds the real numbers taken from base.
class ReduccionDirecta {
  public:
    // Only references are stored, so the conditioned table, base, options, generator and observer
    // must outlive the object.
    ReduccionDirecta(const TablaApuestas& condicionado, const std::vector<std::uint8_t>& base, bool completo,
                     OpcionesReduccion& opciones, Aleatorio& aleatorio, ObservadorReduccion& obs)
        : cond(condicionado), base(base), completo(completo), opciones(opciones), al(aleatorio), obs(obs) {}

    TablaApuestas SistemaReducido{6};
    std::int64_t CicloActual = 0;
    std::int64_t cicloMejor = 0;

    // Seed 1234 and the identity Orden make the first cycle repeatable. Detener is cleared first
    // because both first-fit families loop while it is false, and it is set again before the final
    // adjustment.
    void ejecutar() {
        n = static_cast<int>(base.size());
        c = static_cast<std::int32_t>(cond.filas());
        al.reiniciar(1234);
        CicloActual = 0;
        obs.Detener = false;
        NormalizarOpciones(opciones);
        par = LeerParametros(opciones);
        t = par.tipo;
        Orden.assign(c + 1, 0);
        for (std::int32_t i = 1; i <= c; ++i)
            Orden[i] = i;
        switch (ElegirFamilia(n, par)) {
        case FamiliaReduccion::Voraz:
            voraz();
            break;
        case FamiliaReduccion::PrimerAjuste:
            primerAjuste();
            break;
        case FamiliaReduccion::PrimerAjustePorcentaje:
            primerAjustePorcentaje();
            break;
        }
        obs.Detener = true;
        // Trimming or padding to par.numeroApuestas happens only when some cycle recorded a
        // result.
        if (par.exactas && hayResultado)
            AjustarApuestasDirecta(SistemaReducido, par.numeroApuestas, cond, base, al, obs);
    }

  private:
    const TablaApuestas& cond;
    const std::vector<std::uint8_t>& base;
    bool completo;
    OpcionesReduccion& opciones;
    Aleatorio& al;
    ObservadorReduccion& obs;
    ParametrosReduccion par;
    int n = 0, t = 0;
    std::int32_t c = 0;
    std::vector<std::int32_t> Orden; // 1..c
    // Size of the best completed cycle. It starts at c + 1 so that any complete cycle of at most c
    // picks counts as an improvement.
    std::int64_t MejorReduccion = 0;
    bool hayResultado = false;

    // Clave, tabla de presencia y lista ordenada.
    std::vector<std::uint8_t> Matriz; // c × n
    // Used only for n <= 24: indexed by key 1..2^n, holding 1 where a conditioned bet has that
    // key.
    std::vector<std::uint8_t> TablaPresencia;
    std::vector<std::uint64_t> ClavesOrdenadas; // 1..c
    // Per conditioned bet, how many still-uncovered conditioned bets lie within radius 2t of it.
    // It is indexed by key when n <= 24 and by position in ClavesOrdenadas otherwise;
    // CoberturaInicial restores it for each cycle.
    std::vector<std::int32_t> Cobertura, CoberturaInicial;
    std::uint64_t cotaSuperior = 0;

    // Element 0 is the most significant of n bits, and 1 is added so keys run 1..2^n. For example,
    // n = 6 and v = 1,1,1,1,0,1 give 32+16+8+4+1 + 1 = 62.
    std::uint64_t Clave(const std::uint8_t* v) const {
        std::uint64_t k = 0;
        for (int i = 1; i <= n; ++i)
            if (v[i - 1]) k += std::uint64_t(1) << (n - i);
        return k + 1;
    }
    // Returns the Cobertura index for a key, or -1 when no conditioned bet has it. Keys below 32
    // are rejected because five set bits give at least 31 + 1. cotaSuperior is read from row 1, so
    // the conditioned rows must come with keys descending by row, which also makes the reversed
    // copy ascending.
    std::int64_t BusquedaBinaria(std::uint64_t clave) const {
        if (n <= 24) return TablaPresencia[clave] ? static_cast<std::int64_t>(clave) : -1;
        if (clave < 32 || clave > cotaSuperior) return -1;
        std::int64_t bajo = 1, alto = c;
        while (bajo <= alto) {
            // Rounding the half keeps medio inside bajo..alto. For example, bajo 1 and alto 4 give
            // 2.5, which rounds to 2 in the default mode.
            const std::int64_t medio = static_cast<std::int64_t>(std::nearbyint((bajo + alto) / 2.0));
            if (ClavesOrdenadas[medio] == clave) return medio;
            if (ClavesOrdenadas[medio] > clave)
                alto = medio - 1;
            else
                bajo = medio + 1;
        }
        return -1;
    }
    // Incidence row of conditioned bet b (1-based): n bytes with a 1 at each of its five indices.
    const std::uint8_t* fila(std::int32_t b) const { return &Matriz[static_cast<std::size_t>(b - 1) * n]; }

    // Vecinos a diferencia 2 (f2) y 4 (f4) de v; f recibe el vector modificado.
    template <class F> void vecinos2(std::uint8_t* v, F&& f) const {
        // Flipping one 1 and one 0 swaps one number in and one out, giving each distance-2 vector
        // that still has five numbers (25 calls for n = 10). Each flip is undone after f, so v is
        // unchanged on return and f may enumerate neighbours of the same buffer.
        for (int i = 0; i < n - 1; ++i)
            for (int j = i + 1; j < n; ++j)
                if (v[i] != v[j]) {
                    v[i] ^= 1, v[j] ^= 1;
                    f(v);
                    v[i] ^= 1, v[j] ^= 1;
                }
    }
    // Quadruples holding exactly two 1s swap two numbers, giving the distance-4 vectors that keep
    // five numbers, 10·C(n-5,2) of them. The flips are undone after each call to f.
    template <class F> void vecinos4(std::uint8_t* v, F&& f) const {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int k = j + 1; k < n; ++k)
                    for (int l = k + 1; l < n; ++l)
                        if (v[i] + v[j] + v[k] + v[l] == 2) {
                            v[i] ^= 1, v[j] ^= 1, v[k] ^= 1, v[l] ^= 1;
                            f(v);
                            v[i] ^= 1, v[j] ^= 1, v[k] ^= 1, v[l] ^= 1;
                        }
    }

    // Rebuilds SistemaReducido from the chosen row indices, mapping each index through base to its
    // real number. The size and cycle are then reported through obs.mejor.
    void registrar(const std::vector<std::int32_t>& elegidas, std::int64_t ciclo) {
        SistemaReducido = TablaApuestas(6, static_cast<std::int64_t>(elegidas.size()));
        for (std::size_t i = 0; i < elegidas.size(); ++i)
            for (int k = 1; k <= 5; ++k)
                SistemaReducido.celda(static_cast<std::int64_t>(i) + 1, k) =
                    base[cond.celda(elegidas[i], k) - 1];
        MejorReduccion = static_cast<std::int64_t>(elegidas.size());
        cicloMejor = ciclo;
        hayResultado = true;
        MejorResultado r;
        r.apuestas = MejorReduccion;
        r.ciclo = ciclo;
        obs.mejor(r);
    }
    // Without par.aleatorio the seed depends only on CicloActual, so a given cycle always gets the
    // same order. Swaps build on the existing Orden rather than on the identity.
    void barajar() {
        if (par.aleatorio)
            al.sembrarConReloj();
        else
            al.reiniciar(static_cast<std::uint32_t>(CicloActual + 1234));
        for (std::int32_t i = 1; i <= c; ++i) {
            const std::int32_t j = static_cast<std::int32_t>(al.fraccion() * c) + 1;
            std::swap(Orden[i], Orden[j]);
        }
    }
    void finCiclo() {
        ++CicloActual;
        obs.textoCiclo(QString::number(CicloActual));
        obs.cicloTerminado(CicloActual);
    }
    // Counts equal pairs across two five-number rows; when a row has no repeats, this is the
    // number of shared numbers.
    static int comunes(const std::uint8_t* a, const std::uint8_t* b) {
        int s = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                s += a[i] == b[j];
        return s;
    }

    // Greedy covering: each step takes the conditioned bet that still covers the most uncovered
    // bets within Hamming distance r, then lowers the counts of everything it newly covers.
    void voraz() {
        // Changing t numbers of a bet flips 2t positions of its vector, so t = 1 gives r = 2.
        const int r = 2 * t;
        Matriz.assign(static_cast<std::size_t>(c) * n, 0);
        for (std::int32_t b = 1; b <= c; ++b)
            for (int k = 1; k <= 5; ++k)
                Matriz[static_cast<std::size_t>(b - 1) * n + cond.celda(b, k) - 1] = 1;
        // With up to 24 numbers, a direct table of 2^n + 1 entries replaces the binary search.
        if (n <= 24) {
            TablaPresencia.assign((std::size_t(1) << n) + 1, 0);
            for (std::int32_t b = 1; b <= c; ++b)
                TablaPresencia[Clave(fila(b))] = 1;
            Cobertura.assign((std::size_t(1) << n) + 1, 0);
        } else {
            ClavesOrdenadas.assign(static_cast<std::size_t>(c) + 1, 0);
            for (std::int32_t b = c, i = 1; b >= 1; --b, ++i)
                ClavesOrdenadas[i] = Clave(fila(b));
            cotaSuperior = Clave(fila(1));
            Cobertura.assign(static_cast<std::size_t>(c) + 1, 0);
        }
        std::vector<std::uint8_t> v(n);
        // With the full system every neighbour is itself conditioned, so all counts start at the
        // ball size: 1 + 5(n-5), plus 10·C(n-5,2) when t >= 2. For example, n = 10 and t = 1 give
        // 26.
        if (completo) {
            std::int32_t tam = 1;
            if (t >= 1) tam += static_cast<std::int32_t>(5 * (n - 5));
            if (t >= 2) tam += static_cast<std::int32_t>(10 * Binomial(n - 5, 2));
            std::fill(Cobertura.begin(), Cobertura.end(), tam);
        } else {
            // Otherwise each bet counts itself and each conditioned neighbour. ceder is polled
            // every 800 bets, and a stop returns without a result.
            for (std::int32_t b = 1; b <= c; ++b) {
                if (b % 800 == 0 && obs.ceder()) return;
                std::copy(fila(b), fila(b) + n, v.begin());
                ++Cobertura[BusquedaBinaria(Clave(v.data()))];
                auto suma = [&](const std::uint8_t* u) {
                    const std::int64_t pos = BusquedaBinaria(Clave(u));
                    if (pos >= 0) ++Cobertura[pos];
                };
                if (r >= 2) vecinos2(v.data(), suma);
                if (r >= 4) vecinos4(v.data(), suma);
            }
        }
        MejorReduccion = static_cast<std::int64_t>(c) + 1;
        CoberturaInicial = Cobertura;
        // Highest initial count, used as the first target of every cycle.
        std::int32_t M = 0;
        for (std::size_t i = 1; i < Cobertura.size(); ++i)
            M = std::max(M, Cobertura[i]);
        const std::int64_t N = par.numeroApuestas;
        std::vector<std::vector<std::uint8_t>> elegidasV;
        std::vector<std::int32_t> elegidas;
        auto posicion = [&](const std::uint8_t* u) -> std::int64_t { return BusquedaBinaria(Clave(u)); };
        for (;;) {
            elegidas.clear();
            elegidasV.clear();
            std::int64_t covered = 0, picks = 0;
            // T is the count sought and S the position in Orden where scanning resumes; both carry
            // over between picks in a cycle.
            std::int32_t T = M;
            std::int32_t S = 1;
            bool sinResultado = false;
            for (;;) {
                // Elección con S, T y B.
                std::int32_t B = 0, recordada = 0;
                bool hecho = false;
                // At most two passes. The first scans from S and takes the first bet reaching T.
                // If none does and S was past 1, scanning restarts at 1 with T and B lowered by
                // one, so a bet equal to the earlier best is taken again. A pass that started at 1
                // keeps the best found.
                for (int pasada = 0; !hecho; ++pasada) {
                    for (std::int32_t q = S; q <= c; ++q) {
                        const std::int32_t b = Orden[q];
                        const std::int32_t k = Cobertura[posicion(fila(b))];
                        if (k > B) {
                            recordada = b;
                            B = k;
                            if (k == T) {
                                S = q + 1;
                                hecho = true;
                                break;
                            }
                        }
                    }
                    if (hecho) break;
                    if (S == 1) break;
                    S = 1;
                    T = T - 1;
                    B = B - 1;
                }
                // When no count beat the starting value, the first bet in Orden is taken.
                if (recordada == 0) recordada = Orden[1];
                // The next target is the count just taken, since counts only decrease during a
                // cycle.
                T = B;
                covered += B;
                ++picks;
                // A cycle that reaches the best size can no longer beat it, so it is dropped.
                if (picks >= MejorReduccion) {
                    sinResultado = true;
                    break;
                }
                std::copy(fila(recordada), fila(recordada) + n, v.begin());
                // Actualización.
                if (r == 0) {
                    --Cobertura[posicion(v.data())];
                } else {
                    bool parar = false;
                    // Handles the chosen bet and each conditioned neighbour u. A u already within
                    // r of an earlier pick is skipped. Otherwise u becomes covered, so u and each
                    // conditioned neighbour of u lose one. v joins elegidasV only afterwards, so
                    // it never excludes its own neighbours.
                    auto trata = [&](std::uint8_t* u) {
                        const std::int64_t pos = posicion(u);
                        if (pos < 0) return;
                        for (const auto& e : elegidasV) {
                            int dif = 0;
                            for (int i = 0; i < n && dif <= r; ++i)
                                dif += e[i] != u[i];
                            if (dif <= r) return;
                        }
                        --Cobertura[pos];
                        auto resta = [&](const std::uint8_t* w) {
                            const std::int64_t pw = posicion(w);
                            if (pw >= 0) --Cobertura[pw];
                        };
                        vecinos2(u, resta);
                        if (r >= 4) vecinos4(u, resta);
                    };
                    trata(v.data());
                    vecinos2(v.data(), trata);
                    // The distance-4 pass also polls ceder for each neighbour; a stop sets parar
                    // and abandons the run without recording anything.
                    if (r >= 4)
                        vecinos4(v.data(), [&](std::uint8_t* u) {
                            if (parar || obs.ceder()) {
                                parar = true;
                                return;
                            }
                            trata(u);
                        });
                    if (parar) return;
                }
                elegidasV.push_back(v);
                elegidas.push_back(recordada);
                obs.eleccion(recordada);
                // Covered share as a truncated percentage: 150 covered out of c = 200 gives 75.
                const int a = static_cast<int>(covered * 100 / c);
                if (obs.ceder()) return;
                // In counting mode without exact counts, picking continues until full coverage, or
                // only until N picks when cycles are off. Otherwise it stops once a reaches
                // par.porcentaje.
                const bool sigue = (par.modoNumeroApuestas && !par.exactas)
                                       ? a < 100 && (par.ciclos || picks != N)
                                       : a < par.porcentaje;
                if (!sigue) break;
            }
            finCiclo();
            // A finished cycle below the best is recorded. A single bet cannot be beaten, and in
            // non-exact counting mode a result of N or fewer ends the search.
            if (!sinResultado && picks < MejorReduccion) {
                registrar(elegidas, CicloActual);
                if (picks == 1 || (par.modoNumeroApuestas && !par.exactas && picks <= N)) return;
            }
            // Counts are restored and Orden reshuffled before the next cycle; with cycles off,
            // only one cycle runs.
            Cobertura = CoberturaInicial;
            barajar();
            if (!par.ciclos) return;
        }
    }

    // First fit: walks Orden and takes every bet that shares fewer than h = 5 - t numbers with
    // each earlier pick. The first bet in Orden is always taken.
    void primerAjuste() {
        const int h = 5 - t;
        MejorReduccion = static_cast<std::int64_t>(c) + 1;
        CicloActual = 0;
        // ceder is polled every 1000 positions when there are at least 1000 bets, and at every
        // position otherwise.
        const std::int32_t Y = c >= 1000 ? 1000 : 1;
        const std::int64_t N = par.numeroApuestas;
        std::vector<std::int32_t> elegidas;
        while (!obs.Detener) {
            elegidas.assign(1, Orden[1]);
            obs.eleccion(Orden[1]);
            std::int64_t picks = 1;
            bool sinResultado = false;
            for (std::int32_t q = 2; q <= c; ++q) {
                if (q % Y == 0 && obs.ceder()) return;
                const std::int32_t b = Orden[q];
                bool cubierta = false;
                for (const std::int32_t e : elegidas)
                    if (comunes(cond.fila(e), cond.fila(b)) >= h) {
                        cubierta = true;
                        break;
                    }
                if (cubierta) continue;
                // In counting mode, once N bets are taken, the next uncovered bet ends the cycle
                // and the rest stay uncovered.
                if (par.modoNumeroApuestas && picks == N) break;
                ++picks;
                // picks exceeds MejorReduccion only when this cycle would be larger than the best,
                // so the cycle is abandoned.
                if (picks > MejorReduccion) {
                    sinResultado = true;
                    break;
                }
                elegidas.push_back(b);
                obs.eleccion(b);
            }
            if (!sinResultado && picks < MejorReduccion) {
                registrar(elegidas, CicloActual + 1);
                // Stops after one cycle when neither counting mode nor cycles are on. It also
                // stops after a single pick, or in non-exact counting mode once N or fewer bets
                // suffice.
                if ((!par.modoNumeroApuestas && !par.ciclos) || picks == 1 ||
                    (par.modoNumeroApuestas && !par.exactas && picks <= N))
                    return;
            }
            finCiclo();
            barajar();
        }
    }

    // Same first-fit rule, but each pick marks every uncovered bet it covers, and the cycle stops
    // once the covered share reaches par.porcentaje. For example, c = 300 and 90 stop at 270
    // covered.
    void primerAjustePorcentaje() {
        const int h = 5 - t;
        // marca holds U for uncovered and K for covered. Swapping U and K after a cycle makes the
        // entries marked K read as uncovered, so the vector is never cleared.
        std::vector<std::uint8_t> marca(static_cast<std::size_t>(c) + 1, 0);
        std::uint8_t U = 0, K = 1;
        MejorReduccion = static_cast<std::int64_t>(c) + 1;
        CicloActual = 0;
        std::vector<std::int32_t> elegidas;
        while (!obs.Detener) {
            elegidas.clear();
            std::int64_t picks = 0, covered = 0;
            bool sinResultado = false;
            for (std::int32_t q = 1; q <= c; ++q) {
                // ceder is polled at every position, and a stop returns at once.
                if (obs.ceder()) return;
                const std::int32_t b = Orden[q];
                if (marca[b] != U) continue;
                marca[b] = K;
                ++covered;
                ++picks;
                if (picks > MejorReduccion) {
                    sinResultado = true;
                    break;
                }
                elegidas.push_back(b);
                obs.eleccion(b);
                for (std::int32_t d = 1; d <= c; ++d)
                    if (marca[d] == U && comunes(cond.fila(d), cond.fila(b)) >= h) {
                        marca[d] = K;
                        ++covered;
                    }
                if (covered * 100 / c >= par.porcentaje) break;
            }
            if (!sinResultado && picks < MejorReduccion) {
                registrar(elegidas, CicloActual + 1);
                if (!par.ciclos || picks == 1) return;
            }
            std::swap(U, K);
            finCiclo();
            obs.ceder();
            barajar();
        }
    }
};
