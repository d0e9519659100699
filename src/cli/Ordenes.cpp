/*
 * Implements the garantias, escrutar and calcular commands, plus two helpers also used by
 * OrdenOptimizar. Each command builds its own InteraccionConsola over the shared bar. It reads
 * input through LeerApuestasConsola or CalculoConsola, runs the engine with a ProgresoConsola,
 * erases the bar and prints the text result to stdout. Any failure returns 1. calcular can also
 * optimize, and writes its JSON counters to stderr after the bets.
 */
#include "Ordenes.h"

#include "Argumentos.h"
#include "CalculoConsola.h"
#include "Consola.h"
#include "OptimizacionConsola.h"
#include "SalidaSegura.h"
#include "evaluacion/Escrutinio.h"
#include "evaluacion/Garantias.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"

namespace {

// Texto a la salida estándar; si no llega entero, el error del catálogo y false.
bool Imprimir(const QByteArray& datos, const QString& mensaje, InteraccionConsola& interaccion) {
    QString error;
    // All the bytes must be written; otherwise the given catalogue message is reported with the
    // system reason.
    if (EscribirSalidaEstandar(datos, error)) return true;
    interaccion.error(mensaje + QStringLiteral(" (No se puede escribir en la salida estándar: ") + error +
                      QLatin1Char(')'));
    return false;
}

} // namespace

bool LeerApuestasConsola(const QString& ruta, BarraConsola& barra, InteraccionConsola& interaccion,
                         ResultadoLectura& lectura) {
    ProgresoConsola progreso(barra);
    progreso.titulo(QStringLiteral("Leyendo ..."));
    lectura = LeerFicheroApuestas(ruta, progreso);
    barra.borrar();
    // A read failure is an error. Reaching the limit only warns and goes on. A file with no bets
    // warns with message 6 and stops.
    if (!lectura.correcto) {
        interaccion.error(lectura.mensajeError());
        return false;
    }
    if (lectura.limiteAlcanzado) interaccion.aviso(AvisoLimiteLectura());
    if (lectura.apuestas() == 0) {
        interaccion.aviso(Mensaje(6));
        return false;
    }
    return true;
}

std::vector<std::uint8_t> NumerosDeLaOrden(const Orden& orden, const ResultadoLectura& lectura) {
    std::vector<std::uint8_t> numeros = orden.numeros;
    // Without --numeros, the numbers taken are each value from 1 to NumerosJuego that appears in
    // at least one bet, in ascending order. For example, bets using only 3, 7 and 12 give {3, 7,
    // 12}. With --numeros the list is taken as given.
    if (!orden.hayNumeros)
        for (int v = 1; v <= NumerosJuego; ++v)
            if (lectura.AparicionesNumero[static_cast<std::size_t>(v)] > 0)
                numeros.push_back(static_cast<std::uint8_t>(v));
    return numeros;
}

int OrdenGarantias(const Orden& orden, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    ResultadoLectura lectura;
    if (!LeerApuestasConsola(orden.fichero, barra, interaccion, lectura)) return 1;

    const std::vector<std::uint8_t> numeros = NumerosDeLaOrden(orden, lectura);

    ProgresoConsola progreso(barra);
    progreso.titulo(QStringLiteral("Calculando garantías y porcentajes ..."));
    TablaGarantias tabla;
    CalcularGarantiasTotal(lectura.TablaLectura, numeros, orden.aciertos, tabla, progreso);
    barra.borrar();
    const QString texto = TextoResumenGarantias(tabla, orden.aciertos) + QStringLiteral("\r\n");
    return Imprimir(texto.toUtf8(), Mensaje(28), interaccion) ? 0 : 1;
}

int OrdenEscrutar(const Orden& orden, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    const auto ganadora = LeerCombinacionGanadora(orden.ganadora);
    // An unreadable winning combination stops with warning 62 before the bets file is read.
    if (!ganadora) {
        interaccion.aviso(Mensaje(62));
        return 1;
    }
    ResultadoLectura lectura;
    if (!LeerApuestasConsola(orden.fichero, barra, interaccion, lectura)) return 1;

    ProgresoConsola progreso(barra);
    progreso.titulo(QStringLiteral("Escrutando ..."));
    ResultadoEscrutinio resultado;
    Escrutar(lectura.TablaLectura, *ganadora, resultado, progreso);
    barra.borrar();
    const QString texto = TextoPremios(resultado) + QStringLiteral("\r\n");
    return Imprimir(texto.toUtf8(), Mensaje(28), interaccion) ? 0 : 1;
}

int OrdenCalcular(const Orden& orden, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    CalculoConsola calculo(barra, interaccion);
    calculo.ciclosMax = orden.ciclosMax;
    calculo.segundosMax = orden.segundosMax;
    if (!calculo.abrirBase(orden.fichero)) return 1;
    // A bets file is imported only when --apuestas was given.
    if (!orden.apuestas.isEmpty() && !calculo.importar(orden.apuestas)) return 1;
    if (!calculo.calcular()) return 1;
    ResultadoOptimizacion optimizacion;
    // Optimization runs on the session before any output, so the bets written are the session's
    // after optimizing.
    if (orden.hayOptimizacion)
        optimizacion = OptimizarConsola(calculo.sesion, PresupuestoDeLaOrden(orden), barra);

    if (orden.salida.isEmpty()) {
        if (!Imprimir(calculo.textoApuestas(), Mensaje(7), interaccion)) return 1;
    } else if (!calculo.escribirApuestas(orden.salida)) {
        return 1;
    }
    QString json = calculo.json();
    if (orden.hayOptimizacion)
        json.insert(json.size() - 1, QStringLiteral(", ") + JsonOptimizacion(optimizacion));
    // The counters reach stderr only after the bets were written successfully.
    EscribirError(barra, json);
    // Sin memoria para optimizar queda escrita la reducción de "Calcular", pero no es un éxito.
    if (orden.hayOptimizacion && optimizacion.fin == FinOptimizacion::SinMemoria) {
        interaccion.error(TextoSinMemoriaOptimizar());
        return 1;
    }
    return 0;
}
