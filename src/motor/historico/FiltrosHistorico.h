// Los filtros contra el histórico: cuántos sorteos del periodo habría dejado pasar cada filtro encendido, y
// todos juntos. Usa los mismos predicados que la pasada de "Calcular".
#pragma once

#include "Historico.h"
#include "filtros/AjustesFiltros.h"

#include <QString>
#include <array>

struct CuotasHistorico {
    int sorteos = 0;
    std::array<bool, NumeroFiltros> encendidos{};
    std::array<int, NumeroFiltros> pasan{}; // sorteos que deja pasar cada filtro solo (0 si apagado)
    int pasanTodos = 0;                     // sorteos que pasan todos los filtros encendidos

    // "97 %" del filtro 0..9, o de todos juntos con -1; "-" sin sorteos o con el filtro apagado.
    QString porcentaje(int filtro) const;
    // "N de M sorteos".
    QString detalle(int filtro) const;
};

// El bloque del resumen de filtros: "HISTORICO DE SORTEOS", el periodo y una línea por filtro encendido y
// otra para todos juntos; cada línea con CR LF. Vacío sin sorteos.
QString TextoCuotasHistorico(const CuotasHistorico& cuotas, const PeriodoHistorico& periodo);

// Lo mismo en un objeto JSON de una línea: {"sorteos": M, "periodo": "...", "filtros": [{"filtro": 1..10,
// "nombre": "...", "pasan": N}, ...], "todos_juntos": N}, con un elemento por filtro encendido.
QString JsonCuotasHistorico(const CuotasHistorico& cuotas, const PeriodoHistorico& periodo);

CuotasHistorico CuotasFiltrosHistorico(const Sorteos& sorteos, const AjustesFiltros& ajustes,
                                       const std::array<bool, NumeroFiltros>& encendidos);
