/*
 * Resolves where the program's files live. datos gives the per-user data folder, which
 * SORTIVEX_CARPETA overrides and which is created on demand, and fichero builds paths inside it.
 * Installed files are searched beside the executable, then in ../share/sortivex relative to it,
 * then in the system data folders. ayuda follows the same search, except that a copy in the
 * overridden data folder wins.
 */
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
    // Runs on every call, so callers can write into the returned folder at once; the result is not
    // checked.
    QDir().mkpath(carpeta);
    return carpeta;
}

QString fichero(const QString& nombre) {
    return QDir(datos()).filePath(nombre);
}

namespace {
QString JuntoA(const QString& carpetaPrograma, const QString& nombre) {
    const QDir carpeta(carpetaPrograma);
    // The build-tree layout is tried before bin/../share; the first regular file found is returned
    // cleaned and absolute.
    for (const QString& relativa : {nombre, QStringLiteral("../share/sortivex/") + nombre}) {
        const QFileInfo info(carpeta.filePath(relativa));
        if (info.isFile()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

QString EnDatosDelSistema(const QString& nombre) {
    QStringList candidatas = QStandardPaths::locateAll(QStandardPaths::AppDataLocation, nombre);
    candidatas << QStringLiteral("/usr/share/sortivex/") + nombre;
    for (const QString& ruta : candidatas)
        if (QFileInfo(ruta).isFile()) return QFileInfo(ruta).absoluteFilePath();
    return {};
}
} // namespace

QString ayudaJuntoA(const QString& carpetaPrograma) {
    return JuntoA(carpetaPrograma, NombreAyuda());
}

QString instalado(const QString& nombre) {
    // Without an application object there is no executable folder, so only the system folders are
    // searched.
    if (QCoreApplication::instance()) {
        const QString junto = JuntoA(QCoreApplication::applicationDirPath(), nombre);
        if (!junto.isEmpty()) return junto;
    }
    return EnDatosDelSistema(nombre);
}

QString ayuda() {
    if (!qEnvironmentVariable("SORTIVEX_CARPETA").isEmpty()) {
        const QFileInfo enDatos(fichero(NombreAyuda()));
        if (enDatos.isFile()) return enDatos.absoluteFilePath();
    }
    return instalado(NombreAyuda());
}

} // namespace Carpetas
