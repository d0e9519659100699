// Con b apuestas fijas se minimiza el peso de lo que falta; cuando no falta nada se guarda la solución y
// se quita la elegida que menos descubre, como en el recocido. Los pesos sustituyen a la temperatura: un
// hueco que no se deja cubrir se vuelve cada vez más caro de dejar, y la búsqueda sale sola de donde se
// atasca sin aceptar pasos al azar.
#include "BusquedaPonderada.h"

#include "CadenaOptimizacion.h"
#include "ComunOptimizacion.h"
#include "nucleo/Combinatoria.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Paso entero: con vecindades y elegidas pequeñas (vecindad × elegidas hasta aquí) cada paso quita la
// elegida que menos peso pierde y mete, de todas las candidatas que cubren una que falta, la que más
// gana. Medido a 20 s con un hilo: 13 números "4 (n-1)" 48 apuestas (recocido 50), 15 números 109
// (recocido 110, paso de cambio 112), 15 "3 (n-2)" 13 como el recocido; a 60 s, 48 (50) y 108 (109).
// Con 18 números (66 × 295) cada paso ya cuesta demasiado (278 a 5 s, recocido 275): más arriba, el
// paso de cambio.
constexpr std::int64_t TrabajoPasoEntero = 9000;
// Pasos durante los que lo que salió no vuelve (y, en el paso entero, lo que entró no sale): corta los
// vaivenes entre dos. Con 10 o con 1 se llegaba más arriba que con 3.
constexpr std::int64_t Tenencia = 3;
// En el paso de cambio, rechazos tras los que la que falta sube de peso. Subirla en cada rechazo hace
// que pronto valga más que cientos de cubiertas y la búsqueda se pierde con cientos sin cubrir. Con los
// pasos de hoy, 100.000 (frente a 1.000, 10.000 y 1.000.000) llega más abajo en 60 s, un hilo: 1.017 y
// 152 en las filas filtradas de 54 y 30 números (con 10.000, 1.041 y 153), 2.831 en 30 "4 (n-1)" (2.834).
constexpr std::int64_t RechazosPorSubida = 100000;
// En el paso entero, con más que tantas por cubrir solo sube el peso de la elegida al azar: subirlos
// todos costaría más que el paso.
constexpr std::size_t SubirTodasHasta = 256;
// Los pesos se reparten a la mitad al llegar aquí: no se desbordan y lo aprendido se olvida poco a poco.
constexpr std::uint32_t PesoMaximo = 1u << 24;

int NEsimo(std::uint64_t m, int k) {
    for (int i = 0; i < k; ++i)
        m &= m - 1;
    return std::countr_zero(m);
}

// Cuenta de las que no son candidatas: ni 0 ni 1 ni 2.
constexpr std::int32_t NoCandidata = 1 << 30;

// Una cadena con sus propias cuentas: por cada condicionada, cuántas elegidas la cubren y el o exclusivo
// de sus rangos (con una sola, es ella); por cada elegida, el peso que perdería al salir. Así la que
// menos pierde se busca sin recorrer vecindades, y añadir o quitar cuesta una vecindad como en el
// recocido.
class CadenaPonderada final : public CadenaBusqueda {
  public:
    CadenaPonderada(const TablasOptimizacion& t, const MetaOptimizacion& m, std::uint32_t semilla,
                    std::int64_t cadaCuanto)
        : t_(t), m_(m), cadaCuanto_(cadaCuanto), partes_(t.numeros(), t.comunes()), porCuatro_(t.numeros()) {
        az_.reiniciar(semilla);
        const auto total = static_cast<std::size_t>(t.totalApuestas());
        cuenta_.assign(total, NoCandidata);
        unaSola_.assign(total, 0);
        peso_.assign(total, 1);
        posFalta_.assign(total, -1);
        pos_.assign(total, -1);
        tabu_.assign(total, -1);
        unicas_.iniciar(total);
        for (const std::int32_t r : t.candidatas()) {
            cuenta_[static_cast<std::size_t>(r)] = 0;
            meterFalta(r);
        }
    }

    bool empezar(const std::vector<std::int32_t>& inicio, const PararOptimizacion& parar) override {
        std::int64_t vistas = 0;
        for (const std::int32_t r : inicio) {
            if (++vistas % cadaCuanto_ == 0 && parar()) return false;
            anadir(r);
        }
        mejorCubiertas_ = cubiertas();
        mejorTamano_ = m_.maximizar || !cubierto() ? m_.inicio + 1 : m_.inicio;
        entero_ = t_.vecindadMaxima() * static_cast<std::int64_t>(elegidas_.size()) <= TrabajoPasoEntero;
        return true;
    }

    FinCadena correr(std::int64_t hasta, const PararOptimizacion& parar, Control& comun,
                     bool principal) override {
        for (;;) {
            while (!m_.maximizar && cubierto()) {
                const auto tamano = static_cast<std::int64_t>(elegidas_.size());
                if (tamano < mejorTamano_) {
                    mejorTamano_ = tamano;
                    if (mejorTamano_ < m_.inicio || !hayMejor_) guardar(comun, principal);
                }
                if (mejorTamano_ <= m_.cota) return FinCadena::Cota;
                quitar(menosNecesaria(false));
            }
            if (m_.maximizar) {
                if (cubiertas() > mejorCubiertas_) guardar(comun, principal);
                if (faltan_.empty()) return FinCadena::Cota;
            }
            if (pasos_ >= hasta) return FinCadena::Pasos;
            if (pasos_ % cadaCuanto_ == 0 && parar()) return FinCadena::Parada;
            ++pasos_;
            paso();
        }
    }

    std::int64_t clave() const override { return m_.maximizar ? -mejorCubiertas_ : mejorTamano_; }
    bool hayMejor() const override { return hayMejor_; }
    const std::vector<std::int32_t>& mejor() const override { return mejor_; }
    std::int64_t pasos() const override { return pasos_; }

  private:
    std::int64_t cubiertas() const {
        return static_cast<std::int64_t>(t_.candidatas().size()) - static_cast<std::int64_t>(faltan_.size());
    }
    bool cubierto() const { return cubiertas() >= m_.requeridas; }
    std::int32_t azar(std::int64_t m) {
        const auto v = static_cast<std::int64_t>(az_.fraccion() * static_cast<double>(m));
        return static_cast<std::int32_t>(std::min(v, m - 1));
    }

    void guardar(Control& comun, bool principal) {
        mejor_ = elegidas_;
        mejorCubiertas_ = cubiertas();
        hayMejor_ = true;
        comun.mejoro(clave(), static_cast<std::int64_t>(mejor_.size()), mejorCubiertas_);
        if (principal) comun.informar();
    }

    void anadir(std::int32_t r) {
        const auto i = elegidas_.size();
        pos_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(i);
        elegidas_.push_back(r);
        perdida_.push_back(0);
        desde_.push_back(pasos_);
        unicas_.asegurar(i);
        porCuatro_.cambiar(t_.mascara(r), 1);
        t_.vecindad(r, [&](std::int32_t x) {
            const auto ix = static_cast<std::size_t>(x);
            std::int32_t& k = cuenta_[ix];
            if (k == NoCandidata) return;
            unaSola_[ix] ^= r;
            if (++k == 1) {
                sacarFalta(x);
                perdida_[i] += peso_[ix];
                unicas_.meter(i, x, t_.mascara(x));
            } else if (k == 2) {
                const auto otra = static_cast<std::size_t>(pos_[static_cast<std::size_t>(unaSola_[ix] ^ r)]);
                perdida_[otra] -= peso_[ix];
                unicas_.sacar(otra, x);
            }
        });
    }
    void quitar(std::int32_t r) {
        porCuatro_.cambiar(t_.mascara(r), -1);
        t_.vecindad(r, [&](std::int32_t x) {
            const auto ix = static_cast<std::size_t>(x);
            std::int32_t& k = cuenta_[ix];
            if (k == NoCandidata) return;
            unaSola_[ix] ^= r;
            if (--k == 0) {
                meterFalta(x);
            } else if (k == 1) {
                const auto otra = static_cast<std::size_t>(pos_[static_cast<std::size_t>(unaSola_[ix])]);
                perdida_[otra] += peso_[ix];
                unicas_.meter(otra, x, t_.mascara(x));
            }
        });
        const auto i = static_cast<std::size_t>(pos_[static_cast<std::size_t>(r)]);
        const std::int32_t ultima = elegidas_.back();
        unicas_.quitarHueco(i, elegidas_.size() - 1);
        elegidas_[i] = ultima;
        perdida_[i] = perdida_.back();
        desde_[i] = desde_.back();
        pos_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(i);
        elegidas_.pop_back();
        perdida_.pop_back();
        desde_.pop_back();
        pos_[static_cast<std::size_t>(r)] = -1;
    }

    // La elegida que menos peso pierde al salir (la más antigua si empatan); con 'conTabu', sin las
    // que acaban de entrar mientras haya otras.
    std::int32_t menosNecesaria(bool conTabu) const {
        std::size_t mejor = elegidas_.size();
        for (std::size_t i = 0; i < elegidas_.size(); ++i) {
            if (conTabu && tabu_[static_cast<std::size_t>(elegidas_[i])] > pasos_) continue;
            if (mejor == elegidas_.size() || perdida_[i] < perdida_[mejor] ||
                (perdida_[i] == perdida_[mejor] && desde_[i] < desde_[mejor]))
                mejor = i;
        }
        return mejor < elegidas_.size() ? elegidas_[mejor] : menosNecesaria(false);
    }

    // Peso de lo que falta y cubriría v (no elegida): por partes, sin recorrer su vecindad.
    std::int64_t ganancia(std::int32_t v) const {
        const auto iv = static_cast<std::size_t>(v);
        return partes_.cubriria(t_.mascara(v)) + (cuenta_[iv] == 0 ? partes_.ultimo() * peso_[iv] : 0);
    }

    // Una candidata no elegida que cambia de 1 a 'cambios' números de u; −1 si la que sale no vale.
    std::int32_t cercana(std::uint64_t mu) {
        const int n = t_.numeros();
        const int d = 1 + azar(t_.cambios());
        std::uint64_t m = mu;
        for (int k = 0; k < d; ++k) {
            const std::uint64_t dentro = m & mu;
            m &= ~(std::uint64_t(1) << NEsimo(dentro, azar(Bits(dentro))));
        }
        const std::uint64_t todos = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
        for (int k = 0; k < d; ++k) {
            const std::uint64_t libres = todos & ~m & ~mu;
            if (!libres) return -1;
            m |= std::uint64_t(1) << NEsimo(libres, azar(Bits(libres)));
        }
        const std::int32_t v = t_.rangoMascara(m);
        return t_.candidata(v) && pos_[static_cast<std::size_t>(v)] < 0 ? v : -1;
    }

    // Peso que se gana cambiando 'sale' por 'entra'.
    std::int64_t ganancia(std::int32_t sale, std::int32_t entra) const {
        const std::uint64_t me = t_.mascara(entra);
        const int h = t_.comunes();
        std::int64_t g = 0;
        // Lo que solo cubre 'sale' está en su lista.
        const Unicas& u = unicas_.de(static_cast<std::size_t>(pos_[static_cast<std::size_t>(sale)]));
        for (std::size_t k = 0; k < u.rangos.size(); ++k)
            if (Bits(u.mascaras[k] & me) < h) g -= peso_[static_cast<std::size_t>(u.rangos[k])];
        return g + ganancia(entra);
    }

    // Un cambio como los del recocido: entra una candidata que cubre u y sale una elegida a un número de
    // ella (o cualquiera). Se acepta si no pierde peso; si lo pierde, u pesa uno más. Aceptar además
    // pérdidas con probabilidad exp(ganancia / T), T de 0,2 o 0,3, ganó al recocido a 5 s pero no a
    // 20 s (30 números "4 (n-1)" 2.853 y 2.866 frente a 2.845; 26 "3 (n-2)" 104 y 106 frente a 102).
    void pasoCambio() {
        const std::int32_t u =
            faltan_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(faltan_.size())))];
        const std::uint64_t mu = t_.mascara(u);
        std::int32_t entra = -1;
        for (int k = 0; k < 8 && entra < 0; ++k)
            entra = cercana(mu);
        if (entra < 0) entra = u;
        std::int32_t sale = -1;
        if (az_.fraccion() < 0.9) {
            cercanas_.clear();
            porCuatro_.cercanas(
                t_.mascara(entra), [&](std::uint64_t m) { return t_.rangoMascara(m); },
                [&](std::int32_t w) { return pos_[static_cast<std::size_t>(w)] >= 0; },
                [&](std::int32_t w) { cercanas_.push_back(w); });
            if (!cercanas_.empty())
                sale = cercanas_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(cercanas_.size())))];
        }
        if (sale < 0)
            sale = elegidas_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(elegidas_.size())))];
        if (pos_[static_cast<std::size_t>(entra)] < 0 && tabu_[static_cast<std::size_t>(entra)] <= pasos_ &&
            ganancia(sale, entra) >= 0) {
            quitar(sale);
            anadir(entra);
            tabu_[static_cast<std::size_t>(sale)] = pasos_ + Tenencia;
            return;
        }
        if (++rechazos_ < RechazosPorSubida) return;
        rechazos_ = 0;
        subir(u);
        if (reducir_) reducirPesos();
    }

    void paso() {
        if (!entero_) {
            pasoCambio();
            return;
        }
        pasoEntero();
    }

    // Sale la elegida que menos pierde; de las candidatas que cubren una que falta al azar entra la que
    // más gana; ninguna de las dos puede ser una que se acaba de tocar. Luego sube el peso de lo que
    // falta: lo que se resiste a cubrirse pesa cada vez más al elegir.
    void pasoEntero() {
        const std::int32_t sale = menosNecesaria(true);
        quitar(sale);
        tabu_[static_cast<std::size_t>(sale)] = pasos_ + Tenencia;
        const std::int32_t u =
            faltan_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(faltan_.size())))];
        std::int32_t entra = u;
        std::int64_t mejor = -1;
        auto mirar = [&](std::int32_t v) {
            if (v < 0 || tabu_[static_cast<std::size_t>(v)] > pasos_ ||
                pos_[static_cast<std::size_t>(v)] >= 0 || !t_.candidata(v))
                return;
            const std::int64_t g = ganancia(v);
            if (g > mejor) {
                mejor = g;
                entra = v;
            }
        };
        t_.vecindad(u, mirar);
        anadir(entra);
        tabu_[static_cast<std::size_t>(entra)] = pasos_ + Tenencia;
        if (faltan_.size() > SubirTodasHasta) {
            if (cuenta_[static_cast<std::size_t>(u)] == 0) subir(u);
            return;
        }
        for (const std::int32_t x : faltan_)
            subir(x);
        if (reducir_) reducirPesos();
    }
    void subir(std::int32_t x) {
        if (cuenta_[static_cast<std::size_t>(x)] == 0) partes_.cambiar(t_.mascara(x), 1);
        if (++peso_[static_cast<std::size_t>(x)] >= PesoMaximo) reducir_ = true;
    }
    // Todos a la mitad y las pérdidas contadas de nuevo.
    void reducirPesos() {
        reducir_ = false;
        partes_.vaciar();
        for (const std::int32_t r : t_.candidatas()) {
            std::uint32_t& w = peso_[static_cast<std::size_t>(r)];
            w = (w + 1) / 2;
            if (cuenta_[static_cast<std::size_t>(r)] == 0) partes_.cambiar(t_.mascara(r), w);
        }
        for (std::size_t i = 0; i < elegidas_.size(); ++i) {
            perdida_[i] = 0;
            t_.vecindad(elegidas_[i], [&](std::int32_t x) {
                if (cuenta_[static_cast<std::size_t>(x)] == 1)
                    perdida_[i] += peso_[static_cast<std::size_t>(x)];
            });
        }
    }

    void meterFalta(std::int32_t r) {
        partes_.cambiar(t_.mascara(r), peso_[static_cast<std::size_t>(r)]);
        posFalta_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(faltan_.size());
        faltan_.push_back(r);
    }
    void sacarFalta(std::int32_t r) {
        partes_.cambiar(t_.mascara(r), -static_cast<std::int64_t>(peso_[static_cast<std::size_t>(r)]));
        const auto p = static_cast<std::size_t>(posFalta_[static_cast<std::size_t>(r)]);
        const std::int32_t ultima = faltan_.back();
        faltan_[p] = ultima;
        posFalta_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(p);
        faltan_.pop_back();
        posFalta_[static_cast<std::size_t>(r)] = -1;
    }

    const TablasOptimizacion& t_;
    const MetaOptimizacion& m_;
    std::int64_t cadaCuanto_;
    GeneradorBusqueda az_;
    std::vector<std::int32_t> cercanas_;
    std::vector<std::int32_t> cuenta_, unaSola_, posFalta_, pos_, faltan_, elegidas_;
    std::vector<std::uint32_t> peso_;
    // El peso de lo que falta, por partes; por hueco de elegida, lo que solo cubre ella (y su sitio ahí).
    FaltanPorPartesDe<std::int64_t> partes_;
    UnicasDeElegidas unicas_;
    ElegidasPorCuatro porCuatro_;
    std::vector<std::int64_t> tabu_;            // paso hasta el que no se toca
    std::vector<std::int64_t> perdida_, desde_; // por elegida, en su orden
    bool entero_ = false;                       // paso entero o paso de cambio, según el tamaño
    bool reducir_ = false;
    std::int64_t rechazos_ = 0;
    std::int64_t pasos_ = 0;
    std::vector<std::int32_t> mejor_;
    std::int64_t mejorTamano_ = 0, mejorCubiertas_ = 0;
    bool hayMejor_ = false;
};

} // namespace

ResultadoOptimizacion OptimizarPonderada(const TablaApuestas& condicionado, int n,
                                         const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                         ObservadorOptimizacion& obs) {
    try {
        CadenasOptimizacion c;
        c.crear = [](const TablasOptimizacion& t, const MetaOptimizacion& m, std::uint32_t semilla,
                     std::int64_t cadaCuanto) {
            return std::make_unique<CadenaPonderada>(t, m, semilla, cadaCuanto);
        };
        return BuscarConCadenas(condicionado, n, inicio, o, obs, c);
    } catch (const std::bad_alloc&) {
        return ResultadoSinMemoria(condicionado, n, inicio, o);
    }
}

bool PonderadaParaOptimizar(int tipo, int n, std::int64_t apuestasInicio, bool maximizar) {
    if (maximizar || tipo < 1 || tipo > 3 || n < 5 || n > 54) return false;
    std::int64_t vecindad = 1;
    for (int d = 1; d <= tipo; ++d)
        vecindad += Binomial(5, d) * Binomial(n - 5, d);
    return vecindad * apuestasInicio <= TrabajoPasoEntero;
}
