/*
 * Exercises the commands that write the reduced bet table as text: the ASCII save through a path
 * dialog, the save to a given path, and the notepad view, which writes a fixed file and opens it.
 * Each test builds a Sesion and drives it through the fake InteraccionFalsa, which holds queued
 * paths and answers and records messages and opened documents. It then checks the ResultadoOrden,
 * the message shown and the bytes on disk. Saved files go to the EntornoPruebas folder and are
 * read back with LeerFicheroApuestas to prove the written format reads back the same.
 */
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QTest>

class tst_guardarApuestas : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Three bets of five numbers plus key 3, stored row by row in a 6-column table, with key 3
    // also marked to match the key column.
    static Sesion ConReducidas() {
        Sesion s;
        s.claveMarcada[3] = true;
        s.SistemaReducido = TablaApuestas(6, 3);
        s.SistemaReducido.datos() = {1, 2, 3, 4, 5, 3, 7, 17, 27, 37, 47, 3, 50, 51, 52, 53, 54, 3};
        s.apuestasReducidas = 3;
        return s;
    }
    // Returns an empty array when the file cannot be opened, so a missing file differs from any
    // expected non-empty content.
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Anota los porcentajes para ver que el progreso avanza hasta el final.
    struct ProgresoAnotado : Progreso {
        // The overrides only append each call in order, so tests can check the last percentage,
        // how many times 100 came and the titles shown.
        QList<int> porcentajes;
        QStringList titulos;
        void porcentaje(int p) override { porcentajes.append(p); }
        void titulo(const QString& t) override { titulos.append(t); }
    };

  private Q_SLOTS:
    void comprobaciones_data() {
        QTest::addColumn<bool>("verEnBloc");
        QTest::newRow("guardar modo ASCII") << false;
        QTest::newRow("ver en el Bloc de Notas") << true;
    }
    void comprobaciones() {
        QFETCH(bool, verEnBloc);
        // Both commands share the same preconditions, so one body checks either, picked by the
        // data row.
        const auto orden = verEnBloc ? VerApuestasEnBlocDeNotas : GuardarReduccionAscii;
        Sesion s;
        InteraccionFalsa ui;
        ProgresoNulo progreso;
        // A default session has no reduced bets, so the command is refused with error Mensaje(2).
        QCOMPARE(orden(s, ui, progreso), ResultadoOrden::Rechazado);
        QCOMPARE(ui.ultimo(), Mensaje(2));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Error);

        // Más de 3.000.000 en total pregunta, y No abandona sin escribir nada.
        s = ConReducidas();
        // 1000001 bets with the extra keys marked push the total past the limit in the comment
        // above, which triggers a Yes/No question instead of writing.
        s.apuestasReducidas = 1000001;
        for (int c = 0; c < 3; ++c)
            s.claveMarcada[static_cast<std::size_t>(c)] = true; // "Al directo": x3
        ui.limpiar();
        ui.respuestas << false;
        // A path is queued so that the dialog would get a file name if the question were skipped;
        // the file still not existing afterwards proves the No answer stops before anything is
        // written.
        ui.rutas << entorno.carpeta.filePath(QStringLiteral("no.txt"));
        QCOMPARE(orden(s, ui, progreso), ResultadoOrden::Cancelado);
        QCOMPARE(ui.ultimo(), Mensaje(41));
        QVERIFY(ui.documentosAbiertos.isEmpty());
        QVERIFY(!QFile::exists(entorno.carpeta.filePath(QStringLiteral("no.txt"))));
    }

    void guardarYReleer() {
        Sesion s = ConReducidas();
        InteraccionFalsa ui;
        ui.rutas << entorno.carpeta.filePath(QStringLiteral("reducidas")); // sin extensión: se añade .txt
        ProgresoAnotado progreso;
        QCOMPARE(GuardarReduccionAscii(s, ui, progreso), ResultadoOrden::Hecho);
        QVERIFY(ui.mostrados.isEmpty());
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("reducidas.txt"));
        // Each number and the key are written as two zero-padded digits separated by spaces, and
        // each bet ends in CRLF.
        QCOMPARE(Leer(ruta), QByteArray("01 02 03 04 05 03\r\n07 17 27 37 47 03\r\n50 51 52 53 54 03\r\n"));
        QCOMPARE(progreso.titulos, QStringList{QStringLiteral("Guardando por favor espere ...")});
        QCOMPARE(progreso.porcentajes.last(), 100);
        // Reading the saved file back must give the same table, so the writer and reader formats
        // stay in step.
        const ResultadoLectura r = LeerFicheroApuestas(ruta, progreso);
        QVERIFY(r.correcto);
        QCOMPARE(r.TablaLectura, s.SistemaReducido);

        // La vista del Bloc de Notas muestra el mismo texto; la barra llega a 100 con el visor abierto.
        ui.limpiar();
        progreso.porcentajes.clear();
        QCOMPARE(VerApuestasEnBlocDeNotas(s, ui, progreso), ResultadoOrden::Hecho);
        // 100 must be reported exactly once, so a second 100 from the write step would fail here.
        QCOMPARE(progreso.porcentajes.count(100), 1);
        QCOMPARE(progreso.porcentajes.last(), 100);
        const QString vista = Carpetas::fichero(NombreFicheroVistaApuestas());
        // The view is written to a fixed name under Carpetas, opened once, and is byte-identical
        // to the saved file.
        QCOMPARE(ui.documentosAbiertos, QStringList{vista});
        QCOMPARE(Leer(vista), Leer(ruta));
    }

    void fallos() {
        Sesion s = ConReducidas();
        InteraccionFalsa ui;
        ProgresoNulo progreso;
        // The folder falta does not exist, so the file cannot be created; the message is
        // Mensaje(7) followed by a detail in parentheses.
        QCOMPARE(
            GuardarReduccionEnRuta(s, entorno.carpeta.filePath(QStringLiteral("falta/x.txt")), ui, progreso),
            ResultadoOrden::Error);
        QVERIFY(ui.ultimo().startsWith(Mensaje(7) + QStringLiteral(" (")));
        // From here the fake viewer fails to open documents: the view file is still written, but
        // the command reports Error with Mensaje(8) and the bar never reaches 100.
        ui.abrirDocumentoResponde = false;
        ProgresoAnotado sinVisor;
        QCOMPARE(VerApuestasEnBlocDeNotas(s, ui, sinVisor), ResultadoOrden::Error);
        QVERIFY(!sinVisor.porcentajes.contains(100)); // escrito, pero el visor no está
        QVERIFY(ui.ultimo().startsWith(Mensaje(8) + QStringLiteral(" (")));
        // Cancelar el diálogo no escribe nada.
        ui.limpiar();
        // No path is queued for the fake dialog, so it cancels, and a cancel shows no message.
        QCOMPARE(GuardarReduccionAscii(s, ui, progreso), ResultadoOrden::Cancelado);
        QVERIFY(ui.mostrados.isEmpty());
    }
};

// Builds a main that runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_guardarApuestas)
#include "tst_guardarApuestas.moc"
