/*
 * Tests saving and loading a session's XML base file, and the bounded XML reader underneath it.
 * Saving goes through GuardarBaseXML, which asks the fake interaction for a path, or through
 * GuardarBaseXMLEnRuta, which takes a given path. Loading goes through CargarBaseXML, which
 * reports problems as messages on the same fake interaction. Round trips check that every setting
 * comes back. Malformed or oversized documents check that none of their content is applied.
 * ArbolXML is also checked alone for its attribute and depth limits. Files are written into the
 * environment's folder, and the questions asked before discarding an unsaved base are driven by
 * queued answers.
 */
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/ArbolXML.h"
#include "ficheros/BaseXML.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace {

using Cambio = std::function<void(Sesion&)>;

// Un cambio por ajuste: escrito y leído de nuevo, la sesión tiene que quedar igual.
const QList<QPair<const char*, Cambio>>& Cambios() {
    // Built once, on the first call. The data function names its rows by index into this list, so
    // the order must stay fixed while tests run.
    static const QList<QPair<const char*, Cambio>> cambios = {
        {"marcas de números y claves",
         [](Sesion& s) {
             // First, middle and last numbers, and both end keys.
             s.numeroMarcado[1] = s.numeroMarcado[27] = s.numeroMarcado[54] = true;
             s.claveMarcada[0] = s.claveMarcada[9] = true;
         }},
        {"combinación ganadora", [](Sesion& s) { s.CombinacionGanadora = {7, 14, 21, 28, 54, 9}; }},
        {"interruptores de filtro",
         [](Sesion& s) { s.filtroEncendido[1] = s.filtroEncendido[6] = s.filtroEncendido[9] = true; }},
        {"bajos y altos",
         [](Sesion& s) {
             s.ajustesFiltros.Bajos = {1, 0, 1, 0, 0, 1};
             s.ajustesFiltros.Altos[3] = 1;
         }},
        {"decenas y sus figuras",
         [](Sesion& s) {
             s.ajustesFiltros.Decenas[0][2] = 1;
             s.ajustesFiltros.Decenas[5][0] = 1;
             s.ajustesFiltros.FigurasDecenas[2] = s.ajustesFiltros.FigurasDecenas[7] = 1;
         }},
        {"distancias",
         [](Sesion& s) {
             auto& a = s.ajustesFiltros;
             a.DistanciaMinima = {1, 2, 3, 4, 10};
             a.DistanciaMaxima = {20, 21, 22, 23, 49};
             a.DistanciasOrdenadas = 1;
         }},
        {"grupos de números",
         [](Sesion& s) {
             auto& a = s.ajustesFiltros;
             a.NumerosGrupo[0][5] = a.NumerosGrupo[0][54] = 1;
             a.AciertosGrupo[0][1] = 1;
             // Groups 0 and 119 exercise the first slot and a high one. AciertosGrupo 119 sets
             // every hit count.
             a.NumerosGrupo[119][1] = 1;
             a.AciertosGrupo[119] = {1, 1, 1, 1, 1, 1};
         }},
        {"pares e impares", [](Sesion& s) { s.ajustesFiltros.ParesActivos = {0, 0, 1, 1, 0, 0}; }},
        {"seguidos y sus figuras",
         [](Sesion& s) {
             s.ajustesFiltros.NumerosSeguidos[2] = 1;
             s.ajustesFiltros.FigurasSeguidos[1] = 1;
         }},
        {"sumas",
         [](Sesion& s) {
             auto& a = s.ajustesFiltros;
             a.SumaMinima = {15, 30, 0, 0, 0, 100};
             a.SumaMaxima = {260, 90, 0, 0, 0, 200};
         }},
        {"terminaciones",
         [](Sesion& s) {
             auto& a = s.ajustesFiltros;
             a.TerminadosEn[0][1] = 1;
             a.TerminadosEn[9] = {1, 1, 0, 0, 0, 0};
             a.SumaTerminacionesMinimo = 5;
             a.SumaTerminacionesMaximo = 40;
             a.FigurasTerminaciones[4] = 1;
         }},
        {"grupos relacionados",
         [](Sesion& s) {
             auto& a = s.ajustesFiltros;
             a.NumerosSubgrupo[0][3] = a.NumerosSubgrupo[0][4] = 1;
             a.NumerosSubgrupo[1][7] = 1;
             a.AciertosCondicion[0][0] = {0, 1, 0, 0, 0, 0};
             a.AciertosCondicion[0][3][5] = 1;
             // High indices of subgroups and conditions, alongside the first ones.
             a.NumerosSubgrupo[156][54] = 1;
             a.AciertosCondicion[39][1][2] = 1;
         }},
        {"posiciones",
         [](Sesion& s) {
             s.ajustesFiltros.NumerosBola[0][1] = s.ajustesFiltros.NumerosBola[0][2] = 1;
             s.ajustesFiltros.NumerosBola[4][54] = 1;
         }},
        {"opciones de reducción",
         [](Sesion& s) {
             // All reduction options are set at once and compared after loading through the
             // options' equality.
             auto& o = s.opciones;
             o.tipo = 2;
             o.porcentaje = QStringLiteral("85");
             o.modoNumeroApuestas = true;
             o.numeroApuestas = QStringLiteral("120");
             o.apuestasExactas = true;
             o.ciclos = false;
             o.aleatorio = true;
             o.tipoClave = TipoClave::Secuencial;
         }},
    };
    return cambios;
}

} // namespace

class tst_baseXML : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Every file used by a test lives inside entorno.carpeta.
    QString ruta(const char* nombre) const { return entorno.carpeta.filePath(QLatin1String(nombre)); }
    QString escribir(const char* nombre, const QByteArray& datos) const {
        QFile f(ruta(nombre));
        // On an open failure it returns an empty path. The load that follows then reads nothing,
        // and the message asserts fail.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(datos);
        return f.fileName();
    }
    // Sesión con algo distinto de lo que trae cada fichero de prueba.
    static Sesion Sucia() {
        Sesion s;
        // The load must overwrite or reset Bajos[4] and SumaMinima[0]. Starting from BaseGuardada
        // false shows that loading marks the base as saved.
        s.ajustesFiltros.Bajos[4] = 1;
        s.ajustesFiltros.SumaMinima[0] = 99;
        s.BaseGuardada = false;
        return s;
    }

  private Q_SLOTS:
    void guardarYAbrirRestauraCadaAjuste_data() {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < Cambios().size(); ++i)
            QTest::newRow(Cambios()[i].first) << i;
    }
    void guardarYAbrirRestauraCadaAjuste() {
        QFETCH(int, caso);
        Sesion original;
        Cambios()[caso].second(original);
        InteraccionFalsa ui;
        // The queued path has no extension, and saving turns it into base.xml.
        ui.rutas << ruta("base");
        QVERIFY(GuardarBaseXML(original, ui));
        QVERIFY(ui.mostrados.isEmpty());
        QCOMPARE(original.ficheroBase, ruta("base.xml"));
        QVERIFY(original.BaseGuardada);

        // Cualquier analizador lo lee, no solo el nuestro.
        QFile f(ruta("base.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QDomDocument documento;
        // Parsing with QDomDocument shows the file is well-formed XML, independent of ArbolXML.
        QVERIFY(documento.setContent(&f));
        QCOMPARE(documento.documentElement().tagName(), QStringLiteral("XML"));

        Sesion leida = Sucia();
        // Clearing the switches lets the comparison show that every switch comes from the file.
        leida.filtroEncendido.fill(false);
        CargarBaseXML(leida, ruta("base.xml"), ui);
        QVERIFY2(ui.mostrados.isEmpty(), qPrintable(ui.ultimo()));
        QVERIFY(leida.BaseGuardada);
        QCOMPARE(leida.numeroMarcado, original.numeroMarcado);
        QCOMPARE(leida.claveMarcada, original.claveMarcada);
        QCOMPARE(leida.CombinacionGanadora, original.CombinacionGanadora);
        QCOMPARE(leida.filtroEncendido, original.filtroEncendido);
        QVERIFY(leida.ajustesFiltros == original.ajustesFiltros);
        QVERIFY(leida.opciones == original.opciones);
        QCOMPARE(leida.ficheroBase, ruta("base.xml"));
    }

    // Los dos casos que no vuelven igual: un grupo sin aciertos y los subgrupos con huecos.
    void casosQueNoVuelvenIguales() {
        Sesion s;
        s.ajustesFiltros.NumerosGrupo[4][10] = 1;   // grupo 5 con números y sin aciertos
        s.ajustesFiltros.NumerosSubgrupo[4][3] = 1; // grupo relacionado 2: subgrupos 5 y 7
        s.ajustesFiltros.NumerosSubgrupo[6][8] = 1;
        const QString texto = EscribirBaseXML(s);
        // A group with numbers but no hit counts is not written at all, so it reads back empty.
        QVERIFY(!texto.contains(QStringLiteral("<grupo numero='5'>")));
        // Subgroups are written under their own number, gap and all.
        QVERIFY(texto.contains(QStringLiteral("<subgrupo numero='7' numeros='8' />\r\n")));
        InteraccionFalsa ui;
        QVERIFY(GuardarBaseXMLEnRuta(s, ruta("huecos.xml"), ui));
        Sesion leida;
        CargarBaseXML(leida, ruta("huecos.xml"), ui);
        QVERIFY(ui.mostrados.isEmpty());
        QVERIFY(!Activo(leida.ajustesFiltros.NumerosGrupo[4]));
        QCOMPARE(leida.ajustesFiltros.NumerosSubgrupo[4][3], 1);
        // Reading fills subgroup slots in file order. Subgroup 7 lands in the slot right after
        // subgroup 5, which closes the gap and leaves slot 6 empty.
        QCOMPARE(leida.ajustesFiltros.NumerosSubgrupo[5][8], 1);
        QVERIFY(!Activo(leida.ajustesFiltros.NumerosSubgrupo[6]));
    }

    void formaDelTexto() {
        Sesion s;
        // The &, < and > in the path must come out as entities in the attribute.
        s.ficheroAscii = QStringLiteral("/datos/a&b <c>.txt");
        const QString texto = EscribirBaseXML(s);
        // Attributes use single quotes, and every line ends in CRLF, including the last one.
        QVERIFY(texto.startsWith(QStringLiteral("<XML>\r\n<BASE>\r\n<DatosGeneracionFicheroXML fecha='")));
        QVERIFY(texto.endsWith(QStringLiteral("</Reduccion>\r\n</BASE>\r\n</XML>\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<BaseASCII valor='/datos/a&amp;b &lt;c&gt;.txt' />\r\n")));
        // Default values as written: an empty sum interval is 0-0, the terminations sum is 0-45,
        // the winning combination is 1..6, and empty value lists are ''.
        QVERIFY(texto.contains(QStringLiteral("<intervalo numero='1' suma='0-0'/>\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<TerminadosEn id='0' valores='' />\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<SumaTerminaciones suma='0-45'/>\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<FigurasDecenas valores='0,0,0,0,0,0,0'/>\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<Bola id='1' valores='' />\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<CombinacionGanadora valor='1,2,3,4,5,6' />\r\n")));
        QVERIFY(texto.contains(
            QStringLiteral("<Filtro nombre='ALTOSBAJOS' activado='0'>\r\n<Bajos valores='' />")));
        QVERIFY(texto.contains(QStringLiteral("<Tipo descripcion='5 (n)' valor='0' />\r\n")));
        QVERIFY(texto.contains(QStringLiteral("<TipoNumeroClave descripcion='Al directo' valor='0' />\r\n")));
    }

    void rutaConExtension_data() {
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<QString>("final");
        // The extension becomes .xml when the name's last six characters hold a dot. So .XML and
        // .bak are replaced, copia.backup gets .xml appended, and a dot in a folder name is
        // ignored.
        QTest::newRow("base.XML") << "/b/base.XML"
                                  << "/b/base.xml";
        QTest::newRow("copia.bak") << "/b/copia.bak"
                                   << "/b/copia.xml";
        QTest::newRow("copia.backup no tiene punto en sus seis últimos") << "/b/copia.backup"
                                                                         << "/b/copia.backup.xml";
        QTest::newRow("sin extensión") << "/b/prueba"
                                       << "/b/prueba.xml";
        QTest::newRow("un punto en la carpeta no cuenta") << "/mis.d/base"
                                                          << "/mis.d/base.xml";
    }
    void rutaConExtension() {
        QFETCH(QString, elegida);
        QFETCH(QString, final);
        QCOMPARE(RutaBaseXML(elegida), final);
    }

    // Un guardado que falla deja el fichero anterior y el nombre de la base como estaban.
    void guardadoFallidoNoTocaNada() {
        Sesion s;
        InteraccionFalsa ui;
        QVERIFY(GuardarBaseXMLEnRuta(s, ruta("fallo.xml"), ui));
        QFile f(ruta("fallo.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();

        s.ficheroBase = QStringLiteral("anterior.xml");
        s.BaseGuardada = false;
        s.ficheroAscii = QStringLiteral("ruta\x01rara"); // carácter que el XML no admite
        // 0x01 is not allowed in XML 1.0 text, so the write fails. It shows one error starting
        // with message 28, leaves the earlier file's bytes untouched, and keeps ficheroBase and
        // BaseGuardada as they were.
        QVERIFY(!GuardarBaseXMLEnRuta(s, ruta("fallo.xml"), ui));
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.mostrados[0].tipo, TipoMensaje::Error);
        QVERIFY(ui.ultimo().startsWith(Mensaje(28)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        QCOMPARE(s.ficheroBase, QStringLiteral("anterior.xml"));
        QVERIFY(!s.BaseGuardada);

        // Clears the shown messages so that ultimo reflects only the next call.
        ui.limpiar();
        s.ficheroAscii.clear();
        // A path that cannot be opened also fails, with detail in parentheses after message 28.
        QVERIFY(!GuardarBaseXMLEnRuta(s, ruta("no-existe/dentro.xml"), ui));
        QVERIFY(ui.ultimo().startsWith(Mensaje(28) + QStringLiteral(" (")));
    }

    void documentosMalos_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::newRow("mal formado") << QByteArray("<XML><BASE><Filtros></BASE></XML>");
        QTest::newRow("vacío") << QByteArray();
        QTest::newRow("binario") << QByteArray("\x00\x01\x02\xff\xfe<", 6);
        // Six nested entity levels, each made of ten references to the level before. f expands to
        // 10^6 characters, and eight of them to 8,000,000, so the reader must refuse the document.
        QTest::newRow("mil millones de risas") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE XML [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
            "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
            "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
            "<XML><BASE><BaseASCII valor='&f;&f;&f;&f;&f;&f;&f;&f;'/></BASE></XML>");
        // External and undeclared entities must both be rejected.
        QTest::newRow("entidad externa")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE XML [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<XML><BASE><BaseASCII valor='&x;'/></BASE></XML>");
        QTest::newRow("entidad sin declarar")
            << QByteArray("<XML><BASE><BaseASCII valor='&x;'/></BASE></XML>");
        // 5001 extra elements go beyond the element cap of a base.
        QTest::newRow("más elementos de los que lleva una base")
            << QByteArray("<XML><BASE>") + QByteArray("<a/>").repeated(5001) + "</BASE></XML>";
        // A 256 KiB comment goes beyond the byte cap even though it adds few elements.
        QTest::newRow("más bytes de los que ocupa una base")
            << QByteArray("<XML><BASE><BaseASCII valor='x'/><!--") + QByteArray(256 * 1024, 'x') +
                   "--></BASE></XML>";
        QByteArray atributos;
        // 33 attributes is one more than the 32 per element that atributosPorElemento shows as
        // allowed.
        for (int i = 0; i < 33; ++i)
            atributos += " a" + QByteArray::number(i) + "=''";
        QTest::newRow("un elemento con más atributos de los que usa una base")
            << QByteArray("<XML><BASE><BaseASCII valor='x'") + atributos + "/></BASE></XML>";
    }
    // Nada del contenido se aplica, los filtros quedan reiniciados y la base cuenta como guardada.
    void documentosMalos() {
        QFETCH(QByteArray, datos);
        Sesion s = Sucia();
        s.numeroMarcado[5] = true;
        s.filtroEncendido[2] = true;
        InteraccionFalsa ui;
        CargarBaseXML(s, escribir("malo.xml", datos), ui);
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.mostrados[0].tipo, TipoMensaje::Error);
        QCOMPARE(ui.ultimo(),
                 Mensaje(31) + QStringLiteral("\r\n\r\nFICHERO : ") + Mensaje(30) + QStringLiteral("\r\n"));
        QVERIFY(s.ajustesFiltros == AjustesFiltros{});
        // Number marks and switches set before loading survive, unlike the filter settings.
        QVERIFY(s.numeroMarcado[5]);
        QVERIFY(s.filtroEncendido[2]);
        QVERIFY(s.BaseGuardada);
        QCOMPARE(s.ficheroBase, ruta("malo.xml"));
    }

    // Nombres de elemento en cualquier caja; atributos exactos; cada sección con su último fallo.
    void lecturaTolerante() {
        // Element names appear in several cases (xml, base, combinacion, filtro, BASE_NUMEROCLAVE)
        // and must all match. The attribute 'Valores' with a capital V does not match, which
        // produces the DECENAS line.
        const QByteArray datos =
            "<?xml version='1.0' encoding='UTF-8'?>\r\n<xml><base>"
            "<combinacion><base_numeros numeros='0,3,55,7'/><BASE_NUMEROCLAVE clave='2,12'/></combinacion>"
            "<CombinacionGanadora valor='1,2,3,4,5,12' />"
            "<filtros>"
            "<filtro nombre='decenas' activado='1'><DECENA0109 Valores='1' /><figurasdecenas "
            "valores='0,1,0,0,0,0,0'/></filtro>"
            "<Filtro nombre='ALTOSBAJOS' activado='1'><Bajos valores='1,7,x' /><Altos valores='  ' "
            "/></Filtro>"
            "<Filtro nombre='SUMAS' activado='0'><intervalos><otro numero='2' suma='20-30'/><intervalo "
            "numero='3' suma='1-2-3'/></intervalos></Filtro>"
            "<Filtro nombre='POSICIONES' activado='1'><Bola id='6' valores='1' /><Bola id='2' valores='4,60' "
            "/></Filtro>"
            "</filtros>"
            "<Reduccion><Tipo valor='9' /><Porcentaje valor='90' /><NuApuestas valor='12a' /></Reduccion>"
            "</base></xml>";
        Sesion s;
        InteraccionFalsa ui;
        CargarBaseXML(s, escribir("tolerante.xml", datos), ui);
        // All problems go into a single message: message 31, a blank line, then one line per
        // problem. Exactly nine pieces means no other section reports anything.
        QCOMPARE(ui.mostrados.size(), 1);
        const QStringList lineas = ui.ultimo().split(QStringLiteral("\r\n"));
        QCOMPARE(lineas[0], Mensaje(31));
        QCOMPARE(lineas[1], QString());
        // Key 12 exceeds 9. The key slot ends at 0, checked below, rather than the 6 a default
        // session has.
        QCOMPARE(lineas[2], QStringLiteral("COMBINACION GANADORA : NUMERO CLAVE MAYOR DE 9"));
        QVERIFY(lineas[3].startsWith(QStringLiteral("DECENAS : ")));
        QVERIFY(lineas[3].contains(QStringLiteral("valores")));
        QVERIFY(lineas[4].startsWith(QStringLiteral("ALTOS Y BAJOS : ")));
        QVERIFY(lineas[5].startsWith(QStringLiteral("POSICIONES : ")));
        QVERIFY(lineas[6].startsWith(QStringLiteral("REDUCCION : ")));
        QVERIFY(lineas[7].startsWith(QStringLiteral("REDUCCION : ")));
        // NuApuestas '12a' is not a number. Its line quotes the value, and numeroApuestas ends as
        // '1'.
        QVERIFY(lineas[7].contains(QStringLiteral("12a")));
        QCOMPARE(lineas.size(), 9);
        // Los números 0 y 55 se ignoran sin informe; la clave 12 también.
        QCOMPARE(s.LeerNumerosBase(), (std::vector<std::uint8_t>{3, 7}));
        QCOMPARE(s.ClavesBase(), (std::vector<std::uint8_t>{2}));
        QCOMPARE(s.apuestasIniciales, 0);
        QCOMPARE(s.CombinacionGanadora[5], 0);
        // The DECENAS switch is applied even though its value list failed.
        QVERIFY(s.filtroEncendido[FiltroDecenas]);
        QVERIFY(!Activo(s.ajustesFiltros.Decenas[0]));
        QCOMPARE(s.ajustesFiltros.FigurasDecenas[2], 1);
        // From '1,7,x', only hit count 1 is set in Bajos. Neither 7 nor x is applied.
        QCOMPARE(s.ajustesFiltros.Bajos, (ConjuntoAciertos{0, 1, 0, 0, 0, 0}));
        // Interval 2 is read by its numero even under an element named otro. '1-2-3' leaves
        // interval 3 at 0 without a SUMAS line.
        QCOMPARE(s.ajustesFiltros.SumaMinima[1], 20);
        QCOMPARE(s.ajustesFiltros.SumaMinima[2], 0);
        // Bola id 2 maps to index 1 and takes number 4. Neither 60 nor Bola id 6 is applied.
        QCOMPARE(s.ajustesFiltros.NumerosBola[1][4], 1);
        // Tipo 9 is refused, leaving 0, while Porcentaje 90 is applied.
        QCOMPARE(s.opciones.tipo, 0);
        QCOMPARE(s.opciones.porcentaje, QStringLiteral("90"));
        QCOMPARE(s.opciones.numeroApuestas, QStringLiteral("1"));
    }

    // La caja solo admite 1..100: fuera de eso el fichero se abre con el valor acotado y un aviso que
    // nombra el campo.
    void porcentajeFueraDeRango_data() {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("abierto");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("150 se abre con 100") << QStringLiteral("150") << QStringLiteral("100") << true;
        QTest::newRow("0 se abre con 1") << QStringLiteral("0") << QStringLiteral("1") << true;
        QTest::newRow("100 se abre tal cual") << QStringLiteral("100") << QStringLiteral("100") << false;
        QTest::newRow("1 se abre tal cual") << QStringLiteral("1") << QStringLiteral("1") << false;
    }
    void porcentajeFueraDeRango() {
        QFETCH(QString, escrito);
        QFETCH(QString, abierto);
        QFETCH(bool, aviso);
        // toLatin1 is enough because every case is plain digits.
        const QByteArray datos = "<XML><BASE><Reduccion><Porcentaje valor='" + escrito.toLatin1() +
                                 "' /></Reduccion></BASE></XML>";
        Sesion s;
        InteraccionFalsa ui;
        CargarBaseXML(s, escribir("porcentaje.xml", datos), ui);
        QCOMPARE(s.opciones.porcentaje, abierto);
        QCOMPARE(ui.mostrados.size(), aviso ? 1 : 0);
        // The warning names the section, the field in quotes and the value as written.
        if (aviso)
            QVERIFY2(ui.ultimo().contains(QStringLiteral("REDUCCION : \"Porcentaje\" ") + escrito),
                     qPrintable(ui.ultimo()));
    }

    // Una ruta con los caracteres que el XML reserva vuelve tal cual.
    void rutaConCaracteresReservados() {
        Sesion s;
        s.ficheroAscii = QStringLiteral("/datos/a&b <c> 'd' \"e\" ñ.txt");
        InteraccionFalsa ui;
        QVERIFY(GuardarBaseXMLEnRuta(s, ruta("reservados.xml"), ui));
        Sesion leida;
        // Loaded into a default session, the only message is the ASCII-base warning. It carries
        // the path exactly as set, so escaping on save and unescaping on load cancel out.
        CargarBaseXML(leida, ruta("reservados.xml"), ui);
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.ultimo(),
                 Mensaje(59) + QStringLiteral(" (") + s.ficheroAscii + QStringLiteral(")\r\n") + Mensaje(60));
    }

    void salir() {
        Sesion s;
        InteraccionFalsa ui;
        QVERIFY(ConfirmarSalida(s, ui));
        s.BaseGuardada = false;
        // Answers are used in order: false refuses to exit, and true then allows it.
        ui.respuestas << false << true;
        QVERIFY(!ConfirmarSalida(s, ui));
        QCOMPARE(ui.ultimo(), Mensaje(39));
        QVERIFY(ConfirmarSalida(s, ui));
        // A running calculation refuses to exit.
        s.CalculoEnCurso = true;
        QVERIFY(!ConfirmarSalida(s, ui));
    }

    // Con la base "Desde fichero" se quedan las marcas y las importadas, y la clave pasa a "Secuencial".
    void abrirConBaseDesdeFichero() {
        Sesion original;
        original.numeroMarcado[10] = true;
        original.ficheroAscii = QStringLiteral("/tmp/apuestas.txt");
        original.filtroEncendido[4] = true;
        InteraccionFalsa ui;
        QVERIFY(GuardarBaseXMLEnRuta(original, ruta("fichero.xml"), ui));

        Sesion s;
        // With the base taken from a file, loading keeps the session's own marks (20, not the
        // file's 10) and forces the key type to Secuencial. It still applies the file's filter
        // switches.
        s.origen = OrigenBase::DesdeFichero;
        s.numeroMarcado[20] = true;
        s.ficheroAscii = QStringLiteral("/otro.txt");
        CargarBaseXML(s, ruta("fichero.xml"), ui);
        QVERIFY(ui.mostrados.isEmpty());
        QCOMPARE(s.LeerNumerosBase(), (std::vector<std::uint8_t>{20}));
        QCOMPARE(s.opciones.tipoClave, TipoClave::Secuencial);
        QVERIFY(s.filtroEncendido[4]);

        // Con "Desde cero" avisa de la base ASCII, después de la caja de errores si la hay.
        Sesion cero;
        // ui was not cleared, but the earlier load showed nothing, so the single message comes
        // from this load.
        CargarBaseXML(cero, ruta("fichero.xml"), ui);
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.mostrados[0].tipo, TipoMensaje::Aviso);
        QCOMPARE(ui.ultimo(), Mensaje(59) + QStringLiteral(" (/tmp/apuestas.txt)\r\n") + Mensaje(60));
    }

    // Un filtro que falta en el fichero deja su interruptor como estaba y sus ajustes por defecto.
    void filtroQueFalta() {
        Sesion s;
        s.filtroEncendido[3] = true;
        s.ajustesFiltros.ParesActivos[1] = 1;
        InteraccionFalsa ui;
        // Only SUMAS is present, and it turns on switch 6. Switch 3 stays as it was, and
        // ParesActivos still goes back to its default.
        CargarBaseXML(
            s,
            escribir("falta.xml",
                     "<XML><BASE><Filtros><Filtro nombre='SUMAS' activado='1'/></Filtros></BASE></XML>"),
            ui);
        QVERIFY(ui.mostrados.isEmpty());
        QVERIFY(s.filtroEncendido[3]);
        QVERIFY(s.filtroEncendido[6]);
        QVERIFY(!Activo(s.ajustesFiltros.ParesActivos));
    }

    void preguntasDeBaseSinGuardar() {
        Sesion s;
        s.BaseGuardada = false;
        s.numeroMarcado[8] = true;
        s.filtroEncendido[0] = true;
        s.ficheroBase = QStringLiteral("/x/y.xml");
        InteraccionFalsa ui;
        // Three answers in order: decline the new base, decline opening, then accept the new base.
        ui.respuestas << false << false << true;
        QVERIFY(!NuevaBase(s, ui));
        QCOMPARE(ui.ultimo(), Mensaje(58));
        QVERIFY(!AbrirBaseXML(s, ui));
        QCOMPARE(ui.ultimo(), Mensaje(10));
        QVERIFY(s.numeroMarcado[8]);
        // Accepting clears the marks, switches and file name, and counts the fresh base as saved.
        QVERIFY(NuevaBase(s, ui));
        QCOMPARE(s.numerosMarcados(), 0);
        QVERIFY(!s.filtroEncendido[0]);
        QVERIFY(s.ficheroBase.isEmpty());
        QVERIFY(s.BaseGuardada);
        // Guardada, ni nueva ni abrir preguntan; cancelar el diálogo no cambia nada.
        ui.limpiar();
        QVERIFY(NuevaBase(s, ui));
        // No path is queued in ui.rutas, so the open dialog counts as cancelled and AbrirBaseXML
        // returns false.
        QVERIFY(!AbrirBaseXML(s, ui));
        QVERIFY(ui.mostrados.isEmpty());
    }

    // Una tubería sin escritor en lugar de la base no bloquea: se informa como un fichero que no se abre.
    void unaTuberiaNoBloquea() {
        const QString tuberia = ruta("tuberia.xml");
        // A FIFO with no writer blocks a plain POSIX open for reading. It is created here with
        // owner-only permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
        Sesion s;
        InteraccionFalsa ui;
        CargarBaseXML(s, tuberia, ui);
        QCOMPARE(ui.ultimo(),
                 Mensaje(31) + QStringLiteral("\r\n\r\nFICHERO : ") + Mensaje(30) + QStringLiteral("\r\n"));
    }

    // La lista más larga de una base son los 54 números: de una más larga solo se usan los 54 primeros.
    void listaDesmesurada() {
        // Fifty-four '1,' plus '7' make 55 members. The winning list has 61.
        const QByteArray datos = "<XML><BASE><Combinacion><Base_Numeros numeros='" +
                                 QByteArray("1,").repeated(54) + "7'/><Base_NumeroClave clave='3'/>" +
                                 "</Combinacion><CombinacionGanadora valor='" +
                                 QByteArray("x,").repeated(60) + "1'/></BASE></XML>";
        Sesion s;
        InteraccionFalsa ui;
        CargarBaseXML(s, escribir("lista.xml", datos), ui);
        QCOMPARE(ui.mostrados.size(), 1);
        const QStringList lineas = ui.ultimo().split(QStringLiteral("\r\n"));
        QCOMPARE(lineas[2], QStringLiteral("NUMEROS : Lista de más de 54 miembros en Base_Numeros"));
        QCOMPARE(lineas[3],
                 QStringLiteral("COMBINACION GANADORA : Lista de más de 54 miembros en CombinacionGanadora"));
        // Only the first 54 members are used, and all of them are 1. So 7 is dropped and the marks
        // collapse to {1}.
        QCOMPARE(s.LeerNumerosBase(), (std::vector<std::uint8_t>{1}));
        QCOMPARE(s.ClavesBase(), (std::vector<std::uint8_t>{3}));
        // The over-long winning list leaves the default combination in place.
        QCOMPARE(s.CombinacionGanadora, Sesion().CombinacionGanadora);
    }

    // Con todos los ajustes llenos la base sigue dentro de los topes y vuelve igual.
    void laBaseMasGrandeVuelveIgual() {
        Sesion s;
        AjustesFiltros& a = s.ajustesFiltros;
        const ConjuntoAciertos todos{1, 1, 1, 1, 1, 1};
        ConjuntoNumeros numeros{};
        for (int n = 1; n <= 54; ++n)
            numeros[static_cast<std::size_t>(n)] = 1;
        a.Bajos = a.Altos = a.ParesActivos = a.NumerosSeguidos = todos;
        a.Decenas.fill(todos);
        a.AciertosGrupo.fill(todos);
        a.TerminadosEn.fill(todos);
        for (auto& condiciones : a.AciertosCondicion)
            condiciones.fill(todos);
        a.NumerosGrupo.fill(numeros);
        a.NumerosSubgrupo.fill(numeros);
        a.NumerosBola.fill(numeros);
        s.numeroMarcado.fill(true);
        s.numeroMarcado[0] = false;
        s.claveMarcada.fill(true);
        s.filtroEncendido.fill(true);
        // A 4096-character ASCII path adds bulk to the file.
        s.ficheroAscii = QString(4096, QLatin1Char('a'));
        InteraccionFalsa ui;
        QVERIFY(GuardarBaseXMLEnRuta(s, ruta("grande.xml"), ui));
        QVERIFY(ui.mostrados.isEmpty());
        // The fullest base must stay below half the byte cap, leaving at least a factor of two of
        // headroom.
        QVERIFY(QFileInfo(ruta("grande.xml")).size() < LimitesBaseXML.bytes / 2);
        Sesion leida;
        CargarBaseXML(leida, ruta("grande.xml"), ui);
        QCOMPARE(ui.mostrados.size(), 1); // solo el aviso de la base ASCII
        QCOMPARE(ui.mostrados[0].tipo, TipoMensaje::Aviso);
        QVERIFY(leida.ajustesFiltros == a);
        // All 54 marked numbers come back.
        QCOMPARE(leida.LeerNumerosBase().size(), std::size_t(54));
    }

    // Los atributos se cuentan por etiqueta antes de leer; los "=" de valores, comentarios y texto no
    // cuentan.
    void atributosPorElemento_data() {
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<bool>("leido");
        auto atributos = [](int n) {
            QByteArray texto;
            for (int i = 0; i < n; ++i)
                texto += " a" + QByteArray::number(i) + "='1'";
            return texto;
        };
        // The single-argument leer uses the default limits, under which 32 attributes pass and 33
        // fail.
        QTest::newRow("32 atributos se leen") << "<r" + atributos(32) + "/>" << true;
        QTest::newRow("33 atributos no") << "<r><e" + atributos(33) + "></e></r>" << false;
        // 100000 attributes must be refused by the count taken per tag before reading.
        QTest::newRow("cien mil atributos no, y enseguida") << "<r" + atributos(100000) + "/>" << false;
        // '=' inside quoted values is not counted, and neither is '=>', which could look like a
        // tag end.
        QTest::newRow("los = de un valor no cuentan")
            << "<r v='" + QByteArray("=").repeated(100) + "' w=\"" + QByteArray("=>").repeated(50) + "\"/>"
            << true;
        QTest::newRow("ni los de comentarios, CDATA, instrucciones o texto")
            << "<?xml version='1.0'?><?p " + QByteArray("a=").repeated(50) + "?><r><!-- " +
                   QByteArray("a=").repeated(50) + " --><![CDATA[<x " + QByteArray("a=").repeated(50) +
                   ">]]>" + QByteArray("a=").repeated(50) + "</r>"
            << true;
    }
    void atributosPorElemento() {
        QFETCH(QByteArray, documento);
        QFETCH(bool, leido);
        ArbolXML arbol;
        arbol.leer(documento);
        QCOMPARE(!arbol.hayError(), leido);
        if (leido) QCOMPARE(arbol.raices().size(), std::size_t(1));
    }

    void arbolSinRecursion() {
        QByteArray hondo;
        // 200000 nested elements. The custom limits allow exactly this document's size and element
        // count, with 32 attributes.
        for (int i = 0; i < 200000; ++i)
            hondo += "<a>";
        for (int i = 0; i < 200000; ++i)
            hondo += "</a>";
        // Con topes a medida: los de una base no dejan pasar tantos elementos.
        ArbolXML arbol;
        arbol.leer(hondo, LimitesXML{hondo.size(), 200000, 32});
        // At this depth the document must still parse into a single root without error.
        QVERIFY(!arbol.hayError());
        QCOMPARE(arbol.raices().size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(tst_baseXML)
#include "tst_baseXML.moc"
