// Informe del escrutinio en PDF: la combinación ganadora, el resumen de premios y las apuestas premiadas
// en una tabla, con sus aciertos en negrita.
#pragma once

#include "evaluacion/Escrutinio.h"

#include <QString>
#include <array>
#include <cstdint>

QString NombreInformeEscrutinioPdf(); // "SORTIVEX_ESCRUTINIO.pdf"

// Escribe el informe en 'ruta'; vacío si todo fue bien, o la descripción del fallo.
QString EscribirInformeEscrutinioPdf(const QString& ruta, const TablaApuestas& apuestas,
                                     const std::array<std::uint8_t, 6>& ganadora,
                                     const ResultadoEscrutinio& r);
