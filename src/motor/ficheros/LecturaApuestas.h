// Lector común de ficheros de apuestas (una apuesta por línea, modo compacto o separado) y el texto
// que lo devuelve: "01 02 03 04 05 06" con CR LF, que el propio lector vuelve a leer.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Progreso;

struct ResultadoLectura {
    bool correcto = false;
    // Fallo: descripción de un fallo de lectura (vacía para una comprobación) y texto completado de la
    // comprobación que falla (vacío para un fallo de lectura).
    QString descripcion;
    QString detalle;
    // Se llegó a 3.162.510 apuestas y se dejó de leer (no es un fallo).
    bool limiteAlcanzado = false;

    TablaApuestas TablaLectura{6};                    // forma número, clave en la sexta columna
    std::array<std::int32_t, 55> AparicionesNumero{}; // índices 1..54
    std::array<std::int32_t, 10> AparicionesClave{};

    std::int64_t apuestas() const { return TablaLectura.filas(); }
    // Texto de la caja de error: Mensaje(1) & " (" & descripción & " " & detalle & ")".
    QString mensajeError() const;
};

// Aviso de las apuestas de más: "SOLO SE PUEDEN IMPORTAR 3162510 APUESTAS".
QString AvisoLimiteLectura();

// Lee el fichero de apuestas 'ruta'. Cada 8.000 apuestas aceptadas llama a 'alAvanzar' con la cuenta y
// cede con 'progreso'. Una línea termina en CR, en CR LF o en LF.
ResultadoLectura LeerFicheroApuestas(const QString& ruta, Progreso& progreso,
                                     const std::function<void(std::int64_t)>& alAvanzar = {});
// Lo mismo sobre unos bytes ya en memoria.
ResultadoLectura LeerApuestas(const char* datos, std::int64_t largo, Progreso& progreso,
                              const std::function<void(std::int64_t)>& alAvanzar = {});

// Texto de las filas desde..hasta (desde 1) de una tabla en forma número: una apuesta por línea,
// "01 02 03 04 05 06" (la clave es 0 en tablas de cinco columnas), cada línea con CR LF.
void AnadirTextoApuestas(const TablaApuestas& tabla, std::int64_t desde, std::int64_t hasta,
                         QByteArray& texto);
