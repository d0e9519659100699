#include "Carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Carpetas {

namespace {
QString NombreAyuda() {
    return QStringLiteral("ayudaSORTIVEX.pdf");
}
} // namespace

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

QString ayudaJuntoA(const QString& carpetaPrograma) {
    const QDir carpeta(carpetaPrograma);
    for (const QString& relativa : {NombreAyuda(), QStringLiteral("../share/sortivex/") + NombreAyuda()}) {
        const QFileInfo info(carpeta.filePath(relativa));
        if (info.isFile()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

QString ayuda() {
    if (!qEnvironmentVariable("SORTIVEX_CARPETA").isEmpty()) {
        const QFileInfo enDatos(fichero(NombreAyuda()));
        if (enDatos.isFile()) return enDatos.absoluteFilePath();
    }
    if (QCoreApplication::instance()) {
        const QString junto = ayudaJuntoA(QCoreApplication::applicationDirPath());
        if (!junto.isEmpty()) return junto;
    }
    QStringList candidatas = QStandardPaths::locateAll(QStandardPaths::AppDataLocation, NombreAyuda());
    candidatas << QStringLiteral("/usr/share/sortivex/") + NombreAyuda();
    for (const QString& ruta : candidatas)
        if (QFileInfo(ruta).isFile()) return QFileInfo(ruta).absoluteFilePath();
    return {};
}

} // namespace Carpetas
