// "config_imp.txt": ida y vuelta, formato exacto de las líneas y ficheros dañados.
#include "Entorno.h"
#include "impresion/ConfigImpresion.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

class PruebaConfigImpresion : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Always writes the same name, so each call replaces the previous content; a write failure
    // aborts the whole run through qFatal. The QFile closes when it goes out of scope, so the
    // bytes are on disk before the path is read.
    QString escribir(const QByteArray& contenido) {
        const QString ruta = QDir(entorno.carpeta.path()).filePath(QStringLiteral("config_imp.txt"));
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::WriteOnly)) qFatal("no se pudo escribir el fichero de prueba");
        fichero.write(contenido);
        return ruta;
    }

  private Q_SLOTS:
    void sinFicheroDaLosValoresPorDefecto() {
        const AjustesImpresion a = LeerConfigImpresion(QDir(entorno.carpeta.path()).filePath("no_esta.txt"));
        // The defaults are 1000 for both margins and 0 for orientation, which is also what
        // AjustesImpresion{} holds.
        QCOMPARE(a.margenSuperior, 1000);
        QCOMPARE(a.margenIzquierdo, 1000);
        QCOMPARE(a.orientacion, 0);
        QCOMPARE(a, AjustesImpresion{});
    }

    // Una tubería sin escritor en lugar del fichero no bloquea el programa: valores por defecto.
    void unaTuberiaDaLosValoresPorDefecto() {
        const QString ruta = QDir(entorno.carpeta.path()).filePath(QStringLiteral("tuberia_imp.txt"));
        // mkfifo creates a named pipe with no writer, and reading it must give the defaults
        // instead of waiting.
        QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        QCOMPARE(LeerConfigImpresion(ruta), AjustesImpresion{});
    }

    void escribeUnNumeroPorLineaConSusBlancosYVuelveALeerse() {
        // Fields go in file order: top margin, left margin, orientation; each value is followed by
        // a blank and CRLF, and non-negative values get a leading blank where a minus sign would
        // go.
        const AjustesImpresion a{500, -200, 1};
        QCOMPARE(TextoConfigImpresion(a), QByteArray(" 500 \r\n-200 \r\n 1 \r\n"));
        QCOMPARE(LeerConfigImpresion(escribir(TextoConfigImpresion(a))), a);
    }

    void ficherosDanados_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("superior");
        QTest::addColumn<int>("izquierdo");
        QTest::addColumn<int>("orientacion");
        QTest::newRow("vacío: todo por defecto") << QByteArray() << 1000 << 1000 << 0;
        QTest::newRow("solo una línea: las otras por defecto") << QByteArray("250\n") << 250 << 1000 << 0;
        QTest::newRow("basura en la segunda: se queda la primera")
            << QByteArray("300\r\nabc\r\n1\r\n") << 300 << 1000 << 0;
        QTest::newRow("basura en la primera: nada se toma")
            << QByteArray("x\r\n10\r\n1\r\n") << 1000 << 1000 << 0;
        QTest::newRow("blancos alrededor y finales LF") << QByteArray("  -40  \n 60\n1 \n") << -40 << 60 << 1;
        // An unknown orientation is the only value set back to its default; the margins on the
        // lines before it are kept.
        QTest::newRow("orientación fuera de la lista: por defecto")
            << QByteArray("1\r\n2\r\n7\r\n") << 1 << 2 << 0;
        // 99999999999 does not fit in an int, so it is treated as unreadable and the first line
        // gives nothing.
        QTest::newRow("número que no cabe en un entero")
            << QByteArray("99999999999\r\n") << 1000 << 1000 << 0;
        // 5000 bytes with no line break at all still give the defaults.
        QTest::newRow("binario sin saltos de línea") << QByteArray(5000, '\x01') << 1000 << 1000 << 0;
    }
    void ficherosDanados() {
        QFETCH(QByteArray, contenido);
        const AjustesImpresion a = LeerConfigImpresion(escribir(contenido));
        QTEST(a.margenSuperior, "superior");
        QTEST(a.margenIzquierdo, "izquierdo");
        QTEST(a.orientacion, "orientacion");
    }

    void margenes_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("número con signo") << QStringLiteral("-200") << -200;
        // A leading plus is accepted, while a lone sign, letters or blanks all give 1000.
        QTest::newRow("con más delante") << QStringLiteral("+35") << 35;
        QTest::newRow("solo el signo vuelve a 1000") << QStringLiteral("-") << 1000;
        QTest::newRow("letras vuelven a 1000") << QStringLiteral("abc") << 1000;
        QTest::newRow("en blanco vuelve a 1000") << QStringLiteral("   ") << 1000;
    }
    void margenes() {
        QFETCH(QString, texto);
        QTEST(ValidarMargen(texto), "valor");
    }
};

QTEST_GUILESS_MAIN(PruebaConfigImpresion)
#include "tst_configImpresion.moc"
