// "Optimizar": búsqueda local (recocido simulado) sobre el problema que la reducción acaba de
// resolver. Sin "NºApuestas" mantiene la garantía con menos apuestas; con "NºApuestas" mantiene las
// apuestas y cubre más condicionadas. Parte de las apuestas reducidas, así que nunca da algo peor, y
// se puede parar en cualquier momento: queda la mejor solución vista, comprobada de nuevo entera.
// Usa varios hilos sobre las mismas tablas de solo lectura, todos proponiendo pasos para una misma
// cadena. El azar sale de la semilla, así que la misma semilla, los mismos hilos y los mismos pasos dan
// las mismas apuestas.
#pragma once

#include "nucleo/Progreso.h"
#include "nucleo/TablaApuestas.h"

#include <cstdint>
#include <functional>

// Para las pruebas de fallos: dónde puede lanzar el gancho. CrearHilo, antes de crear el ayudante 'hilo'
// (1..), y lo que lance ahí es como si el sistema no dejara crearlo; Tanda, cada vez que el hilo 'hilo'
// (0 = el que llama) empieza una ronda o pregunta si parar.
enum class PuntoDeFallo { CrearHilo, Tanda };
using GanchoFallos = std::function<void(PuntoDeFallo, int hilo)>;

// Qué búsqueda corre: la que mejor se midió para ese problema, o una dada (para medirlas).
// Ponderada: la búsqueda local con pesos de BusquedaPonderada.h.
enum class MetodoOptimizacion { Automatico, Recocido, Ponderada };

struct OpcionesOptimizacion {
    int tipo = 1;                    // tipo de reducción 1..3: cubre la que comparte 5 − tipo números
    bool maximizarCobertura = false; // "NºApuestas": mismas apuestas, más condicionadas cubiertas
    std::int64_t requeridas = -1;    // condicionadas que hay que cubrir sin "NºApuestas" (−1 = todas)
    double segundos = 60.0;          // presupuesto de tiempo; negativo = sin límite
    std::int64_t pasos = -1;         // número máximo de pasos; negativo = sin límite
    std::uint32_t semilla = 1234;
    int hilos = 1;                  // HilosMaquina() para todos los núcleos
    double sinMejora = -1;          // para tras tantos segundos sin mejorar; negativo = nunca
    bool cooperar = true;           // false: una cadena suelta por hilo, para medir frente a una sola
    std::int64_t limiteListas = -1; // entradas de vecindades guardadas; negativo = el de siempre
    MetodoOptimizacion metodo = MetodoOptimizacion::Automatico;
    GanchoFallos fallosDePrueba;    // solo en las pruebas
};

// Segundos sin mejora tras los que para si no se dice otra cosa. En bench_optimizacion (15 a 34 números,
// "4 (n-1)", 60 y 120 s) el tramo más largo sin mejora que aún acabó en una mejora fue de 42 s.
constexpr int SinMejoraPorDefecto = 60;

// Por qué acabó la búsqueda.
// SinMemoria: no hubo memoria para buscar; queda el inicio tal cual.
enum class FinOptimizacion { Presupuesto, Pasos, Cota, SinMejora, Detenida, SinMemoria };

struct ResultadoOptimizacion {
    TablaApuestas apuestas{5}; // forma índice; el inicio tal cual si no se mejoró
    std::int64_t condicionadas = 0;
    std::int64_t requeridas = 0;
    std::int64_t antes = 0; // apuestas del inicio
    std::int64_t despues = 0;
    std::int64_t cubiertasAntes = 0; // condicionadas cubiertas por el inicio
    std::int64_t cubiertasDespues = 0;
    std::int64_t cota = 0;     // cota inferior por conteo de 'requeridas' (0 con "NºApuestas")
    int numeros = 0;
    bool maximizar = false; // "NºApuestas": mismas apuestas, más cubiertas
    std::int64_t anadidas = 0; // apuestas que añadió el voraz a un inicio que no cumplía la garantía
    std::int64_t pasos = 0;    // de todos los hilos
    double segundos = 0.0;
    double ultimaMejora = 0.0; // segundos hasta la última mejora
    double mayorEspera = 0.0;  // el tramo más largo sin mejora que acabó en una mejora
    int hilos = 1;
    FinOptimizacion fin = FinOptimizacion::Presupuesto;
    bool mejorada = false;
    bool detenida = false;      // la paró el Progreso
    bool cotaAlcanzada = false; // llegó a la cota o a cubrirlo todo
};

// Lo que la búsqueda cuenta mientras avanza; ceder() es el punto de parada.
class ObservadorOptimizacion : public Progreso {
  public:
    // Nueva mejor solución: apuestas y condicionadas que cubre.
    virtual void mejor(std::int64_t /*apuestas*/, std::int64_t /*cubiertas*/) {}
    // Preparado: la búsqueda parte de tantas apuestas que cubren tantas condicionadas (el inicio ya
    // completado, si hizo falta).
    virtual void inicio(std::int64_t /*apuestas*/, std::int64_t /*cubiertas*/) {}
    // La búsqueda acabó y se comprueba la mejor solución: eso ya no se para (dura una pasada).
    virtual void comprobando() {}
};

// Cota inferior por conteo: una apuesta cubre como mucho su vecindad (ella y las que cambian de 1 a
// 'tipo' números), así que cubrir 'requeridas' apuestas de n números pide al menos ⌈requeridas /
// vecindad⌉, y al menos una. Sin 'requeridas' (negativo), el sistema completo: C(n,5).
std::int64_t CotaConteo(int tipo, int n, std::int64_t requeridas = -1);

// Núcleos de la máquina (al menos 1).
int HilosMaquina();
// Bytes de memoria que la máquina puede dar ahora sin echar mano del disco; −1 si no se sabe.
std::int64_t MemoriaDisponible();

// Condicionadas que cubre 'apuestas' (forma índice sobre n números) con el tipo dado: cuenta exacta e
// independiente de la búsqueda. Cada fila del condicionado cuenta una vez.
std::int64_t ContarCubiertas(const TablaApuestas& condicionado, int n, const TablaApuestas& apuestas,
                             int tipo);

// 'condicionado' (las candidatas y las que hay que cubrir) e 'inicio' en forma índice sobre n
// números. Sin "NºApuestas", un inicio que no cumple la garantía se completa antes con el voraz, y uno
// mucho mayor que lo que da el voraz se cambia por él. El observador solo se llama desde el hilo que
// llama a Optimizar().
// Sin memoria en cualquier punto, devuelve ResultadoSinMemoria().
ResultadoOptimizacion Optimizar(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                const OpcionesOptimizacion& opciones, ObservadorOptimizacion& observador);

// Lo que queda cuando no hubo memoria para buscar: el inicio tal cual, sin mejora, con fin SinMemoria.
ResultadoOptimizacion ResultadoSinMemoria(const TablaApuestas& condicionado, int n, const TablaApuestas& inicio,
                                          const OpcionesOptimizacion& opciones);
