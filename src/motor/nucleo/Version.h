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
