/*
 * Builds the file-dialog filter lists in the program's "description|pattern|" form and turns them
 * into Qt's ";;" form. The open and save dialogs start on IndiceFiltroDialogo and write the chosen
 * path to RutaElegida. EscribirPorTrozos writes all-or-nothing through QSaveFile, or writes
 * directly to devices and pipes. It pulls chunks from a callback until one comes back empty or
 * sets an error; EscribirFicheroSeguro and CopiarFicheroSeguro supply the chunks.
 */
#include "DialogosFichero.h"

#include "nucleo/FicheroNormal.h"
#include "nucleo/Interaccion.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <utility>

QString FiltrosDialogoAscii() {
    return QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|") +
           QStringLiteral("Ficheros de Apuestas (*.ASC)|*.ASC|") +
           QStringLiteral("Todos los archivos (*.*)|*.*|");
}

QString FiltrosDialogoBase() {
    return QStringLiteral("Fichero BASE (*.XML)|*.XML|") + QStringLiteral("Todos los archivos (*.*)|*.*|");
}

QString FiltrosQt(const QString& lista) {
    // Cada par descripción|patrón da una entrada; la descripción ya lleva el patrón entre paréntesis.
    const QStringList piezas = lista.split(QLatin1Char('|'));
    QStringList entradas;
    for (qsizetype i = 0; i + 1 < piezas.size(); i += 2)
        if (!piezas[i].isEmpty()) entradas << piezas[i];
    return entradas.join(QStringLiteral(";;"));
}

QString TituloAbrirAscii() {
    return QStringLiteral("Abrir Fichero");
}
QString TituloAbrirBase() {
    return QStringLiteral("Abrir una BASE de SORTIVEX en XML");
}
QString TituloGuardarBase() {
    return QStringLiteral("Guardar una BASE de SORTIVEX en XML");
}
QString TituloGuardarApuestas() {
    return QStringLiteral("Guardar las apuestas en Modo ASCII");
}

QString AbrirFicheroDialogo(Sesion& s, Interaccion& interaccion, const QString& lista,
                            const QString& titulo) {
    // The index is passed in so the dialog preselects it, and it is read back afterwards.
    int indice = s.IndiceFiltroDialogo;
    const QString ruta = interaccion.abrirFichero(titulo, FiltrosQt(lista), &indice).trimmed();
    // RutaElegida is overwritten even on cancel, when it becomes empty.
    s.RutaElegida = ruta;
    // A cancelled dialog keeps the previous filter index.
    if (!ruta.isEmpty()) s.IndiceFiltroDialogo = indice;
    return ruta;
}

QString GuardarFicheroDialogo(Sesion& s, Interaccion& interaccion, const QString& lista,
                              const QString& nombrePropuesto, const QString& titulo) {
    int indice = s.IndiceFiltroDialogo;
    const QString ruta =
        interaccion.guardarFicheroConNombre(titulo, FiltrosQt(lista), nombrePropuesto, &indice).trimmed();
    s.RutaElegida = ruta;
    if (!ruta.isEmpty()) s.IndiceFiltroDialogo = indice;
    return ruta;
}

QString NombreDeRuta(const QString& ruta) {
    // Both separators are searched and the later one wins. With neither present, lastIndexOf gives
    // -1, mid(0) returns the whole string, and "Apuestas.txt" stays "Apuestas.txt".
    const qsizetype barra = std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return ruta.mid(barra + 1);
}

namespace {

// Escribe en 'ruta' los trozos que da 'siguiente' hasta uno vacío; 'siguiente' deja en 'error' por qué no
// pudo dar más. Con QSaveFile: o queda entero o queda el anterior.
template <typename Trozos> QString EscribirPorTrozos(const QString& ruta, Trozos siguiente) {
    // Un fichero temporal renombrado sobre un dispositivo o una tubería los reemplazaría.
    const bool especial = EsFicheroEspecial(ruta);
    QSaveFile seguro(ruta);
    QFile directo(ruta);
    // Both objects exist, but only the one chosen here is opened, written and closed.
    QFileDevice& salida = especial ? static_cast<QFileDevice&>(directo) : seguro;
    // Sin búfer en lo directo: cada fallo (un disco lleno) lo devuelve la propia escritura.
    if (!salida.open(especial ? QIODevice::WriteOnly | QIODevice::Unbuffered : QIODevice::WriteOnly))
        return salida.errorString();
    QString error;
    for (;;) {
        const QByteArray trozo = siguiente(error);
        // An empty chunk means the end of the data; an error from the callback stops the loop
        // before anything more is written.
        if (!error.isEmpty() || trozo.isEmpty()) break;
        // A short write counts as a failure, so a partial file is never committed.
        if (salida.write(trozo) != trozo.size()) {
            error = salida.errorString();
            break;
        }
    }
    if (especial) {
        directo.close();
        // A close error is reported only when nothing failed earlier, so the first cause is kept.
        if (error.isEmpty() && directo.error() != QFileDevice::NoError) error = directo.errorString();
        return error;
    }
    if (!error.isEmpty()) {
        // cancelWriting discards the temporary file, and the old file at 'ruta' stays as it was.
        seguro.cancelWriting();
        return error;
    }
    if (!seguro.commit()) return seguro.errorString();
    return {};
}

} // namespace

QString EscribirFicheroSeguro(const QString& ruta, const QByteArray& datos) {
    bool dado = false;
    // std::exchange returns false on the first call, giving 'datos', and true afterwards, giving
    // the empty chunk that ends the loop. Empty 'datos' therefore commits an empty file.
    return EscribirPorTrozos(ruta,
                             [&](QString&) { return std::exchange(dado, true) ? QByteArray() : datos; });
}

QString CopiarFicheroSeguro(const QString& origen, const QString& destino) {
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly)) return entrada.errorString();
    return EscribirPorTrozos(destino, [&](QString& error) {
        // The copy goes in chunks of 1 MiB (1,048,576 bytes). An empty read is the end of the file
        // unless the device reports an error, which is then passed back to stop the copy.
        const QByteArray trozo = entrada.read(1024 * 1024);
        if (trozo.isEmpty() && entrada.error() != QFileDevice::NoError) error = entrada.errorString();
        return trozo;
    });
}
