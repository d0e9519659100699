// Garantías y porcentajes: cómo cubren unas apuestas un sistema de resultados posibles (solo números).
// La ventana de garantías y la línea de órdenes calculan y escriben con estas funciones.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Progreso;

// Posición del desplegable de aciertos: 0 "Todas", k = 1..5 "si k Aciertos".
constexpr int GarantiasTodas = 0;

struct TablaGarantias {
    static constexpr std::int32_t MinimoInicial = 9999999;

    // Resultados cuyo mejor acierto entre las apuestas es b (índice b = 0..5).
    std::array<std::int32_t, 6> resultados{};
    // Para la fila b y j <= b: mayor y menor número de apuestas que aciertan exactamente j números,
    // sobre los resultados de la fila b.
    std::array<std::array<std::int32_t, 6>, 6> maximo{};
    std::array<std::array<std::int32_t, 6>, 6> minimo{};
    // Resultados examinados (T).
    std::int64_t examinados = 0;
    bool detenido = false;

    TablaGarantias() { reiniciar(); }
    void reiniciar();
    // Anota un resultado dado por sus cuentas: cuantas[j] apuestas comparten exactamente j números con él.
    void anotar(const std::int32_t cuantas[6]);

    bool operator==(const TablaGarantias&) const = default;
};

// Número de resultados del sistema total sobre n números: C(n, 5) con "si 5 Aciertos"; con k < 5,
// los sorteos de k de los números y 5 − k de fuera; con "Todas", los C(54, 5) sorteos.
std::int64_t NumeroResultadosGarantias(int n, int aciertos);

// Los resultados del sistema total, uno por fila (forma número, ascendente). Para pruebas y para guardar.
TablaApuestas GenerarResultadosGarantias(const std::vector<std::uint8_t>& numeros, int aciertos);

// Garantías de 'apuestas' (forma número, 5 o 6 columnas) sobre el sistema total de 'numeros'
// (ascendentes, 1..54) para la posición 'aciertos' del desplegable. Cuenta una vez cuántas apuestas
// contienen cada subconjunto de números y saca las cuentas de cada resultado por inclusión-exclusión.
// Devuelve false si el progreso pide detenerse (la tabla queda marcada como detenida).
bool CalcularGarantiasTotal(const TablaApuestas& apuestas, const std::vector<std::uint8_t>& numeros,
                            int aciertos, TablaGarantias& tabla, Progreso& progreso);

// Garantías sobre un sistema dado fila a fila (importado o condicionado): cada fila es un resultado.
// Con 'base', las celdas de 'resultados' son posiciones 1..n en ella (forma índice).
bool CalcularGarantiasSistema(const TablaApuestas& apuestas, const TablaApuestas& resultados,
                              const std::vector<std::uint8_t>* base, TablaGarantias& tabla,
                              Progreso& progreso);

// Lo mismo comparando cada resultado con cada apuesta: lento; sirve de referencia a pruebas y medidas.
void CuentasAciertosDirectas(const TablaApuestas& apuestas, const std::uint8_t* resultado,
                             std::int32_t cuantas[6]);
void CalcularGarantiasDirectas(const TablaApuestas& apuestas, const TablaApuestas& resultados,
                               TablaGarantias& tabla);

// Presentación, tal como la muestra la ventana.
// Porcentaje acumulado de cada fila b (resultados con mejor acierto >= b); 0 si no hubo resultados.
std::array<double, 6> PorcentajesGarantias(const TablaGarantias& tabla);
// Filas que el desplegable deja a la vista.
bool FilaGarantiasVisible(int fila, int aciertos);
// "095,500% 4 si 5": porcentaje con formato "000.000" del idioma, el texto de la fila y la posición.
QString TextoPorcentajeGarantias(double porcentaje, int fila, int aciertos);
// "mínimo-máximo" de la fila b y la columna j; vacío si la fila no tiene resultados o j > b.
QString TextoRangoGarantias(const TablaGarantias& tabla, int fila, int columna);
// El texto de txtResumen: una línea por fila visible, de 5 a 0.
QString TextoResumenGarantias(const TablaGarantias& tabla, int aciertos);
// Lo que muestra txtResumen cuando se detiene un cálculo sin texto previo.
QString TextoGarantiasDetenidas();
