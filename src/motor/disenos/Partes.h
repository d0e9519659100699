// Diseños de partes: los diseños pequeños de los que se construyen los sistemas completos por reglas.
// Un "3 (n-2)" sale de dos partes con todo trío de cada parte dentro de una apuesta (cinco números en dos
// partes dejan tres en una), un "2 (n-3)" de hasta cuatro con las parejas, y un "4 (n-1)" fijando un
// número: el diseño de los otros n − 1 y, para el fijo, bloques de 4 en los que todo grupo de 4 de los
// n − 1 comparte 3 con alguno.
#pragma once

#include "disenos/Orbitas.h"
#include "nucleo/TablaApuestas.h"

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Clase de un diseño de partes, con su marca en la biblioteca:
//  Tres   "c3": apuestas de 5 de v números; todo trío de los v está entero en alguna.
//  Dos    "c2": lo mismo con las parejas.
//  Cuatro "l4": bloques de 4 de v números; todo grupo de 4 comparte al menos 3 con algún bloque.
//  Trios  "l3": bloques de 3; todo trío comparte al menos 2 con alguno (para hacer Cuatro fijando uno).
enum class ClaseParte { Tres, Dos, Cuatro, Trios };

struct DisenoParte {
    ClaseParte clase = ClaseParte::Tres;
    int v = 0;
    std::vector<std::uint64_t> bloques; // máscaras de posiciones 0..v−1, sin repetir
    QByteArray metodo;                  // cómo se halló ("voraz", "busqueda", ...)
};

int TamanoBloque(ClaseParte clase);
// Tamaño de los objetivos: 3 tríos, 2 parejas, 4 grupos de 4, 3 tríos.
int TamanoObjetivo(ClaseParte clase);
QByteArray MarcaParte(ClaseParte clase);
std::optional<ClaseParte> ClaseDeMarca(const QByteArray& marca);
// Los v que guarda la biblioteca de cada clase (los que piden las construcciones hasta 54 números).
int MinimoParte(ClaseParte clase);
int MaximoParte(ClaseParte clase);

// Rango colexicográfico de una máscara de k posiciones y su inversa.
std::int64_t RangoMascara(std::uint64_t mascara);
std::uint64_t MascaraDeRango(std::int64_t rango, int k);

// Objetivos de la clase que el diseño deja sin cubrir, contados por tríos o parejas marcados, aparte de
// la búsqueda. Un bloque que no es de TamanoBloque posiciones de 0..v−1 no cubre nada.
std::int64_t DescubiertosParte(const DisenoParte& d);

// Objetivos y candidatos como rangos: cada candidato (un bloque) cubre los objetivos que llama f.
std::int64_t ObjetivosParte(ClaseParte clase, int v);
std::int64_t CandidatosParte(ClaseParte clase, int v);
void ObjetivosDeCandidato(ClaseParte clase, int v, std::int64_t candidato,
                          const std::function<void(std::int64_t)>& f);

// Voraz: cada vez el candidato que cubre más objetivos nuevos (a igualdad, el de menor rango), y
// después fuera los bloques que ya no cubren nada solos. Vacío si 'parar' lo pide.
DisenoParte VorazParte(ClaseParte clase, int v, const std::function<bool()>& parar = {});

// Búsqueda con pesos y tabú (CubrirExplicito) desde los bloques de 'inicio'; el mejor diseño completo que
// vea, o nada. Solo donde el problema explícito cabe (CabeBusquedaParte).
bool CabeBusquedaParte(ClaseParte clase, int v);
std::optional<DisenoParte> BuscarParte(const DisenoParte& inicio, double segundos, std::int64_t pasos,
                                       std::uint64_t semilla, int hilos,
                                       const std::atomic<bool>* parar = nullptr);

// Búsqueda por órbitas del giro x → x + 1 (mod v − fijos) de las primeras v − fijos posiciones, con las
// demás fijas: se eligen órbitas enteras de bloques (cuestan lo que miden) hasta cubrir un objetivo de cada
// órbita de objetivos, y por simetría quedan todos cubiertos. Muchos de los mejores diseños pequeños son
// así; el problema encoge unas v veces (y cabe donde la búsqueda sin grupo ya no: CabeBusquedaCiclica).
// El diseño completo que vea, comprobado, o nada.
bool CabeBusquedaCiclica(ClaseParte clase, int v, int fijos);
std::optional<DisenoParte> BuscarParteCiclica(ClaseParte clase, int v, int fijos, double segundos,
                                              std::int64_t pasos, std::uint64_t semilla,
                                              const std::atomic<bool>* parar = nullptr);
// Lo mismo con cualquier grupo de permutaciones de los v números (GruposParaOrbitas): 'inicio' son órbitas
// elegidas en una vuelta anterior con el mismo grupo, y 'orbitasElegidas' recibe las de esta.
std::optional<DisenoParte> BuscarPartePorGrupo(ClaseParte clase, int v, const GrupoOrbitas& g,
                                               const sortivex::OpcionesCobertura& o,
                                               const std::vector<int>& inicio = {},
                                               std::vector<int>* orbitasElegidas = nullptr);
// Prueba los grupos de v números como MejorPorOrbitas (criba corta y finalistas) y da el diseño más pequeño
// (a igualdad, el del primer grupo); 'avance' recibe el nombre de cada grupo probado y su tamaño (−1: nada).
std::optional<DisenoParte>
MejorPartePorOrbitas(ClaseParte clase, int v, const OpcionesOrbitas& o,
                     const std::function<void(const std::string&, std::int64_t)>& avance = {});

// Construcciones de sistemas completos en forma índice (números 1..n), sin comprobar:
// por partes, con los números 1..n repartidos en partes consecutivas de los tamaños dados; cada parte de
// más de 5 números lleva su diseño de la clase (Tres para "3 (n-2)", Dos para "2 (n-3)"), y una de 5 o
// menos con algún objetivo, una apuesta que la contiene. Vacía si falta el diseño de una parte.
TablaApuestas PorPartes(ClaseParte clase, int n, const std::vector<int>& tamanos,
                        const std::function<const DisenoParte*(int v)>& disenoDe);
// Fijando el número n: las apuestas de 'menor' (n − 1 números) y cada bloque de 'cuatro' (v = n − 1) con n.
TablaApuestas FijandoUno(const TablaApuestas& menor, const DisenoParte& cuatro);

// Cuatro de v + 1 números fijando el último: los bloques de 'cuatro' (v números) y cada uno de 'trios'
// (v números) con el número v + 1; todo grupo de 4 con él tiene un trío de los otros que comparte 2 con
// un bloque de 'trios'. Vacío (v = 0) si las clases o los v no casan.
DisenoParte CuatroFijandoUno(const DisenoParte& cuatro, const DisenoParte& trios);

// La parte de v − 1 números desde una de v: en cada bloque con el último número, ese número pasa a ser
// el primero que no esté en él (sin repetidos). Un objetivo de v − 1 números comparte con su bloque
// números que no son el último y los conserva, así que sigue cubierto.
DisenoParte ParteSinElUltimo(const DisenoParte& mayor);

// Apuestas de una parte de v números (de 5 o menos: 0 o 1) según los tamaños conocidos; −1 si no se sabe.
std::int64_t CosteParte(ClaseParte clase, int v, const std::function<std::int64_t(int v)>& tamanoDe);
// El mejor reparto de n números en como mucho 'partes' partes (de mayor a menor) con esos tamaños;
// vacío si no hay ninguno.
std::vector<int> MejorReparto(ClaseParte clase, int n, int partes,
                              const std::function<std::int64_t(int v)>& tamanoDe);
