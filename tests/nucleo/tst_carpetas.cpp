// Dónde busca el programa su manual: junto al ejecutable (árbol de compilación) o en ../share/sortivex
// (instalación con el programa en bin/); vacío si no está, que es cuando la ayuda da el mensaje 40.
#include "Entorno.h"
#include "nucleo/Carpetas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class PruebaCarpetas : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Each row lists the files and folders to create under a temporary root that always has bin,
    // plus the root-relative path ayudaJuntoA should return, or empty. Only bin/ayudaSORTIVEX.pdf
    // and share/sortivex/ayudaSORTIVEX.pdf are found, the one in bin wins when both exist, and
    // folders with the manual's name are rejected.
    void ayudaJuntoAlPrograma_data() {
        QTest::addColumn<QStringList>("ficheros");
        QTest::addColumn<QStringList>("carpetas");
        QTest::addColumn<QString>("esperada");
        const QString junto = QStringLiteral("bin/ayudaSORTIVEX.pdf");
        const QString instalada = QStringLiteral("share/sortivex/ayudaSORTIVEX.pdf");
        QTest::newRow("el manual junto al programa se encuentra")
            << QStringList{junto} << QStringList{} << junto;
        QTest::newRow("el manual instalado en share/sortivex se encuentra")
            << QStringList{instalada} << QStringList{} << instalada;
        QTest::newRow("junto al programa gana al instalado")
            << QStringList{junto, instalada} << QStringList{} << junto;
        QTest::newRow("sin manual no hay ruta") << QStringList{} << QStringList{} << QString();
        QTest::newRow("una carpeta con el nombre del manual no es el manual")
            << QStringList{} << QStringList{junto, instalada} << QString();
        QTest::newRow("el manual en otra carpeta no cuenta")
            << QStringList{QStringLiteral("share/ayudaSORTIVEX.pdf"),
                           QStringLiteral("docs/ayudaSORTIVEX.pdf")}
            << QStringList{} << QString();
    }
    void ayudaJuntoAlPrograma() {
        QFETCH(QStringList, ficheros);
        QFETCH(QStringList, carpetas);
        QFETCH(QString, esperada);
        QTemporaryDir raiz;
        const QDir dir(raiz.path());
        // bin always exists because it is the folder passed as the program's location.
        QVERIFY(dir.mkpath(QStringLiteral("bin")));
        for (const QString& carpeta : carpetas)
            QVERIFY(dir.mkpath(carpeta));
        for (const QString& relativa : ficheros) {
            // Parent folders are made first so nested paths such as
            // share/sortivex/ayudaSORTIVEX.pdf can be written.
            QVERIFY(dir.mkpath(QFileInfo(dir.filePath(relativa)).path()));
            QFile f(dir.filePath(relativa));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n");
        }
        // A match must equal the cleaned absolute path, so the installed case has to come back as
        // root/share/sortivex/ayudaSORTIVEX.pdf, not through bin/...
        const QString ruta = Carpetas::ayudaJuntoA(dir.filePath(QStringLiteral("bin")));
        if (esperada.isEmpty())
            QVERIFY2(ruta.isEmpty(), qPrintable(ruta));
        else
            QCOMPARE(ruta, QDir::cleanPath(QFileInfo(dir.filePath(esperada)).absoluteFilePath()));
    }
};

QTEST_GUILESS_MAIN(PruebaCarpetas)
#include "tst_carpetas.moc"
