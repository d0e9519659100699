// Traslado de un sistema propio de 3.162.510 apuestas (todas las de 54 números) a los mismos números en
// orden inverso, de modo que cada apuesta queda desordenada y hay que ordenarla; medido junto a un
// traslado directo con un std::vector por apuesta como referencia.
#include "nucleo/Combinatoria.h"
#include "nucleo/TablaApuestas.h"
#include "sistemas/SistemasPropios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Traslado ingenuo: cada apuesta pasa por un vector propio, se ordena y se copia.
TablaApuestas TrasladoIngenuo(const TablaApuestas& origen, const TablaCorrespondencia& tabla, int clave) {
    TablaApuestas destino(6);
    for (std::int64_t r = 1; r <= origen.filas(); ++r) {
        std::vector<int> apuesta;
        for (int c = 1; c <= 5; ++c)
            apuesta.push_back(tabla[origen.celda(r, c)]);
        std::sort(apuesta.begin(), apuesta.end());
        std::uint8_t fila[6];
        for (int c = 0; c < 5; ++c)
            fila[c] = static_cast<std::uint8_t>(apuesta[static_cast<std::size_t>(c)]);
        fila[5] = static_cast<std::uint8_t>(clave);
        destino.anadirFila(fila);
    }
    return destino;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    TablaApuestas total(5);
    GenerarSistemaTotal(54, total);
    TablaApuestas sistema(6, total.filas());
    for (std::int64_t r = 1; r <= total.filas(); ++r)
        std::copy_n(total.fila(r), 5, sistema.fila(r));
    total.vaciar();

    TablaCorrespondencia tabla{};
    for (int o = 1; o <= 54; ++o)
        tabla[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(55 - o);

    QElapsedTimer reloj;
    reloj.start();
    const ResultadoTraslado r = TrasladarSistema(sistema, tabla, 7);
    const double motor = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
    reloj.restart();
    const TablaApuestas ingenuo = TrasladoIngenuo(sistema, tabla, 7);
    const double referencia = static_cast<double>(reloj.nsecsElapsed()) / 1e6;

    std::printf("apuestas: %lld, reordenadas: %lld, iguales: %s\n", static_cast<long long>(sistema.filas()),
                static_cast<long long>(r.reordenadas), r.SistemaDestino == ingenuo ? "si" : "NO");
    std::printf("TrasladarSistema: %8.1f ms\n", motor);
    std::printf("traslado directo: %8.1f ms  (%.1f veces)\n", referencia, referencia / motor);
    return r.correcto && r.SistemaDestino == ingenuo ? 0 : 1;
}
