// Construcciones de sistemas completos desde diseños de partes: cada regla en casos pequeños, contada
// con el contador de la búsqueda (independiente del de la biblioteca); el mejor reparto; y las recetas
// de la biblioteca, que se construyen desde sus partes y bajan cuando baja una parte.
#include "Entorno.h"
#include "disenos/Biblioteca.h"
#include "disenos/Partes.h"
#include "nucleo/Combinatoria.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <map>

namespace {

TablaApuestas Total(int n) {
    TablaApuestas t;
    GenerarSistemaTotal(n, t);
    return t;
}

// Las partes de la clase, hechas por el voraz.
TablaApuestas PartesVoraces(ClaseParte clase, int n, const std::vector<int>& tamanos, bool quitarUna) {
    std::map<int, DisenoParte> partes;
    for (const int s : tamanos)
        if (s > 5) partes[s] = VorazParte(clase, s);
    if (quitarUna) partes.begin()->second.bloques.pop_back();
    return PorPartes(clase, n, tamanos, [&](int v) { return &partes.at(v); });
}

} // namespace

class tst_construcciones : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void partesDelVoraz_data() {
        QTest::addColumn<int>("clase");
        QTest::addColumn<int>("v");
        QTest::newRow("tríos de 9") << int(ClaseParte::Tres) << 9;
        QTest::newRow("parejas de 11") << int(ClaseParte::Dos) << 11;
        QTest::newRow("bloques de 4 de 10") << int(ClaseParte::Cuatro) << 10;
        QTest::newRow("bloques de 3 de 10") << int(ClaseParte::Trios) << 10;
    }
    // El voraz cubre lo suyo y sin su último bloque ya no (el voraz quita los que sobran); sin el último
    // número sigue cubriendo los v − 1, con bloques del mismo tamaño y no más.
    void partesDelVoraz() {
        QFETCH(int, clase);
        QFETCH(int, v);
        DisenoParte d = VorazParte(ClaseParte(clase), v);
        QVERIFY(!d.bloques.empty());
        QCOMPARE(DescubiertosParte(d), std::int64_t(0));
        const DisenoParte menor = ParteSinElUltimo(d);
        QCOMPARE(menor.v, v - 1);
        QVERIFY(menor.bloques.size() <= d.bloques.size());
        for (const std::uint64_t b : menor.bloques)
            QCOMPARE(std::popcount(b), TamanoBloque(ClaseParte(clase)));
        QCOMPARE(DescubiertosParte(menor), std::int64_t(0));
        d.bloques.pop_back();
        QVERIFY(DescubiertosParte(d) > 0);
    }

    void orbitasDelGiro_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("fijos");
        QTest::addColumn<int>("tamano");
        // Los tamaños más pequeños posibles (la cota de Schönheim): 8 apuestas con 8 números, 68 con 17.
        QTest::newRow("tríos de 8, una órbita") << 8 << 0 << 8;
        QTest::newRow("tríos de 17, cuatro órbitas") << 17 << 0 << 68;
    }
    // Por órbitas del giro con pasos fijos: el diseño cubre, llega al tamaño conocido y es el mismo con
    // la misma semilla.
    void orbitasDelGiro() {
        QFETCH(int, v);
        QFETCH(int, fijos);
        QFETCH(int, tamano);
        const std::optional<DisenoParte> d = BuscarParteCiclica(ClaseParte::Tres, v, fijos, 0, 20000, 7);
        QVERIFY(d.has_value());
        QCOMPARE(DescubiertosParte(*d), std::int64_t(0));
        QCOMPARE(static_cast<int>(d->bloques.size()), tamano);
        QCOMPARE(BuscarParteCiclica(ClaseParte::Tres, v, fijos, 0, 20000, 7)->bloques, d->bloques);
    }

    // Con otro grupo que el giro: cuatro ciclos de 4 que giran a la vez y dos fijos dan los 94 tríos de 18
    // de la cota (un giro de 17 con uno fijo no baja de 102), y MejorPartePorOrbitas lo elige.
    void orbitasDeOtroGrupo() {
        OpcionesOrbitas o;
        o.soloGrupos = {"cíclico 17 + 1 fijo", "4 ciclos de 4 + 2 fijos"};
        o.segundosPorGrupo = o.segundosFinal = 0;
        o.pasosPorGrupo = 200000;
        o.finalistas = 0;
        std::vector<std::string> probados;
        const std::optional<DisenoParte> d = MejorPartePorOrbitas(
            ClaseParte::Tres, 18, o, [&](const std::string& g, std::int64_t) { probados.push_back(g); });
        QCOMPARE(probados.size(), std::size_t(2));
        QVERIFY(d.has_value());
        QCOMPARE(DescubiertosParte(*d), std::int64_t(0));
        QCOMPARE(static_cast<int>(d->bloques.size()), 94);
    }

    void reglas_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("n");
        QTest::addColumn<std::vector<int>>("tamanos");
        // Justa: sin un bloque de una parte ya no cubre (la apuesta de una parte pequeña lleva números
        // de otra, y puede cubrir lo que falta).
        QTest::addColumn<bool>("justa");
        QTest::newRow("3 (n-2) en dos partes de 7") << 2 << 14 << std::vector<int>{7, 7} << true;
        QTest::newRow("3 (n-2) con una parte de 2 sin apuestas") << 2 << 10 << std::vector<int>{8, 2} << true;
        QTest::newRow("3 (n-2) con una parte pequeña") << 2 << 12 << std::vector<int>{8, 4} << false;
        QTest::newRow("2 (n-3) en cuatro partes") << 3 << 26 << std::vector<int>{7, 7, 6, 6} << true;
        QTest::newRow("2 (n-3) en tres partes") << 3 << 20 << std::vector<int>{8, 7, 5} << false;
    }
    // Cinco números en dos partes dejan tres en una (y en cuatro, dos): el diseño cubre el sistema
    // completo.
    void reglas() {
        QFETCH(int, tipo);
        QFETCH(int, n);
        QFETCH(std::vector<int>, tamanos);
        QFETCH(bool, justa);
        const ClaseParte clase = tipo == 2 ? ClaseParte::Tres : ClaseParte::Dos;
        const TablaApuestas d = PartesVoraces(clase, n, tamanos, false);
        QVERIFY(d.filas() > 0);
        QCOMPARE(ContarCubiertas(Total(n), n, d, tipo), Binomial(n, 5));
        const TablaApuestas menos = PartesVoraces(clase, n, tamanos, true);
        if (justa) QVERIFY(ContarCubiertas(Total(n), n, menos, tipo) < Binomial(n, 5));
    }

    // "4 (n-1)" fijando el número 11: el diseño de 10 más los bloques de 4 de 10 con el 11.
    void fijandoUno() {
        const TablaApuestas menor = VorazSistemaCompleto(1, 10);
        DisenoParte cuatro = VorazParte(ClaseParte::Cuatro, 10);
        const TablaApuestas d = FijandoUno(menor, cuatro);
        QCOMPARE(d.filas(), menor.filas() + static_cast<std::int64_t>(cuatro.bloques.size()));
        QCOMPARE(ContarCubiertas(Total(11), 11, d, 1), Binomial(11, 5));
        cuatro.bloques.pop_back();
        QVERIFY(ContarCubiertas(Total(11), 11, FijandoUno(menor, cuatro), 1) < Binomial(11, 5));
    }

    // Los bloques de 4 de 11 números fijando el 11: los de 10 y los tríos de 10 con el 11.
    void cuatroFijandoUno() {
        const DisenoParte cuatro = VorazParte(ClaseParte::Cuatro, 10);
        DisenoParte trios = VorazParte(ClaseParte::Trios, 10);
        const DisenoParte d = CuatroFijandoUno(cuatro, trios);
        QCOMPARE(d.v, 11);
        QCOMPARE(d.bloques.size(), cuatro.bloques.size() + trios.bloques.size());
        QCOMPARE(DescubiertosParte(d), std::int64_t(0));
        trios.bloques.pop_back();
        QVERIFY(DescubiertosParte(CuatroFijandoUno(cuatro, trios)) > 0);
    }

    void mejorReparto_data() {
        QTest::addColumn<int>("clase");
        QTest::addColumn<int>("n");
        QTest::addColumn<std::vector<int>>("reparto");
        QTest::newRow("30 en 17 + 13") << int(ClaseParte::Tres) << 30 << std::vector<int>{17, 13};
        QTest::newRow("34 en 17 + 17") << int(ClaseParte::Tres) << 34 << std::vector<int>{17, 17};
        QTest::newRow("7: una apuesta y dos números sueltos")
            << int(ClaseParte::Tres) << 7 << std::vector<int>{5, 2};
        QTest::newRow("sin partes para 40") << int(ClaseParte::Tres) << 40 << std::vector<int>{};
        QTest::newRow("2 (n-3) de 8: una apuesta")
            << int(ClaseParte::Dos) << 8 << std::vector<int>{5, 1, 1, 1};
    }
    void mejorReparto() {
        QFETCH(int, clase);
        QFETCH(int, n);
        QFETCH(std::vector<int>, reparto);
        // Tamaños de 3-coberturas de 13, 14 y 17 números (y más caros los demás).
        const std::map<int, std::int64_t> tamanos = {{13, 34}, {14, 43}, {15, 55}, {16, 65}, {17, 68}};
        const auto tamanoDe = [&](int v) -> std::int64_t {
            const auto it = tamanos.find(v);
            return it == tamanos.end() ? (v < 13 ? 1000 : -1) : it->second;
        };
        QCOMPARE(MejorReparto(ClaseParte(clase), n, ClaseParte(clase) == ClaseParte::Tres ? 2 : 4, tamanoDe),
                 reparto);
    }

    // Una receta se construye desde las partes del texto y se comprueba; cuando una parte baja, la
    // cuenta escrita de la receta baja con ella; una receta sin sus partes no da diseño.
    void recetasDeLaBiblioteca() {
        DisenoParte parte = VorazParte(ClaseParte::Tres, 7);
        // La misma con un bloque de más que no está.
        DisenoParte gorda = parte;
        for (std::int64_t r = 0; gorda.bloques.size() == parte.bloques.size(); ++r)
            if (std::find(parte.bloques.begin(), parte.bloques.end(), MascaraDeRango(r, 5)) ==
                parte.bloques.end())
                gorda.bloques.push_back(MascaraDeRango(r, 5));
        QVERIFY(gorda.bloques.size() == parte.bloques.size() + 1);
        std::optional<QByteArray> texto = TextoConParte("# comentario\n", gorda);
        QVERIFY(texto.has_value());
        QVERIFY(!DisenoVerificado(*texto, 2, 14));
        texto = TextoConDiseno(*texto, {2, 14, {}, "construccion", "=7+7"});
        QVERIFY(texto.has_value());
        const std::int64_t antes = DisenoVerificado(*texto, 2, 14)->filas();
        QCOMPARE(antes, 2 * static_cast<std::int64_t>(gorda.bloques.size()));
        QVERIFY(texto->contains("2 14 " + QByteArray::number(antes) + " =7+7 construccion\n"));

        texto = TextoConParte(*texto, parte);
        QVERIFY(texto.has_value());
        QVERIFY(texto->startsWith("# comentario\n"));
        const std::optional<TablaApuestas> despues = DisenoVerificado(*texto, 2, 14);
        QCOMPARE(despues->filas(), antes - 2);
        QVERIFY(texto->contains("2 14 " + QByteArray::number(antes - 2) + " =7+7 construccion\n"));
        QCOMPARE(ContarCubiertas(Total(14), 14, *despues, 2), Binomial(14, 5));
        // Ni una parte igual ni una que no cubre.
        QVERIFY(!TextoConParte(*texto, parte));
        DisenoParte rota = parte;
        rota.bloques.pop_back();
        QVERIFY(!TextoConParte(*texto, rota));

        // "=f" sin el diseño de bloques de 4 no construye nada; con él, cubre.
        std::optional<QByteArray> f = TextoConDiseno("", {1, 9, VorazSistemaCompleto(1, 9), "voraz", {}});
        QVERIFY(f.has_value());
        QVERIFY(!TextoConDiseno(*f, {1, 10, {}, "construccion", "=f"}));
        f = TextoConParte(*f, VorazParte(ClaseParte::Cuatro, 9));
        f = TextoConDiseno(*f, {1, 10, {}, "construccion", "=f"});
        QVERIFY(f.has_value());
        const std::optional<DisenoBiblioteca> d = DisenoCompletoVerificado(*f, 1, 10);
        QVERIFY(d.has_value());
        QCOMPARE(TextoMetodo(*d), QStringLiteral("fijando uno"));
        QCOMPARE(ContarCubiertas(Total(10), 10, d->apuestas, 1), Binomial(10, 5));
        // Recetas mal escritas: partes que no suman n, "=f" en otro tipo.
        QVERIFY(!DisenoVerificado(*texto + "2 15 10 =7+7\n", 2, 15));
        QVERIFY(!DisenoVerificado(*f + "2 10 10 =f\n", 2, 10));
    }
};

QTEST_GUILESS_MAIN(tst_construcciones)
#include "tst_construcciones.moc"
