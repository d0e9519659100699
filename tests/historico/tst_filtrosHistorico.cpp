/*
 * Checks the historical pass counts of the filters. Over 500 seeded draws, CuotasFiltrosHistorico
 * must count, per filter and for all of them together, the same passes as directo::Rechaza applied
 * draw by draw. Three settings are tried: a condition in each filter, settings no draw passes, and
 * defaults. Each runs with every filter on and with only some on. The texts shown in the panel
 * column and in the written report are checked separately with hand-set counts.
 */
#include "../filtros/ConjuntosPrueba.h"
#include "../filtros/FiltrosDirectos.h"
#include "Entorno.h"
#include "SorteosPrueba.h"
#include "historico/FiltrosHistorico.h"

#include <QTest>

// Needed so AjustesFiltros can be used as a QTest data column.
Q_DECLARE_METATYPE(AjustesFiltros)

class tst_filtrosHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void cuotas_data() {
        QTest::addColumn<AjustesFiltros>("ajustes");
        AjustesFiltros f;
        f.Altos = Aciertos({2, 3});
        f.Decenas[0] = Aciertos({0, 1});
        f.FigurasDecenas = Figuras({1, 2, 3});
        f.DistanciaMinima[4] = 20;
        f.DistanciaMaxima[4] = 45;
        f.NumerosGrupo[0] = Rango(1, 18);
        f.AciertosGrupo[0] = Aciertos({1, 2});
        f.ParesActivos = Aciertos({2, 3});
        f.NumerosSeguidos = Aciertos({0, 1});
        f.SumaMinima[0] = 100;
        f.SumaMaxima[0] = 170;
        f.TerminadosEn[3] = Aciertos({0});
        f.SumaTerminacionesMinimo = 10;
        f.SumaTerminacionesMaximo = 30;
        f.NumerosSubgrupo[0] = Rango(1, 27);
        f.NumerosSubgrupo[1] = Rango(28, 54);
        f.AciertosCondicion[0][0] = Aciertos({2, 3});
        f.NumerosBola[0] = Rango(1, 12);
        QTest::newRow("una condición en cada filtro") << f;

        AjustesFiltros g;
        g.Bajos = Aciertos({5});
        g.SumaMinima[0] = 300;
        g.SumaMaxima[0] = 400;
        QTest::newRow("filtros que no deja pasar ningún sorteo") << g;
        QTest::newRow("ajustes por defecto") << AjustesFiltros{};
    }
    // Cada filtro solo y todos juntos, contra la versión directa de los predicados sorteo a sorteo.
    void cuotas() {
        QFETCH(AjustesFiltros, ajustes);
        const Sorteos sorteos = SorteosAlAzar(500, 11);
        // The second pass turns on only filters with i % 3 == 1 (1, 4, 7, ...). The off filters
        // must keep a count of zero and must not take part in the joint count.
        for (const bool todosEncendidos : {true, false}) {
            std::array<bool, NumeroFiltros> encendidos{};
            for (int i = 0; i < NumeroFiltros; ++i)
                encendidos[i] = todosEncendidos || i % 3 == 1;
            const CuotasHistorico c = CuotasFiltrosHistorico(sorteos, ajustes, encendidos);
            QCOMPARE(c.sorteos, 500);
            std::array<int, NumeroFiltros> pasan{};
            int pasanTodos = 0;
            for (const Sorteo& s : sorteos) {
                // The sorted numbers are copied into an int array, the form directo::Rechaza
                // takes; the key is left out.
                const int x[5] = {s.combinacion[0], s.combinacion[1], s.combinacion[2], s.combinacion[3],
                                  s.combinacion[4]};
                bool todos = true;
                for (int i = 0; i < NumeroFiltros; ++i) {
                    if (!encendidos[i]) continue;
                    // A draw passes filter i when Rechaza(i, ...) is false. Each pass is counted
                    // for that filter and AND-ed into the joint result for the draw.
                    const bool pasa = !directo::Rechaza(i, x, ajustes);
                    pasan[i] += pasa;
                    todos = todos && pasa;
                }
                pasanTodos += todos;
            }
            QCOMPARE(c.pasan, pasan);
            QCOMPARE(c.pasanTodos, pasanTodos);
        }
    }

    // Lo que enseña la columna del panel.
    void textos() {
        CuotasHistorico c;
        // With no draws counted yet, every percentage shows "-".
        QCOMPARE(c.porcentaje(0), QStringLiteral("-"));
        c.sorteos = 200;
        c.encendidos[2] = true;
        c.pasan[2] = 194;
        c.pasanTodos = 199;
        // Filter 1 is off, since only encendidos[2] was set, so it shows "-". Filter 2 passes 194
        // of 200, which is 97 %. Index -1 is the joint count: 199 of 200 (99.5 %) shows as "99 %".
        QCOMPARE(c.porcentaje(1), QStringLiteral("-"));
        QCOMPARE(c.porcentaje(2), QStringLiteral("97 %"));
        QCOMPARE(c.detalle(2), QStringLiteral("194 de 200 sorteos"));
        QCOMPARE(c.porcentaje(-1), QStringLiteral("99 %"));
        // Only the filter that is on gets a line, between the period line and the joint line.
        QCOMPARE(TextoCuotasHistorico(c, {PeriodoHistorico::Tipo::Ultimos, 200, {}}),
                 QStringLiteral("HISTORICO DE SORTEOS\r\n\r\n"
                                "Periodo            : Últimos 200 sorteos (200 sorteos)\r\n"
                                "Distancias         : 97 % (194 de 200 sorteos)\r\n"
                                "Todos juntos       : 99 % (199 de 200 sorteos)\r\n\r\n"));
        c.pasanTodos = 1;
        // 1 of 200 (0.5 %) shows as "1 %", while 99.5 % above showed as "99 %".
        QCOMPARE(c.porcentaje(-1), QStringLiteral("1 %"));
        // Default counts with a default period give an empty report.
        QCOMPARE(TextoCuotasHistorico(CuotasHistorico{}, {}), QString());
    }
};

QTEST_GUILESS_MAIN(tst_filtrosHistorico)
#include "tst_filtrosHistorico.moc"
