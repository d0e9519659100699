#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/BaseXML.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/ImportarAscii.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QTest>

namespace {
// Anota lo que recibe cada diálogo y contesta con el filtro que el jugador "eligió".
class InteraccionDialogos : public InteraccionFalsa {
  public:
    struct Dialogo {
        QString titulo, filtros, propuesto;
        int indiceRecibido;
    };
    QList<Dialogo> dialogos;
    int indiceElegido = 1;

    QString abrirFichero(const QString& titulo, const QString& filtros, int* indice) override {
        dialogos.append({titulo, filtros, QString(), *indice});
        *indice = indiceElegido;
        return InteraccionFalsa::abrirFichero(titulo, filtros, indice);
    }
    QString guardarFicheroConNombre(const QString& titulo, const QString& filtros, const QString& propuesto,
                                    int* indice) override {
        dialogos.append({titulo, filtros, propuesto, *indice});
        *indice = indiceElegido;
        return InteraccionFalsa::guardarFichero(titulo, filtros, indice);
    }
};
} // namespace

class tst_dialogosFichero : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void listasDeFiltros() {
        QCOMPARE(FiltrosDialogoAscii(),
                 QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                                "Todos los archivos (*.*)|*.*|"));
        QCOMPARE(FiltrosQt(FiltrosDialogoAscii()),
                 QStringLiteral("Ficheros de Apuestas (*.TXT);;Ficheros de Apuestas "
                                "(*.ASC);;Todos los archivos (*.*)"));
        QCOMPARE(FiltrosQt(FiltrosDialogoBase()),
                 QStringLiteral("Fichero BASE (*.XML);;Todos los archivos (*.*)"));
        QCOMPARE(NombreDeRuta(QStringLiteral("C:\\bases\\prueba.xml")), QStringLiteral("prueba.xml"));
        QCOMPARE(NombreDeRuta(QStringLiteral("/home/j/prueba.xml")), QStringLiteral("prueba.xml"));
    }

    // "Ascii" preselecciona el filtro 1; el elegido queda para el diálogo siguiente, y cancelar no lo cambia.
    void indiceCompartido() {
        Sesion s;
        s.IndiceFiltroDialogo = 2;
        InteraccionDialogos ui;
        ui.indiceElegido = 3;
        ProgresoNulo progreso;
        ui.rutas << QStringLiteral("  ") + entorno.carpeta.filePath(QStringLiteral("no-existe.txt")) +
                        QStringLiteral(" ");
        ImportarFicheroAscii(s, ui, progreso);
        QCOMPARE(ui.dialogos[0].titulo, QStringLiteral("Abrir Fichero"));
        QCOMPARE(ui.dialogos[0].filtros, FiltrosQt(FiltrosDialogoAscii()));
        QCOMPARE(ui.dialogos[0].indiceRecibido, 1);
        QCOMPARE(s.IndiceFiltroDialogo, 3);
        QCOMPARE(s.RutaElegida, entorno.carpeta.filePath(QStringLiteral("no-existe.txt")));

        ui.indiceElegido = 1;
        QVERIFY(!AbrirBaseXML(s, ui)); // cancelado
        QCOMPARE(ui.dialogos[1].titulo, QStringLiteral("Abrir una BASE de SORTIVEX en XML"));
        QCOMPARE(ui.dialogos[1].filtros, QStringLiteral("Fichero BASE (*.XML);;Todos los archivos (*.*)"));
        QCOMPARE(ui.dialogos[1].indiceRecibido, 3);
        QCOMPARE(s.IndiceFiltroDialogo, 3);
        QVERIFY(s.RutaElegida.isEmpty());

        QVERIFY(!GuardarBaseXML(s, ui));
        QCOMPARE(ui.dialogos[2].titulo, QStringLiteral("Guardar una BASE de SORTIVEX en XML"));
        QCOMPARE(ui.dialogos[2].propuesto, QStringLiteral("Sin guardar.xml"));
        s.ficheroBase = QStringLiteral("/bases/mia.xml");
        QVERIFY(!GuardarBaseXML(s, ui));
        QCOMPARE(ui.dialogos[3].propuesto, QStringLiteral("mia.xml"));
    }
};

QTEST_GUILESS_MAIN(tst_dialogosFichero)
#include "tst_dialogosFichero.moc"
