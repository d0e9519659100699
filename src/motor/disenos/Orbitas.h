// Búsqueda simétrica: diseños que un grupo de permutaciones de los n números deja fijos. Las apuestas se
// agrupan en órbitas del grupo y se elige un conjunto de órbitas que cubra una apuesta de cada órbita de
// objetivos (por simetría, entonces las cubre todas). El problema encoge tanto como el grupo, así que la
// búsqueda llega mucho más lejos; el diseño que sale es el inicio para la búsqueda sin restricción.
#pragma once

#include "busqueda/CoberturaExplicita.h"
#include "nucleo/TablaApuestas.h"

#include <functional>
#include <string>

// Grupo de permutaciones de las posiciones 0..n-1, dado por sus generadores.
struct GrupoOrbitas {
    std::string nombre; // "3 ciclos de 5", "afín 16 + 1 fijo", ...
    int n = 0;
    std::vector<std::vector<std::uint8_t>> generadores;
};

// Grupos que se prueban para n números: ciclos (uno o varios a la vez, con o sin girar entre ellos y con
// multiplicadores), con 0 a 'maxFijos' números fijos; afines x → ax + b sobre el cuerpo de q elementos cuando
// lo que queda es una potencia de primo, y proyectivos cuando es una potencia de primo más uno.
std::vector<GrupoOrbitas> GruposParaOrbitas(int n, int maxFijos = 3);

// Todos los elementos del grupo; vacío si pasa de 'tope'.
std::vector<std::vector<std::uint8_t>> ElementosGrupo(const GrupoOrbitas& g, std::size_t tope);

struct DisenoOrbitas {
    TablaApuestas apuestas{5}; // forma índice (1..n), ordenadas
    std::string grupo;
    std::int64_t ordenGrupo = 0;
    std::int64_t orbitas = 0; // órbitas de apuestas de 5
    bool completo = false;
};

// La cobertura por órbitas del grupo para el tipo 1..3 (cubre la que comparte 5 − tipo números), con
// CubrirExplicito; 'inicio' son órbitas (en el orden de rango de su primera apuesta) de una vuelta anterior.
// Sin solución o con más de 'maxOrbitas' órbitas (0 = sin tope) no es completo.
DisenoOrbitas CubrirPorOrbitas(int tipo, const GrupoOrbitas& g, const sortivex::OpcionesCobertura& o,
                               std::size_t maxOrbitas = 0, std::vector<int>* orbitasElegidas = nullptr,
                               const std::vector<int>& inicio = {});

// La misma búsqueda sin grupo (cada apuesta es su propia órbita) desde 'inicio' (forma índice); no es
// completo si el problema pasa de 'maxEntradas' pares fila-columna (la memoria crece con ellos).
DisenoOrbitas CubrirSinGrupo(int tipo, int n, const TablaApuestas& inicio,
                             const sortivex::OpcionesCobertura& o, std::int64_t maxEntradas);

struct OpcionesOrbitas {
    double segundosPorGrupo = 2; // la criba: una vuelta corta por grupo
    int finalistas = 3;          // los mejores de la criba siguen
    double segundosFinal = 20;
    // Vueltas de la final por finalista: la primera sigue desde las órbitas de la criba, las demás empiezan
    // de nuevo (voraz) con otra semilla. Con 18 números, 4 ciclos de 3 y 6 fijos, una vuelta de 990 s se
    // quedó en 226; cuatro de 240 s dieron 225, 222, 223 y 214.
    int vueltasFinal = 1;
    std::int64_t pasosPorGrupo = 0; // con pasos, reproducible (los segundos, a 0)
    std::int64_t pasosFinal = 0;
    std::uint64_t semilla = 1;
    int hilos = 1;
    // Grupos más pequeños no encogen el problema lo bastante. Con 3.000, 33 números "4 (n-1)" no pasaban
    // de 3.396 en la criba; con 6.000 entran grupos de orden 55 y 64 (4.320 y 4.128 órbitas): 3.289 y 3.280.
    std::size_t maxOrbitas = 6000;
    int maxFijos = 3;
    std::vector<std::string> soloGrupos; // si no está vacío, solo los grupos con estos nombres
    const std::atomic<bool>* parar = nullptr;
};

// La criba de grupos: cada uno de 'grupos' (sin repetir los que dan las mismas órbitas y, si o.soloGrupos no
// está vacío, solo esos) con el presupuesto por grupo, y los o.finalistas mejores otra vez con el final desde
// las órbitas que eligieron (o.vueltasFinal vueltas cada uno). 'probar' corre un grupo y da su tamaño (−1:
// nada); en la criba recibe dónde dejar las órbitas elegidas, y en la final, nullptr y como inicio las de la
// criba (en las vueltas siguientes, ninguna).
using ProbarGrupo = std::function<std::int64_t(std::size_t grupo, const sortivex::OpcionesCobertura& o,
                                               const std::vector<int>& inicio, std::vector<int>* elegidas)>;
void CribarGrupos(const std::vector<GrupoOrbitas>& grupos, const OpcionesOrbitas& o,
                  const ProbarGrupo& probar);

// Prueba los grupos de n números y devuelve el diseño más pequeño (a igualdad, el del primer grupo).
// 'avance' se llama tras cada grupo probado con lo que dio.
DisenoOrbitas MejorPorOrbitas(int tipo, int n, const OpcionesOrbitas& o,
                              const std::function<void(const DisenoOrbitas&)>& avance = {});
