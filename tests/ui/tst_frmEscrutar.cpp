// Escrutador: apertura desde la principal, combinación ganadora editable, escrutinio contra el motor,
// boletos de seis apuestas, importación "Ascii" con sus mensajes y el número de boleto fuera de rango.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "Pdf.h"
#include "evaluacion/Escrutinio.h"
#include "evaluacion/frmEscrutar.h"
#include "ficheros/LecturaApuestas.h"
#include "frmPrincipal.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaNumeros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>

namespace {

// Full path of a file in the test data folder.
QString Datos(const char* nombre) {
    return QStringLiteral(SORTIVEX_DATOS_PRUEBA "/") + QString::fromLatin1(nombre);
}

// Runs the scoring engine directly, with a progress object that does nothing, to produce the
// result the window is expected to show.
ResultadoEscrutinio EscrutarConMotor(const TablaApuestas& apuestas,
                                     const std::array<std::uint8_t, 6>& ganadora) {
    ResultadoEscrutinio resultado;
    ProgresoNulo nulo;
    Escrutar(apuestas, ganadora, resultado, nulo);
    return resultado;
}

} // namespace

// Scoring window tests, each comparing what the window shows with the engine's own result for the
// same bets and winning combination.
class PruebaEscrutar : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    // Recreated in init, so every test starts with an empty session and no recorded messages,
    // paths or opened documents.
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

    // A small calculation must give more than six reduced bets, so at least two tickets of six
    // bets exist.
    void calcularPequeno() {
        QCOMPARE(CalculoPequeno(*sesion, 9, {5, 6}, 1), ResultadoCalculo::Estado::Hecho);
        QVERIFY(sesion->totalReducidas() > 6);
    }
    static void pulsar(QWidget* celda) { QTest::mouseClick(celda, Qt::LeftButton); }
    // Numbers start at 1 and cells at 0: number 7 is cell 6.
    static void pulsarNumero(frmEscrutar& v, int n) {
        pulsar(v.rejilla->lblNumero[static_cast<std::size_t>(n - 1)]);
    }
    // Unlike numbers, the key value is used as the index as it is.
    static void pulsarClave(frmEscrutar& v, int c) {
        pulsar(v.columnaClaves->lblClave[static_cast<std::size_t>(c)]);
    }
    // Ventana abierta (sin el bucle modal) con N apuestas actuales.
    std::unique_ptr<frmEscrutar> abrir(std::int64_t N) {
        auto ventana = std::make_unique<frmEscrutar>(*sesion, *interaccion);
        // Set before showing: with 0 current bets the window starts in file mode, as the test
        // without bets checks.
        ventana->ApuestasATRATAR = N;
        ventana->show();
        return ventana;
    }

  private Q_SLOTS:
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        // La ventana se muestra modal también cuando la prueba la abre sin su bucle.
        vigilante.permitidas = {QStringLiteral("frmVentanaProceso"), QStringLiteral("frmEscrutar")};
        vigilante.alVerPermitida = nullptr;
    }
    void cleanup() {
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void seAbreDesdeLaPrincipalYEscruta() {
        calcularPequeno();
        frmPrincipal principal(*sesion, *interaccion);
        // Loads the calculated bets from the session into the main window before the scoring
        // window is opened from it.
        principal.RefrescarDesdeSesion();
        principal.show();
        frmEscrutar* vista = nullptr;
        std::int64_t N = -1;
        QString premios, cuenta;
        bool verde = false;
        // Reads the window's state while it is shown, then closes it with the return button so the
        // call that opened it can return.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmEscrutar*>(w);
            if (!ventana || vista) return;
            vista = ventana;
            N = ventana->ApuestasATRATAR;
            premios = ventana->txtPremios->toPlainText();
            cuenta = ventana->lblApuCombinacionActual->text();
            // El 1 es de la base y de la ganadora inicial: verde claro.
            verde = ventana->rejilla->lblNumero[0]->marcada() &&
                    ventana->rejilla->lblNumero[0]->styleSheet().contains(QStringLiteral("#c0ffc0"));
            CapturarSiSePide(*ventana, "escrutador.png");
            QTest::mouseClick(ventana->cmdVolver, Qt::LeftButton);
        };
        // Calls the image's handler directly instead of sending a mouse click.
        principal.imgEscrutador->pulsada();
        QVERIFY(vista);
        QCOMPARE(N, sesion->totalReducidas());
        QCOMPARE(cuenta, QString::number(N));
        QVERIFY(verde);
        // The initial winning combination is 1 2 3 4 5 + 6.
        const auto esperado = EscrutarConMotor(sesion->SistemaReducido, {1, 2, 3, 4, 5, 6});
        QCOMPARE(premios, SaltosDeCuadro(TextoPremios(esperado)));
        // No modal window may be left open afterwards.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void escrutaContraLaGanadoraMarcada() {
        calcularPequeno();
        auto ventana = abrir(sesion->totalReducidas());
        // Mode 0 scores the session's current bets.
        QCOMPARE(ventana->modo(), 0);
        // De 1 2 3 4 5 + 6 a 2 3 4 5 7 + 5.
        pulsarNumero(*ventana, 1);
        pulsarNumero(*ventana, 7);
        // Un sexto número no se marca.
        pulsarNumero(*ventana, 8);
        // Clicking key 6 unmarks the initial key and clicking 5 marks the new one, leaving exactly
        // one key.
        pulsarClave(*ventana, 6);
        pulsarClave(*ventana, 5);
        const std::array<std::uint8_t, 6> ganadora{2, 3, 4, 5, 7, 5};
        // The session holds the new combination right after the clicks, before any scoring.
        QCOMPARE(sesion->CombinacionGanadora, ganadora);
        // El 7 es de la base (verde); el 54 no lo sería.
        QVERIFY(ventana->rejilla->lblNumero[6]->styleSheet().contains(QStringLiteral("#c0ffc0")));
        QTest::mouseClick(ventana->cmdEscrutar, Qt::LeftButton);
        const auto esperado = EscrutarConMotor(sesion->SistemaReducido, ganadora);
        QCOMPARE(ventana->txtPremios->toPlainText(), SaltosDeCuadro(TextoPremios(esperado)));
        // A fixed-width font keeps the columns of the summary aligned.
        QCOMPARE(ventana->txtPremios->font().family(), QStringLiteral("Courier New"));
        // El primer boleto enseña las seis primeras apuestas con sus aciertos.
        for (int c = 0; c < 6; ++c) {
            // Column c of a ticket uses cells 6c to 6c+5; its first cell shows the first number of
            // bet c+1, padded to two digits, so 7 becomes "07".
            QCOMPARE(ventana->lblNuApuesta[c]->text(), QString::number(c + 1));
            QCOMPARE(
                ventana->lblColumna[static_cast<std::size_t>(6 * c)]->text(),
                QStringLiteral("%1").arg(sesion->SistemaReducido.fila(c + 1)[0], 2, 10, QLatin1Char('0')));
            QCOMPARE(ventana->lblAciertosN[c]->text(), QString::number(esperado.aciertosNumeros[c]));
            QCOMPARE(ventana->lblAciertosE[c]->text(), QString::number(esperado.aciertosClave[c]));
        }
        QVERIFY(ventana->lblEscrutando->isHidden());
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    void combinacionIncompleta() {
        calcularPequeno();
        auto ventana = abrir(sesion->totalReducidas());
        const QString antes = ventana->txtPremios->toPlainText();
        // Una segunda clave se marca, y entonces no se puede escrutar.
        pulsarClave(*ventana, 2);
        QVERIFY(ventana->columnaClaves->lblClave[2]->marcada());
        // With two keys marked, the stored key stays 6 because the combination is not valid.
        QCOMPARE(sesion->CombinacionGanadora[5], 6);
        QTest::mouseClick(ventana->cmdEscrutar, Qt::LeftButton);
        // A single warning, and the summary keeps its earlier text.
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados[0].tipo, TipoMensaje::Aviso);
        QCOMPARE(interaccion->ultimo(),
                 QStringLiteral("AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 1 NUMERO CLAVE PARA ESCRUTAR"));
        QCOMPARE(ventana->txtPremios->toPlainText(), antes);
        // Inicializar deja la combinación a cero; con una clave marcada sigue sin servir.
        QTest::mouseClick(ventana->rejilla->imgININumeros, Qt::LeftButton);
        QVERIFY(!ventana->rejilla->lblNumero[0]->marcada());
        QCOMPARE(interaccion->ultimo(), Mensaje(62));
    }

    void sinApuestasActualesSeImportaUnFichero() {
        auto ventana = abrir(0);
        // With no current bets, file mode is forced and the current-bets option is disabled.
        QCOMPARE(ventana->modo(), 1);
        QVERIFY(ventana->optModo[1]->isChecked());
        QVERIFY(!ventana->optModo[0]->isEnabled());
        QVERIFY(ventana->cmdDesdeFichero->isEnabled());
        QCOMPARE(ventana->cmdDesdeFichero->toolTip(), QStringLiteral("Abrir una combinación en ASCII"));
        // Sin apuestas el resumen ya está: 0 boletos, 0 apuestas, 0,00 y "-" en cada cuenta.
        QCOMPARE(ventana->txtPremios->toPlainText(),
                 QStringLiteral("Boletos : 0\nApuestas: 0\nImporte : 0,00\n"
                                "Categ. 1ª (5+1) : -\nCateg. 2ª (5+0) : -\nCateg. 3ª (4+1) : -\n"
                                "Categ. 4ª (4+0) : -\nCateg. 5ª (3+1) : -\nCateg. 6ª (3+0) : -\n"
                                "Categ. 7ª (2+1) : -\nCateg. 8ª (2+0) : -\n-----------------\n"
                                "Sin premio (1+1): -\nSin premio (1+0): -\nSin premio (0+1): -\n"
                                "Sin premio (0+0): -\n-----------------\nReintegros (x+1): -"));
        QVERIFY(interaccion->mostrados.isEmpty());

        const QString ruta = Datos("escrutar_trece.txt");
        // Paths are handed to the file dialogs in order, one per dialog opened.
        interaccion->rutas = {ruta};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        QVERIFY(interaccion->mostrados.isEmpty());
        QCOMPARE(ventana->lblApuCombinacionNueva->text(), QStringLiteral("13"));
        // The field shows only the file name; the full path goes in its tooltip.
        QCOMPARE(ventana->txtFicheroASCII->text(), QStringLiteral("escrutar_trece.txt"));
        QCOMPARE(ventana->txtFicheroASCII->toolTip(), ruta);
        ProgresoNulo nulo;
        // Reads the same file with the reader to compute the expected scoring result.
        const ResultadoLectura lectura = LeerFicheroApuestas(ruta, nulo);
        const auto esperado = EscrutarConMotor(lectura.TablaLectura, {1, 2, 3, 4, 5, 6});
        QCOMPARE(ventana->txtPremios->toPlainText(), SaltosDeCuadro(TextoPremios(esperado)));
        // 13 bets at six per ticket give ceil(13/6) = 3 tickets.
        QVERIFY(ventana->txtPremios->toPlainText().startsWith(QStringLiteral("Boletos : 3\nApuestas: 13\n")));

        // Trece apuestas: tres boletos; el último enseña las apuestas 13 a 18 con una sola columna llena.
        QCOMPARE(ventana->numeroBoletos(), 3);
        QVERIFY(ventana->cmdSiguiente->isEnabled());
        QVERIFY(!ventana->cmdAnterior->isEnabled());
        QTest::mouseClick(ventana->cmdUltimo, Qt::LeftButton);
        QCOMPARE(ventana->lblNumeroBoleto->text(), QStringLiteral("Boleto : 3"));
        QCOMPARE(ventana->lblNuApuesta[0]->text(), QStringLiteral("13"));
        QCOMPARE(ventana->lblNuApuesta[5]->text(), QStringLiteral("18"));
        // Bet 13 is 01 02 03 04 05 + 07, so its first cell is "01" and its key cell is "07".
        QCOMPARE(ventana->lblColumna[0]->text(), QStringLiteral("01"));
        QCOMPARE(ventana->lblColumna[5]->text(), QStringLiteral("07"));
        QCOMPARE(ventana->lblAciertosN[0]->text(), QStringLiteral("5"));
        // There is no bet 14, so the second column shows no numbers and no hit counts.
        QVERIFY(ventana->lblColumna[6]->text().isEmpty());
        QVERIFY(ventana->lblAciertosN[1]->text().isEmpty());
        QVERIFY(!ventana->cmdSiguiente->isEnabled());
        QVERIFY(!ventana->cmdUltimo->isEnabled());
        QVERIFY(ventana->cmdPrimero->isEnabled());
        QTest::mouseClick(ventana->cmdAnterior, Qt::LeftButton);
        QCOMPARE(ventana->boletoActual(), 2);
        CapturarSiSePide(*ventana, "escrutador-fichero.png");
    }

    // Colores de un boleto con aciertos conocidos (ganadora 1 2 3 4 5 + 6): celda acertada en blanco,
    // fallada en rosa; las dos de premios en gris (0-1 aciertos), amarillo (2-3) o verde (4-5); las
    // columnas vacías del último boleto, en blanco y sin texto.
    void coloresDelBoleto() {
        auto ventana = abrir(0);
        interaccion->rutas = {Datos("escrutar_trece.txt")};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        QCOMPARE(ventana->boletoActual(), 1);
        // Takes the first background colour, in hex, from a cell's style sheet; the result is
        // empty when there is none.
        const auto fondo = [](QLabel* celda) {
            // static, so the pattern is built only once across calls.
            static const QRegularExpression color(QStringLiteral("background: (#[0-9a-f]{6})"));
            return color.match(celda->styleSheet()).captured(1);
        };
        // QColor::name gives lowercase #rrggbb, which is the form the pattern captures.
        const QString blanco = QColor(Qt::white).name(), rosa = QColor(255, 192, 192).name();
        const QString gris = QColor(224, 224, 224).name(), amarillo = QColor(255, 255, 128).name();
        const QString verde = QColor(192, 255, 192).name();
        // Por columna: acierto (B) o fallo (R) de los cinco números y la clave, y el color de los premios.
        const struct {
            const char* celdas;
            QString premios;
        } boleto[6] = {{"BBBBBB", verde}, {"BBBBRR", verde}, {"BBRRRB", amarillo},
                       {"BRRRRB", gris},  {"RRRRRR", gris},  {"BBBBRR", verde}};
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 6; ++r)
                QCOMPARE(fondo(ventana->lblColumna[static_cast<std::size_t>(6 * c + r)]),
                         boleto[c].celdas[r] == 'B' ? blanco : rosa);
            // Both prize cells of a column share one colour, taken from the number of hits in
            // numbers.
            QCOMPARE(fondo(ventana->lblAciertosN[c]), boleto[c].premios);
            QCOMPARE(fondo(ventana->lblAciertosE[c]), boleto[c].premios);
        }
        QTest::mouseClick(ventana->cmdUltimo, Qt::LeftButton);
        QCOMPARE(fondo(ventana->lblAciertosN[0]), verde); // la 13: 01 02 03 04 05 + 07
        // The key cell is rose because 07 misses the winning key 6.
        QCOMPARE(fondo(ventana->lblColumna[5]), rosa);
        // Columns 2 to 6 of the last ticket have no bets: white and empty.
        for (int c = 1; c < 6; ++c) {
            for (int r = 0; r < 6; ++r) {
                QLabel* celda = ventana->lblColumna[static_cast<std::size_t>(6 * c + r)];
                QCOMPARE(fondo(celda), blanco);
                QVERIFY(celda->text().isEmpty());
            }
            QCOMPARE(fondo(ventana->lblAciertosN[c]), blanco);
            QCOMPARE(fondo(ventana->lblAciertosE[c]), blanco);
        }
    }

    void numeroDeBoletoFueraDeRango() {
        auto ventana = abrir(0);
        interaccion->rutas = {Datos("escrutar_trece.txt")};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        ventana->txtIrBoleto->clear();
        // Ticket 4 does not exist when there are only 3 tickets.
        QTest::keyClicks(ventana->txtIrBoleto, QStringLiteral("4"));
        QTest::keyClick(ventana->txtIrBoleto, Qt::Key_Return);
        QCOMPARE(interaccion->ultimo(), QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3"));
        // The rejected number leaves the window on the same ticket.
        QCOMPARE(ventana->boletoActual(), 1);
        ventana->txtIrBoleto->clear();
        QTest::keyClicks(ventana->txtIrBoleto, QStringLiteral("x2"));
        // The field drops the non-digit "x", leaving "2".
        QCOMPARE(ventana->txtIrBoleto->text(), QStringLiteral("2"));
        QTest::keyClick(ventana->txtIrBoleto, Qt::Key_Return);
        QCOMPARE(ventana->boletoActual(), 2);
        // Only the earlier range error was shown; the valid jump adds no message.
        QCOMPARE(interaccion->mostrados.size(), 1);
    }

    void importacionesFallidas_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<bool>("esError");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("un número fuera del intervalo es un error de importación")
            << QStringLiteral("cli_mal.txt") << true
            << Mensaje(1) + QStringLiteral(" ( Apuestas con números fuera del intervalo 1-54 (Apuesta 2))");
        QTest::newRow("un fichero de líneas cortas importa cero apuestas")
            << QStringLiteral("cli_sin_apuestas.txt") << false << Mensaje(6);
    }
    void importacionesFallidas() {
        QFETCH(QString, fichero);
        QFETCH(bool, esError);
        QFETCH(QString, mensaje);
        auto ventana = abrir(0);
        // A valid import of 13 bets comes first, so the test can check that a failing second
        // import replaces them.
        interaccion->rutas = {Datos("escrutar_trece.txt"),
                              QStringLiteral(SORTIVEX_DATOS_PRUEBA "/") + fichero};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        QCOMPARE(ventana->resultado().apuestas, 13);
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        // The first import showed nothing, so the only message comes from the failing one.
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados[0].tipo, esError ? TipoMensaje::Error : TipoMensaje::Aviso);
        QCOMPARE(interaccion->ultimo(), mensaje);
        // The previous 13 bets are discarded rather than kept after the failed import.
        QCOMPARE(ventana->lblApuCombinacionNueva->text(), QStringLiteral("0"));
        QCOMPARE(ventana->apuestasATratar().filas(), 0);
        QVERIFY(ventana->txtPremios->toPlainText().startsWith(
            QStringLiteral("Boletos : 0\nApuestas: 0\nImporte : 0,00")));
        QVERIFY(ventana->cmdDesdeFichero->isEnabled());
        QVERIFY(!ventana->cmdSiguiente->isEnabled());
        // Sin apuestas no hay informe detallado.
        QTest::mouseClick(ventana->cmdPDF, Qt::LeftButton);
        QCOMPARE(interaccion->ultimo(), Mensaje(2));
    }

    void cambioDeModo() {
        calcularPequeno();
        auto ventana = abrir(sesion->totalReducidas());
        // Switching to file mode empties the result; switching back scores the session's bets
        // again.
        QTest::mouseClick(ventana->optModo[1], Qt::LeftButton);
        QCOMPARE(ventana->modo(), 1);
        QVERIFY(ventana->cmdDesdeFichero->isEnabled());
        QVERIFY(ventana->txtPremios->toPlainText().startsWith(QStringLiteral("Boletos : 0\n")));
        QTest::mouseClick(ventana->optModo[0], Qt::LeftButton);
        QCOMPARE(ventana->modo(), 0);
        QVERIFY(!ventana->cmdDesdeFichero->isEnabled());
        QCOMPARE(ventana->resultado().apuestas, sesion->totalReducidas());
        // Dos claves en las apuestas: el informe detallado no se puede mostrar.
        QTest::mouseClick(ventana->cmdPDF, Qt::LeftButton);
        QCOMPARE(
            interaccion->ultimo(),
            QStringLiteral(
                "AVISO: Este informe sólo se puede mostrar si la combinación tiene un sólo número clave."));
        // El resumen de premios se abre como texto.
        QTest::mouseClick(ventana->cmdVerResumenNotePad, Qt::LeftButton);
        QCOMPARE(interaccion->documentosAbiertos.size(), 1);
    }

    void elPdfLlevaLaGanadoraLosPremiosYLasPremiadas() {
        // Cuatro apuestas con la clave 6 contra la ganadora inicial 1 2 3 4 5 + 6.
        const QString fichero = QDir(entorno.carpeta.path()).filePath(QStringLiteral("una_clave.txt"));
        QFile salida(fichero);
        QVERIFY(salida.open(QIODevice::WriteOnly));
        // Against 1 2 3 4 5 + 6 these four lines score 5+1, 4+1, 2+1 and 0+1, so all four get a
        // refund.
        salida.write("01 02 03 04 05 06\r\n01 02 03 04 09 06\r\n01 02 10 11 12 06\r\n20 21 22 23 24 06\r\n");
        salida.close();
        auto ventana = abrir(0);
        interaccion->rutas = {fichero};
        QTest::mouseClick(ventana->cmdDesdeFichero, Qt::LeftButton);
        QCOMPARE(ventana->resultado().apuestas, 4);

        // Cancelar el diálogo no escribe nada.
        QTest::mouseClick(ventana->cmdPDF, Qt::LeftButton);
        // With no path left in the queue the save dialog counts as cancelled; the suggested file
        // name is still recorded.
        QCOMPARE(interaccion->nombresPropuestos, QStringList{QStringLiteral("SORTIVEX_ESCRUTINIO.pdf")});
        QVERIFY(interaccion->documentosAbiertos.isEmpty());
        QVERIFY(interaccion->mostrados.isEmpty());

        const QString pdf = QDir(entorno.carpeta.path()).filePath(QStringLiteral("escrutinio.pdf"));
        interaccion->rutas = {pdf};
        QTest::mouseClick(ventana->cmdPDF, Qt::LeftButton);
        QVERIFY2(interaccion->mostrados.isEmpty(), qPrintable(interaccion->ultimo()));
        QCOMPARE(interaccion->documentosAbiertos, QStringList{pdf});
        QVERIFY(PaginasPdf(pdf) >= 1);
        CopiarSiSePide(pdf, "escrutinio.pdf");
        // Checking the PDF's text needs the pdftotext tool to be installed.
        QVERIFY2(HayPdftotext(), "falta pdftotext (poppler-utils, en scripts/instalar-dependencias.sh)");
        const QString texto = TextoPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("01 02 03 04 05 + 06")));
        // The summary's lines are separated by CRLF; each one must appear in the PDF text after
        // its spacing is simplified.
        for (const QString& linea : TextoPremios(ventana->resultado()).split(QStringLiteral("\r\n")))
            QVERIFY2(texto.contains(linea.simplified()), qPrintable(linea));
        QVERIFY(texto.contains(QStringLiteral("Categ. 1ª (5+1) : 1")));
        QVERIFY(texto.contains(QStringLiteral("Reintegros (x+1): 4")));
        // Las tres premiadas en la tabla, con sus aciertos y su categoría; la cuarta no.
        QVERIFY(texto.contains(QStringLiteral("5+1 1ª")));
        QVERIFY(texto.contains(QStringLiteral("4+1 3ª")));
        QVERIFY(texto.contains(QStringLiteral("10 11 12 06 2+1 7ª")));
        // The 0+1 bet wins only a refund, so it does not appear in the table of winning bets.
        QVERIFY(!texto.contains(QStringLiteral("20 21 22 23 24")));

        // Sin visor para abrirlo, el PDF queda y se dice dónde, con la ruta para copiarla.
        interaccion->abrirDocumentoResponde = false;
        interaccion->rutas = {pdf};
        QTest::mouseClick(ventana->cmdPDF, Qt::LeftButton);
        QCOMPARE(interaccion->mostrados.size(), 1);
        QCOMPARE(interaccion->mostrados[0].tipo, TipoMensaje::Aviso);
        // The path to copy uses the platform's native separators.
        QCOMPARE(interaccion->copiables, QStringList{QDir::toNativeSeparators(pdf)});
        interaccion->abrirDocumentoResponde = true;

        // El informe en texto sigue en su propia orden.
        interaccion->limpiar();
        // The list of opened documents is cleared too, so the check below sees only this report.
        interaccion->documentosAbiertos.clear();
        ventana->cmdInformeTexto->pulsada();
        QCOMPARE(interaccion->documentosAbiertos.size(), 1);
        QVERIFY(interaccion->documentosAbiertos[0].endsWith(QStringLiteral("SORTIVEX_ESCRUTINIO.txt")));
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    void alAzarMarcaCincoNumerosYUnaClave() {
        auto ventana = abrir(0);
        QTest::mouseClick(ventana->cmdAlAzar, Qt::LeftButton);
        int numeros = 0, claves = 0;
        // Adding each cell's marked state counts the marked cells, since true adds 1.
        for (auto* celda : ventana->rejilla->lblNumero)
            numeros += celda->marcada();
        for (auto* celda : ventana->columnaClaves->lblClave)
            claves += celda->marcada();
        QCOMPARE(numeros, 5);
        QCOMPARE(claves, 1);
        QVERIFY(interaccion->mostrados.isEmpty());
        // Drawing numbers at random scores nothing, so with no bets the summary still shows 0
        // tickets.
        QVERIFY(ventana->txtPremios->toPlainText().startsWith(QStringLiteral("Boletos : 0")));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaEscrutar)
#include "tst_frmEscrutar.moc"
