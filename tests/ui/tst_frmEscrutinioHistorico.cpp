// Escrutinio contra el histórico: la orden "Histórico" del escrutador, la ventana con su resumen y gráfico,
// y la exportación a texto y a PDF.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "Pdf.h"
#include "SorteosPrueba.h"
#include "evaluacion/frmEscrutar.h"
#include "historico/EstadoHistorico.h"
#include "historico/GraficoCategorias.h"
#include "historico/frmEscrutinioHistorico.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

// Qt Test class for the historical scrutiny window. init gives each test slot a fresh session and
// a fresh fake interaction. cleanup fails the test if the modal watcher saw any window outside its
// allowed list.
class tst_frmEscrutinioHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // The watcher is a member that lives across all test functions, so init must reset both its
    // allowed list and its callback each time.
    VigilanteModales vigilante;
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

  private Q_SLOTS:
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        // Only these window classes may appear while a test runs; any other shown window is
        // recorded in inesperadas, which cleanup checks.
        vigilante.permitidas = {QStringLiteral("frmVentanaProceso"), QStringLiteral("frmEscrutar"),
                                QStringLiteral("frmEscrutinioHistorico")};
        // Clears a callback left by the previous test, whose lambda captured locals that no longer
        // exist.
        vigilante.alVerPermitida = nullptr;
    }
    void cleanup() {
        // Cleared before the check so the finished test's lambda, which holds references to its
        // dead locals, cannot run again.
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Sin sorteos avisa; con ellos abre la ventana con las apuestas actuales y el periodo elegido.
    void desdeElEscrutador() {
        // A real small calculation fills the session's reduced bets, which the scrutinizer then
        // takes as its bets to treat.
        QCOMPARE(CalculoPequeno(*sesion, 9, {5, 6}, 1), ResultadoCalculo::Estado::Hecho);
        EstadoHistorico historico;
        frmEscrutar escrutador(*sesion, *interaccion);
        escrutador.ApuestasATRATAR = sesion->totalReducidas();
        // The history starts empty, so the first click on "Histórico" must only warn and not open
        // the window.
        escrutador.historico = &historico;
        escrutador.show();
        QTest::mouseClick(escrutador.cmdHistorico, Qt::LeftButton);
        QVERIFY(interaccion->ultimo().startsWith(QStringLiteral("No hay sorteos en el histórico")));

        // Loads 300 random draws, then restricts the period to the last 104; the window must
        // report those 104 draws and not all 300.
        QVERIFY(historico.cambiar({SorteosAlAzar(300, 4), {}}, *interaccion));
        historico.cambiarPeriodo({PeriodoHistorico::Tipo::Ultimos, 104, {}});
        QString visto;
        int sorteos = 0;
        std::int64_t apuestas = 0;
        // The window is modal, so the click returns only after it closes. The callback reads the
        // summary and result while the window is open and then closes it; without cerrar() the
        // click would not return.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmEscrutinioHistorico*>(w);
            if (!ventana) return;
            visto = ventana->txtResumen->toPlainText();
            sorteos = ventana->resultado().sorteos();
            apuestas = ventana->resultado().apuestas;
            ventana->cerrar();
        };
        QTest::mouseClick(escrutador.cmdHistorico, Qt::LeftButton);
        QCOMPARE(sorteos, 104);
        QCOMPARE(apuestas, escrutador.apuestasATratar().filas());
        QVERIFY2(visto.startsWith(QStringLiteral("Sorteos : 104 (del ")), qPrintable(visto));
    }

    // El resumen de la ventana, el informe en texto (con una línea por sorteo) y el PDF.
    void exportar() {
        // The bets come from a separate random set of 500 draws, so most draws have only partial
        // matches or none.
        const Sorteos sorteos = SorteosAlAzar(80, 1);
        TablaApuestas apuestas(6);
        for (const Sorteo& s : SorteosAlAzar(500, 2))
            apuestas.anadirFila(s.combinacion.data());
        // Adding the exact combination of draw 3 guarantees a full match there, so
        // mejorCategoria(3) is 0, the first category counted from zero.
        apuestas.anadirFila(sorteos[3].combinacion.data()); // un pleno
        frmEscrutinioHistorico ventana(apuestas, sorteos, QStringLiteral("Todos los sorteos"), *interaccion);
        ventana.show();
        QCOMPARE(ventana.txtResumen->toPlainText(),
                 SaltosDeCuadro(TextoResumenHistorico(ventana.resultado(), sorteos)));
        QCOMPARE(ventana.resultado().mejorCategoria(3), 0);
        QVERIFY(!BotonCerrarALaVista(ventana));
        CapturarSiSePide(ventana, "escrutinioHistorico.png");

        const QString texto = entorno.carpeta.filePath(QStringLiteral("informe.txt"));
        const QString pdf = entorno.carpeta.filePath(QStringLiteral("informe.pdf"));
        // Each save request takes the next route in order: the text report, then the PDF, then a
        // path inside a missing folder for the failing export at the end.
        interaccion->rutas = {texto, pdf, entorno.carpeta.filePath(QStringLiteral("no/existe/informe.pdf"))};
        QTest::mouseClick(ventana.cmdTexto, Qt::LeftButton);
        QFile f(texto);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString leido = QString::fromUtf8(f.readAll());
        QCOMPARE(leido, QStringLiteral("Periodo : Todos los sorteos\r\n") +
                            TextoInformeHistorico(ventana.resultado(), sorteos));
        // Line count: one CRLF per each of the 80 draws, plus the summary's own line breaks, plus
        // 3 more.
        QCOMPARE(leido.count(QStringLiteral("\r\n")),
                 80 + TextoResumenHistorico(ventana.resultado(), sorteos).count(QStringLiteral("\r\n")) + 3);
        QCOMPARE(interaccion->nombresPropuestos.first(), QStringLiteral("SORTIVEX_HISTORICO.txt"));

        QTest::mouseClick(ventana.cmdPDF, Qt::LeftButton);
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith("%PDF"));
        // No message shown means the PDF export finished without an error.
        QVERIFY(interaccion->mostrados.isEmpty());
        QCOMPARE(interaccion->nombresPropuestos.last(), QStringLiteral("SORTIVEX_HISTORICO.pdf"));
        // El informe común de los PDF: título, periodo, el resumen, y una fila por sorteo con su mejor
        // categoría y sus premiadas; 80 sorteos no caben en una hoja.
        QVERIFY(PaginasPdf(pdf) >= 2);
        CopiarSiSePide(pdf, "escrutinioHistorico.pdf");
        QVERIFY2(HayPdftotext(), "falta pdftotext (poppler-utils, en scripts/instalar-dependencias.sh)");
        const QString contenido = TextoPdf(pdf);
        QVERIFY(contenido.contains(QStringLiteral("ESCRUTINIO CONTRA EL HISTÓRICO")));
        QVERIFY(contenido.contains(QStringLiteral("Periodo: Todos los sorteos")));
        QVERIFY(contenido.contains(QStringLiteral("Página 2")));
        // pdftotext can change spacing, so each summary line is compared after simplified()
        // collapses its whitespace.
        for (const QString& linea :
             TextoResumenHistorico(ventana.resultado(), sorteos).split(QStringLiteral("\r\n")))
            QVERIFY2(contenido.contains(linea.simplified()), qPrintable(linea));
        // Each PDF row is the draw text, then its best category as a 1-based ordinal, or "-" when
        // mejorCategoria is negative, then its count of winning bets. Example: mejor 0 gives "1ª".
        for (int s = 0; s < 80; ++s) {
            const int mejor = ventana.resultado().mejorCategoria(s);
            const QString fila = TextoSorteo(sorteos[std::size_t(s)]) + QLatin1Char(' ') +
                                 (mejor < 0 ? QStringLiteral("-") : QStringLiteral("%1ª").arg(mejor + 1)) +
                                 QLatin1Char(' ') + QString::number(ventana.resultado().premiadas(s));
            QVERIFY2(contenido.contains(fila), qPrintable(fila));
        }
        // The third route's folder does not exist, so the export returns false and shows the "No
        // se puede guardar" message.
        QVERIFY(!ventana.ExportarPDF());
        QVERIFY(interaccion->ultimo().startsWith(QStringLiteral("No se puede guardar el informe")));
        // The failed export is not recorded, so only the first two files appear.
        QCOMPARE(interaccion->ficherosEscritos, (QStringList{texto, pdf}));
    }

    // Cien sorteos premiados seguidos: cien barras separadas, en pantalla y en el PDF a 300 ppp.
    void barrasVecinasSeparadas_data() {
        QTest::addColumn<int>("ppp");
        QTest::addColumn<int>("ancho");
        // The image is a quarter as tall as it is wide; the PDF row draws ten times as many pixels
        // at 300 ppp.
        QTest::newRow("en pantalla") << 96 << 1000;
        QTest::newRow("en el PDF") << 300 << 3000;
    }
    void barrasVecinasSeparadas() {
        QFETCH(int, ppp);
        QFETCH(int, ancho);
        ResultadoHistorico r;
        r.porSorteo.assign(100, {});
        for (auto& categorias : r.porSorteo)
            categorias[0] = 1; // todas de 1ª: barras de la altura entera
        QImage imagen(ancho, ancho / 4, QImage::Format_RGB32);
        // Resolution is set in dots per metre; 96 ppp / 0.0254 is about 3780.
        imagen.setDotsPerMeterX(qRound(ppp / 0.0254));
        imagen.setDotsPerMeterY(qRound(ppp / 0.0254));
        {
            // The painter is scoped so that it finishes before the pixels are read.
            QPainter pintor(&imagen);
            GraficoCategorias::Dibujar(pintor, imagen.rect(), r);
        }
        const QRgb color = GraficoCategorias::ColorCategoria(0).rgb();
        int barras = 0;
        bool dentro = false;
        // Every full-height bar crosses the row at two-thirds of the height.
        const int y = imagen.height() * 2 / 3;
        // Counts rising edges from non-bar to bar pixels. One hundred separate bars give 100
        // edges; bars that touch would merge and count fewer.
        for (int x = 0; x < imagen.width(); ++x) {
            const bool esBarra = imagen.pixel(x, y) == color;
            if (esBarra && !dentro) ++barras;
            dentro = esBarra;
        }
        QCOMPARE(barras, 100);
    }
};

SORTIVEX_PRUEBA_VENTANAS(tst_frmEscrutinioHistorico)
#include "tst_frmEscrutinioHistorico.moc"
