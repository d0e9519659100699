/*
 * Checks the scoring of bets against a winning combination and the prize summary built from it.
 * Each test builds a six-column TablaApuestas whose first five columns are numbers and whose sixth
 * is the key. It runs Escrutar with a progress object and then inspects the per-row hits, the
 * category counts and the TextoPremios text. LeerCombinacionGanadora is covered by a data table of
 * strings that must be accepted or rejected.
 */
#include "Entorno.h"
#include "evaluacion/Escrutinio.h"
#include "nucleo/Progreso.h"

#include <QTest>

namespace {

// Rows are appended in order, so row r of the table is the r-th list. Each list holds exactly six
// bytes, and the last one is the key.
TablaApuestas Apuestas(std::initializer_list<std::array<std::uint8_t, 6>> filas) {
    TablaApuestas t(6);
    for (const auto& f : filas)
        t.anadirFila(f.data());
    return t;
}

// The last element is the key. Rows below hit the key only when their sixth column is 6.
const std::array<std::uint8_t, 6> Ganadora{1, 2, 3, 4, 5, 6};

} // namespace

class tst_escrutinio : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // Passed to every Escrutar call; each call is expected to return true with it.
    ProgresoNulo progreso;

  private Q_SLOTS:
    // Una apuesta de cada clase y el resumen entero, con los guiones de las categorías vacías.
    void resumenDePremios() {
        const TablaApuestas a = Apuestas({{1, 2, 3, 4, 5, 6},
                                          {1, 2, 3, 4, 5, 6},
                                          {1, 2, 3, 4, 9, 0},
                                          {1, 2, 10, 11, 12, 6},
                                          {3, 20, 30, 40, 50, 6},
                                          {10, 11, 12, 13, 14, 0},
                                          {1, 2, 3, 40, 50, 1}});
        ResultadoEscrutinio r;
        QVERIFY(Escrutar(a, Ganadora, r, progreso));
        // Hits per row in order: row 3 shares 1 to 4 (4), row 4 shares 1 and 2 (2), row 5 shares
        // only 3 (1), row 6 shares none, and row 7 shares 1 to 3 (3).
        QCOMPARE(r.aciertosNumeros, (std::vector<std::uint8_t>{5, 5, 4, 2, 1, 0, 3}));
        // Only rows whose sixth column is 6 hit the key: rows 1, 2, 4 and 5. Row 7 has key 1.
        QCOMPARE(r.aciertosClave, (std::vector<std::uint8_t>{1, 1, 0, 1, 1, 0, 0}));
        // The counts follow from the hit pairs above: two 5+1 and one each of 4+0, 3+0, 2+1, 1+1
        // and 0+0. The four key hits make the reintegros. Importe is 7 bets at 1,50. Every line
        // ends in CRLF except the last, and an empty category shows a dash.
        QCOMPARE(TextoPremios(r), QStringLiteral("Boletos : 2\r\n"
                                                 "Apuestas: 7\r\n"
                                                 "Importe : 10,50\r\n"
                                                 "Categ. 1ª (5+1) : 2\r\n"
                                                 "Categ. 2ª (5+0) : -\r\n"
                                                 "Categ. 3ª (4+1) : -\r\n"
                                                 "Categ. 4ª (4+0) : 1\r\n"
                                                 "Categ. 5ª (3+1) : -\r\n"
                                                 "Categ. 6ª (3+0) : 1\r\n"
                                                 "Categ. 7ª (2+1) : 1\r\n"
                                                 "Categ. 8ª (2+0) : -\r\n"
                                                 "-----------------\r\n"
                                                 "Sin premio (1+1): 1\r\n"
                                                 "Sin premio (1+0): -\r\n"
                                                 "Sin premio (0+1): -\r\n"
                                                 "Sin premio (0+0): 1\r\n"
                                                 "-----------------\r\n"
                                                 "Reintegros (x+1): 4"));
    }

    void sinApuestas() {
        ResultadoEscrutinio r;
        QVERIFY(Escrutar(TablaApuestas(6), Ganadora, r, progreso));
        const QString texto = TextoPremios(r);
        QVERIFY(texto.startsWith(QStringLiteral("Boletos : 0\r\nApuestas: 0\r\nImporte : 0,00\r\n")));
        // Thirteen dashes: eight prize categories, four rows without a prize and the reintegros
        // line, all of them empty.
        QCOMPARE(texto.count(QStringLiteral(": -")) + texto.count(QStringLiteral(":-")), 13);
        QVERIFY(texto.endsWith(QStringLiteral("Reintegros (x+1): -")));
    }

    // Trece apuestas ocupan tres boletos.
    void boletosRedondeanHaciaArriba() {
        // The 13 rows are preallocated and addressed 1..13 through fila(i), not appended.
        TablaApuestas a(6, 13);
        for (int i = 1; i <= 13; ++i) {
            const std::uint8_t f[6] = {10, 11, 12, 13, 14, 0};
            std::copy(f, f + 6, a.fila(i));
        }
        ResultadoEscrutinio r;
        QVERIFY(Escrutar(a, Ganadora, r, progreso));
        QCOMPARE(r.boletos(), std::int64_t(3));
    }

    // Sin nada marcado (todo a 0) ningún número acierta y las apuestas de clave 0 cuentan como reintegro.
    void combinacionSinPoner() {
        ResultadoEscrutinio r;
        QVERIFY(
            Escrutar(Apuestas({{1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, 6}}), {0, 0, 0, 0, 0, 0}, r, progreso));
        // The row with key 0 matches the all-zero key and scores 0+1. The other row, with key 6,
        // scores 0+0.
        QCOMPARE(r.categorias[ResultadoEscrutinio::categoria(0, 1)], 1);
        QCOMPARE(r.categorias[ResultadoEscrutinio::categoria(0, 0)], 1);
        QCOMPARE(r.reintegros, 1);
    }

    void leerCombinacionGanadora_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("esperado"); // vacío = no válida
        // Numbers come back sorted, with the key kept last. Leading zeros and any mix of spaces,
        // commas or '+' are accepted.
        QTest::newRow("con espacios") << "05 12 23 34 45 6" << QList<int>{5, 12, 23, 34, 45, 6};
        QTest::newRow("desordenada") << "45 12 5 23 34 0" << QList<int>{5, 12, 23, 34, 45, 0};
        QTest::newRow("con comas y más") << "1,2,3,4,5+9" << QList<int>{1, 2, 3, 4, 5, 9};
        // Rejections: there must be exactly six pieces, the numbers must be unique and in range
        // (55 and 0 fail), the key must be at most 9, and every piece must be numeric.
        QTest::newRow("cinco piezas") << "1 2 3 4 5" << QList<int>{};
        QTest::newRow("siete piezas") << "1 2 3 4 5 6 7" << QList<int>{};
        QTest::newRow("número 55") << "1 2 3 4 55 6" << QList<int>{};
        QTest::newRow("número 0") << "0 2 3 4 5 6" << QList<int>{};
        QTest::newRow("número repetido") << "1 2 3 4 4 6" << QList<int>{};
        QTest::newRow("clave 10") << "1 2 3 4 5 10" << QList<int>{};
        QTest::newRow("letras") << "1 2 tres 4 5 6" << QList<int>{};
    }
    void leerCombinacionGanadora() {
        QFETCH(QString, texto);
        QFETCH(QList<int>, esperado);
        const auto g = LeerCombinacionGanadora(texto);
        // An empty expected list means the string must be rejected. Elements are compared only
        // when parsing succeeded.
        QCOMPARE(g.has_value(), !esperado.isEmpty());
        if (g)
            for (int i = 0; i < 6; ++i)
                QCOMPARE(int((*g)[i]), esperado[i]);
    }
};

// Runs the tests with a non-GUI application object. The moc include below supplies the Q_OBJECT
// code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_escrutinio)
#include "tst_escrutinio.moc"
