// Medida de la reducción: cada caso con el motor y, en la misma ejecución, con la reducción directa
// (los pasos tal cual, con claves y comparación con cada elección) en el mayor tamaño en que esta
// acaba en menos de un minuto. Cada caso corre en un proceso hijo para medir su pico de memoria.
#include "../tests/soporte/ReduccionDirecta.h"
#include "EnHijo.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"
#include "reduccion/AjustarApuestas.h"
#include "reduccion/Reduccion.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Resultado {
    long long apuestas = 0;
    double segundos = 0;           // solo el trabajo medido, sin preparar los datos
    unsigned long long huella = 0; // de las apuestas elegidas, en su orden
};

unsigned long long Huella(const TablaApuestas& t) {
    unsigned long long h = 1469598103934665603ull;
    for (const std::uint8_t b : t.datos())
        h = (h ^ b) * 1099511628211ull;
    return h;
}

using Medida = MedidaEnHijo<Resultado>;

double Desde(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Reducción al 100 % y sin ciclos del sistema completo de n números, con el motor o con la directa.
Resultado Reducir(int n, int tipo, bool directa) {
    TablaApuestas sistema;
    GenerarSistemaTotal(n, sistema);
    std::vector<std::uint8_t> base;
    for (int i = 1; i <= n; ++i)
        base.push_back(static_cast<std::uint8_t>(i));
    OpcionesReduccion opciones;
    opciones.tipo = tipo;
    opciones.ciclos = false;
    Aleatorio aleatorio;
    ObservadorReduccion observador;
    const auto t0 = std::chrono::steady_clock::now();
    if (directa) {
        ReduccionDirecta r(sistema, base, true, opciones, aleatorio, observador);
        r.ejecutar();
        const double s = Desde(t0);
        return {r.SistemaReducido.filas(), s, Huella(r.SistemaReducido)};
    }
    Reduccion r(sistema, base, true, opciones, aleatorio, observador);
    r.ejecutar();
    const double s = Desde(t0);
    return {r.apuestasReducidas(), s, Huella(r.sistemaReducido())};
}

// Compleción sobre todo el juego: 2.000 apuestas de 54 números completadas a 50.000.
Resultado Completar(bool directa) {
    TablaApuestas sistema;
    GenerarSistemaTotal(54, sistema);
    std::vector<std::uint8_t> base;
    for (int i = 1; i <= 54; ++i)
        base.push_back(static_cast<std::uint8_t>(i));
    TablaApuestas reducido(6, 2000);
    for (std::int64_t i = 1; i <= 2000; ++i)
        for (int k = 1; k <= 5; ++k)
            reducido.celda(i, k) = sistema.celda(i * 1500, k);
    Aleatorio aleatorio;
    ProgresoNulo progreso;
    const auto t0 = std::chrono::steady_clock::now();
    if (directa)
        AjustarApuestasDirecta(reducido, 50000, sistema, base, aleatorio, progreso);
    else
        AjustarApuestas(reducido, 50000, sistema, base, aleatorio, progreso);
    const double s = Desde(t0);
    return {reducido.filas(), s, Huella(reducido)};
}

struct Caso {
    const char* nombre;
    int tipo;        // -1 = compleción
    int n;           // tamaño del objetivo
    int nDirecta;    // mayor tamaño en que la directa acaba en menos de un minuto
    double objetivo; // segundos
};

void Medir(const Caso& caso) {
    auto correr = [&](int n, bool directa) {
        return EnHijo([&] { return caso.tipo < 0 ? Completar(directa) : Reducir(n, caso.tipo, directa); });
    };
    const Medida motor = correr(caso.n, false);
    const bool cumple = motor.segundos < caso.objetivo && motor.picoKiB < 1024L * 1024L;
    std::printf("%s\n  motor, %d números: %.3f s (objetivo < %.1f s), %lld apuestas, pico %.1f MiB  %s\n",
                caso.nombre, caso.n, motor.segundos, caso.objetivo, motor.apuestas, motor.picoKiB / 1024.0,
                cumple ? "[cumplido]" : "[NO CUMPLIDO]");
    std::fflush(stdout);
    const Medida motorComparado = caso.nDirecta == caso.n ? motor : correr(caso.nDirecta, false);
    const Medida directa = correr(caso.nDirecta, true);
    std::printf("  a %d números: motor %.3f s, directa %.3f s, x%.1f, pico directa %.1f MiB, %s\n\n",
                caso.nDirecta, motorComparado.segundos, directa.segundos,
                motorComparado.segundos > 0 ? directa.segundos / motorComparado.segundos : 0.0,
                directa.picoKiB / 1024.0,
                motorComparado.apuestas == directa.apuestas && motorComparado.huella == directa.huella
                    ? "mismas apuestas en el mismo orden"
                    : "RESULTADOS DISTINTOS");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // bench_reduccion --solo TIPO N: solo ese caso con el motor y la directa (para buscar tamaños).
    if (argc == 4 && std::strcmp(argv[1], "--solo") == 0) {
        const int n = std::atoi(argv[3]);
        Medir({"caso suelto", std::atoi(argv[2]), n, n, 60});
        return 0;
    }
    const Caso casos[] = {
        {"\"4 (n-1)\", 100 %, sin ciclos, sin filtro (voraz)", 1, 54, 35, 30},
        {"\"3 (n-2)\", 100 %, sin ciclos (voraz, diferencia 4)", 2, 24, 24, 5},
        {"\"3 (n-2)\", 100 %, un ciclo (primer ajuste)", 2, 54, 54, 5},
        {"\"2 (n-3)\", 100 %, un ciclo (primer ajuste)", 3, 54, 54, 5},
        {"Compleción a número exacto (2.000 a 50.000 sobre todo el juego)", -1, 54, 54, 0.5},
    };
    for (const Caso& caso : casos)
        Medir(caso);
    return 0;
}
