// Lo que la ventana de garantías escribe en ficheros: el informe tabulado que se abre en el Bloc de
// Notas y las apuestas guardadas en modo ASCII (solo números: la clave es siempre "01").
#pragma once

#include "Garantias.h"

#include <QByteArray>
#include <QString>

QString NombreInformeGarantias(); // "SORTIVEX_GARANTIAS.txt"

// Celda de informe: 'texto' rellenado con blancos hasta 'ancho', a la derecha o a la izquierda; un
// texto vacío o más largo que el ancho queda en blancos.
QString CeldaInforme(const QString& texto, int ancho, bool derecha);

// Informe tabulado de una tabla calculada: el sistema elegido, las apuestas, y una línea por fila visible
// con resultados, porcentaje y los rangos "mínimo-máximo" de cada columna. Líneas con CR LF.
QString TextoInformeGarantias(const TablaGarantias& tabla, int aciertos, const QString& sistema,
                              std::int64_t apuestas);

// Apuestas de una tabla en forma número, una por línea: los cinco números "00" unidos por 'separador',
// 'separadorClave' y la clave fija "01"; cada línea con CR LF. El lector de apuestas las vuelve a leer.
QByteArray TextoApuestasGarantias(const TablaApuestas& tabla, const QString& separador = QStringLiteral(" "),
                                  const QString& separadorClave = QStringLiteral(" "));
