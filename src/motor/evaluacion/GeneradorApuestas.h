// Generador de apuestas al azar: apuestas distintas sacadas del sistema total de unos números marcados,
// todas con la misma clave. Las comprobaciones devuelven el mensaje que la ventana enseña.
#pragma once

#include "nucleo/Interaccion.h"
#include "nucleo/TablaApuestas.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Aleatorio;
class Progreso;

// Resultado de "&Generar" antes de generar: o se puede (R y T), o el mensaje que lo impide.
struct ComprobacionGenerador {
    bool valida = false;
    TipoMensaje tipo = TipoMensaje::Error;
    QString texto;
    std::int64_t apuestas = 0; // R
    std::int64_t total = 0;    // T = C(n, 5)
    std::uint8_t clave = 0;
};

// Comprueba en este orden: 5 números como mínimo (Mensaje 9), apuestas por encima de 0 (15), una sola
// clave (17) y no más apuestas que el sistema total (18, T y 19).
ComprobacionGenerador ComprobarGenerador(const std::array<bool, 55>& numeros,
                                         const std::array<bool, 10>& claves, const QString& textoApuestas);

// Saca 'apuestas' apuestas distintas del sistema total de 'numeros' (ascendentes): tabla de
// combinaciones en orden lexicográfico, permutación de sus filas con 'aleatorio' (sembrado con 'semilla'
// o, sin ella, con el reloj) y las primeras filas permutadas. Cede en los bucles largos y va dando el
// porcentaje (la tabla hasta 50, la permutación hasta 100). Forma número con la clave en la sexta columna.
TablaApuestas GenerarApuestasAleatorias(const std::vector<std::uint8_t>& numeros, std::uint8_t clave,
                                        std::int64_t apuestas, Aleatorio& aleatorio,
                                        std::optional<std::uint32_t> semilla, Progreso& progreso);

// "Azar": k números distintos de 1..54 (índices 1..54 marcados), con 'aleatorio' sembrado con 'semilla'
// o con el reloj.
std::array<bool, 55> NumerosAlAzar(int k, Aleatorio& aleatorio, std::optional<std::uint32_t> semilla = {});
