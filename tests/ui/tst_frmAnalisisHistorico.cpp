// Análisis con el histórico como origen: sin apuestas abre con los sorteos del periodo; con apuestas se elige
// el origen; las veces, los sorteos sin salir y el informe de texto.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "SorteosPrueba.h"
#include "evaluacion/frmAnalisis.h"
#include "frmPrincipal.h"
#include "historico/AnalisisHistorico.h"
#include "historico/EstadoHistorico.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/RejillaNumeros.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

namespace {
// Short builder for the literal draws in marcarEnLaRejilla.
Sorteo S(QDate fecha, std::array<std::uint8_t, 6> c) {
    return Sorteo{fecha, c};
}
} // namespace

// Each test starts with a new session, a new fake interaction and no history file on disk.
class tst_frmAnalisisHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

  private Q_SLOTS:
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        vigilante.permitidas = {QStringLiteral("frmVentanaProceso"), QStringLiteral("frmAnalisis")};
        vigilante.alVerPermitida = nullptr;
        // Removing the stored history keeps a previous test's draws from being loaded.
        QFile::remove(RutaHistorico());
    }
    void cleanup() {
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Sin apuestas ni histórico, el error de siempre; con histórico, la ventana abre sobre los sorteos.
    void sinApuestasAbreConElHistorico() {
        frmPrincipal principal(*sesion, *interaccion);
        principal.show();
        // With no bets and no history, Analisis shows Mensaje(2) and opens nothing.
        principal.Analisis();
        QCOMPARE(interaccion->ultimo(), Mensaje(2));

        const Sorteos sorteos = SorteosAlAzar(120, 3);
        QVERIFY(principal.historico->cambiar({sorteos, {}}, *interaccion));
        principal.historico->cambiarPeriodo({PeriodoHistorico::Tipo::Ultimos, 52, {}});
        // The expected analysis uses the same period filter as the window, so the cells and the
        // report can be compared text for text.
        const AnalisisHistorico esperado =
            AnalizarHistorico(SorteosDelPeriodo(sorteos, principal.historico->periodo()));
        // Drops earlier messages so later checks see only what the window produced.
        interaccion->limpiar();
        QString rotulo, celda, ausencia, informe;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* v = qobject_cast<frmAnalisis*>(w);
            // An empty rotulo marks that no analysis window has been handled yet, so the callback
            // acts only once.
            if (!v || !rotulo.isEmpty()) return;
            rotulo = v->lblApuestas->text();
            // lblN[6] is number 7, hence index 7 in cuentas.numeros and in ausenciaNumero.
            celda = v->lblN[6]->text();
            // Switches the cells to draws since each number last came out.
            QTest::mouseClick(v->cmdAusencias, Qt::LeftButton);
            ausencia = v->lblN[6]->text();
            // Writes the text report that is read back after the window closes.
            QTest::mouseClick(v->cmdVerAnalisis, Qt::LeftButton);
            v->cerrar();
        };
        principal.Analisis();
        QCOMPARE(rotulo, QStringLiteral("Sorteos analizados : 52 (Últimos 52 sorteos)"));
        QCOMPARE(celda, TextoCeldaAnalisis(esperado.cuentas.numeros[7], 52, false));
        QCOMPARE(ausencia, TextoAusencia(esperado.ausenciaNumero[7]));
        QFile f(Carpetas::fichero(NombreInformeAnalisis()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 TextoInformeAnalisisHistorico(esperado, QStringLiteral("Últimos 52 sorteos")));
    }

    // "Marcar en la rejilla" cambia los números marcados (tras preguntar, porque había otros) por los k de la
    // regla y cierra; la principal los enseña. Con la base desde fichero no se ofrece.
    void marcarEnLaRejilla() {
        frmPrincipal principal(*sesion, *interaccion);
        principal.show();
        // Marks numbers 20 and 21 first, so replacing them needs a yes from the user.
        QTest::mouseClick(principal.rejilla->lblNumero[19], Qt::LeftButton);
        QTest::mouseClick(principal.rejilla->lblNumero[20], Qt::LeftButton);
        // Among the first five values of these draws, 1, 2 and 10 appear twice and 3 and 4 once,
        // which matches the pick checked below.
        QVERIFY(principal.historico->cambiar(
            {{S(QDate(2024, 1, 21), {1, 2, 3, 4, 5, 0}), S(QDate(2024, 1, 14), {1, 10, 20, 30, 40, 9}),
              S(QDate(2024, 1, 7), {2, 10, 21, 31, 54, 9})},
             {}},
            *interaccion));
        // The queued true answers yes to the replacement question.
        interaccion->respuestas = {true};
        bool ofrecido = false;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* v = qobject_cast<frmAnalisis*>(w);
            if (!v) return;
            // Records whether the button is offered before clicking it.
            ofrecido = v->cmdMarcar->isVisible() && v->cmdMarcar->isEnabled();
            v->txtCuantos->setValue(5);
            v->cboRegla->setCurrentIndex(0);
            CapturarSiSePide(*v, "analisisMarcar.png");
            QTest::mouseClick(v->cmdMarcar, Qt::LeftButton);
        };
        principal.Analisis();
        QVERIFY(ofrecido);
        QVERIFY(interaccion->ultimo().contains(QStringLiteral("estos 5: 01 02 03 04 10")));
        std::vector<int> marcados;
        for (int n = 1; n <= 54; ++n)
            if (sesion->numeroMarcado[static_cast<std::size_t>(n)]) marcados.push_back(n);
        QCOMPARE(marcados, (std::vector<int>{1, 2, 3, 4, 10}));
        QCOMPARE(principal.lblTipoCombinacion->text(), QStringLiteral("5 Números"));
        // Marking from the analysis leaves the base unsaved.
        QVERIFY(!sesion->BaseGuardada);

        // With a base loaded from a file, the button is disabled. The origin is restored
        // afterwards so the session ends as it began.
        sesion->origen = OrigenBase::DesdeFichero;
        vigilante.alVerPermitida = [&](QWidget* w) {
            if (auto* v = qobject_cast<frmAnalisis*>(w)) {
                ofrecido = v->cmdMarcar->isEnabled();
                v->cerrar();
            }
        };
        principal.Analisis();
        QVERIFY(!ofrecido);
        sesion->origen = OrigenBase::DesdeCero;
    }

    // Con apuestas, empieza por ellas y el origen se cambia en la lista.
    void conApuestasSeEligeElOrigen() {
        // Eight numbers with key 1, so there are bets to start the analysis with.
        QCOMPARE(CalculoPequeno(*sesion, 8, {1}, 1), ResultadoCalculo::Estado::Hecho);
        EstadoHistorico historico;
        QVERIFY(historico.cambiar({SorteosAlAzar(30, 9), {}}, *interaccion));
        frmAnalisis ventana(*sesion, *interaccion);
        // The window reads this EstadoHistorico directly instead of the one owned by a main
        // window.
        ventana.historico = &historico;
        ventana.publicApuestasAnalizar = static_cast<std::int32_t>(sesion->totalReducidas());
        ventana.show();
        // Origin 0 is the bets, and the absences button is hidden there.
        QCOMPARE(ventana.origen(), 0);
        QVERIFY(ventana.lblApuestas->text().startsWith(QStringLiteral("Apuestas analizadas")));
        QVERIFY(!ventana.cmdAusencias->isVisible());
        ventana.cboOrigen->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which QComboBox sends only on user selection,
        // so the signal is raised by hand.
        Q_EMIT ventana.cboOrigen->activated(1);
        QCOMPARE(ventana.origen(), 1);
        // With origin 1 the counts cover the 30 draws of the history, and absences become
        // available.
        QCOMPARE(ventana.cuentas().apuestas, 30);
        QVERIFY(ventana.cmdAusencias->isVisible());
        ventana.cboOrigen->setCurrentIndex(0);
        Q_EMIT ventana.cboOrigen->activated(0);
        QCOMPARE(ventana.cuentas().apuestas, static_cast<std::int32_t>(sesion->totalReducidas()));
        CapturarSiSePide(ventana, "analisisHistorico.png");
    }
};

SORTIVEX_PRUEBA_VENTANAS(tst_frmAnalisisHistorico)
#include "tst_frmAnalisisHistorico.moc"
