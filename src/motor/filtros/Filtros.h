// Los diez predicados de filtro. Cada uno recorre en orden las apuestas aún no marcadas, cede al bucle de
// mensajes antes de la apuesta cuyo número de fila es múltiplo de 2000, marca con 1 las que rechaza y
// devuelve cuántas marcó. Las condiciones activas se deciden antes del recorrido.
#pragma once

#include "AjustesFiltros.h"
#include "nucleo/TablaApuestas.h"

#include <cstdint>
#include <vector>

class Progreso;

// Lo que recorre un filtro: la tabla en forma índice sobre NumerosBase (5 columnas) y una marca por fila
// (0 = queda).
struct ApuestasFiltradas {
    const TablaApuestas& sistema;
    const std::vector<std::uint8_t>& NumerosBase;
    std::vector<std::uint8_t>& eliminadas;
    Progreso& progreso;
};

// Cada cuántas apuestas cede un filtro.
constexpr std::int64_t CesionFiltros = 2000;

std::int32_t FiltrarAltosBajos(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarDecenas(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarDistancias(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarGrupos(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarParesImpares(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarSeguidos(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarSumas(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarTerminaciones(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarGruposRelacionados(ApuestasFiltradas& a, const AjustesFiltros& ajustes);
std::int32_t FiltrarPosiciones(ApuestasFiltradas& a, const AjustesFiltros& ajustes);

// El predicado del filtro de índice 0..9.
std::int32_t FiltrarPorIndice(int indice, ApuestasFiltradas& a, const AjustesFiltros& ajustes);
