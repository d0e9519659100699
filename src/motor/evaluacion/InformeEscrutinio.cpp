/*
 * Builds the escrutador's text files. The summary is a header with the winning combination
 * followed by the TextoPremios text. The detailed report appends one fixed-width line for each
 * prized bet. Every line break is CR LF.
 */
#include "InformeEscrutinio.h"

#include <QStringList>
#include <algorithm>

namespace {

QString DosCifras(int v) {
    // Pads to two digits with zeros, so 7 becomes "07".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString NombreResumenPremios() {
    return QStringLiteral("SORTIVEX_PREMIOS.txt");
}

QString NombreInformeEscrutinio() {
    return QStringLiteral("SORTIVEX_ESCRUTINIO.txt");
}

QString TextoCombinacionGanadora(const std::array<std::uint8_t, 6>& ganadora) {
    QStringList numeros;
    for (int i = 0; i < 5; ++i)
        numeros << (ganadora[i] ? DosCifras(ganadora[i]) : QStringLiteral("--"));
    // The clave always prints with two digits, so 0 shows as "00".
    return numeros.join(QLatin1Char(' ')) + QStringLiteral(" + ") + DosCifras(ganadora[5]);
}

QString TextoResumenPremiosFichero(const std::array<std::uint8_t, 6>& ganadora,
                                   const ResultadoEscrutinio& r) {
    const QString salto = QStringLiteral("\r\n");
    // TextoPremios leaves its last line without a break, so one is added after it.
    return QStringLiteral("RESUMEN DE PREMIOS") + salto + salto + QStringLiteral("Combinación ganadora: ") +
           TextoCombinacionGanadora(ganadora) + salto + salto + TextoPremios(r) + salto;
}

QString TextoInformeEscrutinio(const TablaApuestas& apuestas, const std::array<std::uint8_t, 6>& ganadora,
                               const ResultadoEscrutinio& r) {
    const QString salto = QStringLiteral("\r\n");
    QString texto = TextoResumenPremiosFichero(ganadora, r) + salto;
    texto += QStringLiteral("APUESTAS PREMIADAS") + salto + salto;
    texto += QStringLiteral("   Apuesta  Números          Clave  Aciertos") + salto;
    std::int64_t premiadas = 0;
    const std::int64_t n =
        std::min<std::int64_t>(apuestas.filas(), static_cast<std::int64_t>(r.aciertosNumeros.size()));
    for (std::int64_t k = 1; k <= n; ++k) {
        const int h = r.aciertosNumeros[static_cast<std::size_t>(k - 1)];
        const int e = r.aciertosClave[static_cast<std::size_t>(k - 1)];
        // Bets with fewer than 2 numbers hit fall outside categories (5+1) to (2+0), so they are
        // left out.
        if (h < 2) continue;
        ++premiadas;
        const std::uint8_t* fila = apuestas.fila(k);
        QString linea = QString::number(k).rightJustified(10, QLatin1Char(' ')) + QStringLiteral("  ");
        for (int c = 0; c < 5; ++c)
            linea += DosCifras(fila[c]) + QLatin1Char(' ');
        // A table without a sixth column prints the clave as "00".
        linea += QStringLiteral("    ") + DosCifras(apuestas.columnas() >= 6 ? fila[5] : 0) +
                 QStringLiteral("     ") + QStringLiteral("%1+%2").arg(h).arg(e);
        texto += linea + salto;
    }
    if (premiadas == 0) texto += QStringLiteral("Ninguna apuesta premiada.") + salto;
    return texto;
}
