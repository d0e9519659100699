/*
 * Checks EscrutarHistorico against the single-draw scrutineer. Over a list of draws, it must give
 * the same category counts and refunds as Escrutar on each draw, and its totals, best category and
 * count of draws with a prize must follow from those. A fixed two-draw case pins the JSON and
 * several report lines. A progress that asks to stop on its first call checks that a halted run is
 * marked detenido and carries no partial totals. Bets and draws come from seeded SorteosAlAzar, so
 * every run sees the same data.
 */
#include "Entorno.h"
#include "SorteosPrueba.h"
#include "evaluacion/Escrutinio.h"
#include "historico/EscrutinioHistorico.h"
#include "nucleo/Progreso.h"

#include <QTest>
#include <algorithm>

namespace {

// Apuestas al azar en forma número; con 'columnas' 5 no llevan clave.
TablaApuestas ApuestasAlAzar(int cuantas, int columnas, std::uint32_t semilla) {
    // Each synthetic draw's combination becomes one bet row, so a given semilla always gives the
    // same bets.
    TablaApuestas t(columnas);
    for (const Sorteo& s : SorteosAlAzar(cuantas, semilla))
        t.anadirFila(s.combinacion.data());
    return t;
}

class ProgresoQueSePara : public Progreso {
  public:
    int veces = 0;
    // veces becomes 1 on the first call, so ceder() already returns true then; detenido expects
    // that to halt the run.
    bool ceder() override { return ++veces > 0; }
};

} // namespace

class tst_escrutinioHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    ProgresoNulo progreso;

  private Q_SLOTS:
    // The bet counts straddle the sizes named in the row labels (under one bit word, several words
    // plus a remainder, more than one block). There is also an empty table and a five-column table
    // without key.
    void comoElEscrutador_data() {
        QTest::addColumn<int>("apuestas");
        QTest::addColumn<int>("columnas");
        QTest::newRow("sin apuestas") << 0 << 6;
        QTest::newRow("menos de una palabra de bits") << 37 << 6;
        QTest::newRow("varias palabras y un resto") << 3000 << 6;
        QTest::newRow("más de un tramo de palabras") << 40000 << 6;
        QTest::newRow("apuestas sin clave") << 200 << 5;
    }
    // Cada sorteo da las mismas categorías y reintegros que el escrutador sobre ese sorteo, y las sumas son
    // las de todos ellos. Las apuestas repiten sorteos del histórico para que salgan las categorías altas.
    void comoElEscrutador() {
        QFETCH(int, apuestas);
        QFETCH(int, columnas);
        const Sorteos sorteos = SorteosAlAzar(120, 5);
        TablaApuestas tabla = ApuestasAlAzar(apuestas, columnas, 9);
        // For every 7th draw (s = 0, 7, ..., 119, so 18 draws), an exact copy and a copy with one
        // number swapped are added. This is skipped in the empty row so that it stays empty.
        for (int s = 0; s < 120 && apuestas > 0; s += 7) {
            std::array<std::uint8_t, 6> casi = sorteos[static_cast<std::size_t>(s)].combinacion;
            tabla.anadirFila(casi.data());
            // El mismo sorteo con un número cambiado por otro que no salió: 4 aciertos.
            std::uint8_t fuera = 1;
            while (std::find(casi.begin(), casi.begin() + 5, fuera) != casi.begin() + 5)
                ++fuera;
            casi[s % 5] = fuera;
            tabla.anadirFila(casi.data());
        }
        // The table now holds the random bets plus 36 added rows when apuestas > 0, which is why
        // r.apuestas is compared with tabla.filas().
        const ResultadoHistorico r = EscrutarHistorico(tabla, sorteos, progreso);
        QCOMPARE(r.sorteos(), 120);
        QCOMPARE(r.apuestas, tabla.filas());
        std::array<std::int64_t, 12> suma{};
        std::int64_t reintegros = 0;
        int conPremio = 0;
        for (int s = 0; s < 120; ++s) {
            ResultadoEscrutinio uno;
            QVERIFY(Escrutar(tabla, sorteos[static_cast<std::size_t>(s)].combinacion, uno, progreso));
            QCOMPARE(r.porSorteo[static_cast<std::size_t>(s)], uno.categorias);
            QCOMPARE(r.reintegrosPorSorteo[static_cast<std::size_t>(s)], uno.reintegros);
            for (int k = 0; k < 12; ++k)
                suma[k] += uno.categorias[k];
            reintegros += uno.reintegros;
            const int mejor = r.mejorCategoria(s);
            bool premio = false;
            // Only indices 0..7 count as a prize here. mejorCategoria must be negative exactly
            // when none of them has hits, and otherwise name one that does.
            for (int k = 0; k < 8; ++k)
                premio = premio || uno.categorias[k] > 0;
            conPremio += premio;
            QCOMPARE(mejor >= 0, premio);
            if (premio) QVERIFY(uno.categorias[mejor] > 0);
        }
        QCOMPARE(r.categorias, suma);
        QCOMPARE(r.reintegros, reintegros);
        QCOMPARE(r.sorteosConPremio, conPremio);
        // The added near-copies must produce hits in index 2 or 3 whenever the table has random
        // bets.
        if (apuestas > 0) QVERIFY(r.categorias[2] + r.categorias[3] > 0);
    }

    // El JSON de la línea de órdenes y el resumen.
    void textos() {
        // Against draw 1, bet a hits 1 2 3 with key 6 (3+1) and bet b hits 1 2 without key (2+0).
        // Against draw 2, bet a hits 40 50 with key 6 (2+1), and bet b hits only 30.
        const Sorteos sorteos{Sorteo{QDate(2024, 1, 14), {1, 2, 3, 4, 5, 6}},
                              Sorteo{QDate(2024, 1, 7), {10, 20, 30, 40, 50, 6}}};
        TablaApuestas t(6, 2);
        const std::array<std::uint8_t, 6> a{1, 2, 3, 40, 50, 6};
        const std::array<std::uint8_t, 6> b{1, 2, 30, 41, 51, 0};
        std::copy(a.begin(), a.end(), t.fila(1));
        std::copy(b.begin(), b.end(), t.fila(2));
        const ResultadoHistorico r = EscrutarHistorico(t, sorteos, progreso);
        // This gives one hit each in categories 5, 7 and 8, and 2 refunds because bet a's key 6
        // matches both draws.
        QCOMPARE(JsonHistorico(r),
                 QStringLiteral("{\"sorteos\": 2, \"categorias\": {\"1\": 0, \"2\": 0, \"3\": 0, "
                                "\"4\": 0, \"5\": 1, \"6\": 0, \"7\": 1, \"8\": 1}, "
                                "\"reintegros\": 2}"));
        // mejorCategoria returns a 0-based index: 4 is the 5ª (3+1) of draw 1 and 6 is the 7ª of
        // draw 2.
        QCOMPARE(r.mejorCategoria(0), 4);
        QCOMPARE(r.mejorCategoria(1), 6);
        const QString texto = TextoInformeHistorico(r, sorteos);
        QVERIFY2(texto.contains(QStringLiteral("Sorteos : 2 (del 07/01/2024 al 14/01/2024)\r\n")),
                 qPrintable(texto));
        // 4 plays (2 bets × 2 draws) shown as 6,00 and 2 refunds shown as 3,00 both work out at
        // 1,50 each.
        QVERIFY2(texto.contains(QStringLiteral("Jugado  : 6,00 Euros\r\n")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Categ. 5ª (3+1) :         1         1\r\n")),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Premios fijos:\r\n  Reintegros      : 3,00 Euros\r\n"
                                               "  Categ. 8ª (2+0) : 3,00 Euros\r\n")),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("14/01/2024 01 02 03 04 05 6  5ª")), qPrintable(texto));
    }

    // Parado a medias, el resultado lo dice y no trae cuentas a medio hacer.
    void detenido() {
        // With a stop asked for at the first ceder, no draw is counted and every category total
        // stays zero.
        ProgresoQueSePara parar;
        const ResultadoHistorico r =
            EscrutarHistorico(ApuestasAlAzar(2000, 6, 1), SorteosAlAzar(10, 2), parar);
        QVERIFY(r.detenido);
        QCOMPARE(r.sorteos(), 0);
        QCOMPARE(r.categorias, (std::array<std::int64_t, 12>{}));
    }
};

QTEST_GUILESS_MAIN(tst_escrutinioHistorico)
#include "tst_escrutinioHistorico.moc"
