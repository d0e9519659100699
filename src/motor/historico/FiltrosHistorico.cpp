/*
 * Measures how many past draws would pass each enabled filter, alone and chained.
 * CuotasFiltrosHistorico presents the draws' five numbers as an index-form system over a base of
 * 1..54. It calls FiltrarPorIndice twice for each enabled filter: once on a fresh mark vector and
 * once on a shared one. The shared vector keeps its marks, so each chained filter sees only what
 * the earlier ones left. The text and JSON functions, and the porcentaje and detalle methods,
 * format the resulting CuotasHistorico.
 */
#include "FiltrosHistorico.h"

#include "filtros/Filtros.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/Progreso.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <cmath>

CuotasHistorico CuotasFiltrosHistorico(const Sorteos& sorteos, const AjustesFiltros& ajustes,
                                       const std::array<bool, NumeroFiltros>& encendidos) {
    CuotasHistorico r;
    r.sorteos = static_cast<int>(sorteos.size());
    r.encendidos = encendidos;
    // Los sorteos como un sistema en forma índice sobre la base 1..54: el índice es el propio número.
    std::vector<std::uint8_t> base(NumerosJuego);
    for (int i = 0; i < NumerosJuego; ++i)
        base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    // Only the five numbers are copied; the key takes no part in filtering.
    TablaApuestas sistema(5, r.sorteos);
    for (int s = 0; s < r.sorteos; ++s)
        std::copy_n(sorteos[static_cast<std::size_t>(s)].combinacion.begin(), 5, sistema.fila(s + 1));

    ProgresoNulo progreso;
    std::vector<std::uint8_t> todas(sorteos.size(), 0);
    std::vector<std::uint8_t> marcas;
    std::int32_t eliminadasTodas = 0;
    for (int i = 0; i < NumeroFiltros; ++i) {
        if (!encendidos[i]) continue;
        // Resetting the marks for each filter makes its count independent of the other filters.
        marcas.assign(sorteos.size(), 0);
        ApuestasFiltradas solo{sistema, base, marcas, progreso};
        // The return value is taken as the number of draws the filter removed.
        r.pasan[i] = r.sorteos - FiltrarPorIndice(i, solo, ajustes);
        // Juntos: como la pasada, cada filtro sobre lo que dejaron los anteriores.
        ApuestasFiltradas juntos{sistema, base, todas, progreso};
        // 'todas' is never reset, so filters run in index order on what is still unmarked, and
        // their returns are summed.
        eliminadasTodas += FiltrarPorIndice(i, juntos, ajustes);
    }
    r.pasanTodos = r.sorteos - eliminadasTodas;
    return r;
}

QString TextoCuotasHistorico(const CuotasHistorico& c, const PeriodoHistorico& periodo) {
    // With no draws the text is empty.
    if (c.sorteos == 0) return {};
    const QString salto = QStringLiteral("\r\n");
    QString t = QStringLiteral("HISTORICO DE SORTEOS") + salto + salto +
                QStringLiteral("Periodo            : ") + TextoPeriodo(periodo) +
                QStringLiteral(" (%1 sorteos)").arg(Formato::cuenta(c.sorteos)) + salto;
    auto linea = [&](const QString& rotulo, int filtro) {
        t += rotulo.leftJustified(19) + QStringLiteral(": ") + c.porcentaje(filtro) + QStringLiteral(" (") +
             c.detalle(filtro) + QStringLiteral(")") + salto;
    };
    for (int i = 0; i < NumeroFiltros; ++i)
        if (c.encendidos[i]) linea(QString::fromUtf8(Descripcion(i).etiqueta), i);
    linea(QStringLiteral("Todos juntos"), -1);
    return t + salto;
}

QString JsonCuotasHistorico(const CuotasHistorico& c, const PeriodoHistorico& periodo) {
    // Los textos van por QJsonValue para que queden bien escapados.
    auto cadena = [](const QString& t) {
        const QByteArray j = QJsonDocument(QJsonArray{t}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(j.mid(1, j.size() - 2));
    };
    QStringList filtros;
    for (int i = 0; i < NumeroFiltros; ++i)
        if (c.encendidos[i])
            filtros << QStringLiteral("{\"filtro\": %1, \"nombre\": %2, \"pasan\": %3}")
                           .arg(i + 1)
                           .arg(cadena(QString::fromUtf8(Descripcion(i).etiqueta)))
                           .arg(c.pasan[i]);
    return QStringLiteral("{\"sorteos\": %1, \"periodo\": %2, \"filtros\": [%3], \"todos_juntos\": %4}")
        .arg(c.sorteos)
        .arg(cadena(TextoPeriodo(periodo)), filtros.join(QStringLiteral(", ")))
        .arg(c.pasanTodos);
}

QString CuotasHistorico::porcentaje(int filtro) const {
    if (sorteos == 0) return QStringLiteral("-");
    const bool todos = filtro < 0;
    // A negative filter means all filters together; a disabled single filter shows "-".
    if (!todos && !encendidos[filtro]) return QStringLiteral("-");
    const int n = todos ? pasanTodos : pasan[filtro];
    // El redondeo no enseña "100 %" si alguno falla ni "0 %" si alguno pasa.
    const int p =
        std::clamp(static_cast<int>(std::lround(100.0 * n / sorteos)), n > 0 ? 1 : 0, n < sorteos ? 99 : 100);
    return QString::number(p) + QStringLiteral(" %");
}

QString CuotasHistorico::detalle(int filtro) const {
    // Unlike porcentaje, this does not check whether the filter is enabled.
    const int n = filtro < 0 ? pasanTodos : pasan[filtro];
    return QStringLiteral("%1 de %2 sorteos").arg(Formato::cuenta(n), Formato::cuenta(sorteos));
}
