// Combinatoria común: C(n, k), rango lexicográfico de una combinación y su inversa, ordenación y sistema
// total.
#pragma once

#include "TablaApuestas.h"

#include <cstdint>

class Progreso;

constexpr int NumerosJuego = 54;
constexpr int ClavesJuego = 10;
constexpr std::int32_t ApuestasJuego = 3162510; // C(54, 5)
constexpr double PrecioApuesta = 1.5;

// C(n, k) como número real; 0 cuando n < k.
double NumeroCombinaciones(int n, int k);

// C(n, k) exacto para n <= 64; 0 cuando k < 0 o n < k.
std::int64_t Binomial(int n, int k);

// Rango (desde 1) del k-subconjunto ascendente c[0..k-1] de {1..n} en orden lexicográfico.
std::int32_t RangoCombinacion(int k, int n, const std::uint8_t* c);
// Inversa: escribe en c[0..k-1] la combinación de rango L (desde 1).
void CombinacionDeRango(std::int32_t L, int k, int n, std::uint8_t* c);

// Rango entre las 3.162.510 apuestas del juego (k = 5, n = 54), con tabla precalculada.
std::int32_t RangoApuesta(const std::uint8_t* c);

// Ordena de menor a mayor los elementos desde..hasta (inclusive) de una tabla de enteros.
void OrdenacionRapida(double* tabla, int desde, int hasta);

// Llena 'sistema' (forma índice, 5 columnas) con los C(n, 5) subconjuntos de {1..n} en orden
// lexicográfico; cede al bucle de mensajes cada 1.000 filas. Devuelve las filas escritas.
std::int64_t GenerarSistemaTotal(int n, TablaApuestas& sistema, Progreso* progreso = nullptr);
