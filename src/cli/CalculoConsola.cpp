/*
 * Runs the console "calcular" flow on the one Sesion this object holds. abrirBase loads the XML
 * base, importar optionally switches the origin to a file and imports it, and calcular runs the
 * engine under the cycle and time limits. textoApuestas, escribirApuestas and json then read the
 * session that results. OrdenCalcular calls the steps in that order. Each step reports through the
 * InteraccionConsola and erases the BarraConsola after its progress, so messages never share the
 * bar's line.
 */
#include "CalculoConsola.h"

#include "Consola.h"
#include "ficheros/BaseXML.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/ImportarAscii.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Mensaje.h"
#include "sesion/Calculo.h"
#include "sesion/CambioOrigen.h"

#include <QFileInfo>
#include <QStringList>

CalculoConsola::CalculoConsola(BarraConsola& barra, InteraccionConsola& interaccion)
    : barra_(barra), interaccion_(interaccion) {}

bool CalculoConsola::abrirBase(const QString& ruta) {
    const QFileInfo info(ruta);
    // A path that is not a regular, readable file is rejected before any loading, with catalogue
    // message 30 followed by the path in parentheses.
    if (!info.isFile() || !info.isReadable()) {
        interaccion_.error(Mensaje(30) + QStringLiteral(" (") + ruta + QStringLiteral(")"));
        return false;
    }
    CargarBaseXML(sesion, ruta, interaccion_);
    // Un fichero que no se puede leer como XML no aporta nada: no se calcula sobre una base vacía.
    return !sesion.ErroresBaseXML.contains(QStringLiteral("FICHERO : "));
}

bool CalculoConsola::importar(const QString& ruta) {
    // Como la ventana al elegir "Desde fichero".
    CambiarOrigenBase(sesion, OrigenBase::DesdeFichero);
    ProgresoConsola progreso(barra_);
    progreso.titulo(QStringLiteral("Importando ..."));
    // Only the Importado state counts as success; any other state returns false.
    const ResultadoImportacion r = ImportarRutaAscii(sesion, ruta, interaccion_, progreso);
    barra_.borrar();
    return r.estado == ResultadoImportacion::Estado::Importado;
}

bool CalculoConsola::calcular() {
    // La reducción de siempre (la misma que hace la ventana de proceso), parada por los límites como si
    // se pulsara el botón de parar; la barra de la consola hace de ventana de proceso.
    ProgresoConsola progreso(barra_);
    // OrdenCalcular overwrites the default limits before calling, and they reach the engine only
    // through these two fields.
    EtapasCalculo etapas;
    etapas.ciclosMax = ciclosMax;
    etapas.segundosMax = segundosMax;
    const ResultadoCalculo r = Calcular(sesion, progreso, etapas);
    barra_.borrar();
    // Cycles are taken from the last reduction stage only when a reduction happened; otherwise
    // json reports 0.
    ciclos = r.huboReduccion ? etapas.ultimaReduccion.ciclos : 0;
    if (r.estado != ResultadoCalculo::Estado::Hecho) {
        interaccion_.mostrar(r.tipo, r.mensaje);
        return false;
    }
    return true;
}

QByteArray CalculoConsola::textoApuestas() const {
    QByteArray texto;
    // With no reduced bets or an empty table the result is empty; otherwise rows 1 through filas()
    // are appended.
    if (sesion.apuestasReducidas > 0 && sesion.SistemaReducido.filas() > 0)
        AnadirTextoApuestas(sesion.SistemaReducido, 1, sesion.SistemaReducido.filas(), texto);
    return texto;
}

bool CalculoConsola::escribirApuestas(const QString& ruta) {
    ProgresoConsola progreso(barra_);
    progreso.titulo(QStringLiteral("Guardando ..."));
    // When there are no reduced bets, the empty table vacia is written instead, so the write still
    // goes ahead.
    const TablaApuestas vacia(6);
    const QString fallo =
        EscribirApuestas(ruta, sesion.apuestasReducidas > 0 ? sesion.SistemaReducido : vacia, progreso);
    barra_.borrar();
    if (!fallo.isEmpty()) {
        interaccion_.error(Mensaje(7) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
        return false;
    }
    return true;
}

QString CalculoConsola::json() const {
    QStringList eliminadas;
    for (std::int32_t e : sesion.EliminadasPorFiltro)
        eliminadas << QString::number(e);
    // The placeholders %1 to %8 are filled in order. eliminadas are joined with ", " inside
    // brackets, so values 3 and 0 give [3, 0].
    return QStringLiteral("{\"iniciales\":%1, \"condicionadas\":%2, \"reducidas\":%3, \"multiplicador\":%4, "
                          "\"total_reducidas\":%5, \"eliminadas_por_filtro\":[%6], \"sistema_completo\":%7, "
                          "\"ciclos\":%8}")
        .arg(sesion.apuestasIniciales)
        .arg(sesion.apuestasCondicionadas)
        .arg(sesion.apuestasReducidas)
        .arg(sesion.multiplicadorClave())
        .arg(sesion.totalReducidas())
        .arg(eliminadas.join(QStringLiteral(", ")))
        .arg(sesion.SistemaCompleto ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(ciclos);
}
