// Dónde viven los ficheros que el programa guarda "en su carpeta": informes, config_imp.txt, la ayuda.
#pragma once

#include <QString>

namespace Carpetas {
// Carpeta de datos del usuario (o SORTIVEX_CARPETA si está definida); se crea si falta.
QString datos();
// Ruta de un fichero de nombre fijo dentro de la carpeta de datos.
QString fichero(const QString& nombre);
// Ruta de "ayudaSORTIVEX.pdf": junto al ejecutable o en la carpeta de datos instalada; vacío si no está.
QString ayuda();
// Ruta de "ayudaSORTIVEX.pdf" junto a un programa que está en 'carpetaPrograma': en la misma carpeta (el
// árbol de compilación) o en ../share/sortivex (la instalación, con el programa en bin/); vacío si no está.
QString ayudaJuntoA(const QString& carpetaPrograma);
// Ruta de un fichero de datos que se instala con el programa (en share/sortivex): junto al ejecutable (el
// árbol de compilación), en ../share/sortivex o en las carpetas de datos del sistema; vacío si no está.
QString instalado(const QString& nombre);
} // namespace Carpetas
