// Los diez predicados sobre apuestas concretas, y CalcularFigura.
#include "ConjuntosPrueba.h"
#include "Entorno.h"
#include "filtros/Figura.h"
#include "filtros/Filtros.h"
#include "nucleo/Progreso.h"

#include <QTest>
#include <algorithm>
#include <initializer_list>

// Registers AjustesFiltros as a Qt metatype, which QTest::addColumn and QFETCH need in order to
// carry a whole settings object in each data row.
Q_DECLARE_METATYPE(AjustesFiltros)

namespace {

// Sets up the three columns that every filter's data table shares: the settings, the five-number
// bet, and whether the filter is expected to mark that bet.
void Columnas() {
    QTest::addColumn<AjustesFiltros>("ajustes");
    QTest::addColumn<QList<int>>("apuesta");
    QTest::addColumn<bool>("marcada");
}
// The bet is taken by value because the row stream needs a QList of its own.
void Fila(const char* nombre, const AjustesFiltros& a, QList<int> apuesta, bool marcada) {
    QTest::newRow(nombre) << a << apuesta << marcada;
}

// Pasa el filtro sobre una tabla de una apuesta con la base dada; devuelve si la marcó.
bool Marca(int filtro, const AjustesFiltros& a, const QList<int>& apuesta,
           const std::vector<std::uint8_t>& base) {
    // Builds a table with five columns and one row. Each cell holds the 1-based position of the
    // number in base, not the number itself. With base {4,6,10,20,30}, the number 10 is stored as
    // 3; with the full base 1..54 it is stored as 10. Every number of the bet must be in base, or
    // std::find returns end and the stored position falls past the base.
    TablaApuestas tabla(5, 1);
    for (int c = 0; c < 5; ++c) {
        const auto it = std::find(base.begin(), base.end(), static_cast<std::uint8_t>(apuesta[c]));
        tabla.celda(1, c + 1) = static_cast<std::uint8_t>(it - base.begin() + 1);
    }
    // There is one mark slot and it starts at 0, so the single row is a candidate for the filter.
    std::vector<std::uint8_t> eliminadas(1, 0);
    ProgresoNulo progreso;
    ApuestasFiltradas apuestas{tabla, base, eliminadas, progreso};
    // FiltrarPorIndice returns how many rows it marked. That value is checked against the flag, so
    // a filter that counts one thing and marks another shows up.
    const std::int32_t marcadas = FiltrarPorIndice(filtro, apuestas, a);
    // A mismatch only gives a warning here. The return below still needs both values to be 1, so a
    // mismatch also reads as "not marked".
    if (marcadas != eliminadas[0]) qWarning("el filtro devuelve %d y marca %d", marcadas, eliminadas[0]);
    return marcadas == 1 && eliminadas[0] == 1;
}

} // namespace

class tst_filtros : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Cada caso se prueba con la base de los 54 números y con una base de solo los cinco de la apuesta, en la
    // que las posiciones no coinciden con los números.
    void comprobar(int filtro) {
        // Runs the same row against two bases, so filters that read positions where they should
        // read numbers, or the other way round, fail on one of them.
        QFETCH(AjustesFiltros, ajustes);
        QFETCH(QList<int>, apuesta);
        QFETCH(bool, marcada);
        std::vector<std::uint8_t> todos(54);
        for (int k = 0; k < 54; ++k)
            todos[k] = static_cast<std::uint8_t>(k + 1);
        // The base holds the bet's five numbers in the bet's own order, so they get positions
        // 1..5. Every row lists its bet in ascending order.
        std::vector<std::uint8_t> solo(apuesta.begin(), apuesta.end());
        QCOMPARE(Marca(filtro, ajustes, apuesta, todos), marcada);
        QCOMPARE(Marca(filtro, ajustes, apuesta, solo), marcada);
    }

  private Q_SLOTS:
    // Each row gives how many of five numbers fall in each class, and the expected Figura (1..7, 0
    // for none). The array length varies, and empty classes anywhere are ignored. For example,
    // {1,1,2,1,0,...} holds 2,1,1,1, which is 2-1-1-1, figure 6. Rows whose counts do not total
    // five ({0,4}) or use six classes expect 0.
    void figura_data() {
        QTest::addColumn<QList<int>>("cuentas");
        QTest::addColumn<int>("figura");
        QTest::newRow("cinco en una clase") << QList<int>{0, 5, 0, 0, 0, 0} << 1;
        QTest::newRow("cuatro y uno") << QList<int>{0, 0, 0, 0, 4, 1} << 2;
        QTest::newRow("tres y dos") << QList<int>{2, 3} << 3;
        QTest::newRow("tres, uno y uno") << QList<int>{1, 0, 3, 1} << 4;
        QTest::newRow("dos, dos y uno") << QList<int>{2, 2, 0, 1} << 5;
        QTest::newRow("cuatro clases") << QList<int>{1, 1, 2, 1, 0, 0, 0, 0, 0, 0} << 6;
        QTest::newRow("cinco clases") << QList<int>{1, 1, 1, 1, 1, 0} << 7;
        QTest::newRow("una clase sin cinco no tiene figura") << QList<int>{0, 4} << 0;
        QTest::newRow("ninguna clase ocupada no tiene figura") << QList<int>{0, 0, 0} << 0;
        QTest::newRow("seis clases no tienen figura") << QList<int>{1, 1, 1, 1, 1, 1} << 0;
    }
    void figura() {
        QFETCH(QList<int>, cuentas);
        QFETCH(int, figura);
        std::vector<std::uint8_t> c(cuentas.begin(), cuentas.end());
        // CalcularFigura takes a raw pointer and a length. Its Figura result is cast to int to
        // compare with the column.
        QCOMPARE(static_cast<int>(CalcularFigura(c.data(), static_cast<int>(c.size()))), figura);
    }

    void textoFigura() {
        // Texts are expected in Figura order, so esperados[f - 1] belongs to figure f.
        const char* const esperados[] = {"5-0", "4-1", "3-2", "3-1-1", "2-2-1", "2-1-1-1", "1-1-1-1-1"};
        for (int f = 1; f <= 7; ++f)
            QCOMPARE(QString(TextoFigura(static_cast<Figura>(f))), QString(esperados[f - 1]));
    }

    // The sets passed to Aciertos are the accepted counts, and a bet whose count is not in an
    // active set is marked. The rows show that 1..27 count as low and 28..54 as high.
    void altosBajos_data() {
        Columnas();
        AjustesFiltros a;
        Fila("sin ajustes no marca", a, {28, 29, 30, 31, 32}, false);
        a.Altos = Aciertos({0});
        Fila("Altos {0}: el 27 cuenta como bajo", a, {1, 2, 3, 4, 27}, false);
        Fila("Altos {0}: el 28 cuenta como alto", a, {1, 2, 3, 4, 28}, true);
        // Resets to default settings so that sets from earlier rows do not carry into the next
        // group.
        a = {};
        a.Bajos = Aciertos({5});
        a.Altos = Aciertos({1});
        // Bajos {5} and Altos {1} are checked independently. 1 2 3 4 5 has five lows but zero
        // highs, so Altos rejects it. 1 2 3 4 28 has only four lows, so Bajos rejects it.
        Fila("Bajos {5} y Altos {1} marcan cinco bajos", a, {1, 2, 3, 4, 5}, true);
        Fila("Bajos {5} y Altos {1} marcan un alto", a, {1, 2, 3, 4, 28}, true);
        a = {};
        a.Bajos = Aciertos({2, 3});
        a.Altos = Aciertos({3});
        // 1 2 28 29 30 has two lows and three highs, and both counts are accepted. In the next
        // row, two highs fall outside Altos {3}.
        Fila("dos bajos y tres altos quedan", a, {1, 2, 28, 29, 30}, false);
        Fila("tres bajos y dos altos se marcan", a, {1, 2, 3, 28, 29}, true);
    }
    void altosBajos() { comprobar(FiltroAltosBajos); }

    void decenas_data() {
        Columnas();
        AjustesFiltros a;
        // Decenas[0] is the band 1..9. Accepting only 5 keeps 1 2 3 4 5; accepting {0..4} leaves
        // the count of 5 unaccepted and marks it.
        a.Decenas[0] = Aciertos({5});
        Fila("1 2 3 4 5 queda con Decena0109 {5}", a, {1, 2, 3, 4, 5}, false);
        a.Decenas[0] = Aciertos({0, 1, 2, 3, 4});
        Fila("1 2 3 4 5 se marca con Decena0109 {0,1,2,3,4}", a, {1, 2, 3, 4, 5}, true);
        a = {};
        // 40 44 47 50 fall in the fifth band (40..50) and 51 in the sixth (51..54), so counts of
        // four and one are both accepted.
        a.Decenas[4] = Aciertos({4});
        a.Decenas[5] = Aciertos({1});
        Fila("el 50 es de 40..50 y el 51 de 51..54", a, {40, 44, 47, 50, 51}, false);
        a = {};
        // FigurasDecenas {2} accepts only 4-1. The band split of 40 44 47 50 51 is 4-1, and 41..45
        // is 5-0.
        a.FigurasDecenas = Figuras({2});
        Fila("40 44 47 50 51 es 4-1", a, {40, 44, 47, 50, 51}, false);
        Fila("41 42 43 44 45 es 5-0 y se marca con solo 4-1", a, {41, 42, 43, 44, 45}, true);
        a.FigurasDecenas = Figuras({3});
        // 10 and 11 fall in the band 10..19, so 1 2 3 10 11 is 3-2 and 1 2 3 4 10 is 4-1.
        Fila("solo 3-2 deja una apuesta de tres y dos", a, {1, 2, 3, 10, 11}, false);
        Fila("solo 3-2 marca una de cuatro y uno", a, {1, 2, 3, 4, 10}, true);
        // Figure and band counts are separate checks, and failing either one marks. 1 2 10 20 30
        // has two in 1..9 but figure 2-1-1-1. 1 10 20 30 40 is 1-1-1-1-1 but has only one in 1..9.
        a.FigurasDecenas = Figuras({7});
        a.Decenas[0] = Aciertos({2});
        Fila("figura 7 y Decena0109 {2}: marca la figura", a, {1, 2, 10, 20, 30}, true);
        Fila("figura 7 y Decena0109 {2}: marca la decena", a, {1, 10, 20, 30, 40}, true);
        a = {};
        a.Decenas[5] = Aciertos({0});
        Fila("Decena5154 {0} deja una sin números de 51 a 54", a, {1, 10, 20, 30, 50}, false);
        Fila("Decena5154 {0} marca una con el 54", a, {1, 10, 20, 30, 54}, true);
    }
    void decenas() { comprobar(FiltroDecenas); }

    void distancias_data() {
        Columnas();
        AjustesFiltros a;
        // Row 0 bounds the gap between the smallest and the second smallest number. Min and max of
        // 1 keep 4,5 (gap 1) and mark 4,6 (gap 2).
        a.DistanciaMinima[0] = 1;
        a.DistanciaMaxima[0] = 1;
        Fila("fila 1-2 a 1-1 deja los dos menores seguidos", a, {4, 5, 10, 20, 30}, false);
        Fila("fila 1-2 a 1-1 marca un hueco de 2", a, {4, 6, 10, 20, 30}, true);
        // Rows 0..3 bound the four consecutive gaps. 5 12 13 30 31 has gaps 7,1,17,1, and in bet
        // order the first gap of 7 exceeds [1,1].
        const int minimos[] = {1, 1, 1, 1}, maximos[] = {1, 5, 10, 20};
        for (int r = 0; r < 4; ++r)
            a.DistanciaMinima[r] = minimos[r], a.DistanciaMaxima[r] = maximos[r];
        Fila("5 12 13 30 31 sin ordenar se marca por el 7", a, {5, 12, 13, 30, 31}, true);
        // With DistanciasOrdenadas the gaps are sorted first: 1,1,7,17 against the maxima
        // 1,5,10,20. Every gap fits, so the bet stays.
        a.DistanciasOrdenadas = 1;
        Fila("5 12 13 30 31 ordenadas 1 1 7 17 queda", a, {5, 12, 13, 30, 31}, false);
        a = {};
        // Row 4 bounds the spread, largest minus smallest. 7..11 spans 4 and stays; 7 8 9 10 12
        // spans 5 and is marked.
        a.DistanciaMinima[4] = 4;
        a.DistanciaMaxima[4] = 4;
        Fila("fila 1-5 a 4-4 deja cinco seguidos", a, {7, 8, 9, 10, 11}, false);
        Fila("fila 1-5 a 4-4 marca extensión 5", a, {7, 8, 9, 10, 12}, true);
        a.DistanciasOrdenadas = 1;
        // The spread stays the same under DistanciasOrdenadas, so 7..11 still fits [4,4].
        Fila("la extensión no se ordena", a, {7, 8, 9, 10, 11}, false);
        a = {};
        // Only the maximum of row 3 is set. That is enough to activate the row, and the last gap
        // of 4 in 1 2 3 4 8 exceeds 3.
        a.DistanciaMaxima[3] = 3;
        Fila("fila activa solo por su máximo", a, {1, 2, 3, 4, 8}, true);
    }
    void distancias() { comprobar(FiltroDistancias); }

    void grupos_data() {
        Columnas();
        AjustesFiltros a;
        // A group pairs a number set with accepted hit counts. With 1..6 and {2,3}, bets holding
        // zero, one or four of those numbers are marked.
        a.NumerosGrupo[0] = Rango(1, 6);
        a.AciertosGrupo[0] = Aciertos({2, 3});
        Fila("dos del grupo quedan", a, {1, 2, 10, 20, 30}, false);
        Fila("tres del grupo quedan", a, {1, 2, 3, 20, 30}, false);
        Fila("uno del grupo se marca", a, {1, 10, 20, 30, 40}, true);
        Fila("cuatro del grupo se marcan", a, {1, 2, 3, 4, 30}, true);
        Fila("ninguno del grupo se marca", a, {10, 20, 30, 40, 50}, true);
        a = {};
        // Two groups are checked together, and a bet that fails either one is marked.
        a.NumerosGrupo[0] = Rango(1, 10);
        a.AciertosGrupo[0] = Aciertos({1});
        a.NumerosGrupo[1] = Rango(11, 20);
        a.AciertosGrupo[1] = Aciertos({1});
        Fila("uno en cada grupo queda", a, {1, 11, 30, 40, 50}, false);
        Fila("dos en el primer grupo se marca", a, {1, 2, 11, 30, 40}, true);
        Fila("ninguno en el segundo grupo se marca", a, {1, 30, 40, 50, 54}, true);
        a = {};
        // Every bet holds five numbers of 1..54, so accepting only 0 marks all bets.
        a.NumerosGrupo[5] = Rango(1, 54);
        a.AciertosGrupo[5] = Aciertos({0});
        Fila("{0} con todos los números marca", a, {1, 2, 3, 4, 5}, true);
        a = {};
        // Index 119 shows that the 120th group is checked too.
        a.NumerosGrupo[119] = Numeros({7});
        a.AciertosGrupo[119] = Aciertos({0});
        Fila("el grupo 120 también se aplica", a, {7, 8, 9, 10, 11}, true);
        a = {};
        // A group with numbers but an empty accepted set accepts no count, so every bet is marked.
        a.NumerosGrupo[2] = Numeros({53});
        Fila("un grupo con números y sin aciertos marca todo", a, {1, 2, 3, 4, 5}, true);
        a = {};
        // Accepted counts without numbers do not make up a group, so nothing is marked.
        a.AciertosGrupo[2] = Aciertos({1});
        Fila("aciertos sin números no definen grupo", a, {1, 2, 3, 4, 5}, false);
    }
    void grupos() { comprobar(FiltroGrupos); }

    void paresImpares_data() {
        Columnas();
        AjustesFiltros a;
        // ParesActivos holds the accepted counts of even numbers.
        a.ParesActivos = Aciertos({0});
        Fila("{0} deja cinco impares", a, {1, 3, 5, 7, 9}, false);
        Fila("{0} marca un par", a, {1, 3, 5, 7, 10}, true);
        a.ParesActivos = Aciertos({5});
        Fila("{5} deja cinco pares", a, {2, 4, 6, 8, 54}, false);
        Fila("{5} marca cuatro pares", a, {2, 4, 6, 8, 53}, true);
    }
    void paresImpares() { comprobar(FiltroParesImpares); }

    void seguidos_data() {
        Columnas();
        AjustesFiltros a;
        // NumerosSeguidos holds the accepted lengths of the longest run of consecutive values. 1 2
        // 3 7 9 has a run of 3, which {1} rejects.
        a.NumerosSeguidos = Aciertos({1});
        Fila("1 2 3 7 9 se marca con {1}", a, {1, 2, 3, 7, 9}, true);
        // 1 3 5 7 9 have consecutive positions in the five-number base, yet its longest run by
        // value is 1. This row catches code that reads positions.
        Fila("seguidos en posición pero no en número no cuentan", a, {1, 3, 5, 7, 9}, false);
        a.NumerosSeguidos = Aciertos({3});
        Fila("1 2 3 7 9 queda con {3}", a, {1, 2, 3, 7, 9}, false);
        a.NumerosSeguidos = Aciertos({5});
        Fila("cinco seguidos quedan con {5}", a, {1, 2, 3, 4, 5}, false);
        a = {};
        // FigurasSeguidos uses the split into runs: 1 2 3 | 7 | 9 is 3-1-1, figure 4.
        a.FigurasSeguidos = Figuras({4});
        Fila("1 2 3 7 9 es 3-1-1", a, {1, 2, 3, 7, 9}, false);
        a.FigurasSeguidos = Figuras({5});
        Fila("1 2 3 7 9 se marca con solo 2-2-1", a, {1, 2, 3, 7, 9}, true);
        Fila("5 6 20 21 40 es 2-2-1", a, {5, 6, 20, 21, 40}, false);
        // Both criteria are active here. 5 6 20 21 40 passes the figure 2-2-1, but its longest run
        // of 2 is not in {3}.
        a.NumerosSeguidos = Aciertos({3});
        Fila("5 6 20 21 40 tiene el tramo más largo de 2", a, {5, 6, 20, 21, 40}, true);
    }
    void seguidos() { comprobar(FiltroSeguidos); }

    void sumas_data() {
        Columnas();
        AjustesFiltros a;
        // A sum is kept when it lies inside any active interval, ends included. 10+20+30+40+50 =
        // 150 falls between [15,100] and [200,260].
        a.SumaMinima[0] = 15, a.SumaMaxima[0] = 100;
        a.SumaMinima[1] = 200, a.SumaMaxima[1] = 260;
        Fila("suma 150 entre los intervalos se marca", a, {10, 20, 30, 40, 50}, true);
        Fila("suma 100 queda", a, {10, 15, 20, 25, 30}, false);
        Fila("suma 200 queda", a, {30, 35, 40, 45, 50}, false);
        Fila("suma 260 queda", a, {50, 51, 52, 53, 54}, false);
        a = {};
        // Only the sixth interval is active, and it is enough to filter. 1+2+3+4+5 = 15 stays and
        // 1+2+3+4+6 = 16 is marked.
        a.SumaMinima[5] = 15, a.SumaMaxima[5] = 15;
        Fila("15-15 en el sexto intervalo deja 1 2 3 4 5", a, {1, 2, 3, 4, 5}, false);
        Fila("15-15 marca 1 2 3 4 6", a, {1, 2, 3, 4, 6}, true);
    }
    void sumas() { comprobar(FiltroSumas); }

    void terminaciones_data() {
        Columnas();
        AjustesFiltros a;
        // Terminations are the last digits. With default settings, sums of 0 and of 45 (9×5, the
        // largest possible) both stay.
        Fila("10 20 30 40 50 suma 0 y queda por defecto", a, {10, 20, 30, 40, 50}, false);
        Fila("9 19 29 39 49 suma 45 y queda por defecto", a, {9, 19, 29, 39, 49}, false);
        a.SumaTerminacionesMaximo = 44;
        Fila("máximo 44 marca la suma 45", a, {9, 19, 29, 39, 49}, true);
        a = {};
        // Figures over last digits: 10..50 all end in 0 (5-0). 1 11 23 34 45 has two ending in 1,
        // which is 2-1-1-1 and outside {7}.
        a.FigurasTerminaciones = Figuras({1});
        Fila("10 20 30 40 50 es 5-0", a, {10, 20, 30, 40, 50}, false);
        a.FigurasTerminaciones = Figuras({7});
        Fila("1 12 23 34 45 es 1-1-1-1-1", a, {1, 12, 23, 34, 45}, false);
        Fila("solo 1-1-1-1-1 marca 1 11 23 34 45", a, {1, 11, 23, 34, 45}, true);
        a = {};
        a.SumaTerminacionesMinimo = 15, a.SumaTerminacionesMaximo = 15;
        Fila("1 12 23 34 45 suma 15", a, {1, 12, 23, 34, 45}, false);
        a.SumaTerminacionesMinimo = 20, a.SumaTerminacionesMaximo = 20;
        // The last digits of 1 2 3 5 9 sum to 20. Those of 1 12 23 34 45 sum to 1+2+3+4+5 = 15.
        Fila("20-20 deja una suma de 20", a, {1, 2, 3, 5, 9}, false);
        Fila("20-20 marca una suma de 15", a, {1, 12, 23, 34, 45}, true);
        a = {};
        // No sum of last digits exceeds 45, so a minimum of 46 marks every bet.
        a.SumaTerminacionesMinimo = 46;
        Fila("un mínimo por encima de 45 marca todo", a, {9, 19, 29, 39, 49}, true);
        a = {};
        // TerminadosEn[d] holds the accepted counts of numbers ending in d.
        a.TerminadosEn[0] = Aciertos({0});
        Fila("terminados en 0 {0} deja una sin ceros", a, {1, 2, 3, 4, 5}, false);
        Fila("terminados en 0 {0} marca una con el 10", a, {1, 2, 3, 4, 10}, true);
        a = {};
        a.TerminadosEn[1] = Aciertos({2});
        Fila("terminados en 1 {2} deja dos unos", a, {1, 11, 20, 30, 40}, false);
        Fila("terminados en 1 {2} marca uno solo", a, {1, 2, 3, 4, 5}, true);
        Fila("terminados en 1 {2} marca ninguno", a, {2, 3, 4, 5, 6}, true);
    }
    void terminaciones() { comprobar(FiltroTerminaciones); }

    void gruposRelacionados_data() {
        Columnas();
        AjustesFiltros a;
        // Subgroups are stored four per related group, at NumerosSubgrupo[g*4+s], with conditions
        // at AciertosCondicion[g][c]. The rows show that conditions are matched to subgroups in
        // any assignment, not by index: one in A and two in B also satisfies {2},{1}.
        a.NumerosSubgrupo[0] = Rango(1, 9);
        a.NumerosSubgrupo[1] = Rango(10, 19);
        a.AciertosCondicion[0][0] = Aciertos({2});
        a.AciertosCondicion[0][1] = Aciertos({1});
        Fila("dos en A y uno en B queda", a, {3, 7, 12, 30, 40}, false);
        Fila("uno en A y dos en B queda", a, {3, 12, 15, 30, 40}, false);
        Fila("tres en A y ninguno en B se marca", a, {3, 7, 8, 30, 40}, true);
        a.AciertosCondicion[0][0] = Aciertos({1, 2});
        a.AciertosCondicion[0][1] = Aciertos({2});
        // 1 2 10 has two in A and one in B. A first try that gives {1,2} to A leaves {2} for B,
        // which fails; assigning {1,2} to B and {2} to A succeeds.
        Fila("{1,2} y {2} se cumplen volviendo atrás", a, {1, 2, 10, 30, 40}, false);
        Fila("{1,2} y {2} sin ningún dos se marca", a, {1, 10, 30, 40, 50}, true);
        a = {};
        a.NumerosSubgrupo[0] = Rango(1, 9);
        // The only condition sits in slot 2 and is still paired with the lone subgroup. 10 20 30
        // 40 50 has none of 1..9, so {0} keeps it.
        a.AciertosCondicion[0][2] = Aciertos({0});
        Fila("un subgrupo y {0} deja las que no tienen sus números", a, {10, 20, 30, 40, 50}, false);
        Fila("un subgrupo y {0} marca las que tienen uno", a, {9, 20, 30, 40, 50}, true);
        // Two conditions and a single subgroup cannot all be matched, so every bet is marked.
        a.AciertosCondicion[0][0] = Aciertos({0, 1});
        Fila("más condiciones que subgrupos marca todo", a, {10, 20, 30, 40, 50}, true);
        a = {};
        a.NumerosSubgrupo[0] = Rango(1, 9);
        Fila("un subgrupo sin condiciones marca todo", a, {10, 20, 30, 40, 50}, true);
        a = {};
        // Slot 4 is the first subgroup of the second related group, and it is checked even though
        // the first related group is empty.
        a.NumerosSubgrupo[4] = Rango(1, 9);
        a.AciertosCondicion[1][0] = Aciertos({0});
        Fila("tras un grupo 1 vacío se aplica el grupo 2 (marca)", a, {1, 10, 20, 30, 40}, true);
        Fila("tras un grupo 1 vacío se aplica el grupo 2 (queda)", a, {10, 20, 30, 40, 50}, false);
        a = {};
        // 159 is 39*4+3, the last slot of the 40th related group. The bet lacks 54, its count of 0
        // is not in {1}, and it is marked.
        a.NumerosSubgrupo[159] = Numeros({54});
        a.AciertosCondicion[39][3] = Aciertos({1});
        Fila("el grupo 40 se aplica con huecos delante", a, {1, 2, 3, 4, 5}, true);
        a = {};
        // Subgroups in slots 1 and 3, with conditions in slots 0 and 2, behave as two subgroups
        // and two conditions. In the second row, A holds 1 and B holds 0, and no assignment
        // satisfies {2},{1}.
        a.NumerosSubgrupo[1] = Rango(1, 9);
        a.NumerosSubgrupo[3] = Rango(10, 19);
        a.AciertosCondicion[0][0] = Aciertos({2});
        a.AciertosCondicion[0][2] = Aciertos({1});
        Fila("subgrupos 2 y 4 sin compactar cuentan como los activos", a, {3, 7, 12, 30, 40}, false);
        Fila("subgrupos 2 y 4 sin compactar marcan", a, {3, 30, 40, 50, 54}, true);
    }
    void gruposRelacionados() { comprobar(FiltroGruposRelacionados); }

    void posiciones_data() {
        Columnas();
        AjustesFiltros a;
        Fila("sin bolas no marca", a, {1, 2, 3, 4, 5}, false);
        // NumerosBola[k] holds the numbers accepted at sorted position k. Here the smallest number
        // must be 1, 2 or 3.
        a.NumerosBola[0] = Numeros({1, 2, 3});
        Fila("BOLA 1 {1,2,3} deja el menor 3", a, {3, 10, 20, 30, 40}, false);
        Fila("BOLA 1 {1,2,3} marca el menor 4", a, {4, 10, 20, 30, 40}, true);
        a = {};
        a.NumerosBola[4] = Numeros({54});
        Fila("BOLA 5 {54} deja las del 54", a, {1, 2, 3, 4, 54}, false);
        Fila("BOLA 5 {54} marca las demás", a, {1, 2, 3, 4, 53}, true);
        a = {};
        // The second smallest number is never 1, so the set {1} marks every bet. The same
        // reasoning applies to 54 as the smallest number below.
        a.NumerosBola[1] = Numeros({1});
        Fila("BOLA 2 {1} marca todo", a, {1, 2, 3, 4, 5}, true);
        a = {};
        a.NumerosBola[0] = Numeros({54});
        Fila("BOLA 1 con números que no pueden ir primero marca", a, {1, 2, 3, 4, 5}, true);
    }
    void posiciones() { comprobar(FiltroPosiciones); }
};

QTEST_GUILESS_MAIN(tst_filtros)
#include "tst_filtros.moc"
