// Análisis: cuentas de números y claves, textos de las celdas (cuenta y porcentaje) e informe.
#include "Entorno.h"
#include "evaluacion/Analisis.h"

#include <QTest>

namespace {

// Rows are 6 wide: five numbers, then the key in the last column.
TablaApuestas Apuestas(std::initializer_list<std::array<std::uint8_t, 6>> filas) {
    TablaApuestas t(6);
    for (const auto& f : filas)
        t.anadirFila(f.data());
    return t;
}

// Cuatro apuestas hechas a mano: 1, 2 y 3 salen tres veces, la clave 6 tres veces y la 0 una.
TablaApuestas CasoPequeno() {
    // Hand counts: 1 appears in rows 1–3, 2 and 3 in rows 1, 2 and 4. The last column holds the
    // keys 6, 6, 0, 6.
    return Apuestas(
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 10, 54, 6}, {1, 20, 30, 40, 50, 0}, {2, 3, 11, 12, 13, 6}});
}

} // namespace

class PruebaAnalisis : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void cuentaNumerosYClaves() {
        // The second argument limits the count to the first N bets of the table.
        const CuentasAnalisis c = ContarAnalisis(CasoPequeno(), 4);
        QCOMPARE(c.apuestas, 4);
        QCOMPARE(c.numeros[1], 3);
        QCOMPARE(c.numeros[2], 3);
        QCOMPARE(c.numeros[3], 3);
        QCOMPARE(c.numeros[4], 1);
        QCOMPARE(c.numeros[54], 1);
        // The 6 in the last column is counted only as a key, never as a number.
        QCOMPARE(c.numeros[6], 0);
        std::int32_t suma = 0;
        for (int n = 1; n <= 54; ++n)
            suma += c.numeros[static_cast<std::size_t>(n)];
        // 4 bets × 5 numbers = 20, so no number is counted twice or lost.
        QCOMPARE(suma, 20);
        QCOMPARE(c.claves[6], 3);
        QCOMPARE(c.claves[0], 1);
        QCOMPARE(c.claves[5], 0);
    }

    void soloLasPrimerasNApuestas() {
        // With 2 bets, row 3 is excluded, so number 20 and key 0 both drop to zero.
        const CuentasAnalisis dos = ContarAnalisis(CasoPequeno(), 2);
        QCOMPARE(dos.apuestas, 2);
        QCOMPARE(dos.numeros[1], 2);
        QCOMPARE(dos.numeros[20], 0);
        QCOMPARE(dos.claves[0], 0);
        // Pedir más apuestas de las que hay no lee fuera de la tabla.
        QCOMPARE(ContarAnalisis(CasoPequeno(), 99), ContarAnalisis(CasoPequeno(), 4));
        QCOMPARE(ContarAnalisis(CasoPequeno(), 0).numeros[1], 0);
    }

    void textoDeCelda_data() {
        QTest::addColumn<qint64>("cuenta");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("cuentas");
        QTest::addColumn<QString>("porcentaje");
        // Percentages use a decimal comma and at most two decimals, and trailing zeros are
        // dropped. 1/3 = 33,333 gives 33,33; 2/3 gives 66,67; 1/800 = 0,125 rounds half-to-even to
        // 0,12; 3/800 = 0,375 gives 0,38; 1001/1000000 = 0,1001 gives 0,10, shown as 0,1.
        QTest::newRow("una cuenta cero deja la celda vacía en las dos vistas") << 0LL << 4LL << ""
                                                                               << "";
        QTest::newRow("tres de cuatro es 75 sin decimales") << 3LL << 4LL << "3"
                                                            << "75 %";
        QTest::newRow("todas las apuestas son 100") << 7LL << 7LL << "7"
                                                    << "100 %";
        QTest::newRow("un octavo lleva un solo decimal") << 1LL << 8LL << "1"
                                                         << "12,5 %";
        QTest::newRow("un tercio se corta a dos decimales") << 1LL << 3LL << "1"
                                                            << "33,33 %";
        QTest::newRow("dos tercios redondea hacia arriba") << 2LL << 3LL << "2"
                                                           << "66,67 %";
        QTest::newRow("la mitad exacta baja a la cifra par") << 1LL << 800LL << "1"
                                                             << "0,12 %";
        QTest::newRow("la mitad exacta sube a la cifra par") << 3LL << 800LL << "3"
                                                             << "0,38 %";
        QTest::newRow("un porcentaje que redondea a cero decimales") << 1001LL << 1000000LL << "1001"
                                                                     << "0,1 %";
    }
    void textoDeCelda() {
        QFETCH(qint64, cuenta);
        QFETCH(qint64, total);
        QFETCH(QString, cuentas);
        QFETCH(QString, porcentaje);
        QCOMPARE(TextoCeldaAnalisis(cuenta, total, false), cuentas);
        QCOMPARE(TextoCeldaAnalisis(cuenta, total, true), porcentaje);
    }

    void informeConUnaLineaPorNumeroYClave() {
        const QString texto = TextoInformeAnalisis(ContarAnalisis(CasoPequeno(), 4));
        // Lines end in CRLF; the regex below rejects any LF without a preceding CR.
        QVERIFY(texto.contains(QStringLiteral("Apuestas analizadas : 4\r\n")));
        const QStringList lineas = texto.split(QStringLiteral("\r\n"));
        QVERIFY(!texto.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        // Each row holds the value, its count and its percentage. Number 6 shows 0 and 0 % here,
        // where the cell text would be empty; key 0 shows 1 of 4, that is 25 %.
        QVERIFY(lineas.contains(QStringLiteral("       1             3          75 %")));
        QVERIFY(lineas.contains(QStringLiteral("       6             0           0 %")));
        QVERIFY(lineas.contains(QStringLiteral("       0             1          25 %")));
        // 54 números y 10 claves, además de las cabeceras.
        QCOMPARE(lineas.filter(QRegularExpression(QStringLiteral("^ +\\d+ +\\d+ +[\\d,]+ %$"))).size(), 64);
    }
};

QTEST_GUILESS_MAIN(PruebaAnalisis)
#include "tst_analisis.moc"
