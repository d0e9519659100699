/*
 * Builds statistics from the draw history and turns them into a text report and into number picks.
 * AnalizarHistorico copies each draw's six values into a six-column bet table, so the shared
 * ContarAnalisis counts draws as if they were bets. It then walks the draws to record how long
 * each number and key has gone undrawn. The report and NumerosPorRegla both read that
 * AnalisisHistorico, so they rely on the draws having been passed most recent first.
 */
#include "AnalisisHistorico.h"

#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"

#include <algorithm>
#include <limits>
#include <numeric>

AnalisisHistorico AnalizarHistorico(const Sorteos& sorteos) {
    AnalisisHistorico a;
    TablaApuestas tabla(6, static_cast<std::int64_t>(sorteos.size()));
    for (std::size_t s = 0; s < sorteos.size(); ++s)
        std::copy(sorteos[s].combinacion.begin(), sorteos[s].combinacion.end(),
                  tabla.fila(static_cast<std::int64_t>(s) + 1));
    a.cuentas = ContarAnalisis(tabla, tabla.filas());
    // -1 means "not drawn in the period"; any entry that no draw overwrites keeps it.
    a.ausenciaNumero.fill(-1);
    a.ausenciaClave.fill(-1);
    // El primer sorteo (el más reciente) en que aparece cada uno da su ausencia.
    for (int s = static_cast<int>(sorteos.size()) - 1; s >= 0; --s) {
        const auto& c = sorteos[static_cast<std::size_t>(s)].combinacion;
        for (int i = 0; i < 5; ++i)
            a.ausenciaNumero[c[i]] = s;
        a.ausenciaClave[c[5]] = s;
    }
    return a;
}

QString TextoAusencia(int ausencia) {
    return ausencia < 0 ? QStringLiteral("-") : Formato::cuenta(ausencia);
}

QString TextoInformeAnalisisHistorico(const AnalisisHistorico& a, const QString& periodo) {
    const QString salto = QStringLiteral("\r\n");
    const std::int64_t n = a.cuentas.apuestas;
    QString t = QStringLiteral("ANALISIS DEL HISTORICO DE SORTEOS") + salto + salto;
    t += QStringLiteral("Periodo             : ") + periodo + salto;
    t += QStringLiteral("Sorteos analizados  : ") + Formato::cuenta(n) + salto + salto;
    auto linea = [&](const QString& rotulo, std::int64_t veces, int ausencia) {
        // An empty cell from TextoCeldaAnalisis is shown as "-".
        const QString porcentaje = TextoCeldaAnalisis(veces, n, true);
        t += rotulo + Formato::cuenta(veces).rightJustified(7) +
             (porcentaje.isEmpty() ? QStringLiteral("-") : porcentaje).rightJustified(12) +
             TextoAusencia(ausencia).rightJustified(11) + salto;
    };
    t += QStringLiteral("NUMERO    VECES  PORCENTAJE  SIN SALIR") + salto;
    for (int v = 1; v <= 54; ++v)
        linea(QStringLiteral("%1      ").arg(v, 2, 10, QLatin1Char('0')),
              a.cuentas.numeros[static_cast<std::size_t>(v)], a.ausenciaNumero[static_cast<std::size_t>(v)]);
    t += salto + QStringLiteral("CLAVE     VECES  PORCENTAJE  SIN SALIR") + salto;
    for (int c = 0; c <= 9; ++c)
        linea(QStringLiteral("%1       ").arg(c), a.cuentas.claves[static_cast<std::size_t>(c)],
              a.ausenciaClave[static_cast<std::size_t>(c)]);
    return t;
}

std::vector<int> NumerosPorRegla(const AnalisisHistorico& a, ReglaMarcado regla, int k) {
    std::vector<int> numeros(NumerosJuego);
    std::iota(numeros.begin(), numeros.end(), 1);
    // Cuanto mayor la clave, antes va el número.
    const auto clave = [&](int n) -> std::int64_t {
        const auto i = static_cast<std::size_t>(n);
        switch (regla) {
        case ReglaMarcado::MasSalidos:
            return a.cuentas.numeros[i];
        case ReglaMarcado::MenosSalidos:
            // Negating the count makes the least-drawn numbers get the highest key.
            return -static_cast<std::int64_t>(a.cuentas.numeros[i]);
        case ReglaMarcado::MasSinSalir:
            break;
        }
        // A number never drawn gets the largest possible key, so it sorts ahead of every number
        // that was drawn.
        return a.ausenciaNumero[i] < 0 ? std::numeric_limits<std::int64_t>::max() : a.ausenciaNumero[i];
    };
    // The input is 1..54 ascending and the sort is stable, so among equal keys the smaller number
    // comes first.
    std::stable_sort(numeros.begin(), numeros.end(), [&](int x, int y) { return clave(x) > clave(y); });
    // A negative k gives an empty result, and a k above NumerosJuego keeps all 54. Example: k = 3
    // keeps the three highest keys, then the next line sorts them ascending.
    numeros.resize(static_cast<std::size_t>(std::clamp(k, 0, NumerosJuego)));
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}
