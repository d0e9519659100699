// Medida de la biblioteca de diseños. Primero, por garantía y n: apuestas del diseño, cota por conteo,
// razón entre las dos, el mejor tamaño conocido publicado donde lo hay (hasta 25 números; en "3 (n-2)"
// de 26 a 50, el de dos partes con las mejores 3-coberturas conocidas) y el método. Después, el tiempo que
// tarda "Optimizar" sobre el sistema completo, partiendo de la reducción de un ciclo (lo que deja
// "Calcular"; por encima de 40 números, del sistema entero, que el voraz tarda), en devolver el diseño de
// la biblioteca comprobado (objetivo: menos de 1 s). Al final, la comprobación por subconjuntos frente a
// la directa (cada apuesta contra cada elegida, por máscaras) en unas filas.
// Con argumentos "T N" mide solo el tiempo de esa fila (T = 4, 3 o 2 aciertos); con "tabla", solo la tabla.
#include "disenos/Biblioteca.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

class SinParar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return false; }
};

// Mejores tamaños conocidos publicados (0: ninguno aquí), por n desde 7.
constexpr int MejorCuatro[] = {3,   5,   9,   14,  22,  35,  48,  69,  95, 132,
                               175, 214, 284, 350, 433, 520, 636, 731, 900};
constexpr int MejorTres[] = {1,   2,   2,   2,   5,   6,   8,   10,  13,  14,  18,  22,  26,  32,  37,
                             40,  49,  54,  63,  68,  77,  86,  97,  102, 111, 123, 133, 136, 162, 176,
                             201, 216, 240, 255, 280, 295, 320, 338, 359, 374, 418, 443, 487, 512};

int Mejor(int tipo, int n) {
    const int i = n - 7;
    if (tipo == 1 && i >= 0 && i < int(std::size(MejorCuatro))) return MejorCuatro[i];
    if (tipo == 2 && i >= 0 && i < int(std::size(MejorTres))) return MejorTres[i];
    return 0;
}

const char* Garantia(int tipo) {
    return tipo == 1 ? "4 (n-1)" : tipo == 2 ? "3 (n-2)" : "2 (n-3)";
}

// Tamaño, cota, razón, mejor conocido y método de cada diseño; false si falta alguno.
bool Tabla() {
    std::printf("Tamaños de la biblioteca\n");
    std::printf("%-8s %4s %8s %8s %6s %8s %7s  %s\n", "garantía", "n", "apuestas", "cota", "razón",
                "conocido", "frente", "método");
    bool todas = true;
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int n = MinimoBiblioteca(tipo); n <= MaximoBiblioteca(tipo); ++n) {
            const std::optional<DisenoBiblioteca> d = DisenoCompletoDeBiblioteca(tipo, n);
            const long long cota = static_cast<long long>(CotaConteo(tipo, n));
            const int mejor = Mejor(tipo, n);
            if (!d) {
                std::printf("%-8s %4d %8s %8lld\n", Garantia(tipo), n, "-", cota);
                todas = false;
                continue;
            }
            const long long a = static_cast<long long>(d->apuestas.filas());
            char frente[16] = "";
            if (mejor > 0) std::snprintf(frente, sizeof frente, "%+.1f%%", 100.0 * (double(a) / mejor - 1));
            std::printf("%-8s %4d %8lld %8lld %6.2f %8s %7s  %s\n", Garantia(tipo), n, a, cota,
                        double(a) / double(cota), mejor > 0 ? std::to_string(mejor).c_str() : "", frente,
                        qPrintable(TextoMetodo(*d)));
        }
    std::printf("\n");
    std::fflush(stdout);
    return todas;
}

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
    const TablaApuestas voraz = n <= 40 ? VorazSistemaCompleto(tipo, n) : sistema;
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
    std::printf("%-8s %4d %8lld %10lld %8lld %9.3f %s\n", Garantia(tipo), n,
                static_cast<long long>(voraz.filas()), static_cast<long long>(meta),
                static_cast<long long>(r.apuestas.filas()), s, llega ? "" : "NO LLEGA");
    std::fflush(stdout);
    if (s > peor) peor = s;
    return llega;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "tabla") return Tabla() ? 0 : 1;
    bool todas = argc == 3 || Tabla();
    std::printf(
        "Del resultado de \"Calcular\" al diseño de la biblioteca, sistema completo (objetivo < 1 s)\n");
    std::printf("%-8s %4s %8s %10s %8s %9s\n", "garantía", "n", "voraz", "biblioteca", "sale", "segundos");
    double peor = 0;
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
    const int filas[][2] = {{1, 34}, {1, 54}, {2, 54}, {3, 54}};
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
        std::printf("%-8s %4d %9lld %10.3f %9.3f %7.1f%s\n", Garantia(f[0]), f[1],
                    static_cast<long long>(d->filas()), rapida, directa, directa / rapida,
                    a == b ? "" : "  DISTINTAS");
        todas = todas && a == b && a == 0;
    }
    return todas ? 0 : 1;
}
