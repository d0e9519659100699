// Cobertura explícita: llega a tamaños conocidos (comprobados aparte, fila a fila), respeta los costes, dice
// cuando no hay solución, la misma semilla da lo mismo y para cuando se le pide.
#include "busqueda/CoberturaExplicita.h"

#include <QTest>

using namespace sortivex;

namespace {

// Todos los subconjuntos de k elementos de 0..v-1, como máscaras, en orden creciente.
std::vector<unsigned> Subconjuntos(int v, int k) {
    std::vector<unsigned> s;
    for (unsigned m = 0; m < (1u << v); ++m)
        if (__builtin_popcount(m) == k) s.push_back(m);
    return s;
}

// Filas = grupos de t números de v; columnas = apuestas de 5 números que los contienen.
ProblemaCobertura Tripletas(int v, int t, std::vector<unsigned>& columnas, std::vector<unsigned>& filas) {
    filas = Subconjuntos(v, t);
    columnas = Subconjuntos(v, 5);
    ProblemaCobertura p;
    p.filas = int(filas.size());
    for (unsigned c : columnas) {
        p.filasDe.emplace_back();
        for (int r = 0; r < p.filas; ++r)
            if ((filas[r] & c) == filas[r]) p.filasDe.back().push_back(r);
    }
    return p;
}

} // namespace

class tst_cobertura_explicita : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void tamanoConocido_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("tamano");
        QTest::newRow("tríos de 7") << 7 << 3 << 5;
        QTest::newRow("tríos de 9") << 9 << 3 << 12;
        QTest::newRow("parejas de 10") << 10 << 2 << 6;
    }
    // La cobertura se comprueba con las máscaras, sin las listas del problema.
    void tamanoConocido() {
        QFETCH(int, v);
        QFETCH(int, t);
        QFETCH(int, tamano);
        std::vector<unsigned> columnas, filas;
        const ProblemaCobertura p = Tripletas(v, t, columnas, filas);
        OpcionesCobertura o;
        o.segundos = 0;
        o.pasos = 200000;
        const ResultadoCobertura r = CubrirExplicito(p, {}, o);
        QVERIFY(r.completa);
        QCOMPARE(r.coste, std::int64_t(tamano));
        QCOMPARE(r.columnas.size(), std::size_t(tamano));
        QVERIFY(std::is_sorted(r.columnas.begin(), r.columnas.end()));
        for (unsigned f : filas)
            QVERIFY(std::any_of(r.columnas.begin(), r.columnas.end(),
                                [&](int c) { return (columnas[c] & f) == f; }));
    }

    // Una columna que lo cubre todo pero cuesta más que tres baratas que también lo cubren; el inicio
    // dado (la cara) se mejora, y una fila que nada cubre deja el resultado incompleto.
    void costes() {
        ProblemaCobertura p;
        p.filas = 3;
        p.filasDe = {{0, 1, 2}, {0}, {1}, {2}, {0, 1}};
        p.coste = {5, 1, 1, 1, 3};
        OpcionesCobertura o;
        o.segundos = 0;
        o.pasos = 1000;
        ResultadoCobertura r = CubrirExplicito(p, {0}, o);
        QVERIFY(r.completa);
        QCOMPARE(r.coste, std::int64_t(3));
        QCOMPARE(r.columnas, (std::vector<int>{1, 2, 3}));

        p.filas = 4;
        r = CubrirExplicito(p, {}, o);
        QVERIFY(!r.completa);
    }

    void mismaSemillaMismoResultado() {
        std::vector<unsigned> columnas, filas;
        const ProblemaCobertura p = Tripletas(11, 3, columnas, filas);
        for (int hilos : {1, 2}) {
            OpcionesCobertura o;
            o.segundos = 0;
            o.pasos = 3000;
            o.hilos = hilos;
            o.semilla = 7;
            const ResultadoCobertura a = CubrirExplicito(p, {}, o);
            const ResultadoCobertura b = CubrirExplicito(p, {}, o);
            QVERIFY(a.completa);
            QCOMPARE(a.columnas, b.columnas);
            QCOMPARE(a.pasos, std::int64_t(3000) * hilos);
        }
    }

    // Sin tope de tiempo ni de pasos, la bandera la para (se levanta en el primer aviso de mejora) y
    // queda una cobertura completa.
    void separa() {
        std::vector<unsigned> columnas, filas;
        const ProblemaCobertura p = Tripletas(12, 3, columnas, filas);
        std::atomic<bool> parar{false};
        std::int64_t avisado = -1;
        OpcionesCobertura o;
        o.segundos = 0;
        o.parar = &parar;
        o.mejora = [&](std::int64_t coste) {
            avisado = coste;
            parar = true;
        };
        const ResultadoCobertura r = CubrirExplicito(p, {}, o);
        QVERIFY(r.completa);
        QCOMPARE(r.coste, avisado);
    }
};

QTEST_GUILESS_MAIN(tst_cobertura_explicita)
#include "tst_cobertura_explicita.moc"
