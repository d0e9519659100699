/*
 * Counts how often each number 1..54 and each key 0..9 appears in the first rows of a bet table,
 * and turns those counts into cell texts and a plain-text report. ContarAnalisis fills a
 * CuentasAnalisis. CentesimasAnalisis gives a percentage as whole hundredths, which
 * TextoCeldaAnalisis formats with the locale's decimal point. TextoInformeAnalisis writes one
 * right-aligned line per number and per key through Linea, always against the same total N.
 */
#include "Analisis.h"

#include "nucleo/Formato.h"

#include <QLocale>
#include <algorithm>

CuentasAnalisis ContarAnalisis(const TablaApuestas& tabla, std::int64_t apuestas) {
    CuentasAnalisis cuentas;
    // A negative request counts nothing, and a request past the end stops at the last row; rows
    // are read 1-based.
    const std::int64_t n = std::clamp<std::int64_t>(apuestas, 0, tabla.filas());
    cuentas.apuestas = static_cast<std::int32_t>(n);
    const bool conClave = tabla.columnas() >= 6;
    for (std::int64_t r = 1; r <= n; ++r) {
        const std::uint8_t* fila = tabla.fila(r);
        // Values outside 1..54 are skipped, so they never index outside the array.
        for (int c = 0; c < 5; ++c)
            if (fila[c] >= 1 && fila[c] <= 54) ++cuentas.numeros[fila[c]];
        // The key is counted only when a sixth column exists and its value is at most 9.
        if (conClave && fila[5] <= 9) ++cuentas.claves[fila[5]];
    }
    return cuentas;
}

std::int64_t CentesimasAnalisis(std::int64_t cuenta, std::int64_t total) {
    if (total <= 0) return 0;
    // En enteros: el redondeo a la par no depende de cómo se escriba el cociente en coma flotante.
    const std::int64_t numerador = cuenta * 10000;
    std::int64_t cociente = numerador / total;
    const std::int64_t resto = numerador % total;
    // Ties round half to even, for example 3 of 20000 gives 30000 / 20000 = 1 with remainder
    // 10000, an exact half, and the odd 1 rounds up to 2 (0.02 %).
    if (2 * resto > total || (2 * resto == total && cociente % 2 != 0)) ++cociente;
    return cociente;
}

QString TextoCeldaAnalisis(std::int64_t cuenta, std::int64_t total, bool porcentaje) {
    if (cuenta <= 0) return {};
    if (!porcentaje) return QString::number(cuenta);
    const std::int64_t centesimas = CentesimasAnalisis(cuenta, total);
    QString texto = QString::number(centesimas / 100);
    const int decimales = static_cast<int>(centesimas % 100);
    // This gives the shortest decimal form: 1250 becomes "12,5" or "12.5", 1205 becomes "12.05",
    // and 1200 becomes just "12".
    if (decimales != 0) {
        texto += QLocale().decimalPoint();
        texto += decimales % 10 == 0 ? QString::number(decimales / 10)
                                     : QStringLiteral("%1").arg(decimales, 2, 10, QLatin1Char('0'));
    }
    return texto + QStringLiteral(" %");
}

QString NombreInformeAnalisis() {
    return QStringLiteral("SORTIVEX_ANALISIS.txt");
}

namespace {

QString Linea(const QString& etiqueta, std::int64_t cuenta, std::int64_t total) {
    // TextoCeldaAnalisis returns empty for a zero count, so the report writes "0 %" explicitly;
    // the widths 8, 14 and 14 match the header.
    const QString porcentaje = cuenta > 0 ? TextoCeldaAnalisis(cuenta, total, true) : QStringLiteral("0 %");
    return etiqueta.rightJustified(8) + QString::number(cuenta).rightJustified(14) +
           porcentaje.rightJustified(14) + QStringLiteral("\r\n");
}

} // namespace

QString TextoInformeAnalisis(const CuentasAnalisis& cuentas) {
    const QString salto = QStringLiteral("\r\n");
    QString texto = QStringLiteral("ANALISIS") + salto + salto;
    texto += QStringLiteral("Apuestas analizadas : ") + Formato::cuenta(cuentas.apuestas) + salto + salto;
    // The empty first field keeps the titles aligned over the columns of Linea.
    const QString cabecera = QStringLiteral("%1%2%3")
                                 .arg(QString(), 8)
                                 .arg(QStringLiteral("Apariciones"), 14)
                                 .arg(QStringLiteral("Porcentaje"), 14);
    texto += QStringLiteral("Números") + salto + cabecera + salto;
    for (int numero = 1; numero <= 54; ++numero)
        texto += Linea(QString::number(numero), cuentas.numeros[static_cast<std::size_t>(numero)],
                       cuentas.apuestas);
    texto += salto + QStringLiteral("Clave") + salto + cabecera + salto;
    for (int clave = 0; clave <= 9; ++clave)
        texto +=
            Linea(QString::number(clave), cuentas.claves[static_cast<std::size_t>(clave)], cuentas.apuestas);
    return texto;
}
