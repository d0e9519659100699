/*
 * Formats counts, money, sizes and dates with Spanish conventions. Every function reads the
 * default QLocale, so fijarIdiomaEspanol must run at start-up for the separators and the decimal
 * comma to be Spanish. cuenta inserts group separators by hand and leerCuenta strips them again.
 */
#include "Formato.h"

#include "Combinatoria.h"

#include <QLocale>

namespace Formato {

// "#,#,0": separador cada tres cifras siempre (el idioma español de Qt no agrupa los de cuatro y
// en algunas versiones agrupa mal los de siete).
QString cuenta(std::int64_t valor) {
    const QLocale idioma;
    // Digits are grouped on the magnitude and the sign is added afterwards.
    const QString cifras = QString::number(valor < 0 ? -valor : valor);
    const QString separador = idioma.groupSeparator();
    QString texto;
    for (qsizetype i = 0; i < cifras.size(); ++i) {
        // A separator goes before each digit with a multiple of three digits after it, so 1234567
        // becomes 1.234.567.
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += separador;
        texto += cifras[i];
    }
    return valor < 0 ? idioma.negativeSign() + texto : texto;
}

QString dinero(std::int64_t apuestas) {
    // 10 bets at 1.5 give "15,00 Euros".
    return euros(static_cast<double>(apuestas) * PrecioApuesta);
}

QString euros(double importe) {
    QLocale idioma;
    idioma.setNumberOptions(QLocale::OmitGroupSeparator); // "0.00": sin separador de miles
    return idioma.toString(importe, 'f', 2) + QStringLiteral(" Euros");
}

QString tamano(std::int64_t bytes) {
    constexpr std::int64_t KB = 1024, MB = 1024 * KB, GB = 1024 * MB;
    auto conUnidad = [](std::int64_t b, std::int64_t unidad, const char* nombre) {
        // Un decimal solo si hace falta: "8 MB", "1,5 MB".
        const double valor = static_cast<double>(b) / static_cast<double>(unidad);
        // 1572864 bytes is not a whole number of MB, so it shows one decimal, "1,5 MB"; 8388608
        // gives "8 MB".
        const bool exacto = b % unidad == 0;
        return QLocale().toString(valor, 'f', exacto ? 0 : 1) + QLatin1Char(' ') + QLatin1String(nombre);
    };
    if (bytes >= GB) return conUnidad(bytes, GB, "GB");
    if (bytes >= MB) return conUnidad(bytes, MB, "MB");
    if (bytes >= KB) return conUnidad(bytes, KB, "KB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

std::int64_t leerCuenta(const QString& texto) {
    QString limpio = texto.trimmed();
    // Removing separators lets cuenta's output read back; unparseable text gives 0.
    limpio.remove(QLocale().groupSeparator());
    bool ok = false;
    const qint64 v = limpio.toLongLong(&ok);
    return ok ? v : 0;
}

QString fecha(const QDate& dia) {
    return QLocale().toString(dia, QStringLiteral("dd/MM/yyyy"));
}

void fijarIdiomaEspanol() {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

} // namespace Formato
