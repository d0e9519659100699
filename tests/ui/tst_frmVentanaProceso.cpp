// Ventana de proceso de la reducción: lo que muestra, la parada y el cierre rechazado.
#include "FixtureVentanas.h"
#include "proceso/frmVentanaProceso.h"
#include "widgets/ImagenBoton.h"

#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

class PruebaVentanaProceso : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;

  private Q_SLOTS:
    void init() { vigilante.permitidas = {QStringLiteral("frmVentanaProceso")}; }
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void muestraElAvance() {
        frmVentanaProceso ventana;
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Reduciendo..."));
        ventana.ponerTipo(QStringLiteral("3 (n-2)"));
        ventana.ponerApuestas(1234);
        QCOMPARE(ventana.lblApuestasVP->text(), QStringLiteral("1.234"));
        QVERIFY(ventana.lblApuestasVP->toolTip().isEmpty());
        QCOMPARE(ventana.lblPrecioVP->text(), QStringLiteral("1851,00 Euros"));
        ventana.ponerApuestas(20, 7);
        QCOMPARE(ventana.lblApuestasVP->toolTip(), QStringLiteral("Obtenida en el ciclo: 7"));
        ventana.ponerCicloActual(QStringLiteral("Analizando ..."));
        QCOMPARE(ventana.lblCiclos->text(), QStringLiteral("Analizando ..."));
        ventana.ponerCicloActual(12);
        QCOMPARE(ventana.lblCiclos->text(), QStringLiteral("12"));
        ventana.ponerPorcentaje(42);
        QCOMPARE(ventana.barra->value(), 42);
        QCOMPARE(ventana.cmdDETENER->toolTip(), QStringLiteral("Detener el proceso"));
        ventana.AjustandoApuestas();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Ajustando Apuestas ..."));
        QVERIFY(ventana.cmdDETENER->isHidden());
        QCOMPARE(ventana.barra->value(), 0);
    }

    void trabajaModalYSeCierraSola() {
        frmVentanaProceso ventana;
        bool modal = false, rechazado = false;
        ventana.ejecutar([&](frmVentanaProceso& v) {
            modal = QApplication::activeModalWidget() == &v;
            rechazado = !v.close() && v.isVisible();
            QTest::mouseClick(v.cmdDETENER, Qt::LeftButton);
            QVERIFY(v.Detener());
        });
        QVERIFY(modal);
        QVERIFY(rechazado);
        QVERIFY(!ventana.isVisible());
    }

    void unFalloDelTrabajoLlegaAlQueLlama() {
        frmVentanaProceso ventana;
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc,
                                 ventana.ejecutar([](frmVentanaProceso&) { throw std::bad_alloc(); }));
        QVERIFY(!ventana.isVisible());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaVentanaProceso)
#include "tst_frmVentanaProceso.moc"
