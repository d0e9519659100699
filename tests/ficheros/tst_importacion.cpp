/*
 * Tests the import of a text file of bets into a Sesion whose base comes from a file. Each test
 * writes the data to importar.txt and passes the path either through the fake dialog with
 * ImportarFicheroAscii or directly with ImportarRutaAscii. It then checks the
 * ResultadoImportacion, the messages shown and the session state: imported and reduced tables,
 * marked numbers and keys, bet counters and the stored file path. A read failure or a No to a
 * question must leave the session empty, while a cancelled dialog must leave it as it was.
 */
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/ImportarAscii.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QTest>

class tst_importacion : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Always writes the same file and truncates it, so each call replaces the previous content; an
    // empty path is returned if it cannot be opened.
    QString escribir(const QByteArray& datos) {
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("importar.txt"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(datos);
        return ruta;
    }
    static Sesion SesionDesdeFichero() {
        Sesion s;
        s.origen = OrigenBase::DesdeFichero;
        s.opciones.tipoClave = TipoClave::Secuencial;
        s.numeroMarcado[40] = true; // marcas previas que la importación borra
        s.claveMarcada[9] = true;
        return s;
    }
    // Joins the cells of row r from column 1 to the last with spaces; rows and columns count from
    // 1 and values print without zero padding, so a row 1,2,3,4,5 gives "1 2 3 4 5".
    static QString Fila(const TablaApuestas& t, std::int64_t r) {
        QStringList v;
        for (int c = 1; c <= t.columnas(); ++c)
            v << QString::number(t.celda(r, c));
        return v.join(QLatin1Char(' '));
    }

  private Q_SLOTS:
    // Repetidas fuera, orden lexicográfico, marcas de los números que aparecen y su clave.
    void repetidasYOrden() {
        Sesion s = SesionDesdeFichero();
        InteraccionFalsa ui;
        // Bets 1 and 3 are equal, so one is dropped; the other two are sorted, putting 01 02 03 04
        // 05 07 before 01 02 03 04 06 07.
        ui.rutas << escribir("01 02 03 04 06 07\r\n01 02 03 04 05 07\r\n01 02 03 04 06 07\r\n");
        ProgresoNulo progreso;
        const ResultadoImportacion r = ImportarFicheroAscii(s, ui, progreso);
        QCOMPARE(r.estado, ResultadoImportacion::Estado::Importado);
        QCOMPARE(r.apuestas, 2);
        QCOMPARE(r.repetidas, 1);
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.ultimo(),
                 QStringLiteral("AVISO: El sistema importado tiene apuestas repetidas y estas han sido "
                                "eliminadas\r\nTOTAL apuestas repetidas: 1"));
        // The imported table keeps only the five numbers, while the reduced table has six columns
        // and, as the expected row shows, 0 in the key column.
        QCOMPARE(s.SistemaImportado.filas(), 2);
        QCOMPARE(Fila(s.SistemaImportado, 1), QStringLiteral("1 2 3 4 5"));
        QCOMPARE(Fila(s.SistemaImportado, 2), QStringLiteral("1 2 3 4 6"));
        QCOMPARE(Fila(s.SistemaReducido, 2), QStringLiteral("1 2 3 4 6 0"));
        // The marked numbers become those that appear in the bets, 1 to 6, and the only key is 7;
        // the earlier marks on 40 and key 9 are gone.
        QCOMPARE(s.LeerNumerosBase(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(s.ClavesBase(), (std::vector<std::uint8_t>{7}));
        QCOMPARE(s.NumerosBase, s.LeerNumerosBase());
        QCOMPARE(s.apuestasIniciales, 2);
        QCOMPARE(s.apuestasCondicionadas, 2);
        QCOMPARE(s.ficheroAscii, entorno.carpeta.filePath(QStringLiteral("importar.txt")));
        QCOMPARE(s.IndiceFiltroDialogo, 1);
        QVERIFY(!s.CalculoEnCurso);

        // Lo importado es la base de "Calcular".
        const ResultadoCalculo calculo = Calcular(s, progreso);
        QCOMPARE(calculo.estado, ResultadoCalculo::Estado::Hecho);
        QCOMPARE(s.apuestasCondicionadas, 2);
    }

    void unificarClaves_data() {
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("con Sí solo cuenta la clave 0") << true;
        QTest::newRow("con No no queda nada importado") << false;
    }
    void unificarClaves() {
        QFETCH(bool, respuesta);
        Sesion s = SesionDesdeFichero();
        InteraccionFalsa ui;
        ui.respuestas << respuesta;
        ProgresoNulo progreso;
        const ResultadoImportacion r =
            ImportarRutaAscii(s, escribir("010203040503\r\n010203040605\r\n"), ui, progreso);
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.mostrados[0].tipo, TipoMensaje::Pregunta);
        QCOMPARE(ui.ultimo(), PreguntaUnificarClaves(2));
        QVERIFY(ui.ultimo().contains(
            QStringLiteral("La combinación importada tiene 2 números claves diferentes")));
        QVERIFY(!s.CalculoEnCurso);
        // Yes imports both bets with key 0 as the only key; No rejects the import and clears
        // everything, including the marks the session had beforehand.
        if (respuesta) {
            QCOMPARE(r.estado, ResultadoImportacion::Estado::Importado);
            QCOMPARE(s.ClavesBase(), (std::vector<std::uint8_t>{0}));
            QCOMPARE(s.SistemaImportado.filas(), 2);
        } else {
            QCOMPARE(r.estado, ResultadoImportacion::Estado::Rechazado);
            QCOMPARE(s.SistemaImportado.filas(), 0);
            QCOMPARE(s.numerosMarcados(), 0);
            QCOMPARE(s.clavesMarcadas(), 0);
            QCOMPARE(s.apuestasCondicionadas, 0);
            QVERIFY(s.ficheroAscii.isEmpty());
        }
    }

    // Un fallo no deja nada a medio importar, tampoco lo de una importación anterior.
    void falloNoDejaNadaAMedias() {
        Sesion s = SesionDesdeFichero();
        InteraccionFalsa ui;
        ProgresoNulo progreso;
        // A first import succeeds so the next test can show a failure also wipes what it left.
        ImportarRutaAscii(s, escribir("010203040506\r\n"), ui, progreso);
        QCOMPARE(s.SistemaImportado.filas(), 1);

        const ResultadoImportacion r =
            ImportarRutaAscii(s, escribir("010203040506\r\n010203050406\r\n020304050660\r\n"), ui, progreso);
        QCOMPARE(r.estado, ResultadoImportacion::Estado::Error);
        QCOMPARE(ui.ultimo(),
                 Mensaje(1) + QStringLiteral(" ( Apuestas con números no en orden ascendente (Apuesta 2))"));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Error);
        // After the failure every table, mark, counter and the file path are reset, not only what
        // the second import touched.
        QCOMPARE(s.SistemaImportado.filas(), 0);
        QCOMPARE(s.numerosMarcados(), 0);
        QCOMPARE(s.clavesMarcadas(), 0);
        QCOMPARE(s.apuestasIniciales, 0);
        QCOMPARE(s.apuestasCondicionadas, 0);
        QCOMPARE(s.apuestasReducidas, 0);
        QVERIFY(s.ficheroAscii.isEmpty());
        QVERIFY(!s.CalculoEnCurso);
    }

    void sinApuestasYCancelar() {
        Sesion s = SesionDesdeFichero();
        InteraccionFalsa ui;
        ProgresoNulo progreso;
        // Both lines are too short to hold a bet and are skipped, so the file has no bets, which
        // gives warning Mensaje(6) rather than an error.
        ImportarRutaAscii(s, escribir("corta\r\n12345\r\n"), ui, progreso);
        QCOMPARE(ui.mostrados.size(), 1);
        QCOMPARE(ui.mostrados[0].tipo, TipoMensaje::Aviso);
        QCOMPARE(ui.ultimo(), Mensaje(6));
        QCOMPARE(s.SistemaImportado.filas(), 0);
        QVERIFY(!s.CalculoEnCurso);

        ui.limpiar();
        s.numeroMarcado[3] = true;
        // With no path queued the fake dialog cancels, and cancelling must keep the mark on number
        // 3, unlike a failure or a refusal.
        const ResultadoImportacion r = ImportarFicheroAscii(s, ui, progreso); // el diálogo se cancela
        QCOMPARE(r.estado, ResultadoImportacion::Estado::Cancelado);
        QVERIFY(ui.mostrados.isEmpty());
        QVERIFY(s.numeroMarcado[3]);
    }
};

// Builds a main that runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_importacion)
#include "tst_importacion.moc"
