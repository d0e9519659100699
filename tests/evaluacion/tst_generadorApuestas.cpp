// Generador de apuestas al azar: comprobaciones con sus mensajes, apuestas distintas del sistema de los
// números marcados con la clave elegida, repetibles con una semilla, y "Azar".
#include "Entorno.h"
#include "evaluacion/GeneradorApuestas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"

#include <QTest>
#include <algorithm>
#include <set>

namespace {

// The index is the number itself. Slot 0 stays false, and the numbers given must lie in 0..54.
std::array<bool, 55> Marcar(std::initializer_list<int> numeros) {
    std::array<bool, 55> m{};
    for (int n : numeros)
        m[static_cast<std::size_t>(n)] = true;
    return m;
}

// The same for keys, which lie in 0..9.
std::array<bool, 10> Claves(std::initializer_list<int> claves) {
    std::array<bool, 10> m{};
    for (int c : claves)
        m[static_cast<std::size_t>(c)] = true;
    return m;
}

// Los mismos pasos por otro camino: la fila r de la tabla lexicográfica es la combinación de rango r.
TablaApuestas Referencia(const std::vector<std::uint8_t>& numeros, std::uint8_t clave, std::int64_t r,
                         std::uint32_t semilla) {
    // Ranks 1..C(n,5) go in p[1..total], with slot 0 unused. Each i swaps with position
    // floor(fraccion·total)+1 from the generator reset to the given seed. The first r ranks are
    // then turned into combinations. With seven numbers, total is 21.
    const int n = static_cast<int>(numeros.size());
    const std::int64_t total = Binomial(n, 5);
    std::vector<std::int64_t> p(static_cast<std::size_t>(total) + 1);
    for (std::int64_t i = 1; i <= total; ++i)
        p[static_cast<std::size_t>(i)] = i;
    Aleatorio azar;
    azar.reiniciar(semilla);
    for (std::int64_t i = 1; i <= total; ++i)
        std::swap(p[static_cast<std::size_t>(i)],
                  p[static_cast<std::size_t>(static_cast<std::int64_t>(azar.fraccion() * total + 1))]);
    TablaApuestas t(6);
    for (std::int64_t i = 1; i <= r; ++i) {
        std::uint8_t posiciones[5];
        // CombinacionDeRango gives 1-based positions, hence the -1 when indexing numeros.
        CombinacionDeRango(static_cast<std::int32_t>(p[static_cast<std::size_t>(i)]), 5, n, posiciones);
        std::uint8_t fila[6];
        for (int c = 0; c < 5; ++c)
            fila[c] = numeros[static_cast<std::size_t>(posiciones[c] - 1)];
        fila[5] = clave;
        t.anadirFila(fila);
    }
    return t;
}

// Never asks to stop, since ceder returns false. It counts every yield and keeps every reported
// percentage in order.
class ProgresoAnotado : public Progreso {
  public:
    QList<int> porcentajes;
    int cesiones = 0;
    bool ceder() override {
        ++cesiones;
        return false;
    }
    void porcentaje(int valor) override { porcentajes << valor; }
};

// The first five columns serve as a set key, so duplicate bets collapse whatever their key.
std::array<std::uint8_t, 5> Cinco(const std::uint8_t* f) {
    return {f[0], f[1], f[2], f[3], f[4]};
}

// C(7,5) = 21 possible bets.
const std::vector<std::uint8_t> Siete{3, 7, 12, 25, 33, 41, 54};

} // namespace

class PruebaGenerador : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void rechazos_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<QList<int>>("claves");
        QTest::addColumn<QString>("apuestas");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        const int aviso = static_cast<int>(TipoMensaje::Aviso);
        const int error = static_cast<int>(TipoMensaje::Error);
        // The rows show the check order. The number count comes first (message 9) even when bets
        // and keys are also wrong. Then comes the bet count (15), then exactly one key (17), and
        // then the count against the system total.
        QTest::newRow("cuatro números dan el 9 aunque lo demás también esté mal")
            << 4 << QList<int>{} << "" << aviso << Mensaje(9);
        QTest::newRow("ningún número da el 9") << 0 << QList<int>{1} << "3" << aviso << Mensaje(9);
        QTest::newRow("apuestas en blanco dan el 15 antes que las claves")
            << 6 << QList<int>{} << "" << error << Mensaje(15);
        // Eight zeros parse as a count of zero, not as a blank entry.
        QTest::newRow("cero apuestas dan el 15") << 6 << QList<int>{1} << "00000000" << error << Mensaje(15);
        QTest::newRow("dos claves dan el 17") << 6 << QList<int>{1, 2} << "3" << aviso << Mensaje(17);
        QTest::newRow("ninguna clave da el 17") << 6 << QList<int>{} << "3" << aviso << Mensaje(17);
        // Five numbers give a system total of one bet, so two are refused. The total appears in
        // the text.
        QTest::newRow("cinco números y dos apuestas piden más que el sistema total")
            << 5 << QList<int>{4} << "2" << error
            << QStringLiteral("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE "
                              "APUESTAS DEL SISTEMA TOTAL (tiene 1 apuestas)");
        // C(7,5) = 21, so 22 is one too many. The total sits between messages 18 and 19.
        QTest::newRow("siete números y veintidós apuestas")
            << 7 << QList<int>{0} << "22" << error << Mensaje(18) + QStringLiteral("21") + Mensaje(19);
    }
    void rechazos() {
        QFETCH(int, numeros);
        QFETCH(QList<int>, claves);
        QFETCH(QString, apuestas);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        std::array<bool, 55> marcados{};
        // Marks the even numbers 2, 4, and so on. The data uses at most seven numbers, so the
        // highest index is 14.
        for (int n = 1; n <= numeros; ++n)
            marcados[static_cast<std::size_t>(n * 2)] = true;
        std::array<bool, 10> marcadas{};
        for (int c : claves)
            marcadas[static_cast<std::size_t>(c)] = true;
        const ComprobacionGenerador c = ComprobarGenerador(marcados, marcadas, apuestas);
        QVERIFY(!c.valida);
        QCOMPARE(static_cast<int>(c.tipo), tipo);
        QCOMPARE(c.texto, texto);
    }

    void admiteLoJusto() {
        // Asking for exactly the system total, 21, is accepted. The single marked key, 7, comes
        // back as the key to use.
        const ComprobacionGenerador c =
            ComprobarGenerador(Marcar({3, 7, 12, 25, 33, 41, 54}), Claves({7}), "21");
        QVERIFY(c.valida);
        QCOMPARE(c.apuestas, 21);
        QCOMPARE(c.total, 21);
        QCOMPARE(int(c.clave), 7);
    }

    void apuestasDistintasDelSistemaConLaClave() {
        ProgresoAnotado progreso;
        Aleatorio azar;
        // 10 of the 21 bets, with key 7 and seed 99.
        const TablaApuestas t = GenerarApuestasAleatorias(Siete, 7, 10, azar, 99u, progreso);
        QCOMPARE(t.columnas(), 6);
        QCOMPARE(t.filas(), 10);
        std::set<std::array<std::uint8_t, 5>> vistas;
        for (std::int64_t r = 1; r <= t.filas(); ++r) {
            const std::uint8_t* f = t.fila(r);
            // Sorted with no equal neighbours means five strictly ascending, distinct numbers.
            QVERIFY(std::is_sorted(f, f + 5));
            QVERIFY(std::adjacent_find(f, f + 5) == f + 5);
            for (int c = 0; c < 5; ++c)
                QVERIFY(std::find(Siete.begin(), Siete.end(), f[c]) != Siete.end());
            QCOMPARE(int(f[5]), 7);
            vistas.insert(Cinco(f));
        }
        // Ten distinct sets of five means no bet repeats.
        QCOMPARE(vistas.size(), std::size_t{10});
        // Progress must never go down and must end at 100.
        QCOMPARE(progreso.porcentajes.last(), 100);
        QVERIFY(std::is_sorted(progreso.porcentajes.begin(), progreso.porcentajes.end()));
    }

    void todasLasDelSistemaSonUnaPermutacion() {
        ProgresoAnotado progreso;
        Aleatorio azar;
        const TablaApuestas t = GenerarApuestasAleatorias(Siete, 0, 21, azar, 5u, progreso);
        std::set<std::array<std::uint8_t, 5>> vistas;
        for (std::int64_t r = 1; r <= t.filas(); ++r)
            vistas.insert(Cinco(t.fila(r)));
        // Asking for all 21 must give each combination once, so the output is a permutation of the
        // system.
        QCOMPARE(vistas.size(), std::size_t{21});
    }

    void repetibleConSemillaYComoLosPasosDescritos_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<qint64>("apuestas");
        QTest::addColumn<uint>("semilla");
        QTest::newRow("cinco números, una apuesta") << 5 << 1LL << 1u;
        QTest::newRow("siete números, diez apuestas") << 7 << 10LL << 99u;
        QTest::newRow("quince números, doscientas apuestas") << 15 << 200LL << 1234u;
    }
    void repetibleConSemillaYComoLosPasosDescritos() {
        QFETCH(int, numeros);
        QFETCH(qint64, apuestas);
        QFETCH(uint, semilla);
        std::vector<std::uint8_t> marcados;
        // Numbers 54, 51, 48 and so on, then sorted ascending. With 15 numbers the smallest is 12.
        for (int n = 0; n < numeros; ++n)
            marcados.push_back(static_cast<std::uint8_t>(54 - 3 * n));
        std::sort(marcados.begin(), marcados.end());
        ProgresoNulo nulo;
        Aleatorio azar;
        const TablaApuestas una = GenerarApuestasAleatorias(marcados, 2, apuestas, azar, semilla, nulo);
        // The same seed gives the same table even though azar was already used by the first call.
        const TablaApuestas otra = GenerarApuestasAleatorias(marcados, 2, apuestas, azar, semilla, nulo);
        QCOMPARE(una, otra);
        // The generator must match Referencia step by step: the same shuffle of ranks and the same
        // mapping from rank to combination.
        QCOMPARE(una, Referencia(marcados, 2, apuestas, semilla));
    }

    void cedeEnLosBuclesLargos() {
        std::vector<std::uint8_t> veinte;
        for (int n = 1; n <= 20; ++n)
            veinte.push_back(static_cast<std::uint8_t>(n));
        ProgresoAnotado progreso;
        Aleatorio azar;
        // Only three bets are asked, yet all C(20,5) = 15504 rows are built and shuffled, as in
        // Referencia.
        GenerarApuestasAleatorias(veinte, 1, 3, azar, 3u, progreso);
        // 15.504 filas: 15 cesiones al construir la tabla y 31 al permutarla.
        QCOMPARE(progreso.cesiones, 15 + 31);
    }

    void azarMarcaKNumerosDistintos_data() {
        QTest::addColumn<int>("k");
        QTest::newRow("cinco") << 5;
        QTest::newRow("uno") << 1;
        QTest::newRow("los 54") << 54;
    }
    void azarMarcaKNumerosDistintos() {
        QFETCH(int, k);
        Aleatorio azar;
        const auto marcados = NumerosAlAzar(k, azar, 77u);
        // Exactly k of slots 1..54 are set and slot 0 never is. The same seed reproduces the
        // marks.
        QCOMPARE(int(std::count(marcados.begin() + 1, marcados.end(), true)), k);
        QVERIFY(!marcados[0]);
        QCOMPARE(NumerosAlAzar(k, azar, 77u), marcados);
    }
};

QTEST_GUILESS_MAIN(PruebaGenerador)
#include "tst_generadorApuestas.moc"
