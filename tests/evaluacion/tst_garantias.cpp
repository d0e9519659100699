/*
 * Checks the guarantees table for a set of bets and a system of numbers. The table records how
 * many draws are examined, how many reach each best hit count, and the percentage and min-max
 * ranges printed for each row; stopping through the progress object is checked too. Small cases
 * are checked against counts made by hand. Random small systems compare the fast whole-system
 * calculation and the row-by-row one against a direct comparison of every bet with every draw; the
 * row-by-row one takes draws either as numbers or as indices plus a base. Systems with no possible
 * draw must give zero tables without dividing by zero.
 */
#include "Entorno.h"
#include "evaluacion/Garantias.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

// Each five-number list becomes a six-column row with key 0 appended.
TablaApuestas Apuestas(std::initializer_list<std::array<std::uint8_t, 5>> filas) {
    TablaApuestas t(6);
    for (const auto& f : filas) {
        const std::uint8_t fila[6] = {f[0], f[1], f[2], f[3], f[4], 0};
        t.anadirFila(fila);
    }
    return t;
}

std::vector<std::uint8_t> Numeros(std::initializer_list<int> v) {
    return {v.begin(), v.end()};
}

// Cinco números distintos al azar de 'bombo', ascendentes.
void Sacar(std::vector<std::uint8_t> bombo, Aleatorio& azar, std::uint8_t* destino) {
    // Partial Fisher–Yates: position i swaps with a random position from i to the end, so the
    // first five entries are distinct draws. bombo is taken by value, so the caller's pool is
    // unchanged. It needs at least five numbers.
    for (int i = 0; i < 5; ++i)
        std::swap(bombo[i], bombo[i + static_cast<std::size_t>(azar.fraccion() * (bombo.size() - i))]);
    std::sort(bombo.begin(), bombo.begin() + 5);
    std::copy(bombo.begin(), bombo.begin() + 5, destino);
}

// Lets the first yield pass and asks to stop on the second and every later one, so a long
// calculation stops early.
class ProgresoQueDetiene : public Progreso {
  public:
    int cesiones = 0;
    bool ceder() override { return ++cesiones > 1; }
};

} // namespace

class tst_garantias : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    ProgresoNulo progreso;

  private Q_SLOTS:
    // Una apuesta sobre el sistema total de seis números: un resultado la acierta entera y cinco en cuatro.
    void unaApuestaSobreSeisNumeros() {
        TablaGarantias t;
        QVERIFY(
            CalcularGarantiasTotal(Apuestas({{1, 2, 3, 4, 5}}), Numeros({1, 2, 3, 4, 5, 6}), 5, t, progreso));
        // C(6,5) = 6 draws come from the six numbers. One draw equals the bet, and each of the
        // other five misses one of its numbers.
        QCOMPARE(t.examinados, std::int64_t(6));
        QCOMPARE(t.resultados, (std::array<std::int32_t, 6>{0, 0, 0, 0, 5, 1}));
        // A range "x-y" is the min and max, over the draws whose best bet hits the row count, of
        // how many bets hit the second count exactly. For row 4 the only bet hits 4 (1-1) and none
        // hits 0 (0-0). A second count above the row, or a row that no draw reaches, gives an
        // empty string.
        QCOMPARE(TextoRangoGarantias(t, 5, 5), QStringLiteral("1-1"));
        QCOMPARE(TextoRangoGarantias(t, 4, 4), QStringLiteral("1-1"));
        QCOMPARE(TextoRangoGarantias(t, 4, 0), QStringLiteral("0-0"));
        QCOMPARE(TextoRangoGarantias(t, 4, 5), QString());
        QCOMPARE(TextoRangoGarantias(t, 3, 3), QString());
        // Row b's percentage is the share of draws whose best bet hits at least b: 1 of 6 for row
        // 5 and all of them for row 4. Rows that no draw reaches as its best print no ranges.
        QCOMPARE(
            TextoResumenGarantias(t, 5),
            QStringLiteral("016,667% 5 si 5  1-1 de 5, 0-0 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
                           "100,000% 4 si 5  1-1 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
                           "100,000% 3 si 5\r\n100,000% 2 si 5\r\n100,000% 1 si 5\r\n100,000% 0 si 5"));
    }

    // Dos apuestas que comparten dos números, sobre sus ocho números: las cuentas de cada fila a mano.
    void dosApuestasSobreOchoNumeros() {
        const TablaApuestas a = Apuestas({{1, 2, 3, 4, 5}, {1, 2, 6, 7, 8}});
        TablaGarantias t;
        QVERIFY(CalcularGarantiasTotal(a, Numeros({1, 2, 3, 4, 5, 6, 7, 8}), 5, t, progreso));
        // C(8,5) = 56: 2 aciertan 5; con 4 de una y el otro de fuera de ella: 2·5·3 = 30; el resto, 24, en 3.
        QCOMPARE(t.resultados, (std::array<std::int32_t, 6>{0, 0, 0, 24, 30, 2}));
        // The two 5-hit draws are the bets themselves. Each one shares 1 and 2 with the other bet,
        // so one bet has 2 hits.
        QCOMPARE(TextoRangoGarantias(t, 5, 2), QStringLiteral("1-1"));
        // A 4-hit draw on bet A adds one of 6, 7 or 8. It holds both 1 and 2 in 9 of the 15 cases,
        // where B hits 3, and only one of them otherwise, where B hits 2. Hence 0-1 for both
        // counts.
        QCOMPARE(TextoRangoGarantias(t, 4, 3), QStringLiteral("0-1"));
        QCOMPARE(TextoRangoGarantias(t, 4, 2), QStringLiteral("0-1"));
        QCOMPARE(TextoRangoGarantias(t, 3, 3), QStringLiteral("1-2"));
        const auto p = PorcentajesGarantias(t);
        // 2 of the 56 draws reach 5, and every draw counts for row 0.
        QCOMPARE(p[5], 200.0 / 56);
        QCOMPARE(p[0], 100.0);
    }

    // Con "si 2 Aciertos" ninguna apuesta de los números acierta más de dos; solo se ven las filas 2, 1 y 0,
    // y cada porcentaje acaba en "si 2".
    void siDosAciertosOcultaLasFilasAltas() {
        TablaGarantias t;
        QVERIFY(CalcularGarantiasTotal(Apuestas({{1, 2, 3, 4, 5}, {1, 2, 6, 7, 8}}),
                                       Numeros({1, 2, 3, 4, 5, 6, 7, 8}), 2, t, progreso));
        // C(8,2) = 28 pairs from the eight numbers, times C(46,3) = 15180 ways to take the other
        // three from the 46 numbers outside.
        QCOMPARE(t.examinados, std::int64_t(28 * 15180));
        QCOMPARE(t.resultados[3] + t.resultados[4] + t.resultados[5], 0);
        const QStringList lineas = TextoResumenGarantias(t, 2).split(QStringLiteral("\r\n"));
        QCOMPARE(lineas.size(), 3);
        // Los dos números del resultado están en la misma apuesta en 19 de los 28 pares.
        QVERIFY(lineas[0].startsWith(QStringLiteral("067,857% 2 si 2  ")));
        QVERIFY(lineas[0].endsWith(QStringLiteral(" de 0")));
        QCOMPARE(lineas[2], QStringLiteral("100,000% 0 si 2"));
        // Rows above the hit count are hidden, while GarantiasTodas shows all six rows.
        for (int b = 0; b <= 5; ++b)
            QCOMPARE(FilaGarantiasVisible(b, 2), b <= 2);
        for (int b = 0; b <= 5; ++b)
            QVERIFY(FilaGarantiasVisible(b, GarantiasTodas));
    }

    void sistemasSinResultados_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<int>("aciertos");
        QTest::newRow("cuatro números con si 5") << 4 << 5;
        QTest::newRow("ningún número con si 5") << 0 << 5;
        QTest::newRow("los 54 números con si 3: no queda ninguno fuera") << 54 << 3;
        QTest::newRow("dos números con si 4") << 2 << 4;
    }
    // Sin ningún resultado la tabla queda a cero y los porcentajes también, sin dividir por cero.
    void sistemasSinResultados() {
        QFETCH(int, numeros);
        QFETCH(int, aciertos);
        std::vector<std::uint8_t> v(static_cast<std::size_t>(numeros));
        std::iota(v.begin(), v.end(), std::uint8_t{1});
        // Each case has no draws: either fewer numbers than the hits asked, or no numbers left
        // outside for the rest of the draw.
        QCOMPARE(NumeroResultadosGarantias(numeros, aciertos), std::int64_t(0));
        TablaGarantias t;
        QVERIFY(CalcularGarantiasTotal(Apuestas({{1, 2, 3, 4, 5}}), v, aciertos, t, progreso));
        QCOMPARE(t.examinados, std::int64_t(0));
        // All percentages must be exactly zero, not the NaN that 0/0 would give.
        QCOMPARE(PorcentajesGarantias(t), (std::array<double, 6>{}));
        const QString texto = TextoResumenGarantias(t, aciertos);
        QVERIFY(texto.startsWith(
            QStringLiteral("000,000% %1 si %2").arg(aciertos == 5 ? 5 : aciertos).arg(aciertos)));
        // No '-' means no range was printed for any row.
        QVERIFY(!texto.contains(QLatin1Char('-')));
        QVERIFY(!texto.contains(QStringLiteral("nan")));
    }

    void textoDelPorcentaje_data() {
        QTest::addColumn<double>("porcentaje");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("aciertos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("el ejemplo de la fila 4") << 95.5 << 4 << 5 << QStringLiteral("095,500% 4 si 5");
        QTest::newRow("cien por cien en Todas") << 100.0 << 0 << 0 << QStringLiteral("100,000% 0 si 0");
        // Three zero-padded integer digits, a comma and three decimals: 0.0316 rounds to 000,032.
        QTest::newRow("menos de uno") << 0.0316 << 5 << 3 << QStringLiteral("000,032% 5 si 3");
    }
    void textoDelPorcentaje() {
        QFETCH(double, porcentaje);
        QFETCH(int, fila);
        QFETCH(int, aciertos);
        QFETCH(QString, texto);
        QCOMPARE(TextoPorcentajeGarantias(porcentaje, fila, aciertos), texto);
    }

    void inclusionExclusionContraComparacionDirecta_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<int>("aciertos");
        QTest::addColumn<int>("apuestas");
        QTest::addColumn<int>("semilla");
        QTest::newRow("si 5 con 12 números") << 12 << 5 << 40 << 1;
        QTest::newRow("si 5 con 7 números y apuestas de fuera") << 7 << 5 << 25 << 2;
        QTest::newRow("si 4 con 8 números") << 8 << 4 << 30 << 3;
        QTest::newRow("si 3 con 6 números") << 6 << 3 << 20 << 4;
        QTest::newRow("si 2 con 50 números") << 50 << 2 << 30 << 5;
        QTest::newRow("si 1 con 49 números") << 49 << 1 << 30 << 6;
        QTest::newRow("Todas con dos apuestas") << 9 << 0 << 2 << 7;
    }
    // Sistemas pequeños al azar: la tabla rápida es la de comparar cada resultado con cada apuesta, tanto
    // sobre el sistema total como fila a fila, en forma número y en forma índice.
    void inclusionExclusionContraComparacionDirecta() {
        QFETCH(int, numeros);
        QFETCH(int, aciertos);
        QFETCH(int, apuestas);
        QFETCH(int, semilla);
        Aleatorio azar;
        azar.reiniciar(static_cast<std::uint32_t>(semilla));
        // Full Fisher–Yates over 1..NumerosJuego. Its first numeros entries, sorted, form the
        // system.
        std::vector<std::uint8_t> juego(NumerosJuego);
        std::iota(juego.begin(), juego.end(), std::uint8_t{1});
        for (std::size_t i = 0; i < juego.size(); ++i)
            std::swap(juego[i], juego[i + static_cast<std::size_t>(azar.fraccion() * (juego.size() - i))]);
        std::vector<std::uint8_t> elegidos(juego.begin(), juego.begin() + numeros);
        std::sort(elegidos.begin(), elegidos.end());
        // Casi todas de los números elegidos (con repetidas), alguna de todo el juego.
        TablaApuestas a(6, apuestas);
        // Every fifth bet is drawn from the whole game, so some bets hold numbers outside the
        // system. The rest are drawn from the system and may repeat each other.
        for (int r = 1; r <= apuestas; ++r)
            Sacar(r % 5 == 0 || numeros < 5 ? juego : elegidos, azar, a.fila(r));

        // The explicit draw rows feed both the direct comparison and CalcularGarantiasSistema.
        // Their count must equal NumeroResultadosGarantias.
        const TablaApuestas resultados = GenerarResultadosGarantias(elegidos, aciertos);
        QCOMPARE(resultados.filas(), NumeroResultadosGarantias(numeros, aciertos));
        TablaGarantias directa;
        CalcularGarantiasDirectas(a, resultados, directa);
        TablaGarantias total;
        QVERIFY(CalcularGarantiasTotal(a, elegidos, aciertos, total, progreso));
        // The whole-system calculation gets only the numbers, not the draw rows, and must still
        // equal the direct table.
        QCOMPARE(total, directa);
        TablaGarantias porFilas;
        // With a nullptr base the draw rows hold the numbers themselves.
        QVERIFY(CalcularGarantiasSistema(a, resultados, nullptr, porFilas, progreso));
        QCOMPARE(porFilas, directa);

        // Only for si 5 does the full system in index form list the same draws, with the indices
        // mapped through elegidos as the base.
        if (aciertos == 5) {
            TablaApuestas indices;
            GenerarSistemaTotal(numeros, indices);
            TablaGarantias conBase;
            QVERIFY(CalcularGarantiasSistema(a, indices, &elegidos, conBase, progreso));
            QCOMPARE(conBase, directa);
        }
    }

    // Detener deja la tabla marcada como detenida y el cálculo devuelve false.
    void detener() {
        ProgresoQueDetiene alto;
        TablaGarantias t;
        std::vector<std::uint8_t> v(20);
        std::iota(v.begin(), v.end(), std::uint8_t{1});
        // There are C(20,5) = 15504 draws. ProgresoQueDetiene stops at the second yield, so the
        // call returns false before all of them are examined.
        QVERIFY(!CalcularGarantiasTotal(Apuestas({{1, 2, 3, 4, 5}}), v, 5, t, alto));
        QVERIFY(t.detenido);
        QVERIFY(t.examinados < Binomial(20, 5));
        QCOMPARE(TextoGarantiasDetenidas(),
                 QStringLiteral("Proceso de cálculo de porcentajes/garantías detenido"));
    }
};

QTEST_GUILESS_MAIN(tst_garantias)
#include "tst_garantias.moc"
