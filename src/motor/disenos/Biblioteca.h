// Biblioteca de diseños: las mejores coberturas conocidas de los sistemas completos, por garantía y
// por cuántos números marcó el jugador. Con el sistema completo la mejor cobertura solo depende de n y
// del tipo, así que se guarda hecha (datos del motor, disenos/biblioteca.txt) y "Optimizar" parte
// de ella. Cada diseño se comprueba entero como cobertura de su tipo antes de usarlo.
#pragma once

#include "busqueda/Optimizacion.h"
#include "disenos/Partes.h"
#include "nucleo/Progreso.h"
#include "nucleo/TablaApuestas.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Un diseño: apuestas en forma índice (posiciones 1..n, ascendentes) para el tipo 1..3, o una receta que
// lo construye desde diseños de partes de la biblioteca: "=13+17" (partes de esos tamaños, cada una con
// su diseño de tríos en "3 (n-2)" o de parejas en "2 (n-3)") o "=f" ("4 (n-1)": el de n − 1 números
// y, fijando el número n, el diseño de bloques de 4 de n − 1). Con receta, 'apuestas' es lo construido
// (vacío hasta construirlo). 'metodo' dice de dónde salió ("busqueda", "voraz", "orbitas", ...).
struct DisenoBiblioteca {
    int tipo = 0;
    int n = 0;
    TablaApuestas apuestas{5};
    QByteArray metodo;
    QByteArray receta;
};

// Qué n guarda la biblioteca para cada tipo: "4 (n-1)" 6..54, "3 (n-2)" 7..54, "2 (n-3)" 8..54.
int MinimoBiblioteca(int tipo);
int MaximoBiblioteca(int tipo);
bool EnBiblioteca(int tipo, int n);

// Lectura del texto: los diseños bien escritos, todavía sin comprobar, y las líneas que no son diseños
// (comentarios, líneas que no se entienden), tal cual, para conservarlas al reescribir.
// Los diseños con receta quedan sin construir.
struct LecturaBiblioteca {
    std::vector<DisenoBiblioteca> disenos;
    std::vector<DisenoParte> partes;
    QList<QByteArray> otras;
};
LecturaBiblioteca LeerBiblioteca(const QByteArray& texto);
// Línea de un diseño, sin fin de línea; ordena las apuestas y quita repetidas. Con receta, la receta y la
// cuenta de 'apuestas'.
QByteArray LineaDiseno(const DisenoBiblioteca& diseno);
// Línea de un diseño de partes: "c3 v cuenta bloques [método]" (o c2, l4), con los bloques como las
// apuestas de los diseños (rango colexicográfico entre los C(v, 5) o C(v, 4) bloques, en base 36).
QByteArray LineaParte(const DisenoParte& parte);
// El método para la columna de "biblioteca": "búsqueda", "partes 13+17", "fijando uno", "-" sin anotar.
QString TextoMetodo(const DisenoBiblioteca& diseno);

// El texto de la biblioteca con 'nuevo' en el sitio del diseño de su (tipo, n), solo si 'nuevo' (con
// receta, lo que construye con las partes del texto) cubre el sistema completo y tiene menos apuestas que
// el que hubiera; si no, nada. Las líneas que no son diseños (y las del diseño sustituido que no cubrían)
// se conservan delante, en su orden; los diseños van detrás, por tipo y n, y los de partes al final. Las
// cuentas de las recetas se rehacen con las partes que queden.
std::optional<QByteArray> TextoConDiseno(const QByteArray& texto, const DisenoBiblioteca& nuevo);
// Lo mismo con un diseño de partes: entra si cubre lo suyo y tiene menos bloques que el que hubiera.
std::optional<QByteArray> TextoConParte(const QByteArray& texto, const DisenoParte& nueva);
// El diseño de partes (clase, v) del texto si está y cubre lo suyo.
std::optional<DisenoParte> ParteVerificada(const QByteArray& texto, ClaseParte clase, int v);
// La mejor construcción de (tipo, n) con las partes del texto (por partes o fijando uno), construida y
// comprobada; nada si no hay ninguna.
std::optional<DisenoBiblioteca> MejorConstruccion(const QByteArray& texto, int tipo, int n);

// Apuestas del sistema completo de n números que 'apuestas' deja sin cubrir con el tipo dado; cuenta por
// subconjuntos (una apuesta está cubierta si alguno de sus subconjuntos de 5 − tipo números está en
// alguna elegida), así que no depende de la búsqueda. Las filas que no son de n números no cubren.
std::int64_t DescubiertasSistemaCompleto(const TablaApuestas& apuestas, int n, int tipo);

// La cobertura del sistema completo que da la reducción de "Calcular" sin ciclos (el voraz o el primer
// ajuste, el que elija la reducción), en forma índice; vacía si 'progreso' pide parar antes de acabar.
TablaApuestas VorazSistemaCompleto(int tipo, int n, Progreso* progreso = nullptr);

// El diseño (tipo, n) del texto dado si está y cubre el sistema completo; si no, nada. Con receta, se
// construye desde las partes del texto y se comprueba lo construido.
std::optional<TablaApuestas> DisenoVerificado(const QByteArray& texto, int tipo, int n);
// Lo mismo con su método y su receta.
std::optional<DisenoBiblioteca> DisenoCompletoVerificado(const QByteArray& texto, int tipo, int n);
// Texto de la biblioteca que lleva el programa.
QByteArray TextoBiblioteca();
// El diseño de la biblioteca del programa, comprobado.
std::optional<TablaApuestas> DisenoDeBiblioteca(int tipo, int n);
std::optional<DisenoBiblioteca> DisenoCompletoDeBiblioteca(int tipo, int n);

// Inicio desde la biblioteca para la búsqueda de "Optimizar": sin "NºApuestas", con el porcentaje a
// 100 y con diseño para (tipo, n). Con el sistema completo es el diseño tal cual; filtrado, sus apuestas
// condicionadas completadas con el voraz hasta cubrirlo todo. Solo se devuelve si tiene menos apuestas
// que 'inicio' y está comprobado; si no (o si 'progreso' pide parar), nada.
std::optional<TablaApuestas> InicioDesdeBiblioteca(const TablaApuestas& condicionado, int n,
                                                   const TablaApuestas& inicio,
                                                   const OpcionesOptimizacion& opciones, Progreso& progreso);

// Un sistema completo sin diseño en la biblioteca que llega con muchas más apuestas de las que da el voraz
// (más de diez veces la cota, como el sistema entero pasado como fichero) parte del voraz; si no, nada.
// 'texto' es la biblioteca que se mira (sin él, la del programa).
std::optional<TablaApuestas> InicioDesdeVoraz(const TablaApuestas& condicionado, int n,
                                              const TablaApuestas& inicio,
                                              const OpcionesOptimizacion& opciones, Progreso& progreso,
                                              const std::optional<QByteArray>& texto = std::nullopt);

// "Optimizar" partiendo del mejor inicio: el de la biblioteca (o el del voraz, arriba) cuando mide mejor
// que 'inicio'. El
// resultado cuenta 'antes' y 'cubiertasAntes' sobre 'inicio', y queda mejorado si el de la biblioteca
// ya lo mejoraba aunque la búsqueda no baje más.
ResultadoOptimizacion OptimizarDesdeBiblioteca(const TablaApuestas& condicionado, int n,
                                               const TablaApuestas& inicio,
                                               const OpcionesOptimizacion& opciones,
                                               ObservadorOptimizacion& observador);
