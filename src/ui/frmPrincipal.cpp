/*
 * The main window ties the session to its widgets. The constructor builds the bar, base line,
 * number grid, filters panel, options and counters, wires every button, menu entry and grid signal
 * in Conectar, and loads defaults in Cargar. User actions change Sesion fields, mark the base
 * unsaved where needed, then repaint the affected parts with the Pintar methods;
 * RefrescarDesdeSesion repaints all of them. Calcular disables the window while ::Calcular runs.
 * eventFilter shows why controls are disabled in the status bar, highlights the Calcular and
 * Optimizar frames and reacts to Alt+right-click on Azar.
 */
#include "frmPrincipal.h"

#include "ProgresoVentana.h"
#include "ficheros/BaseXML.h"
#include "ficheros/DialogosFichero.h"
#include "filtros/PanelFiltros.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/CambioOrigen.h"
#include "sesion/Sesion.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/Contador.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"
#include "widgets/PanelEspera.h"
#include "widgets/RejillaNumeros.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Style sheet for the central widget. The [encima="true"] rules only take effect because
// eventFilter sets that property and repolishes the frame.
const char* const EstiloVentana = R"(
#Central { background: rgb(255, 224, 192); }
QGroupBox { border: 1px solid rgb(190, 140, 90); border-radius: 6px; margin-top: 0.8em;
            background: rgb(255, 234, 212); padding: 0.5em 4px 4px 4px; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px; top: 0px;
                   padding: 0 4px; color: rgb(130, 60, 10); background: rgb(255, 224, 192);
                   border-radius: 3px; }
#fraBarra { background: rgb(255, 212, 170); border: 1px solid rgb(200, 150, 100); border-radius: 6px; }
#fraCalcular, #fraOptimizar { border: 1px solid rgb(190, 140, 90); border-radius: 5px; background: rgb(255, 224, 192); }
#fraCalcular[encima="true"], #fraOptimizar[encima="true"] { background: white; border: 1px solid rgb(170, 80, 20); }
)";

} // namespace

frmPrincipal::frmPrincipal(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : QMainWindow(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmPrincipal"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Central"));
    central->setStyleSheet(QString::fromUtf8(EstiloVentana));
    // Without this attribute a plain QWidget does not paint the #Central background rule.
    central->setAttribute(Qt::WA_StyledBackground);
    // Mouse tracking and the filter let eventFilter see MouseMove with no button held, which it
    // uses to clear the filter-label highlight.
    central->setMouseTracking(true);
    central->installEventFilter(this);
    setCentralWidget(central);
    CrearMenus();
    // La línea de estado dice dónde quedan los ficheros que se escriben.
    statusBar()->setSizeGripEnabled(false);

    auto* capa = new QVBoxLayout(central);
    capa->setContentsMargins(8, 6, 8, 8);
    capa->setSpacing(6);
    capa->addWidget(CrearBarra());
    capa->addWidget(CrearLineaBase());
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(8);
    cuerpo->addWidget(CrearPanelNumeros());
    // Created before Conectar, which connects to its signals.
    panelFiltros = new PanelFiltros(central);
    cuerpo->addWidget(panelFiltros);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearPanelOpciones());
    derecha->addWidget(CrearPanelContadores(), 1);
    cuerpo->addLayout(derecha);
    capa->addLayout(cuerpo);
    // The options frame gets the same MouseMove handling as the central widget. cmdAlazar is
    // filtered for its Alt+right-click.
    fraOpciones->setMouseTracking(true);
    fraOpciones->installEventFilter(this);
    cmdAlazar->installEventFilter(this);

    // resizeEvent tests panelEspera for null, because resizes can arrive before this assignment.
    panelEspera = new PanelEspera(central);
    // Cargar runs after all connections exist. Its repaint blocks the signals it must not trigger.
    Conectar();
    ConectarHistorico();
    PonerAtajosEnImagenes();
    Cargar();

    // Ventana de tamaño fijo y sin maximizar, centrada por el sistema de ventanas.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The fixed size comes from sizeHint once Cargar has set texts and visibility.
    setFixedSize(sizeHint());
}

// Several controls lead to the same slot; for example a picture, a label and a menu action all
// reach Calcular. Behaviour belongs in the slot, so every path stays the same.
void frmPrincipal::Conectar() {
    connect(imgCalcular, &ImagenBoton::pulsada, this, &frmPrincipal::Calcular);
    connect(imgIconoCalcular, &ImagenBoton::pulsada, this, &frmPrincipal::Calcular);
    connect(lblCalcular, &EtiquetaPulsable::pulsada, this, &frmPrincipal::Calcular);
    connect(accCalcular, &QAction::triggered, this, &frmPrincipal::Calcular);
    connect(imgIconoOptimizar, &ImagenBoton::pulsada, this, &frmPrincipal::Optimizar);
    connect(lblOptimizar, &EtiquetaPulsable::pulsada, this, &frmPrincipal::Optimizar);
    connect(accOptimizar, &QAction::triggered, this, &frmPrincipal::Optimizar);
    connect(imgGarantias, &ImagenBoton::pulsada, this, &frmPrincipal::Garantias);
    connect(accGarantias, &QAction::triggered, this, &frmPrincipal::Garantias);
    connect(imgEscrutador, &ImagenBoton::pulsada, this, &frmPrincipal::Escrutador);
    connect(accEscrutador, &QAction::triggered, this, &frmPrincipal::Escrutador);
    connect(imgAnalisis, &ImagenBoton::pulsada, this, &frmPrincipal::Analisis);
    connect(accAnalisis, &QAction::triggered, this, &frmPrincipal::Analisis);
    connect(imgImprimir, &ImagenBoton::pulsada, this, &frmPrincipal::ImprimirCombinacion);
    connect(accImprimir, &QAction::triggered, this, &frmPrincipal::ImprimirCombinacion);
    connect(imgSistemasPropios, &ImagenBoton::pulsada, this, &frmPrincipal::SistemasPropios);
    connect(accSistemasPropios, &QAction::triggered, this, &frmPrincipal::SistemasPropios);
    connect(cmdGeneradorApuestas, &QPushButton::clicked, this, &frmPrincipal::GeneradorApuestas);
    connect(accGenerador, &QAction::triggered, this, &frmPrincipal::GeneradorApuestas);
    connect(imgAyuda, &ImagenBoton::pulsada, this, &frmPrincipal::Ayuda);
    connect(accManual, &QAction::triggered, this, &frmPrincipal::Ayuda);
    connect(accWeb, &QAction::triggered, this, &frmPrincipal::Web);
    connect(accComprobarVersion, &QAction::triggered, this, &frmPrincipal::ComprobarVersion);
    connect(accAcercaDe, &QAction::triggered, this, &frmPrincipal::AcercaDe);
    connect(accNuevaBase, &QAction::triggered, this, &frmPrincipal::NuevaBase);
    connect(imgINICombinacion, &ImagenBoton::pulsada, this, &frmPrincipal::NuevaBase);
    connect(accAbrirBase, &QAction::triggered, this, &frmPrincipal::AbrirBaseXML);
    connect(cmdAbrirBASE, &ImagenBoton::pulsada, this, &frmPrincipal::AbrirBaseXML);
    connect(accGuardarBase, &QAction::triggered, this, &frmPrincipal::GuardarBaseXML);
    connect(cmdGuardarBASE, &ImagenBoton::pulsada, this, &frmPrincipal::GuardarBaseXML);
    connect(accGuardarAscii, &QAction::triggered, this, &frmPrincipal::GuardarModoAscii);
    connect(cmdGuardarReduccion, &ImagenBoton::pulsada, this, &frmPrincipal::GuardarModoAscii);
    connect(cmdVerenBlocdeNotas, &ImagenBoton::pulsada, this, &frmPrincipal::VerEnBlocDeNotas);
    connect(cmdImprimirInformeApuestas, &ImagenBoton::pulsada, this, &frmPrincipal::ImprimirInformeApuestas);
    connect(accVerResumen, &QAction::triggered, this, &frmPrincipal::VerResumenFiltros);
    connect(panelFiltros, &PanelFiltros::verResumenPulsado, this, &frmPrincipal::VerResumenFiltros);
    connect(accVerInforme, &QAction::triggered, this, &frmPrincipal::VerInformeEliminadas);
    connect(panelFiltros, &PanelFiltros::verInformePulsado, this, &frmPrincipal::VerInformeEliminadas);
    connect(accSalir, &QAction::triggered, this, &frmPrincipal::Salir);
    connect(cmdDesdeFichero, &QPushButton::clicked, this, &frmPrincipal::ImportarAscii);

    // Radio 0 means a base from zero and radio 1 a base from a file, as CambiarOrigen maps them.
    connect(optBase[0], &QRadioButton::clicked, this, [this] { CambiarOrigen(0); });
    connect(optBase[1], &QRadioButton::clicked, this, [this] { CambiarOrigen(1); });

    connect(rejilla, &RejillaNumeros::numeroPulsado, this, &frmPrincipal::PulsarNumero);
    connect(rejilla, &RejillaNumeros::filaPulsada, this, &frmPrincipal::PulsarFila);
    connect(rejilla, &RejillaNumeros::columnaPulsada, this, &frmPrincipal::PulsarColumna);
    // Both the clear and the select-all grid buttons go through MarcarTodos.
    connect(rejilla, &RejillaNumeros::inicializarPulsado, this, [this] { MarcarTodos(false); });
    connect(rejilla, &RejillaNumeros::todosPulsado, this, [this] { MarcarTodos(true); });
    connect(columnaClaves, &ColumnaClaves::clavePulsada, this, &frmPrincipal::PulsarClave);
    connect(cmdAlazar, &QPushButton::clicked, this, &frmPrincipal::Azar);

    connect(panelFiltros, &PanelFiltros::interruptorCambiado, this, [this](int i, bool encendido) {
        // A filter switch stores its state, marks the base unsaved, then repaints what depends on
        // filters.
        sesion_.filtroEncendido[static_cast<std::size_t>(i)] = encendido;
        sesion_.BaseGuardada = false;
        FiltrosCambiados();
    });
    connect(panelFiltros, &PanelFiltros::rotuloPulsado, this, &frmPrincipal::PulsarRotuloFiltro);
    connect(panelFiltros, &PanelFiltros::desactivarPulsado, this, &frmPrincipal::DesactivarFiltros);

    // activated fires only on a user choice, not on setCurrentIndex, so repainting the combos
    // never counts as an edit.
    connect(cboTipoReduccion, &QComboBox::activated, this, &frmPrincipal::CambiarTipoReduccion);
    connect(cboTipoReduccionCLAVE, &QComboBox::activated, this, &frmPrincipal::CambiarTipoReduccion);
    connect(optTipo[0], &QRadioButton::clicked, this, [this] { CambiarTipoNumeroApuestas(0); });
    connect(optTipo[1], &QRadioButton::clicked, this, [this] { CambiarTipoNumeroApuestas(1); });
    // textChanged fires on every change, setText included, so the session follows the box even
    // when code fills it. textEdited below fires only for typing.
    connect(txtNUApuestas, &QLineEdit::textChanged, this, &frmPrincipal::LeerOpciones);
    connect(txtPorcentaje, &QLineEdit::textChanged, this, &frmPrincipal::LeerOpciones);
    connect(cmdPorcentaje, &QPushButton::clicked, this, [this] {
        // setText raises textChanged and so LeerOpciones, but not textEdited, so OpcionCambiada is
        // called by hand to mark the base unsaved.
        txtPorcentaje->setText(QStringLiteral("100"));
        OpcionCambiada();
    });
    // Lo que cambia el jugador en las opciones deja la base sin guardar (se guarda con ella en el XML).
    connect(txtNUApuestas, &QLineEdit::textEdited, this, &frmPrincipal::OpcionCambiada);
    connect(txtPorcentaje, &QLineEdit::textEdited, this, &frmPrincipal::OpcionCambiada);
    // clicked fires only on user action, while toggled below also fires on setChecked. Code
    // changes update the session without marking it unsaved.
    for (QCheckBox* casilla : {chkActivarCiclos, chkAleatorio, chkApuestasExactas})
        connect(casilla, &QCheckBox::clicked, this, &frmPrincipal::OpcionCambiada);
    connect(chkActivarCiclos, &QCheckBox::toggled, this, &frmPrincipal::LeerOpciones);
    connect(chkAleatorio, &QCheckBox::toggled, this, &frmPrincipal::LeerOpciones);
    connect(chkApuestasExactas, &QCheckBox::toggled, this, &frmPrincipal::LeerOpciones);
}

void frmPrincipal::Cargar() {
    // Starting state: numbers combo 1..NumerosJuego, default reduction and key type, a starting
    // winning combination and reset filters.
    Idioma = 1;
    setWindowTitle(TituloPrograma());
    // CambiarOrigen ignores clicks while this flag is false.
    guardaOrigen_ = true;
    for (int n = 1; n <= NumerosJuego; ++n)
        cboNumeros->addItem(QString::number(n));
    cboNumeros->setCurrentIndex(4);                    // "5"
    sesion_.opciones.tipo = 0;                         // "5 (n)"
    sesion_.opciones.tipoClave = TipoClave::AlDirecto; // "Al directo"
    sesion_.CombinacionGanadora = {1, 2, 3, 4, 5, 6};
    ReiniciarFiltros(sesion_.ajustesFiltros);
    LeerConfiguracionImpresion();
    // An untouched start counts as saved, so leaving at once asks nothing.
    sesion_.BaseGuardada = true;
    RefrescarDesdeSesion();
}

// ---- Pintar desde la sesión ----

void frmPrincipal::RefrescarDesdeSesion() {
    {
        // Blocked so selecting the radio here does not reach CambiarOrigen and its question.
        const QSignalBlocker b0(optBase[0]), b1(optBase[1]);
        // The origin's enum value is used as the radio index, which matches CambiarOrigen: 0 means
        // DesdeCero.
        optBase[static_cast<int>(sesion_.origen)]->setChecked(true);
    }
    AplicarOrigen();
    PintarFicheros();
    panelFiltros->pintarInterruptores(sesion_.filtroEncendido);
    PintarOpciones();
    PintarRejilla();
    PintarContadores();
    PintarHistorico();
}

void frmPrincipal::PintarFicheros() {
    // With no base file yet, the box shows "Sin guardar.xml". The tooltips carry the full paths.
    txtFicheroBASE->setText(sesion_.ficheroBase.isEmpty() ? QStringLiteral("Sin guardar.xml")
                                                          : NombreDeRuta(sesion_.ficheroBase));
    txtFicheroBASE->setToolTip(sesion_.ficheroBase);
    txtFicheroASCII->setText(NombreDeRuta(sesion_.ficheroAscii));
    txtFicheroASCII->setToolTip(sesion_.ficheroAscii);
}

void frmPrincipal::PintarRejilla() {
    rejilla->pintar(sesion_.numeroMarcado);
    columnaClaves->pintar(sesion_.claveMarcada);
}

void frmPrincipal::PintarOpciones() {
    const OpcionesReduccion o = sesion_.opciones; // copia: las señales de los controles la reescribirían
    const QSignalBlocker b1(cboTipoReduccion), b2(cboTipoReduccionCLAVE), b3(txtNUApuestas),
        b4(txtPorcentaje), b5(chkActivarCiclos), b6(chkAleatorio), b7(chkApuestasExactas);
    // The stored type is clamped into 0..3 before it selects a combo entry.
    cboTipoReduccion->setCurrentIndex(qBound(0, o.tipo, 3));
    cboTipoReduccionCLAVE->setCurrentIndex(static_cast<int>(o.tipoClave));
    txtNUApuestas->setText(o.numeroApuestas);
    txtPorcentaje->setText(o.porcentaje);
    chkActivarCiclos->setChecked(o.ciclos);
    chkAleatorio->setChecked(o.aleatorio);
    // optTipo[0] is the bet-count mode, matching how LeerOpciones reads modoNumeroApuestas.
    optTipo[o.modoNumeroApuestas ? 0 : 1]->setChecked(true);
    EncenderModoApuestas(o.modoNumeroApuestas);
    // Exact bets shows as checked only in bet-count mode, even if the stored flag is true.
    chkApuestasExactas->setChecked(o.modoNumeroApuestas && o.apuestasExactas);
    // Reads the widgets back, so the session matches what is shown, forced exact-bets value
    // included, and Optimizar is repainted.
    LeerOpciones();
}

void frmPrincipal::PintarContadores() {
    // The key multiplier is shown beside each of the three counts.
    const QString multiplicador = QString::number(sesion_.multiplicadorClave());
    txtApuestasIniciales->ponerCuenta(sesion_.apuestasIniciales);
    txtApuestasCondicionadas->ponerCuenta(sesion_.apuestasCondicionadas);
    txtApuestasReducidas->ponerCuenta(sesion_.apuestasReducidas);
    for (QLabel* clave : {lblCLAVEInicialesAUX, lblCLAVECondicionadasAUX, lblCLAVEReducidasAUX})
        clave->setText(multiplicador);
    txtTOTALInicialesAUX->ponerCuenta(sesion_.totalIniciales());
    txtTOTALCondicionadasAUX->ponerCuenta(sesion_.totalCondicionadas());
    txtTOTALReducidasAUX->ponerCuenta(sesion_.totalReducidas());
    // For example, seven marked numbers show as "7 Números".
    lblTipoCombinacion->setText(QString::number(sesion_.numerosMarcados()) + QStringLiteral(" Números"));
    panelFiltros->pintarContadores(sesion_.EliminadasPorFiltro, sesion_.contadorFiltroVisible);
    PintarOptimizar();
}

// ---- Rejilla ----

void frmPrincipal::MarcasCambiadas() {
    // Any change of marked numbers or keys makes earlier counts invalid, so they are reset before
    // repainting.
    sesion_.BaseGuardada = false;
    sesion_.ReiniciarContadores();
    PintarRejilla();
    PintarContadores();
}

void frmPrincipal::PulsarNumero(int numero) {
    // numero is used directly as the index, so numeroMarcado is indexed by the number itself.
    sesion_.numeroMarcado[static_cast<std::size_t>(numero)] =
        !sesion_.numeroMarcado[static_cast<std::size_t>(numero)];
    MarcasCambiadas();
}

void frmPrincipal::PulsarClave(int clave) {
    sesion_.claveMarcada[static_cast<std::size_t>(clave)] =
        !sesion_.claveMarcada[static_cast<std::size_t>(clave)];
    MarcasCambiadas();
}

void frmPrincipal::PulsarFila(int item) {
    // Row item covers item+1, item+11, item+21 and so on, up to NumerosJuego. The first number
    // decides the direction: for item 2, if 3 was unmarked, every number 3, 13, 23 and so on
    // becomes marked, otherwise all are cleared.
    const int referencia = item + 1;
    const bool marcar = !sesion_.numeroMarcado[static_cast<std::size_t>(referencia)];
    for (int n = referencia; n <= NumerosJuego; n += 10)
        sesion_.numeroMarcado[static_cast<std::size_t>(n)] = marcar;
    MarcasCambiadas();
}

void frmPrincipal::PulsarColumna(int item) {
    // Column item covers 10*item..10*item+9, limited to 1..NumerosJuego. Number 10*item+1 decides
    // marking or clearing. For example, item 0 toggles 1..9 by the state of 1, and item 1 toggles
    // 10..19 by the state of 11.
    const int referencia = 10 * item + 1;
    const bool marcar = !sesion_.numeroMarcado[static_cast<std::size_t>(referencia)];
    for (int n = 10 * item; n <= 10 * item + 9; ++n)
        if (n >= 1 && n <= NumerosJuego) sesion_.numeroMarcado[static_cast<std::size_t>(n)] = marcar;
    MarcasCambiadas();
}

void frmPrincipal::MarcarTodos(bool marcar) {
    for (int n = 1; n <= NumerosJuego; ++n)
        sesion_.numeroMarcado[static_cast<std::size_t>(n)] = marcar;
    MarcasCambiadas();
}

void frmPrincipal::Azar() {
    for (int n = 1; n <= NumerosJuego; ++n)
        sesion_.numeroMarcado[static_cast<std::size_t>(n)] = false;
    // The combo lists 1..NumerosJuego, so index + 1 is how many numbers to mark.
    const int m = cboNumeros->currentIndex() + 1;
    // Reseeded from the clock on each press.
    sesion_.aleatorio.sembrarConReloj();
    std::array<int, NumerosJuego + 1> lista{};
    for (int i = 1; i <= NumerosJuego; ++i)
        lista[static_cast<std::size_t>(i)] = i;
    for (int posicion = 1; posicion <= m; ++posicion) {
        // Truncating fraccion() * NumerosJuego and adding 1 gives a slot in 1..NumerosJuego, as
        // long as fraccion() stays below 1.
        const int otra = static_cast<int>(sesion_.aleatorio.fraccion() * NumerosJuego) + 1;
        std::swap(lista[static_cast<std::size_t>(posicion)], lista[static_cast<std::size_t>(otra)]);
    }
    // Swaps only reorder lista, so its first m slots hold m distinct numbers.
    for (int posicion = 1; posicion <= m; ++posicion)
        sesion_.numeroMarcado[static_cast<std::size_t>(lista[static_cast<std::size_t>(posicion)])] = true;
    // También deja la base sin guardar: si no, salir perdería estas marcas sin preguntar.
    MarcasCambiadas();
}

// ---- Origen de la base ----

void frmPrincipal::CambiarOrigen(int item) {
    // Ignores the click while the radio is being set back below, or before Cargar has run.
    if (!guardaOrigen_) return;
    const OrigenBase nuevo = item == 0 ? OrigenBase::DesdeCero : OrigenBase::DesdeFichero;
    // Clicking the origin already chosen does nothing.
    if (nuevo == sesion_.origen) return;
    // Nada de lo que marcó o calculó el jugador se borra sin preguntar.
    const QString pregunta = sesion_.ficheroAscii.isEmpty() ? PreguntaCambioOrigen(sesion_) : Mensaje(16);
    // An empty question means the change goes ahead without asking. If the user declines, the
    // radio goes back to the current origin and nothing changes.
    if (!pregunta.isEmpty() && !interaccion_.pregunta(pregunta)) {
        guardaOrigen_ = false;
        {
            const QSignalBlocker b0(optBase[0]), b1(optBase[1]);
            optBase[static_cast<int>(sesion_.origen)]->setChecked(true);
        }
        guardaOrigen_ = true;
        return;
    }
    // CambiarOrigenBase can change the key type, so the combo is resynced from the session with
    // its signals blocked.
    CambiarOrigenBase(sesion_, nuevo);
    PintarFicheros();
    {
        const QSignalBlocker bloqueo(cboTipoReduccionCLAVE);
        cboTipoReduccionCLAVE->setCurrentIndex(static_cast<int>(sesion_.opciones.tipoClave));
    }
    AplicarOrigen();
    PintarRejilla();
    PintarContadores();
}

void frmPrincipal::AplicarOrigen() {
    // Only a file base shows the ASCII file controls. Only a base from zero lets the player pick
    // numbers, keys and the key type.
    const bool desdeCero = sesion_.origen == OrigenBase::DesdeCero;
    lblFichero->setVisible(!desdeCero);
    txtFicheroASCII->setVisible(!desdeCero);
    cmdDesdeFichero->setVisible(!desdeCero);
    const QString motivoNumeros =
        QStringLiteral("Con la base desde fichero los números vienen del fichero importado");
    EncenderConMotivo(cmdAlazar, desdeCero, motivoNumeros);
    EncenderConMotivo(cboNumeros, desdeCero, motivoNumeros);
    rejilla->mostrarImagenes(desdeCero);
    rejilla->habilitarCeldas(desdeCero);
    columnaClaves->habilitarCeldas(desdeCero);
    EncenderConMotivo(cboTipoReduccionCLAVE, desdeCero,
                      QStringLiteral("Con la base desde fichero las claves van siempre en secuencia"));
    // El título de la opción no elegida se ve apagado, pero sigue siendo pulsable.
    optBase[0]->setEnabled(true);
    optBase[1]->setEnabled(true);
    // The title of the origin not in use is greyed by style alone.
    optBase[0]->setStyleSheet(desdeCero ? QString() : QStringLiteral("color: gray;"));
    optBase[1]->setStyleSheet(desdeCero ? QStringLiteral("color: gray;") : QString());
}

// Un control apagado por el estado de la ventana dice por qué, detrás de su ayuda de siempre.
void frmPrincipal::EncenderConMotivo(QWidget* control, bool encender, const QString& motivo) {
    // The first call saves the original tooltip in "ayuda" and installs the filter once. Later
    // calls rebuild the tooltip from it. For example, help "X" while disabled becomes "X\nmotivo".
    if (!control->property("ayuda").isValid()) {
        control->setProperty("ayuda", control->toolTip());
        // Con el ratón encima, el motivo también en la línea de estado (eventFilter).
        control->installEventFilter(this);
    }
    const QString ayuda = control->property("ayuda").toString();
    // "motivo" is empty while enabled, and eventFilter ignores controls with an empty motive.
    control->setProperty("motivo", encender ? QString() : motivo);
    control->setEnabled(encender);
    if (encender)
        control->setToolTip(ayuda);
    else
        control->setToolTip(ayuda.isEmpty() ? motivo : ayuda + QLatin1Char('\n') + motivo);
}

void frmPrincipal::EncenderModoApuestas(bool numeroApuestas) {
    // Exactly one side is enabled: the bet count and exact-bets controls, or the percentage box.
    const QString motivoNumero = QStringLiteral("Elija \"NºApuestas\" para reducir a un número de apuestas");
    EncenderConMotivo(txtNUApuestas, numeroApuestas, motivoNumero);
    EncenderConMotivo(chkApuestasExactas, numeroApuestas, motivoNumero);
    EncenderConMotivo(txtPorcentaje, !numeroApuestas,
                      QStringLiteral("Elija \"Porcentaje\" para reducir a un porcentaje"));
}

// ---- Opciones de reducción ----

void frmPrincipal::LeerOpciones() {
    // Copies every option widget into sesion_.opciones. It does not mark the base unsaved;
    // OpcionCambiada does that.
    OpcionesReduccion& o = sesion_.opciones;
    o.tipo = cboTipoReduccion->currentIndex();
    o.tipoClave = static_cast<TipoClave>(cboTipoReduccionCLAVE->currentIndex());
    o.modoNumeroApuestas = optTipo[0]->isChecked();
    o.numeroApuestas = txtNUApuestas->text();
    o.porcentaje = txtPorcentaje->text();
    o.ciclos = chkActivarCiclos->isChecked();
    o.aleatorio = chkAleatorio->isChecked();
    o.apuestasExactas = chkApuestasExactas->isChecked();
    PintarOptimizar();
}

void frmPrincipal::OpcionCambiada() {
    // Reads first, then marks the base unsaved, for changes the player made.
    LeerOpciones();
    sesion_.BaseGuardada = false;
}

void frmPrincipal::CambiarTipoReduccion() {
    OpcionCambiada();
    // Counters are reset only for a base from zero. With a file base they stay as they are.
    if (sesion_.origen == OrigenBase::DesdeCero) {
        sesion_.ReiniciarContadores();
        PintarContadores();
    }
}

void frmPrincipal::CambiarTipoNumeroApuestas(int item) {
    const bool numeroApuestas = item == 0;
    EncenderModoApuestas(numeroApuestas);
    // Leaving bet-count mode also unchecks exact bets. Its toggled signal then reads the options
    // again.
    if (!numeroApuestas) chkApuestasExactas->setChecked(false);
    OpcionCambiada();
}

// ---- Filtros ----

void frmPrincipal::DesactivarFiltros() {
    // The base is marked unsaved only if at least one filter was on, so pressing it with all
    // filters off keeps a saved base saved.
    if (std::find(sesion_.filtroEncendido.begin(), sesion_.filtroEncendido.end(), true) !=
        sesion_.filtroEncendido.end())
        sesion_.BaseGuardada = false;
    sesion_.filtroEncendido.fill(false);
    panelFiltros->pintarInterruptores(sesion_.filtroEncendido);
    FiltrosCambiados();
}

// Lo que depende de los filtros: las cuotas del histórico y si las apuestas siguen siendo de esta
// reducción ("Optimizar" lo decide comparando el sello de las entradas).
void frmPrincipal::FiltrosCambiados() {
    PintarHistorico();
    PintarOptimizar();
}

void frmPrincipal::PulsarRotuloFiltro(int indice) {
    // Opening any filter dialog marks the base unsaved. The groups and related-groups dialogs
    // always open on their first page.
    sesion_.BaseGuardada = false;
    if (indice == FiltroGrupos) sesion_.ajustesFiltros.BloqueGrupos = 1;
    if (indice == FiltroGruposRelacionados) sesion_.ajustesFiltros.GrupoRelacionadoActual = 1;
    MostrarDialogoFiltro(indice);
    // El diálogo puede haber encendido su filtro.
    panelFiltros->pintarInterruptores(sesion_.filtroEncendido);
}

// ---- Cálculo ----

void frmPrincipal::HabilitarOrdenes(bool habilitar) {
    // Cada entrada también, no solo su menú: así tampoco sus teclas empiezan nada a medio trabajo.
    for (QMenu* menu : {mnuArchivo, mnuDesarrollos, mnuUtilidades, mnuAyuda}) {
        // The menu titles are disabled along with every entry in them.
        menu->menuAction()->setEnabled(habilitar);
        for (QAction* accion : menu->actions())
            accion->setEnabled(habilitar);
    }
    for (ImagenBoton* imagen :
         {imgCalcular, imgGarantias, imgEscrutador, imgAnalisis, imgSistemasPropios, imgImprimir,
          imgHistorico, imgAyuda, cmdAbrirBASE, cmdGuardarBASE, imgINICombinacion})
        imagen->setEnabled(habilitar);
    // The filters panel, buttons, frames, origin radios and file controls follow the same flag.
    panelFiltros->habilitar(habilitar);
    cmdGeneradorApuestas->setEnabled(habilitar);
    fraOpciones->setEnabled(habilitar);
    fraContadores->setEnabled(habilitar);
    for (QRadioButton* opcion : optBase)
        opcion->setEnabled(habilitar);
    txtFicheroBASE->setEnabled(habilitar);
    txtFicheroASCII->setEnabled(habilitar);
    cmdDesdeFichero->setEnabled(habilitar);
    if (habilitar) {
        // Con base de fichero, las celdas, los conmutadores, "Azar" y los desplegables siguen apagados;
        // "Optimizar" solo con una reducción que optimizar.
        AplicarOrigen();
        PintarOptimizar();
    } else {
        // These are turned off by hand, because AplicarOrigen would turn them on for a base from
        // zero.
        rejilla->habilitarCeldas(false);
        columnaClaves->habilitarCeldas(false);
        cmdAlazar->setEnabled(false);
        cboNumeros->setEnabled(false);
        cboTipoReduccionCLAVE->setEnabled(false);
    }
}

void frmPrincipal::Calcular() {
    // A second start while a calculation runs is ignored; processEvents during the run can deliver
    // such a press.
    if (sesion_.CalculoEnCurso) return;
    // The session takes the current widget values before the calculation starts.
    LeerOpciones();
    EtapasVentana etapas(this);
    etapas.reductor = reductor;
    etapas.alIniciar = [this](Sesion&) {
        PintarContadores();
        HabilitarOrdenes(false);
        panelEspera->mostrar(QStringLiteral("Analizando ..."));
        panelEspera->arrancarColores();
        // Lets the disabled window and the wait panel paint before the long work starts.
        QCoreApplication::processEvents();
    };
    // Tras filtrar, la reducción sigue con su ventana modal: la principal sigue apagada, que se vea que
    // espera.
    etapas.alFiltrar = [this](Sesion&) {
        PintarContadores();
        panelEspera->ocultar();
    };
    etapas.alMejorCuenta = [this](Sesion&) { PintarContadores(); };
    etapas.alReducir = [this](Sesion&) { PintarContadores(); };
    ProgresoVentana progreso;
    progreso.alTitulo = [this](const QString& titulo) { panelEspera->ponerTitulo(titulo); };

    // Blocking call. The stage callbacks above run during it and repaint the counters.
    const ResultadoCalculo resultado = ::Calcular(sesion_, progreso, etapas);

    // Pase lo que pase, la ventana queda usable y con las cuentas de la sesión. La reducción corrige las
    // opciones (un porcentaje vacío pasa a "100"): el panel enseña las usadas, que son las que se guardan.
    panelEspera->ocultar();
    HabilitarOrdenes(true);
    PintarOpciones();
    PintarContadores();
    // Only a result other than Hecho shows a message. The focus moves to the bet count when the
    // result asks for it.
    if (resultado.estado != ResultadoCalculo::Estado::Hecho) {
        interaccion_.mostrar(resultado.tipo, resultado.mensaje);
        if (resultado.focoNumeroApuestas) txtNUApuestas->setFocus();
    }
}

// ---- Cierre ----

void frmPrincipal::Salir() {
    if (!ConfirmarSalida(sesion_, interaccion_)) return;
    // saliendo_ tells closeEvent the question was already asked. It is cleared after close()
    // returns, in case the close was refused.
    saliendo_ = true;
    close();
    saliendo_ = false;
}

void frmPrincipal::closeEvent(QCloseEvent* evento) {
    // "Salir" ya preguntó; el cierre desde el marco pregunta aquí.
    if (saliendo_ ? sesion_.CalculoEnCurso : !ConfirmarSalida(sesion_, interaccion_)) {
        // Refused when Salir closes during a calculation, or when ConfirmarSalida declines a close
        // from the window frame.
        evento->ignore();
        return;
    }
    // The three systems get fresh TablaApuestas objects before the close is accepted.
    sesion_.SistemaCondicionado = TablaApuestas(5);
    sesion_.SistemaImportado = TablaApuestas(5);
    sesion_.SistemaReducido = TablaApuestas(6);
    evento->accept();
}

// ---- Ratón ----

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    // Only controls given a motive by EncenderConMotivo take part.
    const QString motivo = objeto->property("motivo").toString();
    // Leave clears the status bar only if it still shows this motive, so a newer message stays.
    if (!motivo.isEmpty() && (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)) {
        if (evento->type() == QEvent::Enter)
            statusBar()->showMessage(motivo);
        else if (statusBar()->currentMessage() == motivo)
            statusBar()->clearMessage();
    }
    // Moving over empty window space or the options frame removes any filter-label highlight.
    if (evento->type() == QEvent::MouseMove && (objeto == centralWidget() || objeto == fraOpciones)) {
        panelFiltros->resaltarRotulo(-1);
    } else if ((objeto == fraCalcular || objeto == fraOptimizar) &&
               (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)) {
        auto* marco = static_cast<QFrame*>(objeto);
        // Highlights only an enabled frame. unpolish and polish make the style sheet read the new
        // property.
        marco->setProperty("encima", evento->type() == QEvent::Enter && marco->isEnabled());
        marco->style()->unpolish(marco);
        marco->style()->polish(marco);
        if (objeto == fraOptimizar) MostrarMotivoOptimizar(evento->type() == QEvent::Enter);
    } else if (objeto == cmdAlazar && evento->type() == QEvent::MouseButtonPress) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        // Alt y ninguna otra tecla modificadora (la del teclado numérico no cuenta).
        const Qt::KeyboardModifiers teclas = raton->modifiers() & ~Qt::KeypadModifier;
        // A right click with Alt shows the author instead of acting as a normal click.
        if (raton->button() == Qt::RightButton && teclas == Qt::AltModifier) {
            MostrarAutor();
            // Consuming the event keeps the button from receiving the press.
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void frmPrincipal::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    // Keeps the wait panel centred whenever the window's size changes while it is shown.
    if (panelEspera && panelEspera->isVisible()) panelEspera->centrar();
}
