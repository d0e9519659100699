// Histórico de sorteos: la ventana (importar, añadir a mano, borrar, periodo) y la columna "Histórico" del
// panel de filtros de la principal.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "ServidorLocal.h"
#include "SorteosPrueba.h"
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "historico/EstadoHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/frmHistorico.h"
#include "nucleo/Carpetas.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/RejillaNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

// Each test deletes the history file and the period file before it runs. So `cargar()` starts from
// an empty history unless the test writes one first.
class tst_frmHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    std::unique_ptr<InteraccionFalsa> interaccion;

  private Q_SLOTS:
    // Removing both files makes every test start with no draws and the default period.
    void init() {
        interaccion = std::make_unique<InteraccionFalsa>();
        QFile::remove(RutaHistorico());
        QFile::remove(RutaPeriodo());
        vigilante.permitidas = {QStringLiteral("frmHistorico")};
    }
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Importar, volver a importar, añadir uno a mano (y otra vez el mismo), borrar dos y elegir el periodo.
    void importarAnadirBorrarYPeriodo() {
        // The history loads from a missing file, so the window shows an empty table.
        EstadoHistorico historico;
        historico.cargar();
        frmHistorico ventana(historico, *interaccion);
        ventana.show();
        QCOMPARE(ventana.tblSorteos->rowCount(), 0);

        const Sorteos sorteos = SorteosAlAzar(60, 5);
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("resultados.csv"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The header line is not a draw. The import counts it as the one invalid line, "línea
            // 1".
            f.write("Fecha;Combinacion;Clave\r\n" + TextoSorteos(sorteos));
        }
        // Two paths are queued, one for each "Importar" click.
        interaccion->rutas = {ruta, ruta};
        QTest::mouseClick(ventana.cmdImportar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("60 sorteos nuevos, 0 repetidos, 1 línea no válida (línea 1)"));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Informacion);
        // Importing the same file again adds nothing: all 60 draws are counted as repeated.
        QTest::mouseClick(ventana.cmdImportar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("0 sorteos nuevos, 60 repetidos, 1 línea no válida (línea 1)"));
        QCOMPARE(ventana.tblSorteos->rowCount(), 60);
        // The table shows dates as dd/MM/yyyy. Row 0 holds `sorteos[0]`.
        QCOMPARE(ventana.tblSorteos->item(0, 0)->text(),
                 sorteos[0].fecha.toString(QStringLiteral("dd/MM/yyyy")));
        // Reloading the file from disk gives exactly the imported list, so the import was saved.
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos, sorteos);

        // A mano: un sexto número no se marca (y se dice); sin clave no se añade.
        interaccion->limpiar();
        ventana.txtFecha->setDate(QDate(2027, 1, 7));
        // Only five numbers can be marked. The sixth click (50) is refused with a message instead
        // of being marked.
        for (const int n : {3, 14, 25, 36, 47, 50})
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("Ya hay cinco números marcados"));
        QVERIFY(ventana.rejilla->imgINIFila[0]->isHidden()); // aquí no hay filas que marcar
        // Five numbers without a key are not enough to add a draw.
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("Marque cinco números y un número clave"));
        QTest::mouseClick(ventana.columnaClaves->lblClave[7], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        // The new draw goes to row 0, with numbers padded to two digits and the key in the third
        // column.
        QCOMPARE(ventana.tblSorteos->rowCount(), 61);
        QCOMPARE(ventana.tblSorteos->item(0, 1)->text(), QStringLiteral("03 14 25 36 47"));
        QCOMPARE(ventana.tblSorteos->item(0, 2)->text(), QStringLiteral("7"));
        // A `Sorteo` stores the five numbers followed by the key as the sixth value.
        const Sorteo nuevo{QDate(2027, 1, 7), {3, 14, 25, 36, 47, 7}};
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos.front(), nuevo);
        // Clicking the same numbers and key marks them again, which shows that adding a draw
        // cleared the marks. Adding that draw a second time is refused as a duplicate.
        for (const int n : {3, 14, 25, 36, 47})
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        QTest::mouseClick(ventana.columnaClaves->lblClave[7], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("Ese sorteo ya está en el histórico"));

        // Borrar: sin selección avisa; con ella pregunta y un No no borra.
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("Seleccione en la tabla los sorteos que quiere borrar"));
        // With one row selected, the question uses the singular form. The queued "No" leaves
        // everything in place.
        ventana.tblSorteos->selectRow(0);
        interaccion->respuestas = {false};
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("¿Borrar del histórico el sorteo seleccionado?"));
        // Row 2 is added to the selection. The queued answers are used in order: the first click
        // takes "No" and keeps 61 draws, the second takes "Yes" and deletes rows 0 and 2.
        ventana.tblSorteos->selectionModel()->select(ventana.tblSorteos->model()->index(2, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        interaccion->respuestas = {false, true};
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(historico.sorteos().size(), std::size_t{61});
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("¿Borrar del histórico los 2 sorteos seleccionados?"));
        QCOMPARE(historico.sorteos().size(), std::size_t{59});
        // Rows 0 and 2 were the new draw and `sorteos[1]`. What is left starts with `sorteos[0]`
        // and then `sorteos[2]`.
        QCOMPARE(historico.sorteos()[0], sorteos[0]);
        QCOMPARE(historico.sorteos()[1], sorteos[2]);
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos, historico.sorteos());

        // Periodo.
        ventana.cboPeriodo->setCurrentIndex(1);
        Q_EMIT ventana.cboPeriodo->activated(1);
        QCOMPARE(historico.delPeriodo().size(), std::size_t{52});
        QVERIFY(ventana.lblResumen->text().contains(QStringLiteral("52 en el periodo")));
        ventana.cboPeriodo->setCurrentIndex(3);
        Q_EMIT ventana.cboPeriodo->activated(3);
        // Index 3 makes the period start at a date, taken from `txtDesde`.
        ventana.txtDesde->setDate(sorteos[9].fecha);
        QCOMPARE(historico.periodo().tipo, PeriodoHistorico::Tipo::Desde);
        QCOMPARE(historico.delPeriodo().size(), std::size_t{9}); // los diez menos el segundo, borrado
        CapturarSiSePide(ventana, "frmHistorico.png");

        // El periodo se recuerda en la siguiente sesión, también en la lista de la ventana.
        EstadoHistorico otraSesion;
        otraSesion.cargar();
        QCOMPARE(otraSesion.periodo(), historico.periodo());
        frmHistorico otraVentana(otraSesion, *interaccion);
        QCOMPARE(otraVentana.cboPeriodo->currentIndex(), 3);
        QCOMPARE(otraVentana.txtDesde->date(), sorteos[9].fecha);
        // A period of the last 104 draws is saved, read back by a third session, and shown at
        // combo index 2.
        otraSesion.cambiarPeriodo({PeriodoHistorico::Tipo::Ultimos, 104, {}});
        EstadoHistorico tercera;
        tercera.cargar();
        QCOMPARE(tercera.periodo().ultimos, 104);
        QCOMPARE(frmHistorico(tercera, *interaccion).cboPeriodo->currentIndex(), 2);
    }

    // Un histórico que no se puede leer (aquí, de más de 8 MB) se enseña en solo lectura, dice por qué con
    // su ruta, y nada lo escribe encima.
    void historicoQueNoSeLeeEsDeSoloLectura() {
        {
            QFile f(RutaHistorico());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("01/01/2020 01 02 03 04 05 6\r\n");
            QVERIFY(f.resize((8 << 20) + 1));
        }
        // The modification time is kept, to show later that nothing rewrote the file.
        const QDateTime antes = QFileInfo(RutaHistorico()).lastModified();
        EstadoHistorico historico;
        historico.cargar();
        QVERIFY(historico.soloLectura());
        frmHistorico ventana(historico, *interaccion);
        ventana.show();
        QVERIFY(!ventana.lblSoloLectura->isHidden());
        QVERIFY(ventana.lblSoloLectura->text().contains(RutaHistorico()));
        QVERIFY(ventana.lblSoloLectura->text().contains(QStringLiteral("solo para consultar")));
        QVERIFY(!ventana.cmdAnadir->isEnabled());
        QVERIFY(!ventana.cmdImportar->isEnabled());
        QVERIFY(!ventana.cmdBorrar->isEnabled());
        CapturarSiSePide(ventana, "frmHistoricoSoloLectura.png");
        QVERIFY(!ventana.cmdIncluidos->isEnabled());
        QVERIFY(!ventana.cmdActualizar->isEnabled());
        // A change to a read-only history returns false and shows an error.
        QVERIFY(!historico.cambiar({SorteosAlAzar(3, 1), {}}, *interaccion));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Error);
        QCOMPARE(QFileInfo(RutaHistorico()).size(), qint64{(8 << 20) + 1});
        QCOMPARE(QFileInfo(RutaHistorico()).lastModified(), antes);
        ventana.cerrar();

        // Ya legible, la ventana lo relee al abrirse y vuelve a dejar cambiarlo.
        QVERIFY(QFile::resize(RutaHistorico(), 29));
        // Building a new window reloads the same `historico`, which clears read-only mode and
        // loads that one draw.
        frmHistorico otra(historico, *interaccion);
        QVERIFY(!historico.soloLectura());
        QVERIFY(otra.lblSoloLectura->isHidden());
        QVERIFY(otra.cmdImportar->isEnabled());
        QCOMPARE(historico.sorteos().size(), std::size_t{1});
    }

    // Un jugador nuevo abre el histórico y ya tiene los sorteos publicados; los que borre vuelven con
    // "Añadir los sorteos incluidos" sin repetir los demás.
    void sorteosIncluidos() {
        // The environment variable points to the published draws only while `cargar()` runs. It is
        // then pointed at a missing file, so the next "Incluidos" click fails.
        qputenv("SORTIVEX_SORTEOS_INCLUIDOS", SORTIVEX_SORTEOS_PUBLICADOS);
        EstadoHistorico historico;
        historico.cargar();
        qputenv("SORTIVEX_SORTEOS_INCLUIDOS",
                entorno.carpeta.filePath(QStringLiteral("no.csv")).toLocal8Bit());
        frmHistorico ventana(historico, *interaccion);
        ventana.show();
        QCOMPARE(ventana.tblSorteos->rowCount(), 1114);
        QCOMPARE(ventana.tblSorteos->item(0, 0)->text(), QStringLiteral("16/08/2026"));
        // In `cambiar`, the second list holds draws to remove. Removing one leaves 1113 rows.
        QVERIFY(historico.cambiar({{}, {historico.sorteos()[0]}}, *interaccion));
        QCOMPARE(ventana.tblSorteos->rowCount(), 1113);

        // Sin el fichero de los incluidos: el error dice cuál falta y no cambia nada.
        QTest::mouseClick(ventana.cmdIncluidos, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Error);
        QVERIFY(interaccion->ultimo().contains(QStringLiteral("no.csv")));
        QCOMPARE(ventana.tblSorteos->rowCount(), 1113);

        // The published file is set only around this click. Only the removed draw comes back as
        // new; the others count as repeated.
        qputenv("SORTIVEX_SORTEOS_INCLUIDOS", SORTIVEX_SORTEOS_PUBLICADOS);
        QTest::mouseClick(ventana.cmdIncluidos, Qt::LeftButton);
        qputenv("SORTIVEX_SORTEOS_INCLUIDOS",
                entorno.carpeta.filePath(QStringLiteral("no.csv")).toLocal8Bit());
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Informacion);
        QVERIFY2(interaccion->ultimo().startsWith(QStringLiteral("1 sorteo nuevo, ")),
                 qPrintable(interaccion->ultimo()));
        QVERIFY(interaccion->ultimo().endsWith(QStringLiteral(" repetidos, 0 líneas no válidas")));
        QCOMPARE(ventana.tblSorteos->rowCount(), 1114);
    }

    // "Actualizar sorteos" no espera: la ventana sigue viva hasta que llega la respuesta, que añade los
    // nuevos; un fichero que no está deja el histórico igual y lo dice.
    void actualizarSorteos() {
        // The local server answers this path with status 200 and two draws. They use ISO dates and
        // commas, a format other than the history file's.
        ServidorLocal servidor(
            {{"/sorteos/el-gordo.csv",
              {200, "2024-01-21,10,20,30,40,50,1\r\n2024-01-14,1,2,3,4,54,0\r\n", false}}});
        QVERIFY(servidor.escucha());
        QFile f(RutaHistorico());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The history already holds the second downloaded draw, so the update finds 1 new and 1
        // repeated.
        f.write("14/01/2024 01 02 03 04 54 0\r\n");
        f.close();
        EstadoHistorico historico;
        historico.cargar();
        frmHistorico ventana(historico, *interaccion);
        ventana.show();
        qputenv("SORTIVEX_URL_SORTEOS", servidor.url("/sorteos/el-gordo.csv").toLatin1());
        QTest::mouseClick(ventana.cmdActualizar, Qt::LeftButton);
        // Just after the click, the button is disabled and the "updating" label is shown, since
        // the request has not been answered yet. `QTRY_VERIFY` runs the event loop until a message
        // arrives.
        QVERIFY(!ventana.cmdActualizar->isEnabled());
        QVERIFY(!ventana.lblActualizando->isHidden());
        QTRY_VERIFY(!interaccion->mostrados.isEmpty());
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Informacion);
        QVERIFY2(
            interaccion->ultimo().endsWith(QStringLiteral("1 sorteo nuevo, 1 repetido, 0 líneas no válidas")),
            qPrintable(interaccion->ultimo()));
        QCOMPARE(ventana.tblSorteos->rowCount(), 2);
        QVERIFY(ventana.cmdActualizar->isEnabled());
        QVERIFY(ventana.lblActualizando->isHidden());

        interaccion->limpiar();
        // A path the server does not serve gives an HTTP 404 error and leaves the two rows
        // unchanged.
        qputenv("SORTIVEX_URL_SORTEOS", servidor.url("/no-esta.csv").toLatin1());
        QTest::mouseClick(ventana.cmdActualizar, Qt::LeftButton);
        QTRY_VERIFY(!interaccion->mostrados.isEmpty());
        qunsetenv("SORTIVEX_URL_SORTEOS");
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Error);
        QVERIFY(interaccion->ultimo().contains(QStringLiteral("HTTP 404")));
        QCOMPARE(ventana.tblSorteos->rowCount(), 2);
    }

    // Las líneas que no son sorteos se cuentan en la ventana y siguen en el fichero tras añadir uno.
    void lineasQueNoSonSorteosSeConservan() {
        {
            // Three lines are written: one valid draw, a comment line, and a line with number 55.
            // The last two are counted as lines that are not draws.
            QFile f(RutaHistorico());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("01/01/2020 01 02 03 04 05 6\r\n# revisar\r\n01/01/2020 55 02 03 04 05 6\r\n");
        }
        EstadoHistorico historico;
        historico.cargar();
        frmHistorico ventana(historico, *interaccion);
        QVERIFY2(
            ventana.lblResumen->text().contains(QStringLiteral("2 líneas que no son sorteos (se conservan)")),
            qPrintable(ventana.lblResumen->text()));
        QVERIFY(ventana.lblResumen->text().startsWith(QStringLiteral("1 sorteo en el histórico")));
        ventana.txtFecha->setDate(QDate(2020, 1, 8));
        for (const int n : {10, 20, 30, 40, 50})
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        QTest::mouseClick(ventana.columnaClaves->lblClave[1], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        QFile f(RutaHistorico());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The added draw is written first. The two lines that are not draws stay in the file
        // unchanged, in their order.
        QCOMPARE(f.readAll(), QByteArray("08/01/2020 10 20 30 40 50 1\r\n01/01/2020 01 02 03 04 05 6\r\n"
                                         "# revisar\r\n01/01/2020 55 02 03 04 05 6\r\n"));
        // Otro resultado para un día que ya está: se queda el del histórico y se dice.
        ventana.txtFecha->setDate(QDate(2020, 1, 1));
        for (const int n : {11, 12, 13, 14, 15})
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        QTest::mouseClick(ventana.columnaClaves->lblClave[1], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral(
                     "El histórico ya tiene otro resultado del 01/01/2020: 01/01/2020 01 02 03 04 05 6"));
        QCOMPARE(historico.sorteos().size(), std::size_t{2});
    }

    // Seleccionar todo el campo de fecha y teclear una fecha entera la deja tal cual.
    void fechaTecleadaEntera_data() {
        // The two `QDateEdit` object names, looked up with `findChild`.
        QTest::addColumn<QString>("campo");
        QTest::newRow("la fecha del sorteo nuevo") << QStringLiteral("txtFecha");
        QTest::newRow("la fecha del periodo") << QStringLiteral("txtDesde");
    }
    void fechaTecleadaEntera() {
        QFETCH(QString, campo);
        EstadoHistorico historico;
        historico.cargar();
        frmHistorico ventana(historico, *interaccion);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        auto* fecha = ventana.findChild<QDateEdit*>(campo);
        QVERIFY(fecha);
        // Period index 3 enables `txtDesde`, so both fields accept keys.
        ventana.cboPeriodo->setCurrentIndex(3);
        Q_EMIT ventana.cboPeriodo->activated(3);
        QVERIFY(fecha->isEnabled());
        fecha->setDate(QDate(2026, 12, 13));
        fecha->setFocus();
        // Ctrl+A selects the whole field, so the typed text replaces every section. "1/2/2021",
        // with one-digit day and month, is still read as day 1, month 2.
        QTest::keyClick(fecha, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fecha, QStringLiteral("07/03/2024"));
        QCOMPARE(fecha->date(), QDate(2024, 3, 7));
        QTest::keyClick(fecha, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fecha, QStringLiteral("25/11/2019"));
        QCOMPARE(fecha->date(), QDate(2019, 11, 25));
        QTest::keyClick(fecha, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fecha, QStringLiteral("1/2/2021"));
        QCOMPARE(fecha->date(), QDate(2021, 2, 1));
    }

    // La ventana del histórico pide un marco sin botón de cerrar; donde se dibuja igual, cierra como
    // "&Volver".
    void sinBotonDeCerrar() {
        EstadoHistorico historico;
        historico.cargar();
        frmHistorico ventana(historico, *interaccion);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        // The window asks for a frame without a close button. `DesactivarCerrar(false)` shows the
        // button and `DesactivarCerrar(true)` hides it again, without closing the window.
        // `close()` still closes it.
        QVERIFY(ventana.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!BotonCerrarALaVista(ventana));
        ventana.DesactivarCerrar(false);
        QVERIFY(BotonCerrarALaVista(ventana));
        ventana.DesactivarCerrar(true);
        QVERIFY(ventana.isVisible());
        QVERIFY(!BotonCerrarALaVista(ventana));
        QVERIFY(ventana.close());
        QVERIFY(!ventana.isVisible());
    }

    // La columna del panel: "-" sin histórico; con él, el porcentaje de cada filtro encendido y su tooltip,
    // al encender un filtro y al cambiar el periodo.
    void columnaDelPanel() {
        Sesion sesion;
        frmPrincipal principal(sesion, *interaccion);
        // Al abrir, la principal deja la base como nueva: los ajustes van después.
        sesion.ajustesFiltros.ParesActivos[2] = sesion.ajustesFiltros.ParesActivos[3] = 1;
        sesion.ajustesFiltros.SumaMinima[0] = 100;
        sesion.ajustesFiltros.SumaMaxima[0] = 170;
        principal.RefrescarDesdeSesion();
        PanelFiltros& panel = *principal.panelFiltros;
        // With no history, each filter shows "-" and its tooltip says why.
        QCOMPARE(panel.lblHistorico[FiltroParesImpares]->text(), QStringLiteral("-"));
        QVERIFY(panel.lblHistorico[FiltroParesImpares]->toolTip().contains(QStringLiteral("Sin histórico")));

        const Sorteos sorteos = SorteosAlAzar(200, 6);
        // Loading 200 draws does not change a filter that is off; it still shows "-".
        QVERIFY(principal.historico->cambiar({sorteos, {}}, *interaccion));
        QCOMPARE(panel.lblHistorico[FiltroParesImpares]->text(), QStringLiteral("-")); // apagado
        panel.chkFiltros[FiltroParesImpares]->click();
        panel.chkFiltros[FiltroSumas]->click();
        std::array<bool, NumeroFiltros> encendidos{};
        encendidos[FiltroParesImpares] = encendidos[FiltroSumas] = true;
        // The expected figures come from the same function, with the same draws, settings and set
        // of filters that are on.
        CuotasHistorico esperadas = CuotasFiltrosHistorico(sorteos, sesion.ajustesFiltros, encendidos);
        // Both filters must reject some draws, so the percentages checked are not simply
        // everything passing.
        QVERIFY(esperadas.pasan[FiltroParesImpares] < 200 && esperadas.pasan[FiltroSumas] < 200);
        QVERIFY(panel.lblHistorico[FiltroParesImpares]->text().endsWith(QStringLiteral(" %")));
        QCOMPARE(panel.lblHistorico[FiltroParesImpares]->text(), esperadas.porcentaje(FiltroParesImpares));
        QCOMPARE(panel.lblHistorico[FiltroSumas]->toolTip(),
                 QStringLiteral("%1 de 200 sorteos").arg(esperadas.pasan[FiltroSumas]));
        // `porcentaje(-1)` is the figure for all filters together, shown in `lblHistoricoTodos`.
        QCOMPARE(panel.lblHistoricoTodos->text(), esperadas.porcentaje(-1));

        // With the last 52 draws as the period, the tooltip's total becomes 52, and the figures
        // are recomputed from `delPeriodo()`.
        principal.historico->cambiarPeriodo({PeriodoHistorico::Tipo::Ultimos, 52, {}});
        esperadas =
            CuotasFiltrosHistorico(principal.historico->delPeriodo(), sesion.ajustesFiltros, encendidos);
        QCOMPARE(panel.lblHistorico[FiltroSumas]->toolTip(),
                 QStringLiteral("%1 de 52 sorteos").arg(esperadas.pasan[FiltroSumas]));
        // El resumen de filtros lleva el mismo bloque.
        principal.VerResumenFiltros();
        QFile informe(Carpetas::fichero(QStringLiteral("SORTIVEX_INFORME.txt")));
        QVERIFY(informe.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(informe.readAll())
                    .endsWith(TextoCuotasHistorico(esperadas, principal.historico->periodo())));
        QVERIFY(TextoCuotasHistorico(esperadas, principal.historico->periodo())
                    .contains(QStringLiteral("Sumas              : ")));
        principal.show();
        CapturarSiSePide(principal, "principalHistorico.png");
        QVERIFY(principal.accHistorico);
        QVERIFY(principal.imgHistorico);
    }
};

SORTIVEX_PRUEBA_VENTANAS(tst_frmHistorico)
#include "tst_frmHistorico.moc"
