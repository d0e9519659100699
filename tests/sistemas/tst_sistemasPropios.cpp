// Sistemas propios en el motor: números de origen con sus porcentajes, correspondencia por orden
// ascendente y por combos, traslado de un sistema pequeño hecho a mano y las comprobaciones de salida.
#include "Entorno.h"
#include "ficheros/CombinacionXML.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Mensaje.h"
#include "sistemas/SistemasPropios.h"

#include <QTest>
#include <initializer_list>

namespace {

// Marks are indexed by the number itself and value-initialized to false, so only the listed
// entries end up true.
MarcasNumeros Numeros(std::initializer_list<int> lista) {
    MarcasNumeros marcas{};
    for (int n : lista)
        marcas[static_cast<std::size_t>(n)] = true;
    return marcas;
}

MarcasClaves Claves(std::initializer_list<int> lista) {
    MarcasClaves marcas{};
    for (int c : lista)
        marcas[static_cast<std::size_t>(c)] = true;
    return marcas;
}

// Builds a six-column table with values cut to bytes. The sixth column carries the key, as in
// SistemaPequeno.
TablaApuestas Tabla(std::initializer_list<std::array<int, 6>> filas) {
    TablaApuestas tabla(6);
    for (const auto& f : filas) {
        std::array<std::uint8_t, 6> bytes{};
        for (std::size_t i = 0; i < 6; ++i)
            bytes[i] = static_cast<std::uint8_t>(f[i]);
        tabla.anadirFila(bytes.data());
    }
    return tabla;
}

// Sistema propio sobre 1..6 (clave 3 en el fichero): tres apuestas.
TablaApuestas SistemaPequeno() {
    return Tabla({{1, 2, 3, 4, 5, 3}, {1, 2, 3, 4, 6, 3}, {2, 3, 4, 5, 6, 3}});
}

} // namespace

class PruebaSistemasPropios : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void origenConSusPorcentajes() {
        std::array<std::int32_t, 55> numeros{};
        std::array<std::int32_t, 10> claves{};
        numeros[7] = 1;  // 1 de 8 apuestas: 12,5
        numeros[12] = 8; // todas: 100
        numeros[30] = 3; // 37,5
        numeros[41] = 1;
        claves[0] = 8;
        // The last argument is the number of bets the appearance counts refer to, so 1 of 8 gives
        // 12,5 % and 8 of 8 gives 100 %.
        const OrigenSistema origen = AnalizarOrigen(numeros, claves, 8);
        QCOMPARE(origen.cuantosNumeros(), 4);
        QVERIFY(origen.numeros[7] && origen.numeros[12] && origen.numeros[30] && origen.numeros[41]);
        // Each line holds a two-digit number, the percentage with a decimal comma (no decimals for
        // 100) and CRLF, in ascending number order.
        QCOMPARE(origen.lineas, QStringLiteral("07-12,5%\r\n12-100%\r\n30-37,5%\r\n41-12,5%\r\n"));
        QCOMPARE(origen.clavesDistintas, 1);
        QVERIFY(origen.claves[0]);
        // Dos decimales: 1 de 3 y 2 de 3.
        QCOMPARE(PorcentajeApariciones(1, 3), 33.33);
        QCOMPARE(PorcentajeApariciones(2, 3), 66.67);
        QCOMPARE(TextoPorcentaje(PorcentajeApariciones(1, 3)), QStringLiteral("33,33"));
    }

    void trasladoPorOrdenAscendente() {
        const auto origen = Numeros({1, 2, 3, 4, 5, 6});
        // The list is given out of order, but matching by order pairs origin 1 with the smallest
        // destination 10 and origin 6 with 54.
        const auto destino = Numeros({54, 10, 20, 30, 40, 50});
        const TablaCorrespondencia tabla = CorrespondenciaPorOrden(origen, destino);
        QCOMPARE(int(tabla[1]), 10);
        QCOMPARE(int(tabla[6]), 54);
        // Origin numbers that are not marked map to 0.
        QCOMPARE(int(tabla[7]), 0);
        // The last argument replaces the key column, so the file's key 3 becomes 7 in every
        // translated row.
        const ResultadoTraslado r = TrasladarSistema(SistemaPequeno(), tabla, 7);
        QVERIFY(r.correcto);
        // Ascending matching keeps each row in order, so no row needs re-sorting.
        QCOMPARE(r.reordenadas, 0);
        QCOMPARE(r.SistemaDestino,
                 Tabla({{10, 20, 30, 40, 50, 7}, {10, 20, 30, 40, 54, 7}, {20, 30, 40, 50, 54, 7}}));
    }

    void trasladoPorOrdenElegidoOrdenaCadaApuesta() {
        // 1→54, 2→50, 3→40, 4→30, 5→20, 6→10: el orden elegido invierte cada apuesta.
        const auto destino = Numeros({10, 20, 30, 40, 50, 54});
        OrigenElegido elegido{};
        elegido[54] = 1;
        elegido[50] = 2;
        elegido[40] = 3;
        elegido[30] = 4;
        elegido[20] = 5;
        elegido[10] = 6;
        elegido[11] = 1; // combo de un número no marcado: no cuenta
        // Every marked destination has a distinct combo from 1 to 6, so the check passes despite
        // the stray entry for 11.
        QVERIFY(chequearCOMBOS(destino, elegido));
        const TablaCorrespondencia tabla = CorrespondenciaPorCombos(destino, elegido);
        QCOMPARE(int(tabla[1]), 54);
        QCOMPARE(int(tabla[6]), 10);
        const ResultadoTraslado r = TrasladarSistema(SistemaPequeno(), tabla, 0);
        QVERIFY(r.correcto);
        // Every row comes out reversed, e.g. {1,2,3,4,5} becomes {54,50,40,30,20}, so all three
        // are sorted again before being stored.
        QCOMPARE(r.reordenadas, 3);
        QCOMPARE(r.SistemaDestino,
                 Tabla({{20, 30, 40, 50, 54, 0}, {10, 30, 40, 50, 54, 0}, {10, 20, 30, 40, 50, 0}}));
    }

    // Origins 1..5 map to 11..15 but 6 has no destination, which gives error 35 and an empty
    // result.
    void unaTablaQueNoSirveNoDaApuestas() {
        TablaCorrespondencia incompleta{};
        for (int o = 1; o <= 5; ++o)
            incompleta[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(o + 10);
        ResultadoTraslado r = TrasladarSistema(SistemaPequeno(), incompleta, 1);
        QVERIFY(!r.correcto);
        QCOMPARE(r.error, Mensaje(35));
        QCOMPARE(r.SistemaDestino.filas(), 0);
        TablaCorrespondencia repetida = incompleta;
        // Origin 6 now shares destination 11 with origin 1, which gives error 36.
        repetida[6] = 11;
        r = TrasladarSistema(SistemaPequeno(), repetida, 1);
        QVERIFY(!r.correcto);
        QCOMPARE(r.error, Mensaje(36));
    }

    void comboRepetido() {
        OrigenElegido elegido{};
        elegido[10] = 3;
        elegido[20] = 3;
        elegido[30] = 4;
        // Going by these asserts, index and result sit one below the number: 19 is number 20,
        // whose combo 3 is shared with number 10 at index 9. Number 30's combo 4 is unique, so it
        // gives -1.
        QCOMPARE(ComboRepetido(elegido, 19), 9);
        QCOMPARE(ComboRepetido(elegido, 29), -1);
        QCOMPARE(ComboRepetido(elegido, 0), -1); // su entrada es la 0
    }

    void comprobaciones_data() {
        QTest::addColumn<qint64>("cargadas");
        QTest::addColumn<int>("origenes"); // 1..origenes
        QTest::addColumn<int>("destinos"); // los primeros de 10, 20, 30, 40, 50, 54
        QTest::addColumn<QList<int>>("claves");
        QTest::addColumn<bool>("elegirOrden");
        QTest::addColumn<bool>("combosLlenos");
        QTest::addColumn<int>("mensaje"); // 0 = pasa
        QTest::addColumn<int>("tipo");
        const QList<int> una{7}, dos{2, 5}, ninguna{};
        const int error = int(TipoMensaje::Error), aviso = int(TipoMensaje::Aviso);
        QTest::newRow("sin apuestas cargadas, aunque todo lo demás falle")
            << qint64(0) << 6 << 2 << dos << true << false << 32 << error;
        QTest::newRow("más destinos que orígenes")
            << qint64(3) << 5 << 6 << una << false << true << 33 << error;
        QTest::newRow("menos destinos que orígenes")
            << qint64(3) << 6 << 5 << una << false << true << 33 << error;
        // Both two keys and no key give warning 11, not an error.
        QTest::newRow("dos claves de destino") << qint64(3) << 6 << 6 << dos << false << true << 11 << aviso;
        QTest::newRow("ninguna clave de destino")
            << qint64(3) << 6 << 6 << ninguna << false << true << 11 << aviso;
        QTest::newRow("combos encendidos con un destino sin origen")
            << qint64(3) << 6 << 6 << una << true << false << 35 << error;
        // With combo selection off, the cleared combo is not looked at and the check passes.
        QTest::newRow("combos apagados: su contenido no cuenta")
            << qint64(3) << 6 << 6 << una << false << false << 0 << 0;
        QTest::newRow("combos completos") << qint64(3) << 6 << 6 << una << true << true << 0 << 0;
    }

    void comprobaciones() {
        QFETCH(qint64, cargadas);
        QFETCH(int, origenes);
        QFETCH(int, destinos);
        QFETCH(QList<int>, claves);
        QFETCH(bool, elegirOrden);
        QFETCH(bool, combosLlenos);
        QFETCH(int, mensaje);
        QFETCH(int, tipo);
        MarcasNumeros origen{};
        for (int n = 1; n <= origenes; ++n)
            origen[static_cast<std::size_t>(n)] = true;
        const int todos[6] = {10, 20, 30, 40, 50, 54};
        MarcasNumeros destino{};
        OrigenElegido elegido{};
        for (int i = 0; i < destinos; ++i) {
            destino[static_cast<std::size_t>(todos[i])] = true;
            // Each destination gets combo i+1, so full combos number the destinations 1..destinos
            // in ascending order.
            elegido[static_cast<std::size_t>(todos[i])] = static_cast<std::uint8_t>(i + 1);
        }
        // Clears the combo of the last destination to leave one destination without an origin.
        if (!combosLlenos) elegido[static_cast<std::size_t>(todos[destinos - 1])] = 0;
        MarcasClaves marcas{};
        for (int c : claves)
            marcas[static_cast<std::size_t>(c)] = true;
        const Comprobacion c = ComprobarSalida(cargadas, origen, destino, marcas, elegirOrden, elegido);
        QCOMPARE(c.correcto, mensaje == 0);
        // Passing cases return no message, so only failing ones check the text and type.
        if (mensaje == 0) return;
        QCOMPARE(c.texto, Mensaje(static_cast<std::int16_t>(mensaje)));
        QCOMPARE(int(c.tipo), tipo);
    }

    void claveDestinoEsLaMayorMarcada() {
        // With no keys marked the destination key is 0. Otherwise it is the highest marked key,
        // e.g. 5 out of {2, 5}.
        QCOMPARE(ClaveDestino(Claves({})), 0);
        QCOMPARE(ClaveDestino(Claves({4})), 4);
        QCOMPARE(ClaveDestino(Claves({2, 5})), 5);
    }

    void azarDaNNumerosDistintos() {
        Aleatorio azar;
        for (int n : {1, 8, 54}) {
            azar.reiniciar(static_cast<std::uint32_t>(n));
            // The count of marks must equal n, including the extremes 1 and 54.
            QCOMPARE(ContarMarcas(NumerosAlAzar(n, azar)), n);
        }
        // La misma semilla, los mismos números.
        azar.reiniciar(99);
        const auto a = NumerosAlAzar(8, azar);
        azar.reiniciar(99);
        QCOMPARE(NumerosAlAzar(8, azar), a);
    }

    void combinacionDeUnaBaseXML() {
        const CombinacionXML c =
            LeerCombinacionXML(QStringLiteral(SORTIVEX_DATOS_PRUEBA "/sistema_destino.xml"));
        QVERIFY(!c.errorFichero);
        QVERIFY(c.hayCombinacion);
        // 0 y 55 no son números de la rejilla: se pasan por alto.
        QCOMPARE(NumerosMarcados(c.numeros), (std::vector<std::uint8_t>{10, 20, 30, 40, 50, 54}));
        QCOMPARE(c.claves, Claves({7}));
        // A file that is not a valid combination sets errorFichero and yields no combination.
        const CombinacionXML mala = LeerCombinacionXML(QStringLiteral(SORTIVEX_DATOS_PRUEBA "/cli_mal.txt"));
        QVERIFY(mala.errorFichero);
        QVERIFY(!mala.hayCombinacion);
    }
};

QTEST_GUILESS_MAIN(PruebaSistemasPropios)
#include "tst_sistemasPropios.moc"
