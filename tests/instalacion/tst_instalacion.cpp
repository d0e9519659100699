// Instalación: "cmake --install" con DESTDIR y prefijo /usr deja los programas, el icono, la entrada del
// menú, los metadatos y la página de manual donde los buscan el escritorio y man; los validadores de
// freedesktop y AppStream los aceptan y el sortivex-cli instalado arranca.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// estado is the exit code, or -1 after a timeout, a crash or a failed start; texto holds the
// merged output or the Qt error string.
struct Salida {
    int estado = -1;
    QString texto;
};

// An empty environment leaves the inherited one in place. Output and errors share one channel, so
// a failure message shows both.
Salida Ejecutar(const QString& programa, const QStringList& argumentos,
                const QProcessEnvironment& entorno = {}) {
    QProcess proceso;
    if (!entorno.isEmpty()) proceso.setProcessEnvironment(entorno);
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.start(programa, argumentos);
    // After two minutes the result is -1 with the error string instead of output.
    if (!proceso.waitForFinished(120000)) return {-1, proceso.errorString()};
    // A crash counts as -1 whatever exitCode reports.
    return {proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1,
            QString::fromUtf8(proceso.readAll())};
}

// Ancho y alto de un PNG, leídos de su cabecera IHDR.
QSize TamanoPng(const QString& ruta) {
    // Any failure returns an invalid QSize, which never equals 256 by 256. That covers an
    // unreadable file, fewer than 24 bytes, no PNG signature, or IHDR not being the first chunk.
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return {};
    const QByteArray d = fichero.read(24);
    if (d.size() < 24 || !d.startsWith("\x89PNG\r\n\x1a\n") || d.mid(12, 4) != "IHDR") return {};
    // Reads a big-endian 32-bit value starting at byte i; the width is at 16 and the height at 20.
    auto numero = [&](int i) {
        return (quint8(d[i]) << 24) | (quint8(d[i + 1]) << 16) | (quint8(d[i + 2]) << 8) | quint8(d[i + 3]);
    };
    return QSize(int(numero(16)), int(numero(20)));
}

} // namespace

class PruebaInstalacion : public QObject {
    Q_OBJECT
    QTemporaryDir destino;
    QString usr;

  private Q_SLOTS:
    // Installs once before every test, and all later tests read from usr, which is set only after
    // cmake succeeds.
    void initTestCase() {
        QVERIFY(destino.isValid());
        auto entorno = QProcessEnvironment::systemEnvironment();
        // DESTDIR puts the /usr prefix inside the temporary folder, so nothing lands in the real
        // /usr.
        entorno.insert(QStringLiteral("DESTDIR"), destino.path());
        const Salida salida = Ejecutar(QStringLiteral(SORTIVEX_CMAKE),
                                       {QStringLiteral("--install"), QStringLiteral(SORTIVEX_BUILD),
                                        QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                       entorno);
        QVERIFY2(salida.estado == 0, qPrintable(salida.texto));
        usr = QDir(destino.path()).filePath(QStringLiteral("usr"));
    }

    void cadaFicheroEnSuSitio_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("ejecutable");
        QTest::newRow("el programa") << QStringLiteral("bin/sortivex") << true;
        QTest::newRow("la línea de órdenes") << QStringLiteral("bin/sortivex-cli") << true;
        QTest::newRow("la entrada del menú")
            << QStringLiteral("share/applications/sortivex.desktop") << false;
        QTest::newRow("el icono SVG")
            << QStringLiteral("share/icons/hicolor/scalable/apps/sortivex.svg") << false;
        QTest::newRow("el icono PNG")
            << QStringLiteral("share/icons/hicolor/256x256/apps/sortivex.png") << false;
        QTest::newRow("los metadatos AppStream")
            << QStringLiteral("share/metainfo/example.sortivex.sortivex.metainfo.xml") << false;
        QTest::newRow("la página de manual de la línea de órdenes")
            << QStringLiteral("share/man/man1/sortivex-cli.1.gz") << false;
        QTest::newRow("la página de manual del programa")
            << QStringLiteral("share/man/man1/sortivex.1.gz") << false;
        QTest::newRow("los sorteos incluidos")
            << QStringLiteral("share/sortivex/el-gordo-2005-2026.csv") << false;
        QTest::newRow("el copyright del paquete") << QStringLiteral("share/doc/sortivex/copyright") << false;
        QTest::newRow("el registro de cambios") << QStringLiteral("share/doc/sortivex/changelog.gz") << false;
    }
    void cadaFicheroEnSuSitio() {
        QFETCH(QString, ruta);
        QFETCH(bool, ejecutable);
        const QFileInfo info(QDir(usr).filePath(ruta));
        // The file must exist and be non-empty; the path becomes the failure message.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(ruta));
        // The executable bit must match: set for both programs, clear for every data file.
        QCOMPARE(info.isExecutable(), ejecutable);
    }

    void elManualVaConLosDatos() {
        const QString generado = QStringLiteral(SORTIVEX_BUILD "/src/app/ayudaSORTIVEX.pdf");
        const QString instalado = QDir(usr).filePath(QStringLiteral("share/sortivex/ayudaSORTIVEX.pdf"));
        QVERIFY2(QFileInfo::exists(generado), qPrintable(generado));
        QVERIFY2(QFileInfo::exists(instalado), qPrintable(instalado));
        // Equal sizes tie the installed manual to the one built in the build tree.
        QCOMPARE(QFileInfo(instalado).size(), QFileInfo(generado).size());
    }

    void elIconoPngMide256() {
        QCOMPARE(
            TamanoPng(QDir(usr).filePath(QStringLiteral("share/icons/hicolor/256x256/apps/sortivex.png"))),
            QSize(256, 256));
    }

    void losValidadoresAceptanLaEntradaYLosMetadatos_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("desktop-file-validate") << QStringLiteral("desktop-file-validate") << QStringList{}
                                               << QStringLiteral("share/applications/sortivex.desktop");
        QTest::newRow("appstreamcli validate")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
            << QStringLiteral("share/metainfo/example.sortivex.sortivex.metainfo.xml");
    }
    void losValidadoresAceptanLaEntradaYLosMetadatos() {
        QFETCH(QString, programa);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, ruta);
        // Los instala scripts/instalar-dependencias.sh (desktop-file-utils y appstream).
        const QString ejecutable = QStandardPaths::findExecutable(programa);
        // A missing validator fails the test instead of skipping it.
        QVERIFY2(!ejecutable.isEmpty(), qPrintable(programa + QStringLiteral(" no está instalado")));
        // argumentos is a fetched copy, so appending the path leaves the test data untouched.
        const Salida salida = Ejecutar(ejecutable, argumentos << QDir(usr).filePath(ruta));
        QVERIFY2(salida.estado == 0, qPrintable(salida.texto));
        // desktop-file-validate avisa sin fallar: no debe decir nada.
        if (programa == QStringLiteral("desktop-file-validate"))
            QVERIFY2(salida.texto.trimmed().isEmpty(), qPrintable(salida.texto));
    }

    void laLineaDeOrdenesInstaladaArranca() {
        const Salida salida =
            Ejecutar(QDir(usr).filePath(QStringLiteral("bin/sortivex-cli")), {QStringLiteral("--version")});
        QCOMPARE(salida.estado, 0);
        QVERIFY2(salida.texto.contains(QStringLiteral(SORTIVEX_VERSION)), qPrintable(salida.texto));
    }

    // El sortivex-cli instalado encuentra los sorteos incluidos en ../share/sortivex: un jugador sin
    // histórico empieza con los 1.114.
    void losSorteosIncluidosSeEncuentranInstalados() {
        // An empty data folder means the player has no history of their own.
        QTemporaryDir datos;
        auto entorno = QProcessEnvironment::systemEnvironment();
        // Removing the override makes the binary look for the draws relative to its own installed
        // location.
        entorno.remove(QStringLiteral("SORTIVEX_SORTEOS_INCLUIDOS"));
        entorno.insert(QStringLiteral("SORTIVEX_CARPETA"), datos.path());
        QFile apuestas(datos.filePath(QStringLiteral("apuestas.txt")));
        QVERIFY(apuestas.open(QIODevice::WriteOnly));
        // One bet of six numbers, ending in CRLF.
        apuestas.write("01 02 03 04 05 06\r\n");
        apuestas.close();
        const Salida salida = Ejecutar(QDir(usr).filePath(QStringLiteral("bin/sortivex-cli")),
                                       {QStringLiteral("historico"), QStringLiteral("escrutar"),
                                        apuestas.fileName(), QStringLiteral("--json")},
                                       entorno);
        QCOMPARE(salida.estado, 0);
        QVERIFY2(salida.texto.contains(QStringLiteral("\"sorteos\": 1114")), qPrintable(salida.texto));
    }
};

QTEST_GUILESS_MAIN(PruebaInstalacion)
#include "tst_instalacion.moc"
