// Uso interno de los filtros: el recorrido común y las tablas por posición de NumerosBase.
#pragma once

#include "Filtros.h"
#include "nucleo/Progreso.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace recorrido {

// Tabla indexada por la posición 1..54 de una celda en forma índice (la 0 no se usa).
template <class T> using PorPosicion = std::array<T, 64>;

// Número de cada posición de NumerosBase.
inline PorPosicion<std::uint8_t> Numeros(const std::vector<std::uint8_t>& base) {
    PorPosicion<std::uint8_t> t{};
    for (std::size_t i = 0; i < base.size() && i + 1 < t.size(); ++i)
        t[i + 1] = base[i];
    return t;
}

// Dos celdas seguidas leídas de una vez como clave de 16 bits.
inline unsigned Par(const std::uint8_t* celdas) {
    std::uint16_t clave;
    std::memcpy(&clave, celdas, 2);
    return clave;
}

// Suma de los valores de dos celdas seguidas, indexada por Par(): dos búsquedas menos por apuesta en los
// filtros que solo suman un valor por número.
inline std::vector<std::uint8_t> TablaPares(const PorPosicion<std::uint8_t>& valor) {
    std::vector<std::uint8_t> t(65536, 0);
    for (int a = 0; a < 64; ++a)
        for (int b = 0; b < 64; ++b) {
            const std::uint8_t celdas[2] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
            t[Par(celdas)] = static_cast<std::uint8_t>(valor[a] + valor[b]);
        }
    return t;
}

// Recorre las filas en orden. Cede antes de la fila (desde 1) múltiplo de CesionFiltros, esté o no marcada.
// 'rechaza' recibe los cinco bytes de la fila y devuelve 0 o 1; se evalúa también sobre filas ya marcadas
// (sin efecto sobre ellas) para que el bucle no dependa de saltos imprevisibles.
template <class Rechaza> std::int32_t Recorrer(ApuestasFiltradas& a, Rechaza&& rechaza) {
    const std::uint8_t* filas = a.sistema.datos().data();
    std::uint8_t* marcas = a.eliminadas.data();
    const std::int64_t total = std::min<std::int64_t>(a.sistema.filas(), std::ssize(a.eliminadas));
    std::int32_t marcadas = 0;
    std::int64_t i = 0;
    std::int64_t cesion = CesionFiltros; // número de fila (desde 1) de la siguiente cesión
    while (i < total) {
        const std::int64_t fin = std::min(total, cesion - 1);
        while (i < fin) {
            // Ocho filas ya marcadas seguidas se saltan de una vez (los filtros anteriores suelen
            // rechazar tramos enteros del sistema ordenado).
            const std::int64_t tramo = std::min<std::int64_t>(8, fin - i);
            if (tramo == 8) {
                std::uint64_t ocho;
                std::memcpy(&ocho, marcas + i, 8);
                const std::uint64_t hayLibre = (ocho - 0x0101010101010101ull) & ~ocho & 0x8080808080808080ull;
                if (!hayLibre) {
                    i += 8;
                    continue;
                }
            }
            for (const std::int64_t hasta = i + tramo; i < hasta; ++i) {
                const std::uint8_t libre = marcas[i] == 0;
                const std::uint8_t nueva = libre & static_cast<std::uint8_t>(rechaza(filas + 5 * i));
                marcas[i] |= nueva;
                marcadas += nueva;
            }
        }
        if (i < total) {
            a.progreso.ceder();
            cesion += CesionFiltros;
            // La fila de la cesión se prueba en la vuelta siguiente.
        }
    }
    return marcadas;
}

} // namespace recorrido
