// Histórico de sorteos: las apuestas contra muchos sorteos (10.000 apuestas × 2.000 sorteos y el sistema
// total × 100 sorteos) y los filtros contra 2.000 sorteos, medidos junto al escrutador llamado sorteo a
// sorteo; y con los 1.114 sorteos publicados, la siembra de un histórico nuevo (meta: menos de 0,1 s) y el
// sistema total contra todos ellos (meta: menos de 1 s).
#include "../tests/soporte/SorteosPrueba.h"
#include "evaluacion/Escrutinio.h"
#include "filtros/AjustesFiltros.h"
#include "historico/EscrutinioHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/Historico.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double Ms(QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void Medir(const char* nombre, const TablaApuestas& apuestas, const Sorteos& sorteos) {
    ProgresoNulo progreso;
    QElapsedTimer t;
    t.start();
    const std::clock_t reloj = std::clock();
    const ResultadoHistorico r = EscrutarHistorico(apuestas, sorteos, progreso);
    const double motor = Ms(t);
    // Con otros procesos compitiendo por los núcleos, el tiempo de procesador dice más que el de reloj.
    const double cpu = 1000.0 * static_cast<double>(std::clock() - reloj) / CLOCKS_PER_SEC;
    t.start();
    EscrutarHistorico(apuestas, Sorteos{}, progreso);
    const double preparar = Ms(t);
    t.start();
    std::array<std::int64_t, 12> suma{};
    ResultadoEscrutinio uno;
    for (const Sorteo& s : sorteos) {
        Escrutar(apuestas, s.combinacion, uno, progreso);
        for (int k = 0; k < 12; ++k)
            suma[k] += uno.categorias[k];
    }
    const double directo = Ms(t);
    std::printf("%s: %lld apuestas x %zu sorteos\n", nombre, static_cast<long long>(apuestas.filas()),
                sorteos.size());
    std::printf(
        "  motor   : %9.1f ms (%.1f ms de procesador; %.1f ms en pasar las apuestas a columnas de bits)\n",
        motor, cpu, preparar);
    std::printf("  directo : %9.1f ms (escrutador sorteo a sorteo)\n", directo);
    std::printf("  razón directo/motor: %.2f  iguales: %s\n", directo / motor,
                suma == r.categorias ? "sí" : "NO");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    Aleatorio azar;
    azar.reiniciar(2026);

    const Sorteos dosMil = SorteosAlAzar(2000, azar);
    TablaApuestas diezMil(6);
    for (const Sorteo& s : SorteosAlAzar(10000, azar))
        diezMil.anadirFila(s.combinacion.data());
    Medir("Escrutinio histórico", diezMil, dosMil);

    TablaApuestas total(5);
    GenerarSistemaTotal(NumerosJuego, total);
    TablaApuestas completo(6, total.filas());
    for (std::int64_t i = 1; i <= total.filas(); ++i) {
        std::copy_n(total.fila(i), 5, completo.fila(i));
        completo.fila(i)[5] = static_cast<std::uint8_t>(i % 10);
    }
    const Sorteos cien(dosMil.begin(), dosMil.begin() + 100);
    Medir("Escrutinio histórico del sistema total", completo, cien);

    // La siembra de un jugador nuevo: leer los incluidos, bloquear, mezclar y guardar. Cada vuelta en una
    // carpeta nueva (sin fichero), y se queda la mejor de cinco.
    double mejor = 1e9;
    ResultadoCambioHistorico sembrado;
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        QTemporaryDir carpeta;
        const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("SORTIVEX_SORTEOS.txt"));
        QElapsedTimer s;
        s.start();
        sembrado = SembrarHistorico(ruta, QStringLiteral(SORTIVEX_SORTEOS_PUBLICADOS));
        mejor = std::min(mejor, Ms(s));
    }
    std::printf("Siembra del histórico con los sorteos publicados: %d sorteos en %.2f ms (meta: < 100 ms)\n",
                sembrado.mezcla.nuevos, mejor);
    const Sorteos publicados = LeerSorteosIncluidos(QStringLiteral(SORTIVEX_SORTEOS_PUBLICADOS)).sorteos;
    Medir("Sistema total contra los sorteos publicados (meta del motor: < 1.000 ms)", completo, publicados);

    AjustesFiltros f;
    f.Altos[2] = f.Altos[3] = 1;
    f.ParesActivos[2] = f.ParesActivos[3] = 1;
    f.SumaMinima[0] = 100;
    f.SumaMaxima[0] = 170;
    f.NumerosSeguidos[0] = f.NumerosSeguidos[1] = 1;
    f.DistanciaMinima[4] = 20;
    f.DistanciaMaxima[4] = 45;
    std::array<bool, NumeroFiltros> encendidos;
    encendidos.fill(true);
    QElapsedTimer t;
    t.start();
    const CuotasHistorico c = CuotasFiltrosHistorico(dosMil, f, encendidos);
    std::printf("Filtros contra %d sorteos: %.2f ms (pasan todos: %d)\n", c.sorteos, Ms(t), c.pasanTodos);
    return 0;
}
