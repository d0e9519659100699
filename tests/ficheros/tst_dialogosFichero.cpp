/*
 * Tests the file-dialog helpers: the pipe-separated filter lists and their Qt form, how the filter
 * index kept in Sesion is passed to each dialog and updated by it, and writing or copying a file
 * in full to a regular file or a FIFO. InteraccionDialogos sits in place of the user interface: it
 * records every open or save dialog, overwrites the index with the filter the player "chose", and
 * takes the path from InteraccionFalsa. The dialog test calls the Ascii import, the XML open and
 * the XML save in order, and each step checks the index left by the one before.
 */
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/BaseXML.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/ImportarAscii.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Anota lo que recibe cada diálogo y contesta con el filtro que el jugador "eligió".
class InteraccionDialogos : public InteraccionFalsa {
  public:
    // Holds what the code under test passed to one dialog; propuesto stays empty for open dialogs,
    // and indiceRecibido is the index as it was before being overwritten.
    struct Dialogo {
        QString titulo, filtros, propuesto;
        int indiceRecibido;
    };
    QList<Dialogo> dialogos;
    // Written back through the index pointer on every dialog, including cancelled ones, so the
    // test can see whether a cancel still changes the saved index.
    int indiceElegido = 1;

    QString abrirFichero(const QString& titulo, const QString& filtros, int* indice) override {
        // Records the incoming index before replacing it, which is what lets the test check the
        // preselected filter.
        dialogos.append({titulo, filtros, QString(), *indice});
        *indice = indiceElegido;
        return InteraccionFalsa::abrirFichero(titulo, filtros, indice);
    }
    QString guardarFicheroConNombre(const QString& titulo, const QString& filtros, const QString& propuesto,
                                    int* indice) override {
        dialogos.append({titulo, filtros, propuesto, *indice});
        *indice = indiceElegido;
        // The proposed name is only recorded; the path itself comes from
        // InteraccionFalsa::guardarFichero.
        return InteraccionFalsa::guardarFichero(titulo, filtros, indice);
    }
};
} // namespace

class tst_dialogosFichero : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void listasDeFiltros() {
        // Internal format: description and pattern pairs, each followed by '|', including the last
        // one.
        QCOMPARE(FiltrosDialogoAscii(),
                 QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                                "Todos los archivos (*.*)|*.*|"));
        // FiltrosQt keeps only the descriptions and joins them with ";;", with no trailing
        // separator.
        QCOMPARE(FiltrosQt(FiltrosDialogoAscii()),
                 QStringLiteral("Ficheros de Apuestas (*.TXT);;Ficheros de Apuestas "
                                "(*.ASC);;Todos los archivos (*.*)"));
        QCOMPARE(FiltrosQt(FiltrosDialogoBase()),
                 QStringLiteral("Fichero BASE (*.XML);;Todos los archivos (*.*)"));
        // Both backslash and slash count as separators, so Windows and Unix paths give the same
        // name.
        QCOMPARE(NombreDeRuta(QStringLiteral("C:\\bases\\prueba.xml")), QStringLiteral("prueba.xml"));
        QCOMPARE(NombreDeRuta(QStringLiteral("/home/j/prueba.xml")), QStringLiteral("prueba.xml"));
    }

    // "Ascii" preselecciona el filtro 1; el elegido queda para el diálogo siguiente, y cancelar no lo cambia.
    void indiceCompartido() {
        Sesion s;
        // The starting value of 2 shows that the Ascii import ignores it and preselects 1 (checked
        // below).
        s.IndiceFiltroDialogo = 2;
        InteraccionDialogos ui;
        ui.indiceElegido = 3;
        ProgresoNulo progreso;
        // The path is padded with spaces, and RutaElegida must come back trimmed; the file is
        // absent, but the path and index are still stored.
        ui.rutas << QStringLiteral("  ") + entorno.carpeta.filePath(QStringLiteral("no-existe.txt")) +
                        QStringLiteral(" ");
        ImportarFicheroAscii(s, ui, progreso);
        QCOMPARE(ui.dialogos[0].titulo, QStringLiteral("Abrir Fichero"));
        QCOMPARE(ui.dialogos[0].filtros, FiltrosQt(FiltrosDialogoAscii()));
        QCOMPARE(ui.dialogos[0].indiceRecibido, 1);
        QCOMPARE(s.IndiceFiltroDialogo, 3);
        QCOMPARE(s.RutaElegida, entorno.carpeta.filePath(QStringLiteral("no-existe.txt")));

        ui.indiceElegido = 1;
        // The dialog ends cancelled and returns index 1, which must not replace the saved 3.
        QVERIFY(!AbrirBaseXML(s, ui)); // cancelado
        QCOMPARE(ui.dialogos[1].titulo, QStringLiteral("Abrir una BASE de SORTIVEX en XML"));
        QCOMPARE(ui.dialogos[1].filtros, QStringLiteral("Fichero BASE (*.XML);;Todos los archivos (*.*)"));
        // The XML dialog receives the index chosen in the Ascii dialog, not a fixed preselection.
        QCOMPARE(ui.dialogos[1].indiceRecibido, 3);
        QCOMPARE(s.IndiceFiltroDialogo, 3);
        // A cancelled dialog clears the previously chosen path.
        QVERIFY(s.RutaElegida.isEmpty());

        QVERIFY(!GuardarBaseXML(s, ui));
        QCOMPARE(ui.dialogos[2].titulo, QStringLiteral("Guardar una BASE de SORTIVEX en XML"));
        // With no base loaded, the proposed name is "Sin guardar.xml"; once ficheroBase is set,
        // only its file name is proposed.
        QCOMPARE(ui.dialogos[2].propuesto, QStringLiteral("Sin guardar.xml"));
        s.ficheroBase = QStringLiteral("/bases/mia.xml");
        QVERIFY(!GuardarBaseXML(s, ui));
        QCOMPARE(ui.dialogos[3].propuesto, QStringLiteral("mia.xml"));
    }

    // Escribir y copiar dejan el fichero entero; a una tubería le llega por ella y sigue siendo tubería; un
    // origen que no se abre no toca el destino.
    void escrituraSegura_data() {
        QTest::addColumn<bool>("copiar");
        QTest::addColumn<bool>("tuberia");
        QTest::addColumn<bool>("sinOrigen");
        QTest::newRow("escribir en un fichero") << false << false << false;
        QTest::newRow("copiar en un fichero") << true << false << false;
        QTest::newRow("escribir en una tubería") << false << true << false;
        QTest::newRow("copiar en una tubería") << true << true << false;
        // Only paired with copiar, because writing from memory has no source to lose.
        QTest::newRow("copiar de un origen que no existe") << true << false << true;
    }
    void escrituraSegura() {
        QFETCH(bool, copiar);
        QFETCH(bool, tuberia);
        QFETCH(bool, sinOrigen);
        // 18 bytes, well under the 256-byte read used for the FIFO.
        const QByteArray datos = "01 02 03 04 05 6\r\n";
        const QString origen = entorno.carpeta.filePath(QStringLiteral("origen.txt"));
        const QString destino = entorno.carpeta.filePath(QStringLiteral("destino.txt"));
        // Clears files from earlier rows in the shared folder; mkfifo fails if the name already
        // exists.
        QFile::remove(origen);
        QFile::remove(destino);
        if (!sinOrigen) {
            QFile f(origen);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size());
        }
        int lector = -1;
        if (tuberia) {
            QCOMPARE(::mkfifo(QFile::encodeName(destino).constData(), 0600), 0);
            // Sin esperar a un escritor: así la escritura no se queda esperando a un lector.
            lector = ::open(QFile::encodeName(destino).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(lector >= 0);
        } else {
            QFile f(destino);
            // The destination starts with 8 known bytes, so a failed copy can be seen to leave
            // them untouched.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("anterior") == 8);
        }
        const QString error =
            copiar ? CopiarFicheroSeguro(origen, destino) : EscribirFicheroSeguro(destino, datos);
        // The error is empty exactly when the source exists.
        QCOMPARE(error.isEmpty(), !sinOrigen);
        QByteArray llegado;
        if (tuberia) {
            char trozo[256];
            // A single non-blocking read: the writer has already returned, so the data must
            // already be in the pipe; -1 or 0 becomes an empty result.
            const ssize_t leidos = ::read(lector, trozo, sizeof trozo);
            ::close(lector);
            // The name must still be a FIFO and not a regular file put in its place.
            QVERIFY(QFileInfo::exists(destino) && !QFileInfo(destino).isFile());
            llegado = QByteArray(trozo, leidos > 0 ? int(leidos) : 0);
        } else {
            QFile f(destino);
            QVERIFY(f.open(QIODevice::ReadOnly));
            llegado = f.readAll();
        }
        QCOMPARE(llegado, sinOrigen ? QByteArray("anterior") : datos);
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_dialogosFichero)
#include "tst_dialogosFichero.moc"
