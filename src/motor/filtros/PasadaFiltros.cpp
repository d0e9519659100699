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
    // Cada fila se copia con una sola escritura de 8 bytes y el destino solo avanza cuando la fila queda: sin
    // saltos imprevisibles. Las dos filas de más reciben lo que sobra de esas escrituras y se quitan al
    // final.
    TablaApuestas condicionado(5, quedan + 2);
    const std::uint8_t* o = sistema.datos().data();
    std::uint8_t* d = condicionado.datos().data();
    std::uint8_t* const limite = d + 5 * quedan;
    const std::int64_t filas = std::min<std::int64_t>(sistema.filas(), std::ssize(eliminadas));
    std::int64_t i = 0;
    // El sistema ordenado deja tramos enteros dentro o fuera: ocho filas seguidas que quedan se copian de
    // una vez y ocho marcadas se saltan.
    while (i + 8 < filas && d + 40 <= limite) {
        std::uint64_t ocho;
        std::memcpy(&ocho, eliminadas.data() + i, 8);
        if (ocho == 0) {
            std::memcpy(d, o, 40);
            d += 40;
        } else if (!((ocho - 0x0101010101010101ull) & ~ocho & 0x8080808080808080ull)) {
            // Ninguna de las ocho queda.
        } else {
            for (int k = 0; k < 8; ++k) {
                std::uint64_t fila;
                std::memcpy(&fila, o + 5 * k, 8);
                std::memcpy(d, &fila, 8);
                d += eliminadas[static_cast<std::size_t>(i + k)] ? 0 : 5;
            }
        }
        i += 8;
        o += 40;
    }
    // Las lecturas de 8 bytes no pasan del final del origen: la última fila va aparte.
    for (; i + 1 < filas && d <= limite; ++i, o += 5) {
        std::uint64_t fila;
        std::memcpy(&fila, o, 8);
        std::memcpy(d, &fila, 8);
        d += eliminadas[static_cast<std::size_t>(i)] ? 0 : 5;
    }
    if (i < filas && d <= limite) std::memcpy(d, o, 5);
    condicionado.redimensionar(quedan);
    return condicionado;
}
