/*
 * Checks the combinatorics and formatting core: bet counts and binomials, the 1-based
 * lexicographic rank of a 5-of-54 bet and its inverse, generation of the full system as a
 * TablaApuestas in rank order, the in-place quicksort over a range of doubles, and the Spanish
 * count, money and parsing helpers. Each slot is independent, except the locale test, which
 * changes the process default locale and then switches to Spanish. The EntornoPruebas member lives
 * as long as the test object.
 */
#include "Entorno.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"

#include <QTest>
#include <array>

class tst_combinatoria : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void numeroCombinaciones() {
        // Fewer numbers than the five a bet needs gives no combinations. 54 numbers give 3162510,
        // the same count the full-game test below gets from ApuestasJuego.
        QCOMPARE(NumeroCombinaciones(4, 5), 0.0);
        QCOMPARE(NumeroCombinaciones(5, 5), 1.0);
        QCOMPARE(NumeroCombinaciones(54, 5), 3162510.0);
        QCOMPARE(Binomial(54, 5), std::int64_t(3162510));
    }

    void rangosDeEjemplo_data() {
        QTest::addColumn<QList<int>>("apuesta");
        QTest::addColumn<int>("rango");
        QTest::newRow("la primera") << QList<int>{1, 2, 3, 4, 5} << 1;
        QTest::newRow("la segunda") << QList<int>{1, 2, 3, 4, 6} << 2;
        // Ranks are lexicographic from 1. The bets 1 2 3 4 x cover x = 5..54, which is 50 bets, so
        // 1 2 3 5 6 comes next at 51.
        QTest::newRow("tras las de 1 2 3 4") << QList<int>{1, 2, 3, 5, 6} << 51;
        QTest::newRow("la última") << QList<int>{50, 51, 52, 53, 54} << 3162510;
    }
    void rangosDeEjemplo() {
        QFETCH(QList<int>, apuesta);
        QFETCH(int, rango);
        // The rank functions take the five numbers as ascending bytes, so the list is narrowed
        // into a fixed array.
        std::array<std::uint8_t, 5> c{};
        for (int i = 0; i < 5; ++i)
            c[i] = static_cast<std::uint8_t>(apuesta[i]);
        // RangoCombinacion takes the bet size and the largest number explicitly, while
        // RangoApuesta fixes them at 5 of 54. Both must agree.
        QCOMPARE(RangoCombinacion(5, 54, c.data()), rango);
        QCOMPARE(RangoApuesta(c.data()), rango);
        std::array<std::uint8_t, 5> vuelta{};
        // Turning the rank back into a bet must reproduce the same ascending numbers.
        CombinacionDeRango(rango, 5, 54, vuelta.data());
        QCOMPARE(vuelta, c);
    }

    // Rango y combinación son inversos sobre todo el juego, y el orden del sistema total es el de los rangos.
    void rangosEnTodoElJuego() {
        TablaApuestas total;
        // The generator returns its row count, so the full game yields exactly one row per rank.
        QCOMPARE(GenerarSistemaTotal(54, total), std::int64_t(ApuestasJuego));
        for (std::int32_t r = 1; r <= ApuestasJuego; ++r) {
            const std::uint8_t* fila = total.fila(r);
            if (RangoApuesta(fila) != r) QFAIL(qPrintable(QString("RangoApuesta falla en %1").arg(r)));
            // Decoding every rank is slower, so the inverse is checked on every 997th rank and on
            // the first and last 3000.
            if (r % 997 == 0 || r < 3000 || r > ApuestasJuego - 3000) {
                std::array<std::uint8_t, 5> c{};
                CombinacionDeRango(r, 5, 54, c.data());
                if (!std::equal(c.begin(), c.end(), fila))
                    QFAIL(qPrintable(QString("CombinacionDeRango en %1").arg(r)));
                QCOMPARE(RangoCombinacion(5, 54, fila), r);
            }
        }
        const std::array<std::uint8_t, 5> ultima{50, 51, 52, 53, 54};
        QVERIFY(std::equal(ultima.begin(), ultima.end(), total.fila(ApuestasJuego)));
    }

    void sistemaTotalDeCinco() {
        TablaApuestas total;
        QCOMPARE(GenerarSistemaTotal(5, total), std::int64_t(1));
        // With exactly five numbers the system is a single row, stored as the raw numbers 1 to 5.
        QCOMPARE(total.datos(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    }

    void ordenacionRapida_data() {
        QTest::addColumn<QList<double>>("entrada");
        QTest::addColumn<QList<double>>("esperado");
        QTest::newRow("un solo elemento") << QList<double>{7} << QList<double>{7};
        QTest::newRow("ya ordenada") << QList<double>{1, 1, 7, 17} << QList<double>{1, 1, 7, 17};
        QTest::newRow("distancias de 5 12 13 30 31")
            << QList<double>{7, 1, 17, 1} << QList<double>{1, 1, 7, 17};
        QTest::newRow("al revés") << QList<double>{9, 8, 7, 3, 2, 1} << QList<double>{1, 2, 3, 7, 8, 9};
    }
    void ordenacionRapida() {
        QFETCH(QList<double>, entrada);
        QFETCH(QList<double>, esperado);
        // Bounds are inclusive indices, so the last one is size minus one. A single element passes
        // 0, 0.
        OrdenacionRapida(entrada.data(), 0, static_cast<int>(entrada.size()) - 1);
        QCOMPARE(entrada, esperado);
    }

    void formatoEspanol() {
        QCOMPARE(Formato::cuenta(3162510), QStringLiteral("3.162.510"));
        QCOMPARE(Formato::cuenta(1500), QStringLiteral("1.500"));
        // Money is 1.50 per bet: 10 bets give 15,00, and 3162510 bets give 4743765,00. It is
        // written with a decimal comma and no thousands separator.
        QCOMPARE(Formato::dinero(10), QStringLiteral("15,00 Euros"));
        QCOMPARE(Formato::dinero(0), QStringLiteral("0,00 Euros"));
        QCOMPARE(Formato::dinero(3162510), QStringLiteral("4743765,00 Euros"));
        QCOMPARE(Formato::leerCuenta(QStringLiteral("3.162.510")), std::int64_t(3162510));
    }

    // Lo que hacen los dos programas al arrancar: el español manda aunque el escritorio esté en inglés o
    // en el idioma C.
    void idiomaFijadoAlArrancar_data() {
        QTest::addColumn<QLocale>("escritorio");
        QTest::newRow("inglés") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("C") << QLocale::c();
    }
    void idiomaFijadoAlArrancar() {
        QFETCH(QLocale, escritorio);
        // The default locale is set first, so the next comparison proves the desktop formatting is
        // in effect before the switch.
        QLocale::setDefault(escritorio);
        QCOMPARE(Formato::cuenta(8568), QStringLiteral("8,568"));
        Formato::fijarIdiomaEspanol();
        // After fijarIdiomaEspanol the same count uses a dot as thousands separator, and
        // leerCuenta parses it back.
        QCOMPARE(Formato::cuenta(8568), QStringLiteral("8.568"));
        QCOMPARE(Formato::leerCuenta(QStringLiteral("8.568")), std::int64_t(8568));
        // 578 bets at 1.50 give 867,00.
        QCOMPARE(Formato::dinero(578), QStringLiteral("867,00 Euros"));
        QCOMPARE(Formato::dinero(823), QStringLiteral("1234,50 Euros")); // "0.00": sin separador de miles
        QCOMPARE(Formato::fecha(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
        // A plain QLocale() now formats with a decimal comma, so the switch changes the process
        // default and not only Formato.
        QCOMPARE(QLocale().toString(12.5, 'f', 2), QStringLiteral("12,50"));
    }
};

QTEST_GUILESS_MAIN(tst_combinatoria)
#include "tst_combinatoria.moc"
