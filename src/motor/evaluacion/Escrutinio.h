// Escrutinio: aciertos de cada apuesta contra la combinación ganadora y resumen de premios por categoría.
// La ventana del escrutador y la línea de órdenes escrutan y escriben el resumen con estas funciones.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Progreso;

constexpr int ApuestasPorBoleto = 6;

struct ResultadoEscrutinio {
    std::int64_t apuestas = 0;
    // Apuestas por categoría, en el orden del resumen: (5+1), (5+0), (4+1), ..., (0+1), (0+0).
    std::array<std::int32_t, 12> categorias{};
    std::int32_t reintegros = 0;
    // Por apuesta (desde el índice 0): números acertados 0..5 y clave acertada 0 o 1.
    std::vector<std::uint8_t> aciertosNumeros;
    std::vector<std::uint8_t> aciertosClave;
    bool detenido = false;

    std::int64_t boletos() const { return (apuestas + ApuestasPorBoleto - 1) / ApuestasPorBoleto; }
    // Categoría (índice 0..11) de h números y e clave.
    static int categoria(int h, int e) { return 2 * (5 - h) + (1 - e); }
};

// Comprueba cada apuesta (5 números y la clave en la sexta columna) contra 'ganadora' (cinco números y la
// clave; 0 = sin poner); cede cada 8.000 apuestas. Devuelve false si el progreso pide detenerse.
bool Escrutar(const TablaApuestas& apuestas, const std::array<std::uint8_t, 6>& ganadora,
              ResultadoEscrutinio& resultado, Progreso& progreso);

// El texto de txtPremios: líneas con CR LF, la última sin salto.
QString TextoPremios(const ResultadoEscrutinio& resultado);

// Lee "NN NN NN NN NN C" (separadores de espacio, coma, guion o "+"): cinco números distintos 1..54 y una
// clave 0..9; los números quedan en orden ascendente. Sin valor si el texto no es una combinación válida.
std::optional<std::array<std::uint8_t, 6>> LeerCombinacionGanadora(const QString& texto);
