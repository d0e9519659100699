// Medida de "Optimizar": tiempo hasta los tamaños publicados (11, 12 y 13 números, "4 (n-1)"), tamaño
// tras un presupuesto fijo sobre sistemas completos partiendo de la reducción de un ciclo, y las filas
// filtradas "3 (n-2)" (54 números con los diez filtros, 30 con dos) con su pico de memoria. Cada caso corre
// en un proceso hijo. Sin argumentos usa presupuestos cortos; "--completo" usa 60 s (120 s la base filtrada).
// "x filtrada S" corre las filas filtradas S segundos (BENCH_FILTRADAS="54,30," elige; BENCH_PASOS=N da N
// pasos por hilo sin límite de tiempo y la huella de las apuestas, para ver que dos versiones dan lo mismo;
// BENCH_SEMILLA=S cambia la semilla).
// "x pasos N" da los tamaños tras N pasos fijos por hilo (BENCH_CASOS="30/1,18/2," elige filas).
// BENCH_HILOS=N hilos, 1 si no se dice; BENCH_COOPERAR=0 corre una cadena suelta por hilo; BENCH_SIN_LISTAS=1
// fuerza el camino sin vecindades guardadas; BENCH_PONDERADA=1 fuerza la búsqueda con pesos y
// BENCH_PONDERADA=0 el recocido; sin él, la que elige "Optimizar".
#include "../tests/filtros/ConjuntosPrueba.h"
#include "AjustesDiez.h"
#include "EnHijo.h"
#include "busqueda/Optimizacion.h"
#include "disenos/Biblioteca.h"
#include "nucleo/Combinatoria.h"
#include "sesion/Calculo.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Las cifras de un caso, según la tabla que lo imprime.
struct Cifras {
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

MetodoOptimizacion MetodoBench() {
    const char* p = std::getenv("BENCH_PONDERADA");
    if (!p) return MetodoOptimizacion::Automatico;
    return std::strcmp(p, "0") != 0 ? MetodoOptimizacion::Ponderada : MetodoOptimizacion::Recocido;
}

const char* NombreMetodo() {
    switch (MetodoBench()) {
    case MetodoOptimizacion::Recocido:
        return "recocido";
    case MetodoOptimizacion::Ponderada:
        return "búsqueda con pesos";
    default:
        return "la de \"Optimizar\"";
    }
}

int HilosBench() {
    const char* h = std::getenv("BENCH_HILOS");
    return h ? std::max(1, std::atoi(h)) : 1;
}

// Se para al llegar a 'meta' apuestas y apunta cuándo llegó.
class Meta : public ObservadorOptimizacion {
  public:
    explicit Meta(std::int64_t meta) : meta_(meta) { reloj.start(); }
    void mejor(std::int64_t apuestas, std::int64_t) override {
        if (apuestas <= meta_ && segundos < 0) segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    }
    bool ceder() override { return segundos >= 0; }
    double segundos = -1;
    QElapsedTimer reloj;

  private:
    std::int64_t meta_;
};

void TiempoHastaMeta(double limite, int semillas) {
    std::printf("Tiempo hasta el tamaño publicado, \"4 (n-1)\" (límite %.0f s, %d semillas, %s)\n", limite,
                semillas, NombreMetodo());
    std::printf("%4s %6s %7s  %s\n", "n", "inicio", "meta", "segundos por semilla");
    const int metas[][2] = {{11, 22}, {12, 35}, {13, 50}};
    for (const auto& m : metas) {
        std::printf("%4d", m[0]);
        for (int s = 0; s < semillas; ++s) {
            const auto r = EnHijo([&] {
                TablaApuestas sistema;
                GenerarSistemaTotal(m[0], sistema);
                const TablaApuestas inicio = VorazSistemaCompleto(1, m[0]);
                OpcionesOptimizacion o;
                o.tipo = 1;
                o.segundos = limite;
                o.semilla = 1234 + static_cast<std::uint32_t>(s);
                o.metodo = MetodoBench();
                Meta meta(m[1]);
                const ResultadoOptimizacion res = Optimizar(sistema, m[0], inicio, o, meta);
                return Cifras{static_cast<double>(res.antes), static_cast<double>(res.despues), meta.segundos,
                              0};
            });
            if (s == 0) std::printf(" %6.0f %7d ", r.a, m[1]);
            if (r.c >= 0)
                std::printf(" %6.2f", r.c);
            else
                std::printf("  >%.0f(%.0f)", limite, r.b);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
}

// Con 'pasos' > 0, un número fijo de pasos en vez de segundos: el mismo recorrido en dos versiones,
// así se comparan los segundos (y se ve que el resultado no cambia).
void TamanoTrasPresupuesto(double segundos, std::int64_t pasosFijos = 0) {
    if (pasosFijos > 0)
        std::printf("\nTamaño tras %lld pasos partiendo de un ciclo de \"Calcular\"\n",
                    static_cast<long long>(pasosFijos));
    else
        std::printf("\nTamaño tras %.0f s partiendo de un ciclo de \"Calcular\"\n", segundos);
    std::printf("hilos %d%s%s, %s\n", HilosBench(), std::getenv("BENCH_COOPERAR") ? ", cadenas sueltas" : "",
                std::getenv("BENCH_SIN_LISTAS") ? ", sin vecindades guardadas" : "", NombreMetodo());
    std::printf("%4s %8s %8s %8s %8s %7s %10s %9s %10s %12s %13s\n", "n", "tipo", "inicio", "tras", "tabla",
                "simple", "pasos", "segundos", "pasos/s", "ult. mejora", "mayor espera");
    // 'tabla': el tamaño de referencia de esa fila (0 = sin dato); 'simple': lo que da en 60 s con un núcleo
    // un recocido simple desde el mismo inicio (0 = sin dato).
    struct Caso {
        int n, tipo, tabla, simple;
    };
    const Caso casos[] = {{11, 1, 22, 0},      {12, 1, 35, 0},    {13, 1, 50, 0},      {15, 1, 108, 109},
                          {18, 1, 266, 267},   {20, 1, 439, 439}, {24, 1, 1025, 1024}, {30, 1, 2827, 2825},
                          {34, 1, 4953, 4953}, {15, 2, 13, 0},    {16, 2, 0, 0},       {18, 2, 23, 0},
                          {22, 2, 0, 0},       {24, 2, 75, 0},    {26, 2, 0, 0},       {30, 2, 170, 0}};
    const char* caso = std::getenv("BENCH_CASOS");
    for (const Caso& k : casos) {
        if (caso) {
            char etiqueta[16];
            std::snprintf(etiqueta, sizeof etiqueta, "%d/%d,", k.n, k.tipo);
            if (!std::strstr(caso, etiqueta)) continue;
        }
        const auto r = EnHijo([&] {
            TablaApuestas sistema;
            GenerarSistemaTotal(k.n, sistema);
            const TablaApuestas inicio = VorazSistemaCompleto(k.tipo, k.n);
            OpcionesOptimizacion o;
            o.tipo = k.tipo;
            o.segundos = pasosFijos > 0 ? -1 : segundos;
            o.pasos = pasosFijos > 0 ? pasosFijos : -1;
            o.hilos = HilosBench();
            o.cooperar = !std::getenv("BENCH_COOPERAR");
            if (std::getenv("BENCH_SIN_LISTAS")) o.limiteListas = 0;
            o.metodo = MetodoBench();
            ObservadorOptimizacion obs;
            const ResultadoOptimizacion res = Optimizar(sistema, k.n, inicio, o, obs);
            return Cifras{static_cast<double>(res.antes),
                          static_cast<double>(res.despues),
                          static_cast<double>(res.pasos),
                          res.segundos,
                          res.ultimaMejora,
                          res.mayorEspera};
        });
        char tabla[16] = "-", simple[16] = "-";
        if (k.tabla > 0) std::snprintf(tabla, sizeof tabla, "%d", k.tabla);
        if (k.simple > 0) std::snprintf(simple, sizeof simple, "%d", k.simple);
        std::printf("%4d %8s %8.0f %8.0f %8s %7s %10.0f %9.2f %10.0f %12.1f %13.1f\n", k.n,
                    k.tipo == 1 ? "4 (n-1)" : "3 (n-2)", r.a, r.b, tabla, simple, r.c, r.d, r.c / r.d, r.e,
                    r.f);
        std::fflush(stdout);
    }
}

// Las filas filtradas: 54 números con los diez filtros, y 30 con "Pares e Impares" 1-4 y "Sumas"
// 60-110; las dos "3 (n-2)" y partiendo de un ciclo de "Calcular".
void BaseFiltrada(double segundos) {
    struct Fila {
        const char* nombre;
        int n;
        bool diez;
    };
    const Fila filas[] = {{"54 números, los diez filtros", 54, true},
                          {"30 números, \"Pares e Impares\" 1-4 y \"Sumas\" 60-110", 30, false}};
    const char* caso = std::getenv("BENCH_FILTRADAS"); // "54," o "30," para una sola
    for (const Fila& f : filas) {
        if (caso) {
            char etiqueta[8];
            std::snprintf(etiqueta, sizeof etiqueta, "%d,", f.n);
            if (!std::strstr(caso, etiqueta)) continue;
        }
        std::printf("\n%s, \"3 (n-2)\", %.0f s de \"Optimizar\" (%s, %d hilos)\n", f.nombre, segundos,
                    NombreMetodo(), HilosBench());
        const auto r = EnHijo([&] {
            Sesion s;
            for (int n = 1; n <= f.n; ++n)
                s.numeroMarcado[n] = true;
            s.claveMarcada[7] = true;
            if (f.diez) {
                s.ajustesFiltros = AjustesDiez();
                s.filtroEncendido.fill(true);
            } else {
                s.ajustesFiltros.ParesActivos = Aciertos({1, 2, 3, 4});
                s.ajustesFiltros.SumaMinima[0] = 60, s.ajustesFiltros.SumaMaxima[0] = 110;
                s.filtroEncendido[FiltroParesImpares] = s.filtroEncendido[FiltroSumas] = true;
            }
            s.opciones.tipo = 2;
            s.opciones.ciclos = false;
            ProgresoNulo progreso;
            QElapsedTimer reloj;
            reloj.start();
            Calcular(s, progreso);
            const double calculo = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
            PresupuestoOptimizacion presupuesto;
            presupuesto.segundos = segundos;
            presupuesto.hilos = HilosBench();
            // Con pasos fijos, el mismo recorrido en dos versiones: la huella dice si dio lo mismo.
            if (const char* p = std::getenv("BENCH_PASOS")) {
                presupuesto.segundos = -1;
                presupuesto.pasos = std::atoll(p);
            }
            if (const char* p = std::getenv("BENCH_SEMILLA"))
                presupuesto.semilla = static_cast<std::uint32_t>(std::atoll(p));
            TrabajoOptimizacion trabajo = TrabajoDeSesion(s, presupuesto);
            trabajo.opciones.metodo = MetodoBench();
            // La preparación: desde el principio hasta que la búsqueda tiene su inicio.
            struct Preparacion : ObservadorOptimizacion {
                QElapsedTimer reloj;
                double segundos = -1;
                void inicio(std::int64_t, std::int64_t) override {
                    segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
                }
            } obs;
            obs.reloj.start();
            const ResultadoOptimizacion res = EjecutarTrabajo(trabajo, obs);
            std::uint64_t huella = 1469598103934665603ULL;
            for (std::int64_t i = 1; i <= res.apuestas.filas(); ++i)
                for (int k = 0; k < 5; ++k)
                    huella = (huella ^ res.apuestas.fila(i)[k]) * 1099511628211ULL;
            std::printf("preparación de \"Optimizar\" %.2f s, %.0f pasos en %.1f s, última mejora a %.1f s, "
                        "huella %016llx\n",
                        obs.segundos, static_cast<double>(res.pasos), res.segundos, res.ultimaMejora,
                        static_cast<unsigned long long>(huella));
            std::fflush(stdout);
            return Cifras{static_cast<double>(s.apuestasCondicionadas), static_cast<double>(res.antes),
                          static_cast<double>(res.despues), calculo};
        });
        std::printf(
            "condicionadas %.0f, \"Calcular\" (un ciclo) %.0f apuestas en %.1f s, tras optimizar %.0f; "
            "pico de memoria %.0f MiB\n",
            r.a, r.b, r.d, r.c, static_cast<double>(r.picoKiB) / 1024.0);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool completo = argc > 1 && std::strcmp(argv[1], "--completo") == 0;
    const char* solo = argc > 2 ? argv[2] : "";
    if (!*solo || !std::strcmp(solo, "metas")) TiempoHastaMeta(completo ? 30 : 10, completo ? 5 : 3);
    if (!*solo || !std::strcmp(solo, "tabla"))
        TamanoTrasPresupuesto(argc > 3 ? std::atof(argv[3]) : completo ? 60 : 5);
    if (!std::strcmp(solo, "pasos")) TamanoTrasPresupuesto(0, argc > 3 ? std::atoll(argv[3]) : 1'000'000);
    if (!*solo || !std::strcmp(solo, "filtrada"))
        BaseFiltrada(!std::strcmp(solo, "filtrada") && argc > 3 ? std::atof(argv[3]) : completo ? 120 : 10);
    return 0;
}
