/*
 * Turns either the session's last reduction or an arbitrary set of bets into an optimization job.
 * Bets are held in index form over the job's numbers, and the condicionado system is the coverage
 * target. EjecutarTrabajo runs the job through the design library and maps a failed allocation to
 * an out-of-memory result. The improved bets are then mapped back to numbers with keys and written
 * into the session only when they are better. The text functions turn a result into the summary
 * shown to the player.
 */
#include "OptimizacionSesion.h"

#include "Sesion.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "reduccion/AsignarClaves.h"
#include "disenos/Biblioteca.h"
#include "reduccion/Reduccion.h"

#include <algorithm>
#include <array>
#include <new>
#include <set>

namespace {

// Copies the budget as is, except that the thread count is raised to at least 1.
void PonerPresupuesto(OpcionesOptimizacion& o, const PresupuestoOptimizacion& p) {
    o.segundos = p.segundos;
    o.pasos = p.pasos;
    o.hilos = std::max(1, p.hilos);
    o.sinMejora = p.sinMejora;
    o.semilla = p.semilla;
}

// Índice (1..n) de cada número, 0 si no está.
std::array<std::uint8_t, 55> IndiceDeNumero(const std::vector<std::uint8_t>& numeros) {
    // Indexed by number, with values above 54 clamped into the last slot; e.g. numbers {4,9,17}
    // give indice[9]=2, and absent numbers read 0.
    std::array<std::uint8_t, 55> indice{};
    for (std::size_t i = 0; i < numeros.size(); ++i)
        indice[std::min<std::size_t>(numeros[i], 54)] = static_cast<std::uint8_t>(i + 1);
    return indice;
}

} // namespace

// Every condition must hold: the bets came from a reduction with the current entries, nothing else
// is running, the tables are not empty, and the type is above "5 (n)".
bool SePuedeOptimizar(const Sesion& s) {
    const int n = static_cast<int>(s.NumerosBase.size());
    // Las entradas tienen que ser las de la reducción: si el jugador cambió algo, el problema ya es otro.
    return s.reducidasDeReduccion && s.selloEntradas() == s.selloDeLaReduccion && !s.CalculoEnCurso &&
           n >= 5 && s.apuestasReducidas > 0 && s.SistemaCondicionado.filas() > 0 &&
           s.SistemaReducido.filas() >= s.apuestasReducidas && s.opciones.tipo > 0;
}

// Checks the reasons in a fixed order, with the running job first; the final message covers every
// remaining failed condition, such as a reduced table shorter than apuestasReducidas.
QString MotivoSinOptimizar(const Sesion& s) {
    if (SePuedeOptimizar(s)) return {};
    if (s.CalculoEnCurso) return QStringLiteral("Espere a que acabe el trabajo en marcha");
    if (!s.reducidasDeReduccion || s.apuestasReducidas <= 0)
        return QStringLiteral("Calcule primero una reducción: no hay apuestas reducidas que optimizar");
    if (s.selloEntradas() != s.selloDeLaReduccion)
        return QStringLiteral("Calcule de nuevo: los números, los filtros o las opciones han cambiado");
    if (s.opciones.tipo <= 0) return QStringLiteral("Con '5 (n)' no hay nada que optimizar");
    return QStringLiteral("Calcule de nuevo: las apuestas reducidas ya no son las de la reducción");
}

TablaApuestas InicioDeSesion(const Sesion& s) {
    // Las primeras apuestasReducidas filas son las apuestas distintas ("Al directo" las repite por
    // clave detrás), pasadas a forma índice.
    const auto indice = IndiceDeNumero(s.NumerosBase);
    // The min keeps the loop inside the reduced table even if the count is larger than its row
    // count.
    const std::int64_t filas = std::min(s.apuestasReducidas, s.SistemaReducido.filas());
    TablaApuestas inicio(5, filas);
    for (std::int64_t i = 1; i <= filas; ++i)
        for (int k = 1; k <= 5; ++k)
            inicio.celda(i, k) = indice[std::min<int>(s.SistemaReducido.celda(i, k), 54)];
    return inicio;
}

// Builds the job from the same parsed options the reduction used, so the guarantee type and the
// coverage goal match those of the reduced bets.
TrabajoOptimizacion TrabajoDeSesion(const Sesion& s, const PresupuestoOptimizacion& presupuesto) {
    TrabajoOptimizacion t;
    const ParametrosReduccion p = LeerParametros(s.opciones);
    t.opciones.tipo = p.tipo;
    // With a fixed number of bets the goal is to cover as much as possible with that many bets,
    // instead of fewer bets for a given coverage.
    t.opciones.maximizarCobertura = p.modoNumeroApuestas || p.exactas;
    const std::int64_t c = s.SistemaCondicionado.filas();
    // La reducción para cuando cubiertas·100/c llega a p: hacen falta ⌈p·c/100⌉.
    if (p.porcentaje < 100) t.opciones.requeridas = (std::max(p.porcentaje, 0) * c + 99) / 100;
    PonerPresupuesto(t.opciones, presupuesto);
    t.condicionado = s.SistemaCondicionado;
    t.inicio = InicioDeSesion(s);
    t.numeros = s.NumerosBase;
    t.claves = s.ClavesBase();
    // Desde fichero las claves van en secuencia, como tras "Calcular".
    t.tipoClave = s.origen == OrigenBase::DesdeFichero ? TipoClave::Secuencial : s.opciones.tipoClave;
    // Counts all reduced rows, including the repeats per key, as they were before optimizing.
    t.filasOriginales = s.SistemaReducido.filas();
    return t;
}

// Returns nullopt as soon as any bet uses a number outside 'numeros'. Repeated bets are kept once,
// in the order they first appear, and the target is the full system of those numbers.
std::optional<TrabajoOptimizacion> TrabajoDeApuestas(const TablaApuestas& apuestas,
                                                     const std::vector<std::uint8_t>& numeros,
                                                     const std::vector<std::uint8_t>& claves, int aciertos,
                                                     const PresupuestoOptimizacion& presupuesto) {
    TrabajoOptimizacion t;
    t.numeros = numeros;
    const auto indice = IndiceDeNumero(numeros);
    // Las apuestas distintas, en forma índice; todas tienen que ser de esos números.
    std::set<std::array<std::uint8_t, 5>> distintas;
    std::set<std::pair<std::array<std::uint8_t, 5>, std::uint8_t>> conClave;
    for (std::int64_t i = 1; i <= apuestas.filas(); ++i) {
        std::array<std::uint8_t, 5> fila{};
        for (int k = 0; k < 5; ++k) {
            fila[static_cast<std::size_t>(k)] = indice[std::min<int>(apuestas.celda(i, k + 1), 54)];
            if (fila[static_cast<std::size_t>(k)] == 0) return std::nullopt;
        }
        if (distintas.insert(fila).second) t.inicio.anadirFila(fila.data());
        // A (bet, key) pair counts only when the table has a key column and that key is one of
        // 'claves'.
        if (apuestas.columnas() > 5 &&
            std::find(claves.begin(), claves.end(), apuestas.celda(i, 6)) != claves.end())
            conClave.emplace(fila, apuestas.celda(i, 6));
    }
    GenerarSistemaTotal(t.n(), t.condicionado);
    // For example, a 4-hit guarantee gives type 1.
    t.opciones.tipo = 5 - aciertos;
    PonerPresupuesto(t.opciones, presupuesto);
    t.claves = claves;
    // "Al directo" si cada apuesta venía con cada clave: los pares (apuesta, clave) distintos son todos.
    // Contar filas no basta: A/1, A/1, B/2, B/2 tiene tantas como dos apuestas por dos claves.
    const bool alDirecto = claves.size() > 1 && static_cast<std::int64_t>(conClave.size()) ==
                                                    t.inicio.filas() * static_cast<std::int64_t>(claves.size());
    t.tipoClave = alDirecto ? TipoClave::AlDirecto : TipoClave::Secuencial;
    t.filasOriginales = apuestas.filas();
    return t;
}

// Only a failed allocation is caught here; any other exception reaches the caller.
ResultadoOptimizacion EjecutarTrabajo(const TrabajoOptimizacion& t, ObservadorOptimizacion& observador) {
    // La biblioteca y el voraz de inicio también reservan: sin memoria, lo mismo que en la búsqueda.
    try {
        return OptimizarDesdeBiblioteca(t.condicionado, t.n(), t.inicio, t.opciones, observador);
    } catch (const std::bad_alloc&) {
        return ResultadoSinMemoria(t.condicionado, t.n(), t.inicio, t.opciones);
    }
}

TablaApuestas ApuestasDelResultado(const TrabajoOptimizacion& t, const ResultadoOptimizacion& r,
                                   Aleatorio& aleatorio) {
    // Each index is mapped back through t.numeros[index−1]; AsignarClaves then fills the sixth
    // column.
    TablaApuestas salida(6, r.apuestas.filas());
    for (std::int64_t i = 1; i <= r.apuestas.filas(); ++i)
        for (int k = 1; k <= 5; ++k)
            salida.celda(i, k) = t.numeros[static_cast<std::size_t>(r.apuestas.celda(i, k) - 1)];
    AsignarClaves(salida, t.claves, t.tipoClave, aleatorio);
    return salida;
}

// Nothing changes unless the result improved. The keys are drawn from a copy of the generator, so
// the session's Aleatorio does not advance, and the table is assigned only once it is fully built.
void AplicarResultado(Sesion& s, const TrabajoOptimizacion& t, const ResultadoOptimizacion& r) {
    if (!r.mejorada) return;
    Aleatorio copia = s.aleatorio;
    s.SistemaReducido = ApuestasDelResultado(t, r, copia);
    s.apuestasReducidas = r.apuestas.filas();
    s.BaseGuardada = false;
}

ResultadoOptimizacion OptimizarSesion(Sesion& s, const PresupuestoOptimizacion& presupuesto,
                                      ObservadorOptimizacion& observador) {
    // Held in an optional so that a failure while building the job can return early without a job
    // object.
    std::optional<TrabajoOptimizacion> copia;
    try {
        copia.emplace(TrabajoDeSesion(s, presupuesto));
    } catch (const std::bad_alloc&) {
        ResultadoOptimizacion r;
        r.fin = FinOptimizacion::SinMemoria;
        // Nothing was searched, so before and after both report the current count.
        r.antes = r.despues = s.apuestasReducidas;
        return r;
    }
    const TrabajoOptimizacion& trabajo = *copia;
    // CalculoEnCurso impide cerrar el programa a mitad; se baja también si la búsqueda falla.
    struct EnCurso {
        Sesion& s;
        explicit EnCurso(Sesion& sesion) : s(sesion) { s.CalculoEnCurso = true; }
        ~EnCurso() { s.CalculoEnCurso = false; }
    };
    ResultadoOptimizacion r;
    {
        // The braces clear the flag as soon as the search returns or throws, before the session is
        // touched.
        const EnCurso enCurso(s);
        r = EjecutarTrabajo(trabajo, observador);
    }
    // Las apuestas nuevas se hacen antes de tocar la sesión: sin memoria para ellas, queda como estaba.
    try {
        AplicarResultado(s, trabajo, r);
    } catch (const std::bad_alloc&) {
        // The session keeps its previous bets, and the caller receives an out-of-memory result
        // instead of the improvement.
        r = ResultadoSinMemoria(trabajo.condicionado, trabajo.n(), trabajo.inicio, trabajo.opciones);
    }
    return r;
}

QString TextoCota(const ResultadoOptimizacion& r) {
    QString problema;
    // Chooses between three wordings: a partial-coverage target, the full system of the numbers
    // (condicionadas equal to C(numeros,5)), or all of the given condicionadas.
    if (r.requeridas < r.condicionadas)
        problema = QStringLiteral("que cubra %1 de estas %2 condicionadas")
                       .arg(Formato::cuenta(r.requeridas), Formato::cuenta(r.condicionadas));
    else if (r.condicionadas == Binomial(r.numeros, 5))
        problema = QStringLiteral("de estos %1 números").arg(r.numeros);
    else
        problema = QStringLiteral("de estas %1 condicionadas").arg(Formato::cuenta(r.condicionadas));
    return QStringLiteral("%1 apuestas; ninguna reducción %2 puede bajar de %3.")
        .arg(Formato::cuenta(r.despues), problema, Formato::cuenta(r.cota));
}

QString TextoSinMemoriaOptimizar() {
    return QStringLiteral("ERROR: NO HAY MEMORIA SUFICIENTE PARA OPTIMIZAR (las apuestas se quedan como estaban)");
}

QString TextoResumenOptimizacion(const ResultadoOptimizacion& r, double sinMejora) {
    // An out-of-memory result returns early, so the switch below never meets that case.
    if (r.fin == FinOptimizacion::SinMemoria) return TextoSinMemoriaOptimizar();
    QString texto;
    if (!r.mejorada) {
        texto = QStringLiteral("No se ha encontrado nada mejor");
    } else if (r.maximizar) {
        texto = QStringLiteral("Cubiertas: %1 → %2")
                    .arg(Formato::cuenta(r.cubiertasAntes), Formato::cuenta(r.cubiertasDespues));
    } else {
        texto = QStringLiteral("%1 → %2 apuestas").arg(Formato::cuenta(r.antes), Formato::cuenta(r.despues));
        if (r.despues < r.antes)
            texto += QStringLiteral(" (%1 menos por sorteo)").arg(Formato::dinero(r.antes - r.despues));
        // Un inicio que no cumplía la garantía: que no parezca que la búsqueda puso apuestas de más.
        if (r.anadidas > 0) {
            texto += QStringLiteral(": se añadieron %1 para cumplir la garantía").arg(Formato::cuenta(r.anadidas));
            // For example, antes 40, anadidas 3 and despues 38 mean the search removed 5.
            const std::int64_t quitadas = r.antes + r.anadidas - r.despues;
            if (quitadas > 0) texto += QStringLiteral(" y la búsqueda quitó %1").arg(Formato::cuenta(quitadas));
        }
    }
    texto += QLatin1Char('.');
    // The bound line appears only when minimizing the bet count and a positive bound is known.
    if (!r.maximizar && r.cota > 0) texto += QLatin1Char('\n') + TextoCota(r);
    // Each stop reason adds its own line; Presupuesto falls through to the time-out text.
    switch (r.fin) {
    case FinOptimizacion::Cota:
        return texto + QStringLiteral("\nNo puede haber menos: se ha llegado a la cota.");
    case FinOptimizacion::SinMejora:
        // The seconds figure comes from the caller and is not read from the result.
        return texto + QStringLiteral("\nParada tras %1 s sin encontrar nada mejor.").arg(sinMejora);
    case FinOptimizacion::Detenida:
        return texto + QStringLiteral("\nDetenida a petición.");
    case FinOptimizacion::Pasos:
        return texto + QStringLiteral("\nHechos todos los pasos.");
    case FinOptimizacion::Presupuesto:
    case FinOptimizacion::SinMemoria:
        break;
    }
    return texto + QStringLiteral("\nSe ha acabado el tiempo de búsqueda.");
}
