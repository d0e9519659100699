/*
 * Reduces a conditioned table of five-number bets to a smaller set in which every bet shares at
 * least 5 − tipo numbers with a chosen one, or, in percentage mode, until a set share of the table
 * is covered. ejecutar normalizes the caller's options, reads them into par_, picks one of three
 * families by n_ and tipo, and runs it. The first-fit families repeat cycles over a reshuffled
 * orden_, and registrar stores each smaller result in reducido_ and reports it. Progress, choices
 * and results go through the observer, whose Detener flag and ceder calls stop the search; exact
 * runs then pass the best result to AjustarApuestas.
 */
#include "Reduccion.h"

#include "AjustarApuestas.h"
#include "nucleo/Vecindario.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"

#include <algorithm>
#include <bit>
#include <limits>

// Skips leading spaces, takes one optional sign and the leading digits, and stops at the first
// other character, so text without digits yields 0. The magnitude is capped at the int32 maximum,
// so " -99999999999x" gives -2147483647.
std::int64_t ValorTexto(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        negativo = texto[i++] == QLatin1Char('-');
    std::int64_t valor = 0;
    for (; i < texto.size() && texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9'); ++i) {
        valor = valor * 10 + (texto[i].unicode() - '0');
        if (valor > std::numeric_limits<std::int32_t>::max())
            valor = std::numeric_limits<std::int32_t>::max();
    }
    return negativo ? -valor : valor;
}

void NormalizarOpciones(OpcionesReduccion& o) {
    // Empty text or values above 100 become "100", while zero or negative percentages pass
    // unchanged; a bet count that is empty, has no leading digits or is not positive becomes "1",
    // so later code sees N of at least 1.
    if (o.porcentaje.isEmpty() || ValorTexto(o.porcentaje) > 100) o.porcentaje = QStringLiteral("100");
    if (o.numeroApuestas.isEmpty() || ValorTexto(o.numeroApuestas) <= 0)
        o.numeroApuestas = QStringLiteral("1");
}

ParametrosReduccion LeerParametros(const OpcionesReduccion& o) {
    ParametrosReduccion p;
    // tipo is clamped to 0..3 and porcentaje is floored at -32768 before narrowing; exact mode
    // forces 100, so unless the greedy family applies an exact run uses plain first fit.
    p.tipo = std::clamp(o.tipo, 0, 3);
    p.porcentaje = static_cast<int>(std::max<std::int64_t>(ValorTexto(o.porcentaje), -32768));
    p.numeroApuestas = static_cast<std::int32_t>(ValorTexto(o.numeroApuestas));
    p.modoNumeroApuestas = o.modoNumeroApuestas;
    p.ciclos = o.ciclos;
    p.aleatorio = o.aleatorio;
    p.exactas = o.apuestasExactas;
    if (p.exactas) p.porcentaje = 100;
    return p;
}

FamiliaReduccion ElegirFamilia(int n, const ParametrosReduccion& p) {
    // Greedy handles tipo up to 2 below 25 numbers but only up to 1 from 25 on; for example n = 30
    // with tipo 2 goes to first fit, the plain one when a bet count is set or the percentage is
    // 100.
    const bool voraz = n < 25 ? p.tipo <= 2 : p.tipo <= 1;
    if (voraz) return FamiliaReduccion::Voraz;
    if (p.modoNumeroApuestas || p.porcentaje == 100) return FamiliaReduccion::PrimerAjuste;
    return FamiliaReduccion::PrimerAjustePorcentaje;
}

Reduccion::Reduccion(const TablaApuestas& condicionado, const std::vector<std::uint8_t>& numerosBase,
                     bool sistemaCompleto, OpcionesReduccion& opciones, Aleatorio& aleatorio,
                     ObservadorReduccion& observador)
    : condicionado_(condicionado), base_(numerosBase), completo_(sistemaCompleto), opciones_(opciones),
      aleatorio_(aleatorio), obs_(observador) {}

Reduccion::~Reduccion() = default;

// Resets the generator to a fixed seed, announces the unreduced table of c_ bets as the starting
// best, normalizes and reads options, then dispatches; nothing is searched when the table is
// empty.
void Reduccion::ejecutar() {
    n_ = static_cast<int>(base_.size());
    c_ = static_cast<std::int32_t>(condicionado_.filas());

    // Preparación.
    aleatorio_.reiniciar(1234);
    ciclo_ = 0;
    obs_.Detener = false;
    obs_.titulo(TextoReduciendo());
    obs_.textoCiclo(QStringLiteral("0"));
    barraVacia();
    obs_.tipo(TextoTipoReduccion(opciones_.tipo));
    MejorResultado inicial;
    inicial.apuestas = c_;
    inicial.textoApuestas = Formato::cuenta(c_);
    inicial.textoPrecio = Formato::dinero(c_);
    obs_.mejor(inicial);
    // Normalization writes back into the caller's options and must come before LeerParametros,
    // which relies on the defaults it fills.
    NormalizarOpciones(opciones_);
    par_ = LeerParametros(opciones_);

    // orden_ starts as the identity, so the first cycle visits rows in table order and later
    // cycles in barajar's order.
    orden_.resize(static_cast<std::size_t>(c_));
    for (std::int32_t i = 0; i < c_; ++i)
        orden_[static_cast<std::size_t>(i)] = i;

    if (c_ > 0) {
        switch (ElegirFamilia(n_, par_)) {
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
    }
    barraVacia();
    obs_.Detener = true;

    // El ajuste a número exacto se hace sobre el mejor ciclo terminado; se mira que haya resultado
    // (no solo CicloActual > 0), porque el primer ajuste puede acabar en su primer ciclo sin contarlo.
    if (par_.exactas && hayResultado_) {
        obs_.ocultarDetener();
        barraVacia();
        obs_.titulo(TextoAjustandoApuestas());
        // AjustarApuestas works on reducido_ in place, aiming at par_.numeroApuestas; a new best
        // is reported, tagged with the cycle of the result it started from, only when it returns
        // true.
        if (AjustarApuestas(reducido_, par_.numeroApuestas, condicionado_, base_, aleatorio_, obs_)) {
            MejorResultado r;
            r.apuestas = reducido_.filas();
            r.ciclo = cicloMejor_;
            r.textoApuestas = Formato::cuenta(r.apuestas);
            r.tooltip = TooltipCiclo(cicloMejor_);
            r.textoPrecio = Formato::dinero(r.apuestas);
            obs_.mejor(r);
        }
    }
    // orden_ is released at the end because ejecutar rebuilds it on every call.
    orden_.clear();
    orden_.shrink_to_fit();
}

void Reduccion::barra(int valor) {
    // Sends only changes, so the per-row progress calls in the loops reach the observer about once
    // per percent.
    if (valor == ultimaBarra_) return;
    ultimaBarra_ = valor;
    obs_.porcentaje(valor);
}

void Reduccion::barraVacia() {
    ultimaBarra_ = 0;
    obs_.porcentaje(0);
}

// Returns true and marks the run stopped when the observer asks; callers then return at once,
// keeping the best result registered so far.
bool Reduccion::ceder() {
    if (obs_.ceder()) {
        detenida_ = true;
        return true;
    }
    return false;
}

void Reduccion::terminarCiclo() {
    ++ciclo_;
    obs_.textoCiclo(QString::number(ciclo_));
    obs_.cicloTerminado(ciclo_);
}

// Counts the five-number sets within cambios swaps of a bet, itself included, by replacing d
// positions with d of the n_ − 5 unused ones; for n_ = 10 and cambios = 1 this is 1 + 5·5 = 26.
std::int64_t Reduccion::tamanoVecindad(int cambios) const {
    std::int64_t total = 0;
    for (int d = 0; d <= cambios; ++d)
        total += Binomial(5, d) * Binomial(n_ - 5, d);
    return total;
}

void Reduccion::barajar() {
    // Random mode seeds from the clock; otherwise the seed depends only on the cycle number, so
    // each cycle's order is reproducible.
    if (par_.aleatorio)
        aleatorio_.sembrarConReloj();
    else
        aleatorio_.reiniciar(static_cast<std::uint32_t>(ciclo_ + 1234));
    const std::size_t c = orden_.size();
    for (std::size_t i = 0; i < c; ++i) {
        const auto j = static_cast<std::size_t>(aleatorio_.fraccion() * static_cast<double>(c));
        std::swap(orden_[i], orden_[j]);
    }
}

// Table rows are 1-based and hold 1-based positions into base_; each chosen row becomes six bytes,
// the five mapped numbers and a zero, replacing any previous reducido_, and the best count and
// cycle are updated before reporting.
void Reduccion::registrar(const std::vector<std::int32_t>& elegidas, std::int64_t ciclo) {
    const std::int64_t cuenta = static_cast<std::int64_t>(elegidas.size());
    reducido_ = TablaApuestas(6, cuenta);
    std::uint8_t* d = reducido_.datos().data();
    for (const std::int32_t e : elegidas) {
        const std::uint8_t* o = condicionado_.fila(e + 1);
        for (int k = 0; k < 5; ++k)
            d[k] = base_[o[k] - 1];
        d[5] = 0;
        d += 6;
    }
    mejorCuenta_ = cuenta;
    cicloMejor_ = ciclo;
    hayResultado_ = true;
    MejorResultado r;
    r.apuestas = cuenta;
    r.ciclo = ciclo;
    r.textoApuestas = Formato::cuenta(cuenta);
    r.tooltip = TooltipCiclo(ciclo);
    r.textoPrecio = Formato::dinero(cuenta);
    obs_.mejor(r);
}

namespace {

// Máscara de posiciones de una fila en forma índice.
std::uint64_t Mascara(const std::uint8_t* fila) {
    std::uint64_t m = 0;
    for (int k = 0; k < 5; ++k)
        m |= std::uint64_t(1) << (fila[k] - 1);
    return m;
}

// Posiciones 0..n−1 de una fila en forma índice.
void Posiciones(const std::uint8_t* fila, std::uint8_t* p) {
    for (int k = 0; k < 5; ++k)
        p[k] = static_cast<std::uint8_t>(fila[k] - 1);
}

} // namespace

// Primer ajuste: se elige cada apuesta, en el orden actual, que no comparta h números con ninguna
// elegida antes. "Ya cubierta" es una bandera por rango que cada elección pone en su vecindad; si la
// vecindad es mayor que el sistema, sale más barato comparar máscaras con las elegidas.
void Reduccion::primerAjuste() {
    // A bet counts as covered when it shares at least h numbers with a chosen one, that is, when
    // it differs in at most tipo positions.
    const int h = 5 - par_.tipo;
    const int cambios = par_.tipo;
    const Vecindario vec(n_);
    const bool porVecindad = tamanoVecindad(cambios) <= c_;
    std::vector<std::int32_t> rangoFila;
    std::vector<std::uint8_t> cubierta;
    std::vector<std::uint64_t> mascara;
    if (porVecindad) {
        rangoFila.resize(static_cast<std::size_t>(c_));
        for (std::int32_t i = 0; i < c_; ++i) {
            std::uint8_t p[5];
            Posiciones(condicionado_.fila(i + 1), p);
            rangoFila[static_cast<std::size_t>(i)] = vec.rango(p);
        }
        // cubierta is indexed by rank among all five-subsets of n_, so neighbours outside the
        // table are marked too and simply never looked up.
        cubierta.resize(static_cast<std::size_t>(vec.totalApuestas()));
    } else {
        mascara.resize(static_cast<std::size_t>(c_));
        for (std::int32_t i = 0; i < c_; ++i)
            mascara[static_cast<std::size_t>(i)] = Mascara(condicionado_.fila(i + 1));
    }
    std::vector<std::uint64_t> mascaraElegidas;
    auto elegir = [&](std::int32_t b) {
        if (porVecindad) {
            std::uint8_t p[5];
            Posiciones(condicionado_.fila(b + 1), p);
            // The bet's own rank is marked separately because the neighbour loop starts at one
            // swap.
            cubierta[static_cast<std::size_t>(rangoFila[static_cast<std::size_t>(b)])] = 1;
            for (int d = 1; d <= cambios; ++d)
                vec.intercambios(p, d, [&](std::int32_t r) { cubierta[static_cast<std::size_t>(r)] = 1; });
        } else {
            mascaraElegidas.push_back(mascara[static_cast<std::size_t>(b)]);
        }
    };
    auto yaCubierta = [&](std::int32_t b) {
        if (porVecindad)
            return cubierta[static_cast<std::size_t>(rangoFila[static_cast<std::size_t>(b)])] != 0;
        const std::uint64_t m = mascara[static_cast<std::size_t>(b)];
        for (const std::uint64_t e : mascaraElegidas)
            if (std::popcount(e & m) >= h) return true;
        return false;
    };

    // Starting the best count at c_ + 1 lets the first complete pass always register.
    mejorCuenta_ = static_cast<std::int64_t>(c_) + 1;
    ciclo_ = 0;
    // Yields to the observer every 1000 rows on tables of at least 1000 rows, and at every row on
    // smaller ones.
    const std::int32_t Y = c_ >= 1000 ? 1000 : 1;
    const std::int64_t N = par_.numeroApuestas;
    std::vector<std::int32_t> elegidas;
    for (;;) {
        if (obs_.Detener) {
            detenida_ = true;
            return;
        }
        if (porVecindad)
            std::fill(cubierta.begin(), cubierta.end(), std::uint8_t(0));
        else
            mascaraElegidas.clear();
        elegidas.clear();
        // The first row in order is always chosen, which is why the scan starts at q = 2.
        const std::int32_t primera = orden_[0];
        elegidas.push_back(primera);
        obs_.eleccion(primera + 1);
        elegir(primera);
        std::int64_t elegidasCuenta = 1;
        bool sinResultado = false;
        for (std::int32_t q = 2; q <= c_; ++q) {
            barra(static_cast<int>(std::int64_t(q) * 100 / c_));
            if (q % Y == 0 && ceder()) return;
            const std::int32_t b = orden_[static_cast<std::size_t>(q - 1)];
            if (yaCubierta(b)) continue;
            // In number mode the cycle ends when an uncovered bet appears after N are chosen, so
            // the count never exceeds N and the remaining bets stay uncovered.
            if (par_.modoNumeroApuestas && elegidasCuenta == N) break;
            ++elegidasCuenta;
            // Passing the best count means this cycle cannot improve, so it is abandoned and not
            // registered.
            if (elegidasCuenta > mejorCuenta_) {
                sinResultado = true;
                break;
            }
            elegidas.push_back(b);
            obs_.eleccion(b + 1);
            elegir(b);
        }
        if (!sinResultado && elegidasCuenta < mejorCuenta_) {
            registrar(elegidas, ciclo_ + 1);
            // Ends after a registered result when cycling is off outside number mode, when only
            // one bet was chosen, which no cycle can beat, or in non-exact number mode, where
            // count ≤ N always holds; otherwise the loop ends only through Detener or ceder.
            if ((!par_.modoNumeroApuestas && !par_.ciclos) || elegidasCuenta == 1 ||
                (par_.modoNumeroApuestas && !par_.exactas && elegidasCuenta <= N))
                return;
        }
        // The next cycle uses a reshuffled orden_; the covering state is cleared at the top of the
        // loop.
        terminarCiclo();
        barajar();
        barraVacia();
    }
}

// Primer ajuste por porcentaje: marcas U/K por apuesta que se intercambian entre ciclos (las que un
// ciclo dejó sin cubrir cuentan como cubiertas en el siguiente).
void Reduccion::primerAjustePorcentaje() {
    const int h = 5 - par_.tipo;
    const int cambios = par_.tipo;
    const Vecindario vec(n_);
    const bool porVecindad = tamanoVecindad(cambios) <= c_;
    std::vector<std::int32_t> filaDeRango;
    std::vector<std::uint64_t> mascara;
    if (porVecindad) {
        // Maps each rank to its table row, with -1 for five-subsets outside the table, so those
        // neighbours add nothing to coverage.
        filaDeRango.assign(static_cast<std::size_t>(vec.totalApuestas()), -1);
        for (std::int32_t i = 0; i < c_; ++i) {
            std::uint8_t p[5];
            Posiciones(condicionado_.fila(i + 1), p);
            filaDeRango[static_cast<std::size_t>(vec.rango(p))] = i;
        }
    } else {
        mascara.resize(static_cast<std::size_t>(c_));
        for (std::int32_t i = 0; i < c_; ++i)
            mascara[static_cast<std::size_t>(i)] = Mascara(condicionado_.fila(i + 1));
    }
    std::vector<std::uint8_t> marca(static_cast<std::size_t>(c_), 0);
    // marca holds U for rows not yet covered and K for covered ones; swapping the two values at
    // the end of a cycle avoids clearing the array.
    std::uint8_t U = 0, K = 1;

    mejorCuenta_ = static_cast<std::int64_t>(c_) + 1;
    ciclo_ = 0;
    std::vector<std::int32_t> elegidas;
    for (;;) {
        if (obs_.Detener) {
            detenida_ = true;
            return;
        }
        elegidas.clear();
        std::int64_t elegidasCuenta = 0;
        std::int64_t cubiertas = 0;
        bool sinResultado = false;
        auto cubrir = [&](std::int32_t d) {
            std::uint8_t& m = marca[static_cast<std::size_t>(d)];
            if (m == U) {
                m = K;
                ++cubiertas;
            }
        };
        for (std::int32_t q = 1; q <= c_; ++q) {
            barra(static_cast<int>(std::int64_t(q) * 100 / c_));
            // Unlike plain first fit, this loop yields to the observer at every row.
            if (ceder()) return;
            const std::int32_t b = orden_[static_cast<std::size_t>(q - 1)];
            // A chosen bet covers itself, so cubiertas counts it before its neighbours.
            if (marca[static_cast<std::size_t>(b)] != U) continue;
            marca[static_cast<std::size_t>(b)] = K;
            ++cubiertas;
            ++elegidasCuenta;
            if (elegidasCuenta > mejorCuenta_) {
                sinResultado = true;
                break;
            }
            elegidas.push_back(b);
            obs_.eleccion(b + 1);
            if (porVecindad) {
                std::uint8_t p[5];
                Posiciones(condicionado_.fila(b + 1), p);
                for (int d = 1; d <= cambios; ++d)
                    vec.intercambios(p, d, [&](std::int32_t r) {
                        const std::int32_t f = filaDeRango[static_cast<std::size_t>(r)];
                        if (f >= 0) cubrir(f);
                    });
            } else {
                const std::uint64_t mb = mascara[static_cast<std::size_t>(b)];
                // Scans every row for each choice; b itself matches but is already K, so cubrir
                // does not count it twice.
                for (std::int32_t d = 0; d < c_; ++d)
                    if (std::popcount(mascara[static_cast<std::size_t>(d)] & mb) >= h) cubrir(d);
            }
            // Integer percentage of covered rows; with c_ = 200 and porcentaje 90 the cycle stops
            // at 180 covered, since 179·100/200 gives 89.
            if (cubiertas * 100 / c_ >= par_.porcentaje) break;
        }
        if (!sinResultado && elegidasCuenta < mejorCuenta_) {
            registrar(elegidas, ciclo_ + 1);
            // Only disabled cycling or a one-bet result ends the search here; otherwise cycles run
            // until the observer stops them.
            if (!par_.ciclos || elegidasCuenta == 1) return;
        }
        std::swap(U, K);
        terminarCiclo();
        barraVacia();
        // Its return value is not checked; the loop stops only through Detener at the top or ceder
        // inside the scan.
        obs_.ceder();
        barajar();
    }
}
