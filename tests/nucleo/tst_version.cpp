// Web del programa: la que se fijó al compilar, o la de SORTIVEX_URL_WEB, siempre con esquema y sin la
// barra final; sin esquema en los informes.
#include "nucleo/Version.h"

#include <QTest>
#include <QUrl>

class PruebaVersion : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // QTest runs cleanup after every test function, so a variable set by one data row never leaks
    // into the next.
    void cleanup() { qunsetenv("SORTIVEX_URL_WEB"); }

    void sinVariableEsLaDeLaCompilacion() {
        qunsetenv("SORTIVEX_URL_WEB");
        // The expected value is built with the normalisation under test: trim, add https when
        // there is no scheme, and drop every trailing slash.
        QString esperada = DireccionWebCompilada().trimmed();
        if (!esperada.contains(QStringLiteral("://"))) esperada.prepend(QStringLiteral("https://"));
        while (esperada.endsWith(QLatin1Char('/')))
            esperada.chop(1);
        QCOMPARE(DireccionWebPrograma(), esperada);
        const QUrl url(DireccionWebPrograma());
        QVERIFY(url.isValid());
        // A normalised address must parse as a URL with a host, and this holds for the compiled-in
        // value too.
        QVERIFY(!url.host().isEmpty());
        // Una variable vacía o en blanco no cuenta.
        qputenv("SORTIVEX_URL_WEB", "   ");
        QCOMPARE(DireccionWebPrograma(), esperada);
    }

    void laVariableDeEntornoManda_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("web");
        QTest::newRow("completa, tal cual")
            << QByteArray("https://juego.example.org") << QStringLiteral("https://juego.example.org")
            << QStringLiteral("juego.example.org");
        QTest::newRow("sin esquema: se le pone https")
            << QByteArray("juego.example.org") << QStringLiteral("https://juego.example.org")
            << QStringLiteral("juego.example.org");
        // Surrounding spaces are trimmed and the http scheme is kept. WebPrograma drops only the
        // scheme, keeping the port and path.
        QTest::newRow("http se respeta y la barra final se quita")
            << QByteArray(" http://localhost:8080/sortivex/ ")
            << QStringLiteral("http://localhost:8080/sortivex") << QStringLiteral("localhost:8080/sortivex");
    }
    void laVariableDeEntornoManda() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, direccion);
        QFETCH(QString, web);
        // qputenv takes the raw bytes, so the spaces in the third row reach the program untouched.
        qputenv("SORTIVEX_URL_WEB", variable);
        QCOMPARE(DireccionWebPrograma(), direccion);
        QCOMPARE(WebPrograma(), web);
    }
};

QTEST_GUILESS_MAIN(PruebaVersion)
#include "tst_version.moc"
