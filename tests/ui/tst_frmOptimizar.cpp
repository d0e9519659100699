// "Optimizar" en la ventana principal: apagado hasta que hay una reducción, el presupuesto que se pide
// y se recuerda, la ventana "Optimizando..." con su imagen de parar, los contadores y las apuestas que
// quedan, y "Calcular" que vuelve a dar la reducción de siempre.
#include "FixturePrincipal.h"
#include "RejillaPrincipal.h"
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "nucleo/Carpetas.h"
#include "proceso/frmVentanaOptimizacion.h"
#include "sesion/Sesion.h"
#include "widgets/Contador.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <memory>

class PruebaOptimizar : public FixturePrincipal<> {
    Q_OBJECT
    QStringList vistos; // título y "Al empezar :" de la ventana de optimización

    // Once números, claves 2 y 7 "Al directo", "4 (n-1)" sin ciclos; devuelve las reducidas.
    std::int64_t calcularOnceNumeros() {
        for (int n = 1; n <= 11; ++n)
            PulsarNumero(*ventana, n);
        PulsarClave(*ventana, 2);
        PulsarClave(*ventana, 7);
        ventana->cboTipoReduccion->setCurrentIndex(1);
        Q_EMIT ventana->cboTipoReduccion->activated(1);
        QTest::mouseClick(ventana->chkActivarCiclos, Qt::LeftButton, {},
                          QPoint(8, ventana->chkActivarCiclos->height() / 2));
        QTest::mouseClick(ventana->lblCalcular, Qt::LeftButton);
        return sesion->apuestasReducidas;
    }

  private Q_SLOTS:
    void init() {
        abrirVentana({QStringLiteral("frmVentanaProceso"), QStringLiteral("frmVentanaOptimizacion")});
        vistos.clear();
        vigilante.alVerPermitida = [this](QWidget* modal) {
            if (auto* v = qobject_cast<frmVentanaOptimizacion*>(modal); v && vistos.isEmpty()) {
                vistos << v->windowTitle() << v->lblInicio->text() << v->lblTipo->text();
                CapturarSiSePide(*v, "optimizando.png");
            }
        };
    }
    void cleanup() { cerrarVentana(); }

    // Con un presupuesto de 1 s: menos apuestas con las dos claves, base sin guardar y el presupuesto
    // recordado para la vez siguiente; "Calcular" vuelve a dar la reducción de siempre.
    void optimizarTrasCalcular() {
        QVERIFY(!ventana->fraOptimizar->isEnabled());
        QVERIFY(!ventana->accOptimizar->isEnabled());
        const std::int64_t antes = calcularOnceNumeros();
        QVERIFY(antes > 22);
        QVERIFY(ventana->fraOptimizar->isEnabled());
        QVERIFY(ventana->accOptimizar->isEnabled());
        sesion->BaseGuardada = true;

        interaccion->numeros = {1};
        QTest::mouseClick(ventana->lblOptimizar, Qt::LeftButton);
        QCOMPARE(interaccion->numerosPedidos.size(), 1);
        QVERIFY(interaccion->numerosPedidos.first().endsWith(QStringLiteral("[60]")));
        QCOMPARE(sesion->segundosOptimizar, 1);
        QCOMPARE(vistos.value(0), QStringLiteral("Optimizando..."));
        QCOMPARE(vistos.value(1), QStringLiteral("%1 apuestas, %2,00 Euros").arg(antes).arg(antes * 3 / 2));
        QCOMPARE(vistos.value(2), QStringLiteral("4 (n-1)"));

        const std::int64_t despues = sesion->apuestasReducidas;
        QVERIFY(despues < antes);
        QCOMPARE(ventana->txtApuestasReducidas->text(), QString::number(despues));
        QCOMPARE(ventana->txtTOTALReducidasAUX->text(), QString::number(2 * despues));
        QCOMPARE(sesion->SistemaReducido.filas(), 2 * despues);
        QVERIFY(!sesion->BaseGuardada);
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(ventana->imgCalcular->isEnabled());
        QVERIFY(ventana->fraOptimizar->isEnabled());
        CapturarSiSePide(*ventana, "principal-optimizada.png");

        // La segunda vez propone el presupuesto anterior.
        interaccion->numeros = {std::nullopt};
        ventana->accOptimizar->trigger();
        QVERIFY(interaccion->numerosPedidos.last().endsWith(QStringLiteral("[1]")));
        QCOMPARE(sesion->apuestasReducidas, despues);

        QTest::mouseClick(ventana->lblCalcular, Qt::LeftButton);
        QCOMPARE(sesion->apuestasReducidas, antes);
    }

    // La imagen de parar (o el botón de cerrar del marco, o Escape, que hacen lo mismo) acaba enseguida y
    // deja una solución que no es peor que la de partida.
    void pararEnseguida_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("con la imagen de parar") << 0;
        QTest::newRow("con el botón de cerrar del marco") << 1;
        QTest::newRow("con Escape") << 2;
    }
    void pararEnseguida() {
        QFETCH(int, como);
        const std::int64_t antes = calcularOnceNumeros();
        vigilante.alVerPermitida = [como](QWidget* modal) {
            auto* v = qobject_cast<frmVentanaOptimizacion*>(modal);
            if (!v || v->detenida()) return;
            if (como == 0) QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
            if (como == 1) v->close();
            if (como == 2) QTest::keyClick(v, Qt::Key_Escape);
            QVERIFY(v->detenida());
        };
        QTest::mouseClick(ventana->imgIconoOptimizar, Qt::LeftButton);
        QCOMPARE(sesion->segundosOptimizar, 60);
        QVERIFY(sesion->apuestasReducidas <= antes);
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(ventana->imgCalcular->isEnabled());
    }

    // La búsqueda corre en un hilo de trabajo: mientras tanto la ventana atiende (el vigilante la ve cada
    // 25 ms), la sesión no cambia hasta el final y parar acaba enseguida aunque el presupuesto sea de una
    // hora; al cerrar se dice qué se ha logrado y por qué paró.
    void hiloDeTrabajoYParar() {
        const std::int64_t antes = calcularOnceNumeros();
        const TablaApuestas reducidas = sesion->SistemaReducido;
        interaccion->numeros = {3600};
        int vistas = 0;
        bool intacta = true;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* v = qobject_cast<frmVentanaOptimizacion*>(modal);
            if (!v || vistas < 0) return;
            intacta = intacta && sesion->SistemaReducido == reducidas && sesion->apuestasReducidas == antes &&
                      sesion->CalculoEnCurso;
            if (vistas == 7) CapturarSiSePide(*v, "optimizando-en-marcha.png");
            if (++vistas == 8) {
                QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
                vistas = -vistas;
            }
        };
        QTest::mouseClick(ventana->lblOptimizar, Qt::LeftButton);
        QCOMPARE(vistas, -8);
        QVERIFY(intacta);
        QVERIFY(sesion->apuestasReducidas <= antes);
        QVERIFY(!sesion->CalculoEnCurso);
        QVERIFY(ventana->imgCalcular->isEnabled());
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados.first().tipo, TipoMensaje::Informacion);
        const QString resumen = interaccion->mostrados.first().texto;
        QVERIFY2(resumen.endsWith(QStringLiteral("Detenida a petición.")), qPrintable(resumen));
        const std::int64_t despues = sesion->apuestasReducidas;
        if (despues < antes)
            QVERIFY2(resumen.startsWith(QStringLiteral("%1 → %2 apuestas (").arg(antes).arg(despues)),
                     qPrintable(resumen));
        else
            QVERIFY2(resumen.startsWith(QStringLiteral("No se ha encontrado nada mejor")),
                     qPrintable(resumen));
    }

    // Otras opciones de reducción ya no son el problema resuelto: "Optimizar" se apaga.
    void otrasOpcionesApaganOptimizar() {
        calcularOnceNumeros();
        QVERIFY(ventana->fraOptimizar->isEnabled());
        ventana->txtPorcentaje->setText(QStringLiteral("90"));
        QVERIFY(!ventana->fraOptimizar->isEnabled());
        QVERIFY(!ventana->accOptimizar->isEnabled());
        ventana->txtPorcentaje->setText(QStringLiteral("100"));
        QVERIFY(ventana->fraOptimizar->isEnabled());
        PulsarNumero(*ventana, 20);
        QVERIFY(!ventana->fraOptimizar->isEnabled());
    }

    // "Optimizar" apagado dice por qué: en su tooltip, en la línea de estado de su entrada del menú y en la
    // línea de estado con el ratón encima.
    void optimizarApagadoDicePorQue_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("sin calcular")
            << 0 << QStringLiteral("Calcule primero una reducción: no hay apuestas reducidas que optimizar");
        QTest::newRow("con las opciones cambiadas")
            << 1 << QStringLiteral("Calcule de nuevo: los números, los filtros o las opciones han cambiado");
        QTest::newRow("con 5 (n)") << 2 << QStringLiteral("Con '5 (n)' no hay nada que optimizar");
        QTest::newRow("encendido no dice nada") << 3 << QString();
    }
    void optimizarApagadoDicePorQue() {
        QFETCH(int, caso);
        QFETCH(QString, motivo);
        if (caso == 2) ventana->txtPorcentaje->setText(QStringLiteral("90"));
        if (caso > 0) calcularOnceNumeros();
        if (caso == 1) ventana->txtPorcentaje->setText(QStringLiteral("90"));
        if (caso == 2) {
            ventana->cboTipoReduccion->setCurrentIndex(0);
            Q_EMIT ventana->cboTipoReduccion->activated(0);
            QTest::mouseClick(ventana->lblCalcular, Qt::LeftButton);
        }
        QCOMPARE(ventana->accOptimizar->isEnabled(), motivo.isEmpty());
        QCOMPARE(ventana->fraOptimizar->toolTip(), motivo);
        QCOMPARE(ventana->lblOptimizar->toolTip(), motivo);
        QCOMPARE(ventana->accOptimizar->statusTip(), motivo);
        // En el menú, el tooltip de la entrada.
        QVERIFY(ventana->mnuDesarrollos->toolTipsVisible());
        if (!motivo.isEmpty()) QCOMPARE(ventana->accOptimizar->toolTip(), motivo);
        QEvent entrada(QEvent::Enter);
        QApplication::sendEvent(ventana->fraOptimizar, &entrada);
        QCOMPARE(ventana->statusBar()->currentMessage(), motivo);
        QEvent salida(QEvent::Leave);
        QApplication::sendEvent(ventana->fraOptimizar, &salida);
        QVERIFY(ventana->statusBar()->currentMessage().isEmpty());
    }

    // La caja del porcentaje solo deja escribir 1..100.
    void porcentajeDeUnoACien_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("150 se queda en 15") << QStringLiteral("150") << QStringLiteral("15");
        QTest::newRow("101 se queda en 10") << QStringLiteral("101") << QStringLiteral("10");
        QTest::newRow("0 no se escribe") << QStringLiteral("0") << QString();
        QTest::newRow("100 sí") << QStringLiteral("100") << QStringLiteral("100");
        QTest::newRow("1 sí") << QStringLiteral("1") << QStringLiteral("1");
    }
    void porcentajeDeUnoACien() {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        ventana->txtPorcentaje->clear();
        QTest::keyClicks(ventana->txtPorcentaje, tecleado);
        QCOMPARE(ventana->txtPorcentaje->text(), queda);
        QCOMPARE(sesion->opciones.porcentaje, queda);
    }

    // "Calcular" corrige un porcentaje vacío a "100" y el panel lo enseña: guardar la base guarda lo que
    // se usó y "Optimizar" sigue encendido.
    void trasCalcularElPanelEnsenaLasOpcionesUsadas() {
        ventana->txtPorcentaje->clear();
        QTest::keyClick(ventana->txtPorcentaje, Qt::Key_Backspace);
        calcularOnceNumeros();
        QCOMPARE(ventana->txtPorcentaje->text(), QStringLiteral("100"));
        QVERIFY(ventana->accOptimizar->isEnabled());
        const QString ruta = Carpetas::fichero(QStringLiteral("base.xml"));
        interaccion->rutas = {ruta};
        ventana->accGuardarBase->trigger();
        QVERIFY(sesion->BaseGuardada);
        QVERIFY(ventana->accOptimizar->isEnabled());
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        QVERIFY(fichero.readAll().contains("<Porcentaje valor='100'"));
    }

    // Ver o guardar las apuestas no cambia nada de lo que decide el cálculo: "Optimizar" sigue encendido.
    void verOGuardarLasApuestasNoApaganOptimizar_data() {
        QTest::addColumn<bool>("ver");
        QTest::newRow("ver las apuestas") << true;
        QTest::newRow("guardar las apuestas en ASCII") << false;
    }
    void verOGuardarLasApuestasNoApaganOptimizar() {
        QFETCH(bool, ver);
        calcularOnceNumeros();
        const SelloEntradas sello = sesion->selloEntradas();
        if (ver) {
            Q_EMIT ventana->cmdVerenBlocdeNotas->pulsada();
            QCOMPARE(interaccion->documentosAbiertos.size(), 1);
        } else {
            interaccion->rutas = {Carpetas::fichero(QStringLiteral("apuestas.txt"))};
            ventana->accGuardarAscii->trigger();
            QCOMPARE(interaccion->ficherosEscritos.size(), 1);
        }
        QVERIFY(sesion->selloEntradas() == sello);
        QVERIFY(ventana->fraOptimizar->isEnabled());
        QVERIFY(ventana->accOptimizar->isEnabled());
    }

    // Encender un filtro cambia el sistema condicionado: "Optimizar" se apaga y, apagado otra vez el
    // filtro, las apuestas vuelven a ser las de esa reducción.
    void cambiarUnFiltroApagaOptimizar() {
        calcularOnceNumeros();
        QCheckBox* pares = ventana->panelFiltros->chkFiltros[FiltroParesImpares];
        pares->click();
        QVERIFY(!ventana->fraOptimizar->isEnabled());
        QVERIFY(!ventana->accOptimizar->isEnabled());
        pares->click();
        QVERIFY(ventana->fraOptimizar->isEnabled());
        QVERIFY(ventana->accOptimizar->isEnabled());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaOptimizar)
#include "tst_frmOptimizar.moc"
