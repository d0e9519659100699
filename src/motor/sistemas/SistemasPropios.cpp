/*
 * Works out a player's own system and moves it onto other numbers. AnalizarOrigen describes what a
 * loaded system uses: its numbers with their percentage of the bets, and its keys. The
 * origin-to-destination table is built either in ascending order (CorrespondenciaPorOrden) or from
 * the origin chosen for each destination (CorrespondenciaPorCombos). ComprobarSalida checks the
 * inputs before any output. TrasladarSistema then rewrites every bet through the table, sorts it,
 * and adds the single key from ClaveDestino. Failures come back as message text, never as partial
 * tables.
 */
#include "SistemasPropios.h"

#include "nucleo/Aleatorio.h"
#include "nucleo/Mensaje.h"

#include <QLocale>
#include <algorithm>

// Slot 0 is skipped for numbers; keys are counted over all ten slots, 0..9.
int ContarMarcas(const MarcasNumeros& marcas) {
    return static_cast<int>(std::count(marcas.begin() + 1, marcas.end(), true));
}

int ContarMarcas(const MarcasClaves& marcas) {
    return static_cast<int>(std::count(marcas.begin(), marcas.end(), true));
}

double PorcentajeApariciones(std::int64_t apariciones, std::int64_t apuestas) {
    if (apuestas <= 0) return 0;
    // En centésimas y con enteros: 1 de 8 da 12,5 exacto y las mitades suben sin errores de coma.
    const std::int64_t centesimas = (apariciones * 20000 + apuestas) / (2 * apuestas);
    return static_cast<double>(centesimas) / 100.0;
}

QString TextoPorcentaje(double porcentaje) {
    QLocale idioma;
    idioma.setNumberOptions(QLocale::OmitGroupSeparator);
    // Shortest form with the user's decimal separator and no thousands grouping, so 12.5 shows as
    // "12,5" in a Spanish locale and 100 as "100".
    return idioma.toString(porcentaje, 'g', QLocale::FloatingPointShortest);
}

OrigenSistema AnalizarOrigen(const std::array<std::int32_t, 55>& aparicionesNumero,
                             const std::array<std::int32_t, 10>& aparicionesClave, std::int64_t apuestas) {
    OrigenSistema origen;
    // Numbers that never appear get no mark, no percentage and no line. Each line has a
    // zero-padded number, such as "07-", followed by the percentage.
    for (int n = 1; n <= 54; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (aparicionesNumero[i] <= 0) continue;
        origen.numeros[i] = true;
        origen.porcentaje[i] = PorcentajeApariciones(aparicionesNumero[i], apuestas);
        origen.lineas += QStringLiteral("%1-").arg(n, 2, 10, QLatin1Char('0')) +
                         TextoPorcentaje(origen.porcentaje[i]) + QStringLiteral("%\r\n");
    }
    // clavesDistintas counts each key that appears at least once, however many times.
    for (int c = 0; c <= 9; ++c)
        if (aparicionesClave[static_cast<std::size_t>(c)] > 0) {
            origen.claves[static_cast<std::size_t>(c)] = true;
            ++origen.clavesDistintas;
        }
    return origen;
}

QString PreguntaVariasClaves() {
    return QStringLiteral("LA COMBINACION IMPORTADA TIENE MAS DE 1 NUMERO CLAVE, SERAN CAMBIADOS TODOS AL "
                          "NUMERO 0, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
}

std::vector<std::uint8_t> NumerosMarcados(const MarcasNumeros& marcas) {
    std::vector<std::uint8_t> numeros;
    for (int n = 1; n <= 54; ++n)
        if (marcas[static_cast<std::size_t>(n)]) numeros.push_back(static_cast<std::uint8_t>(n));
    return numeros;
}

// Scanning from 9 down makes the highest marked key win. With none marked the result is 0, the
// same as when only key 0 is marked.
int ClaveDestino(const MarcasClaves& claves) {
    for (int c = 9; c >= 0; --c)
        if (claves[static_cast<std::size_t>(c)]) return c;
    return 0;
}

TablaCorrespondencia CorrespondenciaPorOrden(const MarcasNumeros& origen, const MarcasNumeros& destino) {
    TablaCorrespondencia tabla{};
    const auto origenes = NumerosMarcados(origen);
    const auto destinos = NumerosMarcados(destino);
    // Pairs are made only up to the shorter list; any extra origins keep destination 0. For
    // example, origins {3,8,20} and destinations {1,2,5} give 3→1, 8→2, 20→5.
    const std::size_t pares = std::min(origenes.size(), destinos.size());
    for (std::size_t i = 0; i < pares; ++i)
        tabla[origenes[i]] = destinos[i];
    return tabla;
}

TablaCorrespondencia CorrespondenciaPorCombos(const MarcasNumeros& destino, const OrigenElegido& elegido) {
    TablaCorrespondencia tabla{};
    // Indexed by destination, but written at the origin's index. Unmarked destinations and choices
    // outside 1..54 are ignored. If two destinations choose the same origin, the higher
    // destination overwrites the lower one.
    for (int d = 1; d <= 54; ++d) {
        const auto o = elegido[static_cast<std::size_t>(d)];
        if (destino[static_cast<std::size_t>(d)] && o >= 1 && o <= 54)
            tabla[o] = static_cast<std::uint8_t>(d);
    }
    return tabla;
}

// Only marked destinations must have a choice; unmarked ones may stay at 0.
bool chequearCOMBOS(const MarcasNumeros& destino, const OrigenElegido& elegido) {
    for (int d = 1; d <= 54; ++d)
        if (destino[static_cast<std::size_t>(d)] && elegido[static_cast<std::size_t>(d)] == 0) return false;
    return true;
}

// indice is 0-based while elegido is 1-based, hence indice + 1. A combo with no choice never
// counts as repeated.
int ComboRepetido(const OrigenElegido& elegido, int indice) {
    const auto propio = elegido[static_cast<std::size_t>(indice + 1)];
    if (propio == 0) return -1;
    for (int i = 0; i < 54; ++i)
        if (i != indice && elegido[static_cast<std::size_t>(i + 1)] == propio) return i;
    return -1;
}

Comprobacion ComprobarSalida(std::int64_t apuestasCargadas, const MarcasNumeros& origen,
                             const MarcasNumeros& destino, const MarcasClaves& clavesDestino,
                             bool elegirOrden, const OrigenElegido& elegido) {
    // The first failed check wins, in this order: nothing loaded, differing counts, key not
    // exactly one, then a missing combo choice. The key check is a warning; the others are errors.
    if (apuestasCargadas == 0) return {false, TipoMensaje::Error, Mensaje(32)};
    if (ContarMarcas(origen) != ContarMarcas(destino)) return {false, TipoMensaje::Error, Mensaje(33)};
    if (ContarMarcas(clavesDestino) != 1) return {false, TipoMensaje::Aviso, Mensaje(11)};
    if (elegirOrden && !chequearCOMBOS(destino, elegido)) return {false, TipoMensaje::Error, Mensaje(35)};
    return {};
}

ResultadoTraslado TrasladarSistema(const TablaApuestas& sistemaPropio, const TablaCorrespondencia& tabla,
                                   int claveDestino) {
    ResultadoTraslado resultado;
    // Dos orígenes con el mismo destino darían apuestas con números repetidos.
    std::array<int, 55> usos{};
    // Counts how many origins point at each destination, skipping 0. Any count above 1 stops the
    // translation before a single row is built.
    for (int o = 1; o <= 54; ++o)
        if (tabla[static_cast<std::size_t>(o)] != 0) ++usos[tabla[static_cast<std::size_t>(o)]];
    if (std::any_of(usos.begin(), usos.end(), [](int u) { return u > 1; })) {
        resultado.error = Mensaje(36);
        return resultado;
    }
    const std::int64_t filas = sistemaPropio.filas();
    const int columnas = sistemaPropio.columnas();
    TablaApuestas destino(6, filas);
    for (std::int64_t r = 1; r <= filas; ++r) {
        const std::uint8_t* desde = sistemaPropio.fila(r);
        std::uint8_t* hacia = destino.fila(r);
        // Only the first five columns are read. A number above 54, or one with no destination,
        // abandons the whole translation with the error and no table.
        for (int c = 0; c < std::min(5, columnas); ++c) {
            const std::uint8_t numero = desde[c];
            const std::uint8_t nuevo = numero <= 54 ? tabla[numero] : 0;
            if (nuevo == 0) {
                resultado.error = Mensaje(35);
                return resultado;
            }
            hacia[c] = nuevo;
        }
        // Una apuesta va siempre en orden ascendente, aunque el orden elegido la desordene.
        if (!std::is_sorted(hacia, hacia + 5)) {
            std::sort(hacia, hacia + 5);
            ++resultado.reordenadas;
        }
        // Every row gets the same key in the sixth column.
        hacia[5] = static_cast<std::uint8_t>(claveDestino);
    }
    resultado.SistemaDestino = std::move(destino);
    resultado.correcto = true;
    return resultado;
}

MarcasNumeros NumerosAlAzar(int n, Aleatorio& azar) {
    // Starts from the identity 1..54. Each of the first n slots is swapped with a random slot in
    // 1..54, and min caps the index at 54. Because swapping only permutes the values, the first n
    // slots always hold n different numbers.
    n = std::clamp(n, 0, 54);
    std::array<int, 55> a{};
    for (int i = 1; i <= 54; ++i)
        a[static_cast<std::size_t>(i)] = i;
    for (int b = 1; b <= n; ++b) {
        const int r = std::min(54, static_cast<int>(azar.fraccion() * 54) + 1);
        std::swap(a[static_cast<std::size_t>(b)], a[static_cast<std::size_t>(r)]);
    }
    MarcasNumeros marcas{};
    for (int b = 1; b <= n; ++b)
        marcas[static_cast<std::size_t>(a[static_cast<std::size_t>(b)])] = true;
    return marcas;
}

QString NombreFicheroVistaSistema() {
    return QStringLiteral("SORTIVEX_SISTEMA.txt");
}
