// La Interaccion de escritorio: listas de filtros a la forma de Qt, cuadros de mensaje y diálogo de guardar.
#include "FixtureVentanas.h"
#include "InteraccionVentana.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

// Exercises InteraccionVentana through real Qt windows on the offscreen platform. Filter strings
// go straight through FiltrosQt and are compared as lists. Message boxes and the save dialog are
// opened for real: a VigilanteModales, allowed only the expected object name, reads each window in
// its alVerPermitida callback and answers it, which lets the blocking call return. The data slots
// feed their bodies through QFETCH, one row per case.
class PruebaInteraccionVentana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Pipe-separated description|pattern pairs with a trailing bar; an upper-case pattern also
    // gets its lower-case form, so "*.TXT" becomes "*.TXT *.txt", and "*.*" becomes "*".
    void filtrosQt_data() {
        QTest::addColumn<QString>("filtros");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("la lista de apuestas admite mayúsculas y minúsculas y todos los ficheros")
            << QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos "
                              "los archivos (*.*)|*.*|")
            << QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                           QStringLiteral("Ficheros de Apuestas (*.ASC *.asc)"),
                           QStringLiteral("Todos los archivos (*)")};
        // A lower-case pattern gets no extra variant; only the parenthesised part is appended to
        // the description.
        QTest::newRow("una descripción sin patrón entre paréntesis lo recibe")
            << QStringLiteral("Base XML|*.xml") << QStringList{QStringLiteral("Base XML (*.xml)")};
        // The ";;" form must give exactly the same list as the pipe form of the first row.
        QTest::newRow("la forma de Qt que pasa el motor da la misma lista")
            << QStringLiteral(
                   "Ficheros de Apuestas (*.TXT);;Ficheros de Apuestas (*.ASC);;Todos los archivos (*.*)")
            << QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                           QStringLiteral("Ficheros de Apuestas (*.ASC *.asc)"),
                           QStringLiteral("Todos los archivos (*)")};
        // An empty string must give an empty list, not a list holding one empty filter.
        QTest::newRow("una lista vacía no da filtros") << QString() << QStringList{};
    }
    void filtrosQt() {
        QFETCH(QString, filtros);
        QFETCH(QStringList, esperados);
        QCOMPARE(InteraccionVentana::FiltrosQt(filtros), esperados);
    }

    void cuadrosDeMensaje_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("icono");
        // The enum values travel as plain ints in the table and are cast back to TipoMensaje in
        // the body.
        QTest::newRow("el error lleva el icono de error")
            << int(TipoMensaje::Error) << int(QMessageBox::Critical);
        QTest::newRow("el aviso lleva la exclamación")
            << int(TipoMensaje::Aviso) << int(QMessageBox::Warning);
        QTest::newRow("la información lleva su icono")
            << int(TipoMensaje::Informacion) << int(QMessageBox::Information);
        QTest::newRow("la pregunta lleva la interrogación y No por defecto")
            << int(TipoMensaje::Pregunta) << int(QMessageBox::Question);
    }
    void cuadrosDeMensaje() {
        QFETCH(int, tipo);
        QFETCH(int, icono);
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("cuadroSORTIVEX")};
        QString titulo, texto;
        int iconoVisto = -1;
        bool noPorDefecto = false;
        // The vigilante polls every 25 ms while the box is up, so the empty-title guard records
        // the first sighting only and presses Return once.
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* caja = qobject_cast<QMessageBox*>(modal);
            if (!caja || !titulo.isEmpty()) return;
            titulo = caja->windowTitle();
            texto = caja->text();
            iconoVisto = caja->icon();
            noPorDefecto =
                static_cast<QAbstractButton*>(caja->defaultButton()) == caja->button(QMessageBox::No);
            // For Pregunta the default is No, so Return makes mostrar return false.
            QTest::keyClick(caja, Qt::Key_Return); // Intro elige el botón por defecto
        };
        InteraccionVentana interaccion;
        // mostrar blocks in the box's own event loop until the callback's Return closes it.
        const bool respuesta = interaccion.mostrar(static_cast<TipoMensaje>(tipo), QStringLiteral("TEXTO"));
        QVERIFY(vigilante.inesperadas.isEmpty());
        QCOMPARE(titulo, QStringLiteral("SORTIVEX"));
        QCOMPARE(texto, QStringLiteral("TEXTO"));
        QCOMPARE(iconoVisto, icono);
        // Only the question's return value is checked; the other types just need the right title,
        // text and icon.
        if (static_cast<TipoMensaje>(tipo) == TipoMensaje::Pregunta) {
            QVERIFY(noPorDefecto);
            QVERIFY(!respuesta);
        }
    }

    void guardarProponeElNombre() {
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("dialogoFichero")};
        QString titulo, propuesto, filtroVisto;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(modal);
            if (!dialogo) return;
            titulo = dialogo->windowTitle();
            propuesto = dialogo->selectedFiles().value(0);
            filtroVisto = dialogo->selectedNameFilter();
            // Rejecting is what makes guardarFicheroConNombre return an empty path.
            dialogo->reject();
        };
        InteraccionVentana interaccion;
        int indice = 1;
        const QString ruta = interaccion.guardarFicheroConNombre(
            QStringLiteral("Guardar una BASE de SORTIVEX en XML"), QStringLiteral("Fichero BASE (*.XML)"),
            QStringLiteral("Sin guardar.xml"), &indice);
        // The dialog shows the Qt form of the filter, with the lower-case pattern added as in
        // filtrosQt.
        QCOMPARE(filtroVisto, QStringLiteral("Fichero BASE (*.XML *.xml)"));
        QVERIFY(vigilante.inesperadas.isEmpty());
        QVERIFY(ruta.isEmpty());
        QCOMPARE(titulo, QStringLiteral("Guardar una BASE de SORTIVEX en XML"));
        // Only the end of the proposal is compared, because the folder in front of it is not set
        // by the test.
        QVERIFY2(propuesto.endsWith(QStringLiteral("/Sin guardar.xml")), qPrintable(propuesto));
    }

    void abrirDocumentoInexistente() {
        InteraccionVentana interaccion;
        // Neither an empty path nor a file that was never created in the test folder can be
        // opened.
        QVERIFY(!interaccion.abrirDocumento(QString()));
        QVERIFY(!interaccion.abrirDocumento(entorno.carpeta.filePath(QStringLiteral("ayudaSORTIVEX.pdf"))));
    }
};

// Expands to a main() that forces the offscreen platform before creating the application.
SORTIVEX_PRUEBA_VENTANAS(PruebaInteraccionVentana)
#include "tst_InteraccionVentana.moc"
