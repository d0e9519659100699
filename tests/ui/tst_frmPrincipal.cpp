// Ventana principal: rejilla, "Azar", origen de la base, opciones de reducción, cálculo desde clics,
// ventana de reducción y cierre. Todo con la Interaccion falsa.
#include "FixturePrincipal.h"
#include "RejillaPrincipal.h"
#include "filtros/DialogoFiltro.h"
#include "filtros/PanelFiltros.h"
#include "filtros/frmFiltroGRUPOS.h"
#include "filtros/frmFiltroGRURELACIONADOS.h"
#include "frmPrincipal.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "nucleo/Version.h"
#include "proceso/frmVentanaProceso.h"
#include "reduccion/ObservadorReduccion.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/Contador.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"
#include "widgets/PanelEspera.h"
#include "widgets/RejillaNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <memory>

// Each slot below drives a real frmPrincipal through clicks, key presses and triggered actions,
// then checks the window's widgets and the Sesion behind it. ventana, sesion, interaccion and
// vigilante all come from FixturePrincipal. interaccion stands in for the user's answers:
// respuestas holds the queued Yes/No replies, mostrados records every message shown with its tipo,
// and ultimo() gives the text of the last one. vigilante calls alVerPermitida whenever a modal
// window it lets through appears, which is how tests act inside a modal loop.
class PruebaPrincipal : public FixturePrincipal<> {
    Q_OBJECT

  private Q_SLOTS:
    // Qt runs init before every test function and every data row, so each case starts from a
    // freshly opened window. frmVentanaProceso is passed by name, the same kind of class name
    // rotulosDeFiltro later adds to vigilante.permitidas for the filter dialogs.
    void init() { abrirVentana({QStringLiteral("frmVentanaProceso")}); }
    // Paired with init, so no window or modal state carries over from one row to the next.
    void cleanup() { cerrarVentana(); }

    // Fixes the defaults a new window must show. There are 54 choices in cboNumeros and "5" is
    // selected. The reduction type is "5 (n)" and the key mode is "Al directo". The winning
    // combination is 1..6, the base counts as saved, Porcentaje mode is on at 100 with the
    // bet-count controls disabled, cycles are on, and there are four top-level menus.
    void arranque() {
        QCOMPARE(ventana->windowTitle(), QStringLiteral("SORTIVEX ") + VersionPrograma());
        QCOMPARE(ventana->cboNumeros->count(), 54);
        QCOMPARE(ventana->cboNumeros->currentText(), QStringLiteral("5"));
        QCOMPARE(ventana->cboTipoReduccion->currentText(), QStringLiteral("5 (n)"));
        QCOMPARE(ventana->cboTipoReduccionCLAVE->currentText(), QStringLiteral("Al directo"));
        QCOMPARE(sesion->CombinacionGanadora, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
        QVERIFY(sesion->BaseGuardada);
        QVERIFY(ventana->optTipo[1]->isChecked());
        QVERIFY(!ventana->txtNUApuestas->isEnabled());
        QVERIFY(!ventana->chkApuestasExactas->isEnabled());
        QVERIFY(ventana->chkActivarCiclos->isChecked());
        QCOMPARE(ventana->txtPorcentaje->text(), QStringLiteral("100"));
        QCOMPARE(ventana->txtFicheroBASE->text(), QStringLiteral("Sin guardar.xml"));
        QVERIFY(ventana->cmdDesdeFichero->isHidden());
        QCOMPARE(ventana->panelFiltros->lblNumeroELiminadas[0]->text(), QStringLiteral("-"));
        QCOMPARE(ventana->panelFiltros->lblFiltro[3]->text(), QStringLiteral("Grupos de números"));
        QCOMPARE(ventana->imgCalcular->toolTip(), QStringLiteral("Calcular (F5)"));
        QCOMPARE(ventana->menuBar()->actions().size(), 4);
    }

    // Each row gives the header button (a row or a column) and the numbers it must mark on a
    // 54-number grid. Row i marks the numbers ending in i+1, with row 9 standing for the ones
    // ending in 0. Column i marks 10*i through 10*i+9, clipped to 1..54, so column 0 has no 0 and
    // column 5 stops at 54.
    void conmutadores_data() {
        QTest::addColumn<bool>("fila");
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("numeros");
        QTest::newRow("la fila 0 marca los acabados en 1") << true << 0 << QList<int>{1, 11, 21, 31, 41, 51};
        QTest::newRow("la fila 9 marca los acabados en 0") << true << 9 << QList<int>{10, 20, 30, 40, 50};
        QTest::newRow("la columna 0 marca del 1 al 9") << false << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("la columna 5 marca del 50 al 54") << false << 5 << QList<int>{50, 51, 52, 53, 54};
    }
    void conmutadores() {
        QFETCH(bool, fila);
        QFETCH(int, item);
        QFETCH(QList<int>, numeros);
        // item is cast to std::size_t because imgINIFila and imgINIColumna are indexed with that
        // type.
        ImagenBoton* conmutador = fila ? ventana->rejilla->imgINIFila[static_cast<std::size_t>(item)]
                                       : ventana->rejilla->imgINIColumna[static_cast<std::size_t>(item)];
        QTest::mouseClick(conmutador, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), numeros);
        // Any change to the marks turns BaseGuardada off, which is what later makes closing the
        // window ask first.
        QVERIFY(!sesion->BaseGuardada);
        QCOMPARE(ventana->lblTipoCombinacion->text(),
                 QString::number(numeros.size()) + QStringLiteral(" Números"));
        // A second click on the same header clears the group it just marked.
        QTest::mouseClick(conmutador, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});

        // La referencia manda: con la referencia marcada, se desmarca todo el grupo.
        PulsarNumero(*ventana, fila ? item + 1 : 10 * item + 1);
        QTest::mouseClick(conmutador, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});
    }

    // imgALLNumeros marks all 54 numbers and imgININumeros clears them all.
    void todosYNinguno() {
        QTest::mouseClick(ventana->rejilla->imgALLNumeros, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana).size(), 54);
        QTest::mouseClick(ventana->rejilla->imgININumeros, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana).size(), 0);
    }

    void azar_data() {
        QTest::addColumn<QString>("cuantos");
        QTest::newRow("cinco números") << QStringLiteral("5");
        QTest::newRow("los 54 números") << QStringLiteral("54");
    }
    // Number 33 is marked beforehand. The result must still hold exactly the chosen count, so Azar
    // replaces any earlier marks rather than adding to them. The "54" row covers the case where
    // every number gets picked.
    void azar() {
        QFETCH(QString, cuantos);
        PulsarNumero(*ventana, 33);
        ventana->cboNumeros->setCurrentText(cuantos);
        QTest::mouseClick(ventana->cmdAlazar, Qt::LeftButton);
        QCOMPARE(NumerosMarcados(*sesion, *ventana).size(), cuantos.toInt());
        QCOMPARE(ventana->lblTipoCombinacion->text(), cuantos + QStringLiteral(" Números"));
    }

    // With one number and one key marked, switching to "Desde fichero" asks one question, and the
    // queued Yes lets it go ahead. That clears both marks and locks the grid, the key column, Azar
    // and its count, and the all-numbers button. It also forces the key mode to "Secuencial" and
    // disables that combo. Going back to "Desde cero" restores every control and resets the key
    // mode to "Al directo".
    void cambioDeOrigenSinFichero() {
        PulsarNumero(*ventana, 7);
        PulsarClave(*ventana, 2);
        interaccion->respuestas = {true};
        QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(sesion->origen, OrigenBase::DesdeFichero);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});
        QCOMPARE(sesion->clavesMarcadas(), 0);
        QVERIFY(!ventana->cmdDesdeFichero->isHidden());
        QVERIFY(!ventana->rejilla->lblNumero[0]->isEnabled());
        QVERIFY(!ventana->columnaClaves->lblClave[0]->isEnabled());
        QVERIFY(!ventana->cmdAlazar->isEnabled());
        QVERIFY(!ventana->cboNumeros->isEnabled());
        QVERIFY(ventana->rejilla->imgALLNumeros->isHidden());
        QCOMPARE(ventana->cboTipoReduccionCLAVE->currentText(), QStringLiteral("Secuencial"));
        QVERIFY(!ventana->cboTipoReduccionCLAVE->isEnabled());

        QTest::mouseClick(ventana->optBase[0], Qt::LeftButton);
        QCOMPARE(sesion->origen, OrigenBase::DesdeCero);
        QVERIFY(ventana->cmdDesdeFichero->isHidden());
        QVERIFY(ventana->rejilla->lblNumero[0]->isEnabled());
        QVERIFY(ventana->cmdAlazar->isEnabled());
        QCOMPARE(ventana->cboTipoReduccionCLAVE->currentText(), QStringLiteral("Al directo"));
        QVERIFY(ventana->cboTipoReduccionCLAVE->isEnabled());
    }

    // Pasar a "Desde fichero" borra marcas y cálculo: si hay algo que perder se pregunta, y con No no
    // cambia nada; sin nada marcado se pasa sin preguntar.
    void cambioDeOrigenConAlgoQuePerder_data() {
        // numeros is how many of 1..n to mark, clave adds key 3, and calculo also runs a reduction
        // first. pregunta is the exact expected question, or empty when no question may be asked.
        // The question text grows with what would be lost: numbers, keys only, or numbers plus a
        // finished calculation.
        QTest::addColumn<int>("numeros");
        QTest::addColumn<bool>("clave");
        QTest::addColumn<bool>("calculo");
        QTest::addColumn<QString>("pregunta");
        QTest::newRow("sin nada marcado no pregunta") << 0 << false << false << QString();
        QTest::newRow("con números marcados pregunta")
            << 7 << false << false
            << QStringLiteral("HAY NUMEROS MARCADOS QUE SE BORRARAN, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
        QTest::newRow("con solo una clave marcada pregunta")
            << 0 << true << false
            << QStringLiteral(
                   "HAY NUMEROS CLAVE MARCADOS QUE SE BORRARAN, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
        QTest::newRow("con un cálculo pregunta por las dos cosas")
            << 7 << true << true
            << QStringLiteral("HAY NUMEROS MARCADOS Y UN CALCULO HECHO QUE SE BORRARAN, ¿ DESEA CONTINUAR DE "
                              "TODAS FORMAS ?");
    }
    void cambioDeOrigenConAlgoQuePerder() {
        QFETCH(int, numeros);
        QFETCH(bool, clave);
        QFETCH(bool, calculo);
        QFETCH(QString, pregunta);
        for (int n = 1; n <= numeros; ++n)
            PulsarNumero(*ventana, n);
        if (clave) PulsarClave(*ventana, 3);
        if (calculo) {
            // Cycles start checked, so one toggle turns them off. The reduction of 7 numbers at "4
            // (n-1)" then runs straight through, and the assertion proves a calculation really
            // exists before the origin change is tried.
            elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
            pulsarCasilla(ventana->chkActivarCiclos);
            QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
            QVERIFY(sesion->apuestasReducidas > 0);
        }
        // Snapshots the input seal, the reduced count and the conditioned text before the click.
        // After a No answer, all three must be exactly as they were.
        const SelloEntradas sello = sesion->selloEntradas();
        const std::int64_t reducidas = sesion->apuestasReducidas;
        const QString condicionadas = ventana->txtApuestasCondicionadas->text();
        // A No is queued only when a question is expected. In the no-question row an empty queue
        // means any unexpected question would show up in mostrados.
        if (!pregunta.isEmpty()) interaccion->respuestas = {false};
        QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        if (pregunta.isEmpty()) {
            QVERIFY(interaccion->mostrados.isEmpty());
            QCOMPARE(sesion->origen, OrigenBase::DesdeFichero);
            return;
        }
        QCOMPARE(interaccion->ultimo(), pregunta);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados.first().tipo, TipoMensaje::Pregunta);
        // Con No, todo como estaba.
        QCOMPARE(sesion->origen, OrigenBase::DesdeCero);
        // The radio buttons must also spring back. Checking sesion->origen alone would miss a
        // window left showing "Desde fichero".
        QVERIFY(ventana->optBase[0]->isChecked());
        QVERIFY(!ventana->optBase[1]->isChecked());
        QVERIFY(sesion->selloEntradas() == sello);
        QCOMPARE(sesion->apuestasReducidas, reducidas);
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), condicionadas);
        QCOMPARE(NumerosMarcados(*sesion, *ventana).size(), numeros);
    }

    void cambioDeOrigenConFichero_data() {
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("con No se queda todo como estaba") << false;
        QTest::newRow("con Sí se borra el fichero importado") << true;
    }
    // First switches to "Desde fichero" with nothing marked, which asks nothing. It then fakes an
    // imported file, a path plus a 3-row SistemaImportado, and RefrescarDesdeSesion shows it.
    // Returning to "Desde cero" must then ask Mensaje(16). Yes clears the path, the text box and
    // the imported rows. No leaves all three and the radio buttons untouched.
    void cambioDeOrigenConFichero() {
        QFETCH(bool, respuesta);
        QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        sesion->ficheroAscii = QStringLiteral("/tmp/apuestas.txt");
        sesion->SistemaImportado.redimensionar(3);
        ventana->RefrescarDesdeSesion();
        interaccion->respuestas = {respuesta};
        QTest::mouseClick(ventana->optBase[0], Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->ultimo(), Mensaje(16));
        QCOMPARE(ventana->optBase[0]->isChecked(), respuesta);
        QCOMPARE(ventana->optBase[1]->isChecked(), !respuesta);
        QCOMPARE(sesion->origen, respuesta ? OrigenBase::DesdeCero : OrigenBase::DesdeFichero);
        QCOMPARE(sesion->ficheroAscii.isEmpty(), respuesta);
        QCOMPARE(ventana->txtFicheroASCII->text().isEmpty(), respuesta);
        QCOMPARE(sesion->SistemaImportado.filas(), respuesta ? 0 : 3);
    }

    // Un control apagado por el estado dice por qué en su tooltip, detrás de su ayuda; encendido, solo
    // la ayuda.
    void apagadosDicenPorQue_data() {
        // Each row sets the state (base from file, or NºApuestas mode), names the control to look
        // up by objectName, and gives whether it should be enabled and its full tooltip. A
        // disabled control's tooltip is its help text, a newline, then the reason. For
        // cboTipoReduccionCLAVE the expected tooltip is only the reason line.
        QTest::addColumn<bool>("desdeFichero");
        QTest::addColumn<bool>("numeroApuestas");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("encendido");
        QTest::addColumn<QString>("tooltip");
        const QString numeros =
            QStringLiteral("Con la base desde fichero los números vienen del fichero importado");
        const QString exacto = QStringLiteral("Genera número exacto de apuestas al reducir");
        QTest::newRow("desde fichero, Azar") << true << false << QStringLiteral("cmdAlazar") << false
                                             << QStringLiteral("Genera X números al azar\n") + numeros;
        QTest::newRow("desde fichero, el tipo de clave")
            << true << false << QStringLiteral("cboTipoReduccionCLAVE") << false
            << QStringLiteral("Con la base desde fichero las claves van siempre en secuencia");
        QTest::newRow("desde cero, Azar sin motivo") << false << false << QStringLiteral("cmdAlazar") << true
                                                     << QStringLiteral("Genera X números al azar");
        QTest::newRow("con Porcentaje, el número exacto")
            << false << false << QStringLiteral("chkApuestasExactas") << false
            << exacto + QStringLiteral("\nElija \"NºApuestas\" para reducir a un número de apuestas");
        QTest::newRow("con NºApuestas, el porcentaje")
            << false << true << QStringLiteral("txtPorcentaje") << false
            << QStringLiteral("Elija \"Porcentaje\" para reducir a un porcentaje");
        QTest::newRow("con NºApuestas, el número exacto sin motivo")
            << false << true << QStringLiteral("chkApuestasExactas") << true << exacto;
    }
    void apagadosDicenPorQue() {
        QFETCH(bool, desdeFichero);
        QFETCH(bool, numeroApuestas);
        QFETCH(QString, control);
        QFETCH(bool, encendido);
        QFETCH(QString, tooltip);
        // optTipo[0] is the "NºApuestas" mode and optTipo[1] is "Porcentaje", which is the default
        // arranque checks.
        if (desdeFichero) QTest::mouseClick(ventana->optBase[1], Qt::LeftButton);
        if (numeroApuestas) QTest::mouseClick(ventana->optTipo[0], Qt::LeftButton);
        // The control is found by objectName, so renaming a widget breaks these rows rather than
        // silently passing.
        auto* widget = ventana->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->isEnabled(), encendido);
        QCOMPARE(widget->toolTip(), tooltip);
        // Con el ratón encima, el motivo en la línea de estado; encendido, nada.
        QEvent entrada(QEvent::Enter);
        QApplication::sendEvent(widget, &entrada);
        QCOMPARE(ventana->statusBar()->currentMessage(),
                 encendido ? QString() : tooltip.section(QLatin1Char('\n'), -1));
        QEvent salida(QEvent::Leave);
        QApplication::sendEvent(widget, &salida);
        QVERIFY(ventana->statusBar()->currentMessage().isEmpty());
    }

    // Switching to NºApuestas enables the bet count and the exact-count box and disables the
    // percentage. Switching back disables them again and also unchecks the exact box in both the
    // widget and sesion->opciones, so it never stays on out of sight.
    void habilitacionDeOpciones() {
        QTest::mouseClick(ventana->optTipo[0], Qt::LeftButton);
        QVERIFY(!sesion->BaseGuardada);
        QVERIFY(ventana->txtNUApuestas->isEnabled());
        QVERIFY(ventana->chkApuestasExactas->isEnabled());
        QVERIFY(!ventana->txtPorcentaje->isEnabled());
        QVERIFY(sesion->opciones.modoNumeroApuestas);
        pulsarCasilla(ventana->chkApuestasExactas);
        QVERIFY(sesion->opciones.apuestasExactas);

        QTest::mouseClick(ventana->optTipo[1], Qt::LeftButton);
        QVERIFY(!ventana->txtNUApuestas->isEnabled());
        QVERIFY(!ventana->chkApuestasExactas->isEnabled());
        QVERIFY(!ventana->chkApuestasExactas->isChecked());
        QVERIFY(ventana->txtPorcentaje->isEnabled());
        QVERIFY(!sesion->opciones.apuestasExactas);

        // Solo cifras en las cajas numéricas; "%" devuelve el 100.
        ventana->txtPorcentaje->clear();
        // Typing "a9-5x" must leave "95": letters and the minus sign are dropped as they are
        // typed, and the session value follows the text.
        QTest::keyClicks(ventana->txtPorcentaje, QStringLiteral("a9-5x"));
        QCOMPARE(ventana->txtPorcentaje->text(), QStringLiteral("95"));
        QCOMPARE(sesion->opciones.porcentaje, QStringLiteral("95"));
        QTest::mouseClick(ventana->cmdPorcentaje, Qt::LeftButton);
        QCOMPARE(sesion->opciones.porcentaje, QStringLiteral("100"));
    }

    // Six numbers with one key at the default "5 (n)" give C(6,5) = 6 reduced bets. Picking "4
    // (n-1)", which is index 1 in opciones.tipo, resets the reduced count to 0. The conditioned
    // count stays at 6, because it depends only on the marks.
    void cambiarTipoReiniciaContadores() {
        for (int n = 1; n <= 6; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 1);
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("6"));
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        QCOMPARE(sesion->opciones.tipo, 1);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("0"));
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), QStringLiteral("6"));
    }

    // With three keys marked, "Al directo" multiplies every per-key total by 3, while "Secuencial"
    // uses a multiplier of 1.
    void calculoDesdeClics_data() {
        QTest::addColumn<QString>("modoClave");
        QTest::addColumn<QString>("multiplicador");
        QTest::newRow("al directo multiplica por las tres claves")
            << QStringLiteral("Al directo") << QStringLiteral("3");
        QTest::newRow("secuencial multiplica por uno") << QStringLiteral("Secuencial") << QStringLiteral("1");
    }
    // Seven numbers at "5 (n)" give C(7,5) = 21 bets at each stage. The cost tooltip 31,50 Euros
    // works out to 1,50 per bet (31,50 / 21). The calculation is started from lblCalcular, the
    // label, not the image. BaseGuardada is forced on first, so the check that it turns off proves
    // a calculation marks the base unsaved.
    void calculoDesdeClics() {
        QFETCH(QString, modoClave);
        QFETCH(QString, multiplicador);
        for (int n = 1; n <= 7; ++n)
            PulsarNumero(*ventana, n);
        for (int c : {0, 4, 9})
            PulsarClave(*ventana, c);
        pulsarCasilla(ventana->panelFiltros->chkFiltros[1]);
        elegirCombo(ventana->cboTipoReduccionCLAVE, modoClave);
        sesion->BaseGuardada = true;
        QTest::mouseClick(ventana->lblCalcular, Qt::LeftButton);

        QVERIFY(interaccion->mostrados.isEmpty());
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(!sesion->BaseGuardada);
        QCOMPARE(ventana->txtApuestasIniciales->text(), QStringLiteral("21"));
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), QStringLiteral("21"));
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("21"));
        QCOMPARE(ventana->txtApuestasReducidas->toolTip(), QStringLiteral("31,50 Euros"));
        for (QLabel* clave : {ventana->lblCLAVEInicialesAUX, ventana->lblCLAVECondicionadasAUX,
                              ventana->lblCLAVEReducidasAUX})
            QCOMPARE(clave->text(), multiplicador);
        // The reduced total is 21 times the multiplier: 63 for three direct keys and 21 in
        // sequence. SistemaReducido must hold the same number of rows.
        QCOMPARE(ventana->txtTOTALReducidasAUX->text(), QString::number(21 * multiplicador.toInt()));
        // El filtro encendido muestra su cuenta (0 con sus ajustes por defecto); los apagados, "-".
        QCOMPARE(ventana->panelFiltros->lblNumeroELiminadas[1]->text(), QStringLiteral("0"));
        QCOMPARE(ventana->panelFiltros->lblNumeroELiminadas[0]->text(), QStringLiteral("-"));
        QCOMPARE(sesion->SistemaReducido.filas(), 21 * multiplicador.toInt());
        // After a calculation that shows no messages, the waiting panel is hidden and the Calcular
        // image and the grid are enabled again.
        QVERIFY(ventana->panelEspera->isHidden());
        QVERIFY(ventana->imgCalcular->isEnabled());
        QVERIFY(ventana->rejilla->lblNumero[0]->isEnabled());
    }

    void calculoRechazado_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<int>("claves");
        QTest::addColumn<QString>("mensaje");
        // Each row is one rejected start: four numbers with one key, or five numbers with no key.
        // Either way exactly one warning appears and no calculation state is left behind.
        QTest::newRow("con cuatro números avisa del mínimo de cinco") << 4 << 1 << Mensaje(9);
        QTest::newRow("sin clave avisa del mínimo de una") << 5 << 0 << AvisoSinClave();
    }
    void calculoRechazado() {
        QFETCH(int, numeros);
        QFETCH(int, claves);
        QFETCH(QString, mensaje);
        for (int n = 1; n <= numeros; ++n)
            PulsarNumero(*ventana, n);
        for (int c = 0; c < claves; ++c)
            PulsarClave(*ventana, c);
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados.first().tipo, TipoMensaje::Aviso);
        QCOMPARE(interaccion->ultimo(), mensaje);
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(ventana->imgCalcular->isEnabled());
    }

    // Five numbers allow only C(5,5) = 1 conditioned bet, so asking for exactly 2 must be refused
    // with ErrorNumeroExacto. The close at the end checks the refusal did not leave CalculoEnCurso
    // set, which would make close() refuse. The queued Yes answers the unsaved-base question.
    void numeroExactoMayorQueElCondicionado() {
        for (int n = 1; n <= 5; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 0);
        QTest::mouseClick(ventana->optTipo[0], Qt::LeftButton);
        pulsarCasilla(ventana->chkApuestasExactas);
        ventana->txtNUApuestas->setText(QStringLiteral("2"));
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), ErrorNumeroExacto());
        QVERIFY(!sesion->CalculoEnCurso);
        // Tras el rechazo la ventana se puede cerrar (con la base sin guardar, pregunta).
        interaccion->respuestas = {true};
        QVERIFY(ventana->close());
    }

    // reductor replaces the reduction step with a lambda that gets the session, the progress
    // observer and the process window. Eight numbers at "4 (n-1)" give C(8,5) = 56 bets, which the
    // process window must show before reducing. The lambda checks that the window is the active
    // modal and visible while it runs. Reporting 10 bets found in cycle 2 through ponerApuestas
    // must update the main window at once. Afterwards no modal may remain.
    void reduccionEnSuVentana() {
        for (int n = 1; n <= 8; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 5);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        bool vistaModal = false;
        ventana->reductor = [&](Sesion& s, ObservadorReduccion&, frmVentanaProceso& proceso) {
            vistaModal = QApplication::activeModalWidget() == &proceso && proceso.isVisible();
            QCOMPARE(proceso.lblTipo->text(), QStringLiteral("4 (n-1)"));
            QCOMPARE(proceso.lblApuestasVP->text(), QStringLiteral("56"));
            s.apuestasReducidas = 10;
            s.SistemaReducido = TablaApuestas(6, 10);
            proceso.ponerApuestas(10, 2);
            // La ventana principal muestra al momento la mejor cuenta.
            QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("10"));
            QCOMPARE(proceso.lblApuestasVP->toolTip(), QStringLiteral("Obtenida en el ciclo: 2"));
        };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(vistaModal);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("10"));
        QCOMPARE(ventana->txtTOTALReducidasAUX->text(), QStringLiteral("10"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // An exception thrown from the reduction is caught and shown as one "ERROR: " message. The
    // conditioned and reduced counts go back to 0 with a 0,00 Euros cost, the busy state is
    // cleared, and neither the waiting panel nor a modal is left on screen.
    void falloDuranteLaReduccion() {
        for (int n = 1; n <= 6; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 5);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        ventana->reductor = [](Sesion&, ObservadorReduccion&, frmVentanaProceso&) { throw std::bad_alloc(); };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados.first().tipo, TipoMensaje::Error);
        QVERIFY(interaccion->ultimo().startsWith(QStringLiteral("ERROR: ")));
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), QStringLiteral("0"));
        QCOMPARE(ventana->txtApuestasCondicionadas->toolTip(), QStringLiteral("0,00 Euros"));
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("0"));
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(ventana->imgCalcular->isEnabled());
        QVERIFY(ventana->panelEspera->isHidden());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Ten numbers give 252 conditioned bets. With cycles off, the real reduction must be
    // repeatable: running ReducirSesion on a copy of the session must give the same count and the
    // same first five columns in every row. Any randomness added on this path would break the
    // comparison.
    void reduccionRealSinCiclos() {
        for (int n = 1; n <= 10; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 1);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        pulsarCasilla(ventana->chkActivarCiclos);
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        // La misma reducción hecha directamente por el motor.
        Sesion copia = *sesion;
        ObservadorLimitado observador;
        ReducirSesion(copia, observador);
        QVERIFY(copia.apuestasReducidas > 0 && copia.apuestasReducidas < 252);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QString::number(copia.apuestasReducidas));
        QCOMPARE(sesion->SistemaReducido.filas(), copia.apuestasReducidas);
        for (std::int64_t r = 1; r <= copia.apuestasReducidas; ++r)
            for (int c = 1; c <= 5; ++c)
                QCOMPARE(sesion->SistemaReducido.celda(r, c), copia.SistemaReducido.celda(r, c));
    }

    // Cycles stay on, so the reduction keeps going until told to stop. The watcher waits until
    // lblCiclos reads at least 3, then reads the tooltip, the cycles notice and the "found ago"
    // label before clicking DETENER. The Detener() check makes it click only once. The result kept
    // is the best found so far, and the grid rows match the count.
    void reduccionRealConCiclosHastaParar() {
        for (int n = 1; n <= 10; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 1);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("3 (n-2)"));
        QString tooltip, aviso, mejorHace;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* proceso = qobject_cast<frmVentanaProceso*>(modal);
            if (!proceso || proceso->lblCiclos->text().toInt() < 3 || proceso->Detener()) return;
            tooltip = proceso->lblApuestasVP->toolTip();
            // Con "Ciclos" la ventana dice cómo quedarse con la mejor y cuánto hace que se encontró.
            if (proceso->lblAvisoCiclos->isVisible()) aviso = proceso->lblAvisoCiclos->text();
            if (proceso->lblMejorHace->isVisible()) mejorHace = proceso->lblMejorHace->text();
            QTest::mouseClick(proceso->cmdDETENER, Qt::LeftButton);
        };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(tooltip.startsWith(QStringLiteral("Obtenida en el ciclo: ")));
        QCOMPARE(aviso, frmVentanaProceso::AvisoCiclos());
        QVERIFY2(mejorHace.startsWith(QStringLiteral("La mejor se encontró hace ")), qPrintable(mejorHace));
        QVERIFY(sesion->apuestasReducidas > 0);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QString::number(sesion->apuestasReducidas));
        QCOMPARE(sesion->SistemaReducido.filas(), sesion->apuestasReducidas);
        QVERIFY(!sesion->CalculoEnCurso);
    }

    // Eight numbers, two keys and an exact target of 5 in NºApuestas mode. The watcher stops the
    // cycles from cycle 2 onwards. The wrapped reductor then finds the window retitled "Ajustando
    // Apuestas ..." with the stop button hidden, so the adjustment to exactly 5 cannot be
    // interrupted. The total of 10 is 5 times the two direct keys.
    void ajusteANumeroExacto() {
        for (int n = 1; n <= 8; ++n)
            PulsarNumero(*ventana, n);
        for (int c : {1, 2})
            PulsarClave(*ventana, c);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        QTest::mouseClick(ventana->optTipo[0], Qt::LeftButton);
        ventana->txtNUApuestas->setText(QStringLiteral("5"));
        pulsarCasilla(ventana->chkApuestasExactas);
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* proceso = qobject_cast<frmVentanaProceso*>(modal);
            if (proceso && !proceso->Detener() && proceso->lblCiclos->text().toInt() >= 2)
                QTest::mouseClick(proceso->cmdDETENER, Qt::LeftButton);
        };
        QString leyenda;
        bool pararOculto = false;
        ventana->reductor = [&](Sesion& s, ObservadorReduccion& observador, frmVentanaProceso& proceso) {
            ReducirSesion(s, observador);
            leyenda = proceso.windowTitle();
            pararOculto = proceso.cmdDETENER->isHidden();
        };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QCOMPARE(leyenda, QStringLiteral("Ajustando Apuestas ..."));
        QVERIFY(pararOculto);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("5"));
        QCOMPARE(ventana->txtTOTALReducidasAUX->text(), QStringLiteral("10"));
    }

    // Mientras la ventana "Reduciendo..." trabaja, la principal no atiende: todas sus imágenes y entradas
    // de menú se ven apagadas.
    void duranteLaReduccionTodoSeVeApagado() {
        // Only the first sighting of the process window is recorded. Any visible, enabled
        // ImagenBoton owned by the main window, or any enabled menu action with text, counts as a
        // failure and is listed in the assertion message.
        for (int n = 1; n <= 8; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 5);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        QStringList encendidas;
        bool visto = false;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            if (visto || !qobject_cast<frmVentanaProceso*>(modal)) return;
            visto = true;
            CapturarSiSePide(*ventana, "principal-reduciendo.png");
            for (ImagenBoton* imagen : ventana->findChildren<ImagenBoton*>())
                if (imagen->window() == ventana.get() && imagen->isVisible() && imagen->isEnabled())
                    encendidas << imagen->objectName();
            for (QAction* accion : ventana->findChildren<QAction*>())
                if (!accion->isSeparator() && accion->isEnabled() && !accion->text().isEmpty())
                    encendidas << accion->text();
        };
        // The fake reduction spins for up to 20 rounds of 10 ms, ending early if ceder() returns
        // true. This keeps the process window up long enough for the watcher to inspect the main
        // window. Afterwards, imgHistorico and imgImprimir must be enabled again, as they depend
        // on having a result.
        ventana->reductor = [](Sesion& s, ObservadorReduccion& progreso, frmVentanaProceso&) {
            // Se deja ver la ventana al vigilante antes de acabar.
            for (int i = 0; i < 20 && !progreso.ceder(); ++i)
                QTest::qWait(10);
            s.SistemaReducido = TablaApuestas(6, 1);
            s.apuestasReducidas = 1;
        };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(visto);
        QVERIFY2(encendidas.isEmpty(), qPrintable(encendidas.join(QStringLiteral(", "))));
        QVERIFY(ventana->imgHistorico->isEnabled());
        QVERIFY(ventana->imgImprimir->isEnabled());
    }

    // Closing the process window through its frame must set Detener() just as the stop image does.
    // The fake reduction loops on ceder() alone, so the test only ends if that close really
    // requests the stop. Stopped before any cycle ends, nothing is reduced: 0 reduced bets, no
    // rows, and the 252 conditioned bets stay.
    void paradaAntesDelPrimerCiclo() {
        for (int n = 1; n <= 10; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 5);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("3 (n-2)"));
        // El botón de cerrar del marco hace lo que la imagen de parar.
        bool paradaDesdeElMarco = false;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* proceso = qobject_cast<frmVentanaProceso*>(modal);
            if (!proceso || proceso->Detener()) return;
            proceso->close();
            paradaDesdeElMarco = proceso->Detener();
        };
        ventana->reductor = [](Sesion&, ObservadorReduccion& progreso, frmVentanaProceso&) {
            // Un ciclo que no acaba nunca: solo la imagen de parar lo termina.
            while (!progreso.ceder())
                QTest::qWait(1);
        };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(paradaDesdeElMarco);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QStringLiteral("0"));
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), QStringLiteral("252"));
        QCOMPARE(sesion->SistemaReducido.filas(), 0);
        QVERIFY(!sesion->CalculoEnCurso);
    }

    // A close() attempted from inside the running reduction must return false. It must show no
    // question and leave the window visible even though the base is unsaved. cerrada starts true,
    // so the assertion fails if the lambda never runs.
    void cierreDuranteUnCalculo() {
        for (int n = 1; n <= 6; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 5);
        elegirCombo(ventana->cboTipoReduccion, QStringLiteral("4 (n-1)"));
        bool cerrada = true;
        ventana->reductor = [&](Sesion& s, ObservadorReduccion&, frmVentanaProceso&) {
            cerrada = ventana->close(); // ni pregunta ni cierra
            s.SistemaReducido = TablaApuestas(6, 1);
            s.apuestasReducidas = 1;
        };
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(!cerrada);
        QVERIFY(ventana->isVisible());
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    void cierreConBaseSinGuardar_data() {
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("con No la ventana sigue abierta") << false;
        QTest::newRow("con Sí la ventana se cierra") << true;
    }
    // Marking one number makes the base unsaved, so close() asks Mensaje(39). The queued answer
    // decides whether close() succeeds and whether the window is still visible.
    void cierreConBaseSinGuardar() {
        QFETCH(bool, respuesta);
        PulsarNumero(*ventana, 12);
        interaccion->respuestas = {respuesta};
        QCOMPARE(ventana->close(), respuesta);
        QCOMPARE(interaccion->ultimo(), Mensaje(39));
        QCOMPARE(ventana->isVisible(), !respuesta);
    }

    // New combination (imgINICombinacion) asks Mensaje(58). With Yes it clears the marks and the
    // filter switches. After that, Exit closes without any question, because the fresh base counts
    // as saved.
    void salirTrasNuevaBaseNoPregunta() {
        PulsarNumero(*ventana, 12);
        pulsarCasilla(ventana->panelFiltros->chkFiltros[4]);
        interaccion->respuestas = {true};
        QTest::mouseClick(ventana->imgINICombinacion, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(58));
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});
        QVERIFY(!ventana->panelFiltros->chkFiltros[4]->isChecked());
        interaccion->limpiar();
        ventana->accSalir->trigger();
        QVERIFY(!ventana->isVisible());
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    // All 54 numbers with one key give C(54,5) = 3.162.510 conditioned bets, large enough for the
    // work to overlap event processing. A 1 ms timer records the window's state on its first tick
    // while CalculoEnCurso is set. It must see the waiting panel shown with its colours running,
    // and the Calcular image and grid disabled. vivo also proves the event loop ran during the
    // calculation.
    void calculoDeCincuentaYCuatroNumerosConLaVentanaViva() {
        QTest::mouseClick(ventana->rejilla->imgALLNumeros, Qt::LeftButton);
        PulsarClave(*ventana, 0);
        // Durante el cálculo el bucle de mensajes sigue vivo: el panel de espera está a la vista, sus
        // colores cambian y las órdenes están apagadas.
        bool vivo = false, panel = false, apagada = false, colores = false;
        QTimer sonda;
        sonda.setInterval(1);
        connect(&sonda, &QTimer::timeout, this, [&] {
            if (!sesion->CalculoEnCurso || vivo) return;
            vivo = true;
            panel = ventana->panelEspera->isVisible();
            colores = ventana->panelEspera->coloresEnMarcha();
            apagada = !ventana->imgCalcular->isEnabled() && !ventana->rejilla->lblNumero[0]->isEnabled();
        });
        sonda.start();
        QTest::mouseClick(ventana->imgCalcular, Qt::LeftButton);
        QVERIFY(vivo);
        QVERIFY(panel);
        QVERIFY(colores);
        QVERIFY(apagada);
        QCOMPARE(ventana->txtApuestasCondicionadas->text(), QStringLiteral("3.162.510"));
        QVERIFY(sesion->SistemaCompleto);
        QVERIFY(ventana->panelEspera->isHidden());
    }

    // With no reduced bets yet, both the Garantías action and the Análisis image show Mensaje(2)
    // and do nothing else.
    void ordenesQueNecesitanReducidas() {
        ventana->accGarantias->trigger();
        ventana->imgAnalisis->pulsada();
        QCOMPARE(interaccion->mostrados.size(), 2);
        QCOMPARE(interaccion->ultimo(), Mensaje(2));
    }

    // Con el manual en su sitio y sin visor de PDF, o sin navegador para la web, se dice eso (no que falte
    // el manual) y se ofrece la ruta o la dirección para copiarla.
    void ayudaYWebSinProgramaQueLasAbra() {
        // A file holding only a PDF header is written into the data folder so that
        // Carpetas::ayuda() finds a manual. abrirDocumentoResponde set to false makes opening it
        // fail as if no viewer existed. The expected offer to copy is the manual's path with
        // native separators. The file is removed before the web half of the test.
        const QString enDatos = Carpetas::fichero(QStringLiteral("ayudaSORTIVEX.pdf"));
        QFile pdf(enDatos);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        const QString manual = Carpetas::ayuda();
        interaccion->abrirDocumentoResponde = false;
        QTest::mouseClick(ventana->imgAyuda, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados[0].tipo, TipoMensaje::Aviso);
        QCOMPARE(interaccion->ultimo(), AvisoAyudaSinVisor());
        QCOMPARE(interaccion->copiables, QStringList{QDir::toNativeSeparators(manual)});
        QVERIFY(QFile::remove(enDatos));

        interaccion->limpiar();
        interaccion->copiables.clear();
        ventana->accWeb->trigger();
        QCOMPARE(interaccion->ultimo(), AvisoWebSinNavegador());
        QCOMPARE(interaccion->copiables, QStringList{frmPrincipal::DireccionWeb()});
    }

    // Sin manual en ningún sitio, el mensaje 40 sale sin pedir al escritorio que abra nada; con el
    // manual en la carpeta de datos, se abre ese fichero.
    void ayudaSinManualYConManual() {
        // The test is skipped when a manual is already installed, since the first half needs none
        // to exist. Without a manual, Mensaje(40) appears and nothing is sent to be opened. With
        // the header-only file in place, the Help image opens it by absolute path and shows no
        // message.
        const QString enDatos = Carpetas::fichero(QStringLiteral("ayudaSORTIVEX.pdf"));
        if (!Carpetas::ayuda().isEmpty()) QSKIP("esta máquina tiene un manual instalado");
        ventana->accManual->trigger();
        QCOMPARE(interaccion->ultimo(), Mensaje(40));
        QVERIFY(interaccion->documentosAbiertos.isEmpty());

        interaccion->limpiar();
        QFile pdf(enDatos);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        QTest::mouseClick(ventana->imgAyuda, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        QCOMPARE(interaccion->documentosAbiertos, QStringList{QFileInfo(enDatos).absoluteFilePath()});
        QVERIFY(QFile::remove(enDatos));
    }

    void rotulosDeFiltro() {
        // Both filter settings start off 1 so that a reset is visible. Opening the Grupos dialog
        // sets BloqueGrupos back to 1 but leaves GrupoRelacionadoActual alone. Opening the
        // related-groups dialog then resets that one. Each dialog must open on "GRUPO 1", and the
        // watcher closes it through cmdVolver.
        sesion->ajustesFiltros.BloqueGrupos = 7;
        sesion->ajustesFiltros.GrupoRelacionadoActual = 9;
        // Los diálogos se abren en su primera página y se cierran con "&Volver".
        QStringList paginas;
        vigilante.permitidas << QStringLiteral("frmFiltroGRUPOS")
                             << QStringLiteral("frmFiltroGRURELACIONADOS");
        vigilante.alVerPermitida = [&paginas](QWidget* modal) {
            auto* dialogo = qobject_cast<DialogoFiltro*>(modal);
            if (!dialogo) return;
            if (auto* grupos = qobject_cast<frmFiltroGRUPOS*>(dialogo))
                paginas << grupos->fraGrupo[0]->title();
            if (auto* relacionados = qobject_cast<frmFiltroGRURELACIONADOS*>(dialogo))
                paginas << relacionados->lblNumeroGrupo->text();
            QTest::mouseClick(dialogo->cmdVolver, Qt::LeftButton);
        };
        QTest::mouseClick(ventana->panelFiltros->lblFiltro[FiltroGrupos], Qt::LeftButton);
        QVERIFY(!sesion->BaseGuardada);
        QCOMPARE(sesion->ajustesFiltros.BloqueGrupos, 1);
        QCOMPARE(sesion->ajustesFiltros.GrupoRelacionadoActual, 9);
        QTest::mouseClick(ventana->panelFiltros->lblFiltro[FiltroGruposRelacionados], Qt::LeftButton);
        QCOMPARE(sesion->ajustesFiltros.GrupoRelacionadoActual, 1);
        QCOMPARE(paginas, (QStringList{QStringLiteral("GRUPO 1"), QStringLiteral("GRUPO 1")}));

        // Underlining a filter label is undone by moving the mouse over the options frame. The two
        // moves go to different points inside fraOpciones, so the frame sees real pointer
        // movement. rotuloResaltado() then reports -1.
        ventana->panelFiltros->resaltarRotulo(2);
        QVERIFY(ventana->panelFiltros->lblFiltro[2]->font().underline());
        QTest::mouseMove(ventana->fraOpciones);
        QTest::mouseMove(ventana->fraOpciones, QPoint(5, 5));
        QCOMPARE(ventana->panelFiltros->rotuloResaltado(), -1);

        // Desactivar todos los filtros no toca sus ajustes.
        sesion->ajustesFiltros.ParesActivos[2] = 1;
        for (int i : {0, 4})
            pulsarCasilla(ventana->panelFiltros->chkFiltros[i]);
        QVERIFY(sesion->filtroEncendido[4]);
        QTest::mouseClick(ventana->panelFiltros->imgDesactivarFiltros, Qt::LeftButton);
        for (int i = 0; i < NumeroFiltros; ++i)
            QVERIFY(!ventana->panelFiltros->chkFiltros[i]->isChecked());
        QVERIFY(!sesion->filtroEncendido[4]);
        QCOMPARE(sesion->ajustesFiltros.ParesActivos[2], 1);
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaPrincipal)
#include "tst_frmPrincipal.moc"
