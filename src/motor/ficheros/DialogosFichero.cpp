#include "DialogosFichero.h"

#include "nucleo/FicheroNormal.h"
#include "nucleo/Interaccion.h"
#include "sesion/Sesion.h"

#include <QSaveFile>
#include <QStringList>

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
    int indice = s.IndiceFiltroDialogo;
    const QString ruta = interaccion.abrirFichero(titulo, FiltrosQt(lista), &indice).trimmed();
    s.RutaElegida = ruta;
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
    const qsizetype barra = std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return ruta.mid(barra + 1);
}

QString EscribirFicheroSeguro(const QString& ruta, const QByteArray& datos) {
    // Un fichero temporal renombrado sobre un dispositivo o una tubería los reemplazaría.
    if (EsFicheroEspecial(ruta)) return EscribirDirectamente(ruta, datos);
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly)) return fichero.errorString();
    if (fichero.write(datos) != datos.size()) {
        const QString error = fichero.errorString();
        fichero.cancelWriting();
        return error;
    }
    if (!fichero.commit()) return fichero.errorString();
    return {};
}
