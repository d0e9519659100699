// Búsqueda por órbitas: los grupos tienen el orden que deben (el cuerpo y los proyectivos bien hechos), el
// diseño llega a tamaños conocidos, cubre el sistema completo contado aparte y el grupo lo deja fijo.
#include "busqueda/Optimizacion.h"
#include "disenos/Orbitas.h"
#include "nucleo/Combinatoria.h"

#include <QTest>
#include <set>

namespace {

// Linear search by display name; the first match wins and nullptr comes back when no group has
// that name. The pointer points into the vector passed in, so each caller keeps `grupos` alive as
// a local for as long as it uses `g`.
const GrupoOrbitas* Buscar(const std::vector<GrupoOrbitas>& grupos, const QString& nombre) {
    for (const GrupoOrbitas& g : grupos)
        if (QString::fromStdString(g.nombre) == nombre) return &g;
    return nullptr;
}

// Full system of n numbers, used as the independent reference for ContarCubiertas: a design passes
// only when it covers all Binomial(n, 5) combinations of that system.
TablaApuestas Total(int n) {
    TablaApuestas t;
    GenerarSistemaTotal(n, t);
    return t;
}

} // namespace

class tst_orbitas : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The expected orders are plain products: 16·15 = 240, 8·7 = 56, 25·8 = 200, 14·13·12 = 2184,
    // 17·16·15 = 4080. The "especial" row is half of 2184.
    void ordenDelGrupo_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<int>("orden");
        QTest::newRow("tres ciclos") << 15 << "3 ciclos de 5" << 5;
        QTest::newRow("girando entre ciclos") << 15 << "3 ciclos de 5, girando entre ciclos" << 15;
        QTest::newRow("afín 16") << 16 << "afín 16 (15)" << 240;
        QTest::newRow("afín 8 y un fijo") << 9 << "afín 8 (7) + 1 fijo" << 56;
        QTest::newRow("afín 25, subgrupo") << 25 << "afín 25 (8)" << 200;
        QTest::newRow("proyectivo 13") << 14 << "proyectivo 13" << 2184;
        QTest::newRow("proyectivo especial 13") << 14 << "proyectivo especial 13" << 1092;
        QTest::newRow("proyectivo 16") << 17 << "proyectivo 16" << 4080;
    }
    void ordenDelGrupo() {
        QFETCH(int, n);
        QFETCH(QString, grupo);
        QFETCH(int, orden);
        const std::vector<GrupoOrbitas> grupos = GruposParaOrbitas(n);
        const GrupoOrbitas* g = Buscar(grupos, grupo);
        QVERIFY(g);
        // The cap of 100000 elements lies well above the largest expected order here (4080).
        QCOMPARE(ElementosGrupo(*g, 100000).size(), std::size_t(orden));
    }

    // Known sizes: 22 bets for type 1 on 11 numbers under the cyclic group, and 5 for type 2 on 11
    // numbers under two 4-cycles with three fixed points.
    void tamanoConocido_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<int>("tamano");
        QTest::newRow("«4 (n-1)» de 11") << 1 << 11 << "cíclico 11" << 22;
        QTest::newRow("«3 (n-2)» de 11") << 2 << 11 << "2 ciclos de 4 + 3 fijos" << 5;
    }
    void tamanoConocido() {
        QFETCH(int, tipo);
        QFETCH(int, n);
        QFETCH(QString, grupo);
        QFETCH(int, tamano);
        const std::vector<GrupoOrbitas> grupos = GruposParaOrbitas(n);
        const GrupoOrbitas* g = Buscar(grupos, grupo);
        QVERIFY(g);
        sortivex::OpcionesCobertura o;
        o.segundos = 0;
        o.pasos = 20000;
        const DisenoOrbitas d = CubrirPorOrbitas(tipo, *g, o);
        QVERIFY(d.completo);
        QCOMPARE(d.apuestas.filas(), std::int64_t(tamano));
        // A complete flag is not enough: coverage is recounted separately against the full system.
        QCOMPARE(ContarCubiertas(Total(n), n, d.apuestas, tipo), Binomial(n, 5));
        // Cada generador lleva cada apuesta a otra del diseño.
        std::set<std::vector<int>> filas;
        // Rows are read from 1 to filas(), five numbers each. The lookup below matches only if
        // each stored row is sorted ascending, since every image is sorted before the search.
        for (std::int64_t i = 1; i <= d.apuestas.filas(); ++i)
            filas.insert(std::vector<int>(d.apuestas.fila(i), d.apuestas.fila(i) + 5));
        // Generators are 0-based permutations, so number x maps to s[x-1]+1; for example, if s[0]
        // == 3, number 1 maps to 4. A design closed under every generator is closed under the
        // whole group.
        for (const auto& s : g->generadores)
            for (const auto& f : filas) {
                std::vector<int> imagen;
                for (int x : f)
                    imagen.push_back(s[static_cast<std::size_t>(x - 1)] + 1);
                std::sort(imagen.begin(), imagen.end());
                QVERIFY(filas.count(imagen));
            }
    }

    // Sin grupo, desde el sistema entero: quita lo que sobra hasta el tamaño conocido.
    void sinGrupo() {
        sortivex::OpcionesCobertura o;
        o.segundos = 0;
        o.pasos = 20000;
        // The last argument bounds the work. With 1'000'000 the search trims the full 9-number
        // system down to 9 bets; with 1000 it stops before reaching a complete design.
        const DisenoOrbitas d = CubrirSinGrupo(1, 9, Total(9), o, 1'000'000);
        QVERIFY(d.completo);
        QCOMPARE(d.apuestas.filas(), std::int64_t(9));
        QCOMPARE(ContarCubiertas(Total(9), 9, d.apuestas, 1), Binomial(9, 5));
        QVERIFY(!CubrirSinGrupo(1, 9, Total(9), o, 1000).completo);
    }

    // El recorrido de todos los grupos se queda con el más pequeño y da lo mismo con la misma semilla.
    void mejorDeTodos() {
        OpcionesOrbitas o;
        o.segundosPorGrupo = 0;
        o.segundosFinal = 0;
        o.pasosPorGrupo = 2000;
        o.pasosFinal = 20000;
        // Runs twice with the same options: the size, the bets and the chosen group must all
        // repeat.
        const DisenoOrbitas a = MejorPorOrbitas(1, 10, o);
        const DisenoOrbitas b = MejorPorOrbitas(1, 10, o);
        QVERIFY(a.completo);
        QCOMPARE(a.apuestas.filas(), std::int64_t(14));
        QCOMPARE(ContarCubiertas(Total(10), 10, a.apuestas, 1), Binomial(10, 5));
        QCOMPARE(a.apuestas, b.apuestas);
        QCOMPARE(a.grupo, b.grupo);
    }

    // Cada finalista corre sus vueltas: la primera desde las órbitas de la criba, las demás de nuevo y con
    // semillas que no repite ninguna otra prueba.
    void vueltasDeLaFinal() {
        const std::vector<GrupoOrbitas> grupos = GruposParaOrbitas(10, 0);
        QVERIFY(grupos.size() >= 2);
        OpcionesOrbitas o;
        o.finalistas = 1;
        o.vueltasFinal = 3;
        o.soloGrupos = {grupos[0].nombre, grupos[1].nombre};
        struct Llamada {
            std::size_t grupo;
            std::uint64_t semilla;
            std::vector<int> inicio;
            bool criba;
        };
        std::vector<Llamada> llamadas;
        CribarGrupos(grupos, o,
                     [&](std::size_t g, const sortivex::OpcionesCobertura& c, const std::vector<int>& inicio,
                         std::vector<int>* elegidas) -> std::int64_t {
                         llamadas.push_back({g, c.semilla, inicio, elegidas != nullptr});
                         if (elegidas) *elegidas = {static_cast<int>(g) + 7};
                         return g == 1 ? 5 : 9; // el segundo grupo es el finalista
                     });
        // Two screening calls (one per group in soloGrupos) plus three final rounds (vueltasFinal)
        // give 5.
        QCOMPARE(llamadas.size(), std::size_t(5));
        std::set<std::uint64_t> semillas;
        for (std::size_t i = 0; i < llamadas.size(); ++i) {
            // Only the first two calls, the screening ones, receive a non-null elegidas.
            QCOMPARE(llamadas[i].criba, i < 2);
            semillas.insert(llamadas[i].semilla);
        }
        QCOMPARE(semillas.size(), llamadas.size());
        QCOMPARE(llamadas[2].grupo, std::size_t(1));
        // The first final round starts from group 1's screening choice {8}; the later rounds start
        // empty.
        QCOMPARE(llamadas[2].inicio, std::vector<int>{8});
        for (std::size_t i = 3; i < 5; ++i) {
            QCOMPARE(llamadas[i].grupo, std::size_t(1));
            QVERIFY(llamadas[i].inicio.empty());
        }
    }
};

QTEST_GUILESS_MAIN(tst_orbitas)
#include "tst_orbitas.moc"
