// Generador de apuestas al azar: apertura desde la principal, marcas propias, generación guardada en un
// fichero ASCII igual a la del motor, "Azar" y los rechazos con su mensaje.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "evaluacion/GeneradorApuestas.h"
#include "evaluacion/frmGeneradorApuestas.h"
#include "ficheros/LecturaApuestas.h"
#include "frmPrincipal.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaNumeros.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

class PruebaGeneradorVentana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

    // Test numbers are 1-based while `lblNumero` is 0-based, so number 3 clicks `lblNumero[2]`.
    // Repeated numbers would click the same label twice.
    static void pulsarNumeros(frmGeneradorApuestas& ventana, std::initializer_list<int> numeros) {
        for (int n : numeros)
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
    }

  private Q_SLOTS:
    // Before each test, a new session and a new fake interaction are built, so marks, queued paths
    // and recorded messages from one test cannot reach the next. Only `frmGeneradorApuestas` may
    // appear as a modal window.
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        vigilante.permitidas = {QStringLiteral("frmGeneradorApuestas")};
        vigilante.alVerPermitida = nullptr;
    }
    // The callback is cleared first, so a lambda that captured locals of the finished test is not
    // called again. The check then fails with every unexpected window name, one per line.
    void cleanup() {
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // The generator opens as a modal from the main window, generates 10 bets with a fixed seed and
    // saves them. The result must match the engine's and must not touch the main window's marks.
    void seAbreDesdeLaPrincipalGeneraYGuarda() {
        // La base de la principal no cambia aunque el generador marque otros números.
        sesion->numeroMarcado[1] = sesion->numeroMarcado[2] = true;
        // This copy of the session's marks is compared at the end. It shows the generator keeps
        // its own marks apart from the session's.
        const auto baseAntes = sesion->numeroMarcado;
        frmPrincipal principal(*sesion, *interaccion);
        principal.RefrescarDesdeSesion();
        principal.show();
        // The path has no extension, because the saved file is expected at this path plus ".txt".
        const QString ruta = QDir(entorno.carpeta.path()).filePath(QStringLiteral("aleatorias"));
        // The fake interaction returns this path when the window asks where to save.
        interaccion->rutas = {ruta};
        frmGeneradorApuestas* vista = nullptr;
        bool modal = false;
        QString titulo, tipo, iniciales, generadas;
        TablaApuestas tabla;
        // The click on `cmdGeneradorApuestas` blocks while the modal window is open, so the test
        // drives the window from this callback. The `vista` check makes only the first appearance
        // act.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmGeneradorApuestas*>(w);
            if (!ventana || vista) return;
            vista = ventana;
            // Modality is checked here, while the window is still on screen.
            modal = ventana->isModal() && QApplication::activeModalWidget() == ventana;
            titulo = ventana->windowTitle();
            QCOMPARE(ventana->lblTipoCombinacion->text(), QStringLiteral("0 Números"));
            QCOMPARE(ventana->lblApuestasIniciales->text(), QStringLiteral("0 Apuestas"));
            // A fixed seed lets the engine call below rebuild the same bets.
            ventana->semilla = 2024u;
            // Seven marked numbers give C(7,5) = 21 initial bets, which is the "21 Apuestas"
            // checked later.
            pulsarNumeros(*ventana, {3, 7, 12, 25, 33, 41, 54});
            // `lblClave` is indexed by the key itself, so index 7 is key 7.
            QTest::mouseClick(ventana->columnaClaves->lblClave[7], Qt::LeftButton);
            // The box starts at "1", so it is cleared before typing the count.
            ventana->txtApuestas->clear();
            QTest::keyClicks(ventana->txtApuestas, QStringLiteral("10"));
            tipo = ventana->lblTipoCombinacion->text();
            iniciales = ventana->lblApuestasIniciales->text();
            QTest::mouseClick(ventana->cmdGenerar, Qt::LeftButton);
            tabla = ventana->generadas();
            generadas = ventana->lblGeneradas->text();
            CapturarSiSePide(*ventana, "generador.png");
            // "Volver" closes the dialog, which lets the blocked click return.
            QTest::mouseClick(ventana->cmdVolver, Qt::LeftButton);
        };
        QTest::mouseClick(principal.cmdGeneradorApuestas, Qt::LeftButton);
        QVERIFY(vista);
        QVERIFY(modal);
        QCOMPARE(titulo, QStringLiteral("GENERAR APUESTAS ALEATORIAS POR NUMEROS"));
        QCOMPARE(tipo, QStringLiteral("7 Números"));
        QCOMPARE(iniciales, QStringLiteral("21 Apuestas"));
        QCOMPARE(generadas, QStringLiteral("10 apuestas generadas con la clave 7"));
        // After the dialog closes, no modal window may be left.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY2(interaccion->mostrados.isEmpty(), qPrintable(interaccion->ultimo()));
        QCOMPARE(sesion->numeroMarcado, baseAntes);

        // Lo generado es lo del motor con la misma semilla, y el fichero (con ".txt" añadido) lo vuelve a
        // leer.
        ProgresoNulo nulo;
        Aleatorio azar;
        // The engine gets the same inputs: the seven numbers, key 7, 10 bets, seed 2024 and a
        // progress that reports nothing. It must return the same table.
        QCOMPARE(tabla, GenerarApuestasAleatorias({3, 7, 12, 25, 33, 41, 54}, 7, 10, azar, 2024u, nulo));
        QFile fichero(ruta + QStringLiteral(".txt"));
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        // Exactly one file is written, at the chosen path with ".txt" added.
        QCOMPARE(interaccion->ficherosEscritos, QStringList{fichero.fileName()});
        QByteArray esperado;
        // Rows 1 to `filas()` are written into `esperado`, which must match the file byte for
        // byte.
        AnadirTextoApuestas(tabla, 1, tabla.filas(), esperado);
        QCOMPARE(fichero.readAll(), esperado);
    }

    // With all 54 numbers there are C(54,5) = 3.162.510 bets. The window keeps handling events
    // while it generates, keeps "Volver" disabled, and keeps the bets when no save path is given.
    void sobreLos54NumerosLaVentanaSigueViva() {
        frmGeneradorApuestas ventana(*sesion, *interaccion);
        ventana.show();
        ventana.semilla = 7u;
        ventana.cboNumeros->setCurrentIndex(53);
        // "Azar" marks at random as many numbers as the combo shows, using seed 7.
        QTest::mouseClick(ventana.cmdAzar, Qt::LeftButton);
        QCOMPARE(ventana.lblApuestasIniciales->text(), QStringLiteral("3.162.510 Apuestas"));
        QTest::mouseClick(ventana.columnaClaves->lblClave[0], Qt::LeftButton);
        ventana.txtApuestas->setText(QStringLiteral("3"));
        // Un temporizador que sigue latiendo mientras se genera: la ventana atiende sus eventos.
        int latidosGenerando = 0, maximo = 0;
        bool volverEncendido = false;
        QTimer latido;
        latido.setInterval(1);
        // This 1 ms timer can only fire if the event loop runs during generation. It counts ticks
        // while `generando()` is true, keeps the highest progress value, and notes whether
        // "Volver" was ever enabled.
        connect(&latido, &QTimer::timeout, this, [&] {
            if (!ventana.generando()) return;
            ++latidosGenerando;
            maximo = std::max(maximo, ventana.lblProgressBar->value());
            volverEncendido = volverEncendido || ventana.cmdVolver->isEnabled();
        });
        latido.start();
        // The click returns only once generation has ended, so the timer is stopped right after.
        QTest::mouseClick(ventana.cmdGenerar, Qt::LeftButton);
        latido.stop();
        QVERIFY(latidosGenerando > 0);
        QVERIFY(maximo > 0);
        QVERIFY(!volverEncendido);
        // Sin ruta en el diálogo no se guarda nada, pero las apuestas se quedan para guardarlas luego.
        QCOMPARE(ventana.generadas().filas(), 3);
        QVERIFY(ventana.cmdGuardar->isEnabled());
        // The progress bar goes back to 0 after generation.
        QCOMPARE(ventana.lblProgressBar->value(), 0);
        QVERIFY(ventana.cmdVolver->isEnabled());
        QVERIFY(interaccion->mostrados.isEmpty());
        ventana.cerrar();
    }

    // Each row gives the numbers and keys to click, the text for the bet box, and the one message
    // expected. In the last row, five numbers allow only C(5,5) = 1 bet, so asking for 2 gives a
    // message with that "1" between two texts.
    void rechazos_data() {
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<QList<int>>("claves");
        QTest::addColumn<QString>("apuestas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cuatro números") << QList<int>{1, 2, 3, 4} << QList<int>{1} << "3" << Mensaje(9);
        QTest::newRow("apuestas en blanco")
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{1} << "" << Mensaje(15);
        QTest::newRow("dos claves") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 2} << "1" << Mensaje(17);
        QTest::newRow("cinco números y dos apuestas") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1} << "2"
                                                      << Mensaje(18) + QStringLiteral("1") + Mensaje(19);
    }
    // Each rejected request shows exactly one message, generates nothing, and leaves "Generar"
    // enabled for another try.
    void rechazos() {
        QFETCH(QList<int>, numeros);
        QFETCH(QList<int>, claves);
        QFETCH(QString, apuestas);
        QFETCH(QString, mensaje);
        frmGeneradorApuestas ventana(*sesion, *interaccion);
        ventana.show();
        for (int n : numeros)
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        for (int c : claves)
            QTest::mouseClick(ventana.columnaClaves->lblClave[static_cast<std::size_t>(c)], Qt::LeftButton);
        ventana.txtApuestas->setText(apuestas);
        QTest::mouseClick(ventana.cmdGenerar, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->ultimo(), mensaje);
        QCOMPARE(ventana.generadas().filas(), 0);
        QVERIFY(ventana.cmdGenerar->isEnabled());
        ventana.cerrar();
    }

    // Checks the defaults: 5 numbers, 1 bet, a limit of 8 characters and a progress of 0. Then it
    // checks "Azar", resetting the numbers and the digit-only bet box.
    void azarInicializarYTeclas() {
        frmGeneradorApuestas ventana(*sesion, *interaccion);
        ventana.show();
        QCOMPARE(ventana.cboNumeros->currentText(), QStringLiteral("5"));
        QCOMPARE(ventana.cmdAzar->toolTip(), QStringLiteral("Genera X números al azar"));
        QCOMPARE(ventana.rejilla->imgININumeros->toolTip(), QStringLiteral("Inicializa todos los números"));
        QCOMPARE(ventana.txtApuestas->text(), QStringLiteral("1"));
        QCOMPARE(ventana.txtApuestas->maxLength(), 8);
        QCOMPARE(ventana.lblProgressBar->value(), 0);
        QVERIFY(ventana.cierreDesactivado());
        QTest::mouseClick(ventana.columnaClaves->lblClave[3], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAzar, Qt::LeftButton);
        // `numeros()` is indexed from 1, so slot 0 is skipped when counting the numbers "Azar"
        // marked.
        QCOMPARE(std::count(ventana.numeros().begin() + 1, ventana.numeros().end(), true), 5);
        QCOMPARE(ventana.lblTipoCombinacion->text(), QStringLiteral("5 Números"));
        // Five numbers give C(5,5) = 1 bet.
        QCOMPARE(ventana.lblApuestasIniciales->text(), QStringLiteral("1 Apuestas"));
        // Inicializar quita los números y deja las claves.
        ventana.rejilla->imgININumeros->pulsada();
        QCOMPARE(ventana.lblTipoCombinacion->text(), QStringLiteral("0 Números"));
        QVERIFY(ventana.claves()[3]);
        // Solo cifras en la caja de apuestas.
        ventana.txtApuestas->clear();
        // Letters and the minus sign are dropped as they are typed, so "1a2-3" becomes "123".
        QTest::keyClicks(ventana.txtApuestas, QStringLiteral("1a2-3"));
        QCOMPARE(ventana.txtApuestas->text(), QStringLiteral("123"));
        // `close()` still hides the window, although `cierreDesactivado()` was true.
        ventana.close();
        QVERIFY(!ventana.isVisible());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaGeneradorVentana)
#include "tst_frmGeneradorApuestas.moc"
