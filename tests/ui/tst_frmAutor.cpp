// Ventana "AUTOR": solo el clic derecho sobre "Azar" con Alt como única tecla modificadora la abre; dibujo
// del programa con su tooltip, fondo negro, sin botón de cerrar en el marco, y la imagen de volver que se
// ilumina con el ratón encima, se apaga al pasar al panel y cierra la ventana.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "extras/frmAutor.h"
#include "frmPrincipal.h"
#include "sesion/Sesion.h"
#include "widgets/EtiquetaPulsable.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// Checks which clicks on the random button open the author window, and how that window looks and
// behaves once it is shown.
class PruebaAutor : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // Each test lists the window class names that may appear and can set a callback for them; any
    // other modal window that shows up lands in the unexpected list.
    VigilanteModales vigilante;

  private Q_SLOTS:
    // Runs after every test function: it resets the allowed names and the callback so one test's
    // setup cannot leak into the next, then fails, listing the windows, if anything outside the
    // allowed list was shown.
    void cleanup() {
        vigilante.permitidas.clear();
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Only the right button with Alt and no other modifier opens the window, so Alt plus Shift,
    // Ctrl plus Alt, and Alt with the left button are all rows where it stays shut.
    void soloAltSolaConElBotonDerecho_data() {
        QTest::addColumn<int>("boton");
        QTest::addColumn<int>("teclas");
        QTest::addColumn<bool>("abre");
        QTest::newRow("derecho con Alt") << int(Qt::RightButton) << int(Qt::AltModifier) << true;
        QTest::newRow("derecho sin teclas") << int(Qt::RightButton) << int(Qt::NoModifier) << false;
        QTest::newRow("derecho con Alt y Mayúsculas")
            << int(Qt::RightButton) << int(Qt::AltModifier | Qt::ShiftModifier) << false;
        QTest::newRow("derecho con Ctrl y Alt")
            << int(Qt::RightButton) << int(Qt::ControlModifier | Qt::AltModifier) << false;
        QTest::newRow("derecho con Mayúsculas") << int(Qt::RightButton) << int(Qt::ShiftModifier) << false;
        QTest::newRow("izquierdo con Alt") << int(Qt::LeftButton) << int(Qt::AltModifier) << false;
    }
    void soloAltSolaConElBotonDerecho() {
        QFETCH(int, boton);
        QFETCH(int, teclas);
        QFETCH(bool, abre);
        Sesion sesion;
        InteraccionFalsa interaccion;
        frmPrincipal principal(sesion, interaccion);
        principal.show();
        // El izquierdo marca números al azar: se deja sin números para que solo avise.
        vigilante.permitidas = {QStringLiteral("frmAutor")};
        int vistas = 0;
        // The callback runs while the window is on screen, and clicking its return image there
        // closes it, so the click sequence below can finish.
        vigilante.alVerPermitida = [&vistas](QWidget* w) {
            auto* ventana = qobject_cast<frmAutor*>(w);
            // Other allowed widgets are ignored, so only author windows are counted.
            if (!ventana) return;
            ++vistas;
            QTest::mouseClick(ventana->cmdVolver, Qt::LeftButton);
        };
        // Press and release are sent separately, both carrying the row's modifiers, so together
        // they make one full click with that modifier state.
        QTest::mousePress(principal.cmdAlazar, static_cast<Qt::MouseButton>(boton),
                          static_cast<Qt::KeyboardModifiers>(teclas));
        QTest::mouseRelease(principal.cmdAlazar, static_cast<Qt::MouseButton>(boton),
                            static_cast<Qt::KeyboardModifiers>(teclas));
        // Expecting exactly one window on the opening row also catches a window opened twice.
        QCOMPARE(vistas, abre ? 1 : 0);
        // Ningún mensaje ni ninguna otra ventana por el clic derecho.
        if (boton == Qt::RightButton) QVERIFY(interaccion.mostrados.isEmpty());
    }

    // Shows the window on its own, without the main window, to check its frame, its pictures and
    // the hover state of the return image.
    void dibujoFondoNegroYVolverQueSeIlumina() {
        vigilante.permitidas = {QStringLiteral("frmAutor")};
        frmAutor ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QCOMPARE(ventana.windowTitle(), QStringLiteral("AUTOR"));
        QVERIFY(!ventana.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!ventana.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(ventana.imgAutor->toolTip(), QStringLiteral("Equipo de SORTIVEX"));
        const QImage dibujo = ventana.imgAutor->pixmap().toImage();
        // A width of at least 128 makes an empty pixmap fail here.
        QVERIFY(dibujo.width() >= 128);
        QCOMPARE(dibujo.pixelColor(0, 0), QColor(Qt::black)); // la esquina, sobre el negro
        // Grabbing the whole window checks the background around the picture as well as the
        // picture's own corner.
        QCOMPARE(ventana.grab().toImage().pixelColor(1, 1), QColor(Qt::black));
        QCOMPARE(ventana.cmdVolver->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
        CapturarSiSePide(ventana, "autor.png");

        // Keeps the unlit pixmap to compare against after the enter event and after leaving.
        const QImage normal = ventana.cmdVolver->pixmap().toImage();
        // A synthetic enter event at local point (5,5), with the matching global point, is sent
        // straight to the image without moving the real cursor.
        QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), ventana.cmdVolver->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(ventana.cmdVolver, &entrada);
        QVERIFY(ventana.volverIluminado());
        QVERIFY(ventana.cmdVolver->pixmap().toImage() != normal);
        // A mouse move sent to the window itself, not to the image, stands for the pointer passing
        // to the panel; it must turn the light off and bring back the exact original pixmap.
        QMouseEvent movimiento(QEvent::MouseMove, QPointF(3, 3), ventana.mapToGlobal(QPointF(3, 3)),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&ventana, &movimiento);
        QVERIFY(!ventana.volverIluminado());
        QVERIFY(ventana.cmdVolver->pixmap().toImage() == normal);

        QTest::mouseClick(ventana.cmdVolver, Qt::LeftButton);
        QVERIFY(!ventana.isVisible());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaAutor)
#include "tst_frmAutor.moc"
