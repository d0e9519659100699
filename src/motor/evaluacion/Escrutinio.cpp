/*
 * Scores each bet of a table against a winning combination of five numbers and a key, parses that
 * combination from text, and renders the prize summary. Escrutar stores each bet's number and key
 * hits, tallies the 12 categories through ResultadoEscrutinio::categoria and counts refunds. It
 * yields to Progreso every 8000 rows. LeerCombinacionGanadora produces the array that Escrutar
 * expects, and TextoPremios prints the result.
 */
#include "Escrutinio.h"

#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Label c is printed beside categorias[c]; the first eight are prize categories, and the last four
// follow a separator line.
const char* const Etiquetas[12] = {
    "Categ. 1ª (5+1) : ", "Categ. 2ª (5+0) : ", "Categ. 3ª (4+1) : ", "Categ. 4ª (4+0) : ",
    "Categ. 5ª (3+1) : ", "Categ. 6ª (3+0) : ", "Categ. 7ª (2+1) : ", "Categ. 8ª (2+0) : ",
    "Sin premio (1+1): ", "Sin premio (1+0): ", "Sin premio (0+1): ", "Sin premio (0+0): ",
};

QString CuentaOGuion(std::int32_t cuenta) {
    return cuenta > 0 ? QString::number(cuenta) : QStringLiteral("-");
}

} // namespace

bool Escrutar(const TablaApuestas& apuestas, const std::array<std::uint8_t, 6>& ganadora,
              ResultadoEscrutinio& resultado, Progreso& progreso) {
    // The reset keeps a reused result from carrying counts or vectors from an earlier run.
    resultado = ResultadoEscrutinio{};
    const std::int64_t N = apuestas.filas();
    resultado.apuestas = N;
    resultado.aciertosNumeros.assign(static_cast<std::size_t>(N), 0);
    resultado.aciertosClave.assign(static_cast<std::size_t>(N), 0);

    // Un número sin poner (0) no acierta nunca: ninguna apuesta tiene un 0 entre sus números.
    std::array<std::uint8_t, 256> ganador{};
    for (int i = 0; i < 5; ++i)
        if (ganadora[i] != 0) ganador[ganadora[i]] = 1;
    const int columnas = apuestas.columnas();
    const std::uint8_t* fila = apuestas.datos().data();
    // This walks the raw bytes with a stride of 'columnas', while k counts rows from 1 to N.
    for (std::int64_t k = 1; k <= N; ++k, fila += columnas) {
        const int h =
            ganador[fila[0]] + ganador[fila[1]] + ganador[fila[2]] + ganador[fila[3]] + ganador[fila[4]];
        // A key hit needs a sixth column in the table.
        const int e = columnas >= 6 && fila[5] == ganadora[5] ? 1 : 0;
        resultado.aciertosNumeros[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(h);
        resultado.aciertosClave[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(e);
        ++resultado.categorias[ResultadoEscrutinio::categoria(h, e)];
        // Every bet with the key counts as a refund, whatever its number hits.
        resultado.reintegros += e;
        // When stopped, the result keeps the partial counts and vectors with 'detenido' set.
        if (k % 8000 == 0 && progreso.ceder()) {
            resultado.detenido = true;
            return false;
        }
    }
    return true;
}

QString TextoPremios(const ResultadoEscrutinio& r) {
    QLocale idioma;
    // The decimal separator still follows the locale.
    idioma.setNumberOptions(QLocale::OmitGroupSeparator); // "0.00"
    const QString salto = QStringLiteral("\r\n");
    QString texto;
    texto += QStringLiteral("Boletos : ") + QString::number(r.boletos()) + salto;
    texto += QStringLiteral("Apuestas: ") + QString::number(r.apuestas) + salto;
    texto += QStringLiteral("Importe : ") +
             idioma.toString(static_cast<double>(r.apuestas) * PrecioApuesta, 'f', 2) + salto;
    for (int c = 0; c < 8; ++c)
        texto += QString::fromUtf8(Etiquetas[c]) + CuentaOGuion(r.categorias[c]) + salto;
    texto += QStringLiteral("-----------------") + salto;
    for (int c = 8; c < 12; ++c)
        texto += QString::fromUtf8(Etiquetas[c]) + CuentaOGuion(r.categorias[c]) + salto;
    texto += QStringLiteral("-----------------") + salto;
    texto += QStringLiteral("Reintegros (x+1): ") + CuentaOGuion(r.reintegros);
    return texto;
}

std::optional<std::array<std::uint8_t, 6>> LeerCombinacionGanadora(const QString& texto) {
    static const QRegularExpression separadores(QStringLiteral("[\\s,+*-]+"));
    // For example "5 12 23 34 45 + 7" splits into six pieces; anything else than six is rejected.
    const QStringList piezas = texto.trimmed().split(separadores, Qt::SkipEmptyParts);
    if (piezas.size() != 6) return std::nullopt;
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = piezas[i].toInt(&ok, 10);
        if (!ok) return std::nullopt;
    }
    // Only the five numbers are sorted, so the key stays last; sorting puts duplicates side by
    // side for the check below.
    std::sort(v.begin(), v.begin() + 5);
    for (int i = 0; i < 5; ++i)
        if (v[i] < 1 || v[i] > NumerosJuego || (i > 0 && v[i] == v[i - 1])) return std::nullopt;
    if (v[5] < 0 || v[5] > 9) return std::nullopt;
    std::array<std::uint8_t, 6> ganadora{};
    for (int i = 0; i < 6; ++i)
        ganadora[i] = static_cast<std::uint8_t>(v[i]);
    return ganadora;
}
