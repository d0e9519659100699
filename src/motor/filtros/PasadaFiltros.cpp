#include "PasadaFiltros.h"

#include "nucleo/Progreso.h"

// Provisional: la pasada real llega con los diez predicados.
std::int32_t PasadaFiltros(const TablaApuestas&, const std::vector<std::uint8_t>&, const AjustesFiltros&,
                           const std::array<bool, NumeroFiltros>&, std::vector<std::uint8_t>&,
                           std::array<std::int32_t, NumeroFiltros>& EliminadasPorFiltro, Progreso&) {
    EliminadasPorFiltro.fill(0);
    return 0;
}
