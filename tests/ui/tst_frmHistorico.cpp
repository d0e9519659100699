// Histórico de sorteos: la ventana (importar, añadir a mano, borrar, periodo) y la columna "Histórico" del
// panel de filtros de la principal.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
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
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

class tst_frmHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    std::unique_ptr<InteraccionFalsa> interaccion;

  private Q_SLOTS:
    void init() {
        interaccion = std::make_unique<InteraccionFalsa>();
        QFile::remove(RutaHistorico());
    }
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Importar, volver a importar, añadir uno a mano (y otra vez el mismo), borrar dos y elegir el periodo.
    void importarAnadirBorrarYPeriodo() {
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
            f.write("Fecha;Combinacion;Clave\r\n" + TextoSorteos(sorteos));
        }
        interaccion->rutas = {ruta, ruta};
        QTest::mouseClick(ventana.cmdImportar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("60 nuevos, 0 repetidos, 1 líneas no válidas (líneas 1)"));
        QTest::mouseClick(ventana.cmdImportar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("0 nuevos, 60 repetidos, 1 líneas no válidas (líneas 1)"));
        QCOMPARE(ventana.tblSorteos->rowCount(), 60);
        QCOMPARE(ventana.tblSorteos->item(0, 0)->text(),
                 sorteos[0].fecha.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos, sorteos);

        // A mano: un sexto número no se marca; sin clave no se añade.
        interaccion->limpiar();
        ventana.txtFecha->setDate(QDate(2027, 1, 7));
        for (const int n : {3, 14, 25, 36, 47, 50})
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("Marque cinco números y un número clave"));
        QTest::mouseClick(ventana.columnaClaves->lblClave[7], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QCOMPARE(ventana.tblSorteos->rowCount(), 61);
        QCOMPARE(ventana.tblSorteos->item(0, 1)->text(), QStringLiteral("03 14 25 36 47"));
        QCOMPARE(ventana.tblSorteos->item(0, 2)->text(), QStringLiteral("7"));
        const Sorteo nuevo{QDate(2027, 1, 7), {3, 14, 25, 36, 47, 7}};
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos.front(), nuevo);
        for (const int n : {3, 14, 25, 36, 47})
            QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        QTest::mouseClick(ventana.columnaClaves->lblClave[7], Qt::LeftButton);
        QTest::mouseClick(ventana.cmdAnadir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("Ese sorteo ya está en el histórico"));

        // Borrar: sin selección avisa; con ella pregunta y un No no borra.
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("Seleccione en la tabla los sorteos que quiere borrar"));
        ventana.tblSorteos->selectRow(0);
        ventana.tblSorteos->selectionModel()->select(ventana.tblSorteos->model()->index(2, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        interaccion->respuestas = {false, true};
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(historico.sorteos().size(), std::size_t{61});
        QTest::mouseClick(ventana.cmdBorrar, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("¿ Borrar del histórico los 2 sorteos seleccionados ?"));
        QCOMPARE(historico.sorteos().size(), std::size_t{59});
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
        ventana.txtDesde->setDate(sorteos[9].fecha);
        QCOMPARE(historico.periodo().tipo, PeriodoHistorico::Tipo::Desde);
        QCOMPARE(historico.delPeriodo().size(), std::size_t{9}); // los diez menos el segundo, borrado
        CapturarSiSePide(ventana, "frmHistorico.png");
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
        QCOMPARE(panel.lblHistorico[FiltroParesImpares]->text(), QStringLiteral("-"));
        QVERIFY(panel.lblHistorico[FiltroParesImpares]->toolTip().contains(QStringLiteral("Sin histórico")));

        const Sorteos sorteos = SorteosAlAzar(200, 6);
        QVERIFY(principal.historico->cambiarSorteos(sorteos, *interaccion));
        QCOMPARE(panel.lblHistorico[FiltroParesImpares]->text(), QStringLiteral("-")); // apagado
        panel.chkFiltros[FiltroParesImpares]->click();
        panel.chkFiltros[FiltroSumas]->click();
        std::array<bool, NumeroFiltros> encendidos{};
        encendidos[FiltroParesImpares] = encendidos[FiltroSumas] = true;
        CuotasHistorico esperadas = CuotasFiltrosHistorico(sorteos, sesion.ajustesFiltros, encendidos);
        QVERIFY(esperadas.pasan[FiltroParesImpares] < 200 && esperadas.pasan[FiltroSumas] < 200);
        QVERIFY(panel.lblHistorico[FiltroParesImpares]->text().endsWith(QStringLiteral(" %")));
        QCOMPARE(panel.lblHistorico[FiltroParesImpares]->text(), esperadas.porcentaje(FiltroParesImpares));
        QCOMPARE(panel.lblHistorico[FiltroSumas]->toolTip(),
                 QStringLiteral("%1 de 200 sorteos").arg(esperadas.pasan[FiltroSumas]));
        QCOMPARE(panel.lblHistoricoTodos->text(), esperadas.porcentaje(-1));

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
