// Recocido simulado al estilo de los diseños de cobertura: con b apuestas fijas se minimiza cuántas
// condicionadas faltan por cubrir; cada paso cambia una elegida por una candidata (una vecina de una
// elegida que pasa a cubrir una que falta, o cualquier candidata que la cubra). Cuando no falta
// ninguna se guarda la solución y se quita la elegida cuya salida descubre menos. Las cuentas de
// cobertura van por rango entre los números marcados y se actualizan recorriendo solo vecindades.
#include "Optimizacion.h"

#include "Vecindario.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// Temperatura medida sobre sistemas de 11 a 30 números. Ciclos rápidos de enfriamiento: se empieza a
// 0,6 (un paso que descubre una se acepta con probabilidad 0,19), se enfría un 5 % cada 50 pasos por
// apuesta elegida hasta 0,15; así se baja deprisa de tamaño y se sale de donde se haya atascado. Tras
// cada ciclo, una fase a temperatura fija: 0,35 hasta 200 elegidas (donde 15 números llega más abajo) y
// 0,30 desde ahí (con muchas elegidas hay más sitios donde descubrir y a 0,35 quedan demasiadas por
// cubrir: 18 a 30 números bajan de 2 a 14 apuestas más en 60 s). Solo fija se atasca a veces en los
// pequeños; solo ciclos no llega tan abajo en los medianos. Nueve de cada diez pasos mueven una elegida
// cercana a la que falta.
constexpr double TemperaturaInicial = 0.6;
constexpr double TemperaturaFinal = 0.15;
constexpr double Enfriamiento = 0.95;
constexpr std::int64_t PasosPorTemperatura = 50;
constexpr double TemperaturaFija = 0.35;
constexpr double TemperaturaFijaGrande = 0.30;
constexpr std::size_t ElegidasGrande = 200;
constexpr std::int64_t NivelesPorCiclo = 27; // de 0,6 a 0,15 bajando un 5 % cada vez
constexpr double ProbabilidadVecina = 0.9;
// Entradas de las vecindades guardadas (4 bytes cada una); con más, se enumeran en cada paso.
constexpr std::int64_t ListasMaximas = 24'000'000;
// Cuenta de las que no son candidatas: ni 0 ni 1, así los recorridos miran un solo vector.
constexpr std::int32_t NoCandidata = 1 << 30;

// Bits a 1 sin llamada: sin la instrucción de la CPU (compilamos para x86-64 genérico) std::popcount
// llama a la biblioteca, y en el bucle de los pasos eso era de un 15 % a un 20 % del tiempo.
constexpr int Bits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Cinco posiciones distintas entre 1 y n.
bool FilaValida(const std::uint8_t* fila, int n) {
    std::uint64_t m = 0;
    for (int k = 0; k < 5; ++k) {
        if (fila[k] < 1 || fila[k] > n) return false;
        m |= std::uint64_t(1) << (fila[k] - 1);
    }
    return Bits(m) == 5;
}

void Posiciones(const std::uint8_t* fila, std::uint8_t* p) {
    for (int k = 0; k < 5; ++k)
        p[k] = static_cast<std::uint8_t>(fila[k] - 1);
    std::sort(p, p + 5);
}

std::uint64_t MascaraPos(const std::uint8_t* p) {
    std::uint64_t m = 0;
    for (int k = 0; k < 5; ++k)
        m |= std::uint64_t(1) << p[k];
    return m;
}

// Estado de la búsqueda: cuentas por rango, lista de las que faltan y las elegidas.
class Busqueda {
  public:
    Busqueda(int n, int cambios, Aleatorio& aleatorio)
        : n_(n), cambios_(cambios), h_(5 - cambios), vecinasUno_(5 * (n - 5)), vec_(n), az_(aleatorio) {
        const auto total = static_cast<std::size_t>(vec_.totalApuestas());
        candidata_.assign(total, 0);
        cuenta_.assign(total, NoCandidata);
        posFalta_.assign(total, -1);
        hueco_.assign(total, -1);
        for (int x = 0; x < 56; ++x)
            for (int k = 0; k <= 5; ++k)
                c_[x][k] = static_cast<std::int32_t>(Binomial(x, k));
        mascaraRango_.resize(total);
        for (std::size_t r = 0; r < total; ++r) {
            std::uint8_t p[5];
            deshacer(static_cast<std::int32_t>(r), p);
            mascaraRango_[r] = MascaraPos(p);
        }
    }

    // Con las candidatas ya marcadas: si caben, guarda las vecindades de cada candidata (solo sus
    // candidatas) para no volver a enumerarlas en cada paso.
    void prepararListas(std::int64_t limite) {
        std::int64_t tamano = 1;
        for (int d = 1; d <= cambios_; ++d)
            tamano += Binomial(5, d) * Binomial(n_ - 5, d);
        if (static_cast<std::int64_t>(candidatas_.size()) * tamano > limite) return;
        const auto total = candidata_.size();
        inicioLista_.assign(total + 1, 0);
        finUno_.assign(total, 0);
        for (std::size_t r = 0; r < total; ++r) {
            inicioLista_[r] = static_cast<std::uint32_t>(lista_.size());
            if (!candidata_[r]) continue;
            // Mismo orden que enumerar(): ella, las de un número de diferencia y luego las demás.
            std::uint8_t p[5];
            deshacer(static_cast<std::int32_t>(r), p);
            lista_.push_back(static_cast<std::int32_t>(r));
            for (int d = 1; d <= cambios_; ++d) {
                vec_.intercambios(p, d, [&](std::int32_t x) {
                    if (candidata_[static_cast<std::size_t>(x)]) lista_.push_back(x);
                });
                if (d == 1) finUno_[r] = static_cast<std::uint32_t>(lista_.size());
            }
        }
        inicioLista_[total] = static_cast<std::uint32_t>(lista_.size());
        conListas_ = true;
    }

    std::int32_t rango(const std::uint8_t* p) const { return vec_.rango(p); }

    void marcarCandidata(std::int32_t r) {
        if (candidata_[static_cast<std::size_t>(r)]) return;
        candidata_[static_cast<std::size_t>(r)] = 1;
        cuenta_[static_cast<std::size_t>(r)] = 0;
        candidatas_.push_back(r);
        meterFalta(r);
    }

    // Posiciones de un rango (inversa colexicográfica).
    void deshacer(std::int32_t r, std::uint8_t* p) const {
        int x = n_ - 1;
        for (int k = 5; k >= 1; --k) {
            while (c_[x][k] > r)
                --x;
            p[k - 1] = static_cast<std::uint8_t>(x);
            r -= c_[x][k];
            --x;
        }
    }

    template <class F> void vecindad(std::int32_t r, F&& f) const {
        const auto i = static_cast<std::size_t>(r);
        if (conListas_ && candidata_[i]) {
            for (std::uint32_t k = inicioLista_[i]; k < inicioLista_[i + 1]; ++k)
                f(lista_[k]);
            return;
        }
        enumerar(r, f);
    }
    template <class F> void enumerar(std::int32_t r, F&& f) const {
        std::uint8_t p[5];
        deshacer(r, p);
        f(r);
        for (int d = 1; d <= cambios_; ++d)
            vec_.intercambios(p, d, f);
    }

    void anadir(std::int32_t r) {
        std::uint8_t p[5];
        deshacer(r, p);
        hueco_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(elegidas_.size());
        elegidas_.push_back(r);
        mascaras_.push_back(MascaraPos(p));
        vecindad(r, [&](std::int32_t s) {
            std::int32_t& k = cuenta_[static_cast<std::size_t>(s)];
            if (k == NoCandidata) return;
            if (k++ == 0) sacarFalta(s);
        });
    }

    void quitar(std::int32_t r) {
        const auto hueco = static_cast<std::size_t>(hueco_[static_cast<std::size_t>(r)]);
        const std::int32_t ultima = elegidas_.back();
        elegidas_[hueco] = ultima;
        mascaras_[hueco] = mascaras_.back();
        hueco_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(hueco);
        elegidas_.pop_back();
        mascaras_.pop_back();
        hueco_[static_cast<std::size_t>(r)] = -1;
        vecindad(r, [&](std::int32_t s) {
            std::int32_t& k = cuenta_[static_cast<std::size_t>(s)];
            if (k == NoCandidata) return;
            if (--k == 0) meterFalta(s);
        });
    }

    // Cambio del número de cubiertas si 'sale' deja su sitio a 'entra', sin tocar nada.
    std::int64_t diferencia(std::int32_t sale, std::int32_t entra) const {
        const std::uint64_t me = mascaraRango_[static_cast<std::size_t>(entra)];
        std::int64_t d = 0;
        vecindad(sale, [&](std::int32_t x) {
            const auto i = static_cast<std::size_t>(x);
            d -= cuenta_[i] == 1 && Bits(mascaraRango_[i] & me) < h_;
        });
        vecindad(entra, [&](std::int32_t x) {
            const auto i = static_cast<std::size_t>(x);
            d += cuenta_[i] == 0;
        });
        return d;
    }

    bool elegida(std::int32_t r) const { return hueco_[static_cast<std::size_t>(r)] >= 0; }
    bool candidata(std::int32_t r) const { return candidata_[static_cast<std::size_t>(r)] != 0; }
    std::int64_t faltan() const { return static_cast<std::int64_t>(faltan_.size()); }
    const std::vector<std::int32_t>& elegidas() const { return elegidas_; }
    const std::vector<std::int32_t>& candidatas() const { return candidatas_; }

    // Lo que descubre la salida de cada elegida; devuelve la que menos (la primera si empatan), o −1
    // si 'parar' lo pide. Con "2 (n-3)" y miles de elegidas el recorrido dura segundos: se pregunta a
    // 'parar' cada 'cadaCuanto' elegidas, como en los pasos, para que la ventana no se quede muerta.
    template <class F> std::int32_t menosNecesaria(std::int64_t cadaCuanto, F&& parar) const {
        std::int32_t mejor = elegidas_.front();
        std::int64_t menor = -1;
        std::int64_t vistas = 0;
        for (const std::int32_t r : elegidas_) {
            if (++vistas % cadaCuanto == 0 && parar()) return -1;
            std::int64_t perdida = 0;
            vecindad(r, [&](std::int32_t s) {
                const auto i = static_cast<std::size_t>(s);
                perdida += cuenta_[i] == 1;
            });
            if (menor < 0 || perdida < menor) {
                menor = perdida;
                mejor = r;
            }
        }
        return mejor;
    }

    std::int32_t azar(std::int64_t m) {
        const auto v = static_cast<std::int64_t>(az_.fraccion() * static_cast<double>(m));
        return static_cast<std::int32_t>(std::min(v, m - 1));
    }
    double fraccion() { return az_.fraccion(); }

    // Una candidata que cubre 'u': primero una elegida a un número de cubrirla, movida un número hacia
    // u; si no, una vecina al azar de u. Devuelve también la elegida que sale.
    bool movimiento(std::int32_t u, std::int32_t& sale, std::int32_t& entra) {
        std::uint8_t pu[5];
        deshacer(u, pu);
        const std::uint64_t mu = MascaraPos(pu);
        const bool vecina = fraccion() < ProbabilidadVecina;
        if (vecina && static_cast<std::int64_t>(elegidas_.size()) > vecinasUno_) {
            // Con muchas elegidas sale más barato ir al revés: una candidata que cubre u y, de entre sus
            // vecinas a un número, una elegida.
            for (int intento = 0; intento < 4; ++intento) {
                const std::int32_t v = vecinaAlAzar(mu);
                if (v < 0) continue;
                cercanas_.clear();
                if (conListas_) {
                    // Las elegidas son candidatas: basta el tramo a un número de su lista, en el mismo
                    // orden que la enumeración (ella misma va delante y no es elegida).
                    const auto i = static_cast<std::size_t>(v);
                    for (std::uint32_t k = inicioLista_[i] + 1; k < finUno_[i]; ++k)
                        if (elegida(lista_[k])) cercanas_.push_back(lista_[k]);
                } else {
                    std::uint8_t pv[5];
                    deshacer(v, pv);
                    vec_.intercambios(pv, 1, [&](std::int32_t w) {
                        if (elegida(w)) cercanas_.push_back(w);
                    });
                }
                if (cercanas_.empty()) continue;
                sale = cercanas_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(cercanas_.size())))];
                entra = v;
                return true;
            }
        } else if (vecina) {
            cercanas_.clear();
            for (std::size_t i = 0; i < mascaras_.size(); ++i)
                if (Bits(mascaras_[i] & mu) == h_ - 1) cercanas_.push_back(static_cast<std::int32_t>(i));
            if (!cercanas_.empty()) {
                const std::int32_t w = elegidas_[static_cast<std::size_t>(
                    cercanas_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(cercanas_.size())))])];
                std::uint8_t pw[5];
                deshacer(w, pw);
                const std::uint64_t mw = MascaraPos(pw);
                for (int intento = 0; intento < 4; ++intento) {
                    const std::uint64_t fueraU = mw & ~mu, fueraW = mu & ~mw;
                    const int a = nEsimo(fueraU, azar(Bits(fueraU)));
                    const int x = nEsimo(fueraW, azar(Bits(fueraW)));
                    const std::int32_t v =
                        rangoMascara((mw & ~(std::uint64_t(1) << a)) | (std::uint64_t(1) << x));
                    if (candidata(v) && !elegida(v)) {
                        sale = w;
                        entra = v;
                        return true;
                    }
                }
            }
        }
        // Cualquier candidata que cubra u en lugar de una elegida al azar.
        sale = elegidas_[static_cast<std::size_t>(azar(static_cast<std::int64_t>(elegidas_.size())))];
        for (int intento = 0; intento < 8; ++intento) {
            const std::int32_t v = vecinaAlAzar(mu);
            if (v >= 0) {
                entra = v;
                return true;
            }
        }
        entra = u;
        return !elegida(u);
    }

    // Una candidata no elegida que cambia de 1 a 'cambios' números de u; −1 si la que sale no vale.
    std::int32_t vecinaAlAzar(std::uint64_t mu) {
        const int d = 1 + azar(cambios_);
        std::uint64_t m = mu;
        for (int k = 0; k < d; ++k) {
            const std::uint64_t dentro = m & mu;
            m &= ~(std::uint64_t(1) << nEsimo(dentro, azar(Bits(dentro))));
        }
        const std::uint64_t todos = n_ == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n_) - 1;
        for (int k = 0; k < d; ++k) {
            const std::uint64_t libres = todos & ~m & ~mu;
            if (!libres) break;
            m |= std::uint64_t(1) << nEsimo(libres, azar(Bits(libres)));
        }
        if (Bits(m) != 5) return -1;
        const std::int32_t v = rangoMascara(m);
        return candidata(v) && !elegida(v) ? v : -1;
    }

  private:
    void meterFalta(std::int32_t r) {
        posFalta_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(faltan_.size());
        faltan_.push_back(r);
    }
    void sacarFalta(std::int32_t r) {
        const auto pos = static_cast<std::size_t>(posFalta_[static_cast<std::size_t>(r)]);
        const std::int32_t ultima = faltan_.back();
        faltan_[pos] = ultima;
        posFalta_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(pos);
        faltan_.pop_back();
        posFalta_[static_cast<std::size_t>(r)] = -1;
    }
    static int nEsimo(std::uint64_t m, int k) {
        for (int i = 0; i < k; ++i)
            m &= m - 1;
        return std::countr_zero(m);
    }
    std::int32_t rangoMascara(std::uint64_t m) const {
        std::uint8_t p[5];
        for (int k = 0; k < 5; ++k) {
            p[k] = static_cast<std::uint8_t>(std::countr_zero(m));
            m &= m - 1;
        }
        return vec_.rango(p);
    }

  public:
    std::vector<std::int32_t> faltan_;

  private:
    int n_, cambios_, h_;
    std::int64_t vecinasUno_; // apuestas a un número de otra
    Vecindario vec_;
    Aleatorio& az_;
    std::array<std::array<std::int32_t, 6>, 56> c_{};
    std::vector<std::uint8_t> candidata_;
    std::vector<std::int32_t> candidatas_;
    std::vector<std::int32_t> cuenta_;
    std::vector<std::int32_t> posFalta_;
    std::vector<std::int32_t> hueco_;
    std::vector<std::int32_t> elegidas_;
    std::vector<std::uint64_t> mascaras_;
    std::vector<std::int32_t> cercanas_;
    std::vector<std::uint64_t> mascaraRango_;
    bool conListas_ = false;
    std::vector<std::uint32_t> inicioLista_;
    std::vector<std::uint32_t> finUno_; // fin del tramo a un número de cada lista
    std::vector<std::int32_t> lista_;
};

TablaApuestas TablaDeRangos(std::vector<std::int32_t> rangos, const Busqueda& b) {
    std::vector<std::array<std::uint8_t, 5>> filas(rangos.size());
    for (std::size_t i = 0; i < rangos.size(); ++i) {
        b.deshacer(rangos[i], filas[i].data());
        for (auto& x : filas[i])
            ++x;
    }
    std::sort(filas.begin(), filas.end());
    TablaApuestas t(5);
    t.reservar(static_cast<std::int64_t>(filas.size()));
    for (const auto& f : filas)
        t.anadirFila(f.data());
    return t;
}

} // namespace

std::int64_t ContarCubiertas(const TablaApuestas& condicionado, int n, const TablaApuestas& apuestas,
                             int tipo) {
    const Vecindario vec(n);
    std::vector<std::uint8_t> cubierta(static_cast<std::size_t>(vec.totalApuestas()), 0);
    for (std::int64_t i = 1; i <= apuestas.filas(); ++i) {
        if (!FilaValida(apuestas.fila(i), n)) continue;
        std::uint8_t p[5];
        Posiciones(apuestas.fila(i), p);
        cubierta[static_cast<std::size_t>(vec.rango(p))] = 1;
        for (int d = 1; d <= tipo; ++d)
            vec.intercambios(p, d, [&](std::int32_t r) { cubierta[static_cast<std::size_t>(r)] = 1; });
    }
    std::int64_t cuenta = 0;
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        if (!FilaValida(condicionado.fila(i), n)) continue;
        std::uint8_t p[5];
        Posiciones(condicionado.fila(i), p);
        cuenta += cubierta[static_cast<std::size_t>(vec.rango(p))];
    }
    return cuenta;
}

ResultadoOptimizacion Optimizar(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                const OpcionesOptimizacion& o, Aleatorio& aleatorio,
                                ObservadorOptimizacion& obs) {
    QElapsedTimer reloj;
    reloj.start();
    ResultadoOptimizacion res;
    res.apuestas = inicio;
    res.antes = res.despues = inicio.filas();
    const int cambios = std::clamp(o.tipo, 0, 3);
    if (n < 5 || n > 54 || condicionado.filas() == 0 || inicio.filas() == 0 || cambios == 0) {
        if (n >= 5 && n <= 54 && inicio.filas() > 0)
            res.cubiertasAntes = res.cubiertasDespues = ContarCubiertas(condicionado, n, inicio, cambios);
        res.condicionadas = condicionado.filas();
        res.requeridas = o.requeridas < 0 ? res.condicionadas : std::min(o.requeridas, res.condicionadas);
        return res;
    }
    aleatorio.reiniciar(o.semilla);
    Busqueda b(n, cambios, aleatorio);
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        if (!FilaValida(condicionado.fila(i), n)) continue;
        std::uint8_t p[5];
        Posiciones(condicionado.fila(i), p);
        b.marcarCandidata(b.rango(p));
    }
    const auto c = static_cast<std::int64_t>(b.candidatas().size());
    b.prepararListas(ListasMaximas);
    res.condicionadas = c;
    const std::int64_t requeridas = o.requeridas < 0 ? c : std::clamp<std::int64_t>(o.requeridas, 0, c);
    res.requeridas = requeridas;
    // Las filas del inicio que no son apuestas de estos números no entran en la búsqueda.
    for (std::int64_t i = 1; i <= inicio.filas(); ++i) {
        if (!FilaValida(inicio.fila(i), n)) continue;
        std::uint8_t p[5];
        Posiciones(inicio.fila(i), p);
        const std::int32_t r = b.rango(p);
        if (!b.elegida(r)) b.anadir(r);
    }
    res.cubiertasAntes = c - b.faltan();
    if (b.elegidas().empty()) return res;

    // Cota por conteo: ninguna apuesta cubre más que su vecindad entera.
    std::int64_t vecindadMax = 1;
    for (int d = 1; d <= cambios; ++d)
        vecindadMax += Binomial(5, d) * Binomial(n - 5, d);
    res.cota = std::max<std::int64_t>(1, (requeridas + vecindadMax - 1) / vecindadMax);

    // Coste: condicionadas que faltan para la meta.
    auto coste = [&] {
        const std::int64_t cubiertas = c - b.faltan();
        return o.maximizarCobertura ? b.faltan() : std::max<std::int64_t>(0, requeridas - cubiertas);
    };
    std::vector<std::int32_t> mejor;
    std::int64_t mejorCubiertas = res.cubiertasAntes;
    bool hayMejor = false;
    auto guardar = [&] {
        mejor = b.elegidas();
        mejorCubiertas = c - b.faltan();
        hayMejor = true;
        obs.mejor(static_cast<std::int64_t>(mejor.size()), mejorCubiertas);
    };
    std::int64_t mejorTamano = o.maximizarCobertura || coste() > 0 ? res.antes + 1 : res.antes;

    const std::int64_t cadaCuanto = std::max<std::int64_t>(1, 65536 / vecindadMax);
    std::int64_t pasos = 0;
    std::int64_t actual = coste();
    double Temperatura = TemperaturaInicial;
    std::int64_t enTemperatura = 0;
    bool templada = false;
    std::int64_t tamanoAlCalentar = mejorTamano;
    std::int64_t vecesFija = 1;
    std::int64_t largoFija = 0;
    for (;;) {
        if (!o.maximizarCobertura && actual == 0) {
            if (static_cast<std::int64_t>(b.elegidas().size()) < mejorTamano) {
                mejorTamano = static_cast<std::int64_t>(b.elegidas().size());
                if (mejorTamano < res.antes || !hayMejor) guardar();
            }
            if (mejorTamano <= res.cota) {
                res.cotaAlcanzada = true;
                break;
            }
            const std::int32_t sobra = b.menosNecesaria(cadaCuanto, [&] {
                if (obs.ceder()) return res.detenida = true;
                return o.segundos >= 0 && reloj.elapsed() >= o.segundos * 1000.0;
            });
            if (sobra < 0) break;
            b.quitar(sobra);
            actual = coste();
            continue;
        }
        if (o.maximizarCobertura && c - b.faltan() > mejorCubiertas) guardar();
        if (o.maximizarCobertura && actual == 0) {
            res.cotaAlcanzada = true;
            break;
        }
        if (o.pasos >= 0 && pasos >= o.pasos) break;
        if (pasos % cadaCuanto == 0) {
            if (obs.ceder()) {
                res.detenida = true;
                break;
            }
            if (o.segundos >= 0 && reloj.elapsed() >= o.segundos * 1000.0) break;
        }
        ++pasos;
        if (templada) {
            // Fase a temperatura fija; al acabar, otro ciclo de enfriamiento para salir de donde esté.
            if (++enTemperatura >= largoFija) {
                templada = false;
                enTemperatura = 0;
                Temperatura = TemperaturaInicial;
            }
        } else if (++enTemperatura >= PasosPorTemperatura * static_cast<std::int64_t>(b.elegidas().size())) {
            enTemperatura = 0;
            Temperatura *= Enfriamiento;
            if (Temperatura < TemperaturaFinal) {
                // Tras cada ciclo, una fase fija tan larga como el ciclo, el doble (hasta 16 veces) si
                // el ciclo y la fase anteriores no bajaron de tamaño.
                if (tamanoAlCalentar == mejorTamano)
                    vecesFija = std::min<std::int64_t>(vecesFija * 2, 16);
                else
                    vecesFija = 1;
                tamanoAlCalentar = mejorTamano;
                templada = true;
                Temperatura = b.elegidas().size() < ElegidasGrande ? TemperaturaFija : TemperaturaFijaGrande;
                largoFija = vecesFija * NivelesPorCiclo * PasosPorTemperatura *
                            static_cast<std::int64_t>(b.elegidas().size());
            }
        }
        const std::int32_t u = b.faltan_[static_cast<std::size_t>(b.azar(b.faltan()))];
        std::int32_t sale = 0, entra = 0;
        if (!b.movimiento(u, sale, entra)) continue;
        const std::int64_t cubiertas = c - b.faltan() + b.diferencia(sale, entra);
        const std::int64_t nuevo =
            o.maximizarCobertura ? c - cubiertas : std::max<std::int64_t>(0, requeridas - cubiertas);
        const std::int64_t delta = nuevo - actual;
        if (delta <= 0 || b.fraccion() < std::exp(-static_cast<double>(delta) / Temperatura)) {
            b.quitar(sale);
            b.anadir(entra);
            actual = nuevo;
        }
    }
    res.pasos = pasos;
    res.segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;

    if (hayMejor) {
        // Comprobación exacta e independiente antes de aceptar.
        TablaApuestas tabla = TablaDeRangos(mejor, b);
        const std::int64_t cubiertas = ContarCubiertas(condicionado, n, tabla, cambios);
        const bool vale = o.maximizarCobertura ? cubiertas > res.cubiertasAntes
                                               : cubiertas >= requeridas && tabla.filas() <= res.antes;
        if (vale) {
            res.apuestas = std::move(tabla);
            res.despues = res.apuestas.filas();
            res.cubiertasDespues = cubiertas;
            res.mejorada = true;
            return res;
        }
    }
    res.cubiertasDespues = res.cubiertasAntes;
    return res;
}
