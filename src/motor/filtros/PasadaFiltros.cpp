#include "PasadaFiltros.h"

#include "Filtros.h"
#include "nucleo/Progreso.h"

#include <QString>
#include <algorithm>
#include <cstring>

std::int32_t FiltrarPorIndice(int indice, ApuestasFiltradas& a, const AjustesFiltros& ajustes) {
    switch (indice) {
    case FiltroAltosBajos:
        return FiltrarAltosBajos(a, ajustes);
    case FiltroDecenas:
        return FiltrarDecenas(a, ajustes);
    case FiltroDistancias:
        return FiltrarDistancias(a, ajustes);
    case FiltroGrupos:
        return FiltrarGrupos(a, ajustes);
    case FiltroParesImpares:
        return FiltrarParesImpares(a, ajustes);
    case FiltroSeguidos:
        return FiltrarSeguidos(a, ajustes);
    case FiltroSumas:
        return FiltrarSumas(a, ajustes);
    case FiltroTerminaciones:
        return FiltrarTerminaciones(a, ajustes);
    case FiltroGruposRelacionados:
        return FiltrarGruposRelacionados(a, ajustes);
    case FiltroPosiciones:
        return FiltrarPosiciones(a, ajustes);
    default:
        return 0;
    }
}

std::int32_t PasadaFiltros(const TablaApuestas& sistema, const std::vector<std::uint8_t>& NumerosBase,
                           const AjustesFiltros& ajustes, const std::array<bool, NumeroFiltros>& encendidos,
                           std::vector<std::uint8_t>& eliminadas,
                           std::array<std::int32_t, NumeroFiltros>& EliminadasPorFiltro, Progreso& progreso) {
    EliminadasPorFiltro.fill(0);
    ApuestasFiltradas apuestas{sistema, NumerosBase, eliminadas, progreso};
    std::int32_t total = 0;
    // Cada filtro salta las apuestas ya marcadas: una apuesta cuenta solo en el primero que la rechaza.
    for (int i = 0; i < NumeroFiltros; ++i) {
        if (!encendidos[i]) continue;
        progreso.titulo(QString::fromUtf8(Descripcion(i).progreso));
        EliminadasPorFiltro[i] = FiltrarPorIndice(i, apuestas, ajustes);
        total += EliminadasPorFiltro[i];
    }
    return total;
}

TablaApuestas CompactarSistema(const TablaApuestas& sistema, const std::vector<std::uint8_t>& eliminadas,
                               std::int64_t quedan) {
    // Se copia cada fila y solo avanza el destino cuando queda: sin saltos imprevisibles. La fila de más
    // recibe la última copia sobrante y se quita al final.
    TablaApuestas condicionado(5, quedan + 1);
    const std::uint8_t* o = sistema.datos().data();
    std::uint8_t* d = condicionado.datos().data();
    std::uint8_t* const limite = d + 5 * quedan;
    const std::int64_t filas = std::min<std::int64_t>(sistema.filas(), std::ssize(eliminadas));
    for (std::int64_t i = 0; i < filas && d <= limite; ++i, o += 5) {
        std::memcpy(d, o, 5);
        d += eliminadas[static_cast<std::size_t>(i)] ? 0 : 5;
    }
    condicionado.redimensionar(quedan);
    return condicionado;
}
