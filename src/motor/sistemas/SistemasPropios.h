// Sistemas propios: un sistema de apuestas escrito sobre unos números (los de origen) se traslada número
// a número a otros tantos números de destino, por orden ascendente o por el orden que elige el jugador.
// Todo devuelve resultados o el texto del error; quien muestra las cajas es la ventana.
#pragma once

#include "nucleo/Interaccion.h"
#include "nucleo/TablaApuestas.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Aleatorio;

using MarcasNumeros = std::array<bool, 55>; // índices 1..54
using MarcasClaves = std::array<bool, 10>;
// Número de destino de cada número de origen 1..54 (0 = sin destino).
using TablaCorrespondencia = std::array<std::uint8_t, 55>;
// Número de origen elegido en el combo de cada número de destino 1..54 (0 = ninguno).
using OrigenElegido = std::array<std::uint8_t, 55>;

int ContarMarcas(const MarcasNumeros& marcas);
int ContarMarcas(const MarcasClaves& marcas);

// Porcentaje de apuestas que llevan un número, redondeado a dos decimales.
double PorcentajeApariciones(std::int64_t apariciones, std::int64_t apuestas);
// El porcentaje en su forma más corta con el separador decimal del usuario ("12,5").
QString TextoPorcentaje(double porcentaje);

// Lo que la carga de un sistema enseña: los números usados con su porcentaje, una línea cada uno
// ("07-12,5%" y CR LF), y las claves usadas.
struct OrigenSistema {
    MarcasNumeros numeros{};
    std::array<double, 55> porcentaje{};
    QString lineas;
    MarcasClaves claves{};
    int clavesDistintas = 0;
    int cuantosNumeros() const { return ContarMarcas(numeros); }
};
OrigenSistema AnalizarOrigen(const std::array<std::int32_t, 55>& aparicionesNumero,
                             const std::array<std::int32_t, 10>& aparicionesClave, std::int64_t apuestas);
// Pregunta cuando el fichero trae más de un número clave.
QString PreguntaVariasClaves();

// Números marcados en orden ascendente (NumerosOrigen).
std::vector<std::uint8_t> NumerosMarcados(const MarcasNumeros& marcas);
// La mayor clave marcada (0 si no hay ninguna).
int ClaveDestino(const MarcasClaves& claves);

// El i-ésimo número de destino (en orden ascendente) es el destino del i-ésimo número de origen.
TablaCorrespondencia CorrespondenciaPorOrden(const MarcasNumeros& origen, const MarcasNumeros& destino);
// Cada número de destino marcado recibe el origen elegido en su combo.
TablaCorrespondencia CorrespondenciaPorCombos(const MarcasNumeros& destino, const OrigenElegido& elegido);
// false si algún número de destino marcado no tiene origen elegido.
bool chequearCOMBOS(const MarcasNumeros& destino, const OrigenElegido& elegido);
// Índice del otro combo que ya tiene elegido el mismo origen que el combo 'indice' (0..53); -1 si no hay.
int ComboRepetido(const OrigenElegido& elegido, int indice);

// Lo que se comprueba antes de guardar, ver o imprimir el resultado, en este orden.
struct Comprobacion {
    bool correcto = true;
    TipoMensaje tipo = TipoMensaje::Error;
    QString texto;
};
Comprobacion ComprobarSalida(std::int64_t apuestasCargadas, const MarcasNumeros& origen,
                             const MarcasNumeros& destino, const MarcasClaves& clavesDestino,
                             bool elegirOrden, const OrigenElegido& elegido);

struct ResultadoTraslado {
    bool correcto = false;
    QString error;
    TablaApuestas SistemaDestino{6}; // forma número, la clave de destino en la sexta columna
    // Apuestas que quedaron desordenadas al trasladarlas y se ordenaron.
    std::int64_t reordenadas = 0;
};
// Traslada cada apuesta del sistema propio (en el orden del fichero) con la tabla de correspondencia.
// Una tabla que deja un número sin destino o repite un destino no da apuestas: da el error.
ResultadoTraslado TrasladarSistema(const TablaApuestas& sistemaPropio, const TablaCorrespondencia& tabla,
                                   int claveDestino);

// "Azar": n números distintos de 1..54 con el generador ya sembrado.
MarcasNumeros NumerosAlAzar(int n, Aleatorio& azar);

// Fichero fijo de la vista en el Bloc de Notas, en Carpetas::datos().
QString NombreFicheroVistaSistema(); // "SORTIVEX_SISTEMA.txt"
