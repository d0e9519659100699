// Lectura de los PDF que escribe el programa: hojas contadas en el propio fichero (QPdfWriter no comprime
// los diccionarios de objetos) y texto sacado con pdftotext, de poppler-utils.
#pragma once

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

// Número de objetos /Type /Page del PDF; -1 si no se puede leer o no es un PDF.
inline int PaginasPdf(const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return -1;
    const QByteArray datos = fichero.readAll();
    if (!datos.startsWith("%PDF-")) return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(datos).count(pagina));
}

// Texto del PDF con cada tramo de espacios reducido a uno; vacío si pdftotext falta o falla.
inline QString TextoPdf(const QString& ruta) {
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty()) return {};
    QProcess proceso;
    proceso.start(programa, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), ruta,
                             QStringLiteral("-")});
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0) return {};
    return QString::fromUtf8(proceso.readAllStandardOutput()).simplified();
}

// Metadatos del PDF según pdfinfo (de poppler-utils): "Title", "Author", "Creator"...; vacío si falla.
inline QMap<QString, QString> MetadatosPdf(const QString& ruta) {
    QMap<QString, QString> datos;
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (programa.isEmpty()) return datos;
    QProcess proceso;
    proceso.start(programa, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), ruta});
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0) return datos;
    for (const QString& linea : QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype dos = linea.indexOf(QLatin1Char(':'));
        if (dos > 0) datos.insert(linea.left(dos), linea.mid(dos + 1).trimmed());
    }
    return datos;
}

inline bool HayPdftotext() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}
