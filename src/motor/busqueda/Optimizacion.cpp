// Recocido simulado al estilo de los diseños de cobertura: con b apuestas fijas se minimiza cuántas
// condicionadas faltan por cubrir; cada paso cambia una elegida por una candidata (una vecina de una
// elegida que pasa a cubrir una que falta, o cualquier candidata que la cubra). Cuando no falta
// ninguna se guarda la solución y se quita la elegida cuya salida descubre menos.
// Con varios hilos hay una sola cadena y todos proponen pasos para ella por rondas (correrEnRondas):
// medido frente a varias cadenas que se pasaban la mejor cada cierto número de pasos, una cadena el
// doble de larga llegaba igual o más abajo en todas las filas. Como las rondas se cuentan en pasos y no
// en tiempo, el resultado depende solo de la semilla, los hilos y los pasos.
#include "Optimizacion.h"

#include "BusquedaPonderada.h"
#include "CadenaOptimizacion.h"
#include "ComunOptimizacion.h"
#include "nucleo/Combinatoria.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace {

// Temperatura medida sobre sistemas de 11 a 30 números. Ciclos rápidos de enfriamiento: se empieza a
// 0,6 (un paso que descubre una se acepta con probabilidad 0,19), se enfría un 5 % cada 50 pasos por
// apuesta elegida hasta 0,15; así se baja deprisa de tamaño y se sale de donde se haya atascado. Tras
// cada ciclo, una fase a temperatura fija: 0,35 hasta 200 elegidas (donde 15 números llega más abajo) y
// 0,30 desde ahí (con muchas elegidas hay más sitios donde descubrir y a 0,35 quedan demasiadas por
// cubrir). Solo fija se atasca a veces en los pequeños; solo ciclos no llega tan abajo en los medianos.
// Desde 600 elegidas, temperatura fija de 0,25 sin ciclos: recalentar a 0,6 deshace demasiado donde hay
// miles de apuestas (40 M pasos con un hilo: 30 números 2.804 frente a 2.841 con ciclos, 24 números
// 1.022 frente a 1.029, 34 números 4.897; 0,22 y 0,27 quedaron por encima de 0,25).
constexpr double TemperaturaInicial = 0.6;
constexpr double TemperaturaFinal = 0.15;
constexpr double Enfriamiento = 0.95;
constexpr std::int64_t PasosPorTemperatura = 50;
constexpr double TemperaturaFija = 0.35;
constexpr double TemperaturaFijaGrande = 0.30;
constexpr std::size_t ElegidasGrande = 200;
constexpr std::int64_t NivelesPorCiclo = 27; // de 0,6 a 0,15 bajando un 5 % cada vez
constexpr std::size_t ElegidasSinCiclos = 600;
constexpr double TemperaturaSinCiclos = 0.25;
// Con "3 (n-2)" las vecindades son de miles de apuestas y un paso cambia muchas más cubiertas: ahí
// llega más abajo algo más caliente. Con 54 números y los diez filtros, 60 s y un hilo, tres semillas
// dieron 1.009, 1.015 y 1.013 a 0,30 frente a 1.015, 1.021 y 1.022 a 0,25 (1.018 y 1.019 a 0,35).
constexpr double TemperaturaSinCiclosVecindadGrande = 0.30;
// Entradas de las vecindades guardadas (4 bytes cada una, 640 MiB como mucho); con más, se enumeran en
// cada paso. Llega a 42 números en "4 (n-1)" y a 26 en "3 (n-2)": enumerar es más lento por paso (26
// números "3 (n-2)", dos hilos: 235.000 pasos/s enumerando, 551.000 guardadas, pico 575 MiB). Con
// menos memoria libre en la máquina, menos: las listas no se llevan más de la mitad de la disponible.
constexpr std::int64_t ListasMaximas = 160'000'000;
// Cadenas sueltas como mucho, por muchos hilos que se pidan: cada una lleva sus cuentas de todo el
// sistema (unos 38 MB con 54 números) y con tan pocas apuestas más cadenas apenas ayudan.
constexpr int SueltasMaximas = 8;
constexpr std::int64_t SinLimite = std::numeric_limits<std::int64_t>::max();

// Programa de temperatura de una cadena: ciclos de enfriamiento y, tras cada uno, una fase fija tan
// larga como el ciclo, el doble (hasta 16 veces) si el ciclo y la fase anteriores no bajaron de tamaño.
class ProgramaTemperatura {
  public:
    ProgramaTemperatura(std::int64_t tamano, int cambios) : cambios_(cambios), tamanoAlCalentar_(tamano) {}

    // Avanza un paso con 'elegidas' apuestas y devuelve la temperatura de ese paso.
    double paso(std::size_t elegidas, std::int64_t mejorTamano) {
        if (elegidas >= ElegidasSinCiclos)
            return cambios_ == 2 ? TemperaturaSinCiclosVecindadGrande : TemperaturaSinCiclos;
        const auto b = static_cast<std::int64_t>(elegidas);
        if (templada_) {
            if (++enTemperatura_ >= largoFija_) recalentarCiclo();
        } else if (++enTemperatura_ >= PasosPorTemperatura * b) {
            enTemperatura_ = 0;
            t_ *= Enfriamiento;
            if (t_ < TemperaturaFinal) {
                vecesFija_ =
                    tamanoAlCalentar_ == mejorTamano ? std::min<std::int64_t>(vecesFija_ * 2, 16) : 1;
                tamanoAlCalentar_ = mejorTamano;
                templada_ = true;
                t_ = elegidas < ElegidasGrande ? TemperaturaFija : TemperaturaFijaGrande;
                largoFija_ = vecesFija_ * NivelesPorCiclo * PasosPorTemperatura * b;
            }
        }
        return t_;
    }
    // Empieza de cero, como una cadena nueva de ese tamaño.
    void recalentar(std::int64_t mejorTamano) { *this = ProgramaTemperatura(mejorTamano, cambios_); }

  private:
    void recalentarCiclo() {
        templada_ = false;
        enTemperatura_ = 0;
        t_ = TemperaturaInicial;
    }

    int cambios_; // tipo de la reducción
    double t_ = TemperaturaInicial;
    std::int64_t enTemperatura_ = 0;
    bool templada_ = false;
    std::int64_t tamanoAlCalentar_;
    std::int64_t vecesFija_ = 1;
    std::int64_t largoFija_ = 0;
};

// Un paso propuesto: si se acepta, qué elegida sale, qué candidata entra y lo que faltará después.
struct Propuesta {
    bool aceptada = false;
    std::int32_t sale = 0, entra = 0;
    std::int64_t coste = 0;
};

// Barrera de hilos que primero gira: las rondas duran decenas de microsegundos y despertar a un hilo
// dormido cuesta más que eso. Si la espera se alarga (más hilos que núcleos, otro programa ocupando la
// máquina) se duerme, para que el hilo al que espera pueda correr. Cuántos hilos esperan en ella se
// sabe al abrirla, cuando ya se han creado; rota (un hilo falló), nadie vuelve a esperar en ella.
class Barrera {
  public:
    void abrir(int hilos) {
        hilos_ = hilos;
        abierta_.store(true);
        abierta_.notify_all();
    }
    void romper() {
        rota_.store(true);
        abierta_.store(true);
        abierta_.notify_all();
        vuelta_.fetch_add(1);
        vuelta_.notify_all();
    }
    bool rota() const { return rota_.load(); }
    void esperar() {
        if (!abierta_.load(std::memory_order_acquire)) abierta_.wait(false);
        // La vuelta se lee antes de mirar si está rota: si se rompe después, la vuelta cambia y se sale.
        const std::uint32_t vuelta = vuelta_.load();
        if (rota_.load()) return;
        if (llegados_.fetch_add(1, std::memory_order_acq_rel) + 1 == hilos_) {
            llegados_.store(0, std::memory_order_relaxed);
            vuelta_.store(vuelta + 1, std::memory_order_release);
            vuelta_.notify_all();
            return;
        }
        for (int giros = 0; giros < GirosAntesDeDormir; ++giros)
            if (vuelta_.load(std::memory_order_acquire) != vuelta) return;
        while (vuelta_.load(std::memory_order_acquire) == vuelta)
            vuelta_.wait(vuelta, std::memory_order_acquire);
    }

  private:
    static constexpr int GirosAntesDeDormir = 4096; // unos microsegundos
    int hilos_ = 1;
    std::atomic<bool> abierta_{false};
    std::atomic<bool> rota_{false};
    std::atomic<int> llegados_{0};
    std::atomic<std::uint32_t> vuelta_{0};
};

// Los hilos ayudantes de una búsqueda. Si uno no se puede crear (pocos hilos permitidos) se sigue con
// los que ya corren, y el resultado es el de esos hilos. Lo que lance un ayudante se guarda, se pide
// parar a los demás y se relanza en el hilo que llama al esperarlos. Si el que llama sale por una
// excepción, el destructor pide parar antes de esperar: nadie se queda colgado en la barrera.
class Equipo {
  public:
    explicit Equipo(std::function<void()> parar) : parar_(std::move(parar)) {}
    Equipo(const Equipo&) = delete;
    Equipo& operator=(const Equipo&) = delete;
    ~Equipo() {
        if (hilos_.empty()) return;
        parar_();
        for (std::thread& h : hilos_)
            h.join();
    }

    // Arranca f(w) para w = 1..ayudantes mientras se pueda; devuelve los hilos que corren contando el
    // que llama.
    template <class F> int arrancar(int ayudantes, F f, const GanchoFallos& gancho) {
        hilos_.reserve(static_cast<std::size_t>(std::max(0, ayudantes)));
        for (int w = 1; w <= ayudantes; ++w) {
            try {
                if (gancho) gancho(PuntoDeFallo::CrearHilo, w);
                hilos_.emplace_back([this, f, w] {
                    try {
                        f(w);
                    } catch (...) {
                        fallar(std::current_exception());
                    }
                });
            } catch (const std::system_error&) {
                break;
            }
        }
        return static_cast<int>(hilos_.size()) + 1;
    }
    // Espera a que acaben todos (sin pedirles parar) y relanza lo que lanzó alguno.
    void terminar() {
        for (std::thread& h : hilos_)
            h.join();
        hilos_.clear();
        if (fallo_) std::rethrow_exception(fallo_);
    }

  private:
    void fallar(std::exception_ptr e) {
        {
            const std::lock_guard<std::mutex> cierre(cierre_);
            if (!fallo_) fallo_ = std::move(e);
        }
        parar_();
    }

    std::function<void()> parar_;
    std::vector<std::thread> hilos_;
    std::mutex cierre_;
    std::exception_ptr fallo_;
};

// Pasos que prueba cada hilo en una ronda como mucho (con uno de cada cien aceptado, unos cincuenta).
constexpr std::int64_t LargoRonda = 256;
constexpr std::size_t ElegidasEnRondas = 32;

// Una cadena con su programa de temperatura y la mejor solución que ha visto.
class Busqueda final : public CadenaBusqueda {
  public:
    Busqueda(const TablasOptimizacion& t, const MetaOptimizacion& m, std::uint32_t semilla,
             std::int64_t cadaCuanto)
        : cad_(t, semilla, true), m_(m), cadaCuanto_(cadaCuanto), prog_(0, t.cambios()) {}

    // Pone el inicio; false si 'parar' lo pidió a mitad.
    bool empezar(const std::vector<std::int32_t>& inicio, const PararOptimizacion& parar) override {
        if (!cad_.ponerElegidas(inicio, parar)) return false;
        mejorCubiertas_ = cad_.cubiertas();
        actual_ = coste();
        mejorTamano_ = m_.maximizar || actual_ > 0 ? m_.inicio + 1 : m_.inicio;
        prog_.recalentar(mejorTamano_);
        return true;
    }

    // Corre hasta llevar 'hasta' pasos, hasta que 'parar' lo pida o hasta la cota.
    FinCadena correr(std::int64_t hasta, const PararOptimizacion& parar, Control& ctl,
                     bool principal) override {
        FinCadena fin = FinCadena::Pasos;
        for (;;) {
            if (!entrePasos(parar, ctl, principal, fin)) return fin;
            if (pasos_ >= hasta) return FinCadena::Pasos;
            if (pasos_ % cadaCuanto_ == 0 && parar()) return FinCadena::Parada;
            ++pasos_;
            const double t = prog_.paso(cad_.elegidas().size(), mejorTamano_);
            const Propuesta r = proponer(cad_.propio(), t);
            if (r.aceptada) aplicar(r);
        }
    }

    // 'pasos' por hilo (negativo = sin límite); 'hilos' dice al volver cuántos se pudieron usar.
    FinCadena correrEnRondas(std::int64_t pasos, int& hilos, std::uint32_t semilla,
                             const PararOptimizacion& parar, Control& ctl, const GanchoFallos& gancho);

    // Menor = mejor: el tamaño, o las no cubiertas con "NºApuestas".
    std::int64_t clave() const override { return m_.maximizar ? -mejorCubiertas_ : mejorTamano_; }
    bool hayMejor() const override { return hayMejor_; }
    const std::vector<std::int32_t>& mejor() const override { return mejor_; }
    std::int64_t pasos() const override { return pasos_; }

  private:
    // Condicionadas que faltan para la meta.
    std::int64_t coste() const {
        if (m_.maximizar) return cad_.faltan();
        return std::max<std::int64_t>(0, m_.requeridas - cad_.cubiertas());
    }
    void guardar(Control& ctl, bool principal) {
        mejor_ = cad_.elegidas();
        mejorCubiertas_ = cad_.cubiertas();
        hayMejor_ = true;
        ctl.mejoro(clave(), static_cast<std::int64_t>(mejor_.size()), mejorCubiertas_);
        if (principal) ctl.informar();
    }
    // Guarda la solución y quita la elegida que sobra mientras no falte ninguna; false si hay que acabar
    // (y 'fin' dice por qué).
    bool entrePasos(const PararOptimizacion& parar, Control& ctl, bool principal, FinCadena& fin) {
        while (!m_.maximizar && actual_ == 0) {
            const auto tamano = static_cast<std::int64_t>(cad_.elegidas().size());
            if (tamano < mejorTamano_) {
                mejorTamano_ = tamano;
                if (mejorTamano_ < m_.inicio || !hayMejor_) guardar(ctl, principal);
            }
            fin = FinCadena::Cota;
            if (mejorTamano_ <= m_.cota) return false;
            const std::int32_t sobra = cad_.menosNecesaria(cadaCuanto_, parar);
            fin = FinCadena::Parada;
            if (sobra < 0) return false;
            cad_.quitar(sobra);
            actual_ = coste();
        }
        if (m_.maximizar && cad_.cubiertas() > mejorCubiertas_) guardar(ctl, principal);
        fin = FinCadena::Cota;
        return !(m_.maximizar && actual_ == 0);
    }
    // Un paso a temperatura t sin cambiar nada: puede correr en varios hilos a la vez, cada uno con su
    // proponente. El generador se usa en el mismo orden que siempre.
    Propuesta proponer(Proponente& p, double t) const {
        Propuesta r;
        const std::int32_t u = cad_.faltaAlAzar(p);
        if (!cad_.movimiento(p, u, r.sale, r.entra)) return r;
        const std::int64_t cubiertas = cad_.cubiertas() + cad_.diferencia(r.sale, r.entra);
        r.coste = m_.maximizar ? m_.condicionadas - cubiertas
                               : std::max<std::int64_t>(0, m_.requeridas - cubiertas);
        const std::int64_t delta = r.coste - actual_;
        r.aceptada = delta <= 0 || p.fraccion() < std::exp(-static_cast<double>(delta) / t);
        return r;
    }
    void aplicar(const Propuesta& r) {
        cad_.quitar(r.sale);
        cad_.anadir(r.entra);
        actual_ = r.coste;
    }

    CadenaOptimizacion cad_;
    const MetaOptimizacion& m_;
    std::int64_t cadaCuanto_;
    ProgramaTemperatura prog_;
    std::int64_t actual_ = 0;
    std::int64_t pasos_ = 0;
    std::vector<std::int32_t> mejor_;
    std::int64_t mejorTamano_ = 0;
    std::int64_t mejorCubiertas_ = 0;
    bool hayMejor_ = false;
};

// Semilla de la cadena k: la 0 usa la dada, así un hilo da lo mismo que siempre.
std::uint32_t SemillaCadena(std::uint32_t semilla, int k) {
    return semilla + 0x9E3779B9u * static_cast<std::uint32_t>(k);
}

// Semilla del hilo w en la ronda r: no depende de cuántos pasos dio nadie en las rondas anteriores.
std::uint64_t SemillaRonda(std::uint32_t semilla, std::uint64_t r, std::size_t w) {
    return (static_cast<std::uint64_t>(semilla) << 32) ^ (r * 0xD1B54A32D192ED03ULL) ^ (w * 0xABCDEF0123ULL);
}

// Una sola cadena con todos los hilos proponiendo sobre el mismo estado: en cada ronda cada hilo prueba
// hasta 'largo' pasos con su generador (sembrado por la ronda y el hilo) y para en el primero que acepta;
// gana el de menor número de paso (el del hilo menor si empatan) y solo ese se aplica. Con casi todos
// los pasos rechazados, la cadena da así casi tantos pasos por segundo como hilos hay, y lo que hace no
// depende de qué hilo acabó antes. Los pasos que cuenta son los de la ronda hasta el ganador, en todos
// los hilos.
FinCadena Busqueda::correrEnRondas(std::int64_t pasos, int& hilos, std::uint32_t semilla,
                                   const PararOptimizacion& parar, Control& ctl, const GanchoFallos& gancho) {
    std::vector<Proponente> prop(static_cast<std::size_t>(hilos));
    for (Proponente& p : prop)
        p.enRondas = true;
    std::vector<Propuesta> hallada(prop.size());
    std::vector<std::int64_t> indice(prop.size(), -1);
    std::atomic<std::int64_t> menor{0};
    Barrera barrera;
    std::int64_t largo = 0;
    double t = 0;
    std::atomic<bool> acabar{false};
    std::uint64_t ronda = 0;
    auto probar = [&](std::size_t w) {
        if (gancho) gancho(PuntoDeFallo::Tanda, static_cast<int>(w));
        Proponente& p = prop[w];
        p.rapido.reiniciar(SemillaRonda(semilla, ronda, w));
        indice[w] = -1;
        for (std::int64_t i = 0; i < largo && i <= menor.load(std::memory_order_relaxed); ++i) {
            const Propuesta r = proponer(p, t);
            if (!r.aceptada) continue;
            hallada[w] = r;
            indice[w] = i;
            std::int64_t m = menor.load(std::memory_order_relaxed);
            while (i < m && !menor.compare_exchange_weak(m, i, std::memory_order_relaxed)) {
            }
            return;
        }
    };
    // El último: se destruye el primero, y así para y espera a los ayudantes antes de que desaparezca
    // lo que usan.
    Equipo equipo([&] {
        acabar = true;
        barrera.romper();
    });
    hilos = equipo.arrancar(
        hilos - 1,
        [&](int w) {
            for (;;) {
                barrera.esperar(); // ronda preparada
                if (acabar) return;
                probar(static_cast<std::size_t>(w));
                barrera.esperar(); // ronda hecha
            }
        },
        gancho);
    barrera.abrir(hilos);
    const auto k = static_cast<std::size_t>(hilos);
    // Pasos de todos los hilos, sin pasarse del mayor entero: sin límite es el mayor entero.
    const std::int64_t hasta = pasos < 0 || pasos > SinLimite / hilos ? SinLimite : pasos * hilos;
    FinCadena fin = FinCadena::Pasos;
    std::int64_t pregunta = pasos_;
    for (;;) {
        if (!entrePasos(parar, ctl, true, fin)) break;
        if (pasos_ >= hasta) {
            fin = FinCadena::Pasos;
            break;
        }
        if (pasos_ >= pregunta) {
            pregunta = pasos_ + cadaCuanto_;
            if (parar()) {
                fin = FinCadena::Parada;
                break;
            }
        }
        const std::int64_t resto = hasta - pasos_; // sin sumar a 'hasta': sin límite es el mayor entero
        largo = std::min<std::int64_t>(LargoRonda, resto / hilos + (resto % hilos != 0));
        t = prog_.paso(cad_.elegidas().size(), mejorTamano_);
        menor.store(largo, std::memory_order_relaxed);
        ++ronda;
        barrera.esperar();
        probar(0);
        barrera.esperar();
        if (barrera.rota()) break; // falló un ayudante: terminar() lo relanza
        std::size_t ganador = k;
        std::int64_t primero = largo;
        for (std::size_t w = 0; w < k; ++w)
            if (indice[w] >= 0 && indice[w] < primero) {
                primero = indice[w];
                ganador = w;
            }
        const std::int64_t dados = (ganador < k ? primero + 1 : largo) * hilos;
        for (std::int64_t i = 1; i < dados; ++i)
            prog_.paso(cad_.elegidas().size(), mejorTamano_);
        pasos_ += dados;
        if (ganador < k) aplicar(hallada[ganador]);
    }
    acabar = true;
    barrera.esperar();
    equipo.terminar();
    return fin;
}

// Cadenas sueltas, una por hilo y sin compartir nada (con un hilo, la de siempre): la primera en este
// hilo y cada una de las demás en el suyo, hasta 'limite' pasos o hasta que haya que parar. 'hilos' dice
// al volver cuántas corrieron (las que no tuvieron hilo no cuentan).
FinCadena CorrerSueltas(std::vector<std::unique_ptr<CadenaBusqueda>>& cadenas, std::int64_t limite,
                        Control& ctl, const GanchoFallos& gancho, int& hilos) {
    std::vector<FinCadena> fines(cadenas.size(), FinCadena::Pasos);
    auto pararDe = [&](int w) -> PararOptimizacion {
        return [&ctl, &gancho, w] {
            if (gancho) gancho(PuntoDeFallo::Tanda, w);
            return w == 0 ? ctl.pararPrincipal() : ctl.pararOtra();
        };
    };
    {
        Equipo equipo([&ctl] { ctl.abandonar(); });
        hilos = equipo.arrancar(
            static_cast<int>(cadenas.size()) - 1,
            [&](int w) {
                const auto c = static_cast<std::size_t>(w);
                fines[c] = cadenas[c]->correr(limite, pararDe(w), ctl, false);
                if (fines[c] == FinCadena::Cota) ctl.acabarPorCota();
            },
            gancho);
        fines[0] = cadenas[0]->correr(limite, pararDe(0), ctl, true);
        if (fines[0] == FinCadena::Cota) ctl.acabarPorCota();
        equipo.terminar();
    }
    ctl.informar();
    fines.resize(static_cast<std::size_t>(hilos));
    for (const FinCadena f : {FinCadena::Cota, FinCadena::Parada})
        if (std::find(fines.begin(), fines.end(), f) != fines.end()) return f;
    return FinCadena::Pasos;
}

// Cuenta exacta, aparte de la búsqueda: cada rango del condicionado una vez.
std::int64_t CuentaExacta(const TablaApuestas& condicionado, int n, const TablaApuestas& apuestas, int tipo) {
    const Vecindario vec(n);
    std::vector<std::uint8_t> cubierta(static_cast<std::size_t>(vec.totalApuestas()), 0);
    for (std::int64_t i = 1; i <= apuestas.filas(); ++i) {
        std::uint8_t p[5];
        if (!PosicionesDeFila(apuestas.fila(i), n, p)) continue;
        cubierta[static_cast<std::size_t>(vec.rango(p))] = 1;
        for (int d = 1; d <= tipo; ++d)
            vec.intercambios(p, d, [&](std::int32_t r) { cubierta[static_cast<std::size_t>(r)] = 1; });
    }
    std::int64_t cuenta = 0;
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        std::uint8_t p[5];
        if (!PosicionesDeFila(condicionado.fila(i), n, p)) continue;
        std::uint8_t& c = cubierta[static_cast<std::size_t>(vec.rango(p))];
        cuenta += c == 1;
        c = 2; // contada
    }
    return cuenta;
}

// El recocido: todos los hilos en una sola cadena salvo con muy pocas apuestas (ver BuscarConCadenas).
ResultadoOptimizacion Buscar(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                             const OpcionesOptimizacion& o, ObservadorOptimizacion& obs) {
    CadenasOptimizacion c;
    c.crear = [](const TablasOptimizacion& t, const MetaOptimizacion& m, std::uint32_t semilla,
                 std::int64_t cadaCuanto) { return std::make_unique<Busqueda>(t, m, semilla, cadaCuanto); };
    c.usarRondas = [&o](std::size_t elegidas, int hilos) {
        return hilos > 1 && o.cooperar && elegidas >= ElegidasEnRondas;
    };
    c.enRondas = [&o](CadenaBusqueda& cadena, int& hilos, const PararOptimizacion& parar, Control& ctl) {
        return static_cast<Busqueda&>(cadena).correrEnRondas(o.pasos, hilos, o.semilla, parar, ctl,
                                                             o.fallosDePrueba);
    };
    return BuscarConCadenas(condicionado, n, inicio, o, obs, c);
}

} // namespace

std::int64_t MemoriaDisponible() {
    // MemAvailable cuenta también la caché que se puede soltar; sin él, la mitad de la memoria física.
    std::ifstream info("/proc/meminfo");
    std::string clave;
    std::int64_t kib = 0;
    while (info >> clave >> kib) {
        if (clave == "MemAvailable:") return kib * 1024;
        info.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long paginas = sysconf(_SC_PHYS_PAGES), tamano = sysconf(_SC_PAGESIZE);
    if (paginas > 0 && tamano > 0) return static_cast<std::int64_t>(paginas) * tamano / 2;
#endif
    return -1;
}

std::int64_t CotaConteo(int tipo, int n, std::int64_t requeridas) {
    const int t = std::clamp(tipo, 1, 3);
    std::int64_t vecindad = 1;
    for (int d = 1; d <= t; ++d)
        vecindad += Binomial(5, d) * Binomial(n - 5, d);
    if (requeridas < 0) requeridas = Binomial(n, 5);
    return std::max<std::int64_t>(1, (requeridas + vecindad - 1) / vecindad);
}

FinOptimizacion FinDe(FinCadena f, const Control& ctl) {
    if (f == FinCadena::Cota) return FinOptimizacion::Cota;
    if (f == FinCadena::Pasos) return FinOptimizacion::Pasos;
    if (ctl.detenida()) return FinOptimizacion::Detenida;
    return ctl.sinMejora() ? FinOptimizacion::SinMejora : FinOptimizacion::Presupuesto;
}

std::int64_t LimiteListas(std::int64_t pedidas, const TablasOptimizacion& t) {
    if (pedidas >= 0) return pedidas;
    const std::int64_t memoria = MemoriaDisponible();
    const std::int64_t indices = 8 * static_cast<std::int64_t>(t.totalApuestas());
    if (memoria <= 0) return ListasMaximas;
    return std::clamp<std::int64_t>((memoria / 2 - indices) / 4, 0, ListasMaximas);
}

MetaOptimizacion PrepararMeta(const TablasOptimizacion& t, const OpcionesOptimizacion& o, int cambios,
                              ResultadoOptimizacion& res) {
    MetaOptimizacion m;
    m.maximizar = o.maximizarCobertura;
    m.condicionadas = res.condicionadas = static_cast<std::int64_t>(t.candidatas().size());
    m.requeridas = res.requeridas =
        o.requeridas < 0 ? m.condicionadas : std::clamp<std::int64_t>(o.requeridas, 0, m.condicionadas);
    m.cota = CotaConteo(cambios, t.numeros(), m.requeridas);
    res.cota = m.maximizar ? 0 : m.cota;
    return m;
}

InicioOptimizacion ElegirInicio(const TablasOptimizacion& t, const TablaApuestas& inicio,
                                const MetaOptimizacion& m, const PararOptimizacion& parar,
                                ResultadoOptimizacion& res) {
    InicioOptimizacion ini;
    CadenaOptimizacion cad(t, 0);
    for (std::int64_t i = 1; i <= inicio.filas(); ++i) {
        // Las filas que no son apuestas de estos números no entran en la búsqueda.
        std::uint8_t p[5];
        if (!PosicionesDeFila(inicio.fila(i), t.numeros(), p)) continue;
        const std::int32_t r = t.rango(p);
        if (!cad.elegida(r)) cad.anadir(r);
        if (i % 256 == 0 && parar()) {
            ini.parado = true;
            return ini;
        }
    }
    res.cubiertasAntes = cad.cubiertas();
    ini.elegidas = cad.elegidas();
    if (ini.elegidas.empty() || m.maximizar) return ini;
    if (cad.cubiertas() < m.requeridas) {
        res.anadidas = cad.completarVoraz(m.requeridas, parar);
        if ((ini.parado = res.anadidas < 0)) return ini;
        ini = {cad.elegidas(), true, false};
    }
    const auto tamano = static_cast<std::int64_t>(ini.elegidas.size());
    if (tamano > 4 * m.cota && tamano * 8 >= m.condicionadas) {
        CadenaOptimizacion voraz(t, 0);
        const std::int64_t desdeCero = voraz.completarVoraz(m.requeridas, parar);
        if ((ini.parado = desdeCero < 0)) return ini;
        if (desdeCero < tamano) ini = {voraz.elegidas(), true, false};
    }
    return ini;
}

void VerificarMejor(const TablaApuestas& condicionado, const TablasOptimizacion& t, const MetaOptimizacion& m,
                    const std::vector<std::int32_t>& rangos, bool cambiado, ResultadoOptimizacion& res) {
    TablaApuestas tabla = TablaDeRangos(rangos, t.vecindario());
    const std::int64_t cubiertas = CuentaExacta(condicionado, t.numeros(), tabla, t.cambios());
    const bool vale = m.maximizar ? cubiertas > res.cubiertasAntes
                                  : cubiertas >= m.requeridas && (cambiado || tabla.filas() <= m.inicio);
    if (!vale) return;
    res.apuestas = std::move(tabla);
    res.despues = res.apuestas.filas();
    res.cubiertasDespues = cubiertas;
    res.mejorada = true;
}

int HilosMaquina() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::int64_t ContarCubiertas(const TablaApuestas& condicionado, int n, const TablaApuestas& apuestas,
                             int tipo) {
    return CuentaExacta(condicionado, n, apuestas, tipo);
}

ResultadoOptimizacion Optimizar(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                const OpcionesOptimizacion& o, ObservadorOptimizacion& obs) {
    if (o.metodo == MetodoOptimizacion::Ponderada ||
        (o.metodo == MetodoOptimizacion::Automatico &&
         PonderadaParaOptimizar(o.tipo, n, inicio.filas(), o.maximizarCobertura)))
        return OptimizarPonderada(condicionado, n, inicio, o, obs);
    try {
        return Buscar(condicionado, n, inicio, o, obs);
    } catch (const std::bad_alloc&) {
        // Lo que se reservó ya se ha soltado al salir.
        return ResultadoSinMemoria(condicionado, n, inicio, o);
    }
}

ResultadoOptimizacion ResultadoSinMemoria(const TablaApuestas& condicionado, int n,
                                          const TablaApuestas& inicio, const OpcionesOptimizacion& o) {
    ResultadoOptimizacion res;
    res.fin = FinOptimizacion::SinMemoria;
    res.apuestas = inicio;
    res.antes = res.despues = inicio.filas();
    res.hilos = std::max(1, o.hilos);
    res.numeros = n;
    res.maximizar = o.maximizarCobertura;
    res.condicionadas = res.requeridas = condicionado.filas();
    if (o.requeridas >= 0) res.requeridas = std::min(o.requeridas, res.condicionadas);
    if (!res.maximizar && o.tipo >= 1 && n >= 5 && n <= 54) res.cota = CotaConteo(o.tipo, n, res.requeridas);
    // Contar también pide memoria: si no la hay, las cubiertas quedan sin contar (a cero).
    try {
        if (n >= 5 && n <= 54)
            res.cubiertasAntes = res.cubiertasDespues =
                ContarCubiertas(condicionado, n, inicio, std::clamp(o.tipo, 0, 3));
    } catch (const std::bad_alloc&) {
    }
    return res;
}

ResultadoOptimizacion BuscarConCadenas(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                       const OpcionesOptimizacion& o, ObservadorOptimizacion& obs,
                                       const CadenasOptimizacion& cadenasDe) {
    Control ctl(o, obs);
    ResultadoOptimizacion res;
    res.apuestas = inicio;
    res.antes = res.despues = inicio.filas();
    res.numeros = n;
    res.maximizar = o.maximizarCobertura;
    res.hilos = std::max(1, o.hilos);
    const int cambios = std::clamp(o.tipo, 0, 3);
    res.condicionadas = condicionado.filas();
    res.requeridas = o.requeridas < 0 ? res.condicionadas : std::min(o.requeridas, res.condicionadas);
    if (n < 5 || n > 54 || condicionado.filas() == 0 || inicio.filas() == 0 || cambios == 0) {
        if (n >= 5 && n <= 54 && inicio.filas() > 0)
            res.cubiertasAntes = res.cubiertasDespues = ContarCubiertas(condicionado, n, inicio, cambios);
        return res;
    }
    // La de las filas, por si se para antes de saber cuántas son candidatas.
    if (!res.maximizar) res.cota = CotaConteo(cambios, n, res.requeridas);
    const PararOptimizacion parar = [&ctl] { return ctl.pararPrincipal(); };
    auto detenida = [&] {
        res.cubiertasDespues = res.cubiertasAntes;
        res.fin = FinDe(FinCadena::Parada, ctl);
        res.detenida = ctl.detenida();
        res.segundos = ctl.segundos();
        return res;
    };
    TablasOptimizacion t(n, cambios);
    if (!t.marcarCandidatas(condicionado, parar)) return detenida();
    if (!t.prepararListas(LimiteListas(o.limiteListas, t), parar)) return detenida();
    MetaOptimizacion m = PrepararMeta(t, o, cambios, res);

    const InicioOptimizacion ini = ElegirInicio(t, inicio, m, parar, res);
    if (ini.parado) return detenida();
    res.cubiertasDespues = res.cubiertasAntes;
    if (ini.elegidas.empty()) return res;
    obs.inicio(static_cast<std::int64_t>(ini.elegidas.size()), res.cubiertasAntes);
    m.inicio = ini.cambiado ? static_cast<std::int64_t>(ini.elegidas.size()) : res.antes;

    const std::int64_t cadaCuanto = std::max<std::int64_t>(1, 65536 / t.vecindadMaxima());
    // Todos los hilos proponen pasos para una sola cadena: una cadena el doble de larga bajaba más que
    // dos que cooperan en todas las filas medidas (15 a 34 números "4 (n-1)", 16 a 30 "3 (n-2)").
    // Con muy pocas apuestas se acepta mucho, las rondas son de uno o dos pasos y esperar a los demás
    // hilos cuesta más que el paso (16 números "3 (n-2)": tantos pasos por segundo con dos hilos como con
    // uno): ahí, una cadena suelta por hilo y se queda la mejor.
    const bool enRondas = cadenasDe.usarRondas && cadenasDe.usarRondas(ini.elegidas.size(), res.hilos);
    std::vector<std::unique_ptr<CadenaBusqueda>> cadenas;
    for (int k = 0; k < (enRondas ? 1 : std::min(res.hilos, SueltasMaximas)); ++k) {
        cadenas.push_back(cadenasDe.crear(t, m, SemillaCadena(o.semilla, k), cadaCuanto));
        if (!cadenas.back()->empezar(ini.elegidas, parar)) return detenida();
    }
    ctl.empezarBusqueda();
    const std::int64_t limite = o.pasos >= 0 ? o.pasos : SinLimite;
    const FinCadena fin = enRondas ? cadenasDe.enRondas(*cadenas[0], res.hilos, parar, ctl)
                                   : CorrerSueltas(cadenas, limite, ctl, o.fallosDePrueba, res.hilos);
    res.fin = FinDe(fin, ctl);
    res.detenida = ctl.detenida();
    res.cotaAlcanzada = fin == FinCadena::Cota;
    for (const auto& c : cadenas)
        res.pasos += c->pasos();
    res.segundos = ctl.segundos();
    res.ultimaMejora = ctl.ultimaMejora();
    res.mayorEspera = ctl.mayorEspera();

    // La mejor cadena (la primera si empatan); si ninguna mejoró, el inicio elegido si no es el dado. La
    // comprobación no se para: es una pasada acotada, y parar en ella tiraría una mejora ya encontrada.
    const CadenaBusqueda* mejor = nullptr;
    for (const auto& c : cadenas)
        if (c->hayMejor() && (!mejor || c->clave() < mejor->clave())) mejor = c.get();
    if (mejor || ini.cambiado) obs.comprobando();
    if (mejor) VerificarMejor(condicionado, t, m, mejor->mejor(), ini.cambiado, res);
    if (!res.mejorada && ini.cambiado) VerificarMejor(condicionado, t, m, ini.elegidas, true, res);
    if (res.mejorada) obs.mejor(res.despues, res.cubiertasDespues);
    return res;
}
