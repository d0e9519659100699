// sortivex-cli historico: importar, filtros y escrutar sobre históricos sintéticos escritos por la prueba.
#include "EjecucionCli.h"
#include "Entorno.h"
#include "ServidorLocal.h"
#include "SorteosPrueba.h"
#include "evaluacion/Escrutinio.h"
#include "nucleo/Progreso.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

using Ejecucion = EjecucionCli;

// Prefixes every argument list with the historico subcommand, so each test names only the action
// and its options; the second argument given to EjecutarCli is 60000 for every run in this file.
Ejecucion Ejecutar(const QStringList& argumentos) {
    return EjecutarCli(QStringList{QStringLiteral("historico")} + argumentos, 60000);
}

// Succeeds only if the file opens and every byte is written; QFile in WriteOnly mode truncates an
// existing file, and an empty array still succeeds because write returns 0, which equals size 0.
bool Escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
}

} // namespace

// Each slot runs the sortivex-cli historico actions in a child process and checks exit status,
// standard output and standard error, and sometimes the history file written under RutaHistorico,
// which the slots share.
class tst_cliHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Builds paths inside the test environment's folder for the input files the slots write before
    // calling the CLI.
    QString ruta(const char* nombre) const { return entorno.carpeta.filePath(QString::fromUtf8(nombre)); }

  private Q_SLOTS:
    // Importar dos veces: la segunda solo trae repetidos; el histórico queda en la carpeta de datos.
    void importar() {
        const Sorteos sorteos = SorteosAlAzar(30, 4);
        QByteArray texto = "FECHA;N1;N2;N3;N4;N5;CLAVE\r\n" + TextoSorteos(sorteos) + "1 2 3 4 5 10\r\n";
        QVERIFY(Escribir(ruta("resultados.csv"), texto));
        Ejecucion e = Ejecutar({QStringLiteral("importar"), ruta("resultados.csv")});
        QCOMPARE(e.estado, 0);
        QCOMPARE(e.salida,
                 QStringLiteral("30 sorteos nuevos, 0 repetidos, 2 líneas no válidas (líneas 1, 32)\r\n"));
        // The same file is imported again: all thirty draws are already stored, so the report
        // moves them from new to repeated and keeps the same two invalid lines.
        e = Ejecutar({QStringLiteral("importar"), ruta("resultados.csv")});
        QCOMPARE(e.salida,
                 QStringLiteral("0 sorteos nuevos, 30 repetidos, 2 líneas no válidas (líneas 1, 32)\r\n"));
        // The stored history must equal exactly the thirty generated draws, which shows that the
        // second import added nothing.
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos, sorteos);

        // A missing input file is a runtime failure with status 1 and a message on standard error,
        // not a usage error.
        e = Ejecutar({QStringLiteral("importar"), ruta("no-existe.txt")});
        QCOMPARE(e.estado, 1);
        QVERIFY(!e.errores.isEmpty());
    }

    // Un sorteo nuevo sobre un histórico con una nota a mano y una línea con un 55: las dos siguen, se
    // cuentan, y otro resultado del mismo día se queda fuera con su línea en el mensaje.
    void importarConservaLasLineas() {
        // The history is written directly, bypassing the CLI, with one valid draw, a hand-written
        // note and a line containing 55; the expected report counts the last two as lines that are
        // not draws.
        QVERIFY(Escribir(RutaHistorico(), "01/01/2020 01 02 03 04 05 6\r\n# revisar\r\n"
                                          "01/01/2020 55 02 03 04 05 6\r\n"));
        // The second input line has the same date as the stored draw but different numbers, so it
        // is reported as a conflict instead of replacing the stored draw.
        QVERIFY(Escribir(ruta("nuevos.txt"), "08/01/2020 10 20 30 40 50 1\n01/01/2020 11 12 13 14 15 1\n"));
        const Ejecucion e = Ejecutar({QStringLiteral("importar"), ruta("nuevos.txt")});
        QCOMPARE(e.estado, 0);
        QCOMPARE(e.salida,
                 QStringLiteral("1 sorteo nuevo, 0 repetidos, 1 en conflicto, 0 líneas no válidas\r\n"
                                "En conflicto: 01/01/2020 11 12 13 14 15 1 (en el histórico: "
                                "01/01/2020 01 02 03 04 05 6)\r\n"
                                "El histórico conserva 2 líneas que no son sorteos\r\n"));
        QFile f(RutaHistorico());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The new 08/01/2020 draw comes first, and the original three lines follow unchanged and
        // in order, including the note and the 55 line; the conflicting draw is not written.
        QCOMPARE(f.readAll(), QByteArray("08/01/2020 10 20 30 40 50 1\r\n01/01/2020 01 02 03 04 05 6\r\n"
                                         "# revisar\r\n01/01/2020 55 02 03 04 05 6\r\n"));
        f.close();
        // The history file is shared by every slot, so it is removed to leave a clean state for
        // the next ones.
        QFile::remove(RutaHistorico());
    }

    // El JSON suma, sorteo a sorteo del periodo, lo que da el escrutador.
    void escrutarJson_data() {
        QTest::addColumn<QStringList>("periodo");
        QTest::addColumn<int>("sorteos");
        // Each row gives the extra period arguments and the number of draws the CLI must report
        // for them out of the 200 generated.
        QTest::newRow("todos") << QStringList{} << 200;
        QTest::newRow("los 52 últimos") << QStringList{"--ultimos", "52"} << 52;
        QTest::newRow("desde una fecha") << QStringList{"--desde", "2026-01-01"} << 50;
    }
    void escrutarJson() {
        QFETCH(QStringList, periodo);
        QFETCH(int, sorteos);
        const Sorteos historico = SorteosAlAzar(200, 8);
        QVERIFY(Escribir(ruta("sorteos.txt"), TextoSorteos(historico)));
        // The same 300 combinations go both into an in-process bet table and into the text file
        // given to the CLI, so both sides score identical bets.
        TablaApuestas apuestas(6);
        QByteArray texto;
        for (const Sorteo& s : SorteosAlAzar(300, 9)) {
            apuestas.anadirFila(s.combinacion.data());
            texto += QStringLiteral("%1 %2 %3 %4 %5 %6\r\n")
                         .arg(s.combinacion[0])
                         .arg(s.combinacion[1])
                         .arg(s.combinacion[2])
                         .arg(s.combinacion[3])
                         .arg(s.combinacion[4])
                         .arg(s.combinacion[5])
                         .toUtf8();
        }
        QVERIFY(Escribir(ruta("apuestas.txt"), texto));
        // The draws come from the sorteos.txt file passed with --sorteos rather than from the
        // shared history, and the period arguments of the row are appended at the end.
        const Ejecucion e =
            Ejecutar(QStringList{QStringLiteral("escrutar"), ruta("apuestas.txt"), QStringLiteral("--json"),
                                 QStringLiteral("--sorteos"), ruta("sorteos.txt")} +
                     periodo);
        QCOMPARE(e.estado, 0);
        const QJsonObject json = QJsonDocument::fromJson(e.salida.toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("sorteos")).toInt(), sorteos);
        std::array<std::int64_t, 12> suma{};
        std::int64_t reintegros = 0;
        ProgresoNulo progreso;
        // The expected totals come from the first `sorteos` entries of the generated list, so each
        // period row must select exactly those draws for the sums to match.
        for (int s = 0; s < sorteos; ++s) {
            ResultadoEscrutinio r;
            // The escrutinio library is run once for each draw, with a progress object that
            // reports nothing, and its category counts and reintegros are added up.
            Escrutar(apuestas, historico[static_cast<std::size_t>(s)].combinacion, r, progreso);
            for (int k = 0; k < 12; ++k)
                suma[k] += r.categorias[k];
            reintegros += r.reintegros;
        }
        const QJsonObject categorias = json.value(QStringLiteral("categorias")).toObject();
        // Twelve category counters are summed, but the JSON must have exactly eight keys, named
        // "1" to "8", and only those eight are compared.
        QCOMPARE(categorias.size(), 8);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(categorias.value(QString::number(k + 1)).toInteger(), suma[k]);
        QCOMPARE(json.value(QStringLiteral("reintegros")).toInteger(), reintegros);
    }

    // Los filtros de una base: el mismo bloque que el resumen de filtros de la ventana, o su JSON.
    void filtros() {
        QVERIFY(Escribir(ruta("sorteos.txt"), TextoSorteos(SorteosAlAzar(100, 2))));
        // The base XML comes from the test data folder, and --ultimos=40 checks the form of the
        // option that uses an equals sign.
        const QStringList llamada{
            QStringLiteral("filtros"), QStringLiteral(SORTIVEX_DATOS_PRUEBA "/cli_base_filtros.xml"),
            QStringLiteral("--sorteos"), ruta("sorteos.txt"), QStringLiteral("--ultimos=40")};
        const Ejecucion e = Ejecutar(llamada);
        QCOMPARE(e.estado, 0);
        // The text output must start with the history heading and a period line whose label is
        // padded to 19 columns before the colon.
        QVERIFY2(
            e.salida.startsWith(QStringLiteral("HISTORICO DE SORTEOS\r\n\r\n"
                                               "Periodo            : Últimos 40 sorteos (40 sorteos)\r\n")),
            qPrintable(e.salida));
        QVERIFY2(e.salida.contains(QStringLiteral(" de 40 sorteos)\r\n")), qPrintable(e.salida));
        QVERIFY(e.salida.contains(QStringLiteral("Todos juntos       : ")));

        // The same call is repeated with --json, so the text and JSON results describe the same 40
        // draws.
        const Ejecucion j = Ejecutar(llamada + QStringList{QStringLiteral("--json")});
        QCOMPARE(j.estado, 0);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(j.salida.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.value(QStringLiteral("sorteos")).toInt(), 40);
        QCOMPARE(json.value(QStringLiteral("periodo")).toString(), QStringLiteral("Últimos 40 sorteos"));
        const QJsonArray filtros = json.value(QStringLiteral("filtros")).toArray();
        QVERIFY(!filtros.isEmpty());
        // Cada filtro del JSON es una línea del texto con la misma cuenta.
        for (const QJsonValue& v : filtros) {
            const QJsonObject filtro = v.toObject();
            const QString linea =
                filtro.value(QStringLiteral("nombre")).toString().leftJustified(19) + QStringLiteral(": ");
            const int desde = static_cast<int>(e.salida.indexOf(linea));
            QVERIFY2(desde >= 0, qPrintable(linea));
            // Only the text line that starts at the match is checked, up to the next CRLF, and it
            // must contain the same number of passing draws that the JSON reports, out of 40.
            QVERIFY(e.salida.mid(desde)
                        .section(QStringLiteral("\r\n"), 0, 0)
                        .contains(QStringLiteral("(%1 de 40 sorteos)")
                                      .arg(filtro.value(QStringLiteral("pasan")).toInt())));
        }
        QVERIFY(e.salida.contains(QStringLiteral("Todos juntos       : ")));
        QVERIFY(json.contains(QStringLiteral("todos_juntos")));
    }

    // Every row uses a file that does not exist, yet must end with status 2 and usage text, so the
    // arguments are rejected before any file is read; runtime failures elsewhere in this file use
    // status 1.
    void malHechas_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        QTest::newRow("sin acción") << QStringList{} << 2;
        QTest::newRow("acción desconocida") << QStringList{"borrar", "a.txt"} << 2;
        QTest::newRow("sin fichero") << QStringList{"escrutar"} << 2;
        // 31/02/2024 has a valid format but is not a real calendar date.
        QTest::newRow("fecha imposible") << QStringList{"escrutar", "a.txt", "--desde", "31/02/2024"} << 2;
        QTest::newRow("dos periodos")
            << QStringList{"escrutar", "a.txt", "--desde", "01/01/2024", "--ultimos", "5"} << 2;
        QTest::newRow("últimos 0") << QStringList{"escrutar", "a.txt", "--ultimos", "0"} << 2;
        QTest::newRow("json al importar") << QStringList{"importar", "a.txt", "--json"} << 2;
        QTest::newRow("json con valor") << QStringList{"escrutar", "a.txt", "--json=1"} << 2;
        QTest::newRow("opción de otra orden") << QStringList{"escrutar", "a.txt", "--ganadora", "1"} << 2;
        // The same option is given once as two separate arguments and once in the --option=value
        // form, and this still counts as a repeat.
        QTest::newRow("opción repetida")
            << QStringList{"escrutar", "a.txt", "--sorteos", "x", "--sorteos=y"} << 2;
        QTest::newRow("sin valor") << QStringList{"filtros", "b.xml", "--ultimos"} << 2;
        QTest::newRow("sobra un fichero") << QStringList{"importar", "a.txt", "b.txt"} << 2;
        QTest::newRow("periodo al importar") << QStringList{"importar", "a.txt", "--ultimos", "5"} << 2;
        QTest::newRow("un fichero a incluidos") << QStringList{"incluidos", "a.txt"} << 2;
        QTest::newRow("json al actualizar") << QStringList{"actualizar", "--json"} << 2;
    }
    void malHechas() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, estado);
        QVERIFY(e.errores.contains(QStringLiteral("Uso:")));
    }

    // Un histórico que no se puede leer (de más de 8 MB) no se escribe encima: estado 1 y el fichero igual.
    void importarSobreUnHistoricoQueNoSeLee() {
        {
            QFile f(RutaHistorico());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 8 << 20 is 8,388,608 bytes, so the file ends up one byte over the 8 MB limit; the
            // inner block closes the file before its modification time is read.
            QVERIFY(f.resize((8 << 20) + 1));
        }
        const QDateTime antes = QFileInfo(RutaHistorico()).lastModified();
        QVERIFY(Escribir(ruta("nuevos.txt"), "08/01/2020 10 20 30 40 50 1\n"));
        const Ejecucion e = Ejecutar({QStringLiteral("importar"), ruta("nuevos.txt")});
        QCOMPARE(e.estado, 1);
        QVERIFY2(
            e.errores.contains(QStringLiteral("No se puede leer el histórico de sorteos ") + RutaHistorico()),
            qPrintable(e.errores));
        // The same size and the same modification time show that the failed import did not rewrite
        // the oversized history.
        QCOMPARE(QFileInfo(RutaHistorico()).size(), qint64{(8 << 20) + 1});
        QCOMPARE(QFileInfo(RutaHistorico()).lastModified(), antes);
        QFile::remove(RutaHistorico());
    }

    // La ayuda también vale detrás de historico.
    void ayuda() {
        // --help after an action must still exit with status 0 and print the usage line for that
        // action.
        const Ejecucion e = Ejecutar({QStringLiteral("filtros"), QStringLiteral("--help")});
        QCOMPARE(e.estado, 0);
        QVERIFY(e.salida.contains(QStringLiteral("historico filtros BASE.xml [PERIODO] [--json]")));
    }

    // Un jugador nuevo ve los 1.114 sorteos publicados sin importar nada; si luego vacía el histórico, sigue
    // vacío.
    void jugadorNuevo() {
        // There is no history file at the start, so escrutar must fall back to the included draws
        // that the environment variable points at.
        QFile::remove(RutaHistorico());
        QVERIFY(Escribir(ruta("apuestas.txt"), "01 02 03 04 05 06\r\n"));
        QProcess proceso;
        QProcessEnvironment entornoCli = QProcessEnvironment::systemEnvironment();
        entornoCli.insert(QStringLiteral("SORTIVEX_SORTEOS_INCLUIDOS"),
                          QStringLiteral(SORTIVEX_SORTEOS_PUBLICADOS));
        proceso.setProcessEnvironment(entornoCli);
        const QStringList escrutar{QStringLiteral("historico"), QStringLiteral("escrutar"),
                                   ruta("apuestas.txt"), QStringLiteral("--json")};
        Ejecucion e = EjecutarCli(proceso, escrutar);
        QCOMPARE(e.estado, 0);
        QCOMPARE(QJsonDocument::fromJson(e.salida.toUtf8()).object().value(QStringLiteral("sorteos")).toInt(),
                 1114);
        // After that first run, the included draws have been written to the history file.
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos.size(), std::size_t{1114});

        // An empty history file now exists, so the included draws are not loaded again: escrutar
        // fails with status 1, and the file stays at zero bytes.
        QVERIFY(Escribir(RutaHistorico(), {}));
        e = EjecutarCli(proceso, escrutar);
        QCOMPARE(e.estado, 1);
        QVERIFY2(e.errores.contains(QStringLiteral("No hay sorteos en el histórico")), qPrintable(e.errores));
        QCOMPARE(QFileInfo(RutaHistorico()).size(), qint64{0});
        QFile::remove(RutaHistorico());
    }

    // Los sorteos incluidos sobre un histórico con una nota, un sorteo a mano y otro resultado del último día
    // publicado: todo se queda y el conflicto se dice.
    void incluidosConservaLoDelJugador() {
        // The hand-written history has a draw dated after the published ones, a draw on the last
        // published date with different numbers, and a note.
        const QByteArray propio = "01/01/2030 01 02 03 04 05 6\r\n16/08/2026 01 02 03 04 05 0\r\n# nota\r\n";
        QVERIFY(Escribir(RutaHistorico(), propio));
        QProcess proceso;
        QProcessEnvironment entornoCli = QProcessEnvironment::systemEnvironment();
        entornoCli.insert(QStringLiteral("SORTIVEX_SORTEOS_INCLUIDOS"),
                          QStringLiteral(SORTIVEX_SORTEOS_PUBLICADOS));
        proceso.setProcessEnvironment(entornoCli);
        const Ejecucion e = EjecutarCli(proceso, {QStringLiteral("historico"), QStringLiteral("incluidos")});
        QCOMPARE(e.estado, 0);
        QVERIFY2(e.salida.contains(QStringLiteral(" sorteos nuevos, 0 repetidos, 1 en conflicto, 0 líneas no "
                                                  "válidas\r\nEn conflicto: 16/08/2026 07 08 11 31 35 1 (en "
                                                  "el histórico: 16/08/2026 01 02 03 04 05 0)\r\n")),
                 qPrintable(e.salida));
        const LecturaSorteos h = CargarHistorico(RutaHistorico());
        // 1114 published draws, less the one that conflicts, plus the two hand-written draws: 1113
        // + 2 = 1115.
        QCOMPARE(h.sorteos.size(), std::size_t{1115});
        QCOMPARE(TextoSorteo(h.sorteos[0]), QStringLiteral("01/01/2030 01 02 03 04 05 6"));
        // The player's draws keep their own numbers and are the first two entries, and the note
        // survives as the only line that is not a draw.
        QCOMPARE(TextoSorteo(h.sorteos[1]), QStringLiteral("16/08/2026 01 02 03 04 05 0"));
        QCOMPARE(h.otrasLineas, QByteArrayList{"# nota"});
        QFile::remove(RutaHistorico());

        // Sin sorteos incluidos: error claro y estado 1.
        const Ejecucion sin = Ejecutar({QStringLiteral("incluidos")});
        QCOMPARE(sin.estado, 1);
        QVERIFY2(sin.errores.contains(QStringLiteral("No se encuentran los sorteos incluidos")),
                 qPrintable(sin.errores));
        // The failed run must not create a history file.
        QVERIFY(!QFile::exists(RutaHistorico()));
    }

    // historico actualizar contra un servidor local: solo entran los sorteos nuevos; si el fichero no está,
    // estado 1, el porqué y el histórico igual.
    void actualizar() {
        // The server serves one path with status 200 and a CSV that uses ISO dates and
        // comma-separated numbers without leading zeros.
        ServidorLocal servidor(
            {{"/sorteos/el-gordo.csv",
              {200, "2024-01-21,10,20,30,40,50,1\r\n2024-01-14,1,2,3,4,54,0\r\n", false}}});
        QVERIFY(servidor.escucha());
        // This stored line is the same draw as the second CSV row written in the other format, so
        // the download gives 1 new and 1 repeated.
        const QByteArray antes = "14/01/2024 01 02 03 04 54 0\r\n";
        QVERIFY(Escribir(RutaHistorico(), antes));
        QProcess proceso;
        QProcessEnvironment entornoCli = QProcessEnvironment::systemEnvironment();
        entornoCli.insert(QStringLiteral("SORTIVEX_URL_SORTEOS"), servidor.url("/sorteos/el-gordo.csv"));
        proceso.setProcessEnvironment(entornoCli);
        const QStringList actualizar{QStringLiteral("historico"), QStringLiteral("actualizar")};
        Ejecucion e = EjecutarCli(proceso, actualizar);
        QCOMPARE(e.estado, 0);
        QCOMPARE(e.salida,
                 QStringLiteral("Sorteos de %1: 1 sorteo nuevo, 1 repetido, 0 líneas no válidas\r\n")
                     .arg(servidor.url("/sorteos/el-gordo.csv")));
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos.size(), std::size_t{2});

        // The history is restored before the failing run, so the byte comparison below checks that
        // the original content was not touched.
        QVERIFY(Escribir(RutaHistorico(), antes));
        // A path the server does not serve must produce the HTTP 404 message.
        entornoCli.insert(QStringLiteral("SORTIVEX_URL_SORTEOS"), servidor.url("/otro.csv"));
        proceso.setProcessEnvironment(entornoCli);
        e = EjecutarCli(proceso, actualizar);
        QCOMPARE(e.estado, 1);
        QVERIFY2(
            e.errores.contains(QStringLiteral("no está en el servidor (HTTP 404). No se ha cambiado nada.")),
            qPrintable(e.errores));
        QFile f(RutaHistorico());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        f.close();
        QFile::remove(RutaHistorico());
    }

    // Sin histórico no hay nada que escrutar: error, no una tabla vacía.
    void sinHistorico() {
        QFile::remove(RutaHistorico());
        QVERIFY(Escribir(ruta("apuestas.txt"), "01 02 03 04 05 06\r\n"));
        // With no history and no included draws set for this run, escrutar must fail and print
        // nothing on standard output.
        const Ejecucion e = Ejecutar({QStringLiteral("escrutar"), ruta("apuestas.txt")});
        QCOMPARE(e.estado, 1);
        QVERIFY2(e.errores.contains(QStringLiteral("No hay sorteos en el histórico")), qPrintable(e.errores));
        QVERIFY(e.salida.isEmpty());
    }
};

// Generates a main function that runs these slots without a GUI application.
QTEST_GUILESS_MAIN(tst_cliHistorico)
#include "tst_cliHistorico.moc"
