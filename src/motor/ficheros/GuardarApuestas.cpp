/*
 * Writes the reduced bets (SistemaReducido) as text, either to a path the player chooses or to a
 * fixed file that is then opened in a viewer. Both paths first run ComprobarApuestasReducidas,
 * then EscribirApuestas. For regular files EscribirApuestas goes through QSaveFile in blocks,
 * reporting percentage and yielding after each block. Devices and pipes get the whole text in one
 * direct write. ProgresoHasta99 wraps the caller's Progreso so the viewer path reports 100 only
 * once the document has opened.
 */
#include "GuardarApuestas.h"

#include "DialogosFichero.h"
#include "LecturaApuestas.h"
#include "nucleo/Carpetas.h"
#include "nucleo/FicheroNormal.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {
// Rows per block: memory holds at most one block of text, and progress moves once per block.
constexpr std::int64_t FilasPorBloque = 8000;
// Compared with totalReducidas(); above it the player must confirm Mensaje(41) before the write.
constexpr std::int64_t LimiteSinPreguntar = 3000000;

// Escribir no es acabar cuando después se abre el visor: la barra se queda en 99 hasta que está abierto.
class ProgresoHasta99 : public Progreso {
  public:
    explicit ProgresoHasta99(Progreso& otro) : otro_(otro) {}
    bool ceder() override { return otro_.ceder(); }
    void titulo(const QString& texto) override { otro_.titulo(texto); }
    // Only the percentage is clamped; titles and yielding pass straight through.
    void porcentaje(int valor) override { otro_.porcentaje(std::min(valor, 99)); }

  private:
    Progreso& otro_;
};

QString FiltrosGuardarApuestas() {
    return QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|") +
           QStringLiteral("Todos los archivos (*.*)|*.*|");
}
} // namespace

QString NombreFicheroVistaApuestas() {
    return QStringLiteral("SORTIVEX_APUESTAS.txt");
}

ResultadoOrden ComprobarApuestasReducidas(const Sesion& s, Interaccion& interaccion) {
    // apuestasReducidas alone decides whether there is anything to write.
    if (s.apuestasReducidas == 0) {
        interaccion.error(Mensaje(2));
        return ResultadoOrden::Rechazado;
    }
    if (s.totalReducidas() > LimiteSinPreguntar && !interaccion.pregunta(Mensaje(41)))
        return ResultadoOrden::Cancelado;
    return ResultadoOrden::Hecho;
}

QString EscribirApuestas(const QString& ruta, const TablaApuestas& tabla, Progreso& progreso) {
    // Un fichero temporal renombrado sobre un dispositivo o una tubería los reemplazaría: a ellos se
    // escribe directamente.
    if (EsFicheroEspecial(ruta)) {
        QByteArray texto;
        // With no rows the text stays empty and an empty file is written.
        if (tabla.filas() > 0) AnadirTextoApuestas(tabla, 1, tabla.filas(), texto);
        return EscribirDirectamente(ruta, texto);
    }
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly)) return fichero.errorString();
    const std::int64_t filas = tabla.filas();
    QByteArray bloque;
    // Worked example: with 20,000 rows the blocks are 1–8000, 8001–16000 and 16001–20000,
    // reporting 40, 80 and 100. With 0 rows the loop never runs, so the division never sees zero
    // and an empty file is committed.
    for (std::int64_t desde = 1; desde <= filas; desde += FilasPorBloque) {
        const std::int64_t hasta = std::min(filas, desde + FilasPorBloque - 1);
        bloque.clear();
        AnadirTextoApuestas(tabla, desde, hasta, bloque);
        if (fichero.write(bloque) != bloque.size()) {
            const QString error = fichero.errorString();
            // The error text is taken before cancelWriting so the cause is not lost, and the
            // previous file is kept.
            fichero.cancelWriting();
            return error;
        }
        // The product is computed in 64 bits, so large row counts do not overflow before dividing.
        progreso.porcentaje(static_cast<int>(hasta * 100 / filas));
        progreso.ceder();
    }
    if (!fichero.commit()) return fichero.errorString();
    return {};
}

ResultadoOrden GuardarReduccionAscii(Sesion& s, Interaccion& interaccion, Progreso& progreso) {
    const ResultadoOrden comprobacion = ComprobarApuestasReducidas(s, interaccion);
    if (comprobacion != ResultadoOrden::Hecho) return comprobacion;
    QString ruta = GuardarFicheroDialogo(s, interaccion, FiltrosGuardarApuestas(),
                                         QStringLiteral("Apuestas.txt"), TituloGuardarApuestas());
    if (ruta.isEmpty()) return ResultadoOrden::Cancelado;
    // Only the file name is checked, so a dot in a folder name does not count: "C:/a.b/Apuestas"
    // becomes "C:/a.b/Apuestas.txt".
    if (QFileInfo(NombreDeRuta(ruta)).suffix().isEmpty()) ruta += QStringLiteral(".txt");
    return GuardarReduccionEnRuta(s, ruta, interaccion, progreso);
}

ResultadoOrden GuardarReduccionEnRuta(Sesion& s, const QString& ruta, Interaccion& interaccion,
                                      Progreso& progreso) {
    progreso.titulo(QStringLiteral("Guardando por favor espere ..."));
    const QString error = EscribirApuestas(ruta, s.SistemaReducido, progreso);
    if (!error.isEmpty()) {
        interaccion.error(Mensaje(7) + QStringLiteral(" (") + error + QLatin1Char(')'));
        return ResultadoOrden::Error;
    }
    // The written file is reported only on success.
    interaccion.ficheroEscrito(ruta);
    return ResultadoOrden::Hecho;
}

ResultadoOrden VerApuestasEnBlocDeNotas(Sesion& s, Interaccion& interaccion, Progreso& progreso) {
    const ResultadoOrden comprobacion = ComprobarApuestasReducidas(s, interaccion);
    if (comprobacion != ResultadoOrden::Hecho) return comprobacion;
    // The viewer file has a fixed name and is overwritten on every call.
    const QString ruta = Carpetas::fichero(NombreFicheroVistaApuestas());
    progreso.titulo(QStringLiteral("Guardando por favor espere ..."));
    ProgresoHasta99 escritura(progreso);
    // The write reports through the wrapper, so the bar stops at 99 until the viewer opens.
    const QString error = EscribirApuestas(ruta, s.SistemaReducido, escritura);
    if (!error.isEmpty()) {
        interaccion.error(Mensaje(8) + QStringLiteral(" (") + error + QLatin1Char(')'));
        return ResultadoOrden::Error;
    }
    const bool abierto = interaccion.abrirDocumento(ruta);
    if (abierto) progreso.porcentaje(100);
    if (!abierto)
        interaccion.error(Mensaje(8) + QStringLiteral(" (No se ha podido abrir el visor de texto)"));
    // The file was written even when the viewer failed, so it is reported in both cases, while the
    // result is Error.
    interaccion.ficheroEscrito(ruta);
    return abierto ? ResultadoOrden::Hecho : ResultadoOrden::Error;
}
