// Las páginas de manual: la de sortivex-cli dice todas las órdenes, opciones, estados de salida y
// variables de entorno de su --help (y ninguna opción que la ayuda no tenga), man las lee sin un solo
// aviso, y una ayuda con una línea que el generador no entiende hace fallar la compilación.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Ayuda() {
    QProcess cli;
    cli.start(QStringLiteral(SORTIVEX_CLI), {QStringLiteral("--help")});
    cli.waitForFinished(30000);
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// El texto de la página sin las marcas de troff que cambian la letra o escapan los guiones.
QString TextoPagina(const QString& pagina) {
    QString texto = Leer(pagina);
    texto.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    texto.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    return texto;
}

QSet<QString> Coincidencias(const QString& texto, const QString& patron, int grupo = 0) {
    QSet<QString> encontradas;
    for (auto it = QRegularExpression(patron, QRegularExpression::MultilineOption).globalMatch(texto);
         it.hasNext();)
        encontradas.insert(it.next().captured(grupo));
    return encontradas;
}

QString Pagina(const QString& nombre) {
    return QStringLiteral(SORTIVEX_BUILD "/instalacion/") + nombre;
}

} // namespace

class PruebaPaginasManual : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void laPaginaDeLaLineaDeOrdenesDiceTodoLoDeLaAyuda() {
        const QString ayuda = Ayuda();
        QVERIFY(ayuda.contains(QStringLiteral("Órdenes:")));
        const QString pagina = TextoPagina(Pagina(QStringLiteral("sortivex-cli.1")));
        QVERIFY(!pagina.isEmpty());

        // Cada entrada de la ayuda (órdenes, opciones, estados de salida, variables) es una entrada de
        // la página, con su texto.
        const QSet<QString> entradas =
            Coincidencias(ayuda, QStringLiteral("^ {2,4}(\\S+(?: \\S+)*)(?:  |$)"), 1);
        QVERIFY(entradas.size() > 25);
        for (const QString& entrada : entradas)
            QVERIFY2(pagina.contains(QStringLiteral(".TP\n") + entrada), qPrintable(entrada));
        for (const char* palabra :
             {"optimizar", "historico", "--optimizar-pasos", "--segundos", "--pasos", "--sorteos", "--desde",
              "--ultimos", "--json", "SORTIVEX_CARPETA", "SORTIVEX_URL_WEB", "ESTADO DE SALIDA", "ENTORNO"})
            QVERIFY2(pagina.contains(QLatin1String(palabra)), palabra);

        // Y la página no nombra ninguna opción que la ayuda no tenga (una quitada, o mal escrita en
        // los ejemplos).
        const QString opcion = QStringLiteral("--[a-z][a-z-]*");
        const QSet<QString> deLaAyuda = Coincidencias(ayuda, opcion);
        for (const QString& o : Coincidencias(pagina, opcion))
            QVERIFY2(deLaAyuda.contains(o), qPrintable(o));
        // Las cifras no dependen del idioma del sistema: la página ya no dice lo contrario.
        QVERIFY(!pagina.contains(QStringLiteral("LC_ALL")));
    }

    // man --warnings es lo que mira lintian en cada página.
    void manLeeLasPaginasSinAvisos_data() {
        QTest::addColumn<QString>("pagina");
        QTest::newRow("la del programa") << QStringLiteral("sortivex.1");
        QTest::newRow("la de la línea de órdenes") << QStringLiteral("sortivex-cli.1");
    }
    void manLeeLasPaginasSinAvisos() {
        QFETCH(QString, pagina);
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        QVERIFY2(!man.isEmpty(), "man no está instalado (scripts/instalar-dependencias.sh)");
        QProcess proceso;
        auto entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        entorno.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        entorno.insert(QStringLiteral("MANROFFSEQ"), QString());
        proceso.setProcessEnvironment(entorno);
        proceso.start(man,
                      {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                       QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), Pagina(pagina)});
        QVERIFY(proceso.waitForFinished(30000));
        const QString avisos = QString::fromUtf8(proceso.readAllStandardError());
        QCOMPARE(proceso.exitCode(), 0);
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos));
        QVERIFY(!proceso.readAllStandardOutput().isEmpty());
    }

    // Una línea de la ayuda que no es entrada, texto de una entrada ni párrafo no se pierde en silencio:
    // la página no se escribe y la compilación falla.
    void unaAyudaQueNoSeEntiendeHaceFallarLaPagina_data() {
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<int>("estado");
        const QString uso = QStringLiteral("Uso: prueba orden\n\nÓrdenes:\n");
        QTest::newRow("una entrada con tres espacios")
            << uso + QStringLiteral("  orden A       Hace algo.\n   --mal N       Otra cosa.\n") << 1;
        QTest::newRow("una opción sin su orden") << uso + QStringLiteral("    --suelta N    Algo.\n") << 1;
        QTest::newRow("sin uso") << QStringLiteral("Órdenes:\n  orden A       Hace algo.\n") << 1;
        QTest::newRow("bien formada")
            << uso + QStringLiteral("  orden A       Hace algo.\n    --bien N      Algo.\n") << 0;
    }
    void unaAyudaQueNoSeEntiendeHaceFallarLaPagina() {
        QFETCH(QString, ayuda);
        QFETCH(int, estado);
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        // Un programa cuya ayuda es 'ayuda'.
        const QString programa = dir.filePath(QStringLiteral("prueba"));
        QFile guion(programa);
        QVERIFY(guion.open(QIODevice::WriteOnly));
        guion.write("#!/bin/sh\ncat \"$(dirname \"$0\")/ayuda.txt\"\n");
        guion.close();
        guion.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile texto(dir.filePath(QStringLiteral("ayuda.txt")));
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write(ayuda.toUtf8());
        texto.close();
        QFile plantilla(dir.filePath(QStringLiteral("plantilla.1")));
        QVERIFY(plantilla.open(QIODevice::WriteOnly));
        plantilla.write(".TH PRUEBA 1\n.SH SINOPSIS\n.\\\" GENERADO: SINOPSIS\n.\\\" GENERADO: APARTADOS\n");
        plantilla.close();

        const QString salida = dir.filePath(QStringLiteral("prueba.1"));
        QProcess generador;
        generador.start(QStringLiteral(SORTIVEX_PAGINA_MANUAL),
                        {QStringLiteral("--programa"), programa, QStringLiteral("--plantilla"),
                         plantilla.fileName(), QStringLiteral("--salida"), salida});
        QVERIFY(generador.waitForFinished(30000));
        QCOMPARE(generador.exitCode(), estado);
        QCOMPARE(QFile::exists(salida), estado == 0);
        if (estado == 0) {
            const QString pagina = TextoPagina(salida);
            QVERIFY2(
                pagina.contains(QStringLiteral(".SH ÓRDENES\n.TP\norden A\nHace algo.\n.RS\n.TP\n--bien N")),
                qPrintable(pagina));
        }
    }
};

QTEST_GUILESS_MAIN(PruebaPaginasManual)
#include "tst_paginasManual.moc"
