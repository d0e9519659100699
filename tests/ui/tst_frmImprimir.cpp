// Ventana de impresión: apertura desde la principal tras un cálculo, impresión a PDF (nunca a una
// impresora real), "Guardar como PDF…" con su diálogo, rechazos de boletos, error al imprimir y
// config_imp.txt al volver y al arrancar.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "Pdf.h"
#include "evaluacion/frmEscrutar.h"
#include "frmPrincipal.h"
#include "impresion/ConfigImpresion.h"
#include "impresion/DibujoBoleto.h"
#include "impresion/InformePdf.h"
#include "impresion/frmGraficoAyudaReverso.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "nucleo/Version.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

// Motor de pintado que anota, en unidades del dispositivo, cada rectángulo relleno y cada texto.
class MotorRegistro : public QPaintEngine {
  public:
    // Declaring every feature makes QPainter hand calls straight to this engine instead of
    // emulating them, so the painter's transform arrives through updateState and the coordinates
    // passed to drawRects and drawTextItem are untransformed.
    MotorRegistro() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Both begin and end report success without producing output, so a QPainter opened on
    // HojaRegistro runs normally and only the two lists below change.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Only the latest transform is kept; each later rectangle or text position is mapped through
    // it, which puts everything recorded in device units.
    void updateState(const QPaintEngineState& estado) override {
        if (estado.state() & QPaintEngine::DirtyTransform) matriz_ = estado.transform();
    }
    // Rectangles are appended in the order the painter issues them; the geometry test relies on
    // that order to find the first cross by counting the filled elements before it.
    void drawRects(const QRectF* rectangulos, int cuantos) override {
        for (int i = 0; i < cuantos; ++i)
            rellenos.push_back(matriz_.mapRect(rectangulos[i]));
    }
    // Only the text anchor point is mapped, not a bounding box, so the test checks that this point
    // falls inside the cross box.
    void drawTextItem(const QPointF& punto, const QTextItem& texto) override {
        textos.push_back({matriz_.map(punto), texto.text()});
    }
    // Pixmaps and polygons are dropped, so they appear in neither list and do not shift the
    // indexes the geometry test computes.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    // Filled rectangles in device units, one per drawRects entry, in drawing order.
    std::vector<QRectF> rellenos;
    // Pairs of mapped anchor point and drawn string, in drawing order.
    std::vector<std::pair<QPointF, QString>> textos;

  private:
    // Identity until the first DirtyTransform, so anything drawn before a transform is set is
    // recorded unmapped.
    QTransform matriz_;
};

// Hoja que registra lo pintado, con los puntos por pulgada y el tamaño de la impresora que imita.
class HojaRegistro : public QPaintDevice {
  public:
    // dpi is used for both axes; ancho and alto are in device pixels, so a sheet built from a
    // QPrinter's width, height and logicalDpiX scales drawing the same way that printer does.
    HojaRegistro(int dpi, int ancho, int alto) : dpi_(dpi), ancho_(ancho), alto_(alto) {}
    // paintEngine is const in QPaintDevice, which is why motor is mutable; the caller gets the
    // same engine every time and reads its lists after painting.
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable MotorRegistro motor;

  protected:
    // Millimetre sizes use integer arithmetic, pixels times 25.4 over dpi: 4960 pixels at 600 dpi
    // gives 1259840 / 6000 = 209, truncated rather than rounded.
    int metric(PaintDeviceMetric medida) const override {
        switch (medida) {
        case PdmWidth:
            return ancho_;
        case PdmHeight:
            return alto_;
        case PdmWidthMM:
            return ancho_ * 254 / (10 * dpi_);
        case PdmHeightMM:
            return alto_ * 254 / (10 * dpi_);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is Qt's scale constant times a ratio of 1, matching
            // PdmDevicePixelRatio above.
            return static_cast<int>(devicePixelRatioFScale());
        // Any metric not listed reports 0.
        default:
            return 0;
        }
    }

  private:
    int dpi_, ancho_, alto_;
};

} // namespace

// Each slot opens frmImprimir from the main window, from the scrutiny window or directly. Printing
// goes to PDF files in the test folder, and the fake interaction answers questions and file
// dialogs and records every message.
class PruebaImprimirVentana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    // cleanup fails the test if inesperadas is not empty; each test appends to permitidas the
    // extra windows it expects to see.
    VigilanteModales vigilante;
    // Both the session and the fake interaction are rebuilt in init, so recorded messages, answers
    // and paths never carry over from one test to the next.
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;
    // 13 apuestas hechas a mano, con claves: las del escrutador en las pruebas de origen 1.
    TablaApuestas trece{6};

    // Requires the calculation to finish in the Hecho state with more than one reduced bet;
    // otherwise the test fails at this point.
    void calcularPequeno() {
        QCOMPARE(CalculoPequeno(*sesion, 8, {6}, 2), ResultadoCalculo::Estado::Hecho);
        QVERIFY(sesion->apuestasReducidas > 1);
    }
    // Files always go inside the environment's temporary folder.
    QString rutaPdf(const char* nombre) const {
        return QDir(entorno.carpeta.path()).filePath(QLatin1String(nombre));
    }
    // Ventana con las 13 apuestas del escrutador, b apuestas por boleto y salida a un PDF.
    std::unique_ptr<frmImprimir> ventanaTrece(int porBoleto, const QString& pdf) {
        // The window is given origin 1 and a pointer to trece, which the test owns, so trece must
        // outlive the window.
        auto v = std::make_unique<frmImprimir>(*sesion, *interaccion);
        v->publicFormOrigen = 1;
        v->publicApuestasImprimir = 13;
        v->publicTablaOrigen = &trece;
        // An empty path leaves output to the printer combo; tests pass it when they go through
        // "Guardar como PDF…" or through no printer at all.
        v->ficheroPdf = pdf;
        v->show();
        // Item i of the combo is taken to mean i + 1 bets per ticket; with 4 per ticket the 13
        // rows make ceil(13/4) = 4 tickets, the last holding only bet 13.
        v->cboApuestasPorBoleto->setCurrentIndex(porBoleto - 1);
        return v;
    }
    static qint64 tamano(const QString& ruta) {
        // Returns -1 for a missing file so it cannot be confused with an existing empty file of
        // size 0.
        return QFileInfo(ruta).exists() ? QFileInfo(ruta).size() : -1;
    }
    // Los provisionales que deja una impresión a PDF que no terminó en su sitio.
    QStringList provisionales() const {
        // The Hidden flag is needed because the pattern matches names that begin with a dot.
        return QDir(entorno.carpeta.path())
            .entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    }

  private Q_SLOTS:
    // Runs before every test slot, so each test starts with a fresh session, fresh answers and a
    // fresh trece.
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        // Only the progress window and frmImprimir may appear as modals unless a test appends more
        // names.
        vigilante.permitidas = {QStringLiteral("frmVentanaProceso"), QStringLiteral("frmImprimir")};
        vigilante.alVerPermitida = nullptr;
        trece = TablaApuestas(6);
        for (int r = 1; r <= 13; ++r) {
            // Row r holds r, r+10, r+20, r+30, r+40 and r % 10; row 13, for example, is 13, 23,
            // 33, 43, 53, 3.
            const std::uint8_t fila[6] = {std::uint8_t(r),      std::uint8_t(r + 10), std::uint8_t(r + 20),
                                          std::uint8_t(r + 30), std::uint8_t(r + 40), std::uint8_t(r % 10)};
            trece.anadirFila(fila);
        }
    }
    void cleanup() {
        // The callbacks capture test locals by reference, so the callback is cleared before those
        // locals go out of scope.
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Opens the print window through the main window's image and checks the values it receives
    // while it is still showing.
    void seAbreDesdeLaPrincipalConLasApuestasYLosAjustes() {
        calcularPequeno();
        frmPrincipal principal(*sesion, *interaccion);
        // El arranque de la principal ya leyó config_imp.txt; aquí se ponen otros ajustes.
        sesion->impresion = {700, -50, 1};
        principal.RefrescarDesdeSesion();
        principal.show();
        frmImprimir* vista = nullptr;
        bool modal = false, cierre = false;
        std::int32_t apuestas = -1, origen = -1;
        QString boletos, precio, base, superior, izquierdo, orientacion, papel, porBoleto;
        std::size_t cruces = 0;
        // Everything is read inside the callback, while the window is modal; clicking Volver
        // closes it and lets control return to the test.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* v = qobject_cast<frmImprimir*>(w);
            // Only the first frmImprimir seen is recorded; later calls for the same window return
            // at once.
            if (!v || vista) return;
            vista = v;
            modal = v->isModal() && QApplication::activeModalWidget() == v;
            cierre = v->cierreDesactivado();
            apuestas = v->publicApuestasImprimir;
            origen = v->publicFormOrigen;
            boletos = v->lblBoletos->text();
            precio = v->lblPrecio->text();
            base = v->txtNombreQuinielaBase->text();
            superior = v->txtAlturaREVERSOBOLETOS->text();
            izquierdo = v->txtAnchuraREVERSOBOLETOS->text();
            orientacion = v->cboOrientacion->currentText();
            papel = v->cboTipoPapel->currentText();
            porBoleto = v->cboApuestasPorBoleto->currentText();
            cruces = v->picREVBoleto->elementos().size();
            v->chkInfoCombi->setChecked(true);
            v->chkImprimirClave->setChecked(true);
            v->chkCabeceraBoleto->setChecked(true);
            v->chkCodigoBarras->setChecked(true);
            CapturarSiSePide(*v, "imprimir.png");
            QTest::mouseClick(v->cmdVolver, Qt::LeftButton);
        };
        // Opening the window runs the callback, so the checks below read values captured while it
        // was shown.
        principal.imgImprimir->pulsada();
        QVERIFY(vista);
        QVERIFY(modal);
        QVERIFY(cierre);
        // Opened from the main window the origin is 0, unlike the scrutiny window's 1.
        QCOMPARE(origen, 0);
        QCOMPARE(apuestas, std::int32_t(sesion->totalReducidas()));
        const std::int64_t n = sesion->totalReducidas();
        // Six bets per ticket gives ceil(n/6) tickets through (n + 5) / 6; n = 13 gives "3 (13
        // Apuestas)".
        QCOMPARE(boletos, QStringLiteral("%1 (%2 Apuestas)").arg((n + 5) / 6).arg(n));
        QVERIFY(precio.endsWith(QStringLiteral(" Euros")));
        QCOMPARE(base, QStringLiteral("Sin guardar.xml"));
        QCOMPARE(superior, QStringLiteral("700"));
        QCOMPARE(izquierdo, QStringLiteral("-50"));
        QCOMPARE(orientacion, QStringLiteral("Vertical"));
        QCOMPARE(papel, QStringLiteral("Reverso Boletos"));
        QCOMPARE(porBoleto, QStringLiteral("6"));
        // La vista previa lleva las cruces del primer boleto.
        QCOMPARE(cruces, std::size_t(5 * std::min<std::int64_t>(n, 6)));
        // After Volver no modal window remains.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    // Opens the print window from the scrutiny window and checks the origin, bet count and table
    // it hands over.
    void elEscrutadorLaAbreConSusApuestasComoOrigen1() {
        calcularPequeno();
        frmEscrutar escrutador(*sesion, *interaccion);
        escrutador.ApuestasATRATAR = sesion->totalReducidas();
        // The scrutiny window is itself modal, so it has to be permitted as well.
        vigilante.permitidas << QStringLiteral("frmEscrutar");
        escrutador.show();
        std::int32_t origen = -1, apuestas = -1;
        const TablaApuestas* tabla = nullptr;
        QString precio;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* v = qobject_cast<frmImprimir*>(w);
            if (!v || tabla) return;
            origen = v->publicFormOrigen;
            apuestas = v->publicApuestasImprimir;
            tabla = v->publicTablaOrigen;
            QTest::mouseClick(v->cmdVolver, Qt::LeftButton);
        };
        QTest::mouseClick(escrutador.cmdImprimir, Qt::LeftButton);
        QCOMPARE(origen, 1);
        QCOMPARE(apuestas, std::int32_t(escrutador.apuestasATratar().filas()));
        QVERIFY(apuestas > 0);
        // A pointer comparison: the print window holds the scrutiny window's own table, not a
        // copy.
        QCOMPARE(tabla, &escrutador.apuestasATratar());
        // Closing the print window leaves the scrutiny window as the active modal again.
        QCOMPARE(QApplication::activeModalWidget(), &escrutador);
    }

    // With 4 per ticket the 13 bets fill tickets of 4, 4, 4 and 1; each print mode is tried in
    // turn on the same window.
    void imprimeEnUnPdfUnBoletoElIntervaloYTodos() {
        const QString pdf = rutaPdf("boletos.pdf");
        auto v = ventanaTrece(4, pdf);
        QCOMPARE(v->lblBoletos->text(), QStringLiteral("4 (13 Apuestas)"));
        // Un solo boleto: el 4, el último, con solo la apuesta 13.
        QTest::mouseClick(v->optImBoletos[2], Qt::LeftButton);
        QVERIFY(v->cmdImprimirBoletoSiguiente->isVisibleTo(v.get()));
        v->txtNBoleto->setText(QStringLiteral("4"));
        // Ticket 4 holds only bet 13, so its preview has the 5 crosses of one bet.
        QCOMPARE(v->picREVBoleto->elementos().size(), std::size_t(5));
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        // hojasImpresas reports the last job only: the jobs give 1, 2 and then 4, not the running
        // totals 3 and 7.
        QCOMPARE(v->hojasImpresas(), 1);
        QVERIFY(tamano(pdf) > 0);
        // Intervalo 2..3: dos hojas.
        QFile::remove(pdf);
        QTest::mouseClick(v->optImBoletos[1], Qt::LeftButton);
        v->txtPriBoleto->setText(QStringLiteral("2"));
        v->txtUltBoleto->setText(QStringLiteral("3"));
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        QCOMPARE(v->hojasImpresas(), 2);
        QVERIFY(tamano(pdf) > 0);
        // Todos: pregunta 48; con No no se imprime nada, con Sí las cuatro hojas.
        QFile::remove(pdf);
        QTest::mouseClick(v->optImBoletos[0], Qt::LeftButton);
        QVERIFY(!v->fraIntervalo->isVisible());
        QVERIFY(!v->cmdImprimirBoletoSiguiente->isVisible());
        // Answers are used in order: No to the first question 48 and Yes to the second.
        interaccion->respuestas = {false, true};
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(48));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Pregunta);
        // After No, no file exists.
        QCOMPARE(tamano(pdf), qint64(-1));
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QCOMPARE(v->hojasImpresas(), 4);
        QVERIFY(tamano(pdf) > 0);
        // La hoja de resumen también sale.
        QFile::remove(pdf);
        v->cmdImprimirResumen->pulsada();
        QVERIFY(tamano(pdf) > 0);
        // Both messages are the two question-48 prompts; printing the summary added none.
        QCOMPARE(interaccion->mostrados.size(), 2);
    }

    // Un informe en PDF sin visor que lo abra: se dice dónde quedó, con la ruta para copiarla, y no se
    // anuncia además como abierto.
    void informePdfSinVisor() {
        // The fake reports that no viewer opened the document, which sends AbrirInformePdf down
        // the no-viewer path.
        interaccion->abrirDocumentoResponde = false;
        const QString pdf = rutaPdf("informe.pdf");
        AbrirInformePdf(*interaccion, pdf, QString());
        QCOMPARE(interaccion->ultimo(), AvisoInformePdfSinVisor());
        // The path is offered for copying in native separators, and no file is written.
        QCOMPARE(interaccion->copiables, QStringList{QDir::toNativeSeparators(pdf)});
        QVERIFY(interaccion->ficherosEscritos.isEmpty());
    }

    // Checks that "Guardar como PDF…" is always the last printer entry and that some entry starts
    // selected.
    void laListaDeImpresorasTerminaEnGuardarComoPdf() {
        auto v = ventanaTrece(6, QString());
        const int n = v->cboNombreImpresora->count();
        QVERIFY(n >= 1);
        QCOMPARE(v->cboNombreImpresora->itemText(n - 1), QStringLiteral("Guardar como PDF…"));
        // Sin impresoras reales es la única entrada, y la elegida.
        if (n == 1) QCOMPARE(v->cboNombreImpresora->currentIndex(), 0);
        QVERIFY(v->cboNombreImpresora->currentIndex() >= 0);
    }

    // modo indexes optImBoletos; with 4 bets per ticket a single ticket gives 1 sheet, the range
    // 2..3 gives 2 and all tickets give 4.
    void guardarComoPdfPideElNombreYEscribeUnaHojaPorBoleto_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("hojas");
        QTest::newRow("un solo boleto") << 2 << QStringLiteral("uno.pdf") << 1;
        QTest::newRow("el intervalo 2..3") << 1 << QStringLiteral("intervalo.pdf") << 2;
        QTest::newRow("todos, con un nombre sin extensión") << 0 << QStringLiteral("todos") << 4;
    }
    void guardarComoPdfPideElNombreYEscribeUnaHojaPorBoleto() {
        QFETCH(int, modo);
        QFETCH(QString, nombre);
        QFETCH(int, hojas);
        auto v = ventanaTrece(4, QString());
        // The last entry is "Guardar como PDF…", so the file name comes from the fake's save
        // dialog, not from ficheroPdf.
        v->cboNombreImpresora->setCurrentIndex(v->cboNombreImpresora->count() - 1);
        QTest::mouseClick(v->optImBoletos[modo], Qt::LeftButton);
        v->txtPriBoleto->setText(QStringLiteral("2"));
        v->txtUltBoleto->setText(QStringLiteral("3"));
        // Printing every ticket asks question 48 first; one Yes is queued, and that question is
        // the single message expected for row 0.
        if (modo == 0) interaccion->respuestas = {true};
        const QString elegido = QDir(entorno.carpeta.path()).filePath(nombre);
        const QString pdf =
            elegido.endsWith(QStringLiteral(".pdf")) ? elegido : elegido + QStringLiteral(".pdf");
        // Un fichero anterior con ese nombre queda sustituido entero, sin provisionales al lado.
        QFile anterior(pdf);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("PDF anterior");
        anterior.close();
        // The single queued path answers the save dialog for the tickets; the summary gets its own
        // path further down.
        interaccion->rutas = {elegido};
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QCOMPARE(interaccion->nombresPropuestos, QStringList{QStringLiteral("SORTIVEX_BOLETOS.pdf")});
        QCOMPARE(v->hojasImpresas(), hojas);
        QCOMPARE(PaginasPdf(pdf), hojas);
        QCOMPARE(provisionales(), QStringList());
        CopiarSiSePide(pdf, "boletos.pdf");
        QCOMPARE(interaccion->mostrados.size(), modo == 0 ? 1 : 0);
        // La hoja de resumen también va al PDF que se elija.
        const QString resumen = rutaPdf("resumen.pdf");
        interaccion->rutas = {resumen};
        v->cmdImprimirResumen->pulsada();
        // Each save dialog proposes its own default name, one for tickets and one for the summary.
        QCOMPARE(interaccion->nombresPropuestos.last(), QStringLiteral("SORTIVEX_RESUMEN.pdf"));
        QCOMPARE(PaginasPdf(resumen), 1);
        // Los dos PDF dicen qué son y quién los hizo; el del resumen se anuncia al escribirse.
        const auto boletos = MetadatosPdf(pdf);
        QCOMPARE(boletos.value(QStringLiteral("Title")), QStringLiteral("SORTIVEX - Boletos"));
        QCOMPARE(boletos.value(QStringLiteral("Author")), QStringLiteral("Equipo de SORTIVEX"));
        QCOMPARE(boletos.value(QStringLiteral("Creator")), QStringLiteral("SORTIVEX ") + VersionPrograma());
        QCOMPARE(MetadatosPdf(resumen).value(QStringLiteral("Title")),
                 QStringLiteral("SORTIVEX - Resumen de los boletos"));
        // Only the summary is checked as announced through ficherosEscritos.
        QCOMPARE(interaccion->ficherosEscritos.last(), resumen);
    }

    // Cancelling the save dialog leaves no file, no message and the window still enabled.
    void cancelarElDialogoDelPdfNoEscribeNada() {
        auto v = ventanaTrece(4, QString());
        v->cboNombreImpresora->setCurrentIndex(v->cboNombreImpresora->count() - 1);
        QTest::mouseClick(v->optImBoletos[2], Qt::LeftButton);
        // With no queued paths the fake dialog returns nothing, which the window treats as a
        // cancel for both the tickets and the summary.
        interaccion->rutas.clear();
        const QDir carpeta(entorno.carpeta.path());
        const QStringList antes = carpeta.entryList(QDir::Files);
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        v->cmdImprimirResumen->pulsada();
        // Two proposals show that both actions opened the dialog before cancelling.
        QCOMPARE(interaccion->nombresPropuestos.size(), 2);
        QCOMPARE(v->hojasImpresas(), 0);
        QVERIFY(interaccion->mostrados.isEmpty());
        // The folder listing is compared before and after, so nothing was created, even for a
        // moment.
        QCOMPARE(carpeta.entryList(QDir::Files), antes);
        QVERIFY(v->isEnabled());
    }

    // La línea "Combinación" lleva el texto de la principal también con una base de fichero, y la fecha
    // va en "dd/mm/aaaa".
    void elResumenDeUnaBaseDeFichero() {
        calcularPequeno();
        sesion->origen = OrigenBase::DesdeFichero;
        sesion->ficheroAscii = QStringLiteral("/datos/jugadas.txt");
        frmImprimir v(*sesion, *interaccion);
        v.publicFormOrigen = 0;
        v.publicApuestasImprimir = static_cast<std::int32_t>(sesion->totalReducidas());
        v.show();
        const QStringList lineas = v.LineasDelResumen();
        // The first line is "RESUMEN (", today's date in dd/MM/yyyy, then "): ".
        QCOMPARE(lineas.first(), QStringLiteral("RESUMEN (") +
                                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                                     QStringLiteral("): "));
        QVERIFY2(lineas.contains(QStringLiteral("Combinación ...... : 8 Números")),
                 qPrintable(lineas.join(QLatin1Char('\n'))));
        // Desde el escrutador (origen 1) no hay línea de combinación.
        v.publicFormOrigen = 1;
        QVERIFY(!v.LineasDelResumen().join(QString()).contains(QStringLiteral("Combinación ......")));
    }

    // Geometría de la hoja: la impresora queda con la orientación elegida y la hoja entera, y la primera
    // cruz cae, en unidades del dispositivo, en su sitio en twips más los dos márgenes.
    void geometriaDeLaHojaImpresa_data() {
        // Four rows: both orientation indexes times the margin pairs (0, 0) and (-200, 750), where
        // first is the left margin and second the top.
        QTest::addColumn<int>("orientacion");
        QTest::addColumn<int>("izquierdo");
        QTest::addColumn<int>("superior");
        for (const int orientacion : {0, 1})
            for (const auto& margenes : {std::pair{0, 0}, std::pair{-200, 750}})
                QTest::addRow("%s, márgenes %d y %d", orientacion == 0 ? "Horizontal" : "Vertical",
                              margenes.first, margenes.second)
                    << orientacion << margenes.first << margenes.second;
    }
    void geometriaDeLaHojaImpresa() {
        QFETCH(int, orientacion);
        QFETCH(int, izquierdo);
        QFETCH(int, superior);
        auto v = ventanaTrece(6, rutaPdf("geometria.pdf"));
        v->cboOrientacion->setCurrentIndex(orientacion);
        QPrinter impresora(QPrinter::HighResolution);
        // An empty string from PrepararImpresora means the printer was set up without error.
        QCOMPARE(v->PrepararImpresora(impresora), QString());
        QCOMPARE(impresora.pageLayout().orientation(),
                 orientacion == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        // With fullPage the origin is the corner of the paper, not of the printable area, so
        // margins are measured from the paper edge.
        QVERIFY(impresora.fullPage());
        QCOMPARE(impresora.width() > impresora.height(), orientacion == 1);

        const int dpi = impresora.logicalDpiX();
        // The sheet takes the printer's dpi and size so PintarHojaBoleto scales exactly as it
        // would for that printer.
        HojaRegistro hoja(dpi, impresora.width(), impresora.height());
        const std::vector<ElementoBoleto> elementos = DisponerBoleto(trece, 13, 1, OpcionesBoleto{});
        {
            QPainter pintor(&hoja);
            PintarHojaBoleto(pintor, izquierdo, superior, elementos);
        }
        const auto cruz = std::find_if(elementos.begin(), elementos.end(), [](const ElementoBoleto& e) {
            return e.tipo == TipoElemento::CruzNumero;
        });
        QVERIFY(cruz != elementos.end());
        // Positions are in twips, 1440 per inch: a cross at izquierda 1000 with left margin -200
        // at 1200 dpi lands at 800 × 1200 / 1440 = 666.67 device units.
        const double escala = dpi / 1440.0;
        const QRectF esperada((cruz->izquierda + izquierdo) * escala, (cruz->arriba + superior) * escala,
                              cruz->ancho * escala, cruz->alto * escala);
        // Cada cruz, barra o cuadro es un rectángulo relleno, en el orden de los elementos.
        const auto rellenoAntes = std::count_if(elementos.begin(), cruz, [](const ElementoBoleto& e) {
            return e.tipo != TipoElemento::TextoApuesta && e.tipo != TipoElemento::TextoClave &&
                   e.tipo != TipoElemento::NombreBase && e.tipo != TipoElemento::Contador &&
                   e.tipo != TipoElemento::Web;
        });
        // The elements before the cross that are not filled are texts, so their count indexes the
        // cross's "X" in textos.
        const auto textoAntes = (cruz - elementos.begin()) - rellenoAntes;
        QVERIFY(static_cast<std::ptrdiff_t>(hoja.motor.rellenos.size()) > rellenoAntes);
        const QRectF pintada = hoja.motor.rellenos[static_cast<std::size_t>(rellenoAntes)];
        // Half a device unit of tolerance absorbs rounding between the twip layout and device
        // coordinates.
        QVERIFY2(std::abs(pintada.left() - esperada.left()) < 0.5 &&
                     std::abs(pintada.top() - esperada.top()) < 0.5 &&
                     std::abs(pintada.width() - esperada.width()) < 0.5 &&
                     std::abs(pintada.height() - esperada.height()) < 0.5,
                 qPrintable(QStringLiteral("pintada %1,%2 %3x%4; esperada %5,%6 %7x%8")
                                .arg(pintada.left())
                                .arg(pintada.top())
                                .arg(pintada.width())
                                .arg(pintada.height())
                                .arg(esperada.left())
                                .arg(esperada.top())
                                .arg(esperada.width())
                                .arg(esperada.height())));
        // Su "X" se escribe dentro de la casilla.
        QVERIFY(static_cast<std::ptrdiff_t>(hoja.motor.textos.size()) > textoAntes);
        const auto& texto = hoja.motor.textos[static_cast<std::size_t>(textoAntes)];
        QCOMPARE(texto.second, cruz->texto);
        // The cross box is widened by one unit on each side before checking that the text anchor
        // falls inside it.
        QVERIFY(esperada.adjusted(-1, -1, 1, 1).contains(texto.first));
        // La cruz cae dentro de la hoja con los márgenes de esta fila.
        QVERIFY(QRectF(0, 0, impresora.width(), impresora.height()).contains(esperada.center()));
    }

    // With 6 per ticket the 13 bets make 3 tickets; each invalid request shows its message and
    // prints nothing.
    void rechazosDeBoletosSinImprimir() {
        const QString pdf = rutaPdf("rechazos.pdf");
        auto v = ventanaTrece(6, pdf);
        QTest::mouseClick(v->optImBoletos[1], Qt::LeftButton);
        v->txtPriBoleto->setText(QStringLiteral("3"));
        v->txtUltBoleto->setText(QStringLiteral("2"));
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        // First 3 after last 2 gives message 46 followed by the first value, and the first field
        // is left selected.
        QCOMPARE(interaccion->ultimo(), Mensaje(46) + QStringLiteral("3"));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Error);
        QCOMPARE(v->txtPriBoleto->selectedText(), QStringLiteral("3"));
        v->txtUltBoleto->clear();
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(47));
        // "Imp. Sigu." en el último boleto: mensaje 49 y nada impreso.
        QTest::mouseClick(v->optImBoletos[2], Qt::LeftButton);
        v->txtNBoleto->setText(QStringLiteral("3"));
        QTest::mouseClick(v->cmdImprimirBoletoSiguiente, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(49));
        QCOMPARE(v->txtNBoleto->text(), QStringLiteral("3"));
        // Ticket 9 is past the last, so message 42 is followed by the ticket count 3; the file is
        // still missing.
        v->txtNBoleto->setText(QStringLiteral("9"));
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(42) + QStringLiteral("3"));
        QCOMPARE(tamano(pdf), qint64(-1));
        // "Imp. Sigu." desde el 2 imprime el 3.
        v->txtNBoleto->setText(QStringLiteral("2"));
        interaccion->limpiar();
        QTest::mouseClick(v->cmdImprimirBoletoSiguiente, Qt::LeftButton);
        QCOMPARE(v->txtNBoleto->text(), QStringLiteral("3"));
        QVERIFY(interaccion->mostrados.isEmpty());
        QCOMPARE(v->hojasImpresas(), 1);
        QVERIFY(tamano(pdf) > 0);
    }

    // Un fallo de la impresión da el mensaje 45; uno del fichero PDF, el 28, y el fichero que hubiera con
    // ese nombre sigue igual. Boletos y resumen pasan por el mismo camino.
    void unErrorAlImprimirDaElMensajeYLaVentanaSigue_data() {
        // Each row gives an output path and the message it must produce, the same for tickets and
        // for the summary.
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<int>("mensaje");
        QTest::newRow("ninguna impresora elegida") << QString() << 45;
        QTest::newRow("PDF en una carpeta que no existe")
            << QStringLiteral("no/existe/la/carpeta/boletos.pdf") << 28;
        // rename no puede poner un fichero en el sitio de una carpeta: falla al final, con las hojas ya
        // dibujadas en el provisional.
        QTest::newRow("PDF con el nombre de una carpeta") << QStringLiteral("carpeta.pdf") << 28;
    }
    void unErrorAlImprimirDaElMensajeYLaVentanaSigue() {
        QFETCH(QString, pdf);
        QFETCH(int, mensaje);
        // rutaPdf takes a char pointer, hence the UTF-8 conversion; an empty pdf stays an empty
        // path.
        const QString ruta = pdf.isEmpty() ? QString() : rutaPdf(pdf.toUtf8().constData());
        // A folder with a file inside takes the PDF's name; the file lives in the folder so the
        // final check can show the folder is untouched.
        if (pdf == QStringLiteral("carpeta.pdf")) {
            QVERIFY(QDir().mkpath(ruta));
            QFile dentro(QDir(ruta).filePath(QStringLiteral("dentro.txt")));
            QVERIFY(dentro.open(QIODevice::WriteOnly));
        }
        auto v = ventanaTrece(6, ruta);
        // Index -1 leaves no printer chosen, which produces message 45.
        if (pdf.isEmpty()) v->cboNombreImpresora->setCurrentIndex(-1);
        QTest::mouseClick(v->optImBoletos[2], Qt::LeftButton);
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        // The message starts with the base text followed by " (", with the detail after it.
        QVERIFY2(interaccion->ultimo().startsWith(Mensaje(std::int16_t(mensaje)) + QStringLiteral(" (")),
                 qPrintable(interaccion->ultimo()));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Error);
        QCOMPARE(v->hojasImpresas(), 0);
        QVERIFY(v->isEnabled());
        QVERIFY(v->isVisible());
        // The summary goes through the same path and adds a second error message of the same kind.
        v->cmdImprimirResumen->pulsada();
        QCOMPARE(interaccion->mostrados.size(), 2);
        QVERIFY(interaccion->ultimo().startsWith(Mensaje(std::int16_t(mensaje)) + QStringLiteral(" (")));
        QCOMPARE(provisionales(), QStringList());
        // No file is left at the path; where the folder stands, it still holds only dentro.txt.
        if (!ruta.isEmpty()) {
            QVERIFY(!QFileInfo(ruta).isFile());
            if (QFileInfo(ruta).isDir())
                QCOMPARE(QDir(ruta).entryList(QDir::Files), QStringList{QStringLiteral("dentro.txt")});
        }
    }

    // Sets the bet count to 0 on an open window and checks that printing is refused with message 2
    // and writes no file.
    void sinApuestasNoSeEmpiezaNingunTrabajo() {
        // Sin apuestas (escrutador vacío) no se empieza ningún trabajo de impresión.
        const QString vacio = rutaPdf("vacio.pdf");
        auto sinApuestas = ventanaTrece(6, vacio);
        sinApuestas->publicApuestasImprimir = 0;
        // The label is read after the combo changes and shows "0 (0 Apuestas)" for the zeroed
        // count.
        sinApuestas->cboApuestasPorBoleto->setCurrentIndex(0);
        QCOMPARE(sinApuestas->lblBoletos->text(), QStringLiteral("0 (0 Apuestas)"));
        QTest::mouseClick(sinApuestas->cmdImprimir, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(2));
        QCOMPARE(tamano(vacio), qint64(-1));
    }

    // The help window opened from the print window closes with its Cerrar button.
    void elGraficoDeAyudaSeAbreYSeCierraConCerrar() {
        auto v = ventanaTrece(6, QString());
        // The help window is modal too, so it has to be permitted.
        vigilante.permitidas << QStringLiteral("frmGraficoAyudaReverso");
        QString titulo;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ayuda = qobject_cast<frmGraficoAyudaReverso*>(w);
            if (!ayuda) return;
            titulo = ayuda->windowTitle();
            CapturarSiSePide(*ayuda, "ayuda_reverso.png");
            QTest::mouseClick(ayuda->cmdCerrar, Qt::LeftButton);
        };
        QTest::mouseClick(v->cmdGraficoAyudaImpresionReverso, Qt::LeftButton);
        QCOMPARE(titulo, QStringLiteral("Gráfico de Ayuda Reverso de los boletos"));
        // After Cerrar, the print window is the active modal again.
        QCOMPARE(QApplication::activeModalWidget(), v.get());
    }

    // The file is removed first so the check reads only what Volver writes.
    void volverValidaMargenesYEscribeConfigQueLeeElArranque() {
        const QString ruta = Carpetas::fichero(NombreConfigImpresion());
        QFile::remove(ruta);
        auto v = ventanaTrece(6, QString());
        v->txtAlturaREVERSOBOLETOS->setText(QStringLiteral("500"));
        // "-" is not a valid margin; Volver puts 1000 in the field and saves that value.
        v->txtAnchuraREVERSOBOLETOS->setText(QStringLiteral("-"));
        v->cboOrientacion->setCurrentIndex(1);
        QTest::mouseClick(v->cmdVolver, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QCOMPARE(v->txtAnchuraREVERSOBOLETOS->text(), QStringLiteral("1000"));
        QCOMPARE(sesion->impresion, (AjustesImpresion{500, 1000, 1}));
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        // Each value is written between single spaces and ends in CRLF: " 500 ", " 1000 ", " 1 ".
        QCOMPARE(fichero.readAll(), QByteArray(" 500 \r\n 1000 \r\n 1 \r\n"));
        // El arranque de la principal lo lee en la sesión.
        Sesion otra;
        // Building a main window on a fresh session reads the file back into it, with no message.
        frmPrincipal principal(otra, *interaccion);
        QCOMPARE(otra.impresion, (AjustesImpresion{500, 1000, 1}));
        QVERIFY(interaccion->mostrados.isEmpty());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaImprimirVentana)
#include "tst_frmImprimir.moc"
