/*
 * Builds the scrutiny PDF through InformePdf: a section for the winning combination, one for the
 * prize summary, then a table of prized bets. Bets are read from TablaApuestas by 1-based row, and
 * their hits from ResultadoEscrutinio vectors indexed from 0. The function returns whatever
 * informe.terminar() returns.
 */
#include "InformeEscrutinioPdf.h"

#include "evaluacion/InformeEscrutinio.h"
#include "impresion/InformePdf.h"
#include "nucleo/Formato.h"

#include <QCoreApplication>
#include <algorithm>

QString NombreInformeEscrutinioPdf() {
    return QStringLiteral("SORTIVEX_ESCRUTINIO.pdf");
}

QString EscribirInformeEscrutinioPdf(const QString& ruta, const TablaApuestas& apuestas,
                                     const std::array<std::uint8_t, 6>& ganadora,
                                     const ResultadoEscrutinio& r) {
    InformePdf informe(ruta, QStringLiteral("INFORME DE ESCRUTINIO"));
    informe.apartado(QStringLiteral("Combinación ganadora"));
    informe.linea(TextoCombinacionGanadora(ganadora), true);
    informe.apartado(QStringLiteral("Resumen de Premios"));
    // The summary text comes with "\r\n" breaks, and each piece becomes its own bold line.
    for (const QString& linea : TextoPremios(r).split(QStringLiteral("\r\n")))
        informe.linea(linea, true);
    informe.apartado(QStringLiteral("Apuestas premiadas"));

    // Bounded by the shorter of the table and the hit vectors, so the vectors are never indexed
    // past their end.
    const std::int64_t n =
        std::min<std::int64_t>(apuestas.filas(), static_cast<std::int64_t>(r.aciertosNumeros.size()));
    const int columnas = apuestas.columnas();
    std::int64_t premiadas = 0;
    for (std::int64_t k = 1; k <= n; ++k) {
        const int h = r.aciertosNumeros[static_cast<std::size_t>(k - 1)];
        // Bets with fewer than two number hits get no row.
        if (h < 2) continue;
        const int e = r.aciertosClave[static_cast<std::size_t>(k - 1)];
        // The header is created at the first prized bet. A report with none therefore gets the
        // closing sentence instead of an empty table.
        if (premiadas++ == 0)
            informe.empezarTabla(CabecerasConNumeros(QStringLiteral("Apuesta"),
                                                     {QStringLiteral("Clave"), QStringLiteral("Aciertos"),
                                                      QStringLiteral("Categoría")}),
                                 {26, 11, 11, 11, 11, 11, 18, 20, 24});
        const std::uint8_t* fila = apuestas.fila(k);
        QStringList celdas{Formato::cuenta(k)};
        QList<bool> negritas{false};
        for (int c = 0; c < 5; ++c) {
            celdas << CeldaNumero(fila[c]);
            // A number is bold when it appears among the first five values of ganadora; the sixth
            // value, the key, is judged separately through e.
            negritas << (std::find(ganadora.begin(), ganadora.begin() + 5, fila[c]) != ganadora.begin() + 5);
        }
        // A table with fewer than six columns shows key 0.
        const int clave = columnas >= 6 ? fila[5] : 0;
        celdas << CeldaNumero(clave) << QStringLiteral("%1+%2").arg(h).arg(e)
               << QStringLiteral("%1ª").arg(ResultadoEscrutinio::categoria(h, e) + 1);
        negritas << (e == 1) << false << false;
        informe.fila(celdas, negritas);
        // Un informe de cientos de miles de apuestas tarda: la ventana sigue pintándose.
        if (premiadas % 2000 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (premiadas == 0) informe.linea(QStringLiteral("Ninguna apuesta premiada."));
    return informe.terminar();
}
