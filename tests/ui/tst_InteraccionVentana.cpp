// Paso de las listas de filtros de los diálogos de fichero a la forma de Qt.
#include "FixtureVentanas.h"
#include "InteraccionVentana.h"

class PruebaInteraccionVentana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void filtrosQt_data() {
        QTest::addColumn<QString>("filtros");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("la lista de apuestas admite mayúsculas y minúsculas y todos los ficheros")
            << QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos "
                              "los archivos (*.*)|*.*|")
            << QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                           QStringLiteral("Ficheros de Apuestas (*.ASC *.asc)"),
                           QStringLiteral("Todos los archivos (*)")};
        QTest::newRow("una descripción sin patrón entre paréntesis lo recibe")
            << QStringLiteral("Base XML|*.xml") << QStringList{QStringLiteral("Base XML (*.xml)")};
        QTest::newRow("una lista vacía no da filtros") << QString() << QStringList{};
    }
    void filtrosQt() {
        QFETCH(QString, filtros);
        QFETCH(QStringList, esperados);
        QCOMPARE(InteraccionVentana::FiltrosQt(filtros), esperados);
    }

    void abrirDocumentoInexistente() {
        InteraccionVentana interaccion;
        QVERIFY(!interaccion.abrirDocumento(QString()));
        QVERIFY(!interaccion.abrirDocumento(entorno.carpeta.filePath(QStringLiteral("ayudaSORTIVEX.pdf"))));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaInteraccionVentana)
#include "tst_InteraccionVentana.moc"
