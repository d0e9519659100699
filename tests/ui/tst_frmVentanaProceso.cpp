// Ventana de proceso de la reducción: lo que muestra, la parada desde la imagen, el marco o Escape.
#include "FixtureVentanas.h"
#include "proceso/frmVentanaOptimizacion.h"
#include "proceso/frmVentanaProceso.h"
#include "widgets/ImagenBoton.h"

#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

// Checks that frmVentanaProceso shows its values, stops from its image, frame or Escape, closes
// when the work returns, and passes a work's exception on. frmVentanaOptimizacion is also checked
// for its last-improvement label.
class PruebaVentanaProceso : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;

  private Q_SLOTS:
    void init() { vigilante.permitidas = {QStringLiteral("frmVentanaProceso")}; }
    void cleanup() {
        // Any modal other than frmVentanaProceso that appeared fails the test and is listed.
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void muestraElAvance() {
        frmVentanaProceso ventana;
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Reduciendo..."));
        ventana.ponerTipo(QStringLiteral("3 (n-2)"));
        ventana.ponerApuestas(1234);
        // Counts use a dot for thousands, and no cycle number means an empty tooltip.
        QCOMPARE(ventana.lblApuestasVP->text(), QStringLiteral("1.234"));
        QVERIFY(ventana.lblApuestasVP->toolTip().isEmpty());
        // The price uses a decimal comma; 1851,00 is 1234 × 1,50.
        QCOMPARE(ventana.lblPrecioVP->text(), QStringLiteral("1851,00 Euros"));
        // The second argument is the cycle where the count was found, and it goes into the
        // tooltip.
        ventana.ponerApuestas(20, 7);
        QCOMPARE(ventana.lblApuestasVP->toolTip(), QStringLiteral("Obtenida en el ciclo: 7"));
        ventana.ponerCicloActual(QStringLiteral("Analizando ..."));
        QCOMPARE(ventana.lblCiclos->text(), QStringLiteral("Analizando ..."));
        ventana.ponerCicloActual(12);
        QCOMPARE(ventana.lblCiclos->text(), QStringLiteral("12"));
        ventana.ponerPorcentaje(42);
        QCOMPARE(ventana.barra->value(), 42);
        QCOMPARE(ventana.cmdDETENER->toolTip(), QStringLiteral("Detener el proceso"));
        // Switching to adjusting renames the window, hides the stop image and resets the bar to 0.
        ventana.AjustandoApuestas();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Ajustando Apuestas ..."));
        QVERIFY(ventana.cmdDETENER->isHidden());
        QCOMPARE(ventana.barra->value(), 0);
    }

    // Con ciclos la reducción no acaba sola: la ventana dice cómo quedarse con la mejor y cuánto hace que
    // se encontró; sin ciclos, o ya ajustando, esas líneas no están.
    void conCiclosDiceComoPararYCuantoHaceDeLaMejor() {
        frmVentanaProceso ventana;
        ventana.ponerCiclos(true);
        QVERIFY(!ventana.lblAvisoCiclos->isHidden());
        QCOMPARE(ventana.lblAvisoCiclos->text(),
                 QStringLiteral("Pulse Detener para quedarse con la mejor reducción hasta ahora"));
        // The "best found" line waits for the first ponerApuestas that carries a cycle.
        QVERIFY(ventana.lblMejorHace->isHidden()); // todavía no hay ninguna
        ventana.ponerApuestas(20, 3);
        QVERIFY(!ventana.lblMejorHace->isHidden());
        QCOMPARE(ventana.lblMejorHace->text(), QStringLiteral("La mejor se encontró hace 0 s"));
        CapturarSiSePide(ventana, "reduciendo-ciclos.png");
        ventana.AjustandoApuestas();
        QVERIFY(ventana.lblAvisoCiclos->isHidden());
        QVERIFY(ventana.lblMejorHace->isHidden());

        frmVentanaProceso sinCiclos;
        sinCiclos.ponerCiclos(false);
        sinCiclos.ponerApuestas(20, 1);
        QVERIFY(sinCiclos.lblAvisoCiclos->isHidden());
        QVERIFY(sinCiclos.lblMejorHace->isHidden());
    }

    void tiempoDesdeLaMejor_data() {
        QTest::addColumn<qint64>("segundos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("recién encontrada") << qint64(0) << QStringLiteral("0 s");
        QTest::newRow("menos de un minuto") << qint64(59) << QStringLiteral("59 s");
        QTest::newRow("un minuto justo") << qint64(60) << QStringLiteral("1 min 00 s");
        QTest::newRow("casi una hora") << qint64(3599) << QStringLiteral("59 min 59 s");
        // Worked number: 7384 s = 2 h 3 min 4 s; past one hour, seconds are dropped and minutes
        // are padded to two digits.
        QTest::newRow("más de una hora, sin segundos") << qint64(7384) << QStringLiteral("2 h 03 min");
    }
    void tiempoDesdeLaMejor() {
        QFETCH(qint64, segundos);
        QFETCH(QString, texto);
        QCOMPARE(frmVentanaProceso::TextoTiempo(segundos), texto);
    }

    // El botón de cerrar del marco y Escape paran como la imagen; la ventana se cierra sola al acabar.
    void trabajaModalYSeCierraSola_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("parada con la imagen") << 0;
        QTest::newRow("parada con el botón de cerrar del marco") << 1;
        QTest::newRow("parada con Escape") << 2;
    }
    void trabajaModalYSeCierraSola() {
        QFETCH(int, como);
        frmVentanaProceso ventana;
        bool modal = false, sigueAbierta = false;
        // ejecutar shows the window as modal and runs the work inside it; a stop request only sets
        // the flag that Detener() reports, and the window closes once the work returns.
        ventana.ejecutar([&](frmVentanaProceso& v) {
            modal = QApplication::activeModalWidget() == &v;
            if (como == 0) QTest::mouseClick(v.cmdDETENER, Qt::LeftButton);
            if (como == 1) v.close();
            if (como == 2) QTest::keyClick(&v, Qt::Key_Escape);
            sigueAbierta = v.isVisible();
            QVERIFY(v.Detener());
        });
        QVERIFY(modal);
        QVERIFY(sigueAbierta); // hasta que el trabajo acaba
        QVERIFY(!ventana.isVisible());
    }

    // Ajustando, sin imagen de parar, el marco no la cierra: el ajuste acaba solo.
    void ajustandoElMarcoNoPara() {
        frmVentanaProceso ventana;
        bool detenida = true;
        ventana.ejecutar([&](frmVentanaProceso& v) {
            v.AjustandoApuestas();
            v.close();
            // Both the stop flag and the visibility are checked, since during adjusting the frame
            // must neither stop the work nor close the window.
            detenida = v.Detener() || !v.isVisible();
        });
        QVERIFY(!detenida);
    }

    // "Optimizando...": un inicio preparado con menos apuestas ya es la última mejora; con las mismas, no.
    void ultimaMejoraCuentaElInicio_data() {
        QTest::addColumn<qint64>("inicio");
        QTest::addColumn<QString>("ultima");
        QTest::newRow("el inicio bajó de 100 a 90") << qint64(90) << QStringLiteral("a los 0 s");
        QTest::newRow("el inicio sigue en 100") << qint64(100) << QStringLiteral("-");
    }
    void ultimaMejoraCuentaElInicio() {
        QFETCH(qint64, inicio);
        QFETCH(QString, ultima);
        // The 100 is the starting count that the row names compare against; the other constructor
        // values are unchanged across rows.
        frmVentanaOptimizacion ventana(QStringLiteral("4 (n-1)"), 100, 1000, 60);
        Q_EMIT ventana.preparada(inicio, 1000);
        QCOMPARE(ventana.lblApuestasVP->text(), QString::number(inicio));
        QCOMPARE(ventana.lblUltimaMejora->text(), ultima);
    }

    void unFalloDelTrabajoLlegaAlQueLlama() {
        frmVentanaProceso ventana;
        // An exception thrown by the work leaves ejecutar unchanged, and the window is hidden
        // anyway.
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc,
                                 ventana.ejecutar([](frmVentanaProceso&) { throw std::bad_alloc(); }));
        QVERIFY(!ventana.isVisible());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaVentanaProceso)
#include "tst_frmVentanaProceso.moc"
