// Texto de versión del programa, el que acompaña a "SORTIVEX " en el título.
#pragma once

#include <QString>

#ifndef SORTIVEX_VERSION
#define SORTIVEX_VERSION "1.0.0"
#endif

inline QString VersionPrograma() {
    return QStringLiteral(SORTIVEX_VERSION);
}
inline QString TituloPrograma() {
    return QStringLiteral("SORTIVEX ") + VersionPrograma();
}

// Dirección web del programa: en los informes sin el esquema, en los menús y los boletos con él.
inline QString WebPrograma() {
    return QStringLiteral("www.sortivex.es");
}
inline QString DireccionWebPrograma() {
    return QStringLiteral("https://") + WebPrograma();
}
