// La búsqueda con pesos: mantiene la garantía (contada aparte, apuesta contra apuesta) sin pasar del
// inicio, da lo mismo con la misma semilla, hilos y pasos, para enseguida si se le pide y no toca la
// sesión de la que sale el trabajo.
#include "Entorno.h"
#include "SoporteOptimizacion.h"
#include "busqueda/BusquedaPonderada.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "reduccion/Reduccion.h"
#include "sesion/Calculo.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"

#include <QTest>

class tst_busqueda_ponderada : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // 13 números "4 (n-1)" usa el paso entero (vecindad × elegidas pequeño); los demás, el de cambio.
    void garantiaYReproducible_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("filtrado");
        QTest::addColumn<int>("hilos");
        QTest::newRow("13 números \"4 (n-1)\", un hilo") << 13 << 1 << false << 1;
        QTest::newRow("13 números \"4 (n-1)\", dos hilos") << 13 << 1 << false << 2;
        QTest::newRow("16 números filtrados \"4 (n-1)\", dos hilos") << 16 << 1 << true << 2;
        QTest::newRow("18 números \"3 (n-2)\", tres hilos") << 18 << 2 << false << 3;
    }
    void garantiaYReproducible() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, filtrado);
        QFETCH(int, hilos);
        const TablaApuestas sistema = Sistema(n, filtrado);
        const TablaApuestas inicio = Reducir(sistema, n, tipo, !filtrado);
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.segundos = -1;
        o.pasos = 20000;
        o.hilos = hilos;
        TablaApuestas primera;
        for (int vez = 0; vez < 2; ++vez) {
            ObservadorOptimizacion obs;
            const ResultadoOptimizacion r = OptimizarPonderada(sistema, n, inicio, o, obs);
            QCOMPARE(r.hilos, hilos);
            QVERIFY(r.despues <= r.antes);
            QCOMPARE(r.apuestas.filas(), r.despues);
            QCOMPARE(Cubiertas(sistema, r.apuestas, 5 - tipo), sistema.filas());
            if (vez == 0)
                primera = r.apuestas;
            else
                QCOMPARE(r.apuestas, primera);
        }
    }

    // "Optimizar" elige sola: con pesos en los problemas pequeños, el recocido en los demás y con
    // "NºApuestas".
    void eleccionDeOptimizar_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("maximizar");
        QTest::addColumn<bool>("ponderada");
        QTest::newRow("13 números \"4 (n-1)\"") << 13 << 1 << false << true;
        QTest::newRow("13 números \"4 (n-1)\", \"NºApuestas\"") << 13 << 1 << true << false;
        QTest::newRow("18 números \"4 (n-1)\"") << 18 << 1 << false << false;
    }
    void eleccionDeOptimizar() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, maximizar);
        QFETCH(bool, ponderada);
        const TablaApuestas sistema = Sistema(n, false);
        TablaApuestas inicio = Reducir(sistema, n, tipo, true);
        if (maximizar) inicio.redimensionar(inicio.filas() / 2);
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.maximizarCobertura = maximizar;
        o.segundos = -1;
        o.pasos = 3000;
        ObservadorOptimizacion obs;
        const TablaApuestas sola = Optimizar(sistema, n, inicio, o, obs).apuestas;
        o.metodo = ponderada ? MetodoOptimizacion::Ponderada : MetodoOptimizacion::Recocido;
        QCOMPARE(sola, Optimizar(sistema, n, inicio, o, obs).apuestas);
        o.metodo = ponderada ? MetodoOptimizacion::Recocido : MetodoOptimizacion::Ponderada;
        QVERIFY(sola != Optimizar(sistema, n, inicio, o, obs).apuestas);
    }

    // Parar en la primera pregunta devuelve el inicio tal cual, en los dos modos.
    void pararEnseguida_data() {
        QTest::addColumn<bool>("maximizar");
        QTest::newRow("menos apuestas") << false;
        QTest::newRow("NºApuestas") << true;
    }
    void pararEnseguida() {
        QFETCH(bool, maximizar);
        const TablaApuestas sistema = Sistema(11, false);
        TablaApuestas inicio = Reducir(sistema, 11, 1, true);
        if (maximizar) inicio.redimensionar(10);
        OpcionesOptimizacion o;
        o.tipo = 1;
        o.maximizarCobertura = maximizar;
        ParaEnseguida obs;
        const ResultadoOptimizacion r = OptimizarPonderada(sistema, 11, inicio, o, obs);
        QVERIFY(r.detenida);
        QVERIFY(!r.mejorada);
        QCOMPARE(r.apuestas, inicio);
        QCOMPARE(r.cubiertasDespues, r.cubiertasAntes);
    }

    // El trabajo sale de la sesión y la búsqueda no la toca: ni su generador ni sus apuestas.
    void sinTocarLaSesion() {
        Sesion s;
        for (int v = 1; v <= 12; ++v)
            s.numeroMarcado[static_cast<std::size_t>(v * 4)] = true;
        s.claveMarcada[3] = true;
        s.opciones.tipo = 1;
        s.opciones.ciclos = false;
        ProgresoNulo progreso;
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        TrabajoOptimizacion trabajo = TrabajoDeSesion(s, PresupuestoOptimizacion{-1, 20000});
        trabajo.opciones.metodo = MetodoOptimizacion::Ponderada;
        const TablaApuestas reducido = s.SistemaReducido;
        const std::int64_t apuestas = s.apuestasReducidas;
        Aleatorio generador = s.aleatorio;
        ObservadorOptimizacion obs;
        const ResultadoOptimizacion r = EjecutarTrabajo(trabajo, obs);
        QVERIFY(r.mejorada);
        QVERIFY(r.despues < apuestas);
        QCOMPARE(s.SistemaReducido, reducido);
        QCOMPARE(s.apuestasReducidas, apuestas);
        QCOMPARE(s.aleatorio.fraccion(), generador.fraccion());
    }
};

QTEST_GUILESS_MAIN(tst_busqueda_ponderada)
#include "tst_busqueda_ponderada.moc"
