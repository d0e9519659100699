// Familia voraz: cada elección es la primera apuesta, en el orden actual, con la cobertura más alta
// (cuántas condicionadas sin cubrir tiene a distancia r). Las apuestas se direccionan por su rango
// entre los números marcados; la cobertura se guarda por posición en el orden, con una cota superior
// por bloque de 64 posiciones para saltar bloques sin volver a recorrerlos.
#include "Reduccion.h"

#include "nucleo/Vecindario.h"
#include "nucleo/Combinatoria.h"

#include <algorithm>

namespace {

constexpr int BitsBloque = 6;
constexpr std::int32_t TamanoBloque = 1 << BitsBloque;

} // namespace

void Reduccion::voraz() {
    const int cambios = par_.tipo; // radio r = 2·cambios
    const Vecindario vec(n_);
    const std::size_t c = static_cast<std::size_t>(c_);

    std::vector<std::uint8_t> posiciones(c * 5);
    std::vector<std::int32_t> rangoFila(c);
    for (std::size_t i = 0; i < c; ++i) {
        std::uint8_t* p = &posiciones[i * 5];
        const std::uint8_t* fila = condicionado_.fila(static_cast<std::int64_t>(i) + 1);
        for (int k = 0; k < 5; ++k)
            p[k] = static_cast<std::uint8_t>(fila[k] - 1);
        rangoFila[i] = vec.rango(p);
    }
    // posicionDeRango: posición en el orden actual de la condicionada de ese rango, −1 si no lo es.
    std::vector<std::int32_t> posicionDeRango(static_cast<std::size_t>(vec.totalApuestas()), -1);
    auto recolocar = [&] {
        for (std::size_t q = 0; q < c; ++q)
            posicionDeRango[static_cast<std::size_t>(rangoFila[static_cast<std::size_t>(orden_[q])])] =
                static_cast<std::int32_t>(q);
    };
    recolocar();

    // Cobertura inicial, por fila.
    std::vector<std::int32_t> coberturaInicial(c);
    if (completo_) {
        std::int32_t tam = 1;
        if (cambios >= 1) tam += static_cast<std::int32_t>(5 * Binomial(n_ - 5, 1));
        if (cambios >= 2) tam += static_cast<std::int32_t>(10 * Binomial(n_ - 5, 2));
        std::fill(coberturaInicial.begin(), coberturaInicial.end(), tam);
    } else {
        obs_.textoCiclo(TextoAnalizandoCiclo());
        for (std::size_t b = 0; b < c; ++b) {
            const std::int64_t b1 = static_cast<std::int64_t>(b) + 1;
            if (b1 % 800 == 0) {
                barra(static_cast<int>(b1 * 100 / c_));
                if (ceder()) {
                    obs_.textoCiclo(QStringLiteral("0"));
                    return;
                }
            }
            std::int32_t cuenta = 1;
            for (int d = 1; d <= cambios; ++d)
                vec.intercambios(&posiciones[b * 5], d, [&](std::int32_t r) {
                    cuenta += posicionDeRango[static_cast<std::size_t>(r)] >= 0;
                });
            coberturaInicial[b] = cuenta;
        }
    }
    obs_.textoCiclo(QStringLiteral("0"));
    barraVacia();
    mejorCuenta_ = static_cast<std::int64_t>(c_) + 1;
    const std::int32_t M = *std::max_element(coberturaInicial.begin(), coberturaInicial.end());

    const std::size_t bloques = (c + TamanoBloque - 1) / TamanoBloque;
    std::vector<std::int32_t> cobertura(c);        // por posición en el orden
    std::vector<std::uint8_t> cubierta(c);         // por posición: alguna elección a distancia <= r
    std::vector<std::int32_t> cotaBloque(bloques); // cota superior de la cobertura del bloque
    auto maximoBloque = [&](std::size_t blq) {
        const std::size_t desde = blq << BitsBloque, hasta = std::min(c, desde + TamanoBloque);
        std::int32_t m = cobertura[desde];
        for (std::size_t i = desde + 1; i < hasta; ++i)
            m = std::max(m, cobertura[i]);
        return m;
    };
    // Primera posición >= S con cobertura T; las anteriores a S tienen menos de T.
    auto primeraConValor = [&](std::int32_t T, std::size_t S) -> std::ptrdiff_t {
        std::size_t q = S;
        while (q < c) {
            const std::size_t blq = q >> BitsBloque;
            const std::size_t fin = std::min(c, (blq + 1) << BitsBloque);
            if (cotaBloque[blq] >= T) {
                for (std::size_t i = q; i < fin; ++i)
                    if (cobertura[i] == T) return static_cast<std::ptrdiff_t>(i);
                cotaBloque[blq] = maximoBloque(blq);
            }
            q = fin;
        }
        return -1;
    };
    // Descuenta una unidad a la cobertura de u y de toda condicionada a distancia <= r de u.
    auto descontarVecindad = [&](const std::uint8_t* p, std::int32_t posU) {
        --cobertura[static_cast<std::size_t>(posU)];
        for (int d = 1; d <= cambios; ++d)
            vec.intercambios(p, d, [&](std::int32_t r) {
                const std::int32_t pw = posicionDeRango[static_cast<std::size_t>(r)];
                if (pw >= 0) --cobertura[static_cast<std::size_t>(pw)];
            });
    };
    // Si la condicionada de rango r acaba de quedar cubierta, la marca y descuenta su vecindad.
    auto cubrir = [&](std::int32_t r) {
        const std::int32_t pu = posicionDeRango[static_cast<std::size_t>(r)];
        if (pu < 0 || cubierta[static_cast<std::size_t>(pu)]) return;
        cubierta[static_cast<std::size_t>(pu)] = 1;
        const std::int32_t fila = orden_[static_cast<std::size_t>(pu)];
        descontarVecindad(&posiciones[static_cast<std::size_t>(fila) * 5], pu);
    };

    const std::int64_t N = par_.numeroApuestas;
    std::vector<std::int32_t> elegidas;
    for (;;) {
        for (std::size_t q = 0; q < c; ++q)
            cobertura[q] = coberturaInicial[static_cast<std::size_t>(orden_[q])];
        std::fill(cubierta.begin(), cubierta.end(), std::uint8_t(0));
        for (std::size_t blq = 0; blq < bloques; ++blq)
            cotaBloque[blq] = maximoBloque(blq);
        elegidas.clear();
        std::int64_t cubiertas = 0;
        std::int64_t elegidasCuenta = 0;
        std::int32_t T = M;
        std::size_t S = 0;
        bool sinResultado = false;
        for (;;) {
            // Elección: la primera posición con la cobertura máxima. T es siempre >= el máximo.
            std::ptrdiff_t q = -1;
            for (;;) {
                q = primeraConValor(T, S);
                if (q >= 0 || T <= 0) break;
                T = std::min(T - 1, *std::max_element(cotaBloque.begin(), cotaBloque.end()));
                S = 0;
            }
            if (q < 0) q = 0;
            S = static_cast<std::size_t>(q) + 1;
            const std::int32_t B = cobertura[static_cast<std::size_t>(q)];
            cubiertas += B;
            ++elegidasCuenta;
            if (elegidasCuenta >= mejorCuenta_) {
                sinResultado = true;
                break;
            }
            // Actualización de las cuentas.
            const std::int32_t fila = orden_[static_cast<std::size_t>(q)];
            const std::uint8_t* p = &posiciones[static_cast<std::size_t>(fila) * 5];
            if (cambios == 0) {
                --cobertura[static_cast<std::size_t>(q)];
            } else {
                cubrir(rangoFila[static_cast<std::size_t>(fila)]);
                vec.intercambios(p, 1, cubrir);
                if (cambios >= 2) {
                    int paso = 0;
                    bool parar = false;
                    vec.intercambios(p, 2, [&](std::int32_t r) {
                        if (parar) return;
                        if ((paso++ & 63) == 0 && ceder()) {
                            parar = true;
                            return;
                        }
                        cubrir(r);
                    });
                    if (parar) return;
                }
            }
            elegidas.push_back(fila);
            obs_.eleccion(fila + 1);
            const int a = static_cast<int>(cubiertas * 100 / c_);
            barra(a);
            if (ceder()) return;
            const bool sigue = (par_.modoNumeroApuestas && !par_.exactas)
                                   ? a < 100 && (par_.ciclos || elegidasCuenta != N)
                                   : a < par_.porcentaje;
            if (!sigue) break;
        }
        terminarCiclo();
        if (!sinResultado && elegidasCuenta < mejorCuenta_) {
            registrar(elegidas, ciclo_);
            if (elegidasCuenta == 1 || (par_.modoNumeroApuestas && !par_.exactas && elegidasCuenta <= N))
                return;
        }
        barajar();
        if (!par_.ciclos) return;
        recolocar();
    }
}
