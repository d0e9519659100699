/*
 * Handles optimization from the console. It turns the command-line Orden into a
 * PresupuestoOptimizacion. It then runs either the session optimization used by calcular
 * --optimizar, or a standalone job over any bets file for the optimizar command. The outcome is
 * formatted as a JSON fragment. ObservadorConsola only moves the bar, by elapsed time.
 * OrdenOptimizar reads the file, builds the job from the numbers and keys that appear, runs it,
 * and writes the bets to stdout or to --salida. The JSON summary always goes last, to stderr.
 */
#include "OptimizacionConsola.h"

#include "Argumentos.h"
#include "Consola.h"
#include "Ordenes.h"
#include "SalidaSegura.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "sesion/OptimizacionSesion.h"

#include <QElapsedTimer>

namespace {

QString ErrorFueraDeLaLista() {
    return QStringLiteral("ERROR: EL FICHERO TIENE APUESTAS CON NUMEROS QUE NO ESTAN EN LA LISTA");
}

QString TextoOptimizando() {
    return QStringLiteral("Optimizando...");
}

// La barra avanza con el tiempo gastado del presupuesto (o con los pasos, si no hay tiempo).
class ObservadorConsola : public ObservadorOptimizacion {
  public:
    ObservadorConsola(BarraConsola& barra, double segundos) : barra_(barra), segundos_(segundos) {
        reloj_.start();
        barra_.titulo(TextoOptimizando());
    }
    bool ceder() override {
        if (segundos_ > 0)
            barra_.porcentaje(static_cast<int>(static_cast<double>(reloj_.elapsed()) / (segundos_ * 10.0)));
        // Always returns false; drawing the bar is its only effect.
        return false;
    }

  private:
    BarraConsola& barra_;
    double segundos_;
    QElapsedTimer reloj_;
};

// Each listed end maps to its JSON word. Presupuesto breaks out of the switch, so it, and any
// unlisted value, yields "presupuesto".
QString TextoFin(FinOptimizacion fin) {
    switch (fin) {
    case FinOptimizacion::Pasos:
        return QStringLiteral("pasos");
    case FinOptimizacion::Cota:
        return QStringLiteral("cota");
    case FinOptimizacion::SinMejora:
        return QStringLiteral("sin_mejora");
    case FinOptimizacion::Detenida:
        return QStringLiteral("detenida");
    case FinOptimizacion::SinMemoria:
        return QStringLiteral("sin_memoria");
    case FinOptimizacion::Presupuesto:
        break;
    }
    return QStringLiteral("presupuesto");
}

} // namespace

PresupuestoOptimizacion PresupuestoDeLaOrden(const Orden& orden) {
    PresupuestoOptimizacion p;
    p.segundos = orden.optimizarSegundos;
    p.pasos = orden.optimizarPasos;
    // A thread count of 0 or less means HilosMaquina(), and sinMejora 0 means SinMejoraPorDefecto.
    p.hilos = orden.hilos > 0 ? orden.hilos : HilosMaquina();
    p.sinMejora = orden.sinMejora == 0 ? SinMejoraPorDefecto : orden.sinMejora;
    return p;
}

ResultadoOptimizacion OptimizarConsola(Sesion& sesion, const PresupuestoOptimizacion& presupuesto,
                                       BarraConsola& barra) {
    ObservadorConsola observador(barra, presupuesto.segundos);
    ResultadoOptimizacion r = OptimizarSesion(sesion, presupuesto, observador);
    barra.borrar();
    return r;
}

QString JsonOptimizacion(const ResultadoOptimizacion& r) {
    return QStringLiteral(
               "\"optimizacion\": {\"antes\": %1, \"despues\": %2, \"cota\": %3, \"segundos\": %4, "
               "\"cubiertas\": %5, \"anadidas\": %6, \"hilos\": %7, \"pasos\": %8, \"fin\": \"%9\"}")
        .arg(r.antes)
        .arg(r.despues)
        .arg(r.cota)
        .arg(QString::number(r.segundos, 'f', 3))
        .arg(r.cubiertasDespues)
        .arg(r.anadidas)
        .arg(r.hilos)
        .arg(r.pasos)
        .arg(TextoFin(r.fin));
}

int OrdenOptimizar(const Orden& orden, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    ResultadoLectura lectura;
    if (!LeerApuestasConsola(orden.fichero, barra, interaccion, lectura)) return 1;

    // Keys are each index in [0, ClavesJuego) that appeared at least once in the file read, in
    // ascending order.
    std::vector<std::uint8_t> claves;
    for (int c = 0; c < ClavesJuego; ++c)
        if (lectura.AparicionesClave[static_cast<std::size_t>(c)] > 0)
            claves.push_back(static_cast<std::uint8_t>(c));
    const std::optional<TrabajoOptimizacion> trabajo =
        TrabajoDeApuestas(lectura.TablaLectura, NumerosDeLaOrden(orden, lectura), claves, orden.aciertos,
                          PresupuestoDeLaOrden(orden));
    // An empty result is reported with the "numbers not in the list" error and exit status 1.
    if (!trabajo) {
        interaccion.error(ErrorFueraDeLaLista());
        return 1;
    }
    // The observer gets optimizarSegundos directly, the same value PresupuestoDeLaOrden puts in
    // segundos.
    ObservadorConsola observador(barra, orden.optimizarSegundos);
    const ResultadoOptimizacion r = EjecutarTrabajo(*trabajo, observador);
    barra.borrar();
    Aleatorio aleatorio;
    const TablaApuestas salida = ApuestasDelResultado(*trabajo, r, aleatorio);

    // Without --salida all rows go to stdout; a short write reports message 7 with the system
    // reason.
    if (orden.salida.isEmpty()) {
        QByteArray texto;
        AnadirTextoApuestas(salida, 1, salida.filas(), texto);
        QString error;
        if (!EscribirSalidaEstandar(texto, error)) {
            interaccion.error(Mensaje(7) + QStringLiteral(" (No se puede escribir en la salida estándar: ") +
                              error + QLatin1Char(')'));
            return 1;
        }
    } else {
        ProgresoConsola progreso(barra);
        progreso.titulo(QStringLiteral("Guardando ..."));
        const QString fallo = EscribirApuestas(orden.salida, salida, progreso);
        barra.borrar();
        if (!fallo.isEmpty()) {
            interaccion.error(Mensaje(7) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
            return 1;
        }
    }
    // The summary goes to stderr only after the bets are written, so stdout carries only bets. The
    // optimization fragment fills the fourth field.
    EscribirError(barra, QStringLiteral("{\"apuestas\":%1, \"numeros\":%2, \"aciertos\":%3, %4}")
                             .arg(salida.filas())
                             .arg(trabajo->n())
                             .arg(orden.aciertos)
                             .arg(JsonOptimizacion(r)));
    // Sin memoria para buscar se escriben las apuestas leídas, pero no es un éxito.
    if (r.fin == FinOptimizacion::SinMemoria) {
        interaccion.error(TextoSinMemoriaOptimizar());
        return 1;
    }
    return 0;
}
