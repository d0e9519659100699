#include "ConfigImpresion.h"

#include "nucleo/FicheroNormal.h"

#include <QFile>

namespace {
constexpr int MargenPorDefecto = 1000;
// Un fichero de ajustes es diminuto: lo que pase de aquí es basura y no se lee entero.
constexpr qint64 LineaMaxima = 256;
} // namespace

QString NombreConfigImpresion() {
    return QStringLiteral("config_imp.txt");
}

AjustesImpresion LeerConfigImpresion(const QString& ruta) {
    AjustesImpresion ajustes;
    ajustes.margenSuperior = MargenPorDefecto;
    ajustes.margenIzquierdo = MargenPorDefecto;
    ajustes.orientacion = 0;
    // Una tubería en lugar del fichero bloquearía la apertura: se queda con los valores por defecto.
    if (!ComprobarFicheroNormal(ruta).isEmpty()) return ajustes;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return ajustes;
    int* destinos[] = {&ajustes.margenSuperior, &ajustes.margenIzquierdo, &ajustes.orientacion};
    for (int* destino : destinos) {
        if (fichero.atEnd()) break;
        const QString linea = QString::fromLatin1(fichero.readLine(LineaMaxima)).trimmed();
        bool ok = false;
        const int valor = linea.toInt(&ok);
        if (!ok) break;
        // La orientación es una posición de la lista: solo 0 o 1.
        if (destino == &ajustes.orientacion && valor != 0 && valor != 1) break;
        *destino = valor;
    }
    return ajustes;
}

QByteArray TextoConfigImpresion(const AjustesImpresion& ajustes) {
    QByteArray texto;
    for (int valor : {ajustes.margenSuperior, ajustes.margenIzquierdo, ajustes.orientacion}) {
        if (valor >= 0) texto += ' ';
        texto += QByteArray::number(valor) + " \r\n";
    }
    return texto;
}

int ValidarMargen(const QString& texto) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : MargenPorDefecto;
}
