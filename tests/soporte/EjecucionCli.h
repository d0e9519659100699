// Ejecuta el sortivex-cli construido (SORTIVEX_CLI, solo en las pruebas de cli/) y recoge su estado y sus
// salidas; -1 si no acaba a tiempo o no sale con normalidad.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

struct EjecucionCli {
    int estado = -1;
    QString salida;
    QString errores;
    // La última línea de la salida de error como objeto JSON (vacío si no lo es).
    QJsonObject json() const {
        const QStringList lineas = errores.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lineas.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lineas.last().toUtf8()).object();
    }
};

// 'proceso' llega ya preparado (entorno, salida a un fichero...); lo que vaya a un fichero no se recoge.
inline EjecucionCli EjecutarCli(QProcess& proceso, const QStringList& argumentos, int esperaMs = 120000) {
    proceso.start(QStringLiteral(SORTIVEX_CLI), argumentos);
    EjecucionCli e;
    if (!proceso.waitForFinished(esperaMs)) {
        proceso.kill();
        proceso.waitForFinished();
        return e;
    }
    e.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    e.salida = QString::fromUtf8(proceso.readAllStandardOutput());
    e.errores = QString::fromUtf8(proceso.readAllStandardError());
    return e;
}

inline EjecucionCli EjecutarCli(const QStringList& argumentos, int esperaMs = 120000) {
    QProcess proceso;
    return EjecutarCli(proceso, argumentos, esperaMs);
}
