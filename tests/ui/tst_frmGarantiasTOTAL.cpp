// Ventana de garantías: apertura desde la principal, títulos, cálculo contra el motor, filas del
// desplegable, parada e informes pedidos antes de calcular.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "Pdf.h"
#include "evaluacion/Garantias.h"
#include "evaluacion/InformeGarantias.h"
#include "evaluacion/frmGarantiasTOTAL.h"
#include "frmPrincipal.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "nucleo/Version.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

// Qt Test class for the guarantees window. Each slot starts from a session on which a small real
// calculation has already run, so the reduced system exists before the window is built.
class PruebaGarantias : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // The watcher is shared across all test functions; init resets its list and callback, and
    // cleanup checks its record of unexpected windows.
    VigilanteModales vigilante;
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

    // Un cálculo pequeño de verdad: ocho números, una clave, reducción "3 (n-2)" sin ciclos.
    void calcularPequeno() {
        // The reduction must yield at least one bet and fewer than the 56 that the titles report
        // for the total system.
        QCOMPARE(CalculoPequeno(*sesion, 8, {5}, 2), ResultadoCalculo::Estado::Hecho);
        QVERIFY(sesion->apuestasReducidas > 0);
        QVERIFY(sesion->apuestasReducidas < 56);
    }

  private Q_SLOTS:
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        // La ventana se muestra modal también cuando la prueba la abre sin su bucle.
        vigilante.permitidas = {QStringLiteral("frmVentanaProceso"), QStringLiteral("frmGarantiasTOTAL")};
        vigilante.alVerPermitida = nullptr;
        // Runs after the new Session exists, because it writes into it.
        calcularPequeno();
    }
    void cleanup() {
        // Cleared first so no lambda from the finished test, holding references to its locals,
        // runs during the check.
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void seAbreDesdeLaPrincipalYCalcula() {
        frmPrincipal principal(*sesion, *interaccion);
        // Refreshing before show gives the main window the session's calculated state.
        principal.RefrescarDesdeSesion();
        principal.show();
        frmGarantiasTOTAL* vista = nullptr;
        bool modal = false;
        QString resumen;
        // The vista guard handles only the first showing. While the window is open the callback
        // checks that it is modal, runs the calculation, copies the summary and clicks Volver, so
        // pulsada() can return.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmGarantiasTOTAL*>(w);
            if (!ventana || vista) return;
            vista = ventana;
            // Both the modal flag and the active modal widget must match; the flag alone would
            // pass for a window that is not on top.
            modal = ventana->isModal() && QApplication::activeModalWidget() == ventana;
            QTest::mouseClick(ventana->cmdCalcularGarantias, Qt::LeftButton);
            resumen = ventana->txtResumen->toPlainText();
            CapturarSiSePide(*ventana, "garantias.png");
            QTest::mouseClick(ventana->cmdVolver, Qt::LeftButton);
        };
        principal.imgGarantias->pulsada();
        QVERIFY(vista);
        QVERIFY(modal);
        TablaGarantias tabla;
        ProgresoNulo nulo;
        // The engine is run directly with 5 hits, the combo box's default, to get the expected
        // table.
        QVERIFY(CalcularGarantiasTotal(sesion->SistemaReducido, sesion->LeerNumerosBase(), 5, tabla, nulo));
        QCOMPARE(resumen, SaltosDeCuadro(TextoResumenGarantias(tabla, 5)));
        QVERIFY(resumen.startsWith(QStringLiteral("0")));
        // After Volver no modal window may remain open.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    void apertura() {
        // The window is built but not shown; titles and initial state are readable without showing
        // it.
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        QCOMPARE(ventana.windowTitle(),
                 QStringLiteral("Cálculo de Garantías y de Porcentajes sólo sobre Números"));
        QCOMPARE(ventana.lbltitulo[0]->text(),
                 QStringLiteral("Garantías sobre el SISTEMA TOTAL (56 Apuestas)"));
        // Base de marcas: el sistema importado no tiene cuenta ni se puede elegir.
        QCOMPARE(ventana.lbltitulo[1]->text(), QStringLiteral("Garantías sobre el SISTEMA IMPORTADO"));
        // The base does not come from a file, so the imported system has no count and its option
        // is disabled.
        QVERIFY(!ventana.optTipoGarantias[1]->isEnabled());
        QCOMPARE(ventana.lbltitulo[2]->text(),
                 QStringLiteral("Garantías sobre el SISTEMA CONDICIONADO (56 Apuestas)"));
        QCOMPARE(ventana.lblTituloApuestas->text(),
                 QStringLiteral("Apuestas actuales : ") + QString::number(sesion->SistemaReducido.filas()));
        // Six entries: index 0 is "Todas" and the default is "si 5 Aciertos". The other tests use
        // the index directly as the hit count passed to the engine.
        QCOMPARE(ventana.cboTipoGarantias->count(), 6);
        QCOMPARE(ventana.cboTipoGarantias->currentText(), QStringLiteral("si 5 Aciertos"));
        QCOMPARE(ventana.cboTipoGarantias->itemText(0), QStringLiteral("Todas"));
        // The arrays are zero-based while their object names use other numbers: lblApu[5] is
        // "lblApu6", lblApu[0] is "lblApu0", lblde[4][2] is "lblde5_3".
        QCOMPARE(ventana.lblApu[5]->objectName(), QStringLiteral("lblApu6"));
        QCOMPARE(ventana.lblApu[0]->objectName(), QStringLiteral("lblApu0"));
        QCOMPARE(ventana.lblde[4][2]->objectName(), QStringLiteral("lblde5_3"));
        QCOMPARE(ventana.txtResumen->toolTip(),
                 QStringLiteral("Información para copiar y pegar en otro lugar"));
        QCOMPARE(ventana.cmdStop->toolTip(), QStringLiteral("Detener el proceso"));
        QVERIFY(ventana.picVentanaGarantias->isHidden());
        QVERIFY(ventana.cierreDesactivado());
    }

    void calculaComoElMotor_data() {
        // sistema 0 is the total system, 1 the imported one and 2 the conditioned one; aciertos is
        // both the combo box index and the hit count.
        QTest::addColumn<int>("sistema");
        QTest::addColumn<int>("aciertos");
        QTest::newRow("el sistema total con si 5 aciertos") << 0 << 5;
        QTest::newRow("el sistema total con si 2 aciertos oculta las filas 5, 4 y 3") << 0 << 2;
        QTest::newRow("el sistema total con todas") << 0 << 0;
        QTest::newRow("el sistema condicionado") << 2 << 5;
        QTest::newRow("el sistema importado de una base de fichero") << 1 << 5;
    }
    void calculaComoElMotor() {
        QFETCH(int, sistema);
        QFETCH(int, aciertos);
        // Only the imported row needs a file-origin base and an imported system; otherwise its
        // option stays disabled and cannot be clicked.
        if (sistema == 1) {
            sesion->origen = OrigenBase::DesdeFichero;
            sesion->SistemaImportado = GenerarResultadosGarantias(sesion->LeerNumerosBase(), 5);
        }
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        QCOMPARE(ventana.optTipoGarantias[1]->isEnabled(), sistema == 1);
        ventana.show();
        QTest::mouseClick(ventana.optTipoGarantias[static_cast<std::size_t>(sistema)], Qt::LeftButton);
        QCOMPARE(ventana.sistemaElegido(), sistema);
        // The hits selector only applies to the total system, so it is hidden for the other two.
        QCOMPARE(ventana.cboTipoGarantias->isVisible(), sistema == 0);
        ventana.cboTipoGarantias->setCurrentIndex(aciertos);
        QList<int> barra;
        // Records every progress value; the calculation must emit at least one, and the last must
        // be 100.
        connect(ventana.lblProgressBar, &QProgressBar::valueChanged, this, [&](int v) { barra << v; });
        QTest::mouseClick(ventana.cmdCalcularGarantias, Qt::LeftButton);

        TablaGarantias tabla;
        ProgresoNulo nulo;
        // Repeats what the window should do. The total system uses the base numbers and the hit
        // count; the imported system passes nullptr for the base numbers; the conditioned system
        // passes them.
        if (sistema == 0)
            CalcularGarantiasTotal(sesion->SistemaReducido, sesion->LeerNumerosBase(), aciertos, tabla, nulo);
        else if (sistema == 1)
            CalcularGarantiasSistema(sesion->SistemaReducido, sesion->SistemaImportado, nullptr, tabla, nulo);
        else
            CalcularGarantiasSistema(sesion->SistemaReducido, sesion->SistemaCondicionado,
                                     &sesion->NumerosBase, tabla, nulo);
        QCOMPARE(ventana.tabla(), tabla);
        const QString resumen = TextoResumenGarantias(tabla, aciertos);
        QCOMPARE(ventana.txtResumen->toPlainText(), SaltosDeCuadro(resumen));
        const auto porcentajes = PorcentajesGarantias(tabla);
        // Six rows b from 0 to 5, each with six range cells j; every range text is also set as its
        // tooltip.
        for (int b = 0; b <= 5; ++b) {
            QCOMPARE(ventana.lblApu[b]->text(), QString::number(tabla.resultados[b]));
            QCOMPARE(ventana.lblPor[b]->text(), TextoPorcentajeGarantias(porcentajes[b], b, aciertos));
            // Percentage rows are hidden according to FilaGarantiasVisible. For example, with 2
            // hits rows 5, 4 and 3 are hidden, as the data row's name says.
            QCOMPARE(ventana.lblPor[b]->isVisible(), FilaGarantiasVisible(b, aciertos));
            for (int j = 0; j <= 5; ++j) {
                QCOMPARE(ventana.lblde[b][j]->text(), TextoRangoGarantias(tabla, b, j));
                QCOMPARE(ventana.lblde[b][j]->toolTip(), TextoRangoGarantias(tabla, b, j));
            }
        }
        // With 2 hits the summary opens with the row 2 percentage, because the higher rows are
        // hidden.
        if (aciertos == 2) QVERIFY(resumen.startsWith(TextoPorcentajeGarantias(porcentajes[2], 2, 2)));
        QVERIFY(!barra.isEmpty());
        QCOMPARE(barra.last(), 100);
        QVERIFY(ventana.picVentanaGarantias->isHidden());
        QVERIFY(ventana.cmdVolver->isEnabled());
        QVERIFY(ventana.cmdCalcularGarantias->isEnabled());

        // Con resultados, el informe se escribe y se abre.
        QTest::mouseClick(ventana.cmdVerInformeTabulado, Qt::LeftButton);
        // The tabulated report is written to a fixed name in the program's folders and opened
        // through the interaction, not through a dialog.
        const QString ruta = Carpetas::fichero(NombreInformeGarantias());
        QCOMPARE(interaccion->documentosAbiertos, QStringList{ruta});
        QFile informe(ruta);
        QVERIFY(informe.open(QIODevice::ReadOnly));
        // The label is padded with spaces in the text report; in the PDF, pdftotext collapses it
        // to a single space.
        QVERIFY(informe.readAll().contains("Resultados        : " + QByteArray::number(tabla.examinados)));
        // Y en PDF, donde diga el jugador: el mismo texto.
        const QString pdf = QDir(entorno.carpeta.path()).filePath(QStringLiteral("garantias.pdf"));
        // The PDF path comes from the fake save dialog; the proposed name and the opened document
        // are then checked.
        interaccion->rutas = {pdf};
        QTest::mouseClick(ventana.cmdInformePdf, Qt::LeftButton);
        QCOMPARE(interaccion->nombresPropuestos.last(), QStringLiteral("SORTIVEX_GARANTIAS.pdf"));
        QCOMPARE(interaccion->documentosAbiertos.last(), pdf);
        QVERIFY(interaccion->mostrados.isEmpty());
        QCOMPARE(PaginasPdf(pdf), 1);
        CopiarSiSePide(pdf, "garantias.pdf");
        QVERIFY2(HayPdftotext(), "falta pdftotext (poppler-utils, en scripts/instalar-dependencias.sh)");
        QVERIFY(TextoPdf(pdf).contains(QStringLiteral("Resultados : ") + QString::number(tabla.examinados)));
        const auto metadatos = MetadatosPdf(pdf);
        QCOMPARE(metadatos.value(QStringLiteral("Title")), QStringLiteral("INFORME DE GARANTÍAS"));
        QCOMPARE(metadatos.value(QStringLiteral("Author")), QStringLiteral("Equipo de SORTIVEX"));
        QCOMPARE(metadatos.value(QStringLiteral("Creator")), QStringLiteral("SORTIVEX ") + VersionPrograma());
        QCOMPARE(interaccion->ficherosEscritos.last(), pdf);

        // Cambiar de sistema vacía la tabla y las celdas.
        QTest::mouseClick(ventana.optTipoGarantias[sistema == 0 ? 2 : 0], Qt::LeftButton);
        QVERIFY(ventana.lblApu[5]->text().isEmpty());
        QVERIFY(ventana.txtResumen->toPlainText().isEmpty());
    }

    // Los resultados se quedan al cambiar la lista, y el informe lleva la entrada con la que se calcularon.
    void elInformeLlevaLaEntradaDelCalculo() {
        // The results must survive a change of the combo box, and the report must use the
        // selection made at calculation time (0), not the current one (2).
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        ventana.show();
        ventana.cboTipoGarantias->setCurrentIndex(0); // "Todas"
        QTest::mouseClick(ventana.cmdCalcularGarantias, Qt::LeftButton);
        const TablaGarantias tabla = ventana.tabla();
        // With "Todas", rows 5, 4 and 3 together must hold results, so the report has content to
        // compare.
        QVERIFY(tabla.resultados[5] + tabla.resultados[4] + tabla.resultados[3] > 0);
        ventana.cboTipoGarantias->setCurrentIndex(2); // "si 2 Aciertos"
        QCOMPARE(ventana.tabla(), tabla);
        QTest::mouseClick(ventana.cmdVerInformeTabulado, Qt::LeftButton);
        QFile informe(Carpetas::fichero(NombreInformeGarantias()));
        QVERIFY(informe.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(informe.readAll());
        QCOMPARE(texto, TextoInformeGarantias(tabla, 0, ventana.lbltitulo[0]->text(),
                                              sesion->SistemaReducido.filas()));
        // Shows that the two report variants differ, so the equality above really checks which
        // selection the report used.
        QVERIFY(texto != TextoInformeGarantias(tabla, 2, ventana.lbltitulo[0]->text(),
                                               sesion->SistemaReducido.filas()));
    }

    // La imagen de parar, o el botón de cerrar del marco mientras calcula (con "&Volver" apagado).
    void laParadaDejaSuTexto_data() {
        // Two ways to stop: the stop image, or close() on the window while it calculates.
        QTest::addColumn<bool>("marco");
        QTest::newRow("con la imagen de parar") << false;
        QTest::newRow("con el botón de cerrar del marco") << true;
    }
    void laParadaDejaSuTexto() {
        QFETCH(bool, marco);
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        ventana.show();
        bool panelVisto = false, volverApagado = false;
        // El clic llega en el primer paso por el bucle de mensajes, ya dentro del cálculo.
        QTimer::singleShot(0, &ventana, [&] {
            // The panel being visible together with calculando() shows the click arrives inside
            // the calculation.
            panelVisto = ventana.picVentanaGarantias->isVisible() && ventana.calculando();
            volverApagado = !ventana.cmdVolver->isEnabled();
            CapturarSiSePide(ventana, "garantias-calculando.png");
            // While calculating, close() acts like stop: the window stays visible afterwards.
            if (marco)
                ventana.close();
            else
                QTest::mouseClick(ventana.cmdStop, Qt::LeftButton);
        });
        QTest::mouseClick(ventana.cmdCalcularGarantias, Qt::LeftButton);
        QVERIFY(panelVisto);
        QVERIFY(volverApagado);
        QCOMPARE(ventana.txtResumen->toPlainText(), TextoGarantiasDetenidas());
        QVERIFY(ventana.lblApu[5]->text().isEmpty());
        QVERIFY(ventana.picVentanaGarantias->isHidden());
        QVERIFY(ventana.cmdVolver->isEnabled());
        QVERIFY(ventana.isVisible()); // parar no es volver
        // Sin resultados no hay informe ni apuestas que guardar.
        QTest::mouseClick(ventana.cmdGuardar, Qt::LeftButton);
        // With no results, Guardar only shows Mensaje(61) and writes nothing.
        QCOMPARE(interaccion->ultimo(), Mensaje(61));
    }

    void conCincuentaYCuatroNumerosLaVentanaSigueViva() {
        // Todo el juego marcado: 3.162.510 resultados. La parada se pide cuando la barra ya avanza, y solo
        // llega si el cálculo atiende el bucle de mensajes.
        sesion->numeroMarcado.fill(true);
        // Every number is marked except index 0.
        sesion->numeroMarcado[0] = false;
        TablaApuestas apuestas(6);
        // Fifty bets of five consecutive numbers with 0 in the sixth slot; for example, i=1 gives
        // {1,2,3,4,5,0}.
        for (std::uint8_t i = 1; i <= 50; ++i) {
            const std::uint8_t fila[6] = {i,
                                          static_cast<std::uint8_t>(i + 1),
                                          static_cast<std::uint8_t>(i + 2),
                                          static_cast<std::uint8_t>(i + 3),
                                          static_cast<std::uint8_t>(i + 4),
                                          0};
            apuestas.anadirFila(fila);
        }
        sesion->SistemaReducido = std::move(apuestas);
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        // The title counts the total system from the marked numbers and shows the count with dot
        // thousands separators.
        QCOMPARE(ventana.lbltitulo[0]->text(),
                 QStringLiteral("Garantías sobre el SISTEMA TOTAL (3.162.510 Apuestas)"));
        ventana.show();
        bool pedida = false;
        // The first positive progress value schedules one stop click on the next event-loop pass;
        // pedida keeps it from being scheduled again.
        connect(ventana.lblProgressBar, &QProgressBar::valueChanged, this, [&](int v) {
            if (v <= 0 || pedida) return;
            pedida = true;
            QTimer::singleShot(0, &ventana, [&] { QTest::mouseClick(ventana.cmdStop, Qt::LeftButton); });
        });
        QElapsedTimer reloj;
        reloj.start();
        QTest::mouseClick(ventana.cmdCalcularGarantias, Qt::LeftButton);
        // If the calculation finished in under 25 ms without stopping, the stop never had a chance
        // to arrive, so the test is skipped instead of failing.
        if (!ventana.tabla().detenido && reloj.elapsed() < 25)
            QSKIP("el cálculo acabó antes del primer paso por el bucle de mensajes");
        QVERIFY(pedida);
        QVERIFY(ventana.tabla().detenido);
        QCOMPARE(ventana.txtResumen->toPlainText(), TextoGarantiasDetenidas());
        QVERIFY(ventana.lblApu[0]->text().isEmpty());
    }

    void informeSinCalcular() {
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        ventana.show();
        // Without results, the report shows exactly one error message and opens no document.
        QTest::mouseClick(ventana.cmdVerInformeTabulado, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados[0].tipo, TipoMensaje::Error);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES"));
        QVERIFY(interaccion->documentosAbiertos.isEmpty());
        // El PDF tampoco: ni siquiera se pide el fichero.
        QTest::mouseClick(ventana.cmdInformePdf, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 2);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES"));
        QVERIFY(interaccion->nombresPropuestos.isEmpty());
    }

    void guardaLasApuestasConClaveFija() {
        frmGarantiasTOTAL ventana(*sesion, *interaccion);
        ventana.show();
        QTest::mouseClick(ventana.cmdCalcularGarantias, Qt::LeftButton);
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("garantias.txt"));
        interaccion->rutas = {ruta};
        QTest::mouseClick(ventana.cmdGuardar, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QList<QByteArray> lineas = fichero.readAll().split('\n');
        // Splitting on '\n' leaves one empty piece after the last line, hence size - 1. Each line
        // keeps its '\r' from the CRLF ending.
        QCOMPARE(lineas.size() - 1, sesion->SistemaReducido.filas());
        // The test's name says the bets are saved with a fixed key; the first line ends in " 01".
        QVERIFY(lineas[0].endsWith(" 01\r"));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaGarantias)
#include "tst_frmGarantiasTOTAL.moc"
