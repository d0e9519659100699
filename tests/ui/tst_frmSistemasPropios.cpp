// Sistemas propios: apertura desde la principal, carga de un sistema con sus porcentajes, destino desde
// una base XML, a mano y al azar, traslado guardado y visto, combos de orden y los rechazos.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "ficheros/LecturaApuestas.h"
#include "frmPrincipal.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"
#include "sistemas/RejillaOrden.h"
#include "sistemas/frmSistemasPropios.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace {

// Joins the test data folder, fixed at compile time by SORTIVEX_DATOS_PRUEBA, with the given file
// name.
QString Datos(const char* nombre) {
    return QStringLiteral(SORTIVEX_DATOS_PRUEBA "/") + QString::fromLatin1(nombre);
}

// Reads the file with a progress object that reports nothing; a failed read gives an empty
// six-column table, so a later comparison fails cleanly instead of touching missing data.
TablaApuestas Leer(const QString& ruta) {
    ProgresoNulo nulo;
    ResultadoLectura lectura = LeerFicheroApuestas(ruta, nulo);
    return lectura.correcto ? std::move(lectura.TablaLectura) : TablaApuestas(6);
}

// El sistema de sistema_seis.txt con cada número cambiado según 'a' (a[n] = destino de n) y ordenado.
TablaApuestas Esperado(const std::array<int, 7>& a, int clave) {
    // The a[0] slot is filler, so index n is origin number n. Example: with {0,10,20,30,40,50,54},
    // the row 1 2 3 4 5 becomes 10 20 30 40 50.
    TablaApuestas origen = Leer(Datos("sistema_seis.txt"));
    // Rows are numbered from 1 through filas(), both ends included.
    for (std::int64_t r = 1; r <= origen.filas(); ++r) {
        std::uint8_t* f = origen.fila(r);
        // Only the first five columns are numbers; column 5 holds the key and is overwritten after
        // sorting instead of being mapped.
        for (int c = 0; c < 5; ++c)
            f[c] = static_cast<std::uint8_t>(a[f[c]]);
        // Sorting is needed because a mapping may not keep order: with {0,15,25,5,30,20,10}, the
        // numbers 1 2 3 become 15 25 5, and sorting makes them 5 15 25.
        std::sort(f, f + 5);
        f[5] = static_cast<std::uint8_t>(clave);
    }
    return origen;
}

} // namespace

// Each test gets a fresh session and fake interaction from init(). VigilanteModales records every
// modal window whose name is not in permitidas, and cleanup() fails the test if any were recorded.
class PruebaSistemasPropios : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionFalsa> interaccion;

    // The caller owns the window, so it is destroyed when the returned pointer goes out of scope
    // at the end of the test.
    std::unique_ptr<frmSistemasPropios> abrir() {
        auto ventana = std::make_unique<frmSistemasPropios>(*sesion, *interaccion);
        ventana->show();
        return ventana;
    }
    static void pulsar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void pulsar(ImagenBoton* imagen) { QTest::mouseClick(imagen, Qt::LeftButton); }
    static void destino(frmSistemasPropios& v, int n) {
        // Destination number n sits at index n - 1 in lblNumeroFINAL.
        pulsar(v.rejillaDestino->lblNumeroFINAL[static_cast<std::size_t>(n - 1)]);
    }
    // El jugador elige la entrada 'entrada' en la lista del combo del número de destino 'n'.
    static void elegir(frmSistemasPropios& v, int n, int entrada) {
        QComboBox* combo = v.rejillaDestino->cboOrden[static_cast<std::size_t>(n - 1)];
        combo->setCurrentIndex(entrada);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it to run the window's reaction to a pick.
        Q_EMIT combo->activated(entrada);
    }
    void cargar(frmSistemasPropios& v, const char* fichero) {
        // The path is queued before the click because the window asks for it while handling the
        // click.
        interaccion->rutas << Datos(fichero);
        pulsar(v.cmdDesdeFichero);
    }

  private Q_SLOTS:
    void init() {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionFalsa>();
        // Only the sistemas window may appear as a modal unless a test adds more names.
        vigilante.permitidas = {QStringLiteral("frmSistemasPropios")};
        vigilante.alVerPermitida = nullptr;
    }
    void cleanup() {
        // The callback is cleared first, so a lambda that captured the finished test's locals is
        // not kept for the next test.
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void seAbreDesdeLaPrincipalYElMarcoLaCierraComoVolver() {
        frmPrincipal principal(*sesion, *interaccion);
        principal.show();
        bool vista = false, cerradaDesdeElMarco = false;
        QString titulo, numeros, combo;
        // Opening the window is modal, so pulsada() does not return until it closes; the callback
        // therefore captures everything, and 'vista' makes it act only on the first call.
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmSistemasPropios*>(w);
            if (!ventana || vista) return;
            vista = true;
            titulo = ventana->windowTitle();
            numeros = ventana->cboNumeros->currentText();
            combo = ventana->rejillaDestino->cboOrden[0]->currentText();
            // El botón de cerrar del marco hace lo que "&Volver".
            ventana->close();
            cerradaDesdeElMarco = !ventana->isVisible();
        };
        principal.imgSistemasPropios->pulsada();
        QVERIFY(vista);
        QCOMPARE(titulo, QStringLiteral("SISTEMAS PROPIOS"));
        QCOMPARE(numeros, QStringLiteral("5"));
        QCOMPARE(combo, QStringLiteral("------"));
        QVERIFY(cerradaDesdeElMarco);
        // Once the window is closed from its frame, no modal window is left.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void cargaTrasladaPorOrdenGuardaYVe() {
        auto v = abrir();
        cargar(*v, "sistema_seis.txt");
        // Seis números en diez apuestas: cada porcentaje es lo que aparece el número por diez.
        QCOMPARE(v->lblApuCargadas->text(), QStringLiteral("10"));
        QCOMPARE(v->lblTitNumerosORIGEN->text(), QStringLiteral("6 Números"));
        // Worked number: 01 appears in 9 of the 10 bets, giving 90%; the totals check out as
        // 9+9+8·4 = 50 = 10 bets × 5 numbers.
        QCOMPARE(v->txtPorcentajesNumeros->toPlainText(),
                 QStringLiteral("01-90%\n02-90%\n03-80%\n04-80%\n05-80%\n06-80%\n"));
        // The field shows only the file name, and its tooltip holds the full path.
        QCOMPARE(v->txtFicheroASCII->text(), QStringLiteral("sistema_seis.txt"));
        QCOMPARE(v->txtFicheroASCII->toolTip(), Datos("sistema_seis.txt"));
        for (int n = 1; n <= 54; ++n)
            QCOMPARE(v->rejillaOrigen->lblNumero[static_cast<std::size_t>(n - 1)]->marcada(), n <= 6);
        QCOMPARE(v->rejillaOrigen->lblNumero[0]->toolTip(), QStringLiteral("90 %"));
        QVERIFY(v->columnaOrigen->lblClave[0]->marcada());
        QCOMPARE(v->SistemaPropio().filas(), 10);

        // Destino desde una base XML: sus números (0 y 55 no cuentan) y su clave.
        interaccion->rutas << Datos("sistema_destino.xml");
        // Index 53 is number 54 and lblClave[7] is key 7, both taken from the XML.
        pulsar(v->cmdCargarNumerosXML);
        QCOMPARE(v->lblTitNumerosDESTINO->text(), QStringLiteral("6 Números"));
        QVERIFY(v->rejillaDestino->lblNumeroFINAL[53]->marcada());
        QVERIFY(v->columnaDestino->lblClave[7]->marcada());
        // Loading the destination from XML leaves BaseGuardada true.
        QCOMPARE(sesion->BaseGuardada, true);
        CapturarSiSePide(*v, "sistemas-propios.png");

        // The path has no extension; the window adds ".txt", as the next checks expect.
        const QString salida = entorno.carpeta.filePath(QStringLiteral("traslado"));
        interaccion->rutas << salida;
        pulsar(v->cmdGuardar);
        QCOMPARE(interaccion->mostrados.size(), 0);
        // Origin n goes to the n-th destination number in ascending order (1→10 … 6→54), and the
        // key comes from the XML.
        const TablaApuestas esperado = Esperado({0, 10, 20, 30, 40, 50, 54}, 7);
        QCOMPARE(Leer(salida + QStringLiteral(".txt")), esperado);
        QCOMPARE(interaccion->ficherosEscritos, QStringList{salida + QStringLiteral(".txt")});
        QCOMPARE(v->SistemaDestino(), esperado);

        // "Ver" hands a document to the interaction; reading that file back must give the same
        // translated table.
        pulsar(v->cmdVer);
        QCOMPARE(interaccion->documentosAbiertos.size(), 1);
        QCOMPARE(Leer(interaccion->documentosAbiertos.first()), esperado);
        QCOMPARE(interaccion->mostrados.size(), 0);
    }

    // "Imprimir" da a la ventana de impresión el sistema trasladado (origen 2), no las apuestas de la
    // principal.
    void imprimirLlevaElSistemaTrasladado() {
        // A small calculation first fills sesion->SistemaReducido, so the test can show that
        // printing does not use it.
        QCOMPARE(CalculoPequeno(*sesion, 9, {3}, 1), ResultadoCalculo::Estado::Hecho);
        auto v = abrir();
        cargar(*v, "sistema_seis.txt");
        interaccion->rutas << Datos("sistema_destino.xml");
        pulsar(v->cmdCargarNumerosXML);
        // The print window becomes an allowed modal only in this test.
        vigilante.permitidas << QStringLiteral("frmImprimir");
        int origen = -1;
        std::int32_t apuestas = -1;
        TablaApuestas tabla(6);
        QString boletos;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* imprimir = qobject_cast<frmImprimir*>(w);
            // The check on origen >= 0 makes the capture happen only once.
            if (!imprimir || origen >= 0) return;
            origen = imprimir->publicFormOrigen;
            apuestas = imprimir->publicApuestasImprimir;
            if (imprimir->publicTablaOrigen) tabla = *imprimir->publicTablaOrigen;
            boletos = imprimir->lblBoletos->text();
            // Closing the print window is what lets pulsar(cmdImprimir) return.
            QTest::mouseClick(imprimir->cmdVolver, Qt::LeftButton);
        };
        pulsar(v->cmdImprimir);
        QCOMPARE(origen, 2);
        QCOMPARE(apuestas, 10);
        const TablaApuestas esperado = Esperado({0, 10, 20, 30, 40, 50, 54}, 7);
        QCOMPARE(tabla, esperado);
        QVERIFY(!(tabla == sesion->SistemaReducido));
        QCOMPARE(boletos, QStringLiteral("2 (10 Apuestas)"));
        // After printing, the sistemas window is the active modal again.
        QCOMPARE(QApplication::activeModalWidget(), v.get());
        QVERIFY(interaccion->mostrados.isEmpty());
    }

    void ordenElegidoConLosCombos() {
        auto v = abrir();
        cargar(*v, "sistema_seis.txt");
        for (int n : {5, 10, 15, 20, 25, 30})
            destino(*v, n);
        pulsar(v->columnaDestino->lblClave[2]);
        // Turning on chkElegirOrden enables one order combo per marked destination number.
        pulsar(v->chkElegirOrden);
        QComboBox* combo = v->rejillaDestino->cboOrden[4];
        QVERIFY(combo->isEnabled());
        // There is one "---" entry and then one entry per origin number, so entry i chooses origin
        // i.
        QCOMPARE(combo->count(), 7);
        QCOMPARE(combo->itemText(0), QStringLiteral("---"));
        QCOMPARE(combo->itemText(6), QStringLiteral("6"));

        // El 3 de origen en dos combos: Mensaje(36) y el segundo vuelve a "---".
        elegir(*v, 5, 3);
        // Choosing the same origin a second time is rejected, and only the second combo is reset.
        elegir(*v, 10, 3);
        QCOMPARE(interaccion->ultimo(), Mensaje(36));
        QCOMPARE(v->rejillaDestino->cboOrden[9]->currentText(), QStringLiteral("---"));
        // Con un destino sin origen: Mensaje(35).
        interaccion->limpiar();
        pulsar(v->cmdVer);
        QCOMPARE(interaccion->ultimo(), Mensaje(35));

        // 5←3, 10←6, 15←1, 20←5, 25←2, 30←4.
        elegir(*v, 10, 6);
        elegir(*v, 15, 1);
        elegir(*v, 20, 5);
        elegir(*v, 25, 2);
        elegir(*v, 30, 4);
        interaccion->limpiar();
        pulsar(v->cmdVer);
        QCOMPARE(interaccion->mostrados.size(), 0);
        // Worked mapping: 1→15, 2→25, 3→5, 4→30, 5→20, 6→10, with key 2 from the lblClave[2]
        // click.
        QCOMPARE(v->SistemaDestino(), Esperado({0, 15, 25, 5, 30, 20, 10}, 2));
        CapturarSiSePide(*v, "sistemas-propios-combos.png");

        // Cargar otro fichero apaga los combos y los deja con "----".
        cargar(*v, "sistema_seis.txt");
        QVERIFY(!v->chkElegirOrden->isChecked());
        // The same combo pointer is reused after reloading; the widget stays the same and is only
        // emptied and disabled.
        QVERIFY(!combo->isEnabled());
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("----"));
    }

    void rechazosEnSuOrden() {
        auto v = abrir();
        // Sin números de origen, los combos se encienden con su marcador y nada más.
        pulsar(v->chkElegirOrden);
        // Index 53 is number 54, the last one in the grid.
        QVERIFY(v->rejillaDestino->cboOrden[53]->isEnabled());
        QCOMPARE(v->rejillaDestino->cboOrden[53]->count(), 1);
        QCOMPARE(v->rejillaDestino->cboOrden[53]->currentText(), QStringLiteral("------"));
        // Nada cargado.
        pulsar(v->cmdGuardar);
        QCOMPARE(interaccion->ultimo(), Mensaje(32));
        // Un fichero que no se puede importar: Mensaje(1) y la ventana vacía.
        cargar(*v, "cli_mal.txt");
        // The message starts with Mensaje(1), and details may follow.
        QVERIFY(interaccion->ultimo().startsWith(Mensaje(1)));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Error);
        QCOMPARE(v->lblApuCargadas->text(), QStringLiteral("0"));
        // A failed import leaves the window usable, so the player can still leave it.
        QVERIFY(v->cmdVolver->isEnabled());

        cargar(*v, "sistema_seis.txt");
        interaccion->limpiar();
        // "Azar" con 8: ocho números distintos, que no son seis.
        v->cboNumeros->setCurrentIndex(7);
        pulsar(v->cmdAlazar);
        QCOMPARE(v->lblTitNumerosDESTINO->text(), QStringLiteral("8 Números"));
        QCOMPARE(ContarMarcas(v->numerosDestino()), 8);
        pulsar(v->cmdImprimir);
        // Eight destination numbers against six origin numbers make printing stop with
        // Mensaje(33).
        QCOMPARE(interaccion->ultimo(), Mensaje(33));
        // Seis y seis, con las claves 2 y 5: Mensaje(11) como aviso.
        v->cboNumeros->setCurrentIndex(5);
        pulsar(v->cmdAlazar);
        pulsar(v->columnaDestino->lblClave[2]);
        pulsar(v->columnaDestino->lblClave[5]);
        pulsar(v->cmdGuardar);
        // Two destination keys make saving stop with a warning, not an error.
        QCOMPARE(interaccion->ultimo(), Mensaje(11));
        QCOMPARE(interaccion->mostrados.last().tipo, TipoMensaje::Aviso);
        QVERIFY(interaccion->rutas.isEmpty());
    }

    void variasClavesPreguntan() {
        auto v = abrir();
        // The queued false is the answer to the question about several keys; declining leaves the
        // window as if nothing had been loaded.
        interaccion->respuestas << false;
        cargar(*v, "sistema_dos_claves.txt");
        QCOMPARE(interaccion->ultimo(), PreguntaVariasClaves());
        QCOMPARE(v->lblApuCargadas->text(), QStringLiteral("0"));
        QCOMPARE(v->lblTitNumerosORIGEN->text(), QStringLiteral("0 Números"));
        QVERIFY(!v->rejillaOrigen->lblNumero[0]->marcada());
        QVERIFY(v->txtPorcentajesNumeros->toPlainText().isEmpty());
        QCOMPARE(v->SistemaPropio().filas(), 0);

        interaccion->respuestas << true;
        cargar(*v, "sistema_dos_claves.txt");
        QCOMPARE(v->lblApuCargadas->text(), QStringLiteral("2"));
        for (int c = 0; c <= 9; ++c)
            QCOMPARE(v->columnaOrigen->lblClave[static_cast<std::size_t>(c)]->marcada(), c == 0);
        // Las claves del sistema se quedan como se leyeron.
        QCOMPARE(int(v->SistemaPropio().celda(2, 6)), 5);
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaSistemasPropios)
#include "tst_frmSistemasPropios.moc"
