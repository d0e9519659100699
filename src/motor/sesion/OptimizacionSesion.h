// "Optimizar" fuera de la ventana: un trabajo de optimización se construye aquí, desde la sesión (el
// sistema condicionado y las apuestas reducidas del último "Calcular") o desde unas apuestas de fichero
// sobre el sistema total de unos números; es una copia que no mira la sesión, así que puede correr en
// otro hilo. Su resultado se pasa a números con sus claves y, para la sesión, se aplica aquí también.
#pragma once

#include "reduccion/OpcionesReduccion.h"
#include "busqueda/Optimizacion.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class Aleatorio;
class Sesion;

// Lo que elige el jugador: cuánto buscar y con cuántos hilos.
struct PresupuestoOptimizacion {
    double segundos = 60.0;  // negativo = sin límite
    std::int64_t pasos = -1; // por hilo; negativo = sin límite
    int hilos = 1;           // HilosMaquina() para todos los núcleos
    double sinMejora = -1;   // segundos sin mejorar tras los que para; negativo = nunca
    std::uint32_t semilla = 1234;
};

// Un problema listo para Optimizar(): todo en forma índice sobre 'numeros' (el índice i es numeros[i−1]).
struct TrabajoOptimizacion {
    TablaApuestas condicionado{5};
    TablaApuestas inicio{5};
    std::vector<std::uint8_t> numeros;
    std::vector<std::uint8_t> claves; // las que se ponen al resultado
    TipoClave tipoClave = TipoClave::Secuencial;
    OpcionesOptimizacion opciones;
    // Filas leídas (con claves "Al directo" repetidas): por si el resultado se queda como estaba.
    std::int64_t filasOriginales = 0;

    int n() const { return static_cast<int>(numeros.size()); }
};

// Hay apuestas reducidas que salieron de una reducción que se puede mejorar ("5 (n)" no tiene nada
// que mejorar).
bool SePuedeOptimizar(const Sesion& sesion);
// Por qué no se puede optimizar, en palabras del jugador; vacío si se puede.
QString MotivoSinOptimizar(const Sesion& sesion);

// El trabajo de la sesión: su condicionado, las apuestas reducidas distintas, el tipo, el modo
// "NºApuestas" (o número exacto), cuántas condicionadas exige el porcentaje y el modo de claves.
TrabajoOptimizacion TrabajoDeSesion(const Sesion& sesion, const PresupuestoOptimizacion& presupuesto);

// El trabajo de unas apuestas (forma número, clave en la sexta columna) sobre el sistema total de
// 'numeros' con la garantía 'aciertos' (4, 3 o 2). 'claves' son las que aparecen en el fichero: "Al
// directo" si cada apuesta venía con todas ellas, si no en secuencia. nullopt si alguna apuesta tiene
// números que no están en la lista.
std::optional<TrabajoOptimizacion> TrabajoDeApuestas(const TablaApuestas& apuestas,
                                                     const std::vector<std::uint8_t>& numeros,
                                                     const std::vector<std::uint8_t>& claves, int aciertos,
                                                     const PresupuestoOptimizacion& presupuesto);

// Corre el trabajo (en el hilo que llama).
ResultadoOptimizacion EjecutarTrabajo(const TrabajoOptimizacion& trabajo, ObservadorOptimizacion& observador);

// El resultado en forma número con sus claves (6 columnas). 'aleatorio' solo se usa con claves
// "Aleatorio".
TablaApuestas ApuestasDelResultado(const TrabajoOptimizacion& trabajo, const ResultadoOptimizacion& resultado,
                                   Aleatorio& aleatorio);

// Con mejora reescribe SistemaReducido y apuestasReducidas, reasigna las claves y deja la base sin
// guardar. El generador de la sesión queda como estaba (las claves salen de una copia).
void AplicarResultado(Sesion& sesion, const TrabajoOptimizacion& trabajo,
                      const ResultadoOptimizacion& resultado);

// Lo que se dice al acabar: "39 → 35 apuestas (6,00 Euros menos por sorteo)" o "No se ha encontrado
// nada mejor", y por qué paró; sin memoria, TextoSinMemoriaOptimizar().
QString TextoResumenOptimizacion(const ResultadoOptimizacion& resultado, double sinMejora);

// Lo bueno que es el resultado: "108 apuestas; ninguna reducción de estos 15 números puede bajar de
// 59" (con filtros, "de estas N condicionadas"; con porcentaje, "que cubra R de estas N condicionadas").
QString TextoCota(const ResultadoOptimizacion& resultado);

// El error de cuando no hubo memoria para optimizar.
QString TextoSinMemoriaOptimizar();

// Las apuestas reducidas distintas en forma índice (el punto de partida).
TablaApuestas InicioDeSesion(const Sesion& sesion);

// Trabajo de la sesión, búsqueda y resultado aplicado, en el hilo que llama (línea de órdenes, pruebas).
// Sin memoria, la sesión queda como estaba y el resultado lo dice (fin SinMemoria).
ResultadoOptimizacion OptimizarSesion(Sesion& sesion, const PresupuestoOptimizacion& presupuesto,
                                      ObservadorOptimizacion& observador);
