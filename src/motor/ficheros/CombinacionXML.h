// Los números y las claves de la sección "Combinacion" de una BASE en XML, sin tocar nada más (ni la
// sesión ni los filtros): la ventana de sistemas propios los toma como números de destino.
#pragma once

#include <QString>
#include <array>

struct CombinacionXML {
    bool errorFichero = false;      // no se pudo leer o el documento está mal formado
    bool hayCombinacion = false;    // el fichero trae la sección
    std::array<bool, 55> numeros{}; // índices 1..54
    std::array<bool, 10> claves{};
};

// Recorre el documento tres niveles como la apertura de una base; los miembros que no son un número
// de la rejilla se pasan por alto.
CombinacionXML LeerCombinacionXML(const QString& ruta);
