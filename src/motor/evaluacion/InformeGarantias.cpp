/*
 * Builds the two text outputs of the guarantees window: a column-aligned report of a computed
 * TablaGarantias and a byte list of the bets in a TablaApuestas. TextoInformeGarantias writes a
 * header block, then one line per visible hit row, and passes every cell through CeldaInforme so
 * each column keeps a fixed width. TextoApuestasGarantias writes each bet row as five two-digit
 * numbers followed by the fixed key. Both outputs end every line with CR LF.
 */
#include "InformeGarantias.h"

QString NombreInformeGarantias() {
    return QStringLiteral("SORTIVEX_GARANTIAS.txt");
}

QString CeldaInforme(const QString& texto, int ancho, bool derecha) {
    // Too-wide text is not truncated but replaced by blanks, so one oversized value cannot push
    // the later columns out of line; for example "Porcentaje" (10 characters) fits width 11 but
    // would become 9 blanks at width 9.
    if (texto.isEmpty() || texto.size() > ancho) return QString(ancho, QLatin1Char(' '));
    return derecha ? texto.rightJustified(ancho, QLatin1Char(' '))
                   : texto.leftJustified(ancho, QLatin1Char(' '));
}

QString TextoInformeGarantias(const TablaGarantias& tabla, int aciertos, const QString& sistema,
                              std::int64_t apuestas) {
    const QString salto = QStringLiteral("\r\n");
    const std::array<double, 6> porcentajes = PorcentajesGarantias(tabla);
    QString texto;
    texto += QStringLiteral("GARANTÍAS Y PORCENTAJES SÓLO SOBRE NÚMEROS") + salto + salto;
    texto += QStringLiteral("Sistema           : ") + sistema + salto;
    texto += QStringLiteral("Aciertos          : ") +
             (aciertos == GarantiasTodas ? QStringLiteral("Todas")
                                         : QStringLiteral("si %1 Aciertos").arg(aciertos)) +
             salto;
    texto += QStringLiteral("Apuestas actuales : ") + QString::number(apuestas) + salto;
    texto += QStringLiteral("Resultados        : ") + QString::number(tabla.examinados) + salto + salto;

    // The header line is 9 + 12 + 11 + 6 × 12 = 104 characters wide, and the dashed rule below it
    // copies that length.
    constexpr int anchoFila = 9, anchoCuenta = 12, anchoPorcentaje = 11, anchoRango = 12;
    QString cabecera = CeldaInforme(QStringLiteral("Aciertos"), anchoFila, false) +
                       CeldaInforme(QStringLiteral("Resultados"), anchoCuenta, true) +
                       CeldaInforme(QStringLiteral("Porcentaje"), anchoPorcentaje, true);
    // Range columns run from 5 down to 0, the same order as the rows.
    for (int j = 5; j >= 0; --j)
        cabecera += CeldaInforme(QStringLiteral("de %1").arg(j), anchoRango, true);
    texto += cabecera + salto;
    texto += QString(cabecera.size(), QLatin1Char('-')) + salto;
    for (int b = 5; b >= 0; --b) {
        // Rows that FilaGarantiasVisible rejects for the chosen 'aciertos' produce no line at all.
        if (!FilaGarantiasVisible(b, aciertos)) continue;
        QString porcentaje = TextoPorcentajeGarantias(porcentajes[b], b, aciertos);
        // Keeps everything up to and including the first '%'. When there is no '%', indexOf gives
        // -1, truncate(0) empties the text and CeldaInforme fills the cell with blanks.
        porcentaje.truncate(porcentaje.indexOf(QLatin1Char('%')) + 1);
        QString linea = CeldaInforme(QString::number(b), anchoFila, false) +
                        CeldaInforme(QString::number(tabla.resultados[b]), anchoCuenta, true) +
                        CeldaInforme(porcentaje, anchoPorcentaje, true);
        for (int j = 5; j >= 0; --j)
            linea += CeldaInforme(TextoRangoGarantias(tabla, b, j), anchoRango, true);
        // Empty range cells at the end become trailing blanks, so they are removed to keep lines
        // free of trailing spaces.
        while (linea.endsWith(QLatin1Char(' ')))
            linea.chop(1);
        texto += linea + salto;
    }
    return texto;
}

QByteArray TextoApuestasGarantias(const TablaApuestas& tabla, const QString& separador,
                                  const QString& separadorClave) {
    const QByteArray sep = separador.toUtf8();
    const QByteArray sepClave = separadorClave.toUtf8();
    QByteArray texto;
    // Rough size per row: ten digits, the separators, the key part and CR LF, so the buffer seldom
    // has to grow.
    texto.reserve(static_cast<qsizetype>(tabla.filas() * (12 + 5 * sep.size() + 2)));
    // Only the first two bytes are appended each time; the third is never written.
    char cifras[3] = {0, 0, 0};
    // Rows are numbered from 1 to filas() inclusive.
    for (std::int64_t r = 1; r <= tabla.filas(); ++r) {
        const std::uint8_t* fila = tabla.fila(r);
        for (int c = 0; c < 5; ++c) {
            if (c > 0) texto += sep;
            // Every value is written as exactly two digits, so 7 becomes "07" and 42 becomes "42";
            // this relies on values staying below 100.
            cifras[0] = static_cast<char>('0' + fila[c] / 10);
            cifras[1] = static_cast<char>('0' + fila[c] % 10);
            texto.append(cifras, 2);
        }
        texto += sepClave;
        texto += "01\r\n";
    }
    return texto;
}
