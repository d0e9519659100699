// Disposición de los boletos: cruces en sus casillas, apuestas por boleto, último boleto incompleto,
// opciones de cabecera, barras, clave e información, y las comprobaciones de boletos con sus mensajes.
#include "impresion/DisposicionBoleto.h"
#include "nucleo/Mensaje.h"

#include <QTest>
#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Tabla de N apuestas hechas a mano: la fila r es r, r+1, r+2, r+3, 54 con clave r mod 10.
TablaApuestas TablaPrueba(int n) {
    // The table starts with six columns and no rows, and each anadirFila call appends one row, so
    // row r holds bet r. With n = 20 the largest number is 23, and the keys run 1 to 9, then 0,
    // and end on 0 again at row 20.
    TablaApuestas tabla(6);
    for (int r = 1; r <= n; ++r) {
        const std::uint8_t fila[6] = {
            std::uint8_t(r),     std::uint8_t(r + 1), std::uint8_t(r + 2), std::uint8_t(r + 3), 54,
            std::uint8_t(r % 10)};
        tabla.anadirFila(fila);
    }
    return tabla;
}

// Elements keep their original order, so tests that index the result by slot rely on
// DisponerBoleto emitting them in slot order.
std::vector<ElementoBoleto> DeTipo(const std::vector<ElementoBoleto>& elementos, TipoElemento tipo) {
    std::vector<ElementoBoleto> salida;
    std::copy_if(elementos.begin(), elementos.end(), std::back_inserter(salida),
                 [tipo](const ElementoBoleto& e) { return e.tipo == tipo; });
    return salida;
}

// True only when a number or key cross sits exactly at the given top-left corner with size 135 by
// 255 and text X; any other type or size at that spot does not count.
bool HayCruz(const std::vector<ElementoBoleto>& elementos, int izquierda, int arriba) {
    return std::any_of(elementos.begin(), elementos.end(), [&](const ElementoBoleto& e) {
        return (e.tipo == TipoElemento::CruzNumero || e.tipo == TipoElemento::CruzClave) &&
               e.izquierda == izquierda && e.arriba == arriba && e.ancho == 135 && e.alto == 255 &&
               e.texto == QStringLiteral("X");
    });
}

} // namespace

class PruebaDisposicionBoleto : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The expected corners follow one rule: the tens digit picks the column, 360 plus 210 per ten,
    // and the units digit picks the row, 210 plus 285 per unit. For 1 in slot 1 that gives 360 and
    // 210 + 285 = 495. For 54 in slot 6 the row is 210 + 285 * 4 = 1350 and the column is 360 +
    // 1050 plus 6375 for slot 6.
    void posicionesDeLasCasillas() {
        QCOMPARE(std::make_pair(IzquierdaCruzNumero(10, 1), ArribaCruzNumero(10)), std::make_pair(570, 210));
        QCOMPARE(std::make_pair(IzquierdaCruzNumero(54, 6), ArribaCruzNumero(54)),
                 std::make_pair(7785, 1350));
        QCOMPARE(std::make_pair(IzquierdaCruzNumero(1, 1), ArribaCruzNumero(1)), std::make_pair(360, 495));
        // Key crosses use the same row step: key 9 is at 210 + 285 * 9 = 2775.
        QCOMPARE(ArribaCruzClave(0), 210);
        QCOMPARE(ArribaCruzClave(9), 2775);
    }

    void unaApuestaConocidaEnSuHueco() {
        // One row filled through fila(1), so rows are addressed from 1 here.
        TablaApuestas tabla(6, 1);
        const std::uint8_t apuesta[6] = {3, 10, 27, 41, 54, 7};
        std::copy(apuesta, apuesta + 6, tabla.fila(1));
        OpcionesBoleto opciones;
        opciones.clave = true;
        const auto elementos = DisponerBoleto(tabla, 1, 1, opciones);
        // The five numbers give five number crosses; the sixth column is the key and is checked as
        // its own cross below.
        QCOMPARE(DeTipo(elementos, TipoElemento::CruzNumero).size(), std::size_t(5));
        QVERIFY(HayCruz(elementos, 360, 210 + 285 * 3));        // 3: decena 0, unidad 3
        QVERIFY(HayCruz(elementos, 570, 210));                  // 10
        QVERIFY(HayCruz(elementos, 360 + 420, 210 + 285 * 7));  // 27
        QVERIFY(HayCruz(elementos, 360 + 840, 210 + 285));      // 41
        QVERIFY(HayCruz(elementos, 360 + 1050, 210 + 285 * 4)); // 54
        // The key cross sits in its own column at 8235, on the row of its units digit.
        QVERIFY(HayCruz(elementos, 8235, 210 + 285 * 7));       // clave 7
        // Sin información numérica no hay textos; sin cabecera ni barras, nada más.
        QCOMPARE(elementos.size(), std::size_t(6));
    }

    // Each row gives bets, bets per ticket, the ticket drawn, the expected ticket count, the first
    // bet on that ticket and how many slots it fills. Ticket b starts at bet (b - 1) * porBoleto +
    // 1, so 13 bets in fours put bet 13 alone on ticket 4. Ticket 0, or one past the last, yields
    // nothing.
    void apuestasPorBoletoYUltimoIncompleto_data() {
        QTest::addColumn<int>("apuestas");
        QTest::addColumn<int>("porBoleto");
        QTest::addColumn<int>("boleto");
        QTest::addColumn<int>("boletos");
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("huecos");
        QTest::newRow("13 de 6 en 6: el boleto 3 solo lleva el hueco 1") << 13 << 6 << 3 << 3 << 13 << 1;
        QTest::newRow("13 de 6 en 6: el boleto 2 va lleno") << 13 << 6 << 2 << 3 << 7 << 6;
        QTest::newRow("13 de 4 en 4: el boleto 2 lleva las apuestas 5 a 8") << 13 << 4 << 2 << 4 << 5 << 4;
        QTest::newRow("13 de 4 en 4: el boleto 3 lleva las apuestas 9 a 12") << 13 << 4 << 3 << 4 << 9 << 4;
        QTest::newRow("13 de 4 en 4: el último lleva la 13") << 13 << 4 << 4 << 4 << 13 << 1;
        QTest::newRow("una por boleto") << 5 << 1 << 5 << 5 << 5 << 1;
        QTest::newRow("boleto fuera del intervalo: nada") << 13 << 6 << 4 << 3 << 0 << 0;
        QTest::newRow("boleto cero: nada") << 13 << 6 << 0 << 3 << 0 << 0;
    }
    void apuestasPorBoletoYUltimoIncompleto() {
        QFETCH(int, apuestas);
        QFETCH(int, porBoleto);
        QFETCH(int, boleto);
        QFETCH(int, primera);
        QFETCH(int, huecos);
        // NumeroBoletos rounds up: 13 bets in sixes need 3 tickets, and 13 in fours need 4.
        QTEST(int(NumeroBoletos(apuestas, porBoleto)), "boletos");
        // Twenty rows exceed the 13 bets requested, so only the bet count limits what is drawn.
        const TablaApuestas tabla = TablaPrueba(20);
        OpcionesBoleto opciones;
        opciones.apuestasPorBoleto = porBoleto;
        // Information text gives one TextoApuesta per filled slot, which is how the slot count is
        // measured here.
        opciones.informacion = true;
        const auto elementos = DisponerBoleto(tabla, apuestas, boleto, opciones);
        const auto textos = DeTipo(elementos, TipoElemento::TextoApuesta);
        QCOMPARE(int(textos.size()), huecos);
        // With the key option off, each slot draws just its five number crosses.
        QCOMPARE(int(DeTipo(elementos, TipoElemento::CruzNumero).size()), 5 * huecos);
        // Text corners per slot: the columns run from 360 to 6720, and the top alternates 3600 and
        // 3720 between odd and even slots.
        const int izquierdas[6] = {360, 1680, 2880, 4200, 5400, 6720};
        const int arribas[6] = {3600, 3720, 3600, 3720, 3600, 3720};
        for (int s = 1; s <= huecos; ++s) {
            // Bet r fills slot s. With primera 13 and a single slot, only r = 13 is checked, and
            // it reads 13,14,15,16,54.
            const int r = primera + s - 1;
            const auto& texto = textos[std::size_t(s - 1)];
            QCOMPARE(texto.texto, QStringLiteral("%1,%2,%3,%4,54").arg(r).arg(r + 1).arg(r + 2).arg(r + 3));
            QCOMPARE(std::make_tuple(texto.izquierda, texto.arriba, texto.ancho, texto.alto),
                     std::make_tuple(izquierdas[s - 1], arribas[s - 1], 930, 150));
            // El primer número de la apuesta en su hueco.
            QVERIFY(HayCruz(elementos, IzquierdaCruzNumero(r, s), ArribaCruzNumero(r)));
        }
    }

    void lasApuestasNuncaPasanDeLaTabla() {
        // Si se pide imprimir más apuestas de las que hay, se dibujan solo las que hay.
        const auto elementos = DisponerBoleto(TablaPrueba(3), 10, 1, OpcionesBoleto{});
        // Three rows with ten requested: ticket 1 draws all three bets, 3 * 5 = 15 crosses, and
        // ticket 2 is empty.
        QCOMPARE(DeTipo(elementos, TipoElemento::CruzNumero).size(), std::size_t(15));
        QVERIFY(DisponerBoleto(TablaPrueba(3), 10, 2, OpcionesBoleto{}).empty());
    }

    // Rows 1 to 3 carry keys 1, 2 and 3, so each gets its own key cross. The single TextoClave
    // shows only the last row's key, 3, at 8235, 3600.
    void clavesDistintasSeCruzanTodasYElTextoLlevaLaUltima() {
        OpcionesBoleto opciones;
        opciones.clave = true;
        opciones.informacion = true;
        opciones.apuestasPorBoleto = 3;
        // Filas 1..3: claves 1, 2, 3; y una tabla con la misma clave dos veces.
        const auto elementos = DisponerBoleto(TablaPrueba(3), 3, 1, opciones);
        QCOMPARE(DeTipo(elementos, TipoElemento::CruzClave).size(), std::size_t(3));
        const auto clave = DeTipo(elementos, TipoElemento::TextoClave);
        QCOMPARE(clave.size(), std::size_t(1));
        QCOMPARE(std::make_tuple(clave[0].izquierda, clave[0].arriba, clave[0].texto),
                 std::make_tuple(8235, 3600, QStringLiteral("3")));
        // Sin "Imprimir Número Clave" no hay cruces de clave ni texto de clave.
        opciones.clave = false;
        // The same table with the key option off and information still on.
        const auto sinClave = DisponerBoleto(TablaPrueba(3), 3, 1, opciones);
        QVERIFY(DeTipo(sinClave, TipoElemento::CruzClave).empty());
        QVERIFY(DeTipo(sinClave, TipoElemento::TextoClave).empty());
        // Una tabla de cinco columnas no tiene claves que cruzar.
        TablaApuestas cinco(5, 1);
        const std::uint8_t apuesta[5] = {1, 2, 3, 4, 5};
        std::copy(apuesta, apuesta + 5, cinco.fila(1));
        opciones.clave = true;
        QVERIFY(DeTipo(DisponerBoleto(cinco, 1, 1, opciones), TipoElemento::CruzClave).empty());
    }

    void cabeceraYCodigosDeBarras() {
        OpcionesBoleto opciones;
        opciones.cabecera = true;
        opciones.codigoBarras = true;
        // A 20-character name checks that the printed name breaks after the eighteenth character.
        opciones.nombreBase = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        opciones.web = QStringLiteral("web");
        // Ticket 2 of 13 bets uses the default per-ticket count, which gives the 3 tickets shown
        // in the counter text.
        const auto elementos = DisponerBoleto(TablaPrueba(13), 13, 2, opciones);
        const auto barras = DeTipo(elementos, TipoElemento::Barra);
        // All five bars share left 150 and size 75 by 240. Their tops step by 690 from 120 to 2880
        // and are compared as a set, so their order does not matter.
        QCOMPARE(barras.size(), std::size_t(5));
        std::set<int> arribas;
        for (const auto& barra : barras) {
            QCOMPARE(std::make_tuple(barra.izquierda, barra.ancho, barra.alto),
                     std::make_tuple(150, 75, 240));
            arribas.insert(barra.arriba);
        }
        QCOMPARE(arribas, (std::set<int>{120, 810, 1500, 2190, 2880}));
        const auto cuadros = DeTipo(elementos, TipoElemento::Cuadro);
        // Two boxes at the same height, 4305, one at each side, in left-to-right order.
        QCOMPARE(cuadros.size(), std::size_t(2));
        QCOMPARE(std::make_pair(cuadros[0].izquierda, cuadros[0].arriba), std::make_pair(210, 4305));
        QCOMPARE(std::make_pair(cuadros[1].izquierda, cuadros[1].arriba), std::make_pair(8730, 4305));
        const auto contador = DeTipo(elementos, TipoElemento::Contador);
        QCOMPARE(contador.size(), std::size_t(1));
        QCOMPARE(contador[0].texto, QStringLiteral("Bol.: 2 de 3"));
        QCOMPARE(std::make_pair(contador[0].izquierda, contador[0].arriba), std::make_pair(3480, 4080));
        const auto nombre = DeTipo(elementos, TipoElemento::NombreBase);
        QCOMPARE(nombre.size(), std::size_t(1));
        // The name splits into 18 characters, a space, then the remaining two.
        QCOMPARE(nombre[0].texto, QStringLiteral("ABCDEFGHIJKLMNOPQR ST"));
        QCOMPARE(DeTipo(elementos, TipoElemento::Web).at(0).izquierda, 6360);
        // Sin las opciones, ni cabecera ni barras.
        const auto limpio = DisponerBoleto(TablaPrueba(13), 13, 2, OpcionesBoleto{});
        // With every option off, nothing but number crosses remains: no bars, boxes, counter or
        // texts.
        QVERIFY(std::all_of(limpio.begin(), limpio.end(),
                            [](const ElementoBoleto& e) { return e.tipo == TipoElemento::CruzNumero; }));
        // Names of 18 characters or fewer print unchanged.
        QCOMPARE(NombreBaseImpreso(QStringLiteral("corto.xml")), QStringLiteral("corto.xml"));
        QCOMPARE(NombreBaseImpreso(QStringLiteral("123456789012345678")),
                 QStringLiteral("123456789012345678"));
    }

    // A range error appends the ticket count 3 to message 46, and a single-ticket error appends it
    // to message 42. An empty range field gives message 47 alone, and no next ticket gives message
    // 49. An empty QString means the input is accepted.
    void comprobaciones_data() {
        QTest::addColumn<int>("orden"); // 0 intervalo, 1 un boleto, 2 siguiente
        QTest::addColumn<QString>("primero");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QString>("error");
        const QString entre42 = Mensaje(42) + QStringLiteral("3");
        const QString entre46 = Mensaje(46) + QStringLiteral("3");
        QTest::newRow("intervalo válido") << 0 << "2"
                                          << "3" << QString();
        QTest::newRow("intervalo de un boleto") << 0 << "3"
                                                << "3" << QString();
        QTest::newRow("intervalo al revés") << 0 << "3"
                                            << "2" << entre46;
        QTest::newRow("intervalo desde cero") << 0 << "0"
                                              << "1" << entre46;
        QTest::newRow("intervalo más allá del último") << 0 << "1"
                                                       << "4" << entre46;
        QTest::newRow("primer campo vacío") << 0 << ""
                                            << "2" << Mensaje(47);
        QTest::newRow("último campo vacío") << 0 << "1"
                                            << "" << Mensaje(47);
        // A value too large for an integer must still give the range message.
        QTest::newRow("intervalo que no cabe en un entero") << 0 << "1"
                                                            << "99999999999999999999" << entre46;
        QTest::newRow("un boleto válido") << 1 << "3"
                                          << "" << QString();
        QTest::newRow("un boleto vacío") << 1 << ""
                                         << "" << entre42;
        QTest::newRow("el boleto cero") << 1 << "0"
                                        << "" << entre42;
        QTest::newRow("un boleto más allá del último") << 1 << "4"
                                                       << "" << entre42;
        QTest::newRow("hay siguiente tras el 2") << 2 << "2"
                                                 << "" << QString();
        QTest::newRow("no hay siguiente tras el último") << 2 << "3"
                                                         << "" << Mensaje(49);
        QTest::newRow("no hay siguiente sin boleto") << 2 << ""
                                                     << "" << Mensaje(49);
        QTest::newRow("no hay siguiente tras el cero") << 2 << "0"
                                                       << "" << Mensaje(49);
    }
    void comprobaciones() {
        QFETCH(int, orden);
        QFETCH(QString, primero);
        QFETCH(QString, ultimo);
        // With three tickets, 3 is the last valid ticket and 1 to 3 the valid range.
        const std::int64_t boletos = 3;
        // ComprobarSiguiente takes the current ticket and fails when it is 3, empty or 0.
        const QString error = orden == 0   ? ComprobarIntervalo(primero, ultimo, boletos)
                              : orden == 1 ? ComprobarBoleto(primero, boletos)
                                           : ComprobarSiguiente(primero, boletos);
        QTEST(error, "error");
    }

    void hojaDeResumen() {
        // The name argument carries surrounding spaces that the name line drops.
        const QStringList lineas =
            LineasResumen(QStringLiteral("12/12/26"), QStringLiteral("1.0.0"), QStringLiteral("web"),
                          QStringLiteral(" base.xml "), QStringLiteral("8 Números"), 4, 4, 13);
        QCOMPARE(lineas.size(), 10);
        QCOMPARE(lineas[0], QStringLiteral("RESUMEN (12/12/26): "));
        QCOMPARE(lineas[1], QString());
        QCOMPARE(lineas[2], QStringLiteral("Programa : SORTIVEX 1.0.0"));
        QCOMPARE(lineas[4], QStringLiteral("Nombre combinación : base.xml"));
        QCOMPARE(lineas[5], QStringLiteral("Combinación ...... : 8 Números"));
        QCOMPARE(lineas[8], QStringLiteral("Nº de Apuestas ... : 13"));
        // Only the leading digits and the unit of the price are checked, so the decimal part and
        // separator may vary.
        QVERIFY(lineas[9].startsWith(QStringLiteral("Precio ........... : 19")));
        QVERIFY(lineas[9].endsWith(QStringLiteral(" Euros")));
        // Fuera del origen de la principal no hay línea de combinación.
        QCOMPARE(LineasResumen({}, {}, {}, {}, {}, 6, 1, 1).size(), 9);
    }
};

QTEST_GUILESS_MAIN(PruebaDisposicionBoleto)
#include "tst_disposicionBoleto.moc"
