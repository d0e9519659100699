// "Optimizar": la garantía se mantiene (contada aparte, apuesta contra apuesta), nunca hay más apuestas
// que al empezar, parar enseguida devuelve el inicio, el modo "NºApuestas" no cubre menos, la misma
// semilla da lo mismo y el enganche con la sesión deja contadores, claves y base sin guardar.
#include "Entorno.h"
#include "SoporteOptimizacion.h"
#include "busqueda/CadenaOptimizacion.h"
#include "busqueda/Optimizacion.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "reduccion/Reduccion.h"
#include "sesion/Calculo.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"

#include <QTest>
#include <limits>
#include <new>
#include <set>
#include <stdexcept>
#include <system_error>

namespace {

std::set<std::vector<std::uint8_t>> Filas(const TablaApuestas& t) {
    std::set<std::vector<std::uint8_t>> s;
    for (std::int64_t i = 1; i <= t.filas(); ++i)
        s.insert(std::vector<std::uint8_t>(t.fila(i), t.fila(i) + 5));
    return s;
}

// Cuenta las cesiones y pide parar en la número 'parada'.
class CuentaCesiones : public ObservadorOptimizacion {
  public:
    explicit CuentaCesiones(int parada) : parada_(parada) {}
    bool ceder() override { return ++veces == parada_; }
    int veces = 0;

  private:
    int parada_;
};

// Pide parar en cuanto empieza la comprobación del final.
class ParaAlComprobar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return comprobando_; }
    void comprobando() override { comprobando_ = true; }

  private:
    bool comprobando_ = false;
};

class Mejores : public ObservadorOptimizacion {
  public:
    void mejor(std::int64_t apuestas, std::int64_t) override { vistas.push_back(apuestas); }
    std::vector<std::int64_t> vistas;
};

} // namespace

class tst_optimizacion : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Óptimos conocidos y sistemas filtrados: todo cubierto, solo condicionadas, nunca más apuestas.
    void mantieneLaGarantia_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("filtrado");
        QTest::addColumn<qint64>("pasos");
        QTest::addColumn<int>("optimo"); // 0 = desconocido
        QTest::newRow("7 números \"4 (n-1)\" llega a 3") << 7 << 1 << false << qint64(20000) << 3;
        QTest::newRow("11 números \"4 (n-1)\" llega a 22") << 11 << 1 << false << qint64(1600000) << 22;
        QTest::newRow("12 números filtrados \"4 (n-1)\"") << 12 << 1 << true << qint64(100000) << 0;
        QTest::newRow("14 números filtrados \"3 (n-2)\"") << 14 << 2 << true << qint64(20000) << 0;
        QTest::newRow("10 números \"2 (n-3)\"") << 10 << 3 << false << qint64(20000) << 0;
    }
    void mantieneLaGarantia() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, filtrado);
        QFETCH(qint64, pasos);
        QFETCH(int, optimo);
        const TablaApuestas sistema = Sistema(n, filtrado);
        const TablaApuestas inicio = Reducir(sistema, n, tipo, !filtrado);
        QCOMPARE(Cubiertas(sistema, inicio, 5 - tipo), sistema.filas());
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.segundos = -1;
        o.pasos = pasos;
        // Los pasos están contados para el recocido: la búsqueda con pesos tiene su prueba.
        o.metodo = MetodoOptimizacion::Recocido;
        Mejores obs;
        const ResultadoOptimizacion r = Optimizar(sistema, n, inicio, o, obs);
        QCOMPARE(r.antes, inicio.filas());
        QCOMPARE(r.despues, r.apuestas.filas());
        QVERIFY(r.despues <= r.antes);
        QCOMPARE(Cubiertas(sistema, r.apuestas, 5 - tipo), sistema.filas());
        QCOMPARE(r.cubiertasDespues, sistema.filas());
        const auto candidatas = Filas(sistema);
        for (const auto& f : Filas(r.apuestas))
            QVERIFY(candidatas.count(f));
        QCOMPARE(static_cast<std::int64_t>(Filas(r.apuestas).size()), r.despues);
        QVERIFY(r.cota >= 1 && r.cota <= r.despues);
        if (optimo) QCOMPARE(r.despues, std::int64_t(optimo));
        if (r.mejorada) QCOMPARE(obs.vistas.back(), r.despues);
    }

    // Con un porcentaje solo hace falta cubrir las que exigía la reducción.
    void porcentaje() {
        const TablaApuestas sistema = Sistema(12, false);
        OpcionesOptimizacion o;
        o.tipo = 1;
        o.segundos = -1;
        o.pasos = 50000;
        o.requeridas = sistema.filas() * 80 / 100;
        const TablaApuestas completo = Reducir(sistema, 12, 1, true);
        ObservadorOptimizacion obs;
        const ResultadoOptimizacion r = Optimizar(sistema, 12, completo, o, obs);
        QVERIFY(r.mejorada);
        QVERIFY(r.despues < completo.filas());
        QVERIFY(Cubiertas(sistema, r.apuestas, 4) >= o.requeridas);
    }

    // Parar en el primer punto de cesión devuelve el inicio tal cual.
    void pararEnseguida_data() {
        QTest::addColumn<bool>("maximizar");
        QTest::newRow("menos apuestas") << false;
        QTest::newRow("NºApuestas") << true;
    }
    void pararEnseguida() {
        QFETCH(bool, maximizar);
        const TablaApuestas sistema = Sistema(11, false);
        const TablaApuestas inicio = Reducir(sistema, 11, 1, true, maximizar ? 10 : 0);
        OpcionesOptimizacion o;
        o.tipo = 1;
        o.maximizarCobertura = maximizar;
        ParaEnseguida obs;
        const ResultadoOptimizacion r = Optimizar(sistema, 11, inicio, o, obs);
        QVERIFY(r.detenida);
        QVERIFY(!r.mejorada);
        QCOMPARE(r.apuestas, inicio);
        QCOMPARE(r.despues, r.antes);
        QCOMPARE(r.cubiertasDespues, r.cubiertasAntes);
    }

    // Quitar la menos necesaria recorre todas las elegidas: con "2 (n-3)" y 223 apuestas de 14 números
    // (una de cada nueve del sistema, 1.246 vecinas cada una) cede por el camino. Parar en la primera
    // cesión (aún preparando las vecindades) devuelve el inicio; más tarde, la mejor vista, que ya tiene
    // menos apuestas y lo cubre todo.
    void quitarCedeYPara_data() {
        QTest::addColumn<int>("parada");
        QTest::newRow("en la primera cesión") << 1;
        QTest::newRow("en la cesión 40") << 40;
    }
    void quitarCedeYPara() {
        QFETCH(int, parada);
        const TablaApuestas sistema = Sistema(14, false);
        TablaApuestas inicio(5);
        for (std::int64_t i = 1; i <= sistema.filas(); i += 9)
            inicio.anadirFila(sistema.fila(i));
        QCOMPARE(Cubiertas(sistema, inicio, 2), sistema.filas());
        OpcionesOptimizacion o;
        o.tipo = 3;
        o.segundos = -1;
        o.pasos = 0; // ningún paso: solo se quitan las que sobran, y ahí tiene que ceder
        CuentaCesiones obs(parada);
        const ResultadoOptimizacion r = Optimizar(sistema, 14, inicio, o, obs);
        QCOMPARE(obs.veces, parada);
        QCOMPARE(r.pasos, std::int64_t(0));
        QVERIFY(r.detenida);
        if (parada == 1) {
            QVERIFY(!r.mejorada);
            QCOMPARE(r.apuestas, inicio);
        } else {
            QCOMPARE(r.cubiertasDespues, r.condicionadas);
            QVERIFY(r.mejorada);
            QVERIFY(r.despues < r.antes);
        }
    }

    // Un inicio que no cumple la garantía se completa con el voraz antes de buscar (tres apuestas de 13
    // números cubren 110 de 1.287); el sistema entero como inicio pasa antes por el voraz.
    void inicioCompletadoOCambiado_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("entero");
        QTest::addColumn<int>("maximo"); // apuestas como mucho tras 2.000 pasos
        QTest::newRow("tres apuestas de 13 números, \"4 (n-1)\"") << 13 << 1 << false << 80;
        QTest::newRow("el sistema entero de 15 números, \"4 (n-1)\"") << 15 << 1 << true << 160;
        QTest::newRow("el sistema entero de 12 números, \"3 (n-2)\"") << 12 << 2 << true << 20;
    }
    void inicioCompletadoOCambiado() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, entero);
        QFETCH(int, maximo);
        const TablaApuestas sistema = Sistema(n, false);
        TablaApuestas inicio(5);
        if (entero) {
            inicio = sistema;
        } else {
            // Tres filas de golpe: con anadirFila sobre la tabla recién asignada GCC 12 da un falso aviso.
            inicio.datos() = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 3, 11, 12, 13};
        }
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.segundos = -1;
        o.pasos = 2000;
        Mejores obs;
        const ResultadoOptimizacion r = Optimizar(sistema, n, inicio, o, obs);
        QVERIFY(r.mejorada);
        QCOMPARE(r.antes, inicio.filas());
        QCOMPARE(Cubiertas(sistema, r.apuestas, 5 - tipo), sistema.filas());
        QCOMPARE(r.cubiertasDespues, sistema.filas());
        QVERIFY2(r.despues <= maximo, qPrintable(QString::number(r.despues)));
        if (entero) {
            QCOMPARE(r.anadidas, std::int64_t(0));
        } else {
            QCOMPARE(r.cubiertasAntes, Cubiertas(sistema, inicio, 5 - tipo));
            QVERIFY(r.cubiertasAntes < sistema.filas());
            QVERIFY(r.anadidas > 0);
            QVERIFY(r.despues <= r.antes + r.anadidas);
        }
    }

    // Parar en cualquier punto (preparando las vecindades, con el voraz que cambia el sistema entero por
    // algo menor, buscando, quitando) acaba ahí mismo y deja el inicio o una cobertura comprobada.
    // Con 22 números "4 (n-1)" se parte de cientos de apuestas y los hilos proponen para una sola cadena.
    // El mayor número de pasos por hilo, por dos hilos, no se desborda: sigue sin límite hasta parar.
    void pararEnCualquierEtapa_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("parada");
        QTest::addColumn<int>("hilos");
        QTest::addColumn<qint64>("pasos");
        for (const int parada : {1, 2, 3, 6, 20, 200})
            for (const int hilos : {1, 2})
                QTest::addRow("16 números \"3 (n-2)\", en la cesión %d con %d hilos", parada, hilos)
                    << 16 << 2 << parada << hilos << qint64(-1);
        for (const int parada : {1, 3, 20, 200})
            QTest::addRow("22 números \"4 (n-1)\", en la cesión %d con dos hilos", parada)
                << 22 << 1 << parada << 2 << qint64(-1);
        for (const int n : {16, 22})
            QTest::addRow("%d números, en la cesión 200 con dos hilos y el mayor número de pasos", n)
                << n << (n == 16 ? 2 : 1) << 200 << 2 << std::numeric_limits<qint64>::max();
    }
    void pararEnCualquierEtapa() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(int, parada);
        QFETCH(int, hilos);
        QFETCH(qint64, pasos);
        const TablaApuestas sistema = Sistema(n, false);
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.hilos = hilos;
        o.segundos = 3600;
        o.pasos = pasos;
        CuentaCesiones obs(parada);
        const ResultadoOptimizacion r = Optimizar(sistema, n, sistema, o, obs);
        QCOMPARE(obs.veces, parada);
        QVERIFY(r.detenida);
        QCOMPARE(r.fin, FinOptimizacion::Detenida);
        if (!r.mejorada) {
            QCOMPARE(r.apuestas, sistema);
        } else {
            QVERIFY(r.despues < r.antes);
            QCOMPARE(Cubiertas(sistema, r.apuestas, 5 - tipo), sistema.filas());
        }
    }

    // La búsqueda acaba sola y el jugador pulsa parar mientras se comprueba la mejor: la mejora se queda.
    void pararAlComprobar() {
        const TablaApuestas sistema = Sistema(11, false);
        const TablaApuestas inicio = Reducir(sistema, 11, 1, true);
        OpcionesOptimizacion o;
        o.tipo = 1;
        o.segundos = -1;
        o.pasos = 20000;
        ParaAlComprobar obs;
        const ResultadoOptimizacion r = Optimizar(sistema, 11, inicio, o, obs);
        QVERIFY(r.mejorada);
        QVERIFY(r.despues < r.antes);
        QCOMPARE(r.fin, FinOptimizacion::Pasos);
        QCOMPARE(Cubiertas(sistema, r.apuestas, 4), sistema.filas());
    }

    // "NºApuestas": las mismas apuestas y nunca menos cubiertas, contadas aparte.
    void numeroDeApuestas_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("N");
        QTest::addColumn<bool>("filtrado");
        QTest::newRow("12 números \"4 (n-1)\", 20 apuestas") << 1 << 20 << false;
        QTest::newRow("13 números filtrados \"3 (n-2)\", 3 apuestas") << 2 << 3 << true;
    }
    void numeroDeApuestas() {
        QFETCH(int, tipo);
        QFETCH(int, N);
        QFETCH(bool, filtrado);
        const int n = filtrado ? 13 : 12;
        const TablaApuestas sistema = Sistema(n, filtrado);
        const TablaApuestas inicio = Reducir(sistema, n, tipo, !filtrado, N);
        QCOMPARE(inicio.filas(), std::int64_t(N));
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.maximizarCobertura = true;
        o.segundos = -1;
        o.pasos = 20000;
        ObservadorOptimizacion obs;
        const ResultadoOptimizacion r = Optimizar(sistema, n, inicio, o, obs);
        const std::int64_t antes = Cubiertas(sistema, inicio, 5 - tipo);
        QCOMPARE(r.cubiertasAntes, antes);
        QCOMPARE(r.apuestas.filas(), std::int64_t(N));
        QCOMPARE(Cubiertas(sistema, r.apuestas, 5 - tipo), r.cubiertasDespues);
        QVERIFY(r.cubiertasDespues > antes);
    }

    // Las vecindades guardadas se cuentan antes de reservar: un condicionado filtrado guarda justo sus
    // candidatas vecinas y cabe en ese límite aunque su cota (candidatas por vecindad entera) no quepa;
    // con una entrada menos de límite se enumeran en cada paso.
    void listasContadas_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("filtrado");
        QTest::newRow("12 números filtrados \"4 (n-1)\"") << 12 << 1 << true;
        QTest::newRow("13 números filtrados \"3 (n-2)\"") << 13 << 2 << true;
        QTest::newRow("11 números \"4 (n-1)\"") << 11 << 1 << false;
    }
    void listasContadas() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, filtrado);
        const TablaApuestas sistema = Sistema(n, filtrado);
        std::int64_t entradas = 0;
        for (std::int64_t i = 1; i <= sistema.filas(); ++i)
            for (std::int64_t j = 1; j <= sistema.filas(); ++j)
                entradas += Comunes(sistema.fila(i), sistema.fila(j)) >= 5 - tipo;
        const PararOptimizacion nunca = [] { return false; };
        for (const std::int64_t limite : {entradas - 1, entradas}) {
            TablasOptimizacion t(n, tipo);
            QVERIFY(t.marcarCandidatas(sistema, nunca));
            QCOMPARE(static_cast<std::int64_t>(t.candidatas().size()) * t.vecindadMaxima() > entradas,
                     filtrado);
            QVERIFY(t.prepararListas(limite, nunca));
            QCOMPARE(t.conListas(), limite == entradas);
            QCOMPARE(t.entradasGuardadas(), t.conListas() ? entradas : 0);
        }
    }

    // El voraz que completa un inicio cuenta lo que cubriría cada candidata sin recorrer su vecindad: elige
    // lo mismo que contándola apuesta contra apuesta (la primera de las que más cubren, de las vecinas de
    // la primera que falta), lleve la cadena las cuentas rápidas o no. Con estos tamaños mira todas las
    // vecinas.
    void vorazComoContando_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::newRow("14 números filtrados \"4 (n-1)\"") << 14 << 1;
        QTest::newRow("16 números filtrados \"3 (n-2)\"") << 16 << 2;
        QTest::newRow("12 números filtrados \"2 (n-3)\"") << 12 << 3;
    }
    void vorazComoContando() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        const TablaApuestas sistema = Sistema(n, true);
        const PararOptimizacion nunca = [] { return false; };
        TablasOptimizacion t(n, tipo);
        QVERIFY(t.marcarCandidatas(sistema, nunca));
        const std::vector<std::int32_t>& candidatas = t.candidatas();
        const std::vector<std::int32_t> inicio = {candidatas[0], candidatas[candidatas.size() / 2]};
        CadenaOptimizacion cadena(t, 0), rapida(t, 0, true);
        QVERIFY(cadena.ponerElegidas(inicio) && rapida.ponerElegidas(inicio));
        const auto requeridas = static_cast<std::int64_t>(candidatas.size());
        QVERIFY(cadena.completarVoraz(requeridas, nunca) > 0);
        QVERIFY(rapida.completarVoraz(requeridas, nunca) > 0);

        const int h = 5 - tipo;
        auto cubre = [&](std::int32_t a, std::int32_t b) { return Bits(t.mascara(a) & t.mascara(b)) >= h; };
        std::vector<std::int32_t> elegidas = inicio;
        std::set<std::int32_t> faltan(candidatas.begin(), candidatas.end());
        auto anadir = [&](std::int32_t e) {
            elegidas.push_back(e);
            std::erase_if(faltan, [&](std::int32_t x) { return cubre(e, x); });
        };
        for (const std::int32_t e : inicio)
            std::erase_if(faltan, [&](std::int32_t x) { return cubre(e, x); });
        while (!faltan.empty()) {
            const std::int32_t u = *faltan.begin();
            std::int32_t mejor = u;
            std::int64_t mejorCuenta = -1;
            t.vecindad(u, [&](std::int32_t v) {
                if (!t.candidata(v) || std::find(elegidas.begin(), elegidas.end(), v) != elegidas.end())
                    return;
                const auto cuenta =
                    std::count_if(faltan.begin(), faltan.end(), [&](std::int32_t x) { return cubre(v, x); });
                if (cuenta > mejorCuenta) {
                    mejorCuenta = cuenta;
                    mejor = v;
                }
            });
            anadir(mejor);
        }
        QCOMPARE(cadena.elegidas(), elegidas);
        QCOMPARE(rapida.elegidas(), elegidas);
    }

    // Una cadena con las cuentas rápidas (lo que falta por partes, lo que solo cubre cada elegida, las
    // elegidas por partes de cuatro) ve y propone lo mismo que una que recorre vecindades tras cualquier
    // serie de altas y bajas, con las vecindades guardadas o sin ellas, con pocas elegidas y con más que
    // vecinas a un número tiene una apuesta.
    void cuentasRapidasComoRecorriendo_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("listas");
        QTest::newRow("14 números filtrados \"4 (n-1)\"") << 14 << 1 << true;
        QTest::newRow("16 números filtrados \"3 (n-2)\"") << 16 << 2 << true;
        QTest::newRow("16 números filtrados \"3 (n-2)\", sin listas") << 16 << 2 << false;
        QTest::newRow("12 números filtrados \"2 (n-3)\"") << 12 << 3 << true;
    }
    void cuentasRapidasComoRecorriendo() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, listas);
        const TablaApuestas sistema = Sistema(n, true);
        const PararOptimizacion nunca = [] { return false; };
        TablasOptimizacion t(n, tipo);
        QVERIFY(t.marcarCandidatas(sistema, nunca));
        QVERIFY(t.prepararListas(listas ? std::int64_t(1) << 26 : 0, nunca));
        QCOMPARE(t.conListas(), listas);
        const std::vector<std::int32_t>& candidatas = t.candidatas();
        CadenaOptimizacion lenta(t, 0), rapida(t, 0, true);
        std::uint64_t azar = 12345;
        auto alAzar = [&](std::size_t m) {
            azar = azar * 6364136223846793005ULL + 1442695040888963407ULL;
            return static_cast<std::size_t>((azar >> 33) % m);
        };
        for (int vez = 0; vez < 400; ++vez) {
            const std::int32_t r = candidatas[alAzar(candidatas.size())];
            const bool quitar = lenta.elegida(r) || (lenta.elegidas().size() > 90 && alAzar(3) == 0);
            const std::int32_t q = lenta.elegida(r) || lenta.elegidas().empty()
                                       ? r
                                       : lenta.elegidas()[alAzar(lenta.elegidas().size())];
            for (CadenaOptimizacion* c : {&lenta, &rapida}) {
                if (quitar)
                    c->quitar(q);
                else
                    c->anadir(r);
            }
            if (vez == 200) { // y volver a poner otras de golpe
                const std::vector<std::int32_t> otras(candidatas.begin(), candidatas.begin() + 5);
                QVERIFY(lenta.ponerElegidas(otras) && rapida.ponerElegidas(otras));
            }
            QCOMPARE(rapida.elegidas(), lenta.elegidas());
            QCOMPARE(rapida.faltan(), lenta.faltan());
            if (lenta.elegidas().empty()) continue;
            QCOMPARE(rapida.menosNecesaria(1, nunca), lenta.menosNecesaria(1, nunca));
            for (int k = 0; k < 8; ++k) {
                const std::int32_t sale = lenta.elegidas()[alAzar(lenta.elegidas().size())];
                const std::int32_t entra = candidatas[alAzar(candidatas.size())];
                if (lenta.elegida(entra)) continue;
                QCOMPARE(rapida.diferencia(sale, entra), lenta.diferencia(sale, entra));
            }
            if (lenta.faltan() == 0) continue;
            Proponente a, b;
            a.az.reiniciar(static_cast<std::uint32_t>(vez));
            b.az.reiniciar(static_cast<std::uint32_t>(vez));
            for (int k = 0; k < 8; ++k) {
                const std::int32_t u = lenta.faltaAlAzar(a);
                QCOMPARE(rapida.faltaAlAzar(b), u);
                std::int32_t saleA = -1, entraA = -1, saleB = -1, entraB = -1;
                QCOMPARE(rapida.movimiento(b, u, saleB, entraB), lenta.movimiento(a, u, saleA, entraA));
                QCOMPARE(saleB, saleA);
                QCOMPARE(entraB, entraA);
            }
        }
    }

    // La misma semilla, los mismos hilos y los mismos pasos dan las mismas apuestas, con las vecindades
    // guardadas o enumeradas en cada paso (lo que pasa por encima de 42 números en "4 (n-1)" y de 26 en
    // "3 (n-2)"), forzado aquí con un límite de listas 0. Con un inicio a medias pasa antes por el voraz,
    // que con 20 números "3 (n-2)" mira solo una de cada dos vecinas.
    void reproducible_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("filtrado");
        QTest::addColumn<int>("hilos");
        QTest::addColumn<bool>("aMedias");
        QTest::newRow("13 números \"4 (n-1)\", un hilo") << 13 << 1 << false << 1 << false;
        QTest::newRow("13 números \"4 (n-1)\", dos hilos") << 13 << 1 << false << 2 << false;
        QTest::newRow("13 números \"4 (n-1)\", tres hilos") << 13 << 1 << false << 3 << false;
        QTest::newRow("14 números filtrados \"4 (n-1)\", dos hilos") << 14 << 1 << true << 2 << false;
        QTest::newRow("16 números \"3 (n-2)\", dos hilos") << 16 << 2 << false << 2 << false;
        QTest::newRow("20 números filtrados \"3 (n-2)\" a medias, un hilo") << 20 << 2 << true << 1 << true;
        QTest::newRow("22 números \"3 (n-2)\", dos hilos") << 22 << 2 << false << 2 << false;
        QTest::newRow("22 números \"4 (n-1)\", dos hilos en una cadena") << 22 << 1 << false << 2 << false;
        QTest::newRow("22 números \"4 (n-1)\", tres hilos en una cadena") << 22 << 1 << false << 3 << false;
    }
    void reproducible() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, filtrado);
        QFETCH(int, hilos);
        QFETCH(bool, aMedias);
        const TablaApuestas sistema = Sistema(n, filtrado);
        TablaApuestas inicio = Reducir(sistema, n, tipo, !filtrado);
        if (aMedias) inicio.redimensionar(inicio.filas() / 2);
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.segundos = -1;
        o.pasos = n > 20 ? 20000 : 100000;
        o.hilos = hilos;
        o.metodo = MetodoOptimizacion::Recocido;
        TablaApuestas primera;
        for (int vez = 0; vez < 3; ++vez) {
            o.limiteListas = vez < 2 ? -1 : 0;
            ObservadorOptimizacion obs;
            const ResultadoOptimizacion r = Optimizar(sistema, n, inicio, o, obs);
            QCOMPARE(r.pasos, o.pasos * hilos);
            QCOMPARE(r.hilos, hilos);
            QVERIFY(r.mejorada);
            if (vez == 0)
                primera = r.apuestas;
            else
                QCOMPARE(r.apuestas, primera);
        }
    }

    // Un hilo que no se puede crear o que lanza no cuelga nada. Si el sistema solo deja crear 'creables'
    // ayudantes, sigue con ellos y da lo mismo que pidiendo esos hilos; las cadenas sueltas son ocho
    // como mucho, por muchos hilos que se pidan. Si un hilo (0 = el que llama)
    // lanza en su tercera tanda, con un presupuesto de una hora, los demás paran: la falta de memoria
    // deja el inicio y lo dice; cualquier otra excepción llega al que llama.
    void fallosDeHilos_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("hilos");
        QTest::addColumn<int>("creables");
        QTest::addColumn<int>("lanza");
        QTest::addColumn<bool>("sinMemoria");
        QTest::addColumn<int>("usados");
        QTest::newRow("en rondas, cuatro pedidos y un ayudante creado")
            << 22 << 1 << 4 << 1 << -1 << false << 2;
        QTest::newRow("cadenas sueltas, tres pedidos y ningún ayudante")
            << 16 << 2 << 3 << 0 << -1 << false << 1;
        QTest::newRow("cadenas sueltas, doce pedidos") << 16 << 2 << 12 << -1 << -1 << false << 8;
        QTest::newRow("en rondas, sin memoria en un ayudante") << 22 << 1 << 3 << -1 << 2 << true << 0;
        QTest::newRow("en rondas, sin memoria en el que llama") << 22 << 1 << 3 << -1 << 0 << true << 0;
        QTest::newRow("en rondas, otra excepción en un ayudante") << 22 << 1 << 2 << -1 << 1 << false << 0;
        QTest::newRow("cadenas sueltas, sin memoria en un ayudante") << 16 << 2 << 3 << -1 << 1 << true << 0;
        QTest::newRow("cadenas sueltas, otra excepción en el que llama")
            << 16 << 2 << 2 << -1 << 0 << false << 0;
    }
    void fallosDeHilos() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(int, hilos);
        QFETCH(int, creables);
        QFETCH(int, lanza);
        QFETCH(bool, sinMemoria);
        QFETCH(int, usados);
        const TablaApuestas sistema = Sistema(n, false);
        const TablaApuestas inicio = Reducir(sistema, n, tipo, true);
        OpcionesOptimizacion o;
        o.tipo = tipo;
        o.hilos = hilos;
        std::vector<int> tandas(static_cast<std::size_t>(hilos), 0); // cada hilo cuenta las suyas
        o.fallosDePrueba = [&](PuntoDeFallo punto, int hilo) {
            if (punto == PuntoDeFallo::CrearHilo && creables >= 0 && hilo > creables)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            if (punto == PuntoDeFallo::Tanda && hilo == lanza &&
                ++tandas[static_cast<std::size_t>(hilo)] == 3) {
                if (sinMemoria) throw std::bad_alloc();
                throw std::runtime_error("fallo de prueba");
            }
        };
        ObservadorOptimizacion obs;
        if (lanza < 0) {
            o.segundos = -1;
            o.pasos = 5000;
            const ResultadoOptimizacion r = Optimizar(sistema, n, inicio, o, obs);
            QCOMPARE(r.hilos, usados);
            QCOMPARE(r.pasos, o.pasos * usados);
            o.fallosDePrueba = nullptr;
            o.hilos = usados;
            QCOMPARE(r.apuestas, Optimizar(sistema, n, inicio, o, obs).apuestas);
            return;
        }
        o.segundos = 3600;
        if (!sinMemoria) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, Optimizar(sistema, n, inicio, o, obs));
            return;
        }
        const ResultadoOptimizacion r = Optimizar(sistema, n, inicio, o, obs);
        QCOMPARE(r.fin, FinOptimizacion::SinMemoria);
        QVERIFY(!r.mejorada);
        QCOMPARE(r.apuestas, inicio);
        QCOMPARE(r.cubiertasDespues, sistema.filas());
    }

    // El resumen del final: cuántas se añadieron a un inicio que no cumplía, la cota por conteo del
    // problema (sistema completo, filtrado o con porcentaje) y por qué paró.
    void resumen_data() {
        QTest::addColumn<qint64>("antes");
        QTest::addColumn<qint64>("despues");
        QTest::addColumn<qint64>("anadidas");
        QTest::addColumn<int>("numeros");
        QTest::addColumn<qint64>("condicionadas");
        QTest::addColumn<qint64>("requeridas");
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("texto");
        const auto pasos = static_cast<int>(FinOptimizacion::Pasos);
        QTest::newRow("inicio completado")
            << qint64(39) << qint64(45) << qint64(6) << 15 << qint64(3003) << qint64(3003) << pasos
            << "39 → 45 apuestas: se añadieron 6 para cumplir la garantía.\n45 "
               "apuestas; ninguna reducción de estos 15 números puede bajar de 59.\n"
               "Hechos todos los pasos.";
        QTest::newRow("inicio completado y luego menos")
            << qint64(39) << qint64(35) << qint64(6) << 15 << qint64(3003) << qint64(3003)
            << static_cast<int>(FinOptimizacion::Detenida)
            << "39 → 35 apuestas (6,00 Euros menos por sorteo): se añadieron 6 para cumplir la garantía y la "
               "búsqueda quitó 10.\n35 apuestas; ninguna reducción de estos 15 números puede bajar de 59.\n"
               "Detenida a petición.";
        QTest::newRow("filtrado, sin mejora")
            << qint64(108) << qint64(108) << qint64(0) << 15 << qint64(2002) << qint64(2002)
            << static_cast<int>(FinOptimizacion::Presupuesto)
            << "No se ha encontrado nada mejor.\n108 apuestas; ninguna reducción de estas 2.002 "
               "condicionadas "
               "puede bajar de 40.\nSe ha acabado el tiempo de búsqueda.";
        QTest::newRow("con porcentaje")
            << qint64(30) << qint64(28) << qint64(0) << 15 << qint64(3003) << qint64(2400) << pasos
            << "30 → 28 apuestas (3,00 Euros menos por sorteo).\n28 apuestas; ninguna "
               "reducción que cubra 2.400 de estas 3.003 condicionadas puede bajar de "
               "48.\nHechos todos los pasos.";
        QTest::newRow("sin memoria") << qint64(30) << qint64(30) << qint64(0) << 15 << qint64(3003)
                                     << qint64(3003) << static_cast<int>(FinOptimizacion::SinMemoria)
                                     << TextoSinMemoriaOptimizar();
    }
    void resumen() {
        QFETCH(qint64, antes);
        QFETCH(qint64, despues);
        QFETCH(qint64, anadidas);
        QFETCH(int, numeros);
        QFETCH(qint64, condicionadas);
        QFETCH(qint64, requeridas);
        QFETCH(int, fin);
        QFETCH(QString, texto);
        ResultadoOptimizacion r;
        r.antes = antes;
        r.despues = despues;
        r.anadidas = anadidas;
        r.mejorada = despues != antes;
        r.numeros = numeros;
        r.condicionadas = condicionadas;
        r.requeridas = requeridas;
        r.cota = CotaConteo(1, numeros, requeridas);
        r.fin = static_cast<FinOptimizacion>(fin);
        QCOMPARE(TextoResumenOptimizacion(r, 60), texto);
    }

    // El modo de claves de un fichero: "Al directo" solo si cada apuesta venía con cada clave (A y B,
    // claves 1 y 2); las mismas filas con otras parejas se reparten en secuencia.
    void clavesDeFichero_data() {
        QTest::addColumn<QString>("filas");
        QTest::addColumn<bool>("alDirecto");
        QTest::newRow("cada apuesta con cada clave") << "A1 B1 A2 B2" << true;
        QTest::newRow("repetidas, una clave por apuesta") << "A1 A1 B2 B2" << false;
        QTest::newRow("una clave por apuesta") << "A1 B2" << false;
        QTest::newRow("a una apuesta le falta una clave") << "A1 A2 B1" << false;
        QTest::newRow("una sola clave") << "A1 B1" << false;
    }
    void clavesDeFichero() {
        QFETCH(QString, filas);
        QFETCH(bool, alDirecto);
        const std::uint8_t a[5] = {1, 2, 3, 4, 5}, b[5] = {1, 2, 3, 4, 6};
        TablaApuestas apuestas(6);
        std::vector<std::uint8_t> claves;
        for (const QString& f : filas.split(QLatin1Char(' '))) {
            std::uint8_t fila[6];
            std::copy(f[0] == QLatin1Char('A') ? a : b, (f[0] == QLatin1Char('A') ? a : b) + 5, fila);
            fila[5] = static_cast<std::uint8_t>(f.mid(1).toInt());
            apuestas.anadirFila(fila);
            if (std::find(claves.begin(), claves.end(), fila[5]) == claves.end()) claves.push_back(fila[5]);
        }
        const std::optional<TrabajoOptimizacion> t =
            TrabajoDeApuestas(apuestas, {1, 2, 3, 4, 5, 6}, claves, 4, PresupuestoOptimizacion{});
        QVERIFY(t);
        QCOMPARE(t->tipoClave, alDirecto ? TipoClave::AlDirecto : TipoClave::Secuencial);
    }

    // Sobre la sesión: tras "Calcular", optimizar deja las apuestas nuevas con sus claves y la base
    // sin guardar; "5 (n)" no se puede optimizar.
    void sobreLaSesion() {
        Sesion s;
        QCOMPARE(s.sinMejoraOptimizar, SinMejoraPorDefecto);
        for (int v = 1; v <= 11; ++v)
            s.numeroMarcado[static_cast<std::size_t>(v * 3)] = true;
        s.claveMarcada[2] = s.claveMarcada[7] = true;
        s.opciones.tipo = 1;
        s.opciones.ciclos = false;
        ProgresoNulo progreso;
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QVERIFY(SePuedeOptimizar(s));
        const std::int64_t antes = s.apuestasReducidas;
        s.BaseGuardada = true;
        // La búsqueda tiene su propio generador: el de la sesión queda como estaba.
        Aleatorio generador = s.aleatorio;
        Mejores obs;
        const ResultadoOptimizacion r = OptimizarSesion(s, PresupuestoOptimizacion{-1, 20000}, obs);
        QVERIFY(r.mejorada);
        QCOMPARE(r.antes, antes);
        QCOMPARE(s.apuestasReducidas, r.despues);
        QVERIFY(s.apuestasReducidas < antes);
        QVERIFY(!s.BaseGuardada);
        QCOMPARE(s.aleatorio.fraccion(), generador.fraccion());
        // "Al directo" con dos claves: cada apuesta dos veces, primero con la 2 y luego con la 7.
        QCOMPARE(s.SistemaReducido.filas(), 2 * s.apuestasReducidas);
        QCOMPARE(s.SistemaReducido.celda(1, 6), std::uint8_t(2));
        QCOMPARE(s.SistemaReducido.celda(s.apuestasReducidas + 1, 6), std::uint8_t(7));
        for (std::int64_t i = 1; i <= s.SistemaReducido.filas(); ++i)
            for (int k = 1; k <= 5; ++k)
                QVERIFY(s.SistemaReducido.celda(i, k) % 3 == 0);
        TablaApuestas numeros(5);
        for (std::int64_t i = 1; i <= s.apuestasReducidas; ++i)
            numeros.anadirFila(s.SistemaReducido.fila(i));
        TablaApuestas total(5);
        for (std::int64_t i = 1; i <= s.SistemaCondicionado.filas(); ++i) {
            std::uint8_t f[5];
            for (int k = 0; k < 5; ++k)
                f[k] = s.NumerosBase[static_cast<std::size_t>(s.SistemaCondicionado.celda(i, k + 1) - 1)];
            total.anadirFila(f);
        }
        QCOMPARE(Cubiertas(total, numeros, 4), total.filas());
        // Sigue siendo optimizable; con otras opciones o con los contadores reiniciados, ya no.
        QVERIFY(SePuedeOptimizar(s));
        s.opciones.porcentaje = QStringLiteral("95");
        QVERIFY(!SePuedeOptimizar(s));
        s.opciones.porcentaje = QStringLiteral("100");
        QVERIFY(SePuedeOptimizar(s));
        s.ReiniciarContadores();
        QVERIFY(!SePuedeOptimizar(s));

        s.opciones.tipo = 0;
        s.opciones.porcentaje = QStringLiteral("90");
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QVERIFY(!SePuedeOptimizar(s));
    }
};

QTEST_GUILESS_MAIN(tst_optimizacion)
#include "tst_optimizacion.moc"
