// El motor rápido frente a la reducción directa: las mismas elecciones en el mismo orden, las mismas
// cuentas y los mismos ciclos, sobre sistemas pequeños al azar con todas las opciones.
#include "Entorno.h"
#include "ReduccionDirecta.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "reduccion/Reduccion.h"

#include <QTest>

namespace {

// Apunta todo lo que cuenta la reducción y se para tras unos ciclos.
class Registro : public ObservadorLimitado {
  public:
    // The limit passed on to ObservadorLimitado is the cycle count after which the run is stopped;
    // both engines in the test get 4.
    explicit Registro(std::int64_t ciclosMax) : ObservadorLimitado(ciclosMax) {}
    // Appends every chosen row in call order, so comparing two of these vectors checks both the
    // same choices and the same order.
    void eleccion(std::int32_t fila) override { elecciones.push_back(fila); }
    // Keeps only the bet count and the cycle of each best result, so the comparison ignores any
    // other field of MejorResultado.
    void mejor(const MejorResultado& r) override { mejores.push_back({r.apuestas, r.ciclo}); }
    std::vector<std::int32_t> elecciones;
    std::vector<std::pair<std::int64_t, std::int64_t>> mejores;
};

// One random test input: the conditioned table handed to both engines, the base numbers and
// whether nothing was dropped from the full system.
struct Caso {
    TablaApuestas condicionado{5};
    std::vector<std::uint8_t> base;
    // True only when every row of the full system survived the random selection in SistemaAlAzar.
    bool completo = false;
};

// Sistema de n números (los primeros n del juego salteados) con una parte de sus apuestas.
Caso SistemaAlAzar(int n, int porMil, std::uint32_t semilla) {
    // Base numbers spread evenly over 1..54: index 0 gives 1 and index n-1 gives 54. For n = 9
    // they are 1, 7, 14, 20, 27, 34, 40, 47, 54. std::max keeps n = 1 from dividing by zero.
    Caso caso;
    for (int i = 0; i < n; ++i)
        caso.base.push_back(static_cast<std::uint8_t>(1 + (i * 53) / std::max(1, n - 1)));
    TablaApuestas total;
    // total holds every row of the full system for n numbers. Rows are read from 1 to filas().
    GenerarSistemaTotal(n, total);
    Aleatorio al;
    // A fixed seed makes the kept subset the same on every run of the same data row.
    al.reiniciar(semilla);
    for (std::int64_t i = 1; i <= total.filas(); ++i)
        if (porMil >= 1000 || al.fraccion() * 1000 < porMil) caso.condicionado.anadirFila(total.fila(i));
    // Very low rates such as 2 per thousand can keep nothing, so the first row is forced in to
    // give the engines at least one bet.
    if (caso.condicionado.filas() == 0) caso.condicionado.anadirFila(total.fila(1));
    caso.completo = caso.condicionado.filas() == total.filas();
    return caso;
}

} // namespace

class tst_reducciondirecta : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Each column feeds one field of OpcionesReduccion. Eleven cases are repeated for each tipo
    // 0..3, followed by nine fixed cases for particular tipo values and empty or zero percentages.
    void igualQueLaDirecta_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("porMil");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<bool>("modoNumero");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("ciclos");
        QTest::addColumn<bool>("exactas");
        // The running counter is appended to the row name, because the same descriptions repeat
        // for every tipo and QTest row names must stay distinct, e.g. "(1)" and then "(12)" for
        // the second tipo.
        int fila = 0;
        auto nueva = [&](const char* nombre, int n, int porMil, int tipo, const char* pct, bool modo,
                         const char* num, bool ciclos, bool exactas) {
            QTest::newRow(qPrintable(QString("%1 (%2)").arg(nombre).arg(++fila)))
                << n << porMil << tipo << QString(pct) << modo << QString(num) << ciclos << exactas;
        };
        for (int tipo = 0; tipo <= 3; ++tipo) {
            nueva("sistema completo, 100 %, sin ciclos", 9, 1000, tipo, "100", false, "1", false, false);
            nueva("sistema completo, 100 %, con ciclos", 10, 1000, tipo, "100", false, "1", true, false);
            nueva("condicionado, 100 %, con ciclos", 11, 600, tipo, "100", false, "1", true, false);
            nueva("condicionado, 80 %, con ciclos", 12, 300, tipo, "80", false, "1", true, false);
            nueva("condicionado, 29 %, sin ciclos", 12, 500, tipo, "29", false, "1", false, false);
            nueva("número de apuestas sin ciclos", 11, 700, tipo, "100", true, "7", false, false);
            nueva("número de apuestas con ciclos", 10, 800, tipo, "100", true, "12", true, false);
            // Asking for 60 exact bets can exceed the conditioned rows, and the test function then
            // skips that row.
            nueva("número exacto por encima", 10, 500, tipo, "100", true, "60", true, true);
            nueva("número exacto por debajo", 10, 900, tipo, "100", true, "3", false, true);
            nueva("26 números con la lista ordenada", 26, 2, tipo, "100", false, "1", true, false);
            nueva("26 números al 70 %", 26, 3, tipo, "70", false, "1", true, false);
        }
        nueva("voraz a distancia 4 con 16 números", 16, 1000, 2, "100", false, "1", true, false);
        nueva("voraz a distancia 4 al 90 %", 15, 700, 2, "90", false, "1", true, false);
        nueva("voraz a distancia 2 al 60 %", 15, 800, 1, "60", false, "1", true, false);
        nueva("primer ajuste de 30 números por vecindad", 30, 30, 2, "100", false, "1", true, false);
        nueva("primer ajuste por porcentaje de 30 números", 30, 30, 2, "95", false, "1", true, false);
        nueva("primer ajuste de 28 números con 2 aciertos", 28, 300, 3, "100", true, "40", true, false);
        // The percentage is passed as text, so an empty string and "0" are checked as inputs of
        // their own.
        nueva("porcentaje vacío", 9, 1000, 1, "", false, "1", false, false);
        nueva("porcentaje cero", 9, 1000, 2, "0", false, "1", true, false);
        nueva("una sola apuesta", 5, 1000, 1, "100", false, "1", true, false);
    }

    void igualQueLaDirecta() {
        QFETCH(int, n);
        QFETCH(int, porMil);
        QFETCH(int, tipo);
        QFETCH(QString, porcentaje);
        QFETCH(bool, modoNumero);
        QFETCH(QString, numero);
        QFETCH(bool, ciclos);
        QFETCH(bool, exactas);
        // The seed mixes n, tipo and porMil, e.g. 9*7 + 0 + 1000 = 1063, so each row gets its own
        // reproducible system.
        const Caso caso = SistemaAlAzar(n, porMil, static_cast<std::uint32_t>(n * 7 + tipo + porMil));
        OpcionesReduccion opciones;
        opciones.tipo = tipo;
        opciones.porcentaje = porcentaje;
        opciones.modoNumeroApuestas = modoNumero;
        opciones.numeroApuestas = numero;
        opciones.ciclos = ciclos;
        opciones.apuestasExactas = exactas;
        // ValorTexto turns the requested count into a number. An exact count larger than the
        // conditioned system cannot be met, so the row is skipped instead of compared.
        if (exactas && caso.condicionado.filas() < ValorTexto(numero))
            QSKIP("sistema menor que el número exacto");

        // Each engine gets its own copy of the options, and the final QCOMPARE checks that the two
        // copies end up equal after both runs.
        OpcionesReduccion opcionesDirecta = opciones;
        // Separate generators, one per engine, so draws made by one run cannot shift the sequence
        // seen by the other.
        Aleatorio a1, a2;
        Registro r1(4), r2(4);
        Reduccion rapida(caso.condicionado, caso.base, caso.completo, opciones, a1, r1);
        rapida.ejecutar();
        ReduccionDirecta directa(caso.condicionado, caso.base, caso.completo, opcionesDirecta, a2, r2);
        directa.ejecutar();

        QCOMPARE(r1.elecciones, r2.elecciones);
        // The fast engine sends extra reports, so it can only have as many best-result notices as
        // the direct one or more.
        QCOMPARE(r1.mejores.size() >= r2.mejores.size(), true);
        // La rápida avisa además de la cuenta inicial y del ajuste final; las de los ciclos coinciden.
        std::vector<std::pair<std::int64_t, std::int64_t>> ciclos1;
        // Reports with cycle 0 are dropped; only those from cycles 1 and up are expected to match.
        for (const auto& m : r1.mejores)
            if (m.second > 0) ciclos1.push_back(m);
        std::vector<std::pair<std::int64_t, std::int64_t>> ciclos2(r2.mejores.begin(), r2.mejores.end());
        // The last entry is dropped only when exactly one extra remains. Any other mismatch is
        // left for the QCOMPARE below to report.
        if (ciclos1.size() == ciclos2.size() + 1) ciclos1.pop_back(); // aviso del ajuste
        QCOMPARE(ciclos1, ciclos2);
        QCOMPARE(rapida.cicloActual(), directa.CicloActual);
        QCOMPARE(rapida.sistemaReducido(), directa.SistemaReducido);
        QCOMPARE(opciones, opcionesDirecta);
        // Guards against both engines choosing nothing, which would make the equality above pass
        // trivially.
        QVERIFY(!r1.elecciones.empty());
    }
};

QTEST_GUILESS_MAIN(tst_reducciondirecta)
#include "tst_reducciondirecta.moc"
