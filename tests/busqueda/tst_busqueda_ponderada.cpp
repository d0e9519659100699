// La búsqueda con pesos: mantiene la garantía (contada aparte, apuesta contra apuesta) sin pasar del
// inicio, da lo mismo con la misma semilla, hilos y pasos, para enseguida si se le pide y no toca la
// sesión de la que sale el trabajo.
#include "Entorno.h"
#include "busqueda/BusquedaPonderada.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "reduccion/Reduccion.h"
#include "sesion/Calculo.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"

#include <QTest>

namespace {

std::int64_t Cubiertas(const TablaApuestas& condicionado, const TablaApuestas& apuestas, int h) {
    std::int64_t cuenta = 0;
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        bool cubierta = false;
        for (std::int64_t j = 1; j <= apuestas.filas() && !cubierta; ++j) {
            int comunes = 0;
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b)
                    comunes += condicionado.fila(i)[a] == apuestas.fila(j)[b];
            cubierta = comunes >= h;
        }
        cuenta += cubierta;
    }
    return cuenta;
}

// Completo, o sin las apuestas cuya suma es múltiplo de 3.
TablaApuestas Sistema(int n, bool filtrado) {
    TablaApuestas total;
    GenerarSistemaTotal(n, total);
    if (!filtrado) return total;
    TablaApuestas parte(5);
    for (std::int64_t i = 1; i <= total.filas(); ++i) {
        const std::uint8_t* f = total.fila(i);
        if ((f[0] + f[1] + f[2] + f[3] + f[4]) % 3 != 0) parte.anadirFila(f);
    }
    return parte;
}

TablaApuestas Reducir(const TablaApuestas& sistema, int n, int tipo, bool completo) {
    std::vector<std::uint8_t> base;
    for (int i = 1; i <= n; ++i)
        base.push_back(static_cast<std::uint8_t>(i));
    OpcionesReduccion o;
    o.tipo = tipo;
    o.ciclos = false;
    Aleatorio al;
    ObservadorReduccion obs;
    Reduccion r(sistema, base, completo, o, al, obs);
    r.ejecutar();
    return r.tomarSistemaReducido();
}

class ParaEnseguida : public ObservadorOptimizacion {
  public:
    bool ceder() override { return true; }
};

} // namespace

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
