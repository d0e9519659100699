// Selector de aciertos: límites, conmutación, "ninguno" y "todos", y cierre solo por "&Volver".
#include "FixtureVentanas.h"
#include "filtros/frmAciertos.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QPushButton>

// Qt Test slots for frmAciertos. The VigilanteModales member collects any window it reports as
// unexpected, and cleanup turns those entries into a failure.
class PruebaAciertos : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;

  private Q_SLOTS:
    // Runs after each test function, so an unlisted window fails the test that opened it. The
    // window names are joined one per line in the failure message.
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Each row gives a minimum and a maximum. The expectations below work out which of the six
    // labels 0..5 are enabled from these two values.
    void limitesDelSelector_data() {
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::newRow("de 0 a 5 todas las cuentas se pueden elegir") << 0 << 5;
        QTest::newRow("con mínimo 1 el 0 queda apagado y conserva su valor") << 1 << 5;
        QTest::newRow("con máximo 3 el 4 y el 5 quedan apagados") << 0 << 3;
    }
    void limitesDelSelector() {
        QFETCH(int, minimo);
        QFETCH(int, maximo);
        frmAciertos selector;
        // A mixed starting set lets the checks show that out-of-range entries keep their value
        // instead of being overwritten.
        selector.AciertosSeleccionados = {1, 0, 1, 0, 0, 1};
        const ConjuntoAciertos inicial = selector.AciertosSeleccionados;
        selector.MinimoAcierto = static_cast<std::int16_t>(minimo);
        selector.MaximoAcierto = static_cast<std::int16_t>(maximo);
        selector.show();
        // Label k is enabled only inside [minimo, maximo]. For example, in row "1 5" label 0 is
        // off and labels 1 to 5 are on.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(selector.lblAciertos[k]->isEnabled(), k >= minimo && k <= maximo);

        QTest::mouseClick(selector.imgTodos, Qt::LeftButton);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(selector.AciertosSeleccionados[k], k >= minimo && k <= maximo ? 1 : inicial[k]);
        // The lowest enabled label must show the selected style once it is set.
        QVERIFY(selector.lblAciertos[minimo]->styleSheet().contains(QStringLiteral("rgb(0, 128, 0)")));

        QTest::mouseClick(selector.imgNinguno, Qt::LeftButton);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(selector.AciertosSeleccionados[k], k >= minimo && k <= maximo ? 0 : inicial[k]);

        // Un clic en una etiqueta apagada no cambia nada; en una encendida, conmuta.
        QTest::mouseClick(selector.lblAciertos[0], Qt::LeftButton);
        // With minimum 1 the disabled label keeps inicial[0], which is 1. With minimum 0 it
        // toggles from the 0 left by "ninguno" to 1.
        QCOMPARE(selector.AciertosSeleccionados[0], minimo > 0 ? inicial[0] : 1);
        // Label 2 is enabled in every row, so two clicks toggle it 0 → 1 → 0.
        QTest::mouseClick(selector.lblAciertos[2], Qt::LeftButton);
        QCOMPARE(selector.AciertosSeleccionados[2], 1);
        QTest::mouseClick(selector.lblAciertos[2], Qt::LeftButton);
        QCOMPARE(selector.AciertosSeleccionados[2], 0);
    }

    // Volver, Escape and the frame close all just hide the selector. close() returns true when the
    // close is accepted.
    void seCierraComoConVolver() {
        frmAciertos selector;
        selector.show();
        QTest::mouseClick(selector.cmdVolver, Qt::LeftButton);
        QVERIFY(!selector.isVisible());
        selector.show();
        QTest::keyClick(&selector, Qt::Key_Escape);
        QVERIFY(!selector.isVisible());
        selector.show();
        QVERIFY(selector.close());
    }

    void editarDevuelveLoElegido() {
        ConjuntoAciertos conjunto{0, 0, 0, 0, 0, 0};
        vigilante.permitidas = {QStringLiteral("frmAciertos")};
        // Runs while the modal dialog from Editar is showing. It ticks 3 and leaves with Volver,
        // which lets Editar return.
        vigilante.alVerPermitida = [](QWidget* ventana) {
            auto* selector = static_cast<frmAciertos*>(ventana);
            QTest::mouseClick(selector->lblAciertos[3], Qt::LeftButton);
            QTest::mouseClick(selector->cmdVolver, Qt::LeftButton);
        };
        // Starts from an all-zero set with range 1..5. Afterwards only entry 3 is set, so
        // TextoAciertos gives "3".
        frmAciertos::Editar(nullptr, conjunto, 1, 5);
        // Reset here so later tests do not inherit the permission or the callback.
        vigilante.permitidas.clear();
        vigilante.alVerPermitida = nullptr;
        QCOMPARE(TextoAciertos(conjunto), QStringLiteral("3"));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaAciertos)
#include "tst_frmAciertos.moc"
