// La línea de órdenes y el motor tal como lo maneja la ventana dan lo mismo sobre una base con todos los
// filtros encendidos, una reducción con ciclos y número exacto de apuestas, y claves en secuencia.
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/BaseXML.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

class tst_cli_ventana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Each row pairs a test base with the cycle limit given to both the CLI and the engine. The
    // three bases cover all filters with an exact bet count, a percentage reduction, and no
    // filters or reduction at all.
    void mismasApuestasYContadores_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("ciclos");
        QTest::newRow("todos los filtros, 4 (n-1) y 300 apuestas exactas") << "cli_base_filtros.xml" << 3;
        QTest::newRow("todos los filtros, 2 (n-3) al 95 % y al directo") << "cli_base_porcentaje.xml" << 4;
        QTest::newRow("sin filtros ni reducción, al directo") << "cli_base_simple.xml" << 50;
    }
    void mismasApuestasYContadores() {
        QFETCH(QString, base);
        QFETCH(int, ciclos);
        const QString ruta = QStringLiteral(SORTIVEX_DATOS_PRUEBA "/") + base;
        const QString salida = entorno.carpeta.filePath(QStringLiteral("reducidas.txt"));

        // La línea de órdenes, con un límite de tiempo que no llega: paran los ciclos.
        QProcess proceso;
        // --segundos-max is set far beyond the run's length, so only --ciclos-max can stop it,
        // matching the engine run below.
        proceso.start(QStringLiteral(SORTIVEX_CLI),
                      {QStringLiteral("calcular"), ruta, QStringLiteral("--salida"), salida,
                       QStringLiteral("--ciclos-max"), QString::number(ciclos),
                       QStringLiteral("--segundos-max"), QStringLiteral("100000")});
        // Allows up to 240,000 ms (four minutes) for the slowest base; a timeout fails the test.
        QVERIFY(proceso.waitForFinished(240000));
        QCOMPARE(proceso.exitCode(), 0);
        // The summary JSON is taken from the last non-empty stderr line, so any earlier lines on
        // stderr are skipped.
        const QList<QByteArray> lineas = proceso.readAllStandardError().split('\n');
        QByteArray ultima;
        for (const QByteArray& l : lineas)
            if (!l.trimmed().isEmpty()) ultima = l;
        const QJsonObject json = QJsonDocument::fromJson(ultima).object();
        QVERIFY2(!json.isEmpty(), ultima.constData());
        QFile fichero(salida);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QByteArray apuestasCli = fichero.readAll();

        // El motor como lo maneja la ventana: abrir la base, "Calcular" y pulsar parar tras esos ciclos.
        Sesion s;
        InteraccionFalsa interaccion;
        CargarBaseXML(s, ruta, interaccion);
        QVERIFY2(interaccion.mostrados.isEmpty(), qPrintable(interaccion.ultimo()));
        ProgresoNulo progreso;
        EtapasCalculo etapas;
        etapas.ciclosMax = ciclos;
        // The engine gets the same ciclosMax, and its time limit is -1, while the CLI got a time
        // limit it never reaches.
        etapas.segundosMax = -1;
        const ResultadoCalculo r = Calcular(s, progreso, etapas);
        QCOMPARE(r.estado, ResultadoCalculo::Estado::Hecho);
        QByteArray apuestasMotor;
        // Serialises rows 1 to filas() of the reduced system in the same text form as the CLI
        // output file.
        AnadirTextoApuestas(s.SistemaReducido, 1, s.SistemaReducido.filas(), apuestasMotor);

        QCOMPARE(json.value("iniciales").toInteger(), s.apuestasIniciales);
        QCOMPARE(json.value("condicionadas").toInteger(), s.apuestasCondicionadas);
        QCOMPARE(json.value("reducidas").toInteger(), s.apuestasReducidas);
        QCOMPARE(json.value("multiplicador").toInteger(), qint64(s.multiplicadorClave()));
        QCOMPARE(json.value("total_reducidas").toInteger(), s.totalReducidas());
        QCOMPARE(json.value("sistema_completo").toBool(), s.SistemaCompleto);
        // When no reduction ran, as with the simple base, the CLI must report zero cycles.
        QCOMPARE(json.value("ciclos").toInteger(), r.huboReduccion ? etapas.ultimaReduccion.ciclos : 0);
        const QJsonArray eliminadas = json.value("eliminadas_por_filtro").toArray();
        // One count per filter, ten in all, compared position by position.
        QCOMPARE(eliminadas.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(eliminadas[i].toInteger(), qint64(s.EliminadasPorFiltro[i]));
        // The file has one line per bet and key, so its newline count equals totalReducidas().
        QCOMPARE(apuestasCli.count('\n'), s.totalReducidas());
        // Byte-for-byte equality covers numbers, keys, order and line endings at once.
        QCOMPARE(apuestasCli, apuestasMotor);
    }
};

QTEST_GUILESS_MAIN(tst_cli_ventana)
#include "tst_cli_ventana.moc"
