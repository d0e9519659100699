/*
 * Tests the reader that turns a text file of bets into a six-column TablaApuestas: five numbers
 * rising from 1 to 54 and a key from 0 to 9. The data rows cover lines separated by blanks or in
 * compact twelve-digit forms, CRLF, LF or CR endings, a UTF-8 mark and UTF-16 with a byte-order
 * mark, skipped short lines, and errors that name the bet by its count. Other tests cover
 * unreadable paths, pipes and devices, oversize UTF-16, the per-number and per-key counts, a table
 * growing past its size estimate, the cap at ApuestasJuego bets, and reading back text made by
 * AnadirTextoApuestas.
 */
#include "Entorno.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"

#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Builds the expected text of a check failure: Mensaje(1), then the detail inside " ( ... )";
// other read errors use different spacing, so those rows build their text inline.
QString FalloComprobacion(const QString& detalle) {
    return Mensaje(1) + QStringLiteral(" ( ") + detalle + QLatin1Char(')');
}

// Writes five numbers and a key as twelve zero-padded digits plus the given ending, so 1,2,3,4,5
// with key 6 and "\n" gives "010203040506\n"; the 20-byte buffer holds the twelve digits and the
// terminator.
QByteArray Linea(const std::uint8_t* b, int clave, const char* fin) {
    char texto[20];
    std::snprintf(texto, sizeof texto, "%02d%02d%02d%02d%02d%02d", b[0], b[1], b[2], b[3], b[4], clave);
    return QByteArray(texto) + fin;
}
} // namespace

class tst_lecturaApuestas : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Always writes the same file and truncates it, so each data row replaces the previous
    // content.
    QString escribir(const QByteArray& datos) {
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("apuestas.txt"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(datos);
        return ruta;
    }

  private Q_SLOTS:
    void casosLimite_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("apuestas");
        QTest::addColumn<QString>("ultima"); // última apuesta leída, "n n n n n c"
        QTest::addColumn<QString>("error");

        QTest::newRow("una apuesta separada por blancos")
            << QByteArray("01 02 03 04 05 06\r\n") << 1 << "1 2 3 4 5 6"
            << "";
        QTest::newRow("las tres formas compactas dan la misma apuesta")
            << QByteArray("0102030405*06\r\n01,02,03,04,05+06\r\n010203040506\r\n") << 3 << "1 2 3 4 5 6"
            << "";
        // With the separators removed only six digits are left instead of twelve, so the line
        // counts as too short and is skipped without an error.
        QTest::newRow("1,2,3,4,5+6 deja seis cifras y se salta sin mensaje")
            << QByteArray("1,2,3,4,5+6\r\n") << 0 << ""
            << "";
        // In separated mode a compact line is a single piece, so bet 2 fails as having fewer than
        // 5 numbers.
        QTest::newRow("en modo separado una línea compacta tiene una sola pieza")
            << QByteArray("01 02 03 04 05 06\r\n010203040506\r\n") << 0 << ""
            << FalloComprobacion("Apuesta con menos de 5 números (Apuesta 2)");
        // The 11-character line is skipped, so "1 2 3 4 5 10" is bet 2 and fails on key 10.
        QTest::newRow("1 2 3 4 5 6 tiene 11 caracteres y se salta; 1 2 3 4 5 10 falla por la clave")
            << QByteArray("01 02 03 04 05 06\r\n1 2 3 4 5 6\r\n1 2 3 4 5 10\r\n") << 0 << ""
            << FalloComprobacion("Apuestas con número clave fuera del intervalo 0-9 (Apuesta 2)");
        QTest::newRow("el número de apuesta cuenta apuestas y no líneas")
            << QByteArray("x\r\ny\r\n550102030405\r\n") << 0 << ""
            << FalloComprobacion("Apuestas con números fuera del intervalo 1-54 (Apuesta 1)");
        QTest::newRow("un cero como número está fuera del intervalo")
            << QByteArray("000102030405\r\n") << 0 << ""
            << FalloComprobacion("Apuestas con números fuera del intervalo 1-54 (Apuesta 1)");
        QTest::newRow("números que no suben fallan")
            << QByteArray("010203040506\r\n010302040506\r\n") << 0 << ""
            << FalloComprobacion("Apuestas con números no en orden ascendente (Apuesta 2)");
        QTest::newRow("un número repetido no sube")
            << QByteArray("01 01 03 04 05 06\r\n") << 0 << ""
            << FalloComprobacion("Apuestas con números no en orden ascendente (Apuesta 1)");
        QTest::newRow("clave 10 en modo compacto")
            << QByteArray("010203040510\r\n") << 0 << ""
            << FalloComprobacion("Apuestas con número clave fuera del intervalo 0-9 (Apuesta 1)");
        // The trailing blanks make the line long enough to be read, but only five pieces are
        // found, so the key is missing.
        QTest::newRow("cinco piezas largas: faltan la clave")
            << QByteArray("01 02 03 04 05     \r\n") << 0 << ""
            << FalloComprobacion("Apuesta con menos de 6 números (Apuesta 1)");
        // The zero padding makes the line long enough, yet it splits into only four pieces.
        QTest::newRow("cuatro piezas largas")
            << QByteArray("01 02 03 0000004\r\n") << 0 << ""
            << FalloComprobacion("Apuesta con menos de 5 números (Apuesta 1)");
        QTest::newRow("un salto LF solo también termina la línea")
            << QByteArray("010203040506\n010203040607\n") << 2 << "1 2 3 4 6 7"
            << "";
        QTest::newRow("un CR solo termina la línea")
            << QByteArray("010203040506\r010203040607\r") << 2 << "1 2 3 4 6 7"
            << "";
        // The data ends without a line break, and the last line must still count as a bet.
        QTest::newRow("la última línea sin salto también se lee")
            << QByteArray("010203040506") << 1 << "1 2 3 4 5 6"
            << "";
        // Only the first twelve digits form the bet, so the trailing 9999 is ignored.
        QTest::newRow("lo que sigue a la cifra doce se ignora")
            << QByteArray("0102030405069999\r\n") << 1 << "1 2 3 4 5 6"
            << "";
        // The characters * + - count as blanks, single-digit pieces are accepted, and pieces after
        // the sixth are ignored.
        QTest::newRow("piezas sin ceros, con * + - como blancos y piezas de más")
            << QByteArray("1 2-3+4*5 6 7 8\r\n") << 1 << "1 2 3 4 5 6"
            << "";
        QTest::newRow("una pieza que no es un número")
            << QByteArray("01 02 03 04 xx 06\r\n") << 0 << ""
            << Mensaje(1) + QStringLiteral(" (Dato no numérico en la apuesta 1 )");
        // The length 16 is passed explicitly because the data contains zero bytes that would end a
        // C string early.
        QTest::newRow("un fichero binario")
            << QByteArray("\x7f"
                          "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                          16)
            << 0 << "" << Mensaje(1) + QStringLiteral(" (Dato no numérico en la apuesta 1 )");
        // An empty file is an error, whereas a file of only empty lines, in the last row, reads as
        // zero bets without error.
        QTest::newRow("un fichero vacío")
            << QByteArray() << 0 << "" << Mensaje(1) + QStringLiteral(" (El fichero está vacío )");
        QTest::newRow("la marca UTF-8 del principio no estorba") << QByteArray("\xEF\xBB\xBF"
                                                                               "01 02 03 04 05 06\r\n")
                                                                 << 1 << "1 2 3 4 5 6"
                                                                 << "";
        // UTF-16 little-endian with its mark: 2 bytes of mark plus 14 characters of two bytes each
        // gives the explicit length 30, which is needed because of the zero bytes.
        QTest::newRow("texto de dos bytes por carácter con su marca") << QByteArray("\xFF\xFE"
                                                                                    "0\0"
                                                                                    "1\0"
                                                                                    "0\0"
                                                                                    "2\0"
                                                                                    "0\0"
                                                                                    "3\0"
                                                                                    "0\0"
                                                                                    "4\0"
                                                                                    "0\0"
                                                                                    "5\0"
                                                                                    "0\0"
                                                                                    "6\0"
                                                                                    "\r\0\n\0",
                                                                                    30)
                                                                      << 1 << "1 2 3 4 5 6"
                                                                      << "";
        QTest::newRow("un fichero de líneas vacías no tiene apuestas") << QByteArray("\r\n\r\n\n") << 0 << ""
                                                                       << "";
    }
    void casosLimite() {
        QFETCH(QByteArray, contenido);
        QFETCH(int, apuestas);
        QFETCH(QString, ultima);
        QFETCH(QString, error);
        ProgresoNulo progreso;
        const ResultadoLectura r = LeerFicheroApuestas(escribir(contenido), progreso);
        // A row with an error checks only the message; otherwise it checks the count and that the
        // last row, counted from 1, holds the expected six values.
        if (!error.isEmpty()) {
            QVERIFY(!r.correcto);
            QCOMPARE(r.mensajeError(), error);
            return;
        }
        QVERIFY2(r.correcto, qPrintable(r.mensajeError()));
        QCOMPARE(r.apuestas(), apuestas);
        if (apuestas > 0) {
            const std::uint8_t* f = r.TablaLectura.fila(apuestas);
            QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(f[0])
                         .arg(f[1])
                         .arg(f[2])
                         .arg(f[3])
                         .arg(f[4])
                         .arg(f[5]),
                     ultima);
        }
    }

    // Number 1 is in both bets so it counts 2, number 6 is in neither, and keys 3 and 5 appear
    // once each.
    void cuentaApariciones() {
        ProgresoNulo progreso;
        const ResultadoLectura r =
            LeerFicheroApuestas(escribir("01 02 03 04 05 03\r\n01 07 08 09 10 05\r\n"), progreso);
        QVERIFY(r.correcto);
        QCOMPARE(r.AparicionesNumero[1], 2);
        QCOMPARE(r.AparicionesNumero[7], 1);
        QCOMPARE(r.AparicionesNumero[6], 0);
        QCOMPARE(r.AparicionesClave[3], 1);
        QCOMPARE(r.AparicionesClave[5], 1);
    }

    // A missing file gives a message starting "No se puede leer el fichero" followed by a detail,
    // while a folder gets its own fixed message.
    void rutaIlegible() {
        ProgresoNulo progreso;
        ResultadoLectura r =
            LeerFicheroApuestas(entorno.carpeta.filePath(QStringLiteral("no-existe.txt")), progreso);
        QVERIFY(!r.correcto);
        QVERIFY(r.mensajeError().startsWith(Mensaje(1) + QStringLiteral(" (No se puede leer el fichero")));
        r = LeerFicheroApuestas(entorno.carpeta.path(), progreso);
        QVERIFY(!r.correcto);
        QCOMPARE(r.mensajeError(), Mensaje(1) + QStringLiteral(" (La ruta es una carpeta )"));
    }

    // El texto de dos bytes por carácter se pasa a un byte a trozos: un fichero de más de un trozo se lee
    // entero y con las claves en su sitio, con la marca de uno u otro orden.
    void utf16ATrozos_data() {
        QTest::addColumn<bool>("bajoPrimero");
        QTest::newRow("UTF-16 LE") << true;
        QTest::newRow("UTF-16 BE") << false;
    }
    void utf16ATrozos() {
        QFETCH(bool, bajoPrimero);
        QByteArray ascii;
        for (int i = 0; i < 40000; ++i)
            ascii += "01 02 03 04 05 0" + QByteArray::number(i % 10) + "\r\n";
        QByteArray datos = bajoPrimero ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        // Each byte is paired with a zero byte, placed after it for little-endian and before it
        // for big-endian, matching the mark written first.
        for (const char c : ascii) {
            datos += bajoPrimero ? c : '\0';
            datos += bajoPrimero ? '\0' : c;
        }
        // 2 + 2 × 760000 = 1520002 bytes, above the 1048576 this check asks for, so the data is
        // large enough to need more than one chunk.
        QVERIFY(datos.size() > 1 << 20);
        ProgresoNulo progreso;
        const ResultadoLectura r = LeerFicheroApuestas(escribir(datos), progreso);
        QVERIFY2(r.correcto, qPrintable(r.mensajeError()));
        QCOMPARE(r.apuestas(), 40000);
        QCOMPARE(r.AparicionesClave[9], 4000);
        QCOMPARE(r.TablaLectura.fila(40000)[5], 9);
    }

    // Un UTF-16 mayor que todas las apuestas del juego no se lee: ni se copia ni se decodifica. El fichero
    // es disperso: no ocupa disco.
    void utf16Desmesurado() {
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("utf16.txt"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\xFF\xFE");
        // resize extends the file past the mark without writing any data, so its size alone is
        // over the limit; the reader must reject it without copying or decoding the contents.
        QVERIFY(f.resize(2 + qint64(ApuestasJuego) * 48 + 2));
        f.close();
        ProgresoNulo progreso;
        const ResultadoLectura r = LeerFicheroApuestas(ruta, progreso);
        QVERIFY(!r.correcto);
        QVERIFY2(r.descripcion.startsWith(QStringLiteral("El fichero en UTF-16 pasa de ")),
                 qPrintable(r.descripcion));
    }

    // Una tubería o un dispositivo no se leen: ni bloquean a la espera de un escritor ni pasan por un
    // fichero vacío.
    void ficherosQueNoSonNormales_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("tubería con apuestas dentro") << QStringLiteral("con datos");
        QTest::newRow("tubería sin escritor") << QStringLiteral("sin escritor");
        QTest::newRow("dispositivo sin fin") << QStringLiteral("/dev/zero");
    }
    void ficherosQueNoSonNormales() {
        QFETCH(QString, caso);
        QString ruta = caso;
        int escritor = -1;
        // Cases not starting with / are pipes made in the test folder, while /dev/zero is used as
        // it is.
        if (!caso.startsWith(QLatin1Char('/'))) {
            ruta = entorno.carpeta.filePath(QStringLiteral("tuberia"));
            // mkfifo fails if the name already exists, so a pipe left by an earlier row is removed
            // first.
            QFile::remove(ruta);
            QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
            if (caso == QStringLiteral("con datos")) {
                // Abierta para leer y escribir a la vez no espera a nadie; los datos quedan dentro.
                escritor = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_NONBLOCK);
                QVERIFY(escritor >= 0);
                // 19 bytes is one complete bet with CRLF, so the reader must refuse the pipe even
                // with a valid bet waiting in it.
                QCOMPARE(::write(escritor, "01 02 03 04 05 06\r\n", 19), ssize_t(19));
            }
        }
        ProgresoNulo progreso;
        const ResultadoLectura r = LeerFicheroApuestas(ruta, progreso);
        // The writer end is closed only after the read, so the data was there for the whole read.
        if (escritor >= 0) ::close(escritor);
        QVERIFY(!r.correcto);
        // Every case gets the same message, and none of them blocks or reads as an empty file.
        QCOMPARE(r.mensajeError(), Mensaje(1) + QStringLiteral(" (La ruta no es un fichero normal )"));
    }

    // Con líneas de 13 bytes (LF solo) caben más apuestas que las que prevé la longitud ÷ 14: la tabla crece.
    void lineasCortasHacenCrecerLaTabla() {
        // 20000 lines of twelve digits plus LF take 13 bytes each, 260000 in all; dividing by 14
        // predicts 18571 bets, fewer than the 20000 present, so the table must grow.
        QByteArray datos;
        std::uint8_t b[5];
        for (int r = 1; r <= 20000; ++r) {
            CombinacionDeRango(r, 5, 54, b);
            datos += Linea(b, r % 10, "\n");
        }
        QList<qint64> avances;
        ProgresoNulo progreso;
        const ResultadoLectura r =
            LeerFicheroApuestas(escribir(datos), progreso, [&](std::int64_t i) { avances.append(i); });
        QVERIFY(r.correcto);
        QCOMPARE(r.apuestas(), 20000);
        CombinacionDeRango(20000, 5, 54, b);
        QVERIFY(std::equal(b, b + 5, r.TablaLectura.fila(20000)));
        // Progress is reported at 8000 and 16000 only, not at the final 20000.
        QCOMPARE(avances, (QList<qint64>{8000, 16000}));
    }

    // Exactamente 3.162.510 apuestas también avisan, y las de más no se leen.
    void limiteDeApuestas() {
        QByteArray datos;
        // Each CRLF line is 14 bytes, so reserving room for two lines more than the cap, about 44
        // MB, avoids growing the buffer while the lines are added.
        datos.reserve(14 * (ApuestasJuego + 2));
        std::uint8_t b[5];
        for (std::int32_t r = 1; r <= ApuestasJuego; ++r) {
            CombinacionDeRango(r, 5, 54, b);
            datos += Linea(b, 0, "\r\n");
        }
        ProgresoNulo progreso;
        ResultadoLectura r = LeerFicheroApuestas(escribir(datos), progreso);
        QVERIFY(r.correcto);
        // Reading exactly the cap still sets limiteAlcanzado.
        QVERIFY(r.limiteAlcanzado);
        QCOMPARE(r.apuestas(), ApuestasJuego);
        // Con LF solo el fichero es más corto de lo que prevé la regla de capacidad, y con una de más.
        datos.replace("\r\n", "\n");
        datos += "010203040506\n";
        r = LeerFicheroApuestas(escribir(datos), progreso);
        QVERIFY(r.correcto);
        QVERIFY(r.limiteAlcanzado);
        QCOMPARE(r.apuestas(), ApuestasJuego);
        // Row ApuestasJuego starting with 50 shows the last kept row is the final generated one,
        // not the appended line, which starts with 01.
        QCOMPARE(r.TablaLectura.celda(ApuestasJuego, 1), 50);
        QCOMPARE(AvisoLimiteLectura(), QStringLiteral("SOLO SE PUEDEN IMPORTAR 3162510 APUESTAS"));
    }

    // El texto de guardar vuelve a leerse igual.
    void textoDeApuestasSeRelee() {
        TablaApuestas t(6, 2);
        t.datos() = {1, 12, 23, 34, 54, 9, 5, 6, 7, 8, 9, 0};
        QByteArray texto;
        // Appends rows 1 to 2 of t, with numbers and key as two-digit fields separated by spaces
        // and each row ending in CRLF.
        AnadirTextoApuestas(t, 1, 2, texto);
        QCOMPARE(texto, QByteArray("01 12 23 34 54 09\r\n05 06 07 08 09 00\r\n"));
        ProgresoNulo progreso;
        // LeerApuestas parses the bytes straight from memory with no file, and it must rebuild a
        // table equal to t.
        const ResultadoLectura r = LeerApuestas(texto.constData(), texto.size(), progreso);
        QVERIFY(r.correcto);
        QCOMPARE(r.TablaLectura, t);
    }
};

// Builds a main that runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_lecturaApuestas)
#include "tst_lecturaApuestas.moc"
