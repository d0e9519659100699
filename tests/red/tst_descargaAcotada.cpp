// "Actualizar sorteos" contra un servidor local: los sorteos nuevos entran; sin un fichero de resultados
// (no está, no contesta, demasiado grande, no son sorteos, dirección que no es web, nadie escucha) el
// histórico no cambia y el mensaje dice por qué.
#include "DescargaAcotada.h"
#include "Entorno.h"
#include "ServidorLocal.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

class tst_descargaAcotada : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // The existing history holds one draw in the stored day/month/year layout, followed by a
    // comment line. Every failing row must leave it byte for byte.
    const QByteArray historico_ = "14/01/2024 01 02 03 04 54 0\r\n# nota\r\n";

  private Q_SLOTS:
    void actualizar_data() {
        QTest::addColumn<QString>("ruta"); // del servidor, o una dirección entera
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("correcto");
        QTest::addColumn<QString>("mensaje");
        using E = DescargaSorteos::Estado;
        QTest::newRow("llegan sorteos: solo entran los nuevos")
            << "/sorteos/el-gordo.csv" << int(E::Hecha) << true
            << "2 sorteos nuevos, 1 repetido, 1 línea no válida (línea 1)";
        QTest::newRow("no está en el servidor")
            << "/no-esta.csv" << int(E::NoEncontrada) << false << "no está en el servidor (HTTP 404)";
        QTest::newRow("error del servidor") << "/roto.csv" << int(E::SinConexion) << false << "(HTTP 500)";
        QTest::newRow("no contesta") << "/calla.csv" << int(E::TiempoAgotado) << false << "no ha respondido";
        QTest::newRow("demasiado grande") << "/grande.csv" << int(E::Demasiado) << false << "pasa de 1 MB";
        // The server answers 200, so the download itself succeeds and only the content check
        // rejects it.
        QTest::newRow("una página que no son sorteos")
            << "/pagina.html" << int(E::Hecha) << false << "no es un fichero de resultados";
        QTest::newRow("una dirección que no es web")
            << "file:///etc/passwd" << int(E::DireccionNoValida) << false << "no es una dirección web";
        // Port 1 on loopback has no listener, so the connection is refused rather than timed out.
        QTest::newRow("nadie escucha")
            << "http://127.0.0.1:1/x.csv" << int(E::SinConexion) << false
            << "no hay conexión con http://127.0.0.1:1/x.csv (el servidor rechaza la conexión)";
    }
    void actualizar() {
        QFETCH(QString, ruta);
        QFETCH(int, estado);
        QFETCH(bool, correcto);
        QFETCH(QString, mensaje);
        // Each route maps to a status, a body and a flag; the route with the flag set is the one
        // the table expects never to answer. The large body is 2 << 20 bytes, 2 MiB, which is
        // above the 1 MB limit named in its message.
        ServidorLocal servidor(
            {{"/sorteos/el-gordo.csv",
              {200, "fecha,n1,n2,n3,n4,n5,numero_clave\r\n2024-01-28,5,6,7,8,9,3\r\n2024-01-21,10,20,30,40,"
                    "50,1\r\n"
                    "2024-01-14,1,2,3,4,54,0\r\n"}},
             {"/roto.csv", {500, "fallo", false}},
             {"/calla.csv", {200, {}, true}},
             {"/grande.csv", {200, QByteArray(2 << 20, '1'), false}},
             {"/pagina.html", {200, "<html>\n<body>\n1 2 3 4 5 6\n</body>\n</html>\n", false}}});
        QVERIFY(servidor.escucha());
        const QString direccion =
            ruta.startsWith(QLatin1Char('/')) ? servidor.url(ruta.toLatin1().constData()) : ruta;
        const QString fichero = entorno.carpeta.filePath(QStringLiteral("SORTIVEX_SORTEOS.txt"));
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(historico_);
        }
        // The modification time is recorded so failing rows can prove the file was not even
        // rewritten with the same bytes.
        const QDateTime antes = QFileInfo(fichero).lastModified();
        LimitesDescarga limites = LimitesSorteos;
        // The timeout is cut to 500 ms so the silent route fails quickly.
        limites.milisegundos = 500;
        const DescargaSorteos descarga = DescargarEsperando(QUrl(direccion), limites);
        QCOMPARE(int(descarga.estado), estado);
        // ActualizarHistorico works from the finished download, so the download state and the
        // merge outcome are checked separately.
        const ResultadoActualizacion r = ActualizarHistorico(fichero, direccion, descarga);
        QCOMPARE(r.correcto, correcto);
        QVERIFY2(r.texto.contains(mensaje), qPrintable(r.texto));
        QVERIFY2(r.texto.contains(direccion), qPrintable(r.texto));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (!correcto) {
            QVERIFY(r.texto.endsWith(QStringLiteral("No se ha cambiado nada.")));
            QCOMPARE(f.readAll(), historico_);
            QCOMPARE(QFileInfo(fichero).lastModified(), antes);
            return;
        }
        // New draws are converted to the stored layout and written newest first, ahead of the old
        // content, comment line included.
        QCOMPARE(f.readAll(), QByteArray("28/01/2024 05 06 07 08 09 3\r\n21/01/2024 10 20 30 40 50 1\r\n"
                                         "14/01/2024 01 02 03 04 54 0\r\n# nota\r\n"));
    }

    // La dirección: la variable de entorno; si no, el ajuste de la carpeta de datos; si no, la web.
    void direccion() {
        // Both the settings file and the variable are cleared, so only the built-in default
        // remains.
        QFile::remove(RutaAjusteSorteos());
        qunsetenv("SORTIVEX_URL_SORTEOS");
        QCOMPARE(DireccionSorteos(), QStringLiteral("https://www.sortivex.example/sorteos/el-gordo.csv"));
        {
            QFile f(RutaAjusteSorteos());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Only the first line counts, and it is trimmed.
            f.write("  http://ajuste.example/s.csv \r\nsegunda\r\n");
        }
        QCOMPARE(DireccionSorteos(), QStringLiteral("http://ajuste.example/s.csv"));
        qputenv("SORTIVEX_URL_SORTEOS", "http://entorno.example/s.csv");
        QCOMPARE(DireccionSorteos(), QStringLiteral("http://entorno.example/s.csv"));
        qunsetenv("SORTIVEX_URL_SORTEOS");
        // Both sources are removed again, so later calls see the default.
        QFile::remove(RutaAjusteSorteos());
    }
};

QTEST_GUILESS_MAIN(tst_descargaAcotada)
#include "tst_descargaAcotada.moc"
