/*
 * Checks the numbered message catalogue and the seeded random generator. Mensaje returns fixed
 * text for 1 to 63 and a common fallback for anything else, and some messages are pieces meant to
 * be joined around a number. Aleatorio must repeat its sequence for equal seeds.
 */
#include "nucleo/Aleatorio.h"
#include "nucleo/Mensaje.h"

#include <QTest>

class tst_mensaje : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fueraDelCatalogo() {
        QCOMPARE(Mensaje(0), QStringLiteral("ERROR 1"));
        QCOMPARE(Mensaje(64), QStringLiteral("ERROR 1"));
        QCOMPARE(Mensaje(-3), QStringLiteral("ERROR 1"));
        // Every in-range number must have its own text, so none may fall through to the fallback.
        for (int n = 1; n <= 63; ++n)
            QVERIFY2(Mensaje(n) != QStringLiteral("ERROR 1"), qPrintable(QString::number(n)));
    }
    void compuestos() {
        QCOMPARE(Mensaje(5),
                 QStringLiteral("AVISO: Se han detectado valores distintos de (01,02,...,54) al importar "
                                "algunas apuestas, \r\ndichos caracteres han sido sustituidos por el 01."));
        QCOMPARE(Mensaje(5).count(QStringLiteral("\r\n")), 1);
        QCOMPARE(Mensaje(6),
                 QStringLiteral("AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: "
                                "010203040506 o 0102030405*06 o 01,02,03,04,05+06 o 01 02 03 04 05 06"));
        // Messages 3 and 4 are the two halves of one sentence, with the bet limit placed between
        // them.
        QCOMPARE(Mensaje(3) + QString::number(3162510) + Mensaje(4),
                 QStringLiteral("SOLO SE PUEDEN IMPORTAR 3162510 APUESTAS"));
        QCOMPARE(
            Mensaje(24) + "7" + Mensaje(26),
            QStringLiteral("ERROR en GRUPO7 : No ha marcado ningún número y hay aciertos seleccionados"));
    }
    // La misma semilla da la misma secuencia, y las fracciones caen en [0, 1).
    void aleatorioRepetible() {
        Aleatorio a, b;
        a.reiniciar(1234);
        b.reiniciar(1234);
        for (int i = 0; i < 1000; ++i) {
            const double x = a.fraccion();
            QCOMPARE(x, b.fraccion());
            QVERIFY(x >= 0.0 && x < 1.0);
        }
        // Primera salida de mt19937 con la semilla por defecto 5489: 3499211612 y 581869302.
        a.reiniciar(5489);
        // The fraction joins the top 27 bits of one 32-bit draw with the top 26 bits of the next
        // into a 53-bit integer, the first part times 2^26 plus the second. Dividing by 2^53 keeps
        // the result in [0, 1).
        QCOMPARE(a.fraccion(), ((3499211612u >> 5) * 67108864.0 + (581869302u >> 6)) / 9007199254740992.0);
    }
};

QTEST_GUILESS_MAIN(tst_mensaje)
#include "tst_mensaje.moc"
