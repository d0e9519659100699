/*
 * Tests reading, merging, saving and analysing the draw history, with most cases given as QTest
 * data rows that a slot checks. Text goes through LeerSorteos into draws and bad-line numbers,
 * MezclarSorteos merges draws into a list kept newest first, and CambiarHistorico applies
 * additions and removals to the saved file under a lock file. To test that lock, cambiarHistorico
 * starts this same executable again with --otro-programa; main sends that run to OtroPrograma
 * instead of the tests, and the test waits for its "bloqueado" line before acting. Further slots
 * cover seeding from included draws, period selection, frequency and absence analysis, marking
 * rules and date parsing.
 */
#include "Entorno.h"
#include "SorteosPrueba.h"
#include "historico/AnalisisHistorico.h"
#include "historico/Historico.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <numeric>
#include <sys/stat.h>

// Registers both types so QTest data columns can carry them.
Q_DECLARE_METATYPE(Sorteos)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The six values are the five numbers followed by the key, as the rows below use them.
Sorteo S(QDate fecha, std::array<std::uint8_t, 6> c) {
    return Sorteo{fecha, c};
}

// El texto como lo guarda un editor en UTF-16: con marca de orden de bytes o sin ella.
QByteArray Utf16(const QByteArray& texto, QStringConverter::Encoding codificacion, bool conMarca) {
    // With WriteBom the byte order mark comes first; the big-endian row without it expects the
    // reader to find the byte order from the content alone.
    QStringEncoder codificador(codificacion,
                               conMarca ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return codificador.encode(QString::fromUtf8(texto));
}

} // namespace

class tst_historico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // Content for the "<grande>" case: one valid line, after which the file is stretched past 8
    // MB.
    const QByteArray a_ = "07/01/2024 05 12 23 34 45 6\r\n";

  private Q_SLOTS:
    void lector_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<Sorteos>("sorteos");
        QTest::addColumn<std::vector<int>>("malas");

        const Sorteo a = S(QDate(2024, 1, 7), {5, 12, 23, 34, 45, 6});
        const Sorteo b = S(QDate(2024, 1, 14), {1, 2, 3, 4, 54, 0});
        QTest::newRow("fecha dd/mm/aaaa con espacios")
            << QByteArray("07/01/2024 05 12 23 34 45 6\r\n") << Sorteos{a} << std::vector<int>{};
        QTest::newRow("fecha aaaa-mm-dd con guiones entre números")
            << QByteArray("2024-01-07 5-12-23-34-45-6\n") << Sorteos{a} << std::vector<int>{};
        // The fields come out as ascending numbers with the last one kept as the key, and the
        // missing date stays a null QDate.
        QTest::newRow("números desordenados y sin fecha")
            << QByteArray("45 34 23 12 5 6") << Sorteos{S({}, {5, 12, 23, 34, 45, 6})} << std::vector<int>{};
        QTest::newRow("CSV con cabecera y comillas")
            << QByteArray(
                   "FECHA;N1;N2;N3;N4;N5;CLAVE\r\n\"07/01/2024\";\"5\";\"12\";\"23\";\"34\";\"45\";\"6\"\r\n"
                   "2024-01-14,1,2,3,4,54,0\r\n")
            << Sorteos{a, b} << std::vector<int>{1};
        // Line numbers count CR-only endings, and blank or whitespace-only lines are skipped
        // without being reported.
        QTest::newRow("líneas vacías no cuentan, fines CR solos")
            << QByteArray("\r\r07/01/2024\t5\t12\t23\t34\t45\t6\r   \r14/01/2024 1 2 3 4 54 0\r")
            << Sorteos{a, b} << std::vector<int>{};
        QTest::newRow("número fuera de 1..54, repetido, clave 10, fecha imposible, de menos y de más")
            << QByteArray("07/01/2024 0 12 23 34 45 6\n07/01/2024 55 12 23 34 45 6\n"
                          "07/01/2024 12 12 23 34 45 6\n07/01/2024 5 12 23 34 45 10\n"
                          "31/02/2024 5 12 23 34 45 6\n5 12 23 34 45\n5 12 23 34 45 6 7\n"
                          "07/01/2024 05 12 23 34 45 6\nx 5 12 23 34 45 6\n")
            << Sorteos{a} << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9};
        const QByteArray dos = "07/01/2024 5 12 23 34 45 6\r\nnota\r\n14/01/2024 1 2 3 4 54 0\r\n";
        QTest::newRow("UTF-16 con marca, como lo guarda un editor")
            << Utf16(dos, QStringConverter::Utf16LE, true) << Sorteos{a, b} << std::vector<int>{2};
        QTest::newRow("UTF-16 big endian sin marca")
            << Utf16(dos, QStringConverter::Utf16BE, false) << Sorteos{a, b} << std::vector<int>{2};
    }
    // Cada forma de línea: los sorteos leídos y los números de las líneas que no valen.
    void lector() {
        QFETCH(QByteArray, texto);
        QFETCH(Sorteos, sorteos);
        QFETCH(std::vector<int>, malas);
        const LecturaSorteos r = LeerSorteos(texto);
        QVERIFY(r.correcto);
        QCOMPARE(r.sorteos, sorteos);
        QCOMPARE(r.lineasMalas, malas);
        // With fewer bad lines than the annotation limit, the count and the list agree.
        QCOMPARE(r.lineasNoValidas, static_cast<int>(malas.size()));
    }

    // Bytes nulos que no son UTF-16: el fichero no es texto y no se lee (el histórico queda en solo lectura).
    void bytesNulos_data() {
        QTest::addColumn<QByteArray>("texto");
        // The explicit length keeps the embedded null byte, which would otherwise end the literal.
        QTest::newRow("un nulo suelto") << QByteArray("07/01/2024 5 12 23 34 45 6\r\n\0x\r\n", 31);
        // chopped(1) drops the last byte, leaving an odd byte count that cannot be made of whole
        // UTF-16 units.
        QTest::newRow("UTF-16 cortado a medio carácter")
            << Utf16("5 12 23 34 45 6\r\n", QStringConverter::Utf16LE, true).chopped(1);
    }
    void bytesNulos() {
        QFETCH(QByteArray, texto);
        const LecturaSorteos r = LeerSorteos(texto);
        QVERIFY(!r.correcto);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(r.sorteos.empty());
    }

    // Solo se anotan las primeras líneas malas, pero se cuentan todas.
    void muchasLineasMalas() {
        QByteArray texto;
        // 25 bad lines, enough to fill the list of annotated lines, followed by one valid draw
        // that is still read.
        for (int i = 0; i < 25; ++i)
            texto += "mal\n";
        texto += "5 12 23 34 45 6\n";
        const LecturaSorteos r = LeerSorteos(texto);
        QCOMPARE(r.lineasNoValidas, 25);
        QCOMPARE(static_cast<int>(r.lineasMalas.size()), LineasMalasAnotadas);
        QCOMPARE(r.sorteos.size(), std::size_t{1});
    }

    // Los repetidos no entran, tampoco los repetidos dentro de lo que llega: el mismo sorteo sin fecha es el
    // fechado, y otro resultado de un día que ya está es un conflicto (se queda el del histórico). El
    // resultado queda más reciente primero, con los sorteos sin fecha al final.
    void mezcla() {
        const Sorteo viejo = S(QDate(2024, 1, 7), {5, 12, 23, 34, 45, 6});
        const Sorteo nuevo = S(QDate(2024, 1, 14), {1, 2, 3, 4, 54, 0});
        const Sorteo otraClave = S(QDate(2024, 1, 7), {5, 12, 23, 34, 45, 7});
        const Sorteo sinFecha = S({}, {5, 12, 23, 34, 45, 6});
        const Sorteo otroSinFecha = S({}, {5, 12, 23, 34, 45, 8});
        Sorteos historico{viejo};
        const ResultadoMezcla m = MezclarSorteos(
            historico, {sinFecha, viejo, nuevo, nuevo, otraClave, sinFecha, otroSinFecha, otroSinFecha});
        QCOMPARE(m.nuevos, 2);
        QCOMPARE(m.repetidos, 5);
        QCOMPARE(m.conflictos.size(), std::size_t{1});
        QCOMPARE(m.conflictos[0].llegado, otraClave);
        QCOMPARE(m.conflictos[0].existente, viejo);
        // Newest first: nuevo (14/01), then viejo (07/01), then the undated draw last.
        QCOMPARE(historico, (Sorteos{nuevo, viejo, otroSinFecha}));
        // El sorteo sin fecha que ya estaba toma la fecha del que llega.
        const ResultadoMezcla f =
            MezclarSorteos(historico, {S(QDate(2024, 1, 21), otroSinFecha.combinacion)});
        QCOMPARE(f.repetidos, 1);
        QCOMPARE(historico.front(), S(QDate(2024, 1, 21), otroSinFecha.combinacion));
        QCOMPARE(historico.size(), std::size_t{3});
    }

    void textoImportacion_data() {
        QTest::addColumn<QByteArray>("llegado");
        QTest::addColumn<QString>("texto");
        QTest::newRow("uno de cada, en singular")
            << QByteArray("14/01/2024 1 2 3 4 54 0\n07/01/2024 5 12 23 34 45 6\nmal\n")
            << "1 sorteo nuevo, 1 repetido, 1 línea no válida (línea 3)";
        QTest::newRow("varios, en plural, y un conflicto con su línea")
            << QByteArray("x\n14/01/2024 1 2 3 4 54 0\n21/01/2024 1 2 3 4 53 0\n07/01/2024 1 2 3 4 5 0\ny\n")
            << "2 sorteos nuevos, 0 repetidos, 1 en conflicto, 2 líneas no válidas (líneas 1, 5)\r\n"
               "En conflicto: 07/01/2024 01 02 03 04 05 0 (en el histórico: 07/01/2024 05 12 23 34 45 6)";
    }
    void textoImportacion() {
        QFETCH(QByteArray, llegado);
        QFETCH(QString, texto);
        Sorteos historico{S(QDate(2024, 1, 7), {5, 12, 23, 34, 45, 6})};
        const LecturaSorteos lectura = LeerSorteos(llegado);
        QCOMPARE(TextoImportacion(lectura, MezclarSorteos(historico, lectura.sorteos)), texto);
    }

    // Las reglas del cambio del histórico guardado, que usan la ventana y la línea de órdenes.
    void cambiarHistorico_data() {
        QTest::addColumn<QByteArray>("antes"); // "<grande>" y "<tubería>": un histórico que no se lee
        QTest::addColumn<QByteArray>("anadir");
        QTest::addColumn<QByteArray>("quitar");
        QTest::addColumn<QString>("otroPrograma"); // "", "escribe" o "muere" con el bloqueo en la mano
        QTest::addColumn<bool>("correcto");
        QTest::addColumn<QByteArray>("despues");
        QTest::addColumn<QString>("cuentas"); // nuevos, repetidos, conflictos, quitados, otras líneas

        const QByteArray a = "07/01/2024 05 12 23 34 45 6\r\n";
        const QByteArray b = "14/01/2024 01 02 03 04 54 0\r\n";
        const QByteArray c = "21/01/2024 10 20 30 40 50 1\r\n";
        // "<grande>" and "<tubería>" are built in cambiarHistorico rather than written as given; a
        // failure must leave the file exactly as it was.
        QTest::newRow("un histórico de más de 8 MB no se escribe")
            << QByteArray("<grande>") << b << QByteArray() << "" << false << QByteArray() << "";
        QTest::newRow("una tubería en lugar del histórico no se escribe")
            << QByteArray("<tubería>") << b << QByteArray() << "" << false << QByteArray() << "";
        // The two non-draw lines are the comment and the line with 55; both stay after the draws
        // in their order, and the bare LF of the second is rewritten as CRLF.
        QTest::newRow("las líneas que no son sorteos siguen, en su orden, detrás de los sorteos")
            << a + "# revisar\r\n07/01/2024 55 02 03 04 05 6\n"
            << b << QByteArray() << "" << true << b + a + "# revisar\r\n07/01/2024 55 02 03 04 05 6\r\n"
            << "1 0 0 0 2";
        QTest::newRow("un sorteo sin fecha guardado toma la fecha del mismo sorteo que llega")
            << QByteArray("05 12 23 34 45 6\r\n") << a << QByteArray() << "" << true << a << "0 1 0 0 0";
        QTest::newRow("un sorteo sin fecha que llega es el fechado que ya está")
            << a << QByteArray("5 12 23 34 45 6") << QByteArray() << "" << true << a << "0 1 0 0 0";
        QTest::newRow("otro resultado de un día que ya está es un conflicto y se queda el guardado")
            << a << QByteArray("07/01/2024 01 02 03 04 05 6") << QByteArray() << "" << true << a
            << "0 0 1 0 0";
        // The undated copy merges into the dated one in the same file, so after adding b only b
        // and a remain.
        QTest::newRow("el mismo sorteo con y sin fecha en el fichero se guarda una vez")
            << a + "05 12 23 34 45 6\r\n"
            << b << QByteArray() << "" << true << b + a << "1 0 0 0 0";
        const QByteArray otroDelDia = "07/01/2024 01 02 03 04 05 6\r\n";
        // The file keeps both results for 07/01, and an incoming draw that matches either of them
        // is a repeat.
        QTest::newRow("con dos resultados de un día, el segundo otra vez es un repetido y no un conflicto")
            << a + otroDelDia << otroDelDia << QByteArray() << "" << true << a + otroDelDia << "0 1 0 0 0";
        // The UTF-16 file is saved back as plain UTF-8 bytes, with its comment as the one other
        // line.
        QTest::newRow("un histórico en UTF-16 se lee y se guarda en UTF-8 con sus otras líneas")
            << Utf16(a + "# nota\r\n", QStringConverter::Utf16LE, true) << b << QByteArray() << "" << true
            << b + a + "# nota\r\n"
            << "1 0 0 0 1";
        // The length of 32 takes the whole literal, including the null byte and the final CRLF.
        QTest::newRow("un histórico con bytes nulos no se escribe")
            << QByteArray("07/01/2024 05 12 23 34 45 6\r\n\0\r\n", 32) << b << QByteArray() << "" << false
            << QByteArray() << "";
        QTest::newRow("quitar un sorteo deja los demás y las otras líneas")
            << a + b + "nota\r\n"
            << QByteArray() << b << "" << true << a + "nota\r\n"
            << "0 0 0 1 1";
        // The other process adds c while it holds the lock; CambiarHistorico waits and then builds
        // on the saved file, so the result is c, b, a, newest first.
        QTest::newRow("otro programa con el bloqueo: se le espera y sus sorteos se quedan")
            << a << b << QByteArray() << "escribe" << true << c + b + a << "1 0 0 0 0";
        // The killed process leaves its lock file behind, and the change must still go through.
        QTest::newRow("el bloqueo de un programa que ya no existe se recupera")
            << a << b << QByteArray() << "muere" << true << b + a << "1 0 0 0 0";
    }
    void cambiarHistorico() {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, anadir);
        QFETCH(QByteArray, quitar);
        QFETCH(QString, otroPrograma);
        QFETCH(bool, correcto);
        QFETCH(QByteArray, despues);
        QFETCH(QString, cuentas);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("SORTIVEX_SORTEOS.txt"));
        // mkfifo makes a named pipe with no writer at the history path.
        if (antes == "<tubería>") {
            QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        } else {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(antes == "<grande>" ? a_ : antes);
            // 8 << 20 is 8388608, so one byte more makes a file just over 8 MB without writing
            // those bytes.
            if (antes == "<grande>") QVERIFY(f.resize((8 << 20) + 1));
        }
        // Taken before the change, so that a failed change can be shown to leave the size, time
        // and file type as they were.
        const QFileInfo original(ruta);

        QProcess otro;
        if (!otroPrograma.isEmpty()) {
            // Runs this same test binary; main sees four arguments and runs OtroPrograma with the
            // mode and the path.
            otro.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--otro-programa"), otroPrograma, ruta});
            // Waiting for "bloqueado" makes sure the other process holds the lock before
            // CambiarHistorico runs; without it, this process could take the lock first.
            QVERIFY(otro.waitForReadyRead(10000));
            QCOMPARE(otro.readLine(), QByteArray("bloqueado\n"));
            if (otroPrograma == QStringLiteral("muere")) {
                otro.kill();
                QVERIFY(otro.waitForFinished());
                // A killed process cannot remove its lock file, so the stale lock really exists
                // for the recovery case.
                QVERIFY(QFile::exists(RutaBloqueoHistorico(ruta)));
            }
        }
        // An empty QByteArray reads as no draws, so rows with nothing to add or remove pass an
        // empty list.
        const ResultadoCambioHistorico r =
            CambiarHistorico(ruta, {LeerSorteos(anadir).sorteos, LeerSorteos(quitar).sorteos});
        // In "escribe" mode the child finishes only after it saves and releases the lock; this
        // wait lets it end before the file is checked.
        if (otroPrograma == QStringLiteral("escribe")) QVERIFY(otro.waitForFinished(10000));
        QCOMPARE(r.correcto, correcto);
        // The lock file must be gone afterwards, whether the change succeeded or failed.
        QVERIFY(!QFile::exists(RutaBloqueoHistorico(ruta)));
        const QFileInfo ahora(ruta);
        if (!correcto) {
            QVERIFY(r.error.contains(ruta));
            QCOMPARE(ahora.size(), original.size());
            QCOMPARE(ahora.lastModified(), original.lastModified());
            QCOMPARE(ahora.isFile(), original.isFile());
            return;
        }
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), despues);
        // Builds the counts in the order the cuentas column lists them: new, repeated, conflicts,
        // removed, other lines.
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.mezcla.nuevos)
                     .arg(r.mezcla.repetidos)
                     .arg(r.mezcla.conflictos.size())
                     .arg(r.quitados)
                     .arg(r.historico.otrasLineas.size()),
                 cuentas);
    }

    // Los sorteos incluidos empiezan el histórico una sola vez: cuando aún no hay fichero.
    void sembrar_data() {
        QTest::addColumn<QByteArray>("antes"); // "<nada>": sin fichero
        QTest::addColumn<bool>("hayIncluidos");
        QTest::addColumn<QByteArray>("despues"); // "<nada>": sigue sin fichero
        QTest::addColumn<int>("nuevos");
        // The expected seed is newest first, with two-digit numbers and CRLF, whatever the order
        // in the CSV.
        const QByteArray sembrado = "14/01/2024 01 02 03 04 54 0\r\n07/01/2024 05 12 23 34 45 6\r\n";
        QTest::newRow("sin histórico, empieza con los incluidos")
            << QByteArray("<nada>") << true << sembrado << 2;
        // An existing empty file counts as a history, so the included draws are not added to it.
        QTest::newRow("un histórico vaciado por el jugador sigue vacío")
            << QByteArray() << true << QByteArray() << 0;
        QTest::newRow("un histórico con sorteos no se toca")
            << QByteArray("21/01/2024 10 20 30 40 50 1\r\n") << true
            << QByteArray("21/01/2024 10 20 30 40 50 1\r\n") << 0;
        QTest::newRow("sin sorteos incluidos no se crea el fichero")
            << QByteArray("<nada>") << false << QByteArray("<nada>") << 0;
    }
    void sembrar() {
        QFETCH(QByteArray, antes);
        QFETCH(bool, hayIncluidos);
        QFETCH(QByteArray, despues);
        QFETCH(int, nuevos);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("SORTIVEX_SORTEOS.txt"));
        const QString incluidos = carpeta.filePath(QStringLiteral("incluidos.csv"));
        auto escribir = [](const QString& r, const QByteArray& t) {
            QFile f(r);
            return f.open(QIODevice::WriteOnly) && f.write(t) == t.size();
        };
        if (antes != "<nada>") QVERIFY(escribir(ruta, antes));
        if (hayIncluidos)
            QVERIFY(escribir(incluidos, "fecha,n1,n2,n3,n4,n5,numero_clave\r\n2024-01-14,1,2,3,54,4,0\r\n"
                                        "2024-01-07,5,12,23,34,45,6\r\n"));
        const ResultadoCambioHistorico r = SembrarHistorico(ruta, incluidos);
        QVERIFY(r.correcto);
        QCOMPARE(r.mezcla.nuevos, nuevos);
        QVERIFY(!QFile::exists(RutaBloqueoHistorico(ruta)));
        if (despues == "<nada>") {
            QVERIFY(!QFile::exists(ruta));
            return;
        }
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), despues);
        // La segunda vez ya hay fichero: nada.
        QCOMPARE(SembrarHistorico(ruta, incluidos).mezcla.nuevos, 0);
    }

    // Los sorteos incluidos: la cabecera no cuenta como línea mala, y si faltan se dice cuáles.
    void leerIncluidos() {
        const LecturaSorteos r = LeerSorteosIncluidos(QStringLiteral(SORTIVEX_SORTEOS_PUBLICADOS));
        QVERIFY(r.correcto);
        // 1114 draws are expected from the published file, and its header is not counted as bad.
        QCOMPARE(r.sorteos.size(), std::size_t{1114});
        QCOMPARE(r.lineasNoValidas, 0);
        QVERIFY(r.otrasLineas.isEmpty());
        const LecturaSorteos falta = LeerSorteosIncluidos(entorno.carpeta.filePath(QStringLiteral("no.csv")));
        QVERIFY(!falta.correcto);
        QVERIFY(falta.error.contains(QStringLiteral("no.csv")));
    }

    // Lo guardado se vuelve a leer igual, y un fallo al guardar deja el fichero anterior.
    void guardarYCargar() {
        const Sorteos sorteos = SorteosAlAzar(60, 7);
        const QString ruta = RutaHistorico();
        QVERIFY(ruta.endsWith(QStringLiteral("/SORTIVEX_SORTEOS.txt")));
        // Before the first save, loading the history path gives no draws.
        QVERIFY(CargarHistorico(ruta).sorteos.empty());
        QVERIFY(GuardarHistorico(ruta, sorteos));
        const LecturaSorteos r = CargarHistorico(ruta);
        QCOMPARE(r.sorteos, sorteos);
        QCOMPARE(r.lineasNoValidas, 0);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readLine().endsWith("\r\n"));
        // A dated line without its CRLF, such as 07/01/2024 05 12 23 34 45 6, has 10 + 5 × 3 + 2 =
        // 27 characters.
        QCOMPARE(TextoSorteo(sorteos[0]).size(), 27);

        // A folder that does not exist makes the save fail.
        QVERIFY(
            !GuardarHistorico(entorno.carpeta.filePath(QStringLiteral("no/existe/SORTEOS.txt")), sorteos));
        QVERIFY(!LeerFicheroSorteos(entorno.carpeta.filePath(QStringLiteral("falta.txt"))).correcto);
    }

    // Ni una tubería sin escritor ni un dispositivo sin fin ni un fichero desmesurado se leen.
    void ficherosQueNoSeLeen_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("tubería sin escritor") << QStringLiteral("tubería");
        // /dev/zero never reaches end of file; the row expects it to be rejected, just like the
        // pipe and the oversized file.
        QTest::newRow("dispositivo sin fin") << QStringLiteral("/dev/zero");
        QTest::newRow("más de 8 MB") << QStringLiteral("grande");
    }
    void ficherosQueNoSeLeen() {
        QFETCH(QString, caso);
        QString ruta = caso;
        if (caso == QStringLiteral("tubería")) {
            ruta = entorno.carpeta.filePath(QStringLiteral("tuberia.txt"));
            QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        } else if (caso == QStringLiteral("grande")) {
            ruta = entorno.carpeta.filePath(QStringLiteral("grande.txt"));
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize((8 << 20) + 1)); // disperso: no ocupa disco
        }
        const LecturaSorteos r = LeerFicheroSorteos(ruta);
        QVERIFY(!r.correcto);
        QVERIFY(r.sorteos.empty());
    }

    void periodo_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("ultimos");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<int>("cuantos");
        QTest::addColumn<QString>("texto");
        // The enum values go through int because the data columns are int.
        const int todos = static_cast<int>(PeriodoHistorico::Tipo::Todos);
        const int ultimos = static_cast<int>(PeriodoHistorico::Tipo::Ultimos);
        const int desde = static_cast<int>(PeriodoHistorico::Tipo::Desde);
        // 101 is the 100 random draws plus the undated one that periodo appends.
        QTest::newRow("todos, también los sin fecha") << todos << 0 << QDate() << 101 << "Todos los sorteos";
        QTest::newRow("los 52 últimos") << ultimos << 52 << QDate() << 52 << "Últimos 52 sorteos";
        // Asking for 500 gives all 101.
        QTest::newRow("más de los que hay") << ultimos << 500 << QDate() << 101 << "Últimos 500 sorteos";
        // 10/12/2026 minus 63 days is 08/10/2026, the date the text shows; the row expects 10
        // draws, that day's draw included.
        QTest::newRow("desde una fecha de sorteo, incluida")
            << desde << 0 << QDate(2026, 12, 10).addDays(-7 * 9) << 10 << "Desde el 08/10/2026";
        QTest::newRow("desde una fecha futura")
            << desde << 0 << QDate(2027, 1, 1) << 0 << "Desde el 01/01/2027";
    }
    void periodo() {
        QFETCH(int, tipo);
        QFETCH(int, ultimos);
        QFETCH(QDate, desde);
        QFETCH(int, cuantos);
        QFETCH(QString, texto);
        Sorteos historico = SorteosAlAzar(100, 3);
        historico.push_back(S({}, {1, 2, 3, 4, 5, 0}));
        const PeriodoHistorico p{static_cast<PeriodoHistorico::Tipo>(tipo), ultimos, desde};
        const Sorteos r = SorteosDelPeriodo(historico, p);
        QCOMPARE(static_cast<int>(r.size()), cuantos);
        // The selection must be a prefix of the history, that is, its newest draws.
        QVERIFY(std::equal(r.begin(), r.end(), historico.begin()));
        QCOMPARE(TextoPeriodo(p), texto);
    }

    // Veces y sorteos sin salir, contados a mano sobre tres sorteos (el primero, el más reciente).
    void analisis() {
        const Sorteos sorteos{S(QDate(2024, 1, 21), {1, 2, 3, 4, 5, 0}),
                              S(QDate(2024, 1, 14), {1, 10, 20, 30, 40, 9}),
                              S(QDate(2024, 1, 7), {2, 10, 21, 31, 54, 9})};
        const AnalisisHistorico a = AnalizarHistorico(sorteos);
        QCOMPARE(a.cuentas.apuestas, 3);
        // 1 is in the first two draws, 10 in the last two, 54 only in the third and 6 in none; key
        // 9 comes up twice.
        QCOMPARE(a.cuentas.numeros[1], 2);
        QCOMPARE(a.cuentas.numeros[10], 2);
        QCOMPARE(a.cuentas.numeros[54], 1);
        QCOMPARE(a.cuentas.numeros[6], 0);
        QCOMPARE(a.cuentas.claves[9], 2);
        // Absence counts the draws newer than the last appearance: 1 is in draw 0 (0), 10 is last
        // in draw 1 (1), 54 is in draw 2 (2), and a value never seen gives -1.
        QCOMPARE(a.ausenciaNumero[1], 0);
        QCOMPARE(a.ausenciaNumero[10], 1);
        QCOMPARE(a.ausenciaNumero[54], 2);
        QCOMPARE(a.ausenciaNumero[6], -1);
        QCOMPARE(a.ausenciaClave[0], 0);
        QCOMPARE(a.ausenciaClave[9], 1);
        QCOMPARE(a.ausenciaClave[5], -1);
        const QString texto = TextoInformeAnalisisHistorico(a, QStringLiteral("Todos los sorteos"));
        // 2 of 3 draws is 66,67 %; a number never drawn shows dashes for both the percentage and
        // the absence.
        QVERIFY2(texto.contains(QStringLiteral("NUMERO    VECES  PORCENTAJE  SIN SALIR\r\n"
                                               "01            2     66,67 %          0\r\n")),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("06            0           -          -\r\n")),
                 qPrintable(texto));
        // Key rows start with the single-digit key, unlike the two-digit numbers.
        QVERIFY2(texto.contains(QStringLiteral("9             2     66,67 %          1\r\n")),
                 qPrintable(texto));
        // With no draws, every absence is -1.
        QCOMPARE(AnalizarHistorico({}).ausenciaNumero[1], -1);
    }

    // Los números de cada regla de "Marcar en la rejilla", con sus empates (gana el menor).
    void numerosPorRegla_data() {
        QTest::addColumn<int>("regla");
        QTest::addColumn<int>("k");
        QTest::addColumn<std::vector<int>>("numeros");
        // 1, 2 and 10 appear twice; the two places left go to the smallest once-drawn numbers, 3
        // and 4, and the result comes out in ascending order.
        QTest::newRow("los más salidos, empate de una vez resuelto por el menor")
            << int(ReglaMarcado::MasSalidos) << 5 << std::vector<int>{1, 2, 3, 4, 10};
        // From 1 to 11, only 6, 7, 8, 9 and 11 never appear in the three draws.
        QTest::newRow("los menos salidos: los que no salieron, de menor a mayor")
            << int(ReglaMarcado::MenosSalidos) << 5 << std::vector<int>{6, 7, 8, 9, 11};
        // 50 (-1, never drawn) ranks first, then 7 and 9 at 5; with k = 4 the next is 3 at 2; the
        // output is in ascending order.
        QTest::newRow("los que más llevan sin salir: primero los que no salieron en el periodo")
            << int(ReglaMarcado::MasSinSalir) << 3 << std::vector<int>{7, 9, 50};
        QTest::newRow("y detrás los de ausencia mayor")
            << int(ReglaMarcado::MasSinSalir) << 4 << std::vector<int>{3, 7, 9, 50};
        QTest::newRow("todos") << int(ReglaMarcado::MasSalidos) << 54 << [] {
            std::vector<int> v(54);
            std::iota(v.begin(), v.end(), 1);
            return v;
        }();
    }
    void numerosPorRegla() {
        QFETCH(int, regla);
        QFETCH(int, k);
        QFETCH(std::vector<int>, numeros);
        AnalisisHistorico a = AnalizarHistorico({S(QDate(2024, 1, 21), {1, 2, 3, 4, 5, 0}),
                                                 S(QDate(2024, 1, 14), {1, 10, 20, 30, 40, 9}),
                                                 S(QDate(2024, 1, 7), {2, 10, 21, 31, 54, 9})});
        // Replaces the computed absences with values set by hand so that MasSinSalir has clear
        // ranks: all 0, 3 at 2, 7 and 9 at 5, and 50 never drawn.
        if (static_cast<ReglaMarcado>(regla) == ReglaMarcado::MasSinSalir) {
            a.ausenciaNumero.fill(0);
            a.ausenciaNumero[3] = 2;
            a.ausenciaNumero[7] = a.ausenciaNumero[9] = 5;
            a.ausenciaNumero[50] = -1;
        }
        QCOMPARE(NumerosPorRegla(a, static_cast<ReglaMarcado>(regla), k), numeros);
    }

    void fechas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("fecha");
        QTest::newRow("dd/mm/aaaa") << "01/02/2024" << QDate(2024, 2, 1);
        // Surrounding blanks are accepted, but any character after the date makes it invalid, as
        // the last row shows.
        QTest::newRow("aaaa-mm-dd") << " 2024-02-01 " << QDate(2024, 2, 1);
        QTest::newRow("imposible") << "30/02/2024" << QDate();
        QTest::newRow("con algo detrás") << "01/02/2024x" << QDate();
    }
    void fechas() {
        QFETCH(QString, texto);
        QFETCH(QDate, fecha);
        QCOMPARE(LeerFechaSorteo(texto), fecha);
    }
};

// El otro programa de las pruebas del bloqueo: toma el bloqueo del histórico, lo dice y, con "escribe",
// lo tiene un rato, añade un sorteo como lo haría cualquier programa bajo el bloqueo y lo suelta; con
// "muere", lo tiene hasta que la prueba lo mata.
int OtroPrograma(const QString& modo, const QString& ruta) {
    QLockFile bloqueo(RutaBloqueoHistorico(ruta));
    // Exit codes 3, 4 and 5 tell apart a failed lock, the "muere" mode ending on its own and a
    // failed save.
    if (!bloqueo.lock()) return 3;
    // The line is flushed at once so that the parent's waitForReadyRead sees it while the lock is
    // held.
    QTextStream(stdout) << "bloqueado\n" << Qt::flush;
    if (modo == QStringLiteral("muere")) {
        // 60 seconds is far longer than the parent takes to kill it.
        QThread::sleep(60);
        return 4;
    }
    // Holds the lock for 400 ms so that the parent's CambiarHistorico is already waiting on it.
    QThread::msleep(400);
    LecturaSorteos historico = CargarHistorico(ruta);
    MezclarSorteos(historico.sorteos, {S(QDate(2024, 1, 21), {10, 20, 30, 40, 50, 1})});
    // Passing otrasLineas keeps the non-draw lines when the file is saved.
    return GuardarHistorico(ruta, historico.sorteos, historico.otrasLineas) ? 0 : 5;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    // Four arguments, the program, the flag, the mode and the path, exactly as cambiarHistorico
    // passes them.
    if (argumentos.size() == 4 && argumentos[1] == QStringLiteral("--otro-programa"))
        return OtroPrograma(argumentos[2], argumentos[3]);
    tst_historico prueba;
    // Records the source location for QTest, which a hand-written main has to do itself.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_historico.moc"
