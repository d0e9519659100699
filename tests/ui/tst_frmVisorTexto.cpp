/*
 * Tests frmVisorTexto, a read-only viewer in fixed-pitch type that shows text with LF line ends,
 * decodes one-byte text, and copies or saves the file's original bytes. Files larger than
 * BytesEnMemoria go through VistaPaginada, which indexes line starts and reads pages from disk
 * instead of loading the whole file. Each test writes its input into the EntornoPruebas folder
 * with escribir(). "Guardar como" is driven through a VigilanteModales callback that fills in and
 * accepts the file dialog.
 */
#include "Entorno.h"
#include "FixtureVentanas.h"
#include "frmVisorTexto.h"
#include "widgets/AvisoPasajero.h"
#include "widgets/VistaPaginada.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class tst_frmVisorTexto : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // An empty path is returned if the file cannot be created, so the next cargar or abrir fails.
    // The file is closed when f goes out of scope, before the caller opens it.
    QString escribir(const char* nombre, const QByteArray& datos) {
        QFile f(entorno.carpeta.filePath(QLatin1String(nombre)));
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(datos);
        return f.fileName();
    }

  private Q_SLOTS:
    void muestraSoloLecturaConLetraFija() {
        frmVisorTexto visor;
        const QByteArray datos =
            "TOTAL Apuestas Iniciales: 1.234 x 2 = 2.468\r\nNúmeros 01 al 27: 1,2\r\n\r\n";
        QVERIFY(visor.cargar(escribir("informe.txt", datos)));
        QVERIFY(visor.editor()->isReadOnly());
        QVERIFY(QFontInfo(visor.editor()->font()).fixedPitch());
        // CR LF pairs come back as single LF characters in the shown text.
        QCOMPARE(visor.texto(),
                 QStringLiteral("TOTAL Apuestas Iniciales: 1.234 x 2 = 2.468\nNúmeros 01 al 27: 1,2\n\n"));
        QVERIFY(visor.windowTitle().endsWith(QStringLiteral("informe.txt")));

        // Teclear no cambia nada.
        visor.show();
        QTest::keyClicks(visor.editor(), QStringLiteral("xyz"));
        QVERIFY(!visor.texto().contains(QStringLiteral("xyz")));

        // Copiar sin selección copia todo; "Guardar como" guarda los mismos bytes.
        visor.findChild<QPushButton*>(QStringLiteral("cmdCopiar"))->click();
        QCOMPARE(QApplication::clipboard()->text(), visor.texto());
        const QString copia = entorno.carpeta.filePath(QStringLiteral("copia.txt"));
        // guardarEn returns an empty string on success, and the bytes on disk keep their CR LF.
        QVERIFY(visor.guardarEn(copia).isEmpty());
        QFile f(copia);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), datos);
    }

    void ficheroIlegible() {
        frmVisorTexto visor;
        QVERIFY(!visor.cargar(entorno.carpeta.filePath(QStringLiteral("no-existe.txt"))));
        // A folder path is also rejected, and a failed load leaves the text empty.
        QVERIFY(!visor.cargar(entorno.carpeta.path()));
        QVERIFY(visor.texto().isEmpty());
    }

    // "Guardar como ..." pide el nombre con el diálogo de Qt y, guardado, dice dónde quedó.
    void guardarComoDiceDondeQuedo() {
        frmVisorTexto visor;
        QVERIFY(visor.cargar(escribir("resumen.txt", "RESUMEN\r\n")));
        visor.show();
        const QString copia = entorno.carpeta.filePath(QStringLiteral("guardado.txt"));
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("dialogoFichero")};
        bool escrito = false;
        // The dialog is modal, so this callback is the only place to fill it in; 'escrito' limits
        // it to one action, and a dialog without fileNameEdit is ignored.
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(modal);
            auto* nombre = dialogo ? dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!nombre || escrito) return;
            // Como quien escribe la ruta entera y pulsa "Guardar" (sin esperar a que la carpeta se lea).
            escrito = true;
            nombre->setText(copia);
            static_cast<QDialog*>(dialogo)->accept();
        };
        visor.findChild<QPushButton*>(QStringLiteral("cmdGuardarComo"))->click();
        QVERIFY(vigilante.inesperadas.isEmpty());
        QVERIFY(QFile::exists(copia));
        auto* aviso = visor.findChild<AvisoPasajero*>();
        QVERIFY(aviso && aviso->isVisible());
        // The note's tooltip must match the text AvisoPasajero builds for the saved path.
        QCOMPARE(aviso->toolTip(), AvisoPasajero::TextoGuardado(copia));
    }

    // La vista por páginas parte las líneas como el lector de apuestas: "\r\n", "\n" o "\r" suelto.
    void vistaPaginadaParteLasLineas_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("CR LF") << QByteArray("uno\r\ndos\r\n") << QStringList{"uno", "dos"};
        QTest::newRow("LF y CR sueltos")
            << QByteArray("uno\ndos\rtres\n") << QStringList{"uno", "dos", "tres"};
        QTest::newRow("líneas vacías") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        // A last line with no end mark still counts, while a final CR LF does not add an empty
        // line, as the "líneas vacías" row shows.
        QTest::newRow("la última sin final") << QByteArray("uno\r\ndos") << QStringList{"uno", "dos"};
        QTest::newRow("vacío") << QByteArray() << QStringList{};
        QTest::newRow("un byte por carácter") << QByteArray("N\xfamero\r\n") << QStringList{"Número"};
    }
    void vistaPaginadaParteLasLineas() {
        QFETCH(QByteArray, datos);
        QFETCH(QStringList, lineas);
        VistaPaginada vista;
        QVERIFY(vista.abrir(escribir("lineas.txt", datos)));
        QVERIFY(vista.indiceCompleto());
        QCOMPARE(vista.lineas(), lineas.size());
        QCOMPARE(vista.leerLineas(0, 100), lineas);
        // Reading from index 1 checks that lookups into the middle of the file use the index and
        // do not start from the beginning.
        if (lineas.size() > 1) QCOMPARE(vista.leerLineas(1, 1), QStringList{lineas[1]});
    }

    // Un fichero grande no se carga entero: páginas leídas del disco, sin copiar (se dice por qué) y
    // "Guardar como" con los mismos bytes.
    void ficheroGrandePorPaginas() {
        QByteArray datos;
        // Each line is a 7-digit number plus CR LF, 9 bytes, so 300000 lines come to 2,700,000
        // bytes.
        const int lineas = 300000; // 2,7 MB
        for (int i = 0; i < lineas; ++i)
            datos += QByteArray::number(1000000 + i) + "\r\n";
        QVERIFY(datos.size() > frmVisorTexto::BytesEnMemoria);
        frmVisorTexto visor;
        QVERIFY(visor.cargar(escribir("grande.txt", datos)));
        QVERIFY(visor.paginado());
        VistaPaginada* vista = visor.vista();
        // The index is built in full first, so lineas() gives the exact total.
        vista->indexarTodo();
        QCOMPARE(vista->lineas(), lineas);
        // Por el medio de un tramo del índice, y la última.
        QCOMPARE(vista->leerLineas(123456, 2), (QStringList{"1123456", "1123457"}));
        // Asking for 5 lines from the last one returns only the line that exists.
        QCOMPARE(vista->leerLineas(lineas - 1, 5), QStringList{"1299999"});
        visor.show();
        vista->verticalScrollBar()->setValue(1000);
        QCOMPARE(vista->primeraVisible(), 1000);
        auto* copiar = visor.findChild<QPushButton*>(QStringLiteral("cmdCopiar"));
        // Copying is disabled for paged files, and the tooltip points to "Guardar como" instead.
        QVERIFY(!copiar->isEnabled());
        QVERIFY(copiar->toolTip().contains(QStringLiteral("Guardar como")));
        const QString copia = entorno.carpeta.filePath(QStringLiteral("copia-grande.txt"));
        QVERIFY(visor.guardarEn(copia).isEmpty());
        QFile f(copia);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == datos);
    }

    // Ficheros antiguos de un byte por carácter se ven igual.
    void textoDeUnByte() {
        frmVisorTexto visor;
        QVERIFY(visor.cargar(escribir("latin1.txt", QByteArray("N\xfamero\r\n"))));
        // The single high byte must decode to the character in the expected string, and CR LF
        // becomes LF.
        QCOMPARE(visor.texto(), QStringLiteral("Número\n"));
    }
};

QTEST_MAIN(tst_frmVisorTexto)
#include "tst_frmVisorTexto.moc"
