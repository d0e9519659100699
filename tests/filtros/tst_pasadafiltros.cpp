// La pasada de filtros: orden, contadores, cesiones y comparación con la versión directa.
#include "Entorno.h"
#include "FiltrosDirectos.h"
#include "filtros/Filtros.h"
#include "filtros/PasadaFiltros.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

// Progreso que anota los títulos y, en cada cesión, cuántas marcas había ya.
class ProgresoAnotador : public Progreso {
  public:
    // When set, each yield counts the entries equal to 1 in this vector; when null, each yield
    // records 0.
    const std::vector<std::uint8_t>* marcas = nullptr;
    QList<qsizetype> marcadasAlCeder;
    QStringList titulos;
    // Returns false on every call.
    bool ceder() override {
        marcadasAlCeder << (marcas ? std::count(marcas->begin(), marcas->end(), 1) : 0);
        return false;
    }
    // Keeps every title the pass announces, in order, for comparison with the filter descriptions.
    void titulo(const QString& t) override { titulos << t; }
};

std::vector<std::uint8_t> Base(std::initializer_list<int> numeros) {
    return std::vector<std::uint8_t>(numeros.begin(), numeros.end());
}
// The full base 1..54, in which each position equals its number.
std::vector<std::uint8_t> Todos() {
    std::vector<std::uint8_t> b(54);
    std::iota(b.begin(), b.end(), 1);
    return b;
}

// Scales fraccion() by n and truncates; for example, 0.75 with n = 4 gives 3.
int Entero(Aleatorio& a, int n) {
    return static_cast<int>(a.fraccion() * n);
}
bool Moneda(Aleatorio& a, double p) {
    return a.fraccion() < p;
}

// Each accepted count from desde to 5 is set with probability 0.5. Counts below desde stay false.
ConjuntoAciertos AciertosAlAzar(Aleatorio& a, int desde = 0) {
    ConjuntoAciertos c{};
    for (int h = desde; h <= 5; ++h)
        c[h] = Moneda(a, 0.5);
    return c;
}
// Only figures 1..7 are drawn, and index 0 stays false.
ConjuntoFiguras FigurasAlAzar(Aleatorio& a) {
    ConjuntoFiguras f{};
    for (int k = 1; k <= 7; ++k)
        f[k] = Moneda(a, 0.5);
    return f;
}
// Números de la base con probabilidad p; de vez en cuando también alguno que no está en la base.
ConjuntoNumeros NumerosAlAzar(Aleatorio& a, const std::vector<std::uint8_t>& base, double p) {
    ConjuntoNumeros n{};
    for (const std::uint8_t x : base)
        n[x] = Moneda(a, p);
    // In about one call out of five, a number from 1..54 is added that may be outside the base, so
    // no bet can hold it.
    if (Moneda(a, 0.2)) n[1 + Entero(a, 54)] = 1;
    return n;
}

// Each block may leave its filter at default settings, so every draw mixes active and inactive
// filters. Maxima are built as the minimum plus an offset, so min ≤ max always holds.
AjustesFiltros AjustesAlAzar(Aleatorio& a, const std::vector<std::uint8_t>& base) {
    AjustesFiltros f;
    if (Moneda(a, 0.6)) f.Altos = AciertosAlAzar(a);
    if (Moneda(a, 0.6)) f.Bajos = AciertosAlAzar(a);
    for (auto& d : f.Decenas)
        if (Moneda(a, 0.3)) d = AciertosAlAzar(a);
    if (Moneda(a, 0.4)) f.FigurasDecenas = FigurasAlAzar(a);
    for (int r = 0; r < 4; ++r)
        if (Moneda(a, 0.4)) {
            f.DistanciaMinima[r] = static_cast<std::int16_t>(Entero(a, 6));
            f.DistanciaMaxima[r] = static_cast<std::int16_t>(f.DistanciaMinima[r] + Entero(a, 16));
        }
    if (Moneda(a, 0.3)) {
        f.DistanciaMinima[4] = static_cast<std::int16_t>(4 + Entero(a, 20));
        f.DistanciaMaxima[4] = static_cast<std::int16_t>(f.DistanciaMinima[4] + Entero(a, 30));
    }
    f.DistanciasOrdenadas = Moneda(a, 0.5) ? 1 : 0;
    for (int veces = Entero(a, 4); veces > 0; --veces) {
        // A group index is drawn over the whole range; repeated draws overwrite the same group.
        const int g = Entero(a, MaximoGrupos);
        f.NumerosGrupo[g] = NumerosAlAzar(a, base, 0.3);
        f.AciertosGrupo[g] = AciertosAlAzar(a);
    }
    if (Moneda(a, 0.6)) f.ParesActivos = AciertosAlAzar(a);
    if (Moneda(a, 0.5)) f.NumerosSeguidos = AciertosAlAzar(a, 1);
    if (Moneda(a, 0.4)) f.FigurasSeguidos = FigurasAlAzar(a);
    for (int k = 0; k < 6; ++k)
        if (Moneda(a, 0.3)) {
            f.SumaMinima[k] = static_cast<std::int16_t>(15 + Entero(a, 190));
            f.SumaMaxima[k] = static_cast<std::int16_t>(f.SumaMinima[k] + Entero(a, 100));
        }
    for (auto& t : f.TerminadosEn)
        if (Moneda(a, 0.2)) t = AciertosAlAzar(a);
    if (Moneda(a, 0.4)) f.FigurasTerminaciones = FigurasAlAzar(a);
    if (Moneda(a, 0.4)) {
        f.SumaTerminacionesMinimo = static_cast<std::uint8_t>(Entero(a, 20));
        f.SumaTerminacionesMaximo = static_cast<std::uint8_t>(f.SumaTerminacionesMinimo + Entero(a, 40));
    }
    for (int veces = Entero(a, 3); veces > 0; --veces) {
        // Related group 0 is chosen about a third of the time, and any group index otherwise.
        const int g = Entero(a, 3) == 0 ? 0 : Entero(a, MaximoGruposRelacionados);
        const int subgrupos = 1 + Entero(a, 4);
        const bool conHuecos = Moneda(a, 0.2);
        for (int s = 0; s < subgrupos; ++s) {
            // With holes, slots are drawn at random and may repeat, which leaves gaps and fewer
            // subgroups than counted.
            const int sitio = conHuecos ? Entero(a, 4) : s;
            f.NumerosSubgrupo[g * 4 + sitio] = NumerosAlAzar(a, base, 0.3);
        }
        // Draws between 1 and subgroups conditions into random slots. Repeated slots overwrite, so
        // the number of conditions also varies.
        for (int c = 1 + Entero(a, subgrupos); c > 0; --c)
            f.AciertosCondicion[g][Entero(a, 4)] = AciertosAlAzar(a);
    }
    for (auto& bola : f.NumerosBola)
        if (Moneda(a, 0.25)) bola = NumerosAlAzar(a, base, 0.6);
    return f;
}

} // namespace

class tst_pasadafiltros : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // The outcome of one pass: marks per row, rows credited to each filter, and the returned
    // total.
    struct Pasada {
        std::vector<std::uint8_t> eliminadas;
        std::array<std::int32_t, NumeroFiltros> cuentas{};
        std::int32_t total = 0;
    };
    static Pasada Pasar(const TablaApuestas& t, const std::vector<std::uint8_t>& base,
                        const AjustesFiltros& a, const std::array<bool, NumeroFiltros>& on,
                        Progreso& progreso) {
        Pasada p;
        p.eliminadas.assign(static_cast<std::size_t>(t.filas()), 0);
        // Counters start at -1, so any counter the pass leaves unwritten fails the checks that
        // expect 0 or a matching value.
        p.cuentas.fill(-1);
        p.total = PasadaFiltros(t, base, a, on, p.eliminadas, p.cuentas, progreso);
        return p;
    }

  private Q_SLOTS:
    // One setting would reject bets, but with every filter off nothing is marked or counted and no
    // title is announced.
    void todosApagadosNoMarcaNada() {
        TablaApuestas t;
        const auto base = Base({1, 2, 3, 28, 29, 30, 31});
        GenerarSistemaTotal(7, t);
        AjustesFiltros a;
        a.Altos[0] = 1;
        ProgresoAnotador progreso;
        const Pasada p = Pasar(t, base, a, {}, progreso);
        QCOMPARE(p.total, 0);
        QVERIFY(std::all_of(p.cuentas.begin(), p.cuentas.end(), [](std::int32_t c) { return c == 0; }));
        QVERIFY(std::all_of(p.eliminadas.begin(), p.eliminadas.end(), [](std::uint8_t m) { return m == 0; }));
        QVERIFY(progreso.titulos.isEmpty());
    }

    // All filters on with default settings mark nothing, and each filter's progress title is
    // announced once, in index order.
    void encendidosConAjustesPorDefectoNoMarcan() {
        TablaApuestas t;
        GenerarSistemaTotal(54, t);
        std::array<bool, NumeroFiltros> on;
        on.fill(true);
        ProgresoAnotador progreso;
        const Pasada p = Pasar(t, Todos(), AjustesFiltros{}, on, progreso);
        QCOMPARE(p.total, 0);
        QVERIFY(std::all_of(p.cuentas.begin(), p.cuentas.end(), [](std::int32_t c) { return c == 0; }));
        QVERIFY(std::all_of(p.eliminadas.begin(), p.eliminadas.end(), [](std::uint8_t m) { return m == 0; }));
        QStringList esperados;
        for (int i = 0; i < NumeroFiltros; ++i)
            esperados << QString::fromUtf8(Descripcion(i).progreso);
        QCOMPARE(progreso.titulos, esperados);
    }

    // Altos {0} (filtro 0) y pares {0} (filtro 4) rechazan a la vez las apuestas con un alto par: cuentan en
    // el filtro 0, y los contadores suman las marcadas.
    void cuentaElPrimerFiltroQueRechaza() {
        TablaApuestas t;
        GenerarSistemaTotal(54, t);
        AjustesFiltros a;
        a.Altos[0] = 1;
        a.ParesActivos[0] = 1;
        std::array<bool, NumeroFiltros> on{};
        on[FiltroAltosBajos] = on[FiltroParesImpares] = true;
        ProgresoNulo progreso;
        const Pasada p = Pasar(t, Todos(), a, on, progreso);
        // Quedan las de cinco impares de 1..27 (14 impares); el filtro 0 quita todas las que tienen algún
        // alto.
        const std::int32_t bajas = static_cast<std::int32_t>(Binomial(27, 5));
        QCOMPARE(p.cuentas[FiltroAltosBajos], ApuestasJuego - bajas);
        QCOMPARE(p.cuentas[FiltroParesImpares], bajas - static_cast<std::int32_t>(Binomial(14, 5)));
        QCOMPARE(p.total, p.cuentas[FiltroAltosBajos] + p.cuentas[FiltroParesImpares]);
        QCOMPARE(static_cast<std::int32_t>(std::count(p.eliminadas.begin(), p.eliminadas.end(), 1)), p.total);

        // Solo con el filtro 4 encendido, él se lleva todas las que rechaza.
        std::array<bool, NumeroFiltros> soloPares{};
        soloPares[FiltroParesImpares] = true;
        const Pasada q = Pasar(t, Todos(), a, soloPares, progreso);
        // With filter 0 off, filter 4 marks every bet with an even number, which is all bets minus
        // the C(27,5) all-odd bets.
        QCOMPARE(q.cuentas[FiltroParesImpares], ApuestasJuego - static_cast<std::int32_t>(Binomial(27, 5)));
    }

    // The yield comes before every 2000th row is tested, so at each yield 1999, 3999, ... rows are
    // already marked. 1999 rows never reach a yield, and 4001 rows still yield only twice.
    void cedeCadaDosMilApuestas_data() {
        QTest::addColumn<int>("filas");
        QTest::addColumn<QList<qsizetype>>("marcadasAlCeder");
        QTest::newRow("1999 filas no ceden") << 1999 << QList<qsizetype>{};
        QTest::newRow("2000 filas ceden antes de la última") << 2000 << QList<qsizetype>{1999};
        QTest::newRow("4000 filas ceden dos veces") << 4000 << QList<qsizetype>{1999, 3999};
        QTest::newRow("4001 filas") << 4001 << QList<qsizetype>{1999, 3999};
    }
    void cedeCadaDosMilApuestas() {
        QFETCH(int, filas);
        QFETCH(QList<qsizetype>, marcadasAlCeder);
        // Todas las filas son 28 29 30 31 32, que Altos {0} rechaza: en cada cesión se ve qué se ha probado.
        TablaApuestas t(5, filas);
        // Every cell holds positions 1..5, which map to 28..32 in this base, so all rows are
        // all-high.
        for (int r = 1; r <= filas; ++r)
            for (int c = 1; c <= 5; ++c)
                t.celda(r, c) = static_cast<std::uint8_t>(c);
        const auto base = Base({28, 29, 30, 31, 32});
        AjustesFiltros a;
        a.Altos[0] = 1;
        std::array<bool, NumeroFiltros> on{};
        on[FiltroAltosBajos] = true;
        on[FiltroSumas] = true; // sin intervalos: no recorre la tabla ni cede
        std::vector<std::uint8_t> eliminadas(static_cast<std::size_t>(filas), 0);
        std::array<std::int32_t, NumeroFiltros> cuentas{};
        ProgresoAnotador progreso;
        progreso.marcas = &eliminadas;
        // Every row is rejected, so the total returned equals the row count.
        QCOMPARE(PasadaFiltros(t, base, a, on, eliminadas, cuentas, progreso), filas);
        QCOMPARE(progreso.marcadasAlCeder, marcadasAlCeder);
        // The last row is still marked after the yield just before it, so the pass runs to the
        // end.
        QCOMPARE(eliminadas.back(), std::uint8_t{1});
    }

    // Las filas ya marcadas no se vuelven a contar y la cesión no depende de ellas.
    void lasMarcadasNoSeMiran() {
        TablaApuestas t;
        GenerarSistemaTotal(12, t); // 792 filas
        const auto base = Base({28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39});
        std::vector<std::uint8_t> eliminadas(792, 0);
        // Rows 0, 3, 6, ... are marked in advance, which is 264 of 792. The filter must return
        // only the 528 rows it marks itself.
        for (std::size_t i = 0; i < eliminadas.size(); i += 3)
            eliminadas[i] = 1;
        AjustesFiltros a;
        a.Altos[0] = 1;
        ProgresoNulo progreso;
        ApuestasFiltradas apuestas{t, base, eliminadas, progreso};
        QCOMPARE(FiltrarAltosBajos(apuestas, a), 792 - 264);
        QVERIFY(std::all_of(eliminadas.begin(), eliminadas.end(), [](std::uint8_t m) { return m == 1; }));
    }

    // La pasada rápida marca y cuenta exactamente lo mismo que la versión directa sobre ajustes variados.
    void igualQueLaVersionDirecta() {
        // 16 numbers give C(16,5) = 4368 rows. The fixed seed makes every run use the same 400
        // draws.
        const auto base = Base({2, 5, 9, 10, 11, 17, 20, 27, 28, 33, 38, 41, 44, 50, 51, 54});
        TablaApuestas t;
        GenerarSistemaTotal(static_cast<int>(base.size()), t);
        Aleatorio azar;
        azar.reiniciar(20261212);
        ProgresoNulo progreso;
        // Para que la comparación diga algo: cada filtro marca en bastantes pruebas y a menudo queda algo.
        std::array<int, NumeroFiltros> conMarcas{};
        int conSupervivientes = 0;
        for (int prueba = 0; prueba < 400; ++prueba) {
            const AjustesFiltros a = AjustesAlAzar(azar, base);
            std::array<bool, NumeroFiltros> on{};
            for (bool& b : on)
                b = Moneda(azar, 0.5);
            const Pasada rapida = Pasar(t, base, a, on, progreso);
            Pasada directa;
            // Unlike Pasar, the direct counters start at 0. Equal arrays therefore also require
            // the fast pass to overwrite every -1.
            directa.eliminadas.assign(rapida.eliminadas.size(), 0);
            directa.total = directo::Pasada(t, base, a, on, directa.eliminadas, directa.cuentas, progreso);
            // Marks and counters are compared before the totals, so a failure names the trial that
            // differs.
            if (rapida.eliminadas != directa.eliminadas || rapida.cuentas != directa.cuentas)
                QFAIL(qPrintable(QStringLiteral("difiere en la prueba %1").arg(prueba)));
            QCOMPARE(rapida.total, directa.total);
            for (int f = 0; f < NumeroFiltros; ++f)
                conMarcas[f] += rapida.cuentas[f] > 0;
            conSupervivientes += rapida.total < t.filas();
        }
        // Each filter must mark in at least 20 of the 400 trials, and at least 100 trials must
        // keep some row.
        for (int f = 0; f < NumeroFiltros; ++f)
            QVERIFY2(conMarcas[f] >= 20, Descripcion(f).id);
        QVERIFY(conSupervivientes >= 100);
    }

    void compactar_data() {
        QTest::addColumn<QList<int>>("marcas");
        QTest::newRow("ninguna marcada") << QList<int>{0, 0, 0, 0};
        QTest::newRow("todas marcadas") << QList<int>{1, 1, 1, 1};
        QTest::newRow("la última marcada") << QList<int>{0, 0, 0, 1};
        // Any nonzero mark, here 2, counts as marked.
        QTest::newRow("alternas, con marcas distintas de 1") << QList<int>{2, 0, 1, 0};
        QList<int> tramos;
        for (int i = 0; i < 203; ++i)
            tramos << ((i % 29 < 11 || i % 7 == 3) ? 1 : 0);
        QTest::newRow("tramos largos dentro y fuera") << tramos;
        QList<int> finMarcado(100, 0);
        for (int i = 60; i < 100; ++i)
            finMarcado[i] = 1;
        QTest::newRow("todo el final marcado") << finMarcado;
    }
    void compactar() {
        QFETCH(QList<int>, marcas);
        TablaApuestas t(5, marcas.size());
        TablaApuestas esperado(5);
        for (int r = 1; r <= marcas.size(); ++r) {
            for (int c = 1; c <= 5; ++c)
                t.celda(r, c) = static_cast<std::uint8_t>(r * 5 + c);
            if (!marcas[r - 1]) esperado.anadirFila(t.fila(r));
        }
        std::vector<std::uint8_t> eliminadas(marcas.begin(), marcas.end());
        // The third argument is the number of kept rows. The compacted table must equal the
        // unmarked rows in their original order.
        QCOMPARE(CompactarSistema(t, eliminadas, esperado.filas()), esperado);
    }

    // "Calcular" lleva a la sesión lo que marca la pasada: contadores y sistema condicionado.
    void calcularUsaLaPasada() {
        Sesion s;
        // Four lows (1..4) and four highs (28..31) are marked. Altos accepts only a count of 2,
        // which keeps C(4,3)×C(4,2) = 4×6 = 24 of C(8,5) = 56, and marks 32.
        for (const int n : {1, 2, 3, 4, 28, 29, 30, 31})
            s.numeroMarcado[n] = true;
        s.claveMarcada[3] = true;
        s.ajustesFiltros.Altos = {0, 0, 1, 0, 0, 0}; // dos altos
        s.filtroEncendido[FiltroAltosBajos] = true;
        s.filtroEncendido[FiltroSumas] = true;
        ProgresoNulo progreso;
        const ResultadoCalculo r = Calcular(s, progreso);
        QVERIFY(r.estado == ResultadoCalculo::Estado::Hecho);
        const std::int64_t quedan = Binomial(4, 3) * Binomial(4, 2);
        QCOMPARE(s.apuestasCondicionadas, quedan);
        QCOMPARE(s.EliminadasPorFiltro[FiltroAltosBajos], static_cast<std::int32_t>(Binomial(8, 5) - quedan));
        // Sums is on but has no intervals, so it is credited with nothing.
        QCOMPARE(s.EliminadasPorFiltro[FiltroSumas], 0);
        QCOMPARE(s.SistemaCondicionado.filas(), quedan);
        QVERIFY(!s.SistemaCompleto);
        for (std::int64_t i = 1; i <= quedan; ++i) {
            int altos = 0;
            for (int c = 1; c <= 5; ++c)
                altos += s.NumerosBase[s.SistemaCondicionado.celda(i, c) - 1] > 27;
            QCOMPARE(altos, 2);
        }
    }
};

QTEST_GUILESS_MAIN(tst_pasadafiltros)
#include "tst_pasadafiltros.moc"
