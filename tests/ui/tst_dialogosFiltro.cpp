// Diálogos de filtro con clics en sus controles: lo que guardan y cuándo, el encendido del filtro, los
// cierres rechazados, las páginas de grupos y el enganche desde la ventana principal.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "filtros/PanelFiltros.h"
#include "filtros/frmAciertos.h"
#include "filtros/frmFiltroALTOSBAJOS.h"
#include "filtros/frmFiltroDECENAS.h"
#include "filtros/frmFiltroDISTANCIAS.h"
#include "filtros/frmFiltroGRUPOS.h"
#include "filtros/frmFiltroGRURELACIONADOS.h"
#include "filtros/frmFiltroPOSICIONES.h"
#include "filtros/frmFiltroSUMAS.h"
#include "frmPrincipal.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/RejillaFiltro.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

namespace {

ConjuntoNumeros Numeros(std::initializer_list<int> numeros) {
    ConjuntoNumeros n{};
    for (const int k : numeros)
        n[k] = 1;
    return n;
}

void PulsarNumero(RejillaFiltro* rejilla, int numero) {
    QTest::mouseClick(rejilla->lblNumero[static_cast<std::size_t>(numero - 1)], Qt::LeftButton);
}

} // namespace

class PruebaDialogosFiltro : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    Sesion sesion;
    InteraccionFalsa interaccion;

    // El selector de aciertos elige estas cuentas y vuelve.
    void elegirEnSelector(QList<int> cuentas) {
        vigilante.alVerPermitida = [cuentas](QWidget* ventana) {
            auto* selector = qobject_cast<frmAciertos*>(ventana);
            if (!selector) return;
            for (int k : cuentas)
                QTest::mouseClick(selector->lblAciertos[static_cast<std::size_t>(k)], Qt::LeftButton);
            QTest::mouseClick(selector->cmdVolver, Qt::LeftButton);
        };
    }

  private Q_SLOTS:
    void init() {
        sesion = Sesion();
        for (int n : {3, 7, 12, 25, 40, 54})
            sesion.numeroMarcado[static_cast<std::size_t>(n)] = true;
        interaccion.limpiar();
        // Los diálogos que la prueba enseña también son modales.
        vigilante.permitidas = {QStringLiteral("frmAciertos"),
                                QStringLiteral("frmFiltroALTOSBAJOS"),
                                QStringLiteral("frmFiltroDECENAS"),
                                QStringLiteral("frmFiltroDISTANCIAS"),
                                QStringLiteral("frmFiltroSUMAS"),
                                QStringLiteral("frmFiltroGRUPOS"),
                                QStringLiteral("frmFiltroGRURELACIONADOS"),
                                QStringLiteral("frmFiltroPOSICIONES")};
        vigilante.alVerPermitida = nullptr;
    }
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void modificarGuardaAlMomentoYEnciendeElFiltro() {
        sesion.ajustesFiltros.Altos = {1, 0, 0, 0, 0, 0};
        frmFiltroALTOSBAJOS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("BAJOS Y ALTOS"));
        QCOMPARE(dialogo.txtAciertos2854->text(), QStringLiteral("0"));
        QVERIFY(!sesion.filtroEncendido[FiltroAltosBajos]);

        elegirEnSelector({2, 3});
        QTest::mouseClick(dialogo.cmdModificar0127, Qt::LeftButton);
        QCOMPARE(TextoAciertos(sesion.ajustesFiltros.Bajos), QStringLiteral("2,3"));
        QCOMPARE(dialogo.txtAciertos0127->text(), QStringLiteral("2,3"));
        QVERIFY(sesion.filtroEncendido[FiltroAltosBajos]);
        QVERIFY(dialogo.isVisible());
        // Sin comprobaciones: el marco lo cierra.
        QVERIFY(dialogo.close());
    }

    void lasFigurasEnciendenAlPulsarYSeGuardanAlCerrarDesdeElMarco() {
        frmFiltroDECENAS dialogo(sesion, interaccion);
        dialogo.show();
        QCheckBox* casilla = dialogo.chkFigura[2];
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() / 2, casilla->height() / 2));
        QVERIFY(casilla->isChecked());
        QVERIFY(sesion.filtroEncendido[FiltroDecenas]);
        QCOMPARE(sesion.ajustesFiltros.FigurasDecenas[3], 0);
        QVERIFY(dialogo.close());
        QCOMPARE(sesion.ajustesFiltros.FigurasDecenas[3], 1);
        QVERIFY(interaccion.mostrados.isEmpty());
    }

    void cierreRechazadoDejaElDialogoAbiertoConLosValores() {
        sesion.ajustesFiltros.DistanciaMinima[1] = 2;
        sesion.ajustesFiltros.DistanciaMaxima[1] = 6;
        frmFiltroDISTANCIAS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.lblDiferencia[1]->text(), QStringLiteral("4"));
        dialogo.txtDistanciaMin[0]->clear();
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(interaccion.mostrados.size(), 1);
        QCOMPARE(interaccion.mostrados.last().tipo, TipoMensaje::Error);
        QCOMPARE(interaccion.ultimo(), Mensaje(50));

        // Desde el marco, las mismas comprobaciones.
        dialogo.txtDistanciaMin[0]->setText(QStringLiteral("5"));
        dialogo.txtDistanciaMax[0]->setText(QStringLiteral("3"));
        QVERIFY(!dialogo.close());
        QCOMPARE(interaccion.ultimo(), Mensaje(52) + QStringLiteral("(números 1 y 2)"));
        QCOMPARE(dialogo.txtDistanciaMin[0]->text(), QStringLiteral("5"));
        QCOMPARE(sesion.ajustesFiltros.DistanciaMinima[0], 0); // nada guardado todavía

        dialogo.txtDistanciaMax[0]->setText(QStringLiteral("9"));
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(sesion.ajustesFiltros.DistanciaMinima[0], 5);
        QCOMPARE(sesion.ajustesFiltros.DistanciaMaxima[0], 9);
        QCOMPARE(sesion.ajustesFiltros.DistanciaMaxima[1], 6);
    }

    void lasCajasSoloAdmitenCifrasYCadaTeclaEnciende() {
        frmFiltroSUMAS dialogo(sesion, interaccion);
        dialogo.show();
        QLineEdit* caja = dialogo.txtSumaMinima[0];
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_X);
        QCOMPARE(caja->text(), QStringLiteral("0"));
        QVERIFY(sesion.filtroEncendido[FiltroSumas]); // hasta una tecla rechazada lo enciende
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, QStringLiteral("2a0-5"));
        QCOMPARE(caja->text(), QStringLiteral("205"));
        dialogo.txtSumaMaxima[0]->setText(QStringLiteral("260"));
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(sesion.ajustesFiltros.SumaMinima[0], 205);
        QCOMPARE(sesion.ajustesFiltros.SumaMaxima[0], 260);
    }

    void paginasDeGruposYNumerosFueraDeLaBase() {
        sesion.ajustesFiltros.NumerosGrupo[0] = Numeros({3, 5});
        sesion.ajustesFiltros.AciertosGrupo[0] = {0, 1, 0, 0, 0, 0};
        sesion.ajustesFiltros.NumerosGrupo[40] = Numeros({8}); // grupo 41, sin ver todavía
        frmFiltroGRUPOS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (Max. 120)"));
        // El 5 ya no está en la base: sale del grupo al verse.
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[0] == Numeros({3}));
        QVERIFY(!dialogo.rejilla[0]->lblNumero[4]->isEnabled());
        QVERIFY(!dialogo.cmdMENOSBloque->isEnabled());
        QVERIFY(dialogo.cmdMASBloque->isEnabled());
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[40] == Numeros({8}));

        PulsarNumero(dialogo.rejilla[0], 7);
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[0] == Numeros({3, 7}));
        QVERIFY(sesion.filtroEncendido[FiltroGrupos]);

        for (int i = 0; i < 13; ++i)
            QTest::mouseClick(dialogo.cmdMASBloque, Qt::LeftButton);
        QCOMPARE(sesion.ajustesFiltros.BloqueGrupos, 14);
        QCOMPARE(dialogo.fraGrupo[0]->title(), QStringLiteral("GRUPO 40"));
        QCOMPARE(dialogo.fraGrupo[2]->title(), QStringLiteral("GRUPO 42"));
        QVERIFY(!Activo(sesion.ajustesFiltros.NumerosGrupo[40]));
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(dialogo.cmdMASBloque, Qt::LeftButton);
        QCOMPARE(sesion.ajustesFiltros.BloqueGrupos, 40);
        QCOMPARE(dialogo.fraGrupo[2]->title(), QStringLiteral("GRUPO 120"));
        QVERIFY(!dialogo.cmdMASBloque->isEnabled());
        QVERIFY(dialogo.cmdMENOSBloque->isEnabled());

        // Grupo 118 con números y sin aciertos: no se puede cerrar.
        PulsarNumero(dialogo.rejilla[0], 12);
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(interaccion.ultimo(),
                 QStringLiteral("ERROR en GRUPO118 : Debe rellenar al menos un acierto"));
        QTest::mouseClick(dialogo.rejilla[0]->imgININumeros, Qt::LeftButton);
        QVERIFY(!Activo(sesion.ajustesFiltros.NumerosGrupo[117]));
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
    }

    void gruposRelacionadosSoloSeCierranConVolverYCompactan() {
        frmFiltroGRURELACIONADOS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("GRUPOS RELACIONADOS (Max. 40)"));
        QCOMPARE(dialogo.lblNumeroGrupo->text(), QStringLiteral("GRUPO 1"));
        QCOMPARE(dialogo.fraSubgrupo[3]->title(), QStringLiteral("SUBGRUPO 4"));
        QVERIFY(!dialogo.cmdMENOSBloque->isEnabled());

        // Subgrupos en los paneles 2 y 4 y una sola condición.
        PulsarNumero(dialogo.rejilla[1], 3);
        PulsarNumero(dialogo.rejilla[3], 40);
        PulsarNumero(dialogo.rejilla[3], 54);
        QVERIFY(sesion.filtroEncendido[FiltroGruposRelacionados]);
        elegirEnSelector({1});
        QTest::mouseClick(dialogo.cmdModificar[2], Qt::LeftButton);
        QCOMPARE(dialogo.txtAciertos[2]->text(), QStringLiteral("1"));

        // El marco y Escape no hacen nada, ni siquiera comprobar.
        QVERIFY(!dialogo.close());
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        QVERIFY(dialogo.isVisible());
        QVERIFY(interaccion.mostrados.isEmpty());

        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
        const AjustesFiltros& a = sesion.ajustesFiltros;
        QVERIFY(a.NumerosSubgrupo[0] == Numeros({3}));
        QVERIFY(a.NumerosSubgrupo[1] == Numeros({40, 54}));
        QVERIFY(!Activo(a.NumerosSubgrupo[3]));
        QCOMPARE(TextoAciertos(a.AciertosCondicion[0][2]), QStringLiteral("1"));
    }

    void gruposRelacionadosConMasCondicionesNoSeCierra() {
        sesion.ajustesFiltros.GrupoRelacionadoActual = 1;
        frmFiltroGRURELACIONADOS dialogo(sesion, interaccion);
        dialogo.show();
        QTest::mouseClick(dialogo.cmdMASBloque, Qt::LeftButton);
        QCOMPARE(dialogo.fraSubgrupo[0]->title(), QStringLiteral("SUBGRUPO 5"));
        PulsarNumero(dialogo.rejilla[0], 25);
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(
            interaccion.ultimo(),
            QStringLiteral(
                "ERROR en GRUPO2 : Si activa un subgrupo, debe de haber al menos una condición marcada"));
        QTest::mouseClick(dialogo.rejilla[0]->imgININumeros, Qt::LeftButton);
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
    }

    void laVentanaPrincipalAbreElDialogoYRepintaElInterruptor() {
        frmPrincipal ventana(sesion, interaccion);
        ventana.show();
        sesion.ajustesFiltros.NumerosBola[0] = Numeros({3, 4}); // el 4 ya no está en la base
        vigilante.alVerPermitida = [](QWidget* modal) {
            auto* dialogo = qobject_cast<frmFiltroPOSICIONES*>(modal);
            if (!dialogo) return;
            QCOMPARE(dialogo->fraBola[4]->title(), QStringLiteral("BOLA 5"));
            PulsarNumero(dialogo->rejilla[4], 54);
            QTest::mouseClick(dialogo->cmdVolver, Qt::LeftButton);
        };
        QTest::mouseClick(ventana.panelFiltros->lblFiltro[FiltroPosiciones], Qt::LeftButton);
        QVERIFY(sesion.ajustesFiltros.NumerosBola[0] == Numeros({3}));
        QVERIFY(sesion.ajustesFiltros.NumerosBola[4] == Numeros({54}));
        QVERIFY(ventana.panelFiltros->chkFiltros[FiltroPosiciones]->isChecked());
        QVERIFY(!sesion.BaseGuardada);
        sesion.BaseGuardada = true; // que el cierre no pregunte
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaDialogosFiltro)
#include "tst_dialogosFiltro.moc"
