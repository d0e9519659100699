// Lo que comparten el recocido y la búsqueda con pesos de "Optimizar": el reloj y la parada, cuánto
// guardar de las vecindades, la meta, de qué se parte y la comprobación final. Solo para busqueda/.
#pragma once

#include "CadenaOptimizacion.h"
#include "busqueda/Optimizacion.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

// El reloj, la parada y la mejor solución vista por cualquier cadena. Las cadenas de otros hilos solo
// leen banderas atómicas; el observador solo se llama desde el hilo de Optimizar().
class Control {
  public:
    Control(const OpcionesOptimizacion& o, ObservadorOptimizacion& obs) : o_(o), obs_(obs) { reloj_.start(); }

    bool pararPrincipal() {
        if (obs_.ceder()) detener_ = true;
        informar();
        return pararOtra();
    }
    bool pararOtra() {
        if (detener_.load(std::memory_order_relaxed) || acabar_.load(std::memory_order_relaxed)) return true;
        const std::int64_t ms = reloj_.elapsed();
        if (o_.segundos >= 0 && ms >= o_.segundos * 1000.0) return true;
        return o_.sinMejora > 0 &&
               ms - ultimaMejora_.load(std::memory_order_relaxed) >= o_.sinMejora * 1000.0;
    }
    // Al llegar a la cota, las demás cadenas paran (solo con presupuesto de tiempo: con pasos fijos
    // acaban sus pasos, para que el resultado no dependa de quién llegó antes).
    void acabarPorCota() {
        if (o_.pasos < 0) acabar_ = true;
    }
    // Un hilo falló: todas las cadenas paran ya.
    void abandonar() { acabar_ = true; }
    void empezarBusqueda() { ultimaMejora_ = reloj_.elapsed(); }
    // Una cadena guardó una solución: clave menor = mejor.
    void mejoro(std::int64_t clave, std::int64_t apuestas, std::int64_t cubiertas) {
        const std::lock_guard<std::mutex> cierre(cierre_);
        if (clave >= clave_) return;
        clave_ = clave;
        apuestas_ = apuestas;
        cubiertas_ = cubiertas;
        const std::int64_t ahora = reloj_.elapsed();
        mayorEspera_ = std::max(mayorEspera_, ahora - ultimaMejora_.load());
        ultimaMejora_ = ahora;
    }
    void informar() {
        std::int64_t apuestas = 0, cubiertas = 0;
        {
            const std::lock_guard<std::mutex> cierre(cierre_);
            if (clave_ >= informada_) return;
            informada_ = clave_;
            apuestas = apuestas_;
            cubiertas = cubiertas_;
        }
        obs_.mejor(apuestas, cubiertas);
    }
    bool detenida() const { return detener_; }
    bool sinMejora() const {
        return o_.sinMejora > 0 && reloj_.elapsed() - ultimaMejora_ >= o_.sinMejora * 1000.0;
    }
    double segundos() const { return static_cast<double>(reloj_.nsecsElapsed()) / 1e9; }
    double ultimaMejora() const { return static_cast<double>(ultimaMejora_) / 1000.0; }
    double mayorEspera() const { return static_cast<double>(mayorEspera_) / 1000.0; }
    ObservadorOptimizacion& observador() { return obs_; }

  private:
    const OpcionesOptimizacion& o_;
    ObservadorOptimizacion& obs_;
    QElapsedTimer reloj_;
    std::atomic<bool> detener_{false};
    std::atomic<bool> acabar_{false};
    std::atomic<std::int64_t> ultimaMejora_{0};
    std::mutex cierre_;
    std::int64_t clave_ = std::numeric_limits<std::int64_t>::max(), informada_ = clave_, apuestas_ = 0,
                 cubiertas_ = 0;
    std::int64_t mayorEspera_ = 0; // el tramo más largo sin mejorar antes de la última mejora
};

enum class FinCadena { Pasos, Parada, Cota };

FinOptimizacion FinDe(FinCadena f, const Control& ctl);

// Lo que se busca: cuántas hay, cuántas hay que cubrir, la cota y el tamaño del que se parte.
struct MetaOptimizacion {
    bool maximizar = false;
    std::int64_t condicionadas = 0;
    std::int64_t requeridas = 0;
    std::int64_t cota = 0;
    std::int64_t inicio = 0; // apuestas del inicio elegido (no siempre las del jugador)
};

struct InicioOptimizacion {
    std::vector<std::int32_t> elegidas;
    bool cambiado = false; // completado o cambiado por el voraz: no es el inicio dado
    bool parado = false;
};

// Entradas de vecindades que se pueden guardar: las pedidas o, sin pedir, la mitad de la memoria
// disponible quitadas las tablas de índices, con el tope de siempre.
std::int64_t LimiteListas(std::int64_t pedidas, const TablasOptimizacion& t);

// La meta una vez marcadas las candidatas; deja en el resultado las que hay, las requeridas y la cota.
MetaOptimizacion PrepararMeta(const TablasOptimizacion& t, const OpcionesOptimizacion& o, int cambios,
                              ResultadoOptimizacion& res);

// Dónde se elige de qué se parte: el inicio dado; completado con el voraz si no cumple la garantía;
// el voraz desde cero si el inicio es mucho mayor (el sistema entero, por ejemplo).
InicioOptimizacion ElegirInicio(const TablasOptimizacion& t, const TablaApuestas& inicio,
                                const MetaOptimizacion& m, const PararOptimizacion& parar,
                                ResultadoOptimizacion& res);

// Comprueba la mejor solución aparte y, si vale, la deja en el resultado.
void VerificarMejor(const TablaApuestas& condicionado, const TablasOptimizacion& t, const MetaOptimizacion& m,
                    const std::vector<std::int32_t>& rangos, bool cambiado, ResultadoOptimizacion& res);

// Una cadena de búsqueda, la del recocido o la de pesos: lo que ve de ella quien la reparte entre hilos.
class CadenaBusqueda {
  public:
    virtual ~CadenaBusqueda() = default;
    virtual bool empezar(const std::vector<std::int32_t>& inicio, const PararOptimizacion& parar) = 0;
    virtual FinCadena correr(std::int64_t hasta, const PararOptimizacion& parar, Control& ctl,
                             bool principal) = 0;
    // Menor = mejor: el tamaño, o las no cubiertas con "NºApuestas".
    virtual std::int64_t clave() const = 0;
    virtual bool hayMejor() const = 0;
    virtual const std::vector<std::int32_t>& mejor() const = 0;
    virtual std::int64_t pasos() const = 0;
};

struct CadenasOptimizacion {
    std::function<std::unique_ptr<CadenaBusqueda>(const TablasOptimizacion&, const MetaOptimizacion&,
                                                  std::uint32_t semilla, std::int64_t cadaCuanto)>
        crear;
    // Opcional: si dice que sí (por las elegidas del inicio y los hilos), todos los hilos trabajan en una
    // sola cadena con 'enRondas'; si no, una cadena suelta por hilo y se queda la mejor.
    std::function<bool(std::size_t elegidas, int hilos)> usarRondas;
    std::function<FinCadena(CadenaBusqueda&, int& hilos, const PararOptimizacion&, Control&)> enRondas;
};

// Lo común de las dos búsquedas: prepara las tablas, la meta y el inicio, corre las cadenas y comprueba
// la mejor. Lanza bad_alloc si falta memoria (quien la llama lo convierte en un resultado).
ResultadoOptimizacion BuscarConCadenas(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                       const OpcionesOptimizacion& o, ObservadorOptimizacion& obs,
                                       const CadenasOptimizacion& cadenas);
