// Las apuestas contra el histórico: cada sorteo del periodo escrutado como lo hace el escrutador, con las
// categorías de cada sorteo y sus sumas.
#pragma once

#include "Historico.h"
#include "nucleo/TablaApuestas.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Progreso;

// Premios fijos del juego: el reintegro devuelve la apuesta y la 8ª categoría (2+0) paga 3 euros.
constexpr double PremioReintegro = 1.5;
constexpr double PremioOctava = 3.0;

struct ResultadoHistorico {
    std::int64_t apuestas = 0;
    // Por sorteo (en el orden recibido): apuestas en cada categoría, en el orden del resumen del
    // escrutador ((5+1), (5+0), ..., (0+0)), y apuestas con la clave acertada.
    std::vector<std::array<std::int32_t, 12>> porSorteo;
    std::vector<std::int32_t> reintegrosPorSorteo;
    // Sumas del periodo.
    std::array<std::int64_t, 12> categorias{};
    std::array<std::int32_t, 12> sorteosConCategoria{}; // sorteos con alguna apuesta en la categoría
    std::int64_t reintegros = 0;
    int sorteosConPremio = 0; // sorteos con alguna apuesta de 1ª a 8ª
    bool detenido = false;

    int sorteos() const { return static_cast<int>(porSorteo.size()); }
    // La mejor categoría premiada del sorteo s (0..7), o -1 si ninguna.
    int mejorCategoria(int s) const;
    // Apuestas del sorteo s premiadas de 1ª a 8ª.
    std::int64_t premiadas(int s) const;
    double importeJugado() const;
};

// Escruta 'apuestas' (forma número; la clave en la sexta columna, si la hay) contra cada sorteo. Cede cada
// 64 sorteos de cada tramo de apuestas; detenido, el resultado no trae ningún sorteo.
ResultadoHistorico EscrutarHistorico(const TablaApuestas& apuestas, const Sorteos& sorteos,
                                     Progreso& progreso);

// La tabla de categorías del periodo (la de la línea de órdenes y la cabecera del informe).
QString TextoResumenHistorico(const ResultadoHistorico& r, const Sorteos& sorteos);
// El informe completo: la tabla y una línea por sorteo con su mejor categoría.
QString TextoInformeHistorico(const ResultadoHistorico& r, const Sorteos& sorteos);
// {"sorteos": M, "categorias": {"1": c1, ..., "8": c8}, "reintegros": R}
QString JsonHistorico(const ResultadoHistorico& r);
