// Ajuste a número exacto (recortar y completar con la siembra fija) y los tres modos de clave.
#include "Entorno.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"
#include "reduccion/AjustarApuestas.h"
#include "reduccion/AsignarClaves.h"

#include <QTest>
#include <set>

namespace {

// Condicionado de 12 números (forma índice) y una "reducción" de 40 de sus apuestas en forma número.
struct Datos {
    // The full system of 12 in index form: C(12,5) = 792 rows, each holding five positions from 1
    // to 12, with no key column.
    TablaApuestas condicionado{5};
    // Index k maps to base[k - 1], which turns an index row into real numbers.
    std::vector<std::uint8_t> base{2, 5, 9, 11, 17, 23, 28, 31, 40, 44, 49, 53};
    TablaApuestas reducido{6};
    Datos() {
        GenerarSistemaTotal(12, condicionado);
        for (std::int64_t i = 1; i <= 40; ++i) {
            // Every 19th row, from 19 to 760, stays inside the 792 rows and gives 40 distinct
            // bets.
            const std::uint8_t* o = condicionado.fila(i * 19);
            // The sixth column is the key, left at 0.
            const std::uint8_t fila[6] = {base[o[0] - 1], base[o[1] - 1], base[o[2] - 1],
                                          base[o[3] - 1], base[o[4] - 1], 0};
            reducido.anadirFila(fila);
        }
    }
};

// Collects the ranks of rows desde..hasta inclusive into a set, so duplicates collapse and a size
// check proves the rows are distinct.
std::set<std::int32_t> Rangos(const TablaApuestas& t, std::int64_t desde, std::int64_t hasta) {
    std::set<std::int32_t> r;
    for (std::int64_t i = desde; i <= hasta; ++i)
        r.insert(RangoApuesta(t.fila(i)));
    return r;
}

// Cuenta las veces que se cede.
class Cuenta : public Progreso {
  public:
    bool ceder() override {
        ++cesiones;
        return true; // aunque pida parar, el ajuste no se puede detener
    }
    int cesiones = 0;
};

// Five disjoint bets (i, i+10, ..., i+40 for i = 1..5), each with key 0, so every row can be
// recognised by its first number.
TablaApuestas Cinco() {
    TablaApuestas t(6);
    for (std::uint8_t i = 1; i <= 5; ++i) {
        const std::uint8_t fila[6] = {
            i, std::uint8_t(i + 10), std::uint8_t(i + 20), std::uint8_t(i + 30), std::uint8_t(i + 40), 0};
        t.anadirFila(fila);
    }
    return t;
}

} // namespace

class tst_ajustarapuestas : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void recortarSeQuedaConLasPrimeras() {
        Datos d;
        TablaApuestas t = d.reducido;
        Aleatorio al;
        ProgresoNulo p;
        // Cutting 40 rows to 30 keeps the first 30 unchanged and reports a change.
        QVERIFY(AjustarApuestas(t, 30, d.condicionado, d.base, al, p));
        QCOMPARE(t.filas(), std::int64_t(30));
        QVERIFY(std::equal(t.datos().begin(), t.datos().end(), d.reducido.datos().begin()));
    }

    void igualNoCambiaNada() {
        Datos d;
        TablaApuestas t = d.reducido;
        Aleatorio al;
        ProgresoNulo p;
        // Asking for the current count returns false and leaves the table equal.
        QVERIFY(!AjustarApuestas(t, 40, d.condicionado, d.base, al, p));
        QCOMPARE(t, d.reducido);
    }

    // 40 a 50: las 40 siguen en 1..40 y las 10 nuevas son condicionadas distintas, las mismas siempre.
    void completarEsRepetible() {
        Datos d;
        std::set<std::int32_t> condicionadas;
        // Every condicionado row is converted to numbers and ranked, giving the set of bets that
        // new rows may come from.
        for (std::int64_t i = 1; i <= d.condicionado.filas(); ++i) {
            std::uint8_t n[5];
            for (int k = 0; k < 5; ++k)
                n[k] = d.base[d.condicionado.celda(i, k + 1) - 1];
            condicionadas.insert(RangoApuesta(n));
        }
        TablaApuestas primera;
        for (int vez = 0; vez < 2; ++vez) {
            TablaApuestas t = d.reducido;
            Aleatorio al;
            al.sembrarConReloj(); // la siembra 1 del ajuste no depende del estado anterior
            Cuenta p;
            QVERIFY(AjustarApuestas(t, 50, d.condicionado, d.base, al, p));
            QCOMPARE(t.filas(), std::int64_t(50));
            // The 40 original rows must stay as the prefix of the result.
            QVERIFY(std::equal(d.reducido.datos().begin(), d.reducido.datos().end(), t.datos().begin()));
            const std::set<std::int32_t> nuevas = Rangos(t, 41, 50);
            QCOMPARE(nuevas.size(), std::size_t(10));
            const std::set<std::int32_t> viejas = Rangos(t, 1, 40);
            for (const std::int32_t r : nuevas) {
                // Each added bet must be a condicionado bet and not one of the 40 already chosen.
                QVERIFY(condicionadas.count(r));
                QVERIFY(!viejas.count(r));
            }
            for (std::int64_t i = 41; i <= 50; ++i)
                QCOMPARE(t.celda(i, 6), std::uint8_t(0));
            // The fill yields at least once per 12000 game bets: 3162510 / 12000 = 263 in integer
            // division.
            QVERIFY(p.cesiones >= ApuestasJuego / 12000);
            if (vez == 0)
                primera = t;
            else
                QCOMPARE(t, primera);
        }
    }

    void clavesAlDirecto() {
        TablaApuestas t = Cinco();
        Aleatorio al;
        // Al directo repeats the whole block once per key. Here 5 rows become 10, the first copy
        // with key 3 and the second with key 7.
        AsignarClaves(t, {3, 7}, TipoClave::AlDirecto, al);
        QCOMPARE(t.filas(), std::int64_t(10));
        for (std::int64_t i = 1; i <= 10; ++i) {
            QCOMPARE(t.celda(i, 6), std::uint8_t(i <= 5 ? 3 : 7));
            QCOMPARE(t.celda(i, 1), std::uint8_t((i - 1) % 5 + 1));
        }
    }

    void clavesSecuencial() {
        TablaApuestas t = Cinco();
        Aleatorio al;
        AsignarClaves(t, {1, 4, 8}, TipoClave::Secuencial, al);
        // Secuencial keeps the row count and cycles the keys row by row: 1, 4, 8, then back to 1,
        // 4.
        const std::uint8_t esperadas[5] = {1, 4, 8, 1, 4};
        QCOMPARE(t.filas(), std::int64_t(5));
        for (std::int64_t i = 1; i <= 5; ++i)
            QCOMPARE(t.celda(i, 6), esperadas[i - 1]);
    }

    void unaSolaClaveEnLosTresModos() {
        for (const TipoClave tipo : {TipoClave::AlDirecto, TipoClave::Aleatorio, TipoClave::Secuencial}) {
            TablaApuestas t = Cinco();
            Aleatorio al;
            // With a single key, none of the three modes duplicates rows or varies the key.
            AsignarClaves(t, {6}, tipo, al);
            QCOMPARE(t.filas(), std::int64_t(5));
            for (std::int64_t i = 1; i <= 5; ++i)
                QCOMPARE(t.celda(i, 6), std::uint8_t(6));
        }
    }

    // "Aleatorio": unos miles de apuestas con tres claves quedan repartidas, no todas iguales.
    void clavesAleatoriasRepartidas() {
        TablaApuestas t(6);
        for (int i = 0; i < 6000; ++i)
            t.anadirFila(Cinco().fila(1 + i % 5));
        Aleatorio al;
        AsignarClaves(t, {0, 5, 9}, TipoClave::Aleatorio, al);
        QCOMPARE(t.filas(), std::int64_t(6000));
        // The array is indexed by key value, so every key used must be below 10.
        int veces[10] = {};
        int cambios = 0;
        for (std::int64_t i = 1; i <= 6000; ++i) {
            ++veces[t.celda(i, 6)];
            if (i > 1 && t.celda(i, 6) != t.celda(i - 1, 6)) ++cambios;
        }
        QCOMPARE(veces[0] + veces[5] + veces[9], 6000);
        for (const int c : {0, 5, 9})
            QVERIFY2(veces[c] > 1500 && veces[c] < 2500, qPrintable(QString::number(veces[c])));
        // Independent picks among three keys differ between neighbouring rows about two times in
        // three, near 4000 of 5999. Requiring more than 3000 rules out long runs of one key.
        QVERIFY(cambios > 3000);
    }
};

QTEST_GUILESS_MAIN(tst_ajustarapuestas)
#include "tst_ajustarapuestas.moc"
