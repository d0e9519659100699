// Ventana de análisis: apertura desde la principal tras un cálculo, cuentas y porcentajes del motor,
// conmutador, recuento al volver a mostrarse e informe de texto.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "evaluacion/Analisis.h"
#include "evaluacion/frmAnalisis.h"
#include "frmPrincipal.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <memory>

// Each test gets a fresh Sesion and InteraccionFalsa from init, with the small calculation already
// done. The windows under test read the reduced bets from that session.
class PruebaAnalisisVentana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    // Held by unique_ptr so init can replace both objects before every test function.
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

    // Un cálculo pequeño de verdad: ocho números, la clave 6, reducción "3 (n-2)" sin ciclos.
    void calcularPequeno() {
        QCOMPARE(CalculoPequeno(*sesion, 8, {6}, 2), ResultadoCalculo::Estado::Hecho);
        // More than one reduced bet makes the counts and the percentages differ, so the switch
        // tests check something real.
        QVERIFY(sesion->apuestasReducidas > 1);
    }
    // Las celdas de la ventana contra los textos del motor.
    static void comprobarCeldas(const frmAnalisis& ventana, const CuentasAnalisis& c, bool porcentaje) {
        // Numbers 1..54 go to lblN[n - 1], while c.numeros is indexed by the number itself, so its
        // slot 0 is not read. Keys 0..9 map straight to lblC[k].
        for (int n = 1; n <= 54; ++n)
            QCOMPARE(ventana.lblN[n - 1]->text(),
                     TextoCeldaAnalisis(c.numeros[static_cast<std::size_t>(n)], c.apuestas, porcentaje));
        for (int k = 0; k < 10; ++k)
            QCOMPARE(ventana.lblC[k]->text(),
                     TextoCeldaAnalisis(c.claves[static_cast<std::size_t>(k)], c.apuestas, porcentaje));
    }

  private Q_SLOTS:
    // Runs before each test. The calculation's progress window and the analysis window are the
    // only modal windows allowed.
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        vigilante.permitidas = {QStringLiteral("frmVentanaProceso"), QStringLiteral("frmAnalisis")};
        // Clears any callback left by the previous test before the calculation runs.
        vigilante.alVerPermitida = nullptr;
        calcularPequeno();
    }
    void cleanup() {
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void seAbreDesdeLaPrincipalConLasCuentasDelMotor() {
        frmPrincipal principal(*sesion, *interaccion);
        principal.RefrescarDesdeSesion();
        principal.show();
        frmAnalisis* vista = nullptr;
        bool modal = false;
        std::int32_t analizar = 0;
        QStringList cuentas, porcentajes;
        // Runs while the modal analysis window is open. It records the cells in count mode,
        // switches to percentages and records them again, then Volver ends the modal window so the
        // button call returns.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmAnalisis*>(w);
            // Only the first frmAnalisis seen is handled; later reports are ignored.
            if (!ventana || vista) return;
            vista = ventana;
            // Modality is checked both by the flag and by the window being the active modal widget
            // at that moment.
            modal = ventana->isModal() && QApplication::activeModalWidget() == ventana;
            analizar = ventana->publicApuestasAnalizar;
            for (QLabel* celda : ventana->lblN)
                cuentas << celda->text();
            CapturarSiSePide(*ventana, "analisis.png");
            QTest::mouseClick(ventana->cmdSwitch, Qt::LeftButton);
            for (QLabel* celda : ventana->lblN)
                porcentajes << celda->text();
            CapturarSiSePide(*ventana, "analisis_porcentajes.png");
            QTest::mouseClick(ventana->cmdVolver, Qt::LeftButton);
        };
        // Returns only after the callback has pressed Volver.
        principal.imgAnalisis->pulsada();
        QVERIFY(vista);
        QVERIFY(modal);
        QCOMPARE(analizar, sesion->totalReducidas());
        // The expected texts are rebuilt from the engine over the same bets, independently of the
        // window.
        const CuentasAnalisis c = ContarAnalisis(sesion->SistemaReducido, sesion->totalReducidas());
        for (int n = 1; n <= 54; ++n) {
            QCOMPARE(cuentas.at(n - 1),
                     TextoCeldaAnalisis(c.numeros[static_cast<std::size_t>(n)], c.apuestas, false));
            QCOMPARE(porcentajes.at(n - 1),
                     TextoCeldaAnalisis(c.numeros[static_cast<std::size_t>(n)], c.apuestas, true));
        }
        // Con ocho números marcados, del 9 en adelante no hay nada.
        QVERIFY(!cuentas.at(0).isEmpty());
        // Index 8 is number 9.
        QVERIFY(cuentas.at(8).isEmpty());
        // After Volver no modal window remains, and no message was shown along the way.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    void conmutadorYClaveUnica() {
        frmAnalisis ventana(*sesion, *interaccion);
        // Set before show, because the window counts when it is shown (see
        // alMostrarseOtraVezCuentaDeCero).
        ventana.publicApuestasAnalizar = static_cast<std::int32_t>(sesion->totalReducidas());
        ventana.show();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("ANALISIS"));
        // The close box is reported as disabled, yet close() at the end still hides the window.
        QVERIFY(ventana.cierreDesactivado());
        QCOMPARE(ventana.cmdVerAnalisis->toolTip(),
                 QStringLiteral("Muestra en el Bloc de Notas el análisis"));
        const CuentasAnalisis c = ContarAnalisis(sesion->SistemaReducido, ventana.publicApuestasAnalizar);
        QCOMPARE(ventana.cmdSwitch->text(), QStringLiteral("%"));
        comprobarCeldas(ventana, c, false);
        // Todas las apuestas llevan la clave 6: solo su celda está llena.
        const QString total = QString::number(ventana.publicApuestasAnalizar);
        // Every bet carries key 6, so its cell holds the full total and uses the highlight colour.
        // Key 5 stays empty with a white background.
        QCOMPARE(ventana.lblC[6]->text(), total);
        QVERIFY(ventana.lblC[5]->text().isEmpty());
        QVERIFY(ventana.lblC[6]->styleSheet().contains(QStringLiteral("rgb(255, 255, 192)")));
        QVERIFY(ventana.lblC[5]->styleSheet().contains(QStringLiteral("background: white")));

        // The button text names the mode a click switches to: "%" while counts are shown, "Nº"
        // while percentages are shown.
        QTest::mouseClick(ventana.cmdSwitch, Qt::LeftButton);
        QCOMPARE(ventana.cmdSwitch->text(), QStringLiteral("Nº"));
        comprobarCeldas(ventana, c, true);
        // Every bet has key 6, so that key is at 100 %.
        QCOMPARE(ventana.lblC[6]->text(), QStringLiteral("100 %"));
        QVERIFY(ventana.lblC[5]->text().isEmpty());

        QTest::mouseClick(ventana.cmdSwitch, Qt::LeftButton);
        QCOMPARE(ventana.cmdSwitch->text(), QStringLiteral("%"));
        comprobarCeldas(ventana, c, false);

        // El marco cierra como "&Volver".
        ventana.close();
        QVERIFY(!ventana.isVisible());
    }

    // Showing the window again recounts from scratch and returns to count mode, even after the
    // switch was left on percentages.
    void alMostrarseOtraVezCuentaDeCero() {
        frmAnalisis ventana(*sesion, *interaccion);
        ventana.publicApuestasAnalizar = static_cast<std::int32_t>(sesion->totalReducidas());
        ventana.show();
        const CuentasAnalisis primera = ventana.cuentas();
        QTest::mouseClick(ventana.cmdSwitch, Qt::LeftButton);
        // cerrar hides the window so the next show goes through the showing path again.
        ventana.cerrar();
        ventana.show();
        QCOMPARE(ventana.cuentas(), primera);
        QCOMPARE(ventana.cmdSwitch->text(), QStringLiteral("%"));
        comprobarCeldas(ventana, primera, false);
    }

    void informeEnElBlocDeNotas() {
        frmAnalisis ventana(*sesion, *interaccion);
        ventana.publicApuestasAnalizar = static_cast<std::int32_t>(sesion->totalReducidas());
        ventana.show();
        QTest::mouseClick(ventana.cmdVerAnalisis, Qt::LeftButton);
        // The report is written to this path and then opened through InteraccionFalsa. Its UTF-8
        // text must match TextoInformeAnalisis exactly.
        const QString ruta = Carpetas::fichero(NombreInformeAnalisis());
        QCOMPARE(interaccion->documentosAbiertos, QStringList{ruta});
        QFile informe(ruta);
        QVERIFY(informe.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(informe.readAll()), TextoInformeAnalisis(ventana.cuentas()));
        QVERIFY(interaccion->mostrados.isEmpty());

        // When opening the document fails, the window shows Mensaje(8) instead.
        interaccion->abrirDocumentoResponde = false;
        QTest::mouseClick(ventana.cmdVerAnalisis, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(8));
        ventana.cerrar();
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaAnalisisVentana)
#include "tst_frmAnalisis.moc"
