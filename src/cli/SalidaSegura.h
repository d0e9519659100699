// Salidas de la línea de órdenes que no pierden nada en silencio: la escritura comprobada en la salida
// estándar y la comprobación de que la salida no es uno de los ficheros de entrada.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Orden;

// Escribe 'datos' enteros en la salida estándar. Si no llegan todos (disco lleno, tubería cerrada) devuelve
// false y deja en 'error' la causa.
bool EscribirSalidaEstandar(const QByteArray& datos, QString& error);

// Los ficheros que lee la orden.
QStringList EntradasDeOrden(const Orden& orden);

// Por qué la salida de la orden (--salida o la salida estándar redirigida a un fichero) no se puede
// escribir: es el mismo fichero que una entrada, también a través de enlaces. Vacío si no choca con
// ninguna.
QString SalidaQueEsEntrada(const Orden& orden);
// Lo mismo para una orden sin --salida: solo la salida estándar redirigida contra 'entradas'.
QString SalidaEstandarQueEsEntrada(const QStringList& entradas);
