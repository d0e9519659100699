/*
 * Resolves the program's web address. The environment variable wins over the compiled value, and
 * the result always gets a scheme and loses every trailing slash.
 */
#include "Version.h"

// Solo este fichero lleva la dirección de la compilación: cambiarla no recompila el resto.
#ifndef SORTIVEX_URL_WEB
#define SORTIVEX_URL_WEB "https://www.sortivex.example"
#endif

QString DireccionWebCompilada() {
    return QStringLiteral(SORTIVEX_URL_WEB);
}

QString DireccionWebPrograma() {
    QString direccion = qEnvironmentVariable("SORTIVEX_URL_WEB").trimmed();
    if (direccion.isEmpty()) direccion = DireccionWebCompilada().trimmed();
    if (!direccion.contains(QStringLiteral("://"))) direccion.prepend(QStringLiteral("https://"));
    while (direccion.endsWith(QLatin1Char('/')))
        direccion.chop(1);
    return direccion;
}

QString WebPrograma() {
    const QString direccion = DireccionWebPrograma();
    // DireccionWebPrograma guarantees "://" is present, so +3 starts right after it.
    return direccion.mid(direccion.indexOf(QStringLiteral("://")) + 3);
}
