// Análisis: cuántas de las apuestas actuales llevan cada número 1..54 y cada clave 0..9, y los textos de
// sus celdas (cuenta o porcentaje). La ventana de análisis y su informe de texto salen de aquí.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <QString>
#include <array>
#include <cstdint>

struct CuentasAnalisis {
    std::int32_t apuestas = 0;              // N: apuestas analizadas
    std::array<std::int32_t, 55> numeros{}; // índice 1..54
    std::array<std::int32_t, 10> claves{};
    bool operator==(const CuentasAnalisis&) const = default;
};

// Cuenta las primeras 'apuestas' filas de 'tabla' (forma número; clave en la sexta columna si la hay).
// Nunca pasa de las filas que tiene la tabla.
CuentasAnalisis ContarAnalisis(const TablaApuestas& tabla, std::int64_t apuestas);

// Porcentaje cuenta × 100 / N en centésimas, redondeado a dos decimales (la mitad va a la cifra par).
std::int64_t CentesimasAnalisis(std::int64_t cuenta, std::int64_t total);
// Texto de una celda: vacío con cuenta 0; si no, la cuenta o el porcentaje en su forma decimal más
// corta con el separador del idioma, seguido de " %".
QString TextoCeldaAnalisis(std::int64_t cuenta, std::int64_t total, bool porcentaje);

QString NombreInformeAnalisis(); // "SORTIVEX_ANALISIS.txt"
// Informe de texto: las apuestas analizadas y, por número y por clave, la cuenta y el porcentaje.
// Líneas con CR LF.
QString TextoInformeAnalisis(const CuentasAnalisis& cuentas);
