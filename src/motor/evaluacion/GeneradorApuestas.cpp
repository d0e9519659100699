/*
 * Draws random sets of distinct bets and random number selections. ComprobarGenerador validates
 * the window's input first. GenerarApuestasAleatorias then builds the full combination table with
 * GenerarSistemaTotal, whose yields pass through ProgresoTabla for the first half of the
 * percentage. It shuffles row indices for the second half and maps the first rows back to the
 * marked numbers. NumerosAlAzar is independent of the rest and marks k distinct numbers.
 */
#include "GeneradorApuestas.h"

#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"

#include <algorithm>
#include <utility>

namespace {

// Cuenta las cesiones de GenerarSistemaTotal (una cada 1.000 filas) para dar el porcentaje de la tabla.
class ProgresoTabla : public Progreso {
  public:
    ProgresoTabla(Progreso& destino, std::int64_t filas)
        : destino_(destino), filas_(std::max<std::int64_t>(filas, 1)) {}
    bool ceder() override {
        filasHechas_ += 1000;
        // Each yield counts as 1,000 rows, and the count is capped at filas_ so the value stays in
        // 0..50.
        const int valor = static_cast<int>(std::min<std::int64_t>(filasHechas_, filas_) * 50 / filas_);
        if (valor != ultimo_) {
            ultimo_ = valor;
            destino_.porcentaje(valor);
        }
        return destino_.ceder();
    }

  private:
    Progreso& destino_;
    std::int64_t filas_;
    std::int64_t filasHechas_ = 0;
    int ultimo_ = -1;
};

ComprobacionGenerador Rechazo(TipoMensaje tipo, const QString& texto) {
    ComprobacionGenerador c;
    c.tipo = tipo;
    c.texto = texto;
    return c;
}

} // namespace

ComprobacionGenerador ComprobarGenerador(const std::array<bool, 55>& numeros,
                                         const std::array<bool, 10>& claves, const QString& textoApuestas) {
    // Index 0 is not a game number and is skipped.
    const int n = static_cast<int>(std::count(numeros.begin() + 1, numeros.end(), true));
    if (n <= 4) return Rechazo(TipoMensaje::Aviso, Mensaje(9));
    bool correcto = false;
    const std::int64_t apuestas = textoApuestas.trimmed().toLongLong(&correcto);
    if (!correcto || apuestas <= 0) return Rechazo(TipoMensaje::Error, Mensaje(15));
    if (std::count(claves.begin(), claves.end(), true) != 1) return Rechazo(TipoMensaje::Aviso, Mensaje(17));
    // For example, 7 marked numbers give T = C(7,5) = 21, so a request for 30 bets is refused with
    // 21 in the message.
    const std::int64_t total = Binomial(n, 5);
    // Se comprueba antes de construir las tablas: con pocas apuestas posibles no hace falta construirlas.
    if (total < apuestas)
        return Rechazo(TipoMensaje::Error, Mensaje(18) + QString::number(total) + Mensaje(19));
    ComprobacionGenerador c;
    c.valida = true;
    c.apuestas = apuestas;
    c.total = total;
    // Exactly one clave is marked by this point, so its index is the clave.
    c.clave = static_cast<std::uint8_t>(std::find(claves.begin(), claves.end(), true) - claves.begin());
    return c;
}

TablaApuestas GenerarApuestasAleatorias(const std::vector<std::uint8_t>& numeros, std::uint8_t clave,
                                        std::int64_t apuestas, Aleatorio& aleatorio,
                                        std::optional<std::uint32_t> semilla, Progreso& progreso) {
    const int n = static_cast<int>(numeros.size());
    const std::int64_t total = Binomial(n, 5);
    // A request above T yields T bets, and a negative request yields an empty table.
    apuestas = std::clamp<std::int64_t>(apuestas, 0, total);
    progreso.porcentaje(0);

    // Tabla de combinaciones: posiciones 1..n en orden lexicográfico.
    TablaApuestas combinaciones;
    ProgresoTabla progresoTabla(progreso, total);
    GenerarSistemaTotal(n, combinaciones, &progresoTabla);

    // Permutación de las filas 1..T: la fila r se cambia con la de posición ⌊azar × T + 1⌋.
    std::vector<std::int32_t> permutacion(static_cast<std::size_t>(total) + 1);
    for (std::int64_t r = 1; r <= total; ++r)
        permutacion[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(r);
    if (semilla)
        aleatorio.reiniciar(*semilla);
    else
        aleatorio.sembrarConReloj();
    int ultimo = -1;
    for (std::int64_t r = 1; r <= total; ++r) {
        // Row r is swapped with a position in 1..T while fraccion stays below 1. The vector
        // therefore remains a permutation, and its first R entries name R distinct rows.
        const auto otra = static_cast<std::int64_t>(aleatorio.fraccion() * static_cast<double>(total) + 1.0);
        std::swap(permutacion[static_cast<std::size_t>(r)], permutacion[static_cast<std::size_t>(otra)]);
        if (r % 500 == 0) {
            const int valor = 50 + static_cast<int>(r * 50 / total);
            if (valor != ultimo) {
                ultimo = valor;
                progreso.porcentaje(valor);
            }
            progreso.ceder();
        }
    }

    // Las primeras R filas permutadas, con los números marcados de sus posiciones.
    TablaApuestas resultado(6, apuestas);
    for (std::int64_t i = 1; i <= apuestas; ++i) {
        const std::uint8_t* posiciones = combinaciones.fila(permutacion[static_cast<std::size_t>(i)]);
        std::uint8_t* fila = resultado.fila(i);
        for (int c = 0; c < 5; ++c)
            fila[c] = numeros[static_cast<std::size_t>(posiciones[c] - 1)];
        fila[5] = clave;
    }
    progreso.porcentaje(100);
    return resultado;
}

std::array<bool, 55> NumerosAlAzar(int k, Aleatorio& aleatorio, std::optional<std::uint32_t> semilla) {
    k = std::clamp(k, 0, NumerosJuego);
    if (semilla)
        aleatorio.reiniciar(*semilla);
    else
        aleatorio.sembrarConReloj();
    std::array<int, NumerosJuego + 1> lista{};
    for (int i = 1; i <= NumerosJuego; ++i)
        lista[static_cast<std::size_t>(i)] = i;
    // Swaps keep lista a permutation of 1..54, so its first k entries are k distinct numbers.
    for (int posicion = 1; posicion <= k; ++posicion) {
        const int otra = static_cast<int>(aleatorio.fraccion() * NumerosJuego) + 1;
        std::swap(lista[static_cast<std::size_t>(posicion)], lista[static_cast<std::size_t>(otra)]);
    }
    std::array<bool, 55> marcados{};
    for (int posicion = 1; posicion <= k; ++posicion)
        marcados[static_cast<std::size_t>(lista[static_cast<std::size_t>(posicion)])] = true;
    return marcados;
}
