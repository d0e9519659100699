// Medida de la biblioteca de diseños. Para cada garantía y n de la biblioteca, el tiempo que tarda
// "Optimizar" sobre el sistema completo, partiendo de la reducción de un ciclo (lo que deja "Calcular"),
// en devolver el diseño de la biblioteca comprobado (objetivo: menos de 1 s). Después, la comprobación
// por subconjuntos frente a la directa (cada apuesta contra cada elegida, por máscaras) en unas filas.
// Con argumentos "T N" mide solo esa fila (T = 4, 3 o 2 aciertos).
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "disenos/Biblioteca.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class SinParar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return false; }
};

double Segundos(const QElapsedTimer& reloj) {
    return static_cast<double>(reloj.nsecsElapsed()) / 1e9;
}

// Apuestas del sistema completo sin cubrir, comparando cada una con cada elegida.
std::int64_t DescubiertasDirecta(const TablaApuestas& sistema, const TablaApuestas& elegidas, int tipo) {
    auto mascara = [](const std::uint8_t* f) {
        std::uint64_t m = 0;
        for (int k = 0; k < 5; ++k)
            m |= std::uint64_t(1) << f[k];
        return m;
    };
    std::vector<std::uint64_t> m;
    for (std::int64_t j = 1; j <= elegidas.filas(); ++j)
        m.push_back(mascara(elegidas.fila(j)));
    std::int64_t descubiertas = 0;
    for (std::int64_t i = 1; i <= sistema.filas(); ++i) {
        const std::uint64_t a = mascara(sistema.fila(i));
        bool cubierta = false;
        for (const std::uint64_t b : m)
            if (__builtin_popcountll(a & b) >= 5 - tipo) {
                cubierta = true;
                break;
            }
        descubiertas += !cubierta;
    }
    return descubiertas;
}

// Una fila: tiempo de "Optimizar" sin pasos de búsqueda hasta el diseño; false si no llega a él.
bool Fila(int tipo, int n, double& peor) {
    TablaApuestas sistema;
    GenerarSistemaTotal(n, sistema);
    const TablaApuestas voraz = VorazSistemaCompleto(tipo, n);
    const std::optional<TablaApuestas> diseno = DisenoDeBiblioteca(tipo, n);
    OpcionesOptimizacion o;
    o.tipo = tipo;
    o.pasos = 0;
    o.segundos = -1;
    SinParar obs;
    QElapsedTimer reloj;
    reloj.start();
    const ResultadoOptimizacion r = OptimizarDesdeBiblioteca(sistema, n, voraz, o, obs);
    const double s = Segundos(reloj);
    const std::int64_t meta = diseno ? diseno->filas() : voraz.filas();
    const bool llega = r.apuestas.filas() <= meta && r.cubiertasDespues == sistema.filas();
    std::printf("%-8s %4d %8lld %10lld %8lld %9.3f %s\n",
                tipo == 1   ? "4 (n-1)"
                : tipo == 2 ? "3 (n-2)"
                            : "2 (n-3)",
                n, static_cast<long long>(voraz.filas()), static_cast<long long>(meta),
                static_cast<long long>(r.apuestas.filas()), s, llega ? "" : "NO LLEGA");
    std::fflush(stdout);
    if (s > peor) peor = s;
    return llega;
}

} // namespace

int main(int argc, char* argv[]) {
    std::printf(
        "Del resultado de \"Calcular\" al diseño de la biblioteca, sistema completo (objetivo < 1 s)\n");
    std::printf("%-8s %4s %8s %10s %8s %9s\n", "garantía", "n", "voraz", "biblioteca", "sale", "segundos");
    double peor = 0;
    bool todas = true;
    if (argc == 3) {
        todas = Fila(5 - std::atoi(argv[1]), std::atoi(argv[2]), peor);
        return todas ? 0 : 1;
    }
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int n = MinimoBiblioteca(tipo); n <= MaximoBiblioteca(tipo); ++n)
            todas = Fila(tipo, n, peor) && todas;
    std::printf("peor tiempo: %.3f s\n\n", peor);

    std::printf("Comprobación del diseño: por subconjuntos frente a la directa\n");
    std::printf("%-8s %4s %9s %10s %9s %7s\n", "garantía", "n", "apuestas", "subconj. s", "directa s",
                "razón");
    const int filas[][2] = {{1, 34}, {2, 40}, {3, 54}};
    for (const auto& f : filas) {
        const std::optional<TablaApuestas> d = DisenoDeBiblioteca(f[0], f[1]);
        if (!d) continue;
        TablaApuestas sistema;
        GenerarSistemaTotal(f[1], sistema);
        QElapsedTimer reloj;
        reloj.start();
        const std::int64_t a = DescubiertasSistemaCompleto(*d, f[1], f[0]);
        const double rapida = Segundos(reloj);
        reloj.restart();
        const std::int64_t b = DescubiertasDirecta(sistema, *d, f[0]);
        const double directa = Segundos(reloj);
        std::printf("%-8s %4d %9lld %10.3f %9.3f %7.1f%s\n",
                    f[0] == 1   ? "4 (n-1)"
                    : f[0] == 2 ? "3 (n-2)"
                                : "2 (n-3)",
                    f[1], static_cast<long long>(d->filas()), rapida, directa, directa / rapida,
                    a == b ? "" : "  DISTINTAS");
        todas = todas && a == b && a == 0;
    }
    return todas ? 0 : 1;
}
