// La pasada de filtros: cada filtro encendido, en orden 0..9, marca las apuestas que rechaza.
#pragma once

#include "AjustesFiltros.h"
#include "nucleo/TablaApuestas.h"

#include <array>
#include <cstdint>
#include <vector>

class Progreso;

// Recorre 'sistema' (forma índice sobre NumerosBase); escribe 1 en 'eliminadas' (un byte por fila, desde
// el índice 0) para cada apuesta rechazada y la cuenta solo en el primer filtro que la rechaza.
// Devuelve el total de apuestas marcadas.
std::int32_t PasadaFiltros(const TablaApuestas& sistema, const std::vector<std::uint8_t>& NumerosBase,
                           const AjustesFiltros& ajustes, const std::array<bool, NumeroFiltros>& encendidos,
                           std::vector<std::uint8_t>& eliminadas,
                           std::array<std::int32_t, NumeroFiltros>& EliminadasPorFiltro, Progreso& progreso);

// SistemaCondicionado: las filas de 'sistema' con marca 0, en su orden, renumeradas desde 1. 'quedan' es
// cuántas hay (filas menos marcadas).
TablaApuestas CompactarSistema(const TablaApuestas& sistema, const std::vector<std::uint8_t>& eliminadas,
                               std::int64_t quedan);
