/*
 * Turns a table of bets into the printed layout of one lottery slip. DisponerBoleto picks the rows
 * that belong to the requested slip and turns each number and key into a cross, placed by the
 * position helpers. It then adds bar code, text and header elements according to OpcionesBoleto.
 * NumeroBoletos fixes how many slips a set of bets fills, and the Comprobar functions check the
 * slip numbers the player typed against that count, returning a Mensaje text or an empty string.
 * LineasResumen builds the summary sheet's lines.
 */
#include "DisposicionBoleto.h"

#include "nucleo/Formato.h"
#include "nucleo/Mensaje.h"

#include <algorithm>

namespace {

constexpr int AnchoCruz = 135;
constexpr int AltoCruz = 255;
constexpr int IzquierdaClave = 8235;
// There are ten bar tops, but only entries 0, 2, 4, 6 and 8 are used (j − 1 for odd j).
constexpr int TopesBarras[10] = {120, 465, 810, 1155, 1500, 1845, 2190, 2535, 2880, 3225};
// Top-left corner of each of the six bet slots' numeric text, indexed by slot − 1.
constexpr int PosicionTextoApuesta[6][2] = {{360, 3600},  {1680, 3720}, {2880, 3600},
                                            {4200, 3720}, {5400, 3600}, {6720, 3720}};

// Número de una caja de solo cifras; -1 si está vacía o no cabe.
std::int64_t ValorCaja(const QString& texto) {
    bool ok = false;
    // Surrounding blanks are ignored; letters, decimals or a value beyond 64 bits make toLongLong
    // fail.
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    return ok ? valor : -1;
}

} // namespace

// Each slot is a grid with a column per tens digit and a row per units digit. Number 37 in slot 2
// lands at 360 + 1275 + 210·3 = 2265, and ArribaCruzNumero(37) gives 210 + 285·7 = 2205; number 10
// goes to column 1, row 0.
int IzquierdaCruzNumero(int numero, int hueco) {
    return 360 + 1275 * (hueco - 1) + 210 * (numero / 10);
}

int ArribaCruzNumero(int numero) {
    return 210 + 285 * (numero % 10);
}

int ArribaCruzClave(int clave) {
    return 210 + 285 * clave;
}

std::int64_t NumeroBoletos(std::int64_t apuestas, int apuestasPorBoleto) {
    if (apuestas <= 0 || apuestasPorBoleto <= 0) return 0;
    // Rounds up: 13 bets with 6 per slip give (13 + 5) / 6 = 3 slips, the last holding one bet.
    return (apuestas + apuestasPorBoleto - 1) / apuestasPorBoleto;
}

QString NombreBaseImpreso(const QString& nombre) {
    // A 20-character name becomes its first 18 characters, a blank and the last 2.
    if (nombre.size() <= 18) return nombre;
    return nombre.left(18) + QLatin1Char(' ') + nombre.mid(18);
}

QString TextoApuestaBoleto(const std::uint8_t* apuesta) {
    QString texto;
    for (int c = 0; c < 5; ++c) {
        if (c) texto += QLatin1Char(',');
        texto += QString::number(apuesta[c]);
    }
    return texto;
}

std::vector<ElementoBoleto> DisponerBoleto(const TablaApuestas& tabla, std::int64_t apuestas,
                                           std::int64_t boleto, const OpcionesBoleto& opciones) {
    std::vector<ElementoBoleto> elementos;
    // Out-of-range counts are forced into 1..6, so 0 prints one bet per slip and 9 prints six.
    const int b = std::clamp(opciones.apuestasPorBoleto, 1, 6);
    // Nunca más apuestas que filas tiene la tabla.
    const std::int64_t n = std::min(apuestas, tabla.filas());
    const std::int64_t boletos = NumeroBoletos(n, b);
    // The slip count uses the clamped b, so the range check matches what is drawn.
    if (boleto < 1 || boleto > boletos) return elementos;

    if (opciones.codigoBarras) {
        for (int j = 1; j <= 9; j += 2)
            elementos.push_back({TipoElemento::Barra, 150, TopesBarras[j - 1], 75, 240, {}});
        elementos.push_back({TipoElemento::Cuadro, 210, 4305, 150, 180, {}});
        elementos.push_back({TipoElemento::Cuadro, 8730, 4305, 150, 180, {}});
    }

    bool claveCruzada[10] = {};
    QString textoClave;
    // Slip 3 with b = 6 covers rows 13..18; table rows count from 1.
    const std::int64_t primera = (boleto - 1) * b + 1;
    for (int hueco = 1; hueco <= b; ++hueco) {
        const std::int64_t fila = primera + hueco - 1;
        // Only the last slip can stop early; its empty slots get no elements.
        if (fila > n) break;
        const std::uint8_t* apuesta = tabla.fila(fila);
        for (int c = 0; c < 5; ++c) {
            const int numero = apuesta[c];
            // Values outside 1..54 get no cross but still appear in the bet's text.
            if (numero < 1 || numero > 54) continue;
            elementos.push_back({TipoElemento::CruzNumero, IzquierdaCruzNumero(numero, hueco),
                                 ArribaCruzNumero(numero), AnchoCruz, AltoCruz, QStringLiteral("X")});
        }
        if (opciones.informacion)
            elementos.push_back({TipoElemento::TextoApuesta, PosicionTextoApuesta[hueco - 1][0],
                                 PosicionTextoApuesta[hueco - 1][1], 930, 150, TextoApuestaBoleto(apuesta)});
        // apuesta[5] is unsigned, so this check alone keeps clave in 0..9 and inside claveCruzada.
        if (opciones.clave && tabla.columnas() >= 6 && apuesta[5] <= 9) {
            const int clave = apuesta[5];
            // Con claves distintas en un boleto se cruzan todas; el texto queda con la última.
            if (!claveCruzada[clave])
                elementos.push_back({TipoElemento::CruzClave, IzquierdaClave, ArribaCruzClave(clave),
                                     AnchoCruz, AltoCruz, QStringLiteral("X")});
            claveCruzada[clave] = true;
            textoClave = QString::number(clave);
        }
    }
    // The key text is added once per slip, and only if some bet had a valid key.
    if (opciones.informacion && !textoClave.isEmpty())
        elementos.push_back({TipoElemento::TextoClave, IzquierdaClave, 3600, 150, 150, textoClave});

    if (opciones.cabecera) {
        elementos.push_back(
            {TipoElemento::NombreBase, 1440, 4080, 2055, 255, NombreBaseImpreso(opciones.nombreBase)});
        elementos.push_back({TipoElemento::Contador, 3480, 4080, 2415, 255,
                             QStringLiteral("Bol.: %1 de %2").arg(boleto).arg(boletos)});
        elementos.push_back({TipoElemento::Web, 6360, 4080, 1695, 255, opciones.web});
    }
    return elementos;
}

QString ComprobarIntervalo(const QString& primero, const QString& ultimo, std::int64_t boletos) {
    if (primero.trimmed().isEmpty() || ultimo.trimmed().isEmpty()) return Mensaje(47);
    const std::int64_t f = ValorCaja(primero);
    const std::int64_t l = ValorCaja(ultimo);
    // ValorCaja gives −1 for non-numeric text, so a bad first field fails f < 1 and a bad last
    // field with a valid first fails l < f.
    if (f < 1 || l > boletos || l < f) return Mensaje(46) + QString::number(boletos);
    return {};
}

QString ComprobarBoleto(const QString& boleto, std::int64_t boletos) {
    const std::int64_t n = ValorCaja(boleto);
    if (n < 1 || n > boletos) return Mensaje(42) + QString::number(boletos);
    return {};
}

QString ComprobarSiguiente(const QString& boleto, std::int64_t boletos) {
    const std::int64_t n = ValorCaja(boleto);
    // n equal to S also fails, because slip n + 1 must still exist.
    if (n < 1 || n >= boletos) return Mensaje(49);
    return {};
}

QStringList LineasResumen(const QString& fecha, const QString& version, const QString& web,
                          const QString& nombreBase, const QString& combinacion, int apuestasPorBoleto,
                          std::int64_t boletos, std::int64_t apuestas) {
    QStringList lineas;
    lineas << QStringLiteral("RESUMEN (") + fecha + QStringLiteral("): ") << QString();
    lineas << QStringLiteral("Programa : SORTIVEX ") + version;
    lineas << QStringLiteral("Web .... : ") + web;
    lineas << QStringLiteral("Nombre combinación : ") + nombreBase.trimmed();
    if (!combinacion.isEmpty()) lineas << QStringLiteral("Combinación ...... : ") + combinacion;
    lineas << QStringLiteral("Apuestas por Boleto: ") + QString::number(apuestasPorBoleto);
    lineas << QStringLiteral("Nº de Boletos .... : ") + QString::number(boletos);
    lineas << QStringLiteral("Nº de Apuestas ... : ") + QString::number(apuestas);
    // The price comes from the bet count, not the slip count.
    lineas << QStringLiteral("Precio ........... : ") + Formato::dinero(apuestas);
    return lineas;
}
