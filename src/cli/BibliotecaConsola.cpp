/*
 * Prints the biblioteca table: for each guarantee type and number of numbers, the stored design if
 * there is one, the bound from CotaConteo and the size given by VorazSistemaCompleto. The rows are
 * built first. The voraz sizes still missing are then computed on several threads that share an
 * atomic index, while the calling thread also draws the progress bar. Only after every thread has
 * joined is the text built, the bar cleared and the text written, and a failed write gives status
 * 1.
 */
#include "BibliotecaConsola.h"

#include "Argumentos.h"
#include "Consola.h"
#include "SalidaSegura.h"
#include "busqueda/Optimizacion.h"
#include "disenos/Biblioteca.h"
#include "nucleo/Formato.h"
#include "nucleo/Mensaje.h"
#include "reduccion/OpcionesReduccion.h"

#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// voraz starts at -1 and is filled before printing, either directly from a stored "voraz" design
// or by the threads.
struct FilaBiblioteca {
    int tipo = 0;
    int n = 0;
    std::optional<DisenoBiblioteca> diseno;
    std::int64_t voraz = -1; // -1: falta calcularlo
};

} // namespace

int OrdenBiblioteca(const Orden& orden, BarraConsola& barra) {
    std::vector<FilaBiblioteca> filas;
    for (int tipo = 1; tipo <= 3; ++tipo) {
        // The default of 5 keeps all three types; 4, 3 or 2 keeps only type 5 − aciertos, so 3
        // keeps type 2.
        if (orden.aciertos != 5 && orden.aciertos != 5 - tipo) continue;
        for (int n = MinimoBiblioteca(tipo); n <= MaximoBiblioteca(tipo); ++n) {
            FilaBiblioteca f{tipo, n, DisenoCompletoDeBiblioteca(tipo, n), -1};
            // Un diseño guardado del voraz es el voraz mismo: no se vuelve a calcular.
            if (f.diseno && f.diseno->metodo == "voraz") f.voraz = f.diseno->apuestas.filas();
            filas.push_back(std::move(f));
        }
    }
    // El voraz de los sistemas grandes tarda segundos: se reparten entre los núcleos, los más
    // grandes primero para que ningún hilo se quede solo al final.
    std::vector<std::size_t> pendientes;
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (filas[i].voraz < 0) pendientes.push_back(i);
    std::sort(pendientes.begin(), pendientes.end(),
              [&](std::size_t a, std::size_t b) { return filas[a].n > filas[b].n; });
    barra.titulo(QStringLiteral("Comprobando la biblioteca ..."));
    std::atomic<std::size_t> siguiente{0};
    std::atomic<std::size_t> hechas{0};
    // El hilo que llama trabaja también y, entre fila y fila, dibuja el avance.
    auto trabajar = [&](bool dibujar) {
        // Each thread takes the next index with an atomic increment, so every pending row is
        // computed exactly once without a lock.
        for (std::size_t k = siguiente++; k < pendientes.size(); k = siguiente++) {
            FilaBiblioteca& f = filas[pendientes[k]];
            f.voraz = VorazSistemaCompleto(f.tipo, f.n).filas();
            const std::size_t h = ++hechas;
            // With 12 rows pending, the third to finish gives 100*3/12 = 25 percent.
            if (dibujar) barra.porcentaje(static_cast<int>(100 * h / pendientes.size()));
        }
    };
    std::vector<std::thread> hilos;
    // One thread fewer is started because the calling thread works too. With nothing pending, none
    // are started and trabajar returns at once.
    const int total = std::min<int>(HilosMaquina(), static_cast<int>(pendientes.size()));
    for (int h = 1; h < total; ++h)
        hilos.emplace_back(trabajar, false);
    trabajar(true);
    for (std::thread& h : hilos)
        h.join();

    QString texto;
    QTextStream salida(&texto);
    salida << QStringLiteral("Garantía  Números  Biblioteca     Cota    Voraz  Método\n");
    for (const FilaBiblioteca& f : filas) {
        // Sin diseño comprobado, "-".
        salida << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                      .arg(TextoTipoReduccion(f.tipo), -8)
                      .arg(f.n, 7)
                      .arg(f.diseno ? Formato::cuenta(f.diseno->apuestas.filas()) : QStringLiteral("-"), 10)
                      .arg(Formato::cuenta(CotaConteo(f.tipo, f.n)), 7)
                      .arg(Formato::cuenta(f.voraz), 7)
                      .arg(f.diseno ? TextoMetodo(*f.diseno) : QStringLiteral("-"));
    }
    salida.flush();
    // The bar is cleared before writing, so it does not mix with the table.
    barra.borrar();
    QString error;
    if (EscribirSalidaEstandar(texto.toUtf8(), error)) return 0;
    InteraccionConsola interaccion(barra);
    interaccion.error(Mensaje(28) + QStringLiteral(" (No se puede escribir en la salida estándar: ") + error +
                      QLatin1Char(')'));
    return 1;
}
