#include "FicheroProvisional.h"

#include "nucleo/FicheroNormal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

FicheroProvisional::FicheroProvisional(const QString& destino) : destino_(destino) {
    // Como QSaveFile: un enlace se sigue y se sustituye el fichero al que apunta, no el enlace.
    const QFileInfo elegido(destino);
    if (elegido.isSymLink()) destino_ = elegido.symLinkTarget();
    // Un dispositivo o una tubería no se sustituye por un fichero normal al cambiar el nombre.
    if (EsFicheroEspecial(destino_)) {
        fallo_ = QStringLiteral("La ruta no es un fichero normal");
        return;
    }
    const QFileInfo info(destino_);
    const QDir carpeta = info.absoluteDir();
    // En la misma carpeta, para que el cambio de nombre final no cruce de sistema de ficheros; oculto,
    // por si un corte lo deja atrás.
    const QString base =
        QStringLiteral(".%1.%2-").arg(info.fileName()).arg(QCoreApplication::applicationPid());
    for (int intento = 0; intento < 100; ++intento) {
        const QString nombre = carpeta.filePath(base + QString::number(intento) + QStringLiteral(".tmp"));
        QFile fichero(nombre);
        // NewOnly no pisa nada que ya esté ahí, y el fichero nace con los permisos de siempre (umask).
        if (fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            ruta_ = nombre;
            return;
        }
        if (!QFileInfo::exists(nombre)) {
            fallo_ = fichero.errorString();
            return;
        }
    }
    fallo_ = QStringLiteral("no se pudo crear un fichero provisional");
}

FicheroProvisional::~FicheroProvisional() {
    if (!ruta_.isEmpty()) QFile::remove(ruta_);
}

QString FicheroProvisional::confirmar() {
    if (ruta_.isEmpty()) return fallo_;
    // Como QSaveFile: el fichero sustituido conserva sus permisos.
    if (QFileInfo::exists(destino_)) QFile::setPermissions(ruta_, QFile::permissions(destino_));
    // rename sustituye el destino de una vez: nunca queda a medias ni sin el anterior.
    std::error_code error;
    std::filesystem::rename(QFileInfo(ruta_).filesystemFilePath(), QFileInfo(destino_).filesystemFilePath(),
                            error);
    if (error) {
        fallo_ = QString::fromLocal8Bit(error.message());
        QFile::remove(ruta_);
    }
    ruta_.clear();
    return fallo_;
}
