// "config_imp.txt": los dos márgenes y la orientación de la impresora, tres líneas de texto.
#pragma once

#include "sesion/Sesion.h"

#include <QByteArray>
#include <QString>

// Nombre fijo del fichero en la carpeta de datos.
QString NombreConfigImpresion();
// Lee el fichero: primero los valores por defecto (1000, 1000, 0); los que no se puedan leer se quedan así.
// Nunca falla: un fichero que falta, dañado o con basura da los valores por defecto.
AjustesImpresion LeerConfigImpresion(const QString& ruta);
// Contenido del fichero: un número por línea, con un blanco delante si no es negativo y uno detrás, CR LF.
QByteArray TextoConfigImpresion(const AjustesImpresion& ajustes);
// Lo que vale un margen escrito en su caja: el número, o 1000 si no es un número.
int ValidarMargen(const QString& texto);
