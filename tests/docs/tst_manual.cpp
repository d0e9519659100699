// El manual del usuario: la compilación deja "ayudaSORTIVEX.pdf" junto al programa, es un PDF entero con
// un número de páginas razonable, y sus capítulos siguen la regla que lo compone (NNN-nombre.md, un solo
// título de nivel 1 por capítulo).
#include "Pdf.h"
#include "nucleo/Version.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class PruebaManual : public QObject {
    Q_OBJECT

    static QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool escribir(const QString& ruta, const QByteArray& texto) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
    }
    // Compone 'capitulo' con la herramienta del manual; devuelve su estado y deja en 'errores' lo que dijo.
    static int componer(const QString& capitulo, const QString& salida, const QString& imagenes,
                        QString* errores = nullptr, const QString& cifras = {}) {
        QProcess herramienta;
        QStringList argumentos{QStringLiteral("--salida"),   salida,
                               QStringLiteral("--imagenes"), imagenes,
                               QStringLiteral("--version"),  QStringLiteral("9.9")};
        if (!cifras.isEmpty()) argumentos << QStringLiteral("--cifras") << cifras;
        herramienta.start(QStringLiteral(SORTIVEX_MANUAL_HERRAMIENTA), argumentos << capitulo);
        herramienta.waitForFinished(60000);
        if (errores) *errores = QString::fromUtf8(herramienta.readAllStandardError());
        return herramienta.exitStatus() == QProcess::NormalExit ? herramienta.exitCode() : -1;
    }

  private Q_SLOTS:
    void elPdfEstaJuntoAlProgramaYTienePaginas() {
        const QByteArray pdf = leer(QStringLiteral(SORTIVEX_MANUAL_PDF));
        QVERIFY2(!pdf.isEmpty(), SORTIVEX_MANUAL_PDF);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // Cada página es un objeto "/Type /Page"; el árbol de páginas dice cuántas hay en "/Count".
        const QString texto = QString::fromLatin1(pdf);
        int paginas = 0;
        auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")).globalMatch(texto);
        while (it.hasNext()) {
            it.next();
            ++paginas;
        }
        const auto cuenta =
            QRegularExpression(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)")).match(texto);
        QVERIFY(cuenta.hasMatch());
        QCOMPARE(cuenta.captured(1).toInt(), paginas);
        // Portada, índice y al menos una página por capítulo; un manual de cientos de páginas sería un fallo
        // de composición (una imagen o una tabla repetida, un salto de página en cada párrafo).
        const int capitulos = static_cast<int>(QDir(QStringLiteral(SORTIVEX_MANUAL_FUENTES))
                                                   .entryList({QStringLiteral("*.md")}, QDir::Files)
                                                   .size());
        QVERIFY2(paginas >= capitulos + 2, qPrintable(QString::number(paginas)));
        QVERIFY2(paginas <= 150, qPrintable(QString::number(paginas)));
    }

    // Como los boletos y los informes: qué es, de quién y con qué versión se hizo.
    void elPdfLlevaTituloAutorYVersion() {
        const auto metadatos = MetadatosPdf(QStringLiteral(SORTIVEX_MANUAL_PDF));
        QVERIFY2(!metadatos.isEmpty(), "falta pdfinfo (poppler-utils, en scripts/instalar-dependencias.sh)");
        QCOMPARE(metadatos.value(QStringLiteral("Title")), QStringLiteral("SORTIVEX - Manual del usuario"));
        QCOMPARE(metadatos.value(QStringLiteral("Author")), QStringLiteral("Equipo de SORTIVEX"));
        QCOMPARE(metadatos.value(QStringLiteral("Creator")), QStringLiteral("SORTIVEX ") + VersionPrograma());
    }

    // La herramienta que compone el manual: una imagen que falta hace fallar la compilación sin tocar el
    // PDF anterior; con todo en su sitio, el PDF nuevo lo sustituye entero.
    void laHerramientaFallaSiFaltaUnaImagen() {
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        const QString capitulo = dir.filePath(QStringLiteral("010-prueba.md"));
        const QString salida = dir.filePath(QStringLiteral("manual.pdf"));
        QVERIFY(escribir(salida, "anterior"));
        QVERIFY(escribir(capitulo, "# Prueba\n\nTexto.\n\n![Una ventana](ventana.png)\n"));
        QCOMPARE(componer(capitulo, salida, carpeta.path()), 1);
        QCOMPARE(leer(salida), QByteArray("anterior"));
        QVERIFY(!QFile::exists(salida + QStringLiteral(".parcial")));

        QImage imagen(40, 30, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        QVERIFY(imagen.save(dir.filePath(QStringLiteral("ventana.png"))));
        QCOMPARE(componer(capitulo, salida, carpeta.path()), 0);
        const QByteArray pdf = leer(salida);
        QVERIFY(pdf.startsWith("%PDF-"));
        // Portada, índice y el capítulo.
        QCOMPARE(
            QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))),
            3);
    }

    // Una línea de código no se parte: la que no cabe en la página se encoge, y si ni encogida cabe, la
    // compilación del manual falla diciendo cuál es, sin tocar el PDF anterior.
    void unaLineaDeCodigoNuncaQuedaCortada_data() {
        QTest::addColumn<int>("caracteres");
        QTest::addColumn<int>("estado");
        QTest::newRow("una orden de 80 caracteres cabe tal cual") << 80 << 0;
        QTest::newRow("una de 100 cabe con letra más pequeña") << 100 << 0;
        QTest::newRow("una de 160 no cabe y el manual no se compone") << 160 << 1;
    }
    void unaLineaDeCodigoNuncaQuedaCortada() {
        QFETCH(int, caracteres);
        QFETCH(int, estado);
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        const QString capitulo = dir.filePath(QStringLiteral("010-prueba.md"));
        const QString salida = dir.filePath(QStringLiteral("manual.pdf"));
        QVERIFY(escribir(salida, "anterior"));
        const QByteArray linea = "sortivex-cli " + QByteArray(caracteres - 13, 'x');
        QVERIFY(escribir(capitulo, "# Prueba\n\nUna orden:\n\n```\ncorta\n" + linea + "\n```\n"));
        QString errores;
        QCOMPARE(componer(capitulo, salida, carpeta.path(), &errores), estado);
        if (estado == 0) {
            QVERIFY(leer(salida).startsWith("%PDF-"));
            QVERIFY2(errores.trimmed().isEmpty(), qPrintable(errores));
        } else {
            QCOMPARE(leer(salida), QByteArray("anterior"));
            QVERIFY2(errores.contains(QString::fromLatin1(linea)), qPrintable(errores));
            QVERIFY2(!errores.contains(QStringLiteral("corta")), qPrintable(errores));
        }
    }

    // Las cifras de los ejemplos ({{NOMBRE}}) salen del fichero que calcula la compilación; si falta una,
    // el manual no se compone y se dice cuál.
    void lasCifrasNoSeEscribenAMano() {
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        const QString capitulo = dir.filePath(QStringLiteral("010-prueba.md"));
        const QString salida = dir.filePath(QStringLiteral("manual.pdf"));
        const QString cifras = dir.filePath(QStringLiteral("cifras.json"));
        QVERIFY(escribir(capitulo, "# Prueba\n\nHay {{SORTEOS}} sorteos y {{OTRA}}.\n"));
        QVERIFY(escribir(cifras, R"({"SORTEOS": "1.114"})"));
        QString errores;
        QCOMPARE(componer(capitulo, salida, carpeta.path(), &errores, cifras), 1);
        QVERIFY2(errores.contains(QStringLiteral("OTRA")) && !errores.contains(QStringLiteral("SORTEOS")),
                 qPrintable(errores));
        QVERIFY(!QFile::exists(salida));
        QVERIFY(escribir(cifras, R"({"SORTEOS": "1.114", "OTRA": "otra cifra"})"));
        QCOMPARE(componer(capitulo, salida, carpeta.path(), &errores, cifras), 0);
        QVERIFY(leer(salida).startsWith("%PDF-"));
    }

    void cadaCapituloTieneSuNumeroYUnSoloTitulo() {
        const QDir fuentes(QStringLiteral(SORTIVEX_MANUAL_FUENTES));
        const QStringList capitulos = fuentes.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
        QVERIFY(capitulos.size() >= 10);
        const QRegularExpression nombre(QStringLiteral("^\\d{3}-[a-z0-9-]+\\.md$"));
        const QRegularExpression titulo1(QStringLiteral("^# \\S"), QRegularExpression::MultilineOption);
        for (const QString& capitulo : capitulos) {
            QVERIFY2(nombre.match(capitulo).hasMatch(), qPrintable(capitulo));
            const QString texto = QString::fromUtf8(leer(fuentes.filePath(capitulo)));
            // Los bloques de código pueden llevar "#" al principio de línea: no cuentan.
            QString sinCodigo;
            bool enCodigo = false;
            for (const QString& linea : texto.split(QLatin1Char('\n'))) {
                if (linea.startsWith(QStringLiteral("```")))
                    enCodigo = !enCodigo;
                else if (!enCodigo)
                    sinCodigo += linea + QLatin1Char('\n');
            }
            QCOMPARE(sinCodigo.count(titulo1), 1);
            // Lo que fuera antes del título quedaría al final del capítulo anterior.
            QVERIFY2(sinCodigo.trimmed().startsWith(QStringLiteral("# ")), qPrintable(capitulo));
        }
    }
};

QTEST_GUILESS_MAIN(PruebaManual)
#include "tst_manual.moc"
