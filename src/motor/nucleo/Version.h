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

// Dirección web del programa, con el esquema y sin la barra final: la que se fijó al compilar
// (SORTIVEX_URL_WEB en CMake) o, si está definida, la variable de entorno SORTIVEX_URL_WEB.
QString DireccionWebPrograma();
// La misma sin el esquema, como sale en los informes.
QString WebPrograma();
// La que se fijó al compilar, tal como se escribió.
QString DireccionWebCompilada();
