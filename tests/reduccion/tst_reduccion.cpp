// Motor de reducción: garantías de cobertura, opciones, parada, eventos de la ventana de proceso y el
// enganche en "Calcular".
#include "Entorno.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "reduccion/Reduccion.h"
#include "nucleo/Vecindario.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QTest>
#include <algorithm>
#include <set>

namespace {

// Observer that stores every title, type, cycle text and best result the reduction reports, and
// records whether the stop button was hidden. The cycle limit goes to ObservadorLimitado
// unchanged, with -1 by default.
class Registro : public ObservadorLimitado {
  public:
    explicit Registro(std::int64_t ciclosMax = -1) : ObservadorLimitado(ciclosMax) {}
    void titulo(const QString& t) override { titulos << t; }
    void tipo(const QString& t) override { tipos << t; }
    void textoCiclo(const QString& t) override { ciclosVistos << t; }
    void mejor(const MejorResultado& r) override { mejores.push_back(r); }
    void ocultarDetener() override { detenerOculto = true; }
    QStringList titulos, tipos, ciclosVistos;
    std::vector<MejorResultado> mejores;
    bool detenerOculto = false;
};

// Se detiene en el primer punto de cesión.
class ParaEnseguida : public Registro {
  public:
    // Sets the inherited Detener flag on the first yield and returns its new value, true. The
    // tests that use it expect the reduction to end stopped with nothing chosen.
    bool ceder() override { return Detener = true; }
};

// A five-column table of bets plus the base that maps index k to its number.
struct Sistema {
    TablaApuestas tabla{5};
    std::vector<std::uint8_t> base;
};

// Full system of n with base 1..n, so the index form and the number form coincide.
Sistema Completo(int n) {
    Sistema s;
    GenerarSistemaTotal(n, s.tabla);
    for (int i = 1; i <= n; ++i)
        s.base.push_back(static_cast<std::uint8_t>(i));
    return s;
}

// Counts shared numbers by comparing all 25 pairs. The count is right only while each row holds
// distinct numbers.
int Comunes(const std::uint8_t* a, const std::uint8_t* b) {
    int s = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            s += a[i] == b[j];
    return s;
}

// Cuántas apuestas del sistema (forma índice = forma número con base 1..n) no comparten h con ninguna
// elegida.
int SinCubrir(const Sistema& s, const TablaApuestas& reducido, int h) {
    int faltan = 0;
    // Brute force: every system row is compared with the chosen rows, stopping at the first one
    // that shares h or more. A result of 0 means the guarantee of h holds.
    for (std::int64_t i = 1; i <= s.tabla.filas(); ++i) {
        bool cubierta = false;
        for (std::int64_t j = 1; j <= reducido.filas() && !cubierta; ++j)
            cubierta = Comunes(s.tabla.fila(i), reducido.fila(j)) >= h;
        faltan += !cubierta;
    }
    return faltan;
}

// Builds options from the type, the cycle flag and the percentage, the percentage kept as text as
// in the session.
OpcionesReduccion Opciones(int tipo, bool ciclos, const char* porcentaje = "100") {
    OpcionesReduccion o;
    o.tipo = tipo;
    o.ciclos = ciclos;
    o.porcentaje = QString::fromLatin1(porcentaje);
    return o;
}

} // namespace

class tst_reduccion : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Cada una de las 252 apuestas de 10 números comparte al menos 4 con una elegida; dos veces igual.
    void coberturaCuatroAciertosDeDiezNumeros() {
        // C(10,5) = 252 bets. Type 1 must cover each of them with 4 shared numbers (5 - 1).
        const Sistema s = Completo(10);
        TablaApuestas primera;
        for (int vez = 0; vez < 2; ++vez) {
            OpcionesReduccion o = Opciones(1, false);
            Aleatorio al;
            Registro obs;
            // true is passed here, as everywhere in these tests, only when the table is an
            // unmodified Completo system.
            Reduccion r(s.tabla, s.base, true, o, al, obs);
            r.ejecutar();
            // A real reduction is smaller than 252 and not empty.
            QVERIFY(r.apuestasReducidas() > 0 && r.apuestasReducidas() < 252);
            QCOMPARE(SinCubrir(s, r.sistemaReducido(), 4), 0);
            // The second run must match the first row for row, so the result does not depend on
            // fresh generator state.
            if (vez == 0)
                primera = r.sistemaReducido();
            else
                QCOMPARE(r.sistemaReducido(), primera);
        }
    }

    // Garantía completa para cada tipo y familia, también con un sistema filtrado.
    void garantiaCompleta_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("filtrado");
        QTest::newRow("5 (n) voraz, 9 números") << 9 << 0 << false;
        QTest::newRow("3 (n-2) voraz filtrado, 12 números") << 12 << 2 << true;
        QTest::newRow("2 (n-3) primer ajuste, 11 números") << 11 << 3 << false;
        QTest::newRow("3 (n-2) primer ajuste, 26 números filtrado") << 26 << 2 << true;
    }
    void garantiaCompleta() {
        QFETCH(int, n);
        QFETCH(int, tipo);
        QFETCH(bool, filtrado);
        Sistema s = Completo(n);
        if (filtrado) {
            TablaApuestas parte(5);
            // Filtering walks the rows with a varying step. After a row index divisible by 7 it
            // jumps 3; otherwise it moves 1, or 40 once there are more than 20 numbers. This
            // shrinks the 65780 rows of 26 numbers to a sparse remainder.
            for (std::int64_t i = 1; i <= s.tabla.filas(); i += (i % 7 == 0 ? 3 : (n > 20 ? 40 : 1)))
                parte.anadirFila(s.tabla.fila(i));
            s.tabla = parte;
        }
        OpcionesReduccion o = Opciones(tipo, false);
        Aleatorio al;
        Registro obs;
        // A filtered table is not the full system, so false is passed for it.
        Reduccion r(s.tabla, s.base, !filtrado, o, al, obs);
        r.ejecutar();
        // Type t guarantees 5 - t shared numbers: type 0 needs the bet itself, while type 3 needs
        // only two.
        QCOMPARE(SinCubrir(s, r.sistemaReducido(), 5 - tipo), 0);
        // Type 0 cannot merge anything, so every bet stays.
        if (tipo == 0) QCOMPARE(r.apuestasReducidas(), s.tabla.filas());
        // The filtered type-2 rows with fewer than 25 numbers must show the analysing-cycle text
        // at least once.
        if (filtrado && tipo == 2 && n < 25) QVERIFY(obs.ciclosVistos.contains(TextoAnalizandoCiclo()));
    }

    void unaSolaApuesta() {
        // Five numbers give one bet, and every type must keep it alone.
        const Sistema s = Completo(5);
        for (int tipo = 0; tipo <= 3; ++tipo) {
            OpcionesReduccion o = Opciones(tipo, true);
            Aleatorio al;
            Registro obs;
            Reduccion r(s.tabla, s.base, true, o, al, obs);
            r.ejecutar();
            QCOMPARE(r.apuestasReducidas(), std::int64_t(1));
            QVERIFY(!r.detenida());
            // The reduced table has a sixth column for the key, still 0 because no key has been
            // assigned.
            QCOMPARE(r.sistemaReducido().celda(1, 5), std::uint8_t(5));
            QCOMPARE(r.sistemaReducido().celda(1, 6), std::uint8_t(0));
        }
    }

    // Sin ciclos: como mucho N apuestas. Con ciclos: la primera cobertura completa de como mucho N.
    void modoNumeroDeApuestas_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("ciclos");
        QTest::addColumn<int>("N");
        // Without cycles the run stops at exactly N bets even if coverage is incomplete. With
        // cycles it stops at the first full cover of at most N.
        QTest::newRow("voraz sin ciclos se queda en N") << 1 << false << 5;
        QTest::newRow("primer ajuste sin ciclos se queda en N") << 3 << false << 2;
        QTest::newRow("voraz con ciclos acaba en la primera cobertura de N o menos") << 1 << true << 60;
        QTest::newRow("primer ajuste con ciclos acaba en la primera cobertura de N o menos")
            << 3 << true << 30;
    }
    void modoNumeroDeApuestas() {
        QFETCH(int, tipo);
        QFETCH(bool, ciclos);
        QFETCH(int, N);
        const Sistema s = Completo(11);
        OpcionesReduccion o = Opciones(tipo, ciclos);
        o.modoNumeroApuestas = true;
        o.numeroApuestas = QString::number(N);
        Aleatorio al;
        // The cap of 200 passed to ObservadorLimitado bounds the run, yet the test still requires
        // that it ends on its own, not stopped.
        Registro obs(200);
        Reduccion r(s.tabla, s.base, true, o, al, obs);
        r.ejecutar();
        QVERIFY(!r.detenida());
        QVERIFY(r.apuestasReducidas() <= N);
        if (ciclos)
            QCOMPARE(SinCubrir(s, r.sistemaReducido(), 5 - tipo), 0);
        else
            QCOMPARE(r.apuestasReducidas(), std::int64_t(N));
    }

    // Con ciclos y porcentaje solo acaba al pararla; se queda la menor y el tooltip dice su ciclo.
    void ciclosHastaParar() {
        const Sistema s = Completo(12);
        OpcionesReduccion o = Opciones(1, true);
        Aleatorio al;
        // The limit of 6 cycles is the only way this run ends, and it must stop exactly at cycle
        // 6.
        Registro obs(6);
        Reduccion r(s.tabla, s.base, true, o, al, obs);
        r.ejecutar();
        QVERIFY(r.detenida());
        QCOMPARE(r.cicloActual(), std::int64_t(6));
        QVERIFY(obs.mejores.size() >= 2);
        // The first best reported is the whole system, 792 bets of 12 numbers. Its tooltip is
        // empty because no cycle produced it.
        QCOMPARE(obs.mejores.front().apuestas, s.tabla.filas());
        QCOMPARE(obs.mejores.front().tooltip, QString());
        const MejorResultado& ultimo = obs.mejores.back();
        QCOMPARE(ultimo.apuestas, r.apuestasReducidas());
        QCOMPARE(ultimo.tooltip, QStringLiteral("Obtenida en el ciclo: %1").arg(r.cicloMejor()));
        // The price is 1.50 per bet. An odd count such as 41 gives 41 * 3 / 2 = 61 in integer
        // division plus the ,50 suffix, so 61,50 Euros.
        QCOMPARE(ultimo.textoPrecio, QStringLiteral("%1,%2 Euros")
                                         .arg(ultimo.apuestas * 3 / 2)
                                         .arg(ultimo.apuestas % 2 ? "50" : "00"));
        // From the third report on, each best must be strictly smaller than the one before.
        for (std::size_t i = 2; i < obs.mejores.size(); ++i)
            QVERIFY(obs.mejores[i].apuestas < obs.mejores[i - 1].apuestas);
        QCOMPARE(obs.titulos.front(), QStringLiteral("Reduciendo..."));
        // Type 1 is reported once, under the label 4 (n-1).
        QCOMPARE(obs.tipos, QStringList{QStringLiteral("4 (n-1)")});
        QVERIFY(obs.Detener); // al acabar, la ventana puede cerrarse
        // Even when stopped, the kept result is a complete cover of 4.
        QCOMPARE(SinCubrir(s, r.sistemaReducido(), 4), 0);
    }

    // Una parada antes de acabar el primer ciclo deja 0 reducidas y ninguna clave.
    void paradaAntesDelPrimerCiclo_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("porcentaje");
        QTest::newRow("voraz") << 1 << "100";
        QTest::newRow("primer ajuste") << 3 << "100";
        // A percentage below 100 must also yield nothing when the run is stopped before the first
        // cycle ends.
        QTest::newRow("primer ajuste por porcentaje") << 3 << "90";
    }
    void paradaAntesDelPrimerCiclo() {
        QFETCH(int, tipo);
        QFETCH(QString, porcentaje);
        const Sistema s = Completo(12);
        OpcionesReduccion o = Opciones(tipo, true);
        o.porcentaje = porcentaje;
        Aleatorio al;
        ParaEnseguida obs;
        Reduccion r(s.tabla, s.base, true, o, al, obs);
        r.ejecutar();
        QVERIFY(r.detenida());
        // No cycle finished, so no best exists and cicloMejor stays 0.
        QCOMPARE(r.apuestasReducidas(), std::int64_t(0));
        QCOMPARE(r.cicloMejor(), std::int64_t(0));

        // The same stop, this time through Calcular: 12 numbers and key 4 are marked, with the
        // options of this data row.
        Sesion sesion;
        for (int i = 1; i <= 12; ++i)
            sesion.numeroMarcado[i] = true;
        sesion.claveMarcada[4] = true;
        sesion.opciones = o;
        sesion.SistemaReducido = TablaApuestas(6, 3); // restos de un cálculo anterior
        EtapasCalculo etapas;
        // With ciclosMax at 0, the reduction inside Calcular is expected to end stopped, as the
        // last check confirms.
        etapas.ciclosMax = 0;
        ProgresoNulo progreso;
        const ResultadoCalculo res = Calcular(sesion, progreso, etapas);
        QCOMPARE(res.estado, ResultadoCalculo::Estado::Hecho);
        // The stopped reduction still counts as done and as a reduction, but it clears the stale
        // rows instead of keeping them.
        QVERIFY(res.huboReduccion);
        QCOMPARE(sesion.apuestasReducidas, std::int64_t(0));
        QCOMPARE(sesion.SistemaReducido.filas(), std::int64_t(0));
        QVERIFY(etapas.ultimaReduccion.detenida);
    }

    // Con 54 números cada apuesta tiene su propio rango, y sus vecinas salen por aritmética de rangos.
    void rangosPropiosYVecinasConCincuentaYCuatro() {
        // Vecindario uses numbers 0..53 and ranks from 0, so each row's numbers are shifted down
        // by one before ranking.
        const Vecindario v(54);
        QCOMPARE(v.totalApuestas(), ApuestasJuego);
        TablaApuestas total;
        GenerarSistemaTotal(54, total);
        std::vector<std::uint8_t> visto(static_cast<std::size_t>(ApuestasJuego), 0);
        for (std::int64_t i = 1; i <= total.filas(); ++i) {
            std::uint8_t p[5];
            for (int k = 0; k < 5; ++k)
                p[k] = static_cast<std::uint8_t>(total.celda(i, k + 1) - 1);
            const std::int32_t r = v.rango(p);
            QVERIFY(r >= 0 && r < ApuestasJuego);
            // visto marks each rank once, so a repeat would mean two bets share a rank. With
            // ApuestasJuego distinct ranks, all in range, every rank is hit.
            QVERIFY(!visto[static_cast<std::size_t>(r)]);
            visto[static_cast<std::size_t>(r)] = 1;
        }
        // Las vecinas de unas cuantas apuestas: cuántas, distintas y a la distancia pedida.
        std::vector<std::int32_t> filaDeRango(static_cast<std::size_t>(ApuestasJuego));
        // filaDeRango inverts the rank, so a neighbour's rank can be turned back into its table
        // row.
        for (std::int64_t i = 1; i <= total.filas(); ++i) {
            std::uint8_t p[5];
            for (int k = 0; k < 5; ++k)
                p[k] = static_cast<std::uint8_t>(total.celda(i, k + 1) - 1);
            filaDeRango[static_cast<std::size_t>(v.rango(p))] = static_cast<std::int32_t>(i);
        }
        // Checks the first bet, one in the middle and the last.
        for (const std::int64_t i : {std::int64_t(1), std::int64_t(777777), std::int64_t(ApuestasJuego)}) {
            std::uint8_t p[5];
            for (int k = 0; k < 5; ++k)
                p[k] = static_cast<std::uint8_t>(total.celda(i, k + 1) - 1);
            for (int d = 1; d <= 3; ++d) {
                std::set<std::int32_t> vecinas;
                bool bien = true;
                // A neighbour at distance d shares 5 - d numbers with the original. The set
                // removes repeats, so comparing its size with tamano(d) shows the neighbours are
                // distinct and complete.
                v.intercambios(p, d, [&](std::int32_t r) {
                    vecinas.insert(r);
                    bien &=
                        Comunes(total.fila(i), total.fila(filaDeRango[static_cast<std::size_t>(r)])) == 5 - d;
                });
                QVERIFY(bien);
                QCOMPARE(static_cast<std::int64_t>(vecinas.size()), v.tamano(d));
            }
        }
    }

    // Antes de reducir se corrigen los textos de las opciones, y los corregidos quedan en la sesión.
    void opcionesCorregidas_data() {
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("porcentajeFinal");
        QTest::addColumn<QString>("numeroFinal");
        // Empty texts become 100 % and 1 bet.
        QTest::newRow("vacíos") << ""
                                << ""
                                << "100"
                                << "1";
        // The percentage is capped at 100, and a count below 1 is raised to 1.
        QTest::newRow("porcentaje por encima de 100 y número cero") << "150"
                                                                    << "0"
                                                                    << "100"
                                                                    << "1";
        QTest::newRow("número negativo") << "90"
                                         << "-3"
                                         << "90"
                                         << "1";
        QTest::newRow("valores válidos se quedan") << "29"
                                                   << "12"
                                                   << "29"
                                                   << "12";
    }
    void opcionesCorregidas() {
        QFETCH(QString, porcentaje);
        QFETCH(QString, numero);
        QFETCH(QString, porcentajeFinal);
        QFETCH(QString, numeroFinal);
        Sesion sesion;
        // Eight numbers give 56 bets, small enough for a quick type-1 run.
        for (int i = 1; i <= 8; ++i)
            sesion.numeroMarcado[i] = true;
        sesion.claveMarcada[1] = true;
        sesion.opciones.tipo = 1;
        sesion.opciones.ciclos = false;
        sesion.opciones.porcentaje = porcentaje;
        sesion.opciones.numeroApuestas = numero;
        ProgresoNulo progreso;
        QCOMPARE(Calcular(sesion, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QCOMPARE(sesion.opciones.porcentaje, porcentajeFinal);
        QCOMPARE(sesion.opciones.numeroApuestas, numeroFinal);
        QVERIFY(sesion.apuestasReducidas > 0);
    }

    // "29" % compara enteros: 29 de 100 cubiertas ya son el 29 % (en coma flotante saldría 28,999...).
    void porcentajeEntero() {
        Sistema s = Completo(10);
        s.tabla.redimensionar(100);
        OpcionesReduccion o = Opciones(0, false, "29"); // "5 (n)": cada elección cubre solo la suya
        Aleatorio al;
        Registro obs;
        // false is passed because the table is no longer the full system.
        Reduccion r(s.tabla, s.base, false, o, al, obs);
        r.ejecutar();
        // Each pick covers only its own bet, so the number of picks equals the number of covered
        // bets.
        QCOMPARE(r.apuestasReducidas(), std::int64_t(29));
    }

    // De punta a punta: reducción real, forma número y claves "Al directo".
    void calcularReduceYAsignaClaves() {
        Sesion sesion;
        for (int n : {3, 8, 15, 21, 30, 33, 41, 47, 50, 54})
            sesion.numeroMarcado[n] = true;
        // Two keys in Al directo mode double the reduced block.
        sesion.claveMarcada[3] = sesion.claveMarcada[7] = true;
        sesion.opciones.tipo = 1;
        sesion.opciones.ciclos = false;
        ProgresoNulo progreso;
        const ResultadoCalculo res = Calcular(sesion, progreso);
        QCOMPARE(res.estado, ResultadoCalculo::Estado::Hecho);
        const std::int64_t R = sesion.apuestasReducidas;
        // 10 numbers give 252 bets, and a real reduction keeps fewer.
        QVERIFY(R > 0 && R < 252);
        QCOMPARE(sesion.SistemaReducido.filas(), 2 * R);
        for (std::int64_t i = 1; i <= 2 * R; ++i) {
            // The first R rows carry key 3, and the next R repeat them with key 7.
            QCOMPARE(sesion.SistemaReducido.celda(i, 6), std::uint8_t(i <= R ? 3 : 7));
            // In number form, every cell holds one of the marked numbers, not an index.
            for (int k = 1; k <= 5; ++k)
                QVERIFY(sesion.numeroMarcado[sesion.SistemaReducido.celda(i, k)]);
        }
        // totalReducidas counts the rows after keys are assigned, so it is twice R.
        QCOMPARE(sesion.totalReducidas(), 2 * R);
    }

    // Número exacto con un primer ajuste que acaba en su primer ciclo (una apuesta lo cubre todo):
    // se completa igualmente hasta N.
    void numeroExactoTrasUnSoloCiclo() {
        Sistema s;
        for (int i = 1; i <= 30; ++i)
            s.base.push_back(static_cast<std::uint8_t>(i));
        TablaApuestas total;
        GenerarSistemaTotal(30, total);
        // Keeps the rows of the full 30-number system whose first two numbers are 1 and 2: C(28,3)
        // = 3276 bets.
        for (std::int64_t i = 1; i <= total.filas(); ++i)
            if (total.celda(i, 1) == 1 && total.celda(i, 2) == 2)
                s.tabla.anadirFila(total.fila(i)); // todas con 1 y 2
        // Type 3 needs two shared numbers. Every kept bet holds 1 and 2, so any single one covers
        // all the others.
        OpcionesReduccion o = Opciones(3, false);
        o.modoNumeroApuestas = true;
        o.apuestasExactas = true;
        o.numeroApuestas = QStringLiteral("5");
        Aleatorio al;
        Registro obs;
        Reduccion r(s.tabla, s.base, false, o, al, obs);
        r.ejecutar();
        // Coverage finishes within the first cycle, numbered 0.
        QCOMPARE(r.cicloActual(), std::int64_t(0));
        // Exact mode then tops the single covering bet up to five.
        QCOMPARE(r.apuestasReducidas(), std::int64_t(5));
        QVERIFY(obs.detenerOculto);
        // The last title names the adjusting stage, and the stop button is hidden by then.
        QCOMPARE(obs.titulos.back(), QStringLiteral("Ajustando Apuestas ..."));
    }
};

QTEST_GUILESS_MAIN(tst_reduccion)
#include "tst_reduccion.moc"
