/*
 * Drives the own-systems dialog. An origin panel reads a bet file and shows which numbers and keys
 * it uses, with their percentages. A destination panel holds numbers and keys that are toggled by
 * hand, drawn at random or loaded from XML, with optional per-number order combos. The model lives
 * in origen_, destino_, clavesOrigen_, clavesDestino_ and the two TablaApuestas; each edit changes
 * these and then repaints through PintarOrigen or PintarDestino. Guardar, Ver and Imprimir each
 * call PrepararSalida first, and CambiandoCombos mutes ComprobarCombo while code refills the
 * combos.
 */
#include "frmSistemasPropios.h"

#include "ProgresoVentana.h"
#include "RejillaOrden.h"
#include "evaluacion/EstiloEvaluacion.h"
#include "ficheros/CombinacionXML.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/LecturaApuestas.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/ImagenBoton.h"
#include "widgets/PanelEspera.h"
#include "widgets/RejillaNumeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

QString TextoNumeros(int cuantos) {
    return QString::number(cuantos) + QStringLiteral(" Números");
}

QLabel* Rotulo(const QString& texto, QWidget* padre, const char* nombre) {
    auto* rotulo = new QLabel(texto, padre);
    rotulo->setObjectName(QString::fromLatin1(nombre));
    return rotulo;
}

// Título de una rejilla ("6 Números"), en negrita y centrado como el de la principal.
QLabel* TituloRejilla(QWidget* padre, const char* nombre) {
    auto* titulo = RotuloNegrita(TextoNumeros(0), padre);
    titulo->setObjectName(QString::fromLatin1(nombre));
    titulo->setAlignment(Qt::AlignCenter);
    return titulo;
}

// Auto-default is switched off so that pressing Enter in the dialog does not trigger whichever of
// these buttons has focus.
QPushButton* Boton(const QString& texto, QWidget* padre, const char* nombre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setAutoDefault(false);
    return boton;
}

// The icon path is built from the short name, e.g. "guardar" becomes ":/iconos/guardar.svg".
ImagenBoton* Imagen(const char* icono, const QString& tooltip, QWidget* padre, const char* nombre) {
    auto* imagen =
        new ImagenBoton(QStringLiteral(":/iconos/") + QString::fromLatin1(icono) + QStringLiteral(".svg"),
                        tooltip, 26, padre);
    imagen->setObjectName(QString::fromLatin1(nombre));
    return imagen;
}

} // namespace

// Order matters here. Both panels must be built before the header heights are matched, because
// CrearOrigen and CrearDestino create cabeceraOrigen_ and cabeceraDestino_. The order combos must
// also exist before CombosSinOrigen fills them.
frmSistemasPropios::frmSistemasPropios(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmSistemasPropios"));
    setWindowTitle(QStringLiteral("SISTEMAS PROPIOS"));
    setStyleSheet(EstiloEvaluacion(objectName()));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->setSpacing(8);
    auto* paneles = new QHBoxLayout;
    paneles->setSpacing(8);
    paneles->addWidget(CrearOrigen());
    paneles->addWidget(CrearDestino());
    capa->addLayout(paneles);
    // Las dos cabeceras a la misma altura: así las rejillas de los dos paneles quedan a la par.
    const int alto = std::max(cabeceraOrigen_->sizeHint().height(), cabeceraDestino_->sizeHint().height());
    cabeceraOrigen_->setFixedHeight(alto);
    cabeceraDestino_->setFixedHeight(alto);

    auto* pie = new QHBoxLayout;
    cmdGuardar = Imagen("guardar", QStringLiteral("Guarda las apuestas finales"), this, "cmdGuardar");
    cmdVer =
        Imagen("bloc", QStringLiteral("Visualiza las apuestas finales en el Bloc de Notas"), this, "cmdVer");
    cmdImprimir = Imagen("imprimir", QStringLiteral("Imprime las apuestas finales"), this, "cmdImprimir");
    cmdVolver = Boton(QStringLiteral("&Volver"), this, "cmdVolver");
    cmdVolver->setMinimumWidth(100);
    pie->addWidget(cmdGuardar);
    pie->addWidget(cmdVer);
    pie->addWidget(cmdImprimir);
    pie->addStretch();
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    // SetFixedSize locks the dialog to its layout's size hint, so the user cannot resize it.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    panelEspera = new PanelEspera(this);

    connect(cmdGuardar, &ImagenBoton::pulsada, this, &frmSistemasPropios::Guardar);
    connect(cmdVer, &ImagenBoton::pulsada, this, &frmSistemasPropios::Ver);
    connect(cmdImprimir, &ImagenBoton::pulsada, this, &frmSistemasPropios::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    cerrarComo(cmdVolver);

    // Apertura: combos en su marcador y "5" números para "Azar".
    CambiandoCombos = true;
    // Raising CambiandoCombos makes ComprobarCombo ignore any call while the combos hold only the
    // placeholder.
    CombosSinOrigen(QStringLiteral("------"));
    for (int n = 1; n <= 54; ++n)
        cboNumeros->addItem(QString::number(n));
    // Item i holds the text i + 1, so index 4 selects "5"; Azar reads the count back as
    // currentIndex() + 1.
    cboNumeros->setCurrentIndex(4);
    CambiandoCombos = false;
    PintarOrigen();
    PintarDestino();
}

QWidget* frmSistemasPropios::CrearOrigen() {
    auto* marco = new QGroupBox(QStringLiteral("Sistema Origen"), this);
    auto* capa = new QVBoxLayout(marco);
    capa->setSpacing(6);

    // The file row and the loaded count sit in their own widget so that the constructor can match
    // its height to the destination header.
    cabeceraOrigen_ = new QWidget(marco);
    auto* fichero = new QGridLayout(cabeceraOrigen_);
    fichero->setContentsMargins(0, 0, 0, 0);
    fichero->setHorizontalSpacing(6);
    fichero->addWidget(Rotulo(QStringLiteral("Abrir fichero en ASCII :"), marco, "lblTitAbrirFicheroASCII"),
                       0, 0);
    txtFicheroASCII = new QLineEdit(marco);
    txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII->setReadOnly(true);
    fichero->addWidget(txtFicheroASCII, 0, 1);
    cmdDesdeFichero = Boton(QStringLiteral("Ascii"), marco, "cmdDesdeFichero");
    cmdDesdeFichero->setIcon(QIcon(QStringLiteral(":/iconos/ascii.svg")));
    cmdDesdeFichero->setToolTip(QStringLiteral("Abrir una combinación en ASCII"));
    fichero->addWidget(cmdDesdeFichero, 0, 2);
    fichero->addWidget(Rotulo(QStringLiteral("Apuestas cargadas .. :"), marco, "lblTitApuestasCargadas"), 1,
                       0);
    lblApuCargadas = RotuloNegrita(QStringLiteral("0"), marco);
    lblApuCargadas->setObjectName(QStringLiteral("lblApuCargadas"));
    fichero->addWidget(lblApuCargadas, 1, 1, 1, 2);
    fichero->setColumnStretch(1, 1);
    capa->addWidget(cabeceraOrigen_);

    lblTitNumerosORIGEN = TituloRejilla(marco, "lblTitNumerosORIGEN");
    capa->addWidget(lblTitNumerosORIGEN);
    auto* rejillas = new QHBoxLayout;
    rejillaOrigen = new RejillaNumeros(marco);
    // Solo enseña: sin conmutadores ni imágenes (su hueco se conserva para casar con "Clave").
    rejillaOrigen->mostrarImagenes(false);
    for (auto* imagen : rejillaOrigen->imgINIFila)
        imagen->hide();
    for (Celda* celda : rejillaOrigen->lblNumero)
        celda->setCursor(Qt::ArrowCursor);
    columnaOrigen = new ColumnaClaves(marco);
    for (Celda* celda : columnaOrigen->lblClave)
        celda->setCursor(Qt::ArrowCursor);
    // Solo enseña: tampoco el teclado entra en ellas.
    rejillaOrigen->setFocusPolicy(Qt::NoFocus);
    columnaOrigen->setFocusPolicy(Qt::NoFocus);
    txtPorcentajesNumeros = new QPlainTextEdit(marco);
    txtPorcentajesNumeros->setObjectName(QStringLiteral("txtPorcentajesNumeros"));
    txtPorcentajesNumeros->setReadOnly(true);
    txtPorcentajesNumeros->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPorcentajesNumeros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPorcentajesNumeros->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont fija(QStringLiteral("Courier New"), 9);
    fija.setStyleHint(QFont::Monospace);
    txtPorcentajesNumeros->setFont(fija);
    // The width fits the text "00-100,00%" plus 34 pixels, which must also hold the always-shown
    // vertical scrollbar.
    txtPorcentajesNumeros->setFixedWidth(QFontMetrics(fija).horizontalAdvance(QStringLiteral("00-100,00%")) +
                                         34);
    rejillas->addWidget(rejillaOrigen, 0, Qt::AlignTop);
    rejillas->addSpacing(8);
    rejillas->addWidget(columnaOrigen, 0, Qt::AlignTop);
    rejillas->addSpacing(10);
    rejillas->addWidget(txtPorcentajesNumeros);
    capa->addLayout(rejillas);

    connect(cmdDesdeFichero, &QPushButton::clicked, this, &frmSistemasPropios::CargarSistema);
    return marco;
}

QWidget* frmSistemasPropios::CrearDestino() {
    auto* marco = new QGroupBox(QStringLiteral("Sistema Destino"), this);
    auto* capa = new QVBoxLayout(marco);
    capa->setSpacing(6);

    cabeceraDestino_ = new QWidget(marco);
    auto* arriba = new QGridLayout(cabeceraDestino_);
    arriba->setContentsMargins(0, 0, 0, 0);
    arriba->setHorizontalSpacing(6);
    cmdCargarNumerosXML =
        Imagen("abrir", QStringLiteral("Abre un fichero XML"), marco, "cmdCargarNumerosXML");
    arriba->addWidget(cmdCargarNumerosXML, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* azar = new QHBoxLayout;
    cboNumeros = new QComboBox(marco);
    cboNumeros->setObjectName(QStringLiteral("cboNumeros"));
    cboNumeros->setFixedWidth(cboNumeros->fontMetrics().horizontalAdvance(QStringLiteral("54")) + 44);
    cmdAlazar = Boton(QStringLiteral("Azar"), marco, "cmdAlazar");
    cmdAlazar->setToolTip(QStringLiteral("Genera X números al azar"));
    cmdAlazar->setMinimumWidth(80);
    azar->addStretch();
    azar->addWidget(cboNumeros);
    azar->addWidget(cmdAlazar);
    arriba->addLayout(azar, 0, 1);
    auto* elegir = new QHBoxLayout;
    elegir->setSpacing(4);
    elegir->addWidget(Rotulo(QStringLiteral("Elegir orden :"), marco, "lblTitElegirOrden"));
    chkElegirOrden = new QCheckBox(marco);
    chkElegirOrden->setObjectName(QStringLiteral("chkElegirOrden"));
    elegir->addWidget(chkElegirOrden);
    elegir->addStretch();
    arriba->addLayout(elegir, 1, 0, 1, 2);
    arriba->setColumnStretch(1, 1);
    capa->addWidget(cabeceraDestino_);

    lblTitNumerosDESTINO = TituloRejilla(marco, "lblTitNumerosDESTINO");
    capa->addWidget(lblTitNumerosDESTINO);
    auto* rejillas = new QHBoxLayout;
    rejillaDestino = new RejillaOrden(marco);
    columnaDestino = new ColumnaClaves(marco);
    rejillas->addWidget(rejillaDestino, 0, Qt::AlignTop);
    rejillas->addSpacing(8);
    rejillas->addWidget(columnaDestino, 0, Qt::AlignTop);
    capa->addLayout(rejillas);
    capa->addStretch();

    connect(cmdCargarNumerosXML, &ImagenBoton::pulsada, this, &frmSistemasPropios::CargarNumerosXML);
    // The slot is connected to clicked rather than toggled, so CargarSistema's setChecked(false)
    // does not run ElegirOrden; CargarSistema resets the combos itself.
    connect(chkElegirOrden, &QCheckBox::clicked, this, &frmSistemasPropios::ElegirOrden);
    connect(cmdAlazar, &QPushButton::clicked, this, &frmSistemasPropios::Azar);
    connect(rejillaDestino, &RejillaOrden::numeroPulsado, this, &frmSistemasPropios::PulsarNumeroDestino);
    // ordenElegido carries the combo index 0..53, which ComprobarCombo checks for a repeated
    // origin.
    connect(rejillaDestino, &RejillaOrden::ordenElegido, this, &frmSistemasPropios::ComprobarCombo);
    connect(columnaDestino, &ColumnaClaves::clavePulsada, this, &frmSistemasPropios::PulsarClaveDestino);
    return marco;
}

void frmSistemasPropios::PintarOrigen() {
    rejillaOrigen->pintar(origen_);
    columnaOrigen->pintar(clavesOrigen_);
}

// destino_ is indexed by number 1..54 while the cells are 0-based, so cell n - 1 shows number n.
// Entry 0 of destino_ is never painted.
void frmSistemasPropios::PintarDestino() {
    for (int n = 1; n <= 54; ++n)
        rejillaDestino->lblNumeroFINAL[static_cast<std::size_t>(n - 1)]->marcar(
            destino_[static_cast<std::size_t>(n)]);
    columnaDestino->pintar(clavesDestino_);
    lblTitNumerosDESTINO->setText(TextoNumeros(ContarMarcas(destino_)));
}

// The origin grids are not in this list; they already take no focus and only display. Only the
// editable and output controls are switched during loads and writes.
void frmSistemasPropios::HabilitarControles(bool habilitar) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtFicheroASCII, cmdDesdeFichero, chkElegirOrden, cmdCargarNumerosXML, txtPorcentajesNumeros,
             cmdAlazar, cboNumeros, cmdVer, cmdGuardar, cmdImprimir, cmdVolver, rejillaDestino,
             columnaDestino})
        control->setEnabled(habilitar);
}

// Each order combo is cut down to the single placeholder and selected, so OrigenesElegidos reads
// 0, meaning no choice, for every destination.
void frmSistemasPropios::CombosSinOrigen(const QString& marcador) {
    for (QComboBox* combo : rejillaDestino->cboOrden) {
        combo->clear();
        combo->addItem(marcador);
        combo->setCurrentIndex(0);
    }
}

// The origin title is left to callers, which set it to zero first. The destination marks and
// combos are not touched.
void frmSistemasPropios::Reiniciar() {
    lblApuCargadas->setText(QStringLiteral("0"));
    origen_.fill(false);
    clavesOrigen_.fill(false);
    for (Celda* celda : rejillaOrigen->lblNumero)
        celda->setToolTip(QString());
    PintarOrigen();
    // Sin sistema, ni sus porcentajes ni su nombre siguen a la vista.
    txtPorcentajesNumeros->clear();
    txtFicheroASCII->clear();
    txtFicheroASCII->setToolTip(QString());
    // Both tables are rebuilt the same way the members start, so nothing from a discarded file
    // survives for a later output.
    sistemaPropio_ = TablaApuestas(6);
    sistemaDestino_ = TablaApuestas(6);
    HabilitarControles(true);
}

// All origin state is cleared before reading, so a cancelled-after-choice, failed or declined load
// never leaves numbers from the previous file. Controls stay disabled during the read, and each
// exit path re-enables them, either directly or through Reiniciar.
void frmSistemasPropios::CargarSistema() {
    sesion_.IndiceFiltroDialogo = 1;
    const QString ruta =
        AbrirFicheroDialogo(sesion_, interaccion_, FiltrosDialogoAscii(), TituloAbrirAscii());
    if (ruta.isEmpty()) return;
    HabilitarControles(false);
    lblTitNumerosORIGEN->setText(TextoNumeros(0));
    lblApuCargadas->setText(QStringLiteral("0"));
    txtPorcentajesNumeros->clear();
    origen_.fill(false);
    clavesOrigen_.fill(false);
    for (Celda* celda : rejillaOrigen->lblNumero)
        celda->setToolTip(QString());
    PintarOrigen();
    txtFicheroASCII->setText(NombreDeRuta(ruta));
    txtFicheroASCII->setToolTip(ruta);
    // Unticking Elegir orden and disabling the combos means the next output uses
    // CorrespondenciaPorOrden until the box is ticked again, because the old origin numbers in the
    // combos no longer apply.
    CambiandoCombos = true;
    chkElegirOrden->setChecked(false);
    for (QComboBox* combo : rejillaDestino->cboOrden)
        combo->setEnabled(false);
    CombosSinOrigen(QStringLiteral("----"));
    CambiandoCombos = false;
    sistemaPropio_ = TablaApuestas(6);
    sistemaDestino_ = TablaApuestas(6);

    ProgresoVentana progreso;
    ResultadoLectura lectura;
    try {
        // The callback refreshes the loaded-bets label as LeerFicheroApuestas reports its running
        // count.
        lectura = LeerFicheroApuestas(ruta, progreso, [this](std::int64_t leidas) {
            lblApuCargadas->setText(QString::number(leidas));
        });
    } catch (const std::exception& e) {
        lectura = ResultadoLectura{};
        lectura.descripcion = QString::fromLocal8Bit(e.what());
    }
    if (!lectura.correcto) {
        interaccion_.error(lectura.mensajeError());
        lblTitNumerosORIGEN->setText(TextoNumeros(0));
        Reiniciar();
        return;
    }
    if (lectura.limiteAlcanzado) interaccion_.aviso(AvisoLimiteLectura());
    const std::int64_t m = lectura.apuestas();
    lblApuCargadas->setText(QString::number(m));
    // A readable file with no bets is not an error. A notice is shown, the controls come back and
    // the origin stays blank.
    if (m == 0) {
        interaccion_.aviso(Mensaje(6));
        HabilitarControles(true);
        return;
    }
    // Tooltips go only on the numbers the file uses, and each shows its percentage from
    // AnalizarOrigen.
    OrigenSistema usados = AnalizarOrigen(lectura.AparicionesNumero, lectura.AparicionesClave, m);
    origen_ = usados.numeros;
    for (int n = 1; n <= 54; ++n)
        if (origen_[static_cast<std::size_t>(n)])
            rejillaOrigen->lblNumero[static_cast<std::size_t>(n - 1)]->setToolTip(
                TextoPorcentaje(usados.porcentaje[static_cast<std::size_t>(n)]) + QStringLiteral(" %"));
    // The grid is painted here with the numbers, and painted again once the keys are settled, so
    // the numbers are visible while the several-keys question is open.
    PintarOrigen();
    txtPorcentajesNumeros->setPlainText(usados.lineas);
    if (usados.clavesDistintas > 1) {
        // Declining the question discards the whole load.
        if (!interaccion_.pregunta(PreguntaVariasClaves())) {
            lblTitNumerosORIGEN->setText(TextoNumeros(0));
            Reiniciar();
            return;
        }
        // Solo cuenta la clave 0; las claves del sistema se quedan como se leyeron.
        usados.claves.fill(false);
        usados.claves[0] = true;
    }
    clavesOrigen_ = usados.claves;
    PintarOrigen();
    lblTitNumerosORIGEN->setText(TextoNumeros(usados.cuantosNumeros()));
    // The read table is moved in only after every check has passed, so sistemaPropio_ keeps its
    // reset state on any early return.
    sistemaPropio_ = std::move(lectura.TablaLectura);
    HabilitarControles(true);
}

// A loaded combination replaces both destination arrays. The error flag is checked separately, so
// one file can both load a combination and show Mensaje(30).
void frmSistemasPropios::CargarNumerosXML() {
    const QString ruta = AbrirFicheroDialogo(sesion_, interaccion_, FiltrosDialogoBase(), TituloAbrirBase());
    if (ruta.isEmpty()) return;
    const CombinacionXML combinacion = LeerCombinacionXML(ruta);
    if (combinacion.hayCombinacion) {
        destino_ = combinacion.numeros;
        clavesDestino_ = combinacion.claves;
        PintarDestino();
    }
    if (combinacion.errorFichero) interaccion_.error(Mensaje(30));
}

// numero arrives as 1..54 from RejillaOrden, matching destino_'s number-based index; each press
// toggles that mark.
void frmSistemasPropios::PulsarNumeroDestino(int numero) {
    auto& marcado = destino_[static_cast<std::size_t>(numero)];
    marcado = !marcado;
    PintarDestino();
}

void frmSistemasPropios::PulsarClaveDestino(int clave) {
    auto& marcada = clavesDestino_[static_cast<std::size_t>(clave)];
    marcada = !marcada;
    PintarDestino();
}

// The generator is reseeded from the clock on every press, then currentIndex() + 1 numbers are
// drawn; e.g. the start-up index 4 draws 5.
void frmSistemasPropios::Azar() {
    sesion_.aleatorio.sembrarConReloj();
    destino_ = NumerosAlAzar(cboNumeros->currentIndex() + 1, sesion_.aleatorio);
    PintarDestino();
}

// When the box is ticked and an origin is loaded, each combo gets "---" at index 0 followed by the
// origin numbers in the order NumerosMarcados returns them. With no origin, the combos keep their
// placeholder. Unticking only sends every combo back to index 0 and keeps its list.
void frmSistemasPropios::ElegirOrden() {
    CambiandoCombos = true;
    const bool encendidos = chkElegirOrden->isChecked();
    for (QComboBox* combo : rejillaDestino->cboOrden)
        combo->setEnabled(encendidos);
    if (encendidos) {
        const auto origenes = NumerosMarcados(origen_);
        if (!origenes.empty()) {
            for (QComboBox* combo : rejillaDestino->cboOrden) {
                combo->clear();
                combo->addItem(QStringLiteral("---"));
                for (const std::uint8_t o : origenes)
                    combo->addItem(QString::number(o));
                combo->setCurrentIndex(0);
            }
        }
        // Focus goes to the first combo even when there is no origin to choose from.
        rejillaDestino->cboOrden[0]->setFocus();
    } else {
        for (QComboBox* combo : rejillaDestino->cboOrden)
            combo->setCurrentIndex(0);
    }
    CambiandoCombos = false;
}

// Builds a number-indexed map from destination to chosen origin: combo i fills entry i + 1, and
// entry 0 stays 0. Index 0, or text outside 1..54, gives 0. Example: combo 4 showing "17" sets
// entry 5 to 17.
OrigenElegido frmSistemasPropios::OrigenesElegidos() const {
    OrigenElegido elegido{};
    for (int i = 0; i < 54; ++i) {
        const QComboBox* combo = rejillaDestino->cboOrden[static_cast<std::size_t>(i)];
        const int origen = combo->currentIndex() > 0 ? combo->currentText().toInt() : 0;
        elegido[static_cast<std::size_t>(i + 1)] =
            static_cast<std::uint8_t>(origen >= 1 && origen <= 54 ? origen : 0);
    }
    return elegido;
}

// A negative result from ComboRepetido lets the choice stand. Any other result shows Mensaje(36)
// and sends this combo back to index 0.
void frmSistemasPropios::ComprobarCombo(int indice) {
    if (CambiandoCombos) return;
    if (ComboRepetido(OrigenesElegidos(), indice) < 0) return;
    interaccion_.error(Mensaje(36));
    rejillaDestino->cboOrden[static_cast<std::size_t>(indice)]->setCurrentIndex(0);
}

// The checks run before any translation, and a rejected state shows its own message type and text.
// The ticked box picks the correspondence table. sistemaDestino_ is replaced only on success, so a
// failed attempt keeps the last good result for SistemaDestino().
bool frmSistemasPropios::PrepararSalida() {
    const bool porCombos = chkElegirOrden->isChecked();
    const OrigenElegido elegido = OrigenesElegidos();
    const Comprobacion comprobacion =
        ComprobarSalida(sistemaPropio_.filas(), origen_, destino_, clavesDestino_, porCombos, elegido);
    if (!comprobacion.correcto) {
        interaccion_.mostrar(comprobacion.tipo, comprobacion.texto);
        return false;
    }
    const TablaCorrespondencia tabla =
        porCombos ? CorrespondenciaPorCombos(destino_, elegido) : CorrespondenciaPorOrden(origen_, destino_);
    ResultadoTraslado traslado;
    try {
        traslado = TrasladarSistema(sistemaPropio_, tabla, ClaveDestino(clavesDestino_));
    } catch (const std::exception& e) {
        traslado = ResultadoTraslado{};
        traslado.error = QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
    }
    if (!traslado.correcto) {
        interaccion_.error(traslado.error);
        return false;
    }
    sistemaDestino_ = std::move(traslado.SistemaDestino);
    return true;
}

// The controls and the waiting panel are restored after the catch. An exception from
// EscribirApuestas therefore still leaves the window usable, and its text becomes the returned
// failure.
QString frmSistemasPropios::EscribirDestino(const QString& ruta) {
    HabilitarControles(false);
    panelEspera->mostrar(QStringLiteral("Guardando por favor espere ..."), true);
    ProgresoVentana progreso;
    progreso.alPorcentaje = [this](int valor) { panelEspera->ponerPorcentaje(valor); };
    QString fallo;
    try {
        fallo = EscribirApuestas(ruta, sistemaDestino_, progreso);
    } catch (const std::exception& e) {
        fallo = QString::fromLocal8Bit(e.what());
    }
    panelEspera->ocultar();
    HabilitarControles(true);
    return fallo;
}

void frmSistemasPropios::Guardar() {
    if (!PrepararSalida()) return;
    sesion_.IndiceFiltroDialogo = 1;
    QString ruta = GuardarFicheroDialogo(sesion_, interaccion_, FiltrosDialogoAscii(),
                                         QStringLiteral("SistemaDestino.txt"), TituloGuardarApuestas());
    if (ruta.isEmpty()) return;
    // Only a missing extension is filled in: a chosen "Sistema" becomes "Sistema.txt", while
    // "Sistema.csv" is kept.
    if (QFileInfo(NombreDeRuta(ruta)).suffix().isEmpty()) ruta += QStringLiteral(".txt");
    const QString fallo = EscribirDestino(ruta);
    if (!fallo.isEmpty()) {
        interaccion_.error(Mensaje(28) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
        return;
    }
    interaccion_.ficheroEscrito(ruta);
}

void frmSistemasPropios::Ver() {
    if (!PrepararSalida()) return;
    // The output goes to a fixed file under Carpetas. A failed write skips the open through
    // short-circuit evaluation. A failed write or a failed open ends in Mensaje(8), with the write
    // error appended only when there is one.
    const QString ruta = Carpetas::fichero(NombreFicheroVistaSistema());
    const QString fallo = EscribirDestino(ruta);
    if (!fallo.isEmpty() || !interaccion_.abrirDocumento(ruta))
        interaccion_.error(
            Mensaje(8) + (fallo.isEmpty() ? QString() : QStringLiteral(" (") + fallo + QStringLiteral(")")));
}

// publicFormOrigen is set to 2, and the row count and table pointer both come from the
// sistemaDestino_ that PrepararSalida just built. exec() blocks until the print window closes.
void frmSistemasPropios::Imprimir() {
    if (!PrepararSalida()) return;
    frmImprimir ventana(sesion_, interaccion_, this);
    ventana.publicFormOrigen = 2;
    ventana.publicApuestasImprimir = static_cast<std::int32_t>(SistemaDestino().filas());
    ventana.publicTablaOrigen = &SistemaDestino();
    ventana.exec();
}
