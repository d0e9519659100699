// Medida del "Calcular" sobre 54 números: sistema total, cada filtro, los diez, compactación y el cálculo
// entero, cada paso junto a la versión directa (una función por apuesta, sin precálculo) medida en la misma
// ejecución. Comprueba además que ambas versiones marcan exactamente las mismas apuestas.
#include "../tests/filtros/ConjuntosPrueba.h"
#include "../tests/filtros/FiltrosDirectos.h"
#include "AjustesDiez.h"
#include "filtros/Filtros.h"
#include "filtros/PasadaFiltros.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"
#include "reduccion/AsignarClaves.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>

namespace {

using Reloj = std::chrono::steady_clock;

// The fast version runs in every one of the VecesRapida rounds. The direct version runs only in
// the first VecesDirecta rounds, and only while Presupuesto allows it.
constexpr int VecesRapida = 15, VecesDirecta = 5;
// Once the direct runs add up to this many milliseconds, no further direct runs start. For
// example, a 900 ms direct step runs at round 0 (0 spent) and again at round 1 (900 < 1500). At
// round 2, 1800 ms have been spent, so it stops after two runs.
constexpr double Presupuesto = 1500; // ms de la versión directa por medida

// Times a single call of paso on the steady clock, in milliseconds. Everything paso does is
// counted, including clearing or reassigning its output.
double Cronometrar(const std::function<void()>& paso) {
    const auto inicio = Reloj::now();
    paso();
    return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
}

// Both start at 1e300 so that the first std::min always takes a real measurement. The direct
// version always runs at round 0, so both fields end up holding real times.
struct Tiempos {
    double rapida = 1e300, directa = 1e300;
};

// El mejor tiempo de cada versión, en milisegundos. La máquina es compartida: las dos se alternan para que
// sufran las mismas condiciones; la directa se repite mientras no pase del presupuesto (al menos una vez).
Tiempos MedirAmbas(const std::function<void()>& rapida, const std::function<void()>& directa) {
    Tiempos t;
    double gastado = 0;
    for (int i = 0; i < VecesRapida; ++i) {
        t.rapida = std::min(t.rapida, Cronometrar(rapida));
        // Direct runs are interleaved with fast runs inside the same rounds, so both versions face
        // the same load on the machine.
        if (i < VecesDirecta && (i == 0 || gastado < Presupuesto)) {
            const double ms = Cronometrar(directa);
            t.directa = std::min(t.directa, ms);
            gastado += ms;
        }
    }
    return t;
}

// Every comparison in main folds into this flag, and main returns 1 if any step differs.
bool todoIgual = true;

void Linea(const char* paso, double rapida, double directa, const char* nota = "") {
    // The last number is directa / rapida, the speed-up of the fast version. For example, 30 ms
    // fast and 600 ms direct prints 20.0x.
    std::printf("%-34s %10.1f %11.1f %9.1fx  %s\n", paso, rapida, directa, directa / rapida, nota);
}

// Ajustes que, con el filtro solo, dejan más o menos la mitad de las apuestas.
AjustesFiltros AjustesMitad(int filtro) {
    AjustesFiltros a;
    // Each case sets only the fields of its own filter and leaves the rest at their AjustesFiltros
    // defaults. main uses each of these with only that filter switched on.
    switch (filtro) {
    case FiltroAltosBajos:
        a.Altos = Aciertos({0, 1, 2});
        break;
    case FiltroDecenas:
        a.Decenas[0] = Aciertos({0, 1});
        a.Decenas[4] = Aciertos({0, 1});
        a.FigurasDecenas = Figuras({5, 6, 7});
        break;
    case FiltroDistancias:
        a.DistanciasOrdenadas = 1;
        for (int r = 0; r < 4; ++r)
            a.DistanciaMinima[r] = 1;
        a.DistanciaMaxima[0] = 4, a.DistanciaMaxima[1] = 8, a.DistanciaMaxima[2] = 16,
        a.DistanciaMaxima[3] = 50;
        a.DistanciaMinima[4] = 20, a.DistanciaMaxima[4] = 53;
        break;
    case FiltroGrupos:
        a.NumerosGrupo[0] = Rango(1, 18), a.AciertosGrupo[0] = Aciertos({1, 2});
        a.NumerosGrupo[1] = Rango(19, 36), a.AciertosGrupo[1] = Aciertos({0, 1, 2, 3});
        a.NumerosGrupo[2] = Rango(37, 54), a.AciertosGrupo[2] = Aciertos({0, 1, 2, 3});
        break;
    case FiltroParesImpares:
        a.ParesActivos = Aciertos({0, 1, 2});
        break;
    case FiltroSeguidos:
        a.NumerosSeguidos = Aciertos({1});
        a.FigurasSeguidos = Figuras({6, 7});
        break;
    case FiltroSumas:
        a.SumaMinima[0] = 15, a.SumaMaxima[0] = 110;
        a.SumaMinima[1] = 140, a.SumaMaxima[1] = 170;
        break;
    case FiltroTerminaciones:
        a.SumaTerminacionesMinimo = 17, a.SumaTerminacionesMaximo = 28;
        a.TerminadosEn[0] = Aciertos({0, 1});
        a.FigurasTerminaciones = Figuras({5, 6, 7});
        break;
    case FiltroGruposRelacionados:
        a.NumerosSubgrupo[0] = Rango(1, 18), a.NumerosSubgrupo[1] = Rango(19, 36);
        a.NumerosSubgrupo[2] = Rango(37, 54);
        a.AciertosCondicion[0][0] = Aciertos({1, 2});
        a.AciertosCondicion[0][1] = Aciertos({1, 2});
        a.AciertosCondicion[0][2] = Aciertos({1, 2});
        break;
    case FiltroPosiciones:
        a.NumerosBola[0] = Rango(1, 8);
        a.NumerosBola[4] = Rango(30, 54);
        break;
    }
    return a;
}

// Sistema total directo: una fila añadida cada vez, con su cesión cada 1.000.
void SistemaTotalDirecto(int n, TablaApuestas& t, Progreso& progreso) {
    // Appends one row per increasing 5-number combination of 1..n, in lexicographic order. For n =
    // 54 that is C(54,5) = 3,162,510 rows.
    t = TablaApuestas(5);
    std::int64_t fila = 0;
    for (int i1 = 1; i1 <= n - 4; ++i1)
        for (int i2 = i1 + 1; i2 <= n - 3; ++i2)
            for (int i3 = i2 + 1; i3 <= n - 2; ++i3)
                for (int i4 = i3 + 1; i4 <= n - 1; ++i4)
                    for (int i5 = i4 + 1; i5 <= n; ++i5) {
                        const std::uint8_t v[5] = {std::uint8_t(i1), std::uint8_t(i2), std::uint8_t(i3),
                                                   std::uint8_t(i4), std::uint8_t(i5)};
                        t.anadirFila(v);
                        // Yields every 1,000 rows so the direct version pays a progress cost too.
                        // The return value of ceder is ignored, so the build never stops early.
                        if (++fila % 1000 == 0) progreso.ceder();
                    }
}

// Copies, in order, the rows whose mark is zero. eliminadas needs one entry per row of t, read at
// r - 1 because table rows start at 1.
TablaApuestas CompactarDirecto(const TablaApuestas& t, const std::vector<std::uint8_t>& eliminadas) {
    TablaApuestas c(5);
    for (std::int64_t r = 1; r <= t.filas(); ++r)
        if (!eliminadas[r - 1]) c.anadirFila(t.fila(r));
    return c;
}

// "Calcular" directo para la misma sesión: los mismos pasos con las versiones directas.
void CalcularDirecto(Sesion& s, Progreso& progreso) {
    // Same order of steps as Calcular: read the base numbers, build the total system, filter,
    // compact, map positions to base numbers, then assign keys.
    s.NumerosBase = s.LeerNumerosBase();
    TablaApuestas t;
    SistemaTotalDirecto(s.numerosMarcados(), t, progreso);
    std::vector<std::uint8_t> eliminadas(static_cast<std::size_t>(t.filas()), 0);
    const std::int32_t total = directo::Pasada(t, s.NumerosBase, s.ajustesFiltros, s.filtroEncendido,
                                               eliminadas, s.EliminadasPorFiltro, progreso);
    // The return of Pasada is subtracted from the row count, so it counts removed rows. What
    // remains is the number of conditioned bets.
    s.apuestasCondicionadas = t.filas() - total;
    s.SistemaCondicionado = CompactarDirecto(t, eliminadas);
    // The full total system is released once the compacted copy exists.
    t.vaciar();
    s.SistemaReducido = TablaApuestas(6);
    for (std::int64_t r = 1; r <= s.SistemaCondicionado.filas(); ++r) {
        // The sixth cell stays zero here and is filled later by AsignarClaves.
        std::uint8_t v[6] = {};
        for (int c = 0; c < 5; ++c)
            v[c] = s.NumerosBase[s.SistemaCondicionado.celda(r, c + 1) - 1];
        s.SistemaReducido.anadirFila(v);
    }
    s.apuestasReducidas = s.SistemaReducido.filas();
    // Fills column 6 using the session's own aleatorio. For the key columns to match, the fast and
    // direct sessions must be prepared identically.
    AsignarClaves(s.SistemaReducido, s.ClavesBase(), s.opciones.tipoClave, s.aleatorio);
}

// Base numbers 1..54, so in the filter passes each position is equal to its number.
std::vector<std::uint8_t> Todos() {
    std::vector<std::uint8_t> b(54);
    std::iota(b.begin(), b.end(), 1);
    return b;
}

} // namespace

int main() {
    // This one null progress is shared by every measured step of both versions.
    ProgresoNulo progreso;
    const auto base = Todos();
    std::printf(
        "Calcular sobre 54 números (%d apuestas); mejor de hasta %d (rápida) y %d (directa), en ms\n\n",
        ApuestasJuego, VecesRapida, VecesDirecta);
    std::printf("%-34s %10s %11s %10s  %s\n", "paso", "rápida", "directa", "cociente", "notas");

    TablaApuestas total, totalDirecto;
    // Each repetition overwrites total or totalDirecto, so after measuring they hold the result of
    // the last run.
    const Tiempos sistema = MedirAmbas([&] { GenerarSistemaTotal(54, total, &progreso); },
                                       [&] { SistemaTotalDirecto(54, totalDirecto, progreso); });
    const bool mismoSistema = total == totalDirecto;
    todoIgual = todoIgual && mismoSistema;
    Linea("sistema total", sistema.rapida, sistema.directa, mismoSistema ? "iguales" : "DIFERENTES");
    // The direct copy is freed after the comparison, while total is kept for the filter passes and
    // compaction.
    totalDirecto.vaciar();

    // Cada filtro solo y luego los diez.
    auto pasar = [&](const AjustesFiltros& a, const std::array<bool, NumeroFiltros>& on, const char* nombre,
                     std::vector<std::uint8_t>& marcasRapidas) {
        // marcasRapidas is an output parameter, so after the last call (the ten filters) main
        // still has those marks for compaction.
        std::vector<std::uint8_t> marcasDirectas;
        std::array<std::int32_t, NumeroFiltros> cuentasRapidas{}, cuentasDirectas{};
        const Tiempos t = MedirAmbas(
            [&] {
                // Marks are reset to zero before each repetition so marks from a previous run
                // cannot carry over into the comparison.
                marcasRapidas.assign(static_cast<std::size_t>(total.filas()), 0);
                PasadaFiltros(total, base, a, on, marcasRapidas, cuentasRapidas, progreso);
            },
            [&] {
                marcasDirectas.assign(static_cast<std::size_t>(total.filas()), 0);
                directo::Pasada(total, base, a, on, marcasDirectas, cuentasDirectas, progreso);
            });
        // Both the mark of every row and the per-filter elimination counts must match.
        const bool iguales = marcasRapidas == marcasDirectas && cuentasRapidas == cuentasDirectas;
        todoIgual = todoIgual && iguales;
        // Rows with mark 0 survive the filters, and the note prints them as a percentage of the
        // total system.
        const auto quedan = std::count(marcasRapidas.begin(), marcasRapidas.end(), 0);
        char nota[96];
        std::snprintf(nota, sizeof nota, "%s, quedan %.1f %%", iguales ? "iguales" : "DIFERENTES",
                      100.0 * static_cast<double>(quedan) / static_cast<double>(total.filas()));
        Linea(nombre, t.rapida, t.directa, nota);
    };
    std::vector<std::uint8_t> marcas;
    for (int f = 0; f < NumeroFiltros; ++f) {
        std::array<bool, NumeroFiltros> on{};
        // Exactly one filter is switched on, using the settings from AjustesMitad for that filter.
        on[f] = true;
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "filtro %d %s", f, Descripcion(f).id);
        pasar(AjustesMitad(f), on, nombre, marcas);
    }
    std::array<bool, NumeroFiltros> diez;
    // All filters switched on, using the combined AjustesDiez settings.
    diez.fill(true);
    pasar(AjustesDiez(), diez, "los diez filtros", marcas);

    // Compactación con las marcas de los diez.
    const std::int64_t quedan = std::count(marcas.begin(), marcas.end(), 0);
    TablaApuestas condicionado, condicionadoDirecto;
    // The fast compaction receives the surviving count computed beforehand, while the direct one
    // scans the marks on its own.
    const Tiempos compactacion = MedirAmbas([&] { condicionado = CompactarSistema(total, marcas, quedan); },
                                            [&] { condicionadoDirecto = CompactarDirecto(total, marcas); });
    const bool mismaCompactacion = condicionado == condicionadoDirecto;
    todoIgual = todoIgual && mismaCompactacion;
    Linea("compactación", compactacion.rapida, compactacion.directa,
          mismaCompactacion ? "iguales" : "DIFERENTES");
    // The large tables are freed before the full Calcular runs, which build their own.
    total.vaciar();
    condicionado.vaciar();
    condicionadoDirecto.vaciar();

    // "Calcular" entero: 54 números, una clave, diez filtros, sin reducción.
    auto preparar = [](Sesion& s) {
        // Assigning a fresh Sesion resets all session state, so every repetition of both versions
        // starts from the same point.
        s = Sesion();
        for (int n = 1; n <= 54; ++n)
            s.numeroMarcado[n] = true;
        // A single key is marked.
        s.claveMarcada[7] = true;
        s.ajustesFiltros = AjustesDiez();
        s.filtroEncendido.fill(true);
    };
    Sesion rapida, directa;
    const Tiempos calculo = MedirAmbas(
        [&] {
            preparar(rapida);
            Calcular(rapida, progreso);
        },
        [&] {
            preparar(directa);
            CalcularDirecto(directa, progreso);
        });
    // The sessions are compared on the reduced system, the per-filter elimination counts and the
    // conditioned count.
    const bool mismoCalculo = rapida.SistemaReducido == directa.SistemaReducido &&
                              rapida.EliminadasPorFiltro == directa.EliminadasPorFiltro &&
                              rapida.apuestasCondicionadas == directa.apuestasCondicionadas;
    todoIgual = todoIgual && mismoCalculo;
    char nota[96];
    std::snprintf(nota, sizeof nota, "%s, %lld condicionadas", mismoCalculo ? "iguales" : "DIFERENTES",
                  static_cast<long long>(rapida.apuestasCondicionadas));
    Linea("Calcular entero", calculo.rapida, calculo.directa, nota);

    // Printed after every step, and the exit code is 0 only if all steps were equal.
    std::printf("\n%s\n", todoIgual ? "Ambas versiones dan exactamente el mismo resultado."
                                    : "ERROR: las versiones difieren.");
    return todoIgual ? 0 : 1;
}
