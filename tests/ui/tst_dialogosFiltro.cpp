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
#include "filtros/frmFiltroPARESIMPARES.h"
#include "filtros/frmFiltroPOSICIONES.h"
#include "filtros/frmFiltroSEGUIDOS.h"
#include "filtros/frmFiltroSUMAS.h"
#include "filtros/frmFiltroTERMINACIONES.h"
#include "frmPrincipal.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/CursorRejilla.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/RejillaFiltro.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <memory>

namespace {

// Each given value is used as the index, so Numeros({3, 5}) sets entries 3 and 5 to 1 and leaves
// every other entry 0; the == comparisons below depend on those zeros too.
ConjuntoNumeros Numeros(std::initializer_list<int> numeros) {
    ConjuntoNumeros n{};
    for (const int k : numeros)
        n[k] = 1;
    return n;
}

// The labels are zero-based, so number 7 is lblNumero[6].
void PulsarNumero(RejillaFiltro* rejilla, int numero) {
    QTest::mouseClick(rejilla->lblNumero[static_cast<std::size_t>(numero - 1)], Qt::LeftButton);
}

} // namespace

// Each slot builds its dialog on the stack against the shared sesion and interaccion, and init
// resets both before every slot.
class PruebaDialogosFiltro : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // One watcher lives for the whole class; init resets its allowed names and callback before
    // each test.
    VigilanteModales vigilante;
    Sesion sesion;
    InteraccionFalsa interaccion;

    // El selector de aciertos elige estas cuentas y vuelve.
    void elegirEnSelector(QList<int> cuentas) {
        // cuentas is captured by value because the callback runs later, from the watcher's timer,
        // after this method has returned and while the test's click is blocked in the modal
        // selector.
        vigilante.alVerPermitida = [cuentas](QWidget* ventana) {
            auto* selector = qobject_cast<frmAciertos*>(ventana);
            if (!selector) return;
            // Index k is the count itself, so {2, 3} clicks lblAciertos[2] and lblAciertos[3].
            for (int k : cuentas)
                QTest::mouseClick(selector->lblAciertos[static_cast<std::size_t>(k)], Qt::LeftButton);
            QTest::mouseClick(selector->cmdVolver, Qt::LeftButton);
        };
    }

  private Q_SLOTS:
    // The base is 3, 7, 12, 25, 40 and 54; later tests rely on 4, 5 and 8 being outside it.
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
                                QStringLiteral("frmFiltroSEGUIDOS"),
                                QStringLiteral("frmFiltroTERMINACIONES"),
                                QStringLiteral("frmFiltroPARESIMPARES"),
                                QStringLiteral("frmFiltroGRUPOS"),
                                QStringLiteral("frmFiltroGRURELACIONADOS"),
                                QStringLiteral("frmFiltroPOSICIONES")};
        // Cleared so that a callback set by one test cannot act in the next.
        vigilante.alVerPermitida = nullptr;
    }
    // Fails the test if the watcher had to close a modal window nobody expected.
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void modificarGuardaAlMomentoYEnciendeElFiltro() {
        // A 1 at position 0 means the count 0, which is why the box shows "0".
        sesion.ajustesFiltros.Altos = {1, 0, 0, 0, 0, 0};
        frmFiltroALTOSBAJOS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("BAJOS Y ALTOS"));
        QCOMPARE(dialogo.txtAciertos2854->text(), QStringLiteral("0"));
        QVERIFY(!sesion.filtroEncendido[FiltroAltosBajos]);

        // The callback must be set before the click, which opens the modal selector and only
        // returns once it is closed.
        elegirEnSelector({2, 3});
        QTest::mouseClick(dialogo.cmdModificar0127, Qt::LeftButton);
        // Bajos changes at once, before any close, and reads back as "2,3".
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
        // The checkboxes are shifted by one: chkFigura[2] writes FigurasDecenas[3]. It is clicked
        // at its centre.
        QCheckBox* casilla = dialogo.chkFigura[2];
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() / 2, casilla->height() / 2));
        QVERIFY(casilla->isChecked());
        QVERIFY(sesion.filtroEncendido[FiltroDecenas]);
        // The click turns the filter on, but the figure is only stored when the dialog closes.
        QCOMPARE(sesion.ajustesFiltros.FigurasDecenas[3], 0);
        QVERIFY(dialogo.close());
        // Closing from the frame stores the figure just as "&Volver" does.
        QCOMPARE(sesion.ajustesFiltros.FigurasDecenas[3], 1);
        QVERIFY(interaccion.mostrados.isEmpty());
    }

    void cierreRechazadoDejaElDialogoAbiertoConLosValores() {
        // Pair 1 runs from 2 to 6, so its difference label must read 6 - 2 = 4.
        sesion.ajustesFiltros.DistanciaMinima[1] = 2;
        sesion.ajustesFiltros.DistanciaMaxima[1] = 6;
        frmFiltroDISTANCIAS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.lblDiferencia[1]->text(), QStringLiteral("4"));
        // A blank minimum in pair 0 makes "&Volver" refuse with a single error, message 50.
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
        // While the close is refused nothing is stored, so the minimum stays 0.
        QCOMPARE(sesion.ajustesFiltros.DistanciaMinima[0], 0); // nada guardado todavía

        // With 9 ≥ 5 the check passes and both values are stored; pair 1 keeps its 6.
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
        // A letter is rejected, the box keeps "0" and the filter stays off.
        QTest::keyClick(caja, Qt::Key_X);
        QCOMPARE(caja->text(), QStringLiteral("0"));
        QVERIFY(!sesion.filtroEncendido[FiltroSumas]); // una tecla rechazada no cambia la caja
        QTest::keyClick(caja, Qt::Key_Backspace);
        QVERIFY(sesion.filtroEncendido[FiltroSumas]);
        // The letter and the minus sign are dropped, leaving "205".
        QTest::keyClicks(caja, QStringLiteral("2a0-5"));
        QCOMPARE(caja->text(), QStringLiteral("205"));
        // setText skips the key filter; a maximum of 260 over a minimum of 205 lets the dialog
        // close.
        dialogo.txtSumaMaxima[0]->setText(QStringLiteral("260"));
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(sesion.ajustesFiltros.SumaMinima[0], 205);
        QCOMPARE(sesion.ajustesFiltros.SumaMaxima[0], 260);
    }

    // Tab, las flechas y una tecla rechazada no cambian la caja y dejan el filtro apagado; Escape tampoco
    // cierra el diálogo (ni guarda lo escrito); una cifra, Retroceso o Supr sí lo encienden.
    void tabYEscapeEnLasCajasNumericas_data() {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("enciende");
        // Pairs each filter with the object name of one of its boxes, as findChild looks it up.
        const struct {
            int filtro;
            const char* caja;
        } cajas[] = {{FiltroDistancias, "txtDistancia12Min"},
                     {FiltroSumas, "txtSumaMinima(0)"},
                     {FiltroTerminaciones, "txtSumaTerminacionesMinimo"}};
        const struct {
            const char* nombre;
            int tecla;
            bool enciende;
        } teclas[] = {{"Tab", Qt::Key_Tab, false},
                      {"Mayús+Tab", Qt::Key_Backtab, false},
                      {"flecha", Qt::Key_Right, false},
                      {"letra", Qt::Key_A, false},
                      {"Escape", Qt::Key_Escape, true},
                      {"cifra", Qt::Key_7, true},
                      {"Retroceso", Qt::Key_Backspace, true},
                      {"Supr", Qt::Key_Delete, true}};
        // Three boxes times eight keys give 24 rows, each named "key in box".
        for (const auto& c : cajas)
            for (const auto& t : teclas)
                QTest::addRow("%s en %s", t.nombre, c.caja)
                    << c.filtro << QString::fromLatin1(c.caja) << t.tecla << t.enciende;
    }
    void tabYEscapeEnLasCajasNumericas() {
        QFETCH(int, filtro);
        QFETCH(QString, caja);
        QFETCH(int, tecla);
        QFETCH(bool, enciende);
        // Snapshot compared with == after Escape to prove nothing was stored.
        const AjustesFiltros antes = sesion.ajustesFiltros;
        std::unique_ptr<DialogoFiltro> dialogo;
        // Exactly one of the three branches matches for every row in the table.
        if (filtro == FiltroDistancias) dialogo = std::make_unique<frmFiltroDISTANCIAS>(sesion, interaccion);
        if (filtro == FiltroSumas) dialogo = std::make_unique<frmFiltroSUMAS>(sesion, interaccion);
        if (filtro == FiltroTerminaciones)
            dialogo = std::make_unique<frmFiltroTERMINACIONES>(sesion, interaccion);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
        auto* linea = dialogo->findChild<QLineEdit*>(caja);
        QVERIFY(linea);
        linea->setFocus();
        linea->setCursorPosition(0);
        // El jugador escribe un valor válido que luego quiere abandonar con Escape.
        linea->setText(QStringLiteral("1"));
        // Shift goes with Backtab, as a real keyboard sends it.
        QTest::keyClick(linea, static_cast<Qt::Key>(tecla),
                        tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // The Escape row expects the filter on even though the stored settings stay unchanged.
        QCOMPARE(sesion.filtroEncendido[static_cast<std::size_t>(filtro)], enciende);
        if (tecla == Qt::Key_Escape) {
            QVERIFY(dialogo->isVisible());
            QVERIFY(sesion.ajustesFiltros == antes);
            // Escape con el foco fuera de las cajas tampoco cierra.
            dialogo->cmdVolver->setFocus();
            QTest::keyClick(dialogo->cmdVolver, Qt::Key_Escape);
            QVERIFY(dialogo->isVisible());
            QVERIFY(sesion.ajustesFiltros == antes);
        }
        QVERIFY(interaccion.mostrados.isEmpty());
    }

    // SEGUIDOS: el selector solo deja elegir de 1 a 5; las figuras se guardan al cerrar.
    void seguidosSelectorDeUnoACincoYFigurasAlCerrar() {
        frmFiltroSEGUIDOS dialogo(sesion, interaccion);
        dialogo.show();
        QList<bool> habilitadas;
        // habilitadas is captured by reference and filled while the click below blocks in the
        // selector.
        vigilante.alVerPermitida = [&habilitadas](QWidget* ventana) {
            auto* selector = qobject_cast<frmAciertos*>(ventana);
            if (!selector) return;
            habilitadas.clear();
            for (auto* etiqueta : selector->lblAciertos)
                habilitadas << etiqueta->isEnabled();
            // Label 0 is disabled, so this click must not change the choice.
            QTest::mouseClick(selector->lblAciertos[0], Qt::LeftButton); // apagada: no cuenta
            QTest::mouseClick(selector->lblAciertos[2], Qt::LeftButton);
            QTest::mouseClick(selector->cmdVolver, Qt::LeftButton);
        };
        QTest::mouseClick(dialogo.cmdModificar, Qt::LeftButton);
        // Six labels, with only counts 1 to 5 enabled.
        QCOMPARE(habilitadas, (QList<bool>{false, true, true, true, true, true}));
        // Only the click on label 2 counted, so the stored text is "2".
        QCOMPARE(TextoAciertos(sesion.ajustesFiltros.NumerosSeguidos), QStringLiteral("2"));
        QCOMPARE(dialogo.txtNumero->text(), QStringLiteral("2"));
        QVERIFY(sesion.filtroEncendido[FiltroSeguidos]);

        // Same shift by one as the decades figures: chkFigura[4] writes FigurasSeguidos[5].
        QCheckBox* casilla = dialogo.chkFigura[4];
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() / 2, casilla->height() / 2));
        QCOMPARE(sesion.ajustesFiltros.FigurasSeguidos[5], 0);
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(sesion.ajustesFiltros.FigurasSeguidos[5], 1);
        QVERIFY(interaccion.mostrados.isEmpty());
    }

    // TERMINACIONES: las comprobaciones 53, 54 y 55 en la ventana; las sumas se guardan al cerrar.
    void terminacionesComprobacionesYSumasAlCerrar_data() {
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<int>("mensaje");
        // Message 53 is a blank minimum, 54 a blank maximum and 55 a maximum below the minimum; 0
        // marks the valid row.
        QTest::newRow("mínimo en blanco") << QString() << QStringLiteral("30") << 53;
        QTest::newRow("máximo en blanco") << QStringLiteral("5") << QString() << 54;
        QTest::newRow("máximo menor que el mínimo") << QStringLiteral("30") << QStringLiteral("29") << 55;
        QTest::newRow("correctas") << QStringLiteral("5") << QStringLiteral("30") << 0;
    }
    void terminacionesComprobacionesYSumasAlCerrar() {
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(int, mensaje);
        frmFiltroTERMINACIONES dialogo(sesion, interaccion);
        dialogo.show();
        // Defaults before any change: 0 and 45.
        QCOMPARE(dialogo.txtSumaTerminacionesMinimo->text(), QStringLiteral("0"));
        QCOMPARE(dialogo.txtSumaTerminacionesMaximo->text(), QStringLiteral("45"));
        dialogo.txtSumaTerminacionesMinimo->setText(minimo);
        dialogo.txtSumaTerminacionesMaximo->setText(maximo);
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        // Failing rows check that the dialog stays open, that the 0 and 45 defaults are kept, and
        // that a close from the frame is also refused.
        if (mensaje) {
            QVERIFY(dialogo.isVisible());
            QCOMPARE(interaccion.ultimo(), Mensaje(mensaje));
            QCOMPARE(sesion.ajustesFiltros.SumaTerminacionesMinimo, 0);
            QCOMPARE(sesion.ajustesFiltros.SumaTerminacionesMaximo, 45);
            QVERIFY(!dialogo.close()); // el marco, con las mismas comprobaciones
            return;
        }
        QVERIFY(!dialogo.isVisible());
        QVERIFY(interaccion.mostrados.isEmpty());
        QCOMPARE(sesion.ajustesFiltros.SumaTerminacionesMinimo, 5);
        QCOMPARE(sesion.ajustesFiltros.SumaTerminacionesMaximo, 30);
    }

    // PARESIMPARES: cada casilla se guarda en el momento y enciende el filtro, sin esperar al cierre.
    void paresImparesSeGuardaAlMomento() {
        frmFiltroPARESIMPARES dialogo(sesion, interaccion);
        dialogo.show();
        // Here the index is not shifted: chkParesImpares[3] writes ParesActivos[3].
        QCheckBox* casilla = dialogo.chkParesImpares[3];
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() / 2, casilla->height() / 2));
        QCOMPARE(sesion.ajustesFiltros.ParesActivos[3], 1);
        QVERIFY(sesion.filtroEncendido[FiltroParesImpares]);
        // A second click clears the stored value to 0 straight away.
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() / 2, casilla->height() / 2));
        QCOMPARE(sesion.ajustesFiltros.ParesActivos[3], 0);
        QVERIFY(dialogo.isVisible());
        QVERIFY(dialogo.close());
    }

    void paginasDeGruposYNumerosFueraDeLaBase() {
        // Group 1 holds 3 and 5, but 5 is not in the base; group 41 holds 8, which is not in the
        // base either, and sits off the first page.
        sesion.ajustesFiltros.NumerosGrupo[0] = Numeros({3, 5});
        sesion.ajustesFiltros.AciertosGrupo[0] = {0, 1, 0, 0, 0, 0};
        sesion.ajustesFiltros.NumerosGrupo[40] = Numeros({8}); // grupo 41, sin ver todavía
        frmFiltroGRUPOS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (Max. 120)"));
        // El 5 ya no está en la base: sale del grupo al verse.
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[0] == Numeros({3}));
        // lblNumero[4] is number 5, disabled because it is outside the base.
        QVERIFY(!dialogo.rejilla[0]->lblNumero[4]->isEnabled());
        // On the first page only the next-page button is enabled.
        QVERIFY(!dialogo.cmdMENOSBloque->isEnabled());
        QVERIFY(dialogo.cmdMASBloque->isEnabled());
        // A group not yet shown keeps its out-of-base number.
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[40] == Numeros({8}));

        // Adds 7 to group 1, giving {3, 7}, and turns the filter on.
        PulsarNumero(dialogo.rejilla[0], 7);
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[0] == Numeros({3, 7}));
        QVERIFY(sesion.filtroEncendido[FiltroGrupos]);
        // Con el teclado, desde donde dejó el ratón: el espacio quita y vuelve a poner el 7, y el cursor
        // salta los números que no son de la base.
        QTest::keyClick(dialogo.rejilla[0], Qt::Key_Space);
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[0] == Numeros({3}));
        QTest::keyClick(dialogo.rejilla[0], Qt::Key_Space);
        QVERIFY(sesion.ajustesFiltros.NumerosGrupo[0] == Numeros({3, 7}));
        const auto* cursor = dialogo.rejilla[0]->findChild<CursorRejilla*>();
        // The cursor ends on lblNumero[2], which is number 3.
        QTest::keyClick(dialogo.rejilla[0], Qt::Key_Up); // del 7 salta al 3
        QCOMPARE(cursor->actual(), dialogo.rejilla[0]->lblNumero[2]);

        // Each page shows three groups, so page b starts at group 3b - 2; 13 clicks move from page
        // 1 to page 14, which holds groups 40 to 42.
        for (int i = 0; i < 13; ++i)
            QTest::mouseClick(dialogo.cmdMASBloque, Qt::LeftButton);
        QCOMPARE(sesion.ajustesFiltros.BloqueGrupos, 14);
        QCOMPARE(dialogo.fraGrupo[0]->title(), QStringLiteral("GRUPO 40"));
        QCOMPARE(dialogo.fraGrupo[2]->title(), QStringLiteral("GRUPO 42"));
        // Once group 41 is shown, its 8 is dropped because it is outside the base.
        QVERIFY(!Activo(sesion.ajustesFiltros.NumerosGrupo[40]));
        // The pages stop at 40 (120 / 3); once the button is disabled, the clicks left over do
        // nothing.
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
        // imgININumeros empties the group, which lets "&Volver" close the dialog.
        QTest::mouseClick(dialogo.rejilla[0]->imgININumeros, Qt::LeftButton);
        QVERIFY(!Activo(sesion.ajustesFiltros.NumerosGrupo[117]));
        QTest::mouseClick(dialogo.cmdVolver, Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
    }

    void gruposRelacionadosSeCierranComoVolverYCompactan() {
        frmFiltroGRURELACIONADOS dialogo(sesion, interaccion);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("GRUPOS RELACIONADOS (Max. 40)"));
        QCOMPARE(dialogo.lblNumeroGrupo->text(), QStringLiteral("GRUPO 1"));
        // The first page holds four subgroup panels.
        QCOMPARE(dialogo.fraSubgrupo[3]->title(), QStringLiteral("SUBGRUPO 4"));
        QVERIFY(!dialogo.cmdMENOSBloque->isEnabled());

        // Subgrupos en los paneles 2 y 4 y una sola condición.
        PulsarNumero(dialogo.rejilla[1], 3);
        PulsarNumero(dialogo.rejilla[3], 40);
        PulsarNumero(dialogo.rejilla[3], 54);
        QVERIFY(sesion.filtroEncendido[FiltroGruposRelacionados]);
        elegirEnSelector({1});
        // cmdModificar[2] opens the selector for condition 2, which is stored as
        // AciertosCondicion[0][2].
        QTest::mouseClick(dialogo.cmdModificar[2], Qt::LeftButton);
        QCOMPARE(dialogo.txtAciertos[2]->text(), QStringLiteral("1"));

        // Escape no cierra (como en los demás filtros); el botón de cerrar del marco, si el gestor de
        // ventanas lo dibuja, hace lo que "&Volver".
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        QVERIFY(dialogo.isVisible());
        QVERIFY(interaccion.mostrados.isEmpty());

        // The frame close passes the checks and packs the subgroups.
        QVERIFY(dialogo.close());
        QVERIFY(!dialogo.isVisible());
        const AjustesFiltros& a = sesion.ajustesFiltros;
        QVERIFY(a.NumerosSubgrupo[0] == Numeros({3}));
        QVERIFY(a.NumerosSubgrupo[1] == Numeros({40, 54}));
        QVERIFY(!Activo(a.NumerosSubgrupo[3]));
        QCOMPARE(TextoAciertos(a.AciertosCondicion[0][2]), QStringLiteral("1"));
    }

    void gruposRelacionadosConMasCondicionesNoSeCierra() {
        // Index 1 is the second group, so the error names GRUPO2.
        sesion.ajustesFiltros.GrupoRelacionadoActual = 1;
        frmFiltroGRURELACIONADOS dialogo(sesion, interaccion);
        dialogo.show();
        // One click moves the panels on by four, so the first one shows SUBGRUPO 5.
        QTest::mouseClick(dialogo.cmdMASBloque, Qt::LeftButton);
        QCOMPARE(dialogo.fraSubgrupo[0]->title(), QStringLiteral("SUBGRUPO 5"));
        // A subgroup with numbers but no condition makes "&Volver" refuse; emptying it lets the
        // dialog close.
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
        // Set after the window is shown but before the dialog opens; 4 is outside the base and
        // must be dropped when the dialog appears.
        sesion.ajustesFiltros.NumerosBola[0] = Numeros({3, 4}); // el 4 ya no está en la base
        vigilante.alVerPermitida = [](QWidget* modal) {
            auto* dialogo = qobject_cast<frmFiltroPOSICIONES*>(modal);
            if (!dialogo) return;
            QCOMPARE(dialogo->fraBola[4]->title(), QStringLiteral("BOLA 5"));
            // rejilla[4] is ball 5, stored at NumerosBola[4].
            PulsarNumero(dialogo->rejilla[4], 54);
            QTest::mouseClick(dialogo->cmdVolver, Qt::LeftButton);
        };
        // Clicking the filter's label opens the modal dialog; the click returns only after the
        // callback has pressed "&Volver".
        QTest::mouseClick(ventana.panelFiltros->lblFiltro[FiltroPosiciones], Qt::LeftButton);
        QVERIFY(sesion.ajustesFiltros.NumerosBola[0] == Numeros({3}));
        QVERIFY(sesion.ajustesFiltros.NumerosBola[4] == Numeros({54}));
        // Back in the main window, the filter's checkbox is redrawn as on.
        QVERIFY(ventana.panelFiltros->chkFiltros[FiltroPosiciones]->isChecked());
        // The change marks the base as unsaved; setting it back lets destroying the window close
        // without asking.
        QVERIFY(!sesion.BaseGuardada);
        sesion.BaseGuardada = true; // que el cierre no pregunte
    }
};

// Expands to a main() that runs this class on the offscreen platform with the Qt translation
// loaded.
SORTIVEX_PRUEBA_VENTANAS(PruebaDialogosFiltro)
#include "tst_dialogosFiltro.moc"
