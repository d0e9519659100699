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

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <memory>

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
        principal.Analisis();
        QCOMPARE(interaccion->ultimo(), Mensaje(2));

        const Sorteos sorteos = SorteosAlAzar(120, 3);
        QVERIFY(principal.historico->cambiar({sorteos, {}}, *interaccion));
        principal.historico->cambiarPeriodo({PeriodoHistorico::Tipo::Ultimos, 52, {}});
        const AnalisisHistorico esperado =
            AnalizarHistorico(SorteosDelPeriodo(sorteos, principal.historico->periodo()));
        interaccion->limpiar();
        QString rotulo, celda, ausencia, informe;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* v = qobject_cast<frmAnalisis*>(w);
            if (!v || !rotulo.isEmpty()) return;
            rotulo = v->lblApuestas->text();
            celda = v->lblN[6]->text();
            QTest::mouseClick(v->cmdAusencias, Qt::LeftButton);
            ausencia = v->lblN[6]->text();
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

    // Con apuestas, empieza por ellas y el origen se cambia en la lista.
    void conApuestasSeEligeElOrigen() {
        QCOMPARE(CalculoPequeno(*sesion, 8, {1}, 1), ResultadoCalculo::Estado::Hecho);
        EstadoHistorico historico;
        QVERIFY(historico.cambiar({SorteosAlAzar(30, 9), {}}, *interaccion));
        frmAnalisis ventana(*sesion, *interaccion);
        ventana.historico = &historico;
        ventana.publicApuestasAnalizar = static_cast<std::int32_t>(sesion->totalReducidas());
        ventana.show();
        QCOMPARE(ventana.origen(), 0);
        QVERIFY(ventana.lblApuestas->text().startsWith(QStringLiteral("Apuestas analizadas")));
        QVERIFY(!ventana.cmdAusencias->isVisible());
        ventana.cboOrigen->setCurrentIndex(1);
        Q_EMIT ventana.cboOrigen->activated(1);
        QCOMPARE(ventana.origen(), 1);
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
