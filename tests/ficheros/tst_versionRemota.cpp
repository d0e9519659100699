// Documento de versión de la web: qué entradas cuentan, cuál gana y qué estado se muestra; los documentos
// malos (mal formados, con DTD o entidades, vacíos o desmesurados) dan el texto de error, nunca un cuelgue.
#include "ficheros/VersionRemota.h"

#include <QTest>
#include <QXmlStreamReader>

// Registers EstadoVersion with QMetaType so that QTest::addColumn and QFETCH can carry it as a
// column of the data table.
Q_DECLARE_METATYPE(EstadoVersion)

namespace {

// Site passed to ComprobarDocumentoVersion. Nueva writes the same site into its expected text by
// hand, so the two must change together.
const QString Web = QStringLiteral("https://www.sortivex.example");
// Version the program is taken to have. Rows whose winning entry carries exactly this string
// expect the up-to-date result.
const QString Actual = QStringLiteral("1.0.0");

// Wraps the entries in an XML declaration, a root element and one group, so each entry sits on the
// third level. An entry string holding "</GRUPO><GRUPO>" closes that group and opens another,
// which gives two groups.
QByteArray Documento(const char* entradas) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><VERSIONES><GRUPO>") + entradas +
           "</GRUPO></VERSIONES>";
}

// Expected text for a newer version, with CRLF between lines. The "Nueva versión" line is added
// only for a non-empty version, so Nueva({}) is the expected text when no entry for the program
// was read.
QString Nueva(const QString& version) {
    QString texto = QStringLiteral("Existe una nueva versión disponible\r\n");
    if (!version.isEmpty()) texto += QStringLiteral("Nueva versión: ") + version + QStringLiteral("\r\n");
    return texto + QStringLiteral("Consulte más información en https://www.sortivex.example");
}

const QString AlDia = QStringLiteral("Usted ya tiene la última versión.\r\nNo hay nueva versión disponible.");

// Expected text for an unreadable document. The QXmlStreamReader error code appears as its
// integer, so each bad-document row pins down which reader error must come out, for example
// CustomError for every size and count limit below.
QString ErrorDocumento(QXmlStreamReader::Error codigo) {
    return QStringLiteral("No ha sido posible comprobar la versión.\r\nError de conexión (") +
           QString::number(int(codigo)) + QStringLiteral(").");
}

} // namespace

class PruebaVersionRemota : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives the raw reply bytes, the expected status, the full message and the news text.
    // A row with empty news expects an empty QString.
    void estado_data() {
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<EstadoVersion>("estado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("novedades");
        const auto nueva = EstadoVersion::NuevaVersion;
        const auto alDia = EstadoVersion::AlDia;
        const auto error = EstadoVersion::ErrorDocumento;

        // Extra attributes such as revision and fechaversion are ignored. The NOVEDADES text is
        // returned beside the status.
        QTest::newRow("una versión más nueva da su número y la web")
            << Documento("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.1.0\" revision=\"3\" fechaversion=\"x\"/>"
                         "<NOVEDADES texto=\"Más rápido\"/>")
            << nueva << Nueva(QStringLiteral("1.1.0")) << QStringLiteral("Más rápido");
        QTest::newRow("la misma versión está al día")
            << Documento("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/>") << alDia << AlDia << QString();
        // A document with no entry for this program is not up to date. It reports a new version
        // whose line carries no number.
        QTest::newRow("solo entradas de otros programas: nueva versión sin su número")
            << Documento(
                   "<PROGRAMA nombre=\"OTRO\" version=\"1.0.0\"/><PROGRAMA nombre=\"MAS\" version=\"9\"/>")
            << nueva << Nueva({}) << QString();
        // Entries in different groups still compete. The last one by position decides, even though
        // 1.0.0 is older than 1.2.0, and its news replace the earlier news.
        QTest::newRow("varias entradas del programa: gana la última aunque sea más vieja")
            << Documento("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.2.0\"/><NOVEDADES texto=\"primera\"/>"
                         "</GRUPO><GRUPO><PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/>"
                         "<NOVEDADES texto=\"segunda\"/>")
            << alDia << AlDia << QStringLiteral("segunda");
        // The later SORTIVEX entry, 2.0, wins over the earlier 1.0.0. The trailing entry for
        // another program changes nothing, and with no NOVEDADES the news stay empty.
        QTest::newRow("varias entradas del programa: la última es nueva")
            << Documento("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/>"
                         "<PROGRAMA nombre=\"SORTIVEX\" version=\"2.0\"/><PROGRAMA nombre=\"OTRO\" "
                         "version=\"1.0.0\"/>")
            << nueva << Nueva(QStringLiteral("2.0")) << QString();
        // Element names and the program name match whatever their case. The last entry, "Sortivex"
        // 1.0.0, wins.
        QTest::newRow("elementos y nombre del programa en minúsculas o mezcladas")
            << Documento("<programa nombre=\"sortivex\" version=\"1.1\"/><Programa nombre=\"Sortivex\" "
                         "version=\"1.0.0\"/><novedades texto=\"vale\"/>")
            << alDia << AlDia << QStringLiteral("vale");
        // Attribute names must match exactly. "Nombre" is not read, so no entry counts, and
        // "TEXTO" gives no news.
        QTest::newRow("los nombres de atributo se comparan tal cual")
            << Documento("<PROGRAMA Nombre=\"SORTIVEX\" version=\"1.0.0\"/><NOVEDADES TEXTO=\"no\"/>")
            << nueva << Nueva({}) << QString();
        // An entry with no version attribute keeps the version recorded from the earlier entry.
        QTest::newRow("una entrada sin versión no borra la anterior")
            << Documento("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/><PROGRAMA nombre=\"SORTIVEX\"/>")
            << alDia << AlDia << QString();
        // Version strings are compared with no trimming. The trailing space makes "1.0.0 " differ,
        // and it appears verbatim in the message.
        QTest::newRow("la versión se compara exacta")
            << Documento("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0 \"/>") << nueva
            << Nueva(QStringLiteral("1.0.0 ")) << QString();
        // An entry directly under the root, on the second level, is not read, even with matching
        // data.
        QTest::newRow("una entrada bajo la raíz no se ve")
            << QByteArray("<V><PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/><G/></V>") << nueva
            << Nueva({}) << QString();
        // An entry on the fourth level is not read either, so only children of a group count.
        QTest::newRow("una entrada en el cuarto nivel no se ve")
            << Documento("<SUB><PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/></SUB>") << nueva << Nueva({})
            << QString();
        // A lone LF in the news becomes CRLF, while an existing CRLF is kept as it is:
        // "uno\ndos\r\ntres" comes out as "uno\r\ndos\r\ntres". News placed before the PROGRAMA
        // entry still count.
        QTest::newRow("novedades de dos líneas separadas por un salto")
            << Documento("<NOVEDADES texto=\"uno&#10;dos&#13;&#10;tres\"/><PROGRAMA nombre=\"SORTIVEX\" "
                         "version=\"1.0.0\"/>")
            << alDia << AlDia << QStringLiteral("uno\r\ndos\r\ntres");
        // The declared encoding is honoured, so the single non-ASCII byte must come out as the
        // expected character. The root and group here are named V and G, which shows that their
        // names are not checked.
        QTest::newRow("documento en Latin-1 declarado")
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><V><G><NOVEDADES texto=\"versi\xf3n\"/>"
                   "<PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/></G></V>")
            << alDia << AlDia << QStringLiteral("versión");

        // An HTML error page with an unclosed p element is reported as not well formed, not as "up
        // to date".
        QTest::newRow("una página de error que no es XML")
            << QByteArray("<html><body><p>No encontrado</body></html>") << error
            << ErrorDocumento(QXmlStreamReader::NotWellFormedError) << QString();
        QTest::newRow("un documento cortado")
            << QByteArray("<V><G><PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"/>") << error
            << ErrorDocumento(QXmlStreamReader::PrematureEndOfDocumentError) << QString();
        // An empty reply fails like a truncated one, with a premature end of document.
        QTest::newRow("una respuesta vacía")
            << QByteArray() << error << ErrorDocumento(QXmlStreamReader::PrematureEndOfDocumentError)
            << QString();
        // The DTD must be refused with CustomError before any expansion. Entity a is 10
        // characters, b repeats it 10 times (100) and c repeats b 8 times, which would be 800
        // characters.
        QTest::newRow("una DTD con entidades que crecen no se expande")
            << QByteArray(
                   "<?xml version=\"1.0\"?><!DOCTYPE V [<!ENTITY a \"aaaaaaaaaa\">"
                   "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                   "<V><G><NOVEDADES texto=\"&c;\"/></G></V>")
            << error << ErrorDocumento(QXmlStreamReader::CustomError) << QString();
        QTest::newRow("una entidad sin declarar")
            << Documento("<NOVEDADES texto=\"&externa;\"/>") << error
            << ErrorDocumento(QXmlStreamReader::NotWellFormedError) << QString();
        // TamanoMaximoVersion spaces plus the wrapper make the document longer than that limit, so
        // the size check rejects it.
        QTest::newRow("un documento desmesurado no se lee")
            << Documento(QByteArray(TamanoMaximoVersion, ' ').constData()) << error
            << ErrorDocumento(QXmlStreamReader::CustomError) << QString();
        // One attribute holding 16 × 1024 = 16384 characters also trips the size limit.
        QTest::newRow("un documento de más de 16 KB no se lee")
            << Documento(("<NOVEDADES texto=\"" + QByteArray(16 * 1024, 'x') + "\"/>").constData()) << error
            << ErrorDocumento(QXmlStreamReader::CustomError) << QString();
        // 200 unknown elements trip an element count limit, even though none of them is an entry.
        QTest::newRow("más entradas de las que trae un documento de versión")
            << Documento(QByteArray("<OTRA/>").repeated(200).constData()) << error
            << ErrorDocumento(QXmlStreamReader::CustomError) << QString();
        // Builds 1000 empty attributes, a0="" to a999="", which are appended to an otherwise valid
        // entry.
        QByteArray atributos;
        for (int i = 0; i < 1000; ++i)
            atributos += " a" + QByteArray::number(i) + "=\"\"";
        QTest::newRow("una entrada con mil atributos no se lee")
            << Documento(("<PROGRAMA nombre=\"SORTIVEX\" version=\"1.0.0\"" + atributos + "/>").constData())
            << error << ErrorDocumento(QXmlStreamReader::CustomError) << QString();
    }

    // Every row is checked with the same current version and site. The text is compared first, so
    // a failing row shows the whole message.
    void estado() {
        QFETCH(QByteArray, documento);
        QFETCH(EstadoVersion, estado);
        QFETCH(QString, texto);
        QFETCH(QString, novedades);
        const ComprobacionVersion resultado = ComprobarDocumentoVersion(documento, Actual, Web);
        QCOMPARE(resultado.texto, texto);
        QCOMPARE(resultado.estado, estado);
        QCOMPARE(resultado.novedades, novedades);
    }

    // El número del error y, debajo, lo que pasó en palabras.
    void falloDeConexion_data() {
        // Error codes travel as plain ints. Each row pairs one code with the sentence that must
        // follow the fixed heading, as the row names describe.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("palabras");
        QTest::newRow("sin conexión o servidor desconocido")
            << 3
            << QStringLiteral(
                   "No se encuentra el servidor: no hay conexión a internet o la dirección no existe.");
        QTest::newRow("conexión rechazada") << 1 << QStringLiteral("El servidor rechazó la conexión.");
        QTest::newRow("sin respuesta a tiempo") << 4 << QStringLiteral("El servidor no respondió a tiempo.");
        QTest::newRow("sin el documento (404)")
            << 203 << QStringLiteral("El servidor no tiene el documento de versión.");
        QTest::newRow("error del servidor (500)") << 401 << QStringLiteral("El servidor tuvo un error.");
        // A code not listed in the other rows gets the generic network sentence.
        QTest::newRow("otro fallo") << 99 << QStringLiteral("Falló la red.");
    }
    void falloDeConexion() {
        QFETCH(int, error);
        QFETCH(QString, palabras);
        // Expected text: the fixed heading with the code in parentheses, a CRLF, then the
        // sentence. A connection failure never carries news.
        const ComprobacionVersion resultado = FalloConexionVersion(error);
        QCOMPARE(resultado.estado, EstadoVersion::ErrorConexion);
        QCOMPARE(resultado.texto,
                 QStringLiteral("No ha sido posible comprobar la versión.\r\nError de conexión a "
                                "internet (%1).\r\n")
                         .arg(error) +
                     palabras);
        QVERIFY(resultado.novedades.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(PruebaVersionRemota)
#include "tst_versionRemota.moc"
