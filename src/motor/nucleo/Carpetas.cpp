#include "Carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Carpetas {

QString datos() {
    QString carpeta = qEnvironmentVariable("SORTIVEX_CARPETA");
    if (carpeta.isEmpty()) {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (carpeta.isEmpty()) carpeta = QDir::homePath() + QStringLiteral("/.sortivex");
    }
    QDir().mkpath(carpeta);
    return carpeta;
}

QString fichero(const QString& nombre) {
    return QDir(datos()).filePath(nombre);
}

QString ayuda() {
    const QString nombre = QStringLiteral("ayudaSORTIVEX.pdf");
    QStringList candidatas;
    if (!qEnvironmentVariable("SORTIVEX_CARPETA").isEmpty()) candidatas << fichero(nombre);
    if (QCoreApplication::instance()) {
        const QString dirApp = QCoreApplication::applicationDirPath();
        candidatas << QDir(dirApp).filePath(nombre)
                   << QDir(dirApp).filePath(QStringLiteral("../docs/") + nombre)
                   << QDir(dirApp).filePath(QStringLiteral("../share/sortivex/") + nombre);
    }
    candidatas << QStandardPaths::locateAll(QStandardPaths::AppDataLocation, nombre);
    candidatas << QStringLiteral("/usr/share/sortivex/") + nombre;
    for (const QString& ruta : candidatas)
        if (QFileInfo::exists(ruta)) return QFileInfo(ruta).absoluteFilePath();
    return {};
}

} // namespace Carpetas
