// Ficheros de texto del escrutador: el resumen de premios y el informe detallado de las apuestas
// premiadas. Los escribe la ventana en la carpeta de datos y los abre con la aplicación por defecto.
#pragma once

#include "Escrutinio.h"

#include <QString>

QString NombreResumenPremios();    // "SORTIVEX_PREMIOS.txt"
QString NombreInformeEscrutinio(); // "SORTIVEX_ESCRUTINIO.txt"

// "01 02 03 04 05 + 06"; un número sin poner sale como "--".
QString TextoCombinacionGanadora(const std::array<std::uint8_t, 6>& ganadora);

// La combinación ganadora y el texto de txtPremios, con CR LF.
QString TextoResumenPremiosFichero(const std::array<std::uint8_t, 6>& ganadora, const ResultadoEscrutinio& r);

// El resumen y, debajo, cada apuesta premiada (categorías 1ª a 8ª) con su número, sus números, su clave
// y sus aciertos. Líneas con CR LF.
QString TextoInformeEscrutinio(const TablaApuestas& apuestas, const std::array<std::uint8_t, 6>& ganadora,
                               const ResultadoEscrutinio& r);
