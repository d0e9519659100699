#include "FicheroNormal.h"

#include "Formato.h"

#include <QFile>
#include <QFileInfo>

QString ComprobarFicheroNormal(const QString& ruta) {
    const QFileInfo info(ruta);
    // Un fichero que no existe lo dice la apertura.
    if (!info.exists()) return {};
    if (info.isDir()) return QStringLiteral("La ruta es una carpeta");
    // Tuberías, conectores y dispositivos: abrirlos puede bloquear y leerlos, no acabar.
    if (!info.isFile()) return QStringLiteral("La ruta no es un fichero normal");
    return {};
}

LecturaAcotada LeerFicheroAcotado(const QString& ruta, qint64 maximo) {
    LecturaAcotada lectura;
    lectura.error = ComprobarFicheroNormal(ruta);
    if (!lectura.correcta()) return lectura;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        lectura.error = QStringLiteral("No se puede leer el fichero: ") + fichero.errorString();
        return lectura;
    }
    if (fichero.size() > maximo) {
        lectura.error = QStringLiteral("El fichero pasa de ") + Formato::tamano(maximo);
        return lectura;
    }
    // Uno más que el tope: si el fichero creció después de abrirlo, se nota.
    lectura.datos = fichero.read(maximo + 1);
    if (fichero.error() != QFileDevice::NoError) {
        lectura.error = QStringLiteral("No se puede leer el fichero: ") + fichero.errorString();
        lectura.datos.clear();
    } else if (lectura.datos.size() > maximo) {
        lectura.error = QStringLiteral("El fichero pasa de ") + Formato::tamano(maximo);
        lectura.datos.clear();
    }
    return lectura;
}

bool EsFicheroEspecial(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.exists() && !info.isFile() && !info.isDir();
}

QString EscribirDirectamente(const QString& ruta, const QByteArray& datos) {
    QFile fichero(ruta);
    // Sin búfer: cada fallo (un disco lleno) lo devuelve la propia escritura.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fichero.errorString();
    if (fichero.write(datos) != datos.size()) return fichero.errorString();
    fichero.close();
    if (fichero.error() != QFileDevice::NoError) return fichero.errorString();
    return {};
}
