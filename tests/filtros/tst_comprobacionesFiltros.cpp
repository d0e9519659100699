// Lo que los diálogos de filtro comprueban al cerrarse, la colocación de los subgrupos y la limpieza de
// números que ya no están en la base.
#include "Entorno.h"
#include "filtros/ComprobacionesFiltros.h"
#include "nucleo/Mensaje.h"

#include <QTest>
#include <initializer_list>

using Cajas5 = std::array<QString, 5>;
using Cajas6 = std::array<QString, 6>;
// Registers the box arrays as metatypes so they can be data columns.
Q_DECLARE_METATYPE(Cajas5)
Q_DECLARE_METATYPE(Cajas6)

namespace {

// Same helpers as in ConjuntosPrueba.h, kept local to this test.
ConjuntoAciertos Aciertos(std::initializer_list<int> cuentas) {
    ConjuntoAciertos c{};
    for (const int h : cuentas)
        c[h] = 1;
    return c;
}
ConjuntoNumeros Numeros(std::initializer_list<int> numeros) {
    ConjuntoNumeros n{};
    for (const int k : numeros)
        n[k] = 1;
    return n;
}
// Maps a 1-based group and position to the flat index. For example, group 3 position 4 becomes 2 *
// SubgruposPorGrupo + 3.
ConjuntoNumeros& Subgrupo(AjustesFiltros& a, int grupo, int posicion) {
    return a.NumerosSubgrupo[(grupo - 1) * SubgruposPorGrupo + posicion - 1];
}

} // namespace

class PruebaComprobaciones : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Five boxes on each side: four rows for consecutive gaps and a fifth for the whole span.
    void distancias_data() {
        QTest::addColumn<Cajas5>("minimos");
        QTest::addColumn<Cajas5>("maximos");
        QTest::addColumn<bool>("ordenadas");
        QTest::addColumn<QString>("error");
        const Cajas5 ceros{"0", "0", "0", "0", "0"};
        QTest::newRow("todo a cero se acepta") << ceros << ceros << false << QString();
        // A blank minimum is reported before a blank maximum, even when the blank maximum sits in
        // an earlier box.
        QTest::newRow("un mínimo en blanco (solo espacios) da el 50")
            << Cajas5{"0", " ", "0", "0", "0"} << Cajas5{"", "0", "0", "0", "0"} << false << Mensaje(50);
        QTest::newRow("un máximo en blanco da el 51")
            << ceros << Cajas5{"0", "0", "0", "0", ""} << false << Mensaje(51);
        // Box index 1 is named as numbers 2 and 3, so box k names numbers k+1 and k+2.
        QTest::newRow("máximo menor que el mínimo en la fila 2-3 nombra la fila")
            << Cajas5{"1", "5", "0", "0", "0"} << Cajas5{"1", "4", "0", "0", "0"} << false
            << Mensaje(52) + QStringLiteral("(números 2 y 3)");
        QTest::newRow("la fila general se nombra como del 1 al 5")
            << Cajas5{"0", "0", "0", "0", "9"} << Cajas5{"0", "0", "0", "0", "8"} << false
            << Mensaje(52) + QStringLiteral("(números del 1 al 5)");
        QTest::newRow("mínimo igual al máximo se acepta")
            << Cajas5{"1", "0", "0", "0", "4"} << Cajas5{"1", "0", "0", "0", "4"} << false << QString();
        // With sorting on, setting only the first row is refused.
        QTest::newRow("ordenadas con solo la fila 1-2 da el 56")
            << Cajas5{"1", "0", "0", "0", "0"} << Cajas5{"1", "0", "0", "0", "0"} << true << Mensaje(56);
        QTest::newRow("sin ordenar, una sola fila se acepta")
            << Cajas5{"1", "0", "0", "0", "0"} << Cajas5{"1", "0", "0", "0", "0"} << false << QString();
        // With sorting on, the widths maximum minus minimum must not decrease from row to row.
        // Here they are 5, 3, 8, 9, and 5 > 3 fails. The next row's widths 0, 4, 9, 19 pass.
        QTest::newRow("ordenadas con diferencias 5, 3, 8, 9 da el 57")
            << Cajas5{"1", "1", "1", "1", "0"} << Cajas5{"6", "4", "9", "10", "0"} << true << Mensaje(57);
        QTest::newRow("ordenadas con diferencias 0, 4, 9, 19 se acepta")
            << Cajas5{"1", "1", "1", "1", "0"} << Cajas5{"1", "5", "10", "20", "0"} << true << QString();
        QTest::newRow("ordenadas con las cuatro filas a cero se acepta")
            << ceros << ceros << true << QString();
    }
    void distancias() {
        QFETCH(Cajas5, minimos);
        QFETCH(Cajas5, maximos);
        QFETCH(bool, ordenadas);
        QFETCH(QString, error);
        QCOMPARE(ComprobarDistancias(minimos, maximos, ordenadas), error);
    }

    // Returns the maximum minus the minimum as parsed, negative when they are reversed, and no
    // value for a blank box. -99 only marks a missing result.
    void diferenciaDistancia() {
        QCOMPARE(DiferenciaDistancia(QStringLiteral("3"), QStringLiteral("10")).value_or(-99), 7);
        QCOMPARE(DiferenciaDistancia(QStringLiteral("10"), QStringLiteral("3")).value_or(-99), -7);
        QVERIFY(!DiferenciaDistancia(QStringLiteral(" "), QStringLiteral("3")).has_value());
    }

    void sumas_data() {
        QTest::addColumn<Cajas6>("minimos");
        QTest::addColumn<Cajas6>("maximos");
        QTest::addColumn<QString>("error");
        const Cajas6 ceros{"0", "0", "0", "0", "0", "0"};
        QTest::newRow("todo a cero se acepta") << ceros << ceros << QString();
        // 15 and 260 are the inclusive limits of an interval.
        QTest::newRow("15 y 260 se aceptan aunque el mensaje diga mayor y menor")
            << Cajas6{"15", "0", "0", "0", "0", "0"} << Cajas6{"260", "0", "0", "0", "0", "0"} << QString();
        QTest::newRow("una caja en blanco da el 23")
            << ceros << Cajas6{"0", "0", "", "0", "0", "0"} << Mensaje(23);
        QTest::newRow("mínimo 10 da el 20")
            << Cajas6{"10", "0", "0", "0", "0", "0"} << Cajas6{"100", "0", "0", "0", "0", "0"} << Mensaje(20);
        // A 0 minimum beside a set maximum counts as below 15.
        QTest::newRow("solo el máximo puesto también exige mínimo de 15")
            << ceros << Cajas6{"0", "0", "0", "0", "0", "100"} << Mensaje(20);
        QTest::newRow("máximo 261 da el 21")
            << Cajas6{"15", "0", "0", "0", "0", "0"} << Cajas6{"261", "0", "0", "0", "0", "0"} << Mensaje(21);
        QTest::newRow("máximo menor que el mínimo da el 22")
            << Cajas6{"0", "150", "0", "0", "0", "0"} << Cajas6{"0", "100", "0", "0", "0", "0"}
            << Mensaje(22);
        // Intervals are checked in order, so the second interval's reversed range is reported
        // before the third's low minimum and the sixth's blank box.
        QTest::newRow("el primer intervalo que falla manda")
            << Cajas6{"0", "150", "10", "0", "0", "0"} << Cajas6{"0", "100", "100", "0", "0", ""}
            << Mensaje(22);
    }
    void sumas() {
        QFETCH(Cajas6, minimos);
        QFETCH(Cajas6, maximos);
        QFETCH(QString, error);
        QCOMPARE(ComprobarSumas(minimos, maximos), error);
    }

    // One range for the sum of final digits. A blank minimum is reported first even when the
    // maximum is blank too.
    void sumaTerminaciones_data() {
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("error");
        QTest::newRow("0 y 45 se aceptan") << "0"
                                           << "45" << QString();
        QTest::newRow("iguales se aceptan") << "20"
                                            << "20" << QString();
        QTest::newRow("mínimo en blanco da el 53") << " "
                                                   << "" << Mensaje(53);
        QTest::newRow("máximo en blanco da el 54") << "3"
                                                   << "" << Mensaje(54);
        QTest::newRow("máximo menor da el 55") << "21"
                                               << "20" << Mensaje(55);
    }
    void sumaTerminaciones() {
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(QString, error);
        QCOMPARE(ComprobarSumaTerminaciones(minimo, maximo), error);
    }

    // Group numbers are 1-based in the message and 0-based in the arrays. Numbers without aciertos
    // fail, and so do aciertos without numbers.
    void grupos_data() {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<bool>("conNumeros");
        QTest::addColumn<bool>("conAciertos");
        QTest::addColumn<QString>("error");
        QTest::newRow("grupo con números y aciertos se acepta") << 5 << true << true << QString();
        QTest::newRow("grupo 7 con aciertos y sin números")
            << 7 << false << true
            << QStringLiteral("ERROR en GRUPO7 : No ha marcado ningún número y hay aciertos seleccionados");
        QTest::newRow("grupo 120 con números y sin aciertos")
            << 120 << true << false
            << QStringLiteral("ERROR en GRUPO120 : Debe rellenar al menos un acierto");
    }
    void grupos() {
        QFETCH(int, grupo);
        QFETCH(bool, conNumeros);
        QFETCH(bool, conAciertos);
        QFETCH(QString, error);
        AjustesFiltros a;
        if (conNumeros) a.NumerosGrupo[grupo - 1] = Numeros({1, 2, 3});
        if (conAciertos) a.AciertosGrupo[grupo - 1] = Aciertos({0});
        QCOMPARE(ComprobarGrupos(a), error);
    }
    // Groups are checked in ascending order, so group 2 is reported ahead of group 9.
    void gruposElPrimeroQueFallaManda() {
        AjustesFiltros a;
        a.NumerosGrupo[8] = Numeros({4});      // grupo 9 sin aciertos
        a.AciertosGrupo[1] = Aciertos({0, 1}); // grupo 2 sin números
        QCOMPARE(
            ComprobarGrupos(a),
            QStringLiteral("ERROR en GRUPO2 : No ha marcado ningún número y hay aciertos seleccionados"));
    }

    // All rows use group 3. Conditions may not outnumber active subgroups, even when there are
    // none. Active subgroups need at least one condition, and an empty group passes.
    void gruposRelacionados_data() {
        QTest::addColumn<int>("subgrupos");
        QTest::addColumn<int>("condiciones");
        QTest::addColumn<QString>("error");
        QTest::newRow("sin nada se acepta") << 0 << 0 << QString();
        QTest::newRow("dos subgrupos y dos condiciones se aceptan") << 2 << 2 << QString();
        QTest::newRow("dos condiciones y un subgrupo da el 43")
            << 1 << 2
            << QStringLiteral("ERROR en GRUPO3 : No puede haber más condiciones que subgrupos activados");
        QTest::newRow("condición sin subgrupos da el 43")
            << 0 << 1
            << QStringLiteral("ERROR en GRUPO3 : No puede haber más condiciones que subgrupos activados");
        QTest::newRow("subgrupo sin condiciones da el 44")
            << 1 << 0
            << QStringLiteral(
                   "ERROR en GRUPO3 : Si activa un subgrupo, debe de haber al menos una condición marcada");
    }
    void gruposRelacionados() {
        QFETCH(int, subgrupos);
        QFETCH(int, condiciones);
        QFETCH(QString, error);
        AjustesFiltros a;
        // Subgrupos en los últimos puestos y condiciones en los primeros: la cuenta no mira el sitio.
        for (int p = 0; p < subgrupos; ++p)
            Subgrupo(a, 3, 4 - p) = Numeros({10 + p});
        // Conditions fill the first places of group 3, index 2 in AciertosCondicion.
        for (int k = 0; k < condiciones; ++k)
            a.AciertosCondicion[2][k] = Aciertos({1});
        QCOMPARE(ComprobarGruposRelacionados(a), error);
    }

    // Active subgroups of every group move to the front in their order, and the freed places are
    // emptied.
    void compactarSubgrupos_data() {
        QTest::addColumn<QList<int>>("puestos");
        QTest::newRow("paneles 2 y 4 pasan a 1 y 2") << QList<int>{2, 4};
        QTest::newRow("solo el 4 pasa a 1") << QList<int>{4};
        QTest::newRow("1, 3 y 4 pasan a 1, 2 y 3") << QList<int>{1, 3, 4};
        QTest::newRow("ya en su sitio no se mueven") << QList<int>{1, 2};
        QTest::newRow("un grupo vacío sigue vacío") << QList<int>{};
    }
    void compactarSubgrupos() {
        QFETCH(QList<int>, puestos);
        AjustesFiltros a;
        // Each subgroup holds its own place number plus 50, so moved contents can be told apart.
        // For {2, 4}, place 1 must end up holding {2, 50}, place 2 {4, 50}, and places 3 and 4
        // empty.
        for (int p : puestos)
            Subgrupo(a, 2, p) = Numeros({p, 50});
        a.AciertosCondicion[1][3] = Aciertos({2});
        Subgrupo(a, 1, 3) = Numeros({7}); // otro grupo, también se compacta
        CompactarSubgrupos(a);
        for (int i = 0; i < SubgruposPorGrupo; ++i) {
            const ConjuntoNumeros esperado =
                i < puestos.size() ? Numeros({puestos[i], 50}) : ConjuntoNumeros{};
            QVERIFY2(Subgrupo(a, 2, i + 1) == esperado, qPrintable(QStringLiteral("puesto %1").arg(i + 1)));
        }
        QCOMPARE(a.AciertosCondicion[1][3], Aciertos({2})); // las condiciones no se mueven
        QVERIFY(Subgrupo(a, 1, 1) == Numeros({7}));
        QVERIFY(!Activo(Subgrupo(a, 1, 3)));
    }

    // The base is indexed by the number itself, 0 to 54. Only 5 is outside it, so 5 is removed and
    // true is returned. A second call changes nothing and returns false.
    void quitarFueraDeBase() {
        std::array<bool, 55> base{};
        base[3] = base[12] = base[54] = true;
        ConjuntoNumeros numeros = Numeros({3, 5, 12, 54});
        QVERIFY(QuitarFueraDeBase(numeros, base));
        QVERIFY(numeros == Numeros({3, 12, 54}));
        QVERIFY(!QuitarFueraDeBase(numeros, base));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(PruebaComprobaciones)
#include "tst_comprobacionesFiltros.moc"
