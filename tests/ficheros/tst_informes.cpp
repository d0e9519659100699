/*
 * Tests the text reports built from a Sesion: the eliminated-bets summary, the full summary with
 * its filter blocks, and the per-bet report. Base() sets a shared session of marks, keys, counters
 * and base file name; tests then switch on filters and fill AjustesFiltros. The output is compared
 * either byte for byte with fixture files, after filling in their {VERSION} placeholder, or in
 * pieces through TextoInformeResumen and TextoInformeApuestas. The report commands write to fixed
 * file names under Carpetas and open them through the fake viewer; on a failed precondition or a
 * viewer failure they return false and show a message.
 */
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/Informes.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QTest>

class tst_informes : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Returns an empty array when the file cannot be opened, so a missing report never matches a
    // fixture.
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Fixtures are read from the folder in the SORTIVEX_DATOS_PRUEBA string, and {VERSION} is
    // replaced by VersionPrograma() so the fixtures need no edit when the version changes.
    static QByteArray Fixture(const char* nombre) {
        return Leer(QStringLiteral(SORTIVEX_DATOS_PRUEBA "/ficheros/") + QLatin1String(nombre))
            .replace("{VERSION}", VersionPrograma().toUtf8());
    }
    // Marcas 1, 10 y 54, claves 2 y 5 "Al directo" (multiplicador 2).
    static Sesion Base() {
        Sesion s;
        s.numeroMarcado[1] = s.numeroMarcado[10] = s.numeroMarcado[54] = true;
        s.claveMarcada[2] = s.claveMarcada[5] = true;
        s.apuestasIniciales = 1234;
        s.apuestasCondicionadas = 1000;
        s.apuestasReducidas = 500;
        s.ficheroBase = QStringLiteral("/bases/prueba.xml");
        return s;
    }

  private Q_SLOTS:
    void informeEliminadas() {
        Sesion s = Base();
        // Only the two switched-on filters carry eliminated counts, 200 and 34, which the fixture
        // lists.
        s.filtroEncendido[FiltroDecenas] = s.filtroEncendido[FiltroSumas] = true;
        s.EliminadasPorFiltro[FiltroDecenas] = 200;
        s.EliminadasPorFiltro[FiltroSumas] = 34;
        InteraccionFalsa ui;
        // Success shows no message; the report goes to SORTIVEX_RESUMEN.txt, which is opened once.
        QVERIFY(InformeEliminadas(s, ui));
        QVERIFY(ui.mostrados.isEmpty());
        const QString ruta = Carpetas::fichero(QStringLiteral("SORTIVEX_RESUMEN.txt"));
        QCOMPARE(ui.documentosAbiertos, QStringList{ruta});
        QCOMPARE(Leer(ruta), Fixture("informe_eliminadas.txt"));
    }

    void informeResumen() {
        Sesion s = Base();
        AjustesFiltros& a = s.ajustesFiltros;
        // Six filters are switched on and each gets a few settings below, so every one of their
        // blocks appears in the fixture.
        for (const int i : {FiltroAltosBajos, FiltroGrupos, FiltroParesImpares, FiltroSeguidos,
                            FiltroGruposRelacionados, FiltroPosiciones})
            s.filtroEncendido[static_cast<std::size_t>(i)] = true;
        a.Bajos[1] = a.Bajos[2] = 1;
        a.NumerosGrupo[1][3] = a.NumerosGrupo[1][4] = 1;
        a.AciertosGrupo[1][0] = a.AciertosGrupo[1][5] = 1;
        a.NumerosGrupo[2][9] = 1; // grupo 3 sin aciertos: no sale
        a.ParesActivos[0] = a.ParesActivos[3] = 1;
        a.NumerosSeguidos = {1, 0, 1, 0, 0, 1}; // la cuenta 0 no se lista
        a.FigurasSeguidos[2] = a.FigurasSeguidos[7] = 1;
        a.NumerosSubgrupo[0][3] = a.NumerosSubgrupo[0][4] = 1;
        a.NumerosSubgrupo[1][7] = 1;
        a.AciertosCondicion[0][0][1] = 1;
        a.AciertosCondicion[0][2][0] = a.AciertosCondicion[0][2][2] = 1;
        a.NumerosSubgrupo[8][54] = 1;
        a.NumerosBola[0][1] = a.NumerosBola[0][2] = 1;
        InteraccionFalsa ui;
        QVERIFY(InformeResumen(s, ui));
        const QString ruta = Carpetas::fichero(QStringLiteral("SORTIVEX_INFORME.txt"));
        QCOMPARE(ui.documentosAbiertos, QStringList{ruta});
        // Both sides are decoded as UTF-8 and compared as QString, so a mismatch is printed as
        // readable text.
        QCOMPARE(QString::fromUtf8(Leer(ruta)), QString::fromUtf8(Fixture("informe_resumen.txt")));
    }

    // Los bloques de DECENAS, DISTANCIAS, SUMAS y TERMINACIONES: conjuntos, "(Mín-Máx)", "Si/No" y la suma
    // de terminaciones, en el orden de los filtros y cada uno cerrado con su línea vacía.
    void bloquesDeDecenasDistanciasSumasYTerminaciones() {
        Sesion s = Base();
        for (const int i : {FiltroDecenas, FiltroDistancias, FiltroSumas, FiltroTerminaciones})
            s.filtroEncendido[static_cast<std::size_t>(i)] = true;
        AjustesFiltros& a = s.ajustesFiltros;
        // Positions set to 1 are printed comma-separated by index: {1,1,0,0,0,0} prints "0,1",
        // {0,0,0,0,0,1} prints "5", and an untouched decade leaves its line empty after the colon.
        a.Decenas[0] = {1, 1, 0, 0, 0, 0};
        a.Decenas[5] = {0, 0, 0, 0, 0, 1};
        // Two figure indices are set, 3 and 5, and two figures appear in the list, in that order.
        a.FigurasDecenas[3] = a.FigurasDecenas[5] = 1;
        // Four pairwise distances plus a fifth general range are printed Min-Max: entry 0 gives
        // 1-20 and entry 4 gives 10-50.
        a.DistanciaMinima = {1, 2, 3, 4, 10};
        a.DistanciaMaxima = {20, 21, 22, 23, 50};
        a.DistanciasOrdenadas = 1;
        // Interval k gets 15+k to 200+k, so interval 1 prints 15-200 and interval 6 prints 20-205.
        for (int k = 0; k < 6; ++k) {
            a.SumaMinima[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(15 + k);
            a.SumaMaxima[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(200 + k);
        }
        a.TerminadosEn[0] = {1, 1, 0, 0, 0, 0};
        a.TerminadosEn[9] = {0, 0, 1, 0, 0, 0};
        a.FigurasTerminaciones[1] = a.FigurasTerminaciones[7] = 1;
        a.SumaTerminacionesMinimo = 3;
        a.SumaTerminacionesMaximo = 40;
        const QString texto = TextoInformeResumen(s);
        // indexOf finds the CRLF before the heading, and the +2 skips it so the slice starts at
        // FILTROS and runs to the end of the text.
        const QString filtros = texto.mid(texto.indexOf(QStringLiteral("\r\nFILTROS\r\n\r\n")) + 2);
        // The blocks follow filter order, each ends with a blank line, and the whole text ends
        // with two more CRLFs after the last block.
        QCOMPARE(filtros, QStringLiteral("FILTROS\r\n\r\n"
                                         "Filtro DECENAS:\r\n"
                                         "Decena del 01 al 09: 0,1\r\n"
                                         "Decena del 10 al 19: \r\n"
                                         "Decena del 20 al 29: \r\n"
                                         "Decena del 30 al 39: \r\n"
                                         "Decena del 40 al 50: \r\n"
                                         "Decena del 51 al 54: 5\r\n"
                                         "Figuras jugadas: 3-2,2-2-1\r\n\r\n"
                                         "Filtro DISTANCIAS:\r\n"
                                         "Distancia entre números 1 y 2(Mín-Máx): 1-20\r\n"
                                         "Distancia entre números 2 y 3(Mín-Máx): 2-21\r\n"
                                         "Distancia entre números 3 y 4(Mín-Máx): 3-22\r\n"
                                         "Distancia entre números 4 y 5(Mín-Máx): 4-23\r\n"
                                         "Distancias ordenadas: Si\r\n"
                                         "Distancia general números del 1 al 5(Mín-Máx): 10-50\r\n\r\n"
                                         "Filtro SUMAS:\r\n"
                                         "Intervalo 1(Suma Mín-Máx): 15-200\r\n"
                                         "Intervalo 2(Suma Mín-Máx): 16-201\r\n"
                                         "Intervalo 3(Suma Mín-Máx): 17-202\r\n"
                                         "Intervalo 4(Suma Mín-Máx): 18-203\r\n"
                                         "Intervalo 5(Suma Mín-Máx): 19-204\r\n"
                                         "Intervalo 6(Suma Mín-Máx): 20-205\r\n\r\n"
                                         "Filtro TERMINACIONES:\r\n"
                                         "Terminados en 0: 0,1\r\n"
                                         "Terminados en 1: \r\n"
                                         "Terminados en 2: \r\n"
                                         "Terminados en 3: \r\n"
                                         "Terminados en 4: \r\n"
                                         "Terminados en 5: \r\n"
                                         "Terminados en 6: \r\n"
                                         "Terminados en 7: \r\n"
                                         "Terminados en 8: \r\n"
                                         "Terminados en 9: 2\r\n"
                                         "Figuras jugadas: 5-0,1-1-1-1-1\r\n"
                                         "Suma de Terminaciones: 3-40\r\n\r\n\r\n"));
        // "No" con las distancias sin ordenar.
        a.DistanciasOrdenadas = 0;
        // Only the flag changes: 0 prints No where 1 printed Si.
        QVERIFY(TextoInformeResumen(s).contains(QStringLiteral("\r\nDistancias ordenadas: No\r\n")));
    }

    // Sin filtros termina tras la línea de claves (o las de la base desde fichero); sin claves "NUMEROS
    // CLAVE:".
    void resumenSinFiltros() {
        // A default session has no filters and no keys, so the text ends right after an empty key
        // line; it shows the unsaved name and an amount of 0,00 with a decimal comma.
        Sesion s;
        QString texto = TextoInformeResumen(s);
        QVERIFY(texto.endsWith(QStringLiteral("\r\nNUMEROS CLAVE:\r\n\r\n\r\n")));
        QVERIFY(texto.contains(QStringLiteral("Nombre combinación : Sin guardar.xml\r\n")));
        QVERIFY(texto.contains(QStringLiteral("Importe            : 0,00 Euros\r\n")));
        // A base from a file adds its path on a line after the keys, still before the closing
        // blank lines.
        s.origen = OrigenBase::DesdeFichero;
        s.ficheroAscii = QStringLiteral("/datos/apuestas.txt");
        texto = TextoInformeResumen(s);
        QVERIFY(texto.endsWith(
            QStringLiteral("NUMEROS CLAVE:\r\n\r\nBase desde Fichero : /datos/apuestas.txt\r\n\r\n\r\n")));
    }

    void informeApuestas() {
        Sesion s;
        InteraccionFalsa ui;
        // An empty session is refused with error Mensaje(2) and nothing is written.
        QVERIFY(!InformeApuestas(s, ui));
        QCOMPARE(ui.ultimo(), Mensaje(2));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Error);

        s.apuestasReducidas = 2;
        s.claveMarcada[1] = s.claveMarcada[2] = true;
        // With two keys marked the report is refused with a warning, not an error.
        QVERIFY(!InformeApuestas(s, ui));
        QCOMPARE(ui.ultimo(),
                 QStringLiteral("AVISO: Este informe sólo se puede mostrar si la combinación tiene un "
                                "sólo número clave."));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Aviso);

        s.claveMarcada[2] = false;
        s.SistemaReducido = TablaApuestas(6, 2);
        // Two bets with key 1: the sums are 1+2+3+4+5 = 15 and 10+21+32+43+54 = 160, the last
        // digits sum to 15 and 0+1+2+3+4 = 10, and the mean sum is (15+160)/2 = 87,50, with a
        // decimal comma.
        s.SistemaReducido.datos() = {1, 2, 3, 4, 5, 1, 10, 21, 32, 43, 54, 1};
        ui.limpiar();
        QVERIFY(InformeApuestas(s, ui));
        QVERIFY(ui.mostrados.isEmpty());
        // The report file is named by NombreInformeApuestas under Carpetas and is decoded as
        // UTF-8.
        const QString texto = QString::fromUtf8(Leer(Carpetas::fichero(NombreInformeApuestas())));
        QVERIFY(texto.contains(QStringLiteral("Apuesta  N1 N2 N3 N4 N5  Clave   Suma  Suma Term.\r\n")));
        QVERIFY(texto.contains(QStringLiteral("      1  01 02 03 04 05      1     15          15\r\n")));
        QVERIFY(texto.contains(QStringLiteral("      2  10 21 32 43 54      1    160          10\r\n")));
        QVERIFY(texto.startsWith(QStringLiteral("INFORME DE APUESTAS\r\n")));
        QVERIFY(texto.endsWith(QStringLiteral("----\r\nSuma media         : 87,50\r\n\r\n")));
        // The file holds exactly the text TextoInformeApuestas builds, so the text can be tested
        // without the file.
        QCOMPARE(texto, TextoInformeApuestas(s));
    }

    void visorQueNoResponde() {
        Sesion s;
        InteraccionFalsa ui;
        // Even a default session gets as far as opening this report; the fake viewer then fails,
        // so the call returns false with error Mensaje(8) and a detail in parentheses.
        ui.abrirDocumentoResponde = false;
        QVERIFY(!InformeEliminadas(s, ui));
        QVERIFY(ui.ultimo().startsWith(Mensaje(8) + QStringLiteral(" (")));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Error);
    }
};

// Builds a main that runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_informes)
#include "tst_informes.moc"
