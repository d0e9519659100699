// Órdenes de ficheros de la ventana principal: importar un fichero ASCII, guardar y abrir la base XML,
// guardar las apuestas en ASCII, verlas en el editor e informes. Interaccion falsa y ficheros temporales.
#include "FixturePrincipal.h"
#include "RejillaPrincipal.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/ImportarAscii.h"
#include "ficheros/LecturaApuestas.h"
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/Contador.h"
#include "widgets/ImagenBoton.h"
#include "widgets/PanelEspera.h"
#include "widgets/RejillaNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// Anota cómo estaba la ventana cuando el motor preguntó o avisó en mitad de una importación.
class InteraccionEspia : public InteraccionFalsa {
  public:
    // Set by init to the window under test and cleared by cleanup. While it is null, anotar
    // records nothing, so messages shown during opening or closing the window leave no entry.
    frmPrincipal* ventana = nullptr;
    // One entry per question, warning or error, in call order. Each entry reads "<ocupada|libre>
    // <sin cierre|cerrable> <panel>", where panel is "-" when the wait panel is hidden, otherwise
    // its title, with " [barra]" appended when the progress bar is visible.
    QStringList estados;

    // Records the window state first, while the question is still pending, and then returns
    // whatever the base fake answers. The recorded state is therefore the one the user would see
    // with the question open.
    bool pregunta(const QString& texto) override {
        anotar();
        return InteraccionFalsa::pregunta(texto);
    }
    void aviso(const QString& texto) override {
        anotar();
        InteraccionFalsa::aviso(texto);
    }
    void error(const QString& texto) override {
        anotar();
        InteraccionFalsa::error(texto);
    }

  private:
    // "Busy" needs the in-progress flag plus the calculate, import and open-base commands all
    // disabled. close() is only tried while a calculation is in progress, thanks to the
    // short-circuit, so a free window is never really closed by this probe. The dentro_ guard
    // stops a message raised by that close() from recursing here or adding a second entry.
    void anotar() {
        if (!ventana || dentro_) return;
        dentro_ = true;
        const bool enCurso = ventana->sesion().CalculoEnCurso;
        const bool ocupada = enCurso && !ventana->imgCalcular->isEnabled() &&
                             !ventana->cmdDesdeFichero->isEnabled() && !ventana->cmdAbrirBASE->isEnabled();
        // El cierre desde el marco se rechaza sin preguntar.
        const bool cierraRechazado = enCurso && !ventana->close() && ventana->isVisible();
        // The guard is lowered only after the close attempt, so the panel is read in the state the
        // close left it in.
        dentro_ = false;
        QString panel = QStringLiteral("-");
        if (ventana->panelEspera->isVisible()) {
            panel = ventana->panelEspera->lbltituloProgress->text();
            if (ventana->panelEspera->barra->isVisible()) panel += QStringLiteral(" [barra]");
        }
        estados << QStringLiteral("%1 %2 %3")
                       .arg(ocupada ? QStringLiteral("ocupada") : QStringLiteral("libre"),
                            cierraRechazado ? QStringLiteral("sin cierre") : QStringLiteral("cerrable"),
                            panel);
    }
    // True only while anotar is probing the window.
    bool dentro_ = false;
};

} // namespace

// The fixture's interaction is the spy above, so every test can see the window state at each
// message. Each test works on a fresh window and writes its files in the temporary folder.
class PruebaPrincipalFicheros : public FixturePrincipal<InteraccionEspia> {
    Q_OBJECT
    QTemporaryDir carpeta;

    // Writes the bytes exactly as given, so "\r\n" line ends reach the importer unchanged. Returns
    // an empty path if the file cannot be opened.
    QString escribir(const QString& nombre, const QByteArray& datos) {
        const QString ruta = carpeta.filePath(nombre);
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::WriteOnly)) return {};
        fichero.write(datos);
        return ruta;
    }
    // La ventana quedó libre: órdenes encendidas, sin panel y sin trabajo en curso.
    void comprobarLibre() {
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(ventana->imgCalcular->isEnabled());
        QVERIFY(ventana->cmdAbrirBASE->isEnabled());
        QVERIFY(ventana->panelEspera->isHidden());
    }
    // Tres apuestas reducidas con su clave, como las deja un cálculo.
    void ponerReducidas() {
        // Marks numbers 1 to 7 and key 4, then fills a 3×6 table. Columns 1–5 hold numbers and
        // column 6 holds the key. celda is 1-based, hence r + 1 and k + 1.
        for (int n = 1; n <= 7; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 4);
        TablaApuestas t(6, 3);
        const std::uint8_t filas[3][6] = {{1, 2, 3, 4, 5, 4}, {1, 2, 3, 6, 7, 4}, {2, 4, 5, 6, 7, 4}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 6; ++k)
                t.celda(r + 1, k + 1) = filas[r][k];
        // The result is written straight into the session; RefrescarDesdeSesion then makes the
        // window show it, as if a calculation had finished.
        sesion->SistemaReducido = t;
        sesion->apuestasReducidas = 3;
        ventana->RefrescarDesdeSesion();
    }

  private Q_SLOTS:
    // Connects the spy only after the window exists, so opening it records nothing.
    void init() {
        abrirVentana();
        interaccion->ventana = ventana.get();
    }
    // Disconnects the spy before closing, so the spy never holds a pointer to a closed window and
    // closing records no entries.
    void cleanup() {
        interaccion->ventana = nullptr;
        cerrarVentana();
    }

    // Each row gives the file bytes, the answers to questions in order, the expected marked
    // numbers and keys, the initial-bet count as text, the states the spy records and the message
    // texts.
    void importarAscii_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QList<bool>>("respuestas");
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<QList<int>>("claves");
        QTest::addColumn<QString>("iniciales");
        QTest::addColumn<QStringList>("estados");
        QTest::addColumn<QStringList>("mensajes");
        // Two lines use key 3 and one uses key 5. The third line repeats the first, so after
        // unifying the keys there is one duplicate and 2 initial bets.
        const QByteArray dosClaves = "01 02 03 04 05 03\r\n10 20 30 40 54 05\r\n01 02 03 04 05 03\r\n";
        // Three lines with no separator, "*", and "," with "+". The first two are the same bet, so
        // one duplicate is reported and 2 remain. The numbers are the union 1–5 and 7–11, and the
        // only key is 6. There is no question, only the warning, shown while busy under
        // "Analizando ...".
        QTest::newRow("una clave: marca sus números y su clave, sin preguntar")
            << QByteArray("010203040506\r\n0102030405*06\r\n07,08,09,10,11+06\r\n") << QList<bool>{}
            << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11} << QList<int>{6} << QStringLiteral("2")
            << QStringList{QStringLiteral("ocupada sin cierre Analizando ...")}
            << QStringList{AvisoRepetidas(1)};
        // The unify question comes while the window is busy but before the wait panel appears
        // ("-"). Answering Yes joins both key groups under key 0, and the duplicate warning then
        // comes under "Analizando ...".
        QTest::newRow("dos claves y Sí: se unifican en la clave 0")
            << dosClaves << QList<bool>{true} << QList<int>{1, 2, 3, 4, 5, 10, 20, 30, 40, 54}
            << QList<int>{0} << QStringLiteral("2")
            << QStringList{QStringLiteral("ocupada sin cierre -"),
                           QStringLiteral("ocupada sin cierre Analizando ...")}
            << QStringList{PreguntaUnificarClaves(2), AvisoRepetidas(1)};
        // Answering No leaves no marks, a count of "0" and no file name, as importAscii checks
        // through importado.
        QTest::newRow("dos claves y No: no queda nada importado")
            << dosClaves << QList<bool>{false} << QList<int>{} << QList<int>{} << QStringLiteral("0")
            << QStringList{QStringLiteral("ocupada sin cierre -")} << QStringList{PreguntaUnificarClaves(2)};
    }
    // Selects the file base (optBase[1]), queues the path and the answers in the spy, clicks
    // import, then compares messages, marks, counters and the file label against the row.
    void importarAscii() {
        QFETCH(QByteArray, contenido);
        QFETCH(QList<bool>, respuestas);
        QFETCH(QList<int>, numeros);
        QFETCH(QList<int>, claves);
        QFETCH(QString, iniciales);
        QFETCH(QStringList, estados);
        QFETCH(QStringList, mensajes);
        const QString ruta = escribir(QStringLiteral("apuestas.txt"), contenido);
        QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        interaccion->rutas = {ruta};
        interaccion->respuestas = respuestas;
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);

        QCOMPARE(interaccion->estados, estados);
        QStringList vistos;
        for (const auto& m : interaccion->mostrados)
            vistos << m.texto;
        QCOMPARE(vistos, mensajes);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), numeros);
        QCOMPARE(ClavesMarcadas(*sesion, *ventana), claves);
        QCOMPARE(ventana->txtApuestasIniciales->text(), iniciales);
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), iniciales);
        // The label counts the marked numbers: 10 numbers give "10 Números", and nothing imported
        // gives "0 Números".
        QCOMPARE(ventana->lblTipoCombinacion->text(),
                 QString::number(numeros.size()) + QStringLiteral(" Números"));
        const bool importado = !numeros.isEmpty();
        // The imported table keeps one row per initial bet, after duplicates are dropped, for
        // example "2" gives 2 rows.
        QCOMPARE(sesion->SistemaImportado.filas(), iniciales.toLongLong());
        // The label shows only the file name, with the full path in the tooltip. Both stay empty
        // when nothing was imported.
        QCOMPARE(ventana->txtFicheroASCII->text(), importado ? QStringLiteral("apuestas.txt") : QString());
        QCOMPARE(ventana->txtFicheroASCII->toolTip(), importado ? ruta : QString());
        comprobarLibre();
        // Con base de fichero la rejilla sigue apagada.
        QVERIFY(!ventana->rejilla->lblNumero[0]->isEnabled());
        QVERIFY(ventana->cmdDesdeFichero->isEnabled());
    }

    void importarAsciiConFallo() {
        // The second line ends in 99 in the key column, which the import rejects.
        const QString ruta = escribir(QStringLiteral("mal.txt"), "010203040506\r\n010203040599\r\n");
        QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        interaccion->rutas = {ruta};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados[0].tipo, TipoMensaje::Error);
        QVERIFY(interaccion->ultimo().startsWith(Mensaje(1)));
        // The error arrives while the window is still free and closable, with no panel, so the
        // failure happens before the busy state is set.
        QCOMPARE(interaccion->estados, QStringList{QStringLiteral("libre cerrable -")});
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), QStringLiteral("0"));
        QCOMPARE(sesion->SistemaImportado.filas(), 0);
        comprobarLibre();
    }

    // Sets numbers, keys, two filters, a minimum sum, the reduction type, the bet option and count
    // and three checkboxes, then saves. It resets the base, changes the options by hand and
    // reopens the file to check that each value comes back.
    void guardarYAbrirBaseXML() {
        for (int n : {3, 14, 25, 36, 47, 54})
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 2);
        PulsarClave(*ventana, 7);
        pulsarCasilla(ventana->panelFiltros->chkFiltros[1]);
        pulsarCasilla(ventana->panelFiltros->chkFiltros[6]);
        // This value has no widget action here, so it is set on the session and must still reach
        // the XML.
        sesion->ajustesFiltros.SumaMinima[2] = 40;
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("3 (n-2)"));
        QTest::mouseClick(ventana->optTipo[0], Qt::LeftButton);
        ventana->txtNUApuestas->setText(QStringLiteral("25"));
        pulsarCasilla(ventana->chkApuestasExactas);
        pulsarCasilla(ventana->chkAleatorio);
        pulsarCasilla(ventana->chkActivarCiclos);
        // Confirms the base starts unsaved, so the flag checked after saving was set by the save.
        QVERIFY(!sesion->BaseGuardada);

        // Sin extensión: se guarda como .xml con el nombre propuesto de una base nueva.
        interaccion->rutas = {carpeta.filePath(QStringLiteral("prueba"))};
        // The path has no extension, so the save adds ".xml". The spy records the proposed name,
        // "Sin guardar.xml" for a base that was never saved.
        ventana->accGuardarBase->trigger();
        const QString ruta = carpeta.filePath(QStringLiteral("prueba.xml"));
        QCOMPARE(interaccion->nombresPropuestos, QStringList{QStringLiteral("Sin guardar.xml")});
        QVERIFY(QFile::exists(ruta));
        QVERIFY(sesion->BaseGuardada);
        QCOMPARE(ventana->txtFicheroBASE->text(), QStringLiteral("prueba.xml"));
        QCOMPARE(ventana->txtFicheroBASE->toolTip(), ruta);

        // Nueva base (guardada: sin pregunta) y vuelta a abrir.
        QTest::mouseClick(ventana->imgINICombinacion, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});
        QVERIFY(!ventana->panelFiltros->chkFiltros[1]->isChecked());
        QCOMPARE(ventana->txtFicheroBASE->text(), QStringLiteral("Sin guardar.xml"));
        // Las opciones no las toca la base nueva: se cambian a mano para ver que las trae el fichero.
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("5 (n)"));
        QTest::mouseClick(ventana->optTipo[1], Qt::LeftButton);
        pulsarCasilla(ventana->chkAleatorio);
        pulsarCasilla(ventana->chkActivarCiclos);
        QVERIFY(!ventana->chkApuestasExactas->isChecked());
        interaccion->rutas = {ruta};
        interaccion->respuestas = {true};
        // Exactly one question, Mensaje(10), is asked and answered Yes so the open goes ahead.
        QTest::mouseClick(ventana->cmdAbrirBASE, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->ultimo(), Mensaje(10));
        // Clears the spy's record so the check after exiting sees only messages from the exit.
        interaccion->limpiar();

        QCOMPARE(NumerosMarcados(*sesion, *ventana), (QList<int>{3, 14, 25, 36, 47, 54}));
        QCOMPARE(ClavesMarcadas(*sesion, *ventana), (QList<int>{2, 7}));
        // Only filters 1 and 6 come back checked, matching the two clicked before saving.
        for (int i = 0; i < NumeroFiltros; ++i)
            QCOMPARE(ventana->panelFiltros->chkFiltros[static_cast<std::size_t>(i)]->isChecked(),
                     i == 1 || i == 6);
        QCOMPARE(sesion->ajustesFiltros.SumaMinima[2], 40);
        QCOMPARE(ventana->cboTipoReduccion->currentText(), QStringLiteral("3 (n-2)"));
        QVERIFY(ventana->optTipo[0]->isChecked());
        // With optTipo[0] restored, the bet count and exact-bets box are enabled and carry the
        // saved values.
        QVERIFY(ventana->txtNUApuestas->isEnabled());
        QCOMPARE(ventana->txtNUApuestas->text(), QStringLiteral("25"));
        QVERIFY(ventana->chkApuestasExactas->isEnabled());
        QVERIFY(ventana->chkApuestasExactas->isChecked());
        QVERIFY(ventana->chkAleatorio->isChecked());
        QVERIFY(!ventana->chkActivarCiclos->isChecked());
        QCOMPARE(ventana->cboTipoReduccionCLAVE->currentText(), QStringLiteral("Al directo"));
        QCOMPARE(ventana->txtApuestasIniciales->text(), QStringLiteral("6"));
        QCOMPARE(ventana->lblCLAVEInicialesAUX->text(), QStringLiteral("2"));
        QCOMPARE(ventana->txtFicheroBASE->text(), QStringLiteral("prueba.xml"));
        QCOMPARE(ventana->txtFicheroBASE->toolTip(), ruta);
        QVERIFY(sesion->BaseGuardada);
        // Abierta la base, salir no pregunta.
        ventana->accSalir->trigger();
        QVERIFY(!ventana->isVisible());
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    // One marked number leaves the base unsaved, so opening asks Mensaje(10). Answering No cancels
    // the open and the mark stays.
    void abrirBaseSinGuardarPregunta() {
        PulsarNumero(*ventana, 9);
        interaccion->respuestas = {false};
        ventana->accAbrirBase->trigger();
        QCOMPARE(interaccion->ultimo(), Mensaje(10));
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{9});
    }

    void guardarEnAsciiYLeerloDeNuevo() {
        ponerReducidas();
        // The name has no extension, and the file is expected at reducidas.txt.
        interaccion->rutas = {carpeta.filePath(QStringLiteral("reducidas"))};
        QTest::mouseClick(ventana->cmdGuardarReduccion, Qt::LeftButton);
        QVERIFY2(interaccion->mostrados.isEmpty(), qPrintable(interaccion->ultimo()));
        comprobarLibre();
        // Reads the file back with the same reader the program uses, outside the window, so the
        // written format is checked on its own.
        ProgresoNulo progreso;
        const ResultadoLectura leido =
            LeerFicheroApuestas(carpeta.filePath(QStringLiteral("reducidas.txt")), progreso);
        QVERIFY(leido.correcto);
        QCOMPARE(leido.apuestas(), 3);
        // El jugador sabe dónde quedó, con la extensión que se le puso.
        QCOMPARE(interaccion->ficherosEscritos,
                 QStringList{carpeta.filePath(QStringLiteral("reducidas.txt"))});
        // Compares every cell, including the key in column 6, against the table set by
        // ponerReducidas.
        for (std::int64_t r = 1; r <= 3; ++r)
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(leido.TablaLectura.celda(r, k), sesion->SistemaReducido.celda(r, k));
    }

    void guardarEnAsciiQueFalla() {
        ponerReducidas();
        // The folder does not exist, so writing fails.
        interaccion->rutas = {carpeta.filePath(QStringLiteral("no/existe/reducidas.txt"))};
        ventana->accGuardarAscii->trigger();
        QCOMPARE(interaccion->mostrados.size(), 1);
        // The error text starts with Mensaje(7) followed by " (" and further detail.
        QVERIFY(interaccion->ultimo().startsWith(Mensaje(7) + QStringLiteral(" (")));
        QVERIFY(interaccion->ficherosEscritos.isEmpty()); // lo que no se escribió no se anuncia
        // El fallo se dice con la ventana aún ocupada y el panel de guardado a la vista.
        QCOMPARE(interaccion->estados,
                 QStringList{QStringLiteral("ocupada sin cierre Guardando por favor espere ... [barra]")});
        // After the failure the window is free again: commands enabled and the panel hidden.
        comprobarLibre();
    }

    void abrirBaseConBaseDeFichero() {
        // Una base con marcas y clave "Aleatorio", guardada desde cero.
        for (int n : {20, 21, 22, 23, 24, 25})
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 1);
        elegirCombo(ventana->cboTipoReduccionCLAVE, QStringLiteral("Aleatorio"));
        pulsarCasilla(ventana->panelFiltros->chkFiltros[4]);
        const QString base = carpeta.filePath(QStringLiteral("base.xml"));
        interaccion->rutas = {base};
        // Saves the base while it still holds its own marks, "Aleatorio" and filter 4.
        ventana->accGuardarBase->trigger();
        // Con la base de fichero, abrirla deja lo importado y pone la clave "Secuencial".
        interaccion->respuestas = {true}; // las marcas se borran: se pregunta
        // Switching to the file base clears the marks, which asks one question, answered Yes from
        // the queue.
        QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        interaccion->rutas = {escribir(QStringLiteral("importadas.txt"), "01 02 03 04 05 06\r\n")};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        interaccion->rutas = {base};
        // Clears the record so that only messages from the open are checked.
        interaccion->limpiar();
        ventana->accAbrirBase->trigger();
        QVERIFY2(interaccion->mostrados.isEmpty(), qPrintable(interaccion->ultimo()));
        // The open keeps the imported bet (numbers 1–5, key 6) rather than the stored 20–25 and
        // key 1. Filter 4 still comes from the file, and the key type is forced to a disabled
        // "Secuencial".
        QCOMPARE(NumerosMarcados(*sesion, *ventana), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(ClavesMarcadas(*sesion, *ventana), QList<int>{6});
        QCOMPARE(sesion->SistemaImportado.filas(), 1);
        QCOMPARE(ventana->txtFicheroASCII->text(), QStringLiteral("importadas.txt"));
        QVERIFY(ventana->panelFiltros->chkFiltros[4]->isChecked());
        QCOMPARE(ventana->cboTipoReduccionCLAVE->currentText(), QStringLiteral("Secuencial"));
        QVERIFY(!ventana->cboTipoReduccionCLAVE->isEnabled());
        QVERIFY(!ventana->rejilla->lblNumero[0]->isEnabled());
        QCOMPARE(ventana->txtFicheroBASE->text(), QStringLiteral("base.xml"));
    }

    void verApuestasEnElEditor() {
        ponerReducidas();
        QTest::mouseClick(ventana->cmdVerenBlocdeNotas, Qt::LeftButton);
        // The view file lives in the folder given by Carpetas::fichero. The spy must have been
        // asked to open that exact path, and the file must exist.
        const QString ruta = Carpetas::fichero(NombreFicheroVistaApuestas());
        QCOMPARE(interaccion->documentosAbiertos, QStringList{ruta});
        QVERIFY(QFile::exists(ruta));
        comprobarLibre();
    }

    // Las comprobaciones de las órdenes de apuestas se hacen una sola vez.
    void comprobacionesUnaSolaVez_data() {
        // orden picks which command ejecutar runs: 0 saves ASCII, 1 views in the editor, 2 prints
        // the detailed report.
        QTest::addColumn<int>("orden");
        QTest::newRow("Guardar modo ASCII") << 0;
        QTest::newRow("ver en el editor") << 1;
        QTest::newRow("informe detallado") << 2;
    }
    // With nothing calculated, each command shows Mensaje(2) once. The detailed report stops
    // there. For the other two, three keys (4, 5, 8) times 1,000,001 reduced bets give 3,000,003,
    // over 3,000,000, so Mensaje(41) appears once. Answering No writes nothing.
    void comprobacionesUnaSolaVez() {
        QFETCH(int, orden);
        auto ejecutar = [&] {
            if (orden == 0) ventana->accGuardarAscii->trigger();
            if (orden == 1) ventana->cmdVerenBlocdeNotas->pulsada();
            if (orden == 2) ventana->cmdImprimirInformeApuestas->pulsada();
        };
        ejecutar();
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->ultimo(), Mensaje(2));
        if (orden == 2) return;
        // Más de 3.000.000 en total: Mensaje(41) una vez; con No no se escribe nada.
        ponerReducidas();
        PulsarClave(*ventana, 5);
        PulsarClave(*ventana, 8);
        sesion->apuestasReducidas = 1000001;
        interaccion->limpiar();
        interaccion->respuestas = {false};
        interaccion->rutas = {carpeta.filePath(QStringLiteral("nada.txt"))};
        ejecutar();
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->ultimo(), Mensaje(41));
        // The queued path was not used, so no file dialog was shown after the No.
        QCOMPARE(interaccion->rutas.size(), 1);
        QVERIFY(interaccion->documentosAbiertos.isEmpty());
        comprobarLibre();
    }

    // Each row gives a report's file name and its expected first line. With ponerReducidas, 7
    // numbers taken 5 at a time give 21, times one key gives "21 x 1 = 21".
    void informes_data() {
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("primeraLinea");
        QTest::newRow("informe de eliminadas") << 0 << QStringLiteral("SORTIVEX_RESUMEN.txt")
                                               << QStringLiteral("TOTAL Apuestas Iniciales: 21 x 1 = 21");
        QTest::newRow("resumen de filtros")
            << 1 << QStringLiteral("SORTIVEX_INFORME.txt") << QStringLiteral("RESUMEN");
        QTest::newRow("informe detallado")
            << 2 << QStringLiteral("SORTIVEX_DETALLE.txt") << QStringLiteral("INFORME DE APUESTAS");
    }
    // Runs a report command. It expects no message, one file written and opened at
    // Carpetas::fichero(fichero), and a first line read as UTF-8 ending in "\r\n".
    void informes() {
        QFETCH(int, orden);
        QFETCH(QString, fichero);
        QFETCH(QString, primeraLinea);
        ponerReducidas();
        if (orden == 0) QTest::mouseClick(ventana->panelFiltros->cmdVerInformeEliminadas, Qt::LeftButton);
        if (orden == 1) ventana->accVerResumen->trigger();
        if (orden == 2) QTest::mouseClick(ventana->cmdImprimirInformeApuestas, Qt::LeftButton);
        QVERIFY2(interaccion->mostrados.isEmpty(), qPrintable(interaccion->ultimo()));
        const QString ruta = Carpetas::fichero(fichero);
        QCOMPARE(interaccion->documentosAbiertos, QStringList{ruta});
        QCOMPARE(interaccion->ficherosEscritos, QStringList{ruta});
        QFile leido(ruta);
        QVERIFY(leido.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(leido.readLine()), primeraLinea + QStringLiteral("\r\n"));
        comprobarLibre();
    }

    void informeQueNoSeAbre() {
        // The spy reports that opening the document failed.
        interaccion->abrirDocumentoResponde = false;
        ventana->accVerInforme->trigger();
        QCOMPARE(interaccion->mostrados.size(), 1);
        // That failure is shown as one message starting with Mensaje(8).
        QVERIFY(interaccion->ultimo().startsWith(Mensaje(8)));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaPrincipalFicheros)
#include "tst_frmPrincipalFicheros.moc"
