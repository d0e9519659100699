/*
 * Builds the print panel for the current bet table and sends tickets, or a one-page summary, to a
 * printer or to a PDF. The left group shows the base name, ticket count, price and a preview. The
 * right group holds printer, paper, orientation, bets per ticket, margins and what to print. The
 * constructor only builds widgets; Activar runs on the first show and fills them from the session
 * and from publicApuestasImprimir, publicFormOrigen and publicTablaOrigen, so those must be set
 * before then. Every print goes through TrabajoImpresion, which prepares the printer or a
 * provisional PDF and then calls a function that paints the pages.
 */
#include "frmImprimir.h"

#include "DibujoBoleto.h"
#include "InformePdf.h"
#include "MetadatosPdf.h"
#include "evaluacion/EstiloEvaluacion.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/FicheroProvisional.h"
#include "frmGraficoAyudaReverso.h"
#include "impresion/ConfigImpresion.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"
#include "widgets/FiltroTeclas.h"
#include "widgets/ImagenBoton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>
#include <optional>

namespace {

QPushButton* Boton(const QString& texto, QWidget* padre, const char* nombre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setAutoDefault(false);
    // Every button is at least as wide as the label "Imp. Sigu." plus 28 pixels, so the row of
    // buttons looks even.
    boton->setMinimumWidth(boton->fontMetrics().horizontalAdvance(QStringLiteral("Imp. Sigu.")) + 28);
    return boton;
}

QLineEdit* Caja(const QString& texto, QWidget* padre, const char* nombre, int modo) {
    auto* caja = new QLineEdit(texto, padre);
    caja->setObjectName(QString::fromLatin1(nombre));
    caja->setAlignment(Qt::AlignRight);
    // Los márgenes caben en 7 caracteres con el signo; los boletos pueden pasar de 31 millones.
    caja->setMaxLength(modo == 8 ? 7 : 9);
    // The width fits nine digits whatever the length limit, so margin boxes and ticket boxes line
    // up. 'modo' picks both the length limit and the key filter.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
    new FiltroTeclas(caja, modo);
    return caja;
}

QComboBox* Lista(const QStringList& elementos, QWidget* padre, const char* nombre) {
    auto* lista = new QComboBox(padre);
    lista->setObjectName(QString::fromLatin1(nombre));
    lista->addItems(elementos);
    return lista;
}

} // namespace

frmImprimir::frmImprimir(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("PANEL DE IMPRESION"));
    setStyleSheet(EstiloEvaluacion(objectName()));
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->setSpacing(8);
    // CrearInformacion goes first because the slots reached from the later groups write to
    // lblBoletos and picREVBoleto.
    capa->addWidget(CrearInformacion());
    auto* derecha = new QVBoxLayout;
    derecha->setSpacing(8);
    derecha->addWidget(CrearConfiguracion());
    derecha->addWidget(CrearOpciones(), 1);
    capa->addLayout(derecha);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    // ElegirModo needs the radio buttons, the panels and the next-ticket button made by
    // CrearOpciones, so it runs last. Mode 0 hides both panels and that button.
    ElegirModo(0);
}

QWidget* frmImprimir::CrearInformacion() {
    auto* marco = new QGroupBox(QStringLiteral("Información General"), this);
    auto* capa = new QVBoxLayout(marco);
    auto* datos = new QGridLayout;
    datos->addWidget(RotuloNegrita(QStringLiteral("BASE ..... :"), marco), 0, 0);
    txtNombreQuinielaBase = new QLineEdit(marco);
    txtNombreQuinielaBase->setObjectName(QStringLiteral("txtNombreQuinielaBase"));
    // The preview prints the base name, so it is redrawn on every edit.
    connect(txtNombreQuinielaBase, &QLineEdit::textChanged, this, &frmImprimir::PintarVista);
    datos->addWidget(txtNombreQuinielaBase, 0, 1, 1, 2);
    datos->addWidget(RotuloNegrita(QStringLiteral("BOLETOS :"), marco), 1, 0);
    lblBoletos = new QLabel(marco);
    lblBoletos->setObjectName(QStringLiteral("lblBoletos"));
    datos->addWidget(lblBoletos, 1, 1);
    datos->addWidget(RotuloNegrita(QStringLiteral("PRECIO    :"), marco), 2, 0);
    lblPrecio = new QLabel(marco);
    lblPrecio->setObjectName(QStringLiteral("lblPrecio"));
    datos->addWidget(lblPrecio, 2, 1);
    cmdImprimirResumen = new ImagenBoton(QStringLiteral(":/iconos/resumen.svg"),
                                         QStringLiteral("Imprime un resumen con la información general de la "
                                                        "combinación"),
                                         32, marco);
    cmdImprimirResumen->setObjectName(QStringLiteral("cmdImprimirResumen"));
    connect(cmdImprimirResumen, &ImagenBoton::pulsada, this, &frmImprimir::ImprimirResumen);
    // The summary button spans the ticket row and the price row in the third column, and column 1
    // takes the spare width.
    datos->addWidget(cmdImprimirResumen, 1, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    datos->setColumnStretch(1, 1);
    capa->addLayout(datos);
    capa->addSpacing(6);
    auto* juego = RotuloNegrita(QStringLiteral("EL GORDO DE LA PRIMITIVA      414"), marco);
    juego->setAlignment(Qt::AlignCenter);
    capa->addWidget(juego);
    picREVBoleto = new VistaBoleto(marco);
    picREVBoleto->setToolTip(QStringLiteral("Vista previa del boleto"));
    capa->addWidget(picREVBoleto, 0, Qt::AlignHCenter);
    capa->addStretch(1);
    return marco;
}

QWidget* frmImprimir::CrearConfiguracion() {
    auto* marco = new QGroupBox(QStringLiteral("Configuración Boletos"), this);
    auto* capa = new QGridLayout(marco);
    capa->addWidget(RotuloNegrita(QStringLiteral("IMPRESORA :"), marco), 0, 0);
    cboNombreImpresora = Lista({}, marco, "cboNombreImpresora");
    cboNombreImpresora->setMinimumWidth(220);
    // The tooltip follows the selected name, so a long printer name that the list cuts off can
    // still be read.
    connect(cboNombreImpresora, &QComboBox::currentTextChanged, cboNombreImpresora, &QComboBox::setToolTip);
    capa->addWidget(cboNombreImpresora, 0, 1, 1, 3);
    capa->addWidget(RotuloNegrita(QStringLiteral("TIPO DE PAPEL :"), marco), 1, 0);
    cboTipoPapel = Lista({QStringLiteral("Boletos Oficiales"), QStringLiteral("Papel en Blanco"),
                          QStringLiteral("Reverso Boletos")},
                         marco, "cboTipoPapel");
    capa->addWidget(cboTipoPapel, 1, 1, 1, 3);
    capa->addWidget(RotuloNegrita(QStringLiteral("ORIENTACION :"), marco), 2, 0);
    cboOrientacion =
        Lista({QStringLiteral("Horizontal"), QStringLiteral("Vertical")}, marco, "cboOrientacion");
    capa->addWidget(cboOrientacion, 2, 1);
    capa->addWidget(RotuloNegrita(QStringLiteral("APUESTAS por BOLETO :"), marco), 3, 0);
    cboApuestasPorBoleto = Lista({"1", "2", "3", "4", "5", "6"}, marco, "cboApuestasPorBoleto");
    capa->addWidget(cboApuestasPorBoleto, 3, 1);

    auto* margenes = new QGroupBox(QStringLiteral("Márgenes"), marco);
    auto* rejilla = new QGridLayout(margenes);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    auto* izquierdo = new QLabel(QStringLiteral("1. Margen Izquierdo :"), margenes);
    izquierdo->setFont(courier);
    izquierdo->setToolTip(QStringLiteral("Distancia entre el margen izquierdo del boleto y la primera cruz "
                                         "(permite valores negativos)"));
    auto* superior = new QLabel(QStringLiteral("2. Margen Superior  :"), margenes);
    superior->setFont(courier);
    superior->setToolTip(QStringLiteral("Distancia entre el margen superior del boleto y la primera cruz "
                                        "(permite valores negativos)"));
    // These boxes show 1000 only until Activar puts in the session's margins; mode 8 limits them
    // to 7 characters.
    txtAnchuraREVERSOBOLETOS = Caja(QStringLiteral("1000"), margenes, "txtAnchuraREVERSOBOLETOS", 8);
    txtAlturaREVERSOBOLETOS = Caja(QStringLiteral("1000"), margenes, "txtAlturaREVERSOBOLETOS", 8);
    for (QLineEdit* caja : {txtAnchuraREVERSOBOLETOS, txtAlturaREVERSOBOLETOS}) {
        caja->setFont(courier);
        caja->setToolTip(QStringLiteral("Permite valores negativos"));
    }
    rejilla->addWidget(izquierdo, 0, 0);
    rejilla->addWidget(txtAnchuraREVERSOBOLETOS, 0, 1);
    rejilla->addWidget(superior, 1, 0);
    rejilla->addWidget(txtAlturaREVERSOBOLETOS, 1, 1);
    cmdGraficoAyudaImpresionReverso = new QPushButton(QStringLiteral("?"), margenes);
    cmdGraficoAyudaImpresionReverso->setObjectName(QStringLiteral("cmdGraficoAyudaImpresionReverso"));
    cmdGraficoAyudaImpresionReverso->setAutoDefault(false);
    cmdGraficoAyudaImpresionReverso->setFixedWidth(32);
    cmdGraficoAyudaImpresionReverso->setToolTip(
        QStringLiteral("Gráfico de ayuda explicando los valores de configuración"));
    connect(cmdGraficoAyudaImpresionReverso, &QPushButton::clicked, this, &frmImprimir::MostrarAyuda);
    rejilla->addWidget(cmdGraficoAyudaImpresionReverso, 0, 2, 2, 1, Qt::AlignVCenter);
    rejilla->addWidget(new QLabel(QStringLiteral("twips"), margenes), 0, 3, 2, 1, Qt::AlignVCenter);
    rejilla->setColumnStretch(3, 1);
    capa->addWidget(margenes, 4, 0, 1, 4);
    capa->setColumnStretch(2, 1);

    // Connected after the items were added. Filling the list moves its index from -1 to 0, and
    // that change must not reach ElegirApuestasPorBoleto before the option widgets exist.
    connect(cboApuestasPorBoleto, &QComboBox::currentIndexChanged, this,
            &frmImprimir::ElegirApuestasPorBoleto);
    return marco;
}

QWidget* frmImprimir::CrearOpciones() {
    auto* marco = new QGroupBox(QStringLiteral("Opciones de Impresión"), this);
    auto* capa = new QVBoxLayout(marco);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    auto casilla = [&](const QString& texto, const char* nombre) {
        auto* c = new QCheckBox(texto, marco);
        c->setObjectName(QString::fromLatin1(nombre));
        // Right to left puts the box after the dotted label; with the fixed-width font, the dots
        // line every box up in one column.
        c->setLayoutDirection(Qt::RightToLeft);
        c->setFont(courier);
        // Each option changes what the ticket shows, so the preview is redrawn.
        connect(c, &QCheckBox::toggled, this, &frmImprimir::PintarVista);
        capa->addWidget(c, 0, Qt::AlignLeft);
        return c;
    };
    chkCabeceraBoleto =
        casilla(QStringLiteral("Imprimir Cabecera/Pie y Nº Boleto ... :"), "chkCabeceraBoleto");
    chkCodigoBarras =
        casilla(QStringLiteral("Imprimir Códigos de Barras .............. :"), "chkCodigoBarras");
    chkImprimirClave =
        casilla(QStringLiteral("Imprimir Número Clave ..................... :"), "chkImprimirClave");
    chkInfoCombi = casilla(QStringLiteral("Imprimir Información Numérica ........ :"), "chkInfoCombi");
    capa->addSpacing(4);

    auto* grupo = new QButtonGroup(marco);
    const QString textos[3] = {QStringLiteral("IMPRIMIR TODOS LOS BOLETOS"),
                               QStringLiteral("IMPRIMIR UN INTERVALO DE BOLETOS"),
                               QStringLiteral("IMPRIMIR UN SOLO BOLETO")};
    for (int i = 0; i < 3; ++i) {
        optImBoletos[i] = new QRadioButton(textos[i], marco);
        optImBoletos[i]->setObjectName(QStringLiteral("optImBoletos(%1)").arg(i));
        // Button ids match their index in optImBoletos, and idClicked passes that id straight to
        // ElegirModo.
        grupo->addButton(optImBoletos[i], i);
        capa->addWidget(optImBoletos[i], 0, Qt::AlignLeft);
    }
    optImBoletos[0]->setChecked(true);
    connect(grupo, &QButtonGroup::idClicked, this, &frmImprimir::ElegirModo);

    auto* paneles = new QHBoxLayout;
    fraIntervalo = new QWidget(marco);
    auto* intervalo = new QHBoxLayout(fraIntervalo);
    intervalo->setContentsMargins(0, 0, 0, 0);
    intervalo->addWidget(RotuloNegrita(QStringLiteral("INTERVALO :"), fraIntervalo));
    txtPriBoleto = Caja(QStringLiteral("1"), fraIntervalo, "txtPriBoleto", 1);
    txtUltBoleto = Caja(QStringLiteral("1"), fraIntervalo, "txtUltBoleto", 1);
    intervalo->addWidget(txtPriBoleto);
    intervalo->addWidget(new QLabel(QStringLiteral("-"), fraIntervalo));
    intervalo->addWidget(txtUltBoleto);
    fraNBoleto = new QWidget(marco);
    auto* uno = new QHBoxLayout(fraNBoleto);
    uno->setContentsMargins(0, 0, 0, 0);
    uno->addWidget(RotuloNegrita(QStringLiteral("Nº DE BOLETO A IMPRIMIR :"), fraNBoleto));
    txtNBoleto = Caja(QStringLiteral("1"), fraNBoleto, "txtNBoleto", 1);
    // Only the single-ticket number feeds the preview; the interval boxes do not.
    connect(txtNBoleto, &QLineEdit::textChanged, this, &frmImprimir::PintarVista);
    uno->addWidget(txtNBoleto);
    paneles->addWidget(fraIntervalo);
    paneles->addWidget(fraNBoleto);
    paneles->addStretch(1);
    // Los paneles ocultos guardan su sitio: la ventana no cambia de tamaño al elegir una opción.
    for (QWidget* panel : {fraIntervalo, fraNBoleto}) {
        QSizePolicy politica = panel->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        panel->setSizePolicy(politica);
    }
    capa->addLayout(paneles);
    capa->addStretch(1);

    auto* botones = new QHBoxLayout;
    cmdImprimir = Boton(QStringLiteral("&Imprimir"), marco, "cmdImprimir");
    cmdImprimir->setIcon(QIcon(QStringLiteral(":/iconos/imprimir.svg")));
    cmdImprimirBoletoSiguiente = Boton(QStringLiteral("Imp. &Sigu."), marco, "cmdImprimirBoletoSiguiente");
    cmdImprimirBoletoSiguiente->setToolTip(QStringLiteral("Imprime el siguiente boleto"));
    QSizePolicy politica = cmdImprimirBoletoSiguiente->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    // The next-ticket button keeps its place while hidden, so Volver does not shift when the mode
    // changes.
    cmdImprimirBoletoSiguiente->setSizePolicy(politica);
    cmdVolver = Boton(QStringLiteral("&Volver"), marco, "cmdVolver");
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdImprimirBoletoSiguiente);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);
    capa->addLayout(botones);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmImprimir::Imprimir);
    connect(cmdImprimirBoletoSiguiente, &QPushButton::clicked, this, &frmImprimir::ImprimirSiguiente);
    connect(cmdVolver, &QPushButton::clicked, this, &frmImprimir::Volver);
    cerrarComo(cmdVolver);
    return marco;
}

void frmImprimir::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    // Activar runs on the first show only; later shows keep whatever the user changed.
    if (!activada_) {
        activada_ = true;
        Activar();
    }
}

void frmImprimir::Activar() {
    // The paper type is reset to "Reverso Boletos" (index 2) on every activation.
    cboTipoPapel->setCurrentIndex(2);
    // setCurrentIndex emits nothing when the index is already 5, so in that case the slot is
    // called directly. Either way apuestasPorBoleto_ becomes 6 and the count and the preview are
    // redrawn.
    if (cboApuestasPorBoleto->currentIndex() == 5)
        ElegirApuestasPorBoleto(5);
    else
        cboApuestasPorBoleto->setCurrentIndex(5);
    // The base name is filled in only when the panel comes from origin 0; otherwise the text set
    // by the caller stays.
    if (publicFormOrigen == 0) txtNombreQuinielaBase->setText(NombreBase().trimmed());
    lblPrecio->setText(Formato::dinero(publicApuestasImprimir));
    try {
        const QStringList impresoras = QPrinterInfo::availablePrinterNames();
        cboNombreImpresora->clear();
        // The PDF entry is added after the printers, so it is always the last entry, which
        // PdfElegido relies on.
        cboNombreImpresora->addItems(impresoras);
        // Sin impresoras (lo normal en muchos escritorios) queda el PDF, y es el elegido.
        cboNombreImpresora->addItem(GuardarComoPdf());
        // With no printers, index 0 is the PDF entry; otherwise the selection starts on the
        // system's default printer.
        const int porDefecto =
            impresoras.isEmpty() ? 0 : impresoras.indexOf(QPrinterInfo::defaultPrinterName());
        cboNombreImpresora->setCurrentIndex(porDefecto);
        cboNombreImpresora->setToolTip(cboNombreImpresora->currentText());
        txtAlturaREVERSOBOLETOS->setText(QString::number(sesion_.impresion.margenSuperior));
        txtAnchuraREVERSOBOLETOS->setText(QString::number(sesion_.impresion.margenIzquierdo));
        // Only a stored orientation of 1 selects "Vertical"; any other value shows "Horizontal".
        cboOrientacion->setCurrentIndex(sesion_.impresion.orientacion == 1 ? 1 : 0);
        DesactivarCerrar(true);
    } catch (const std::exception& fallo) {
        interaccion_.error(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(fallo.what()));
    }
}

const TablaApuestas& frmImprimir::Tabla() const {
    // Origin 0, or no table handed in, prints the session's SistemaReducido; otherwise the table
    // that publicTablaOrigen points to is used.
    if (publicFormOrigen == 0 || !publicTablaOrigen) return sesion_.SistemaReducido;
    return *publicTablaOrigen;
}

QString frmImprimir::NombreBase() const {
    // A base read from a file is named after the ASCII file; a base never saved shows "Sin
    // guardar.xml".
    if (sesion_.origen == OrigenBase::DesdeFichero) return NombreDeRuta(sesion_.ficheroAscii);
    return sesion_.ficheroBase.isEmpty() ? QStringLiteral("Sin guardar.xml")
                                         : NombreDeRuta(sesion_.ficheroBase);
}

std::int64_t frmImprimir::boletos() const {
    // The count depends on the bets to print and on the current bets per ticket, so it changes
    // whenever the list does.
    return NumeroBoletos(publicApuestasImprimir, apuestasPorBoleto_);
}

OpcionesBoleto frmImprimir::Opciones() const {
    OpcionesBoleto opciones;
    opciones.apuestasPorBoleto = apuestasPorBoleto_;
    opciones.cabecera = chkCabeceraBoleto->isChecked();
    opciones.codigoBarras = chkCodigoBarras->isChecked();
    opciones.clave = chkImprimirClave->isChecked();
    opciones.informacion = chkInfoCombi->isChecked();
    opciones.nombreBase = txtNombreQuinielaBase->text();
    opciones.web = DireccionWebPrograma();
    return opciones;
}

void frmImprimir::ElegirApuestasPorBoleto(int posicion) {
    // List position 0..5 gives 1..6 bets. A cleared list reports -1, and the clamp turns that into
    // 1.
    apuestasPorBoleto_ = std::clamp(posicion + 1, 1, 6);
    PintarBoletos();
}

void frmImprimir::PintarBoletos() {
    lblBoletos->setText(QString::number(boletos()) + QStringLiteral(" (") +
                        Formato::cuenta(publicApuestasImprimir) + QStringLiteral(" Apuestas)"));
    PintarVista();
}

void frmImprimir::PintarVista() {
    if (!picREVBoleto) return;
    // La vista enseña el boleto de "Nº DE BOLETO A IMPRIMIR" si es válido, y si no el primero.
    std::int64_t boleto = txtNBoleto ? txtNBoleto->text().toLongLong() : 1;
    // Text that is not a number parses as 0, so "abc" or "0" previews ticket 1, and so does 12
    // when there are only 10 tickets.
    if (boleto < 1 || boleto > boletos()) boleto = 1;
    picREVBoleto->mostrar(DisponerBoleto(Tabla(), publicApuestasImprimir, boleto, Opciones()));
}

void frmImprimir::ElegirModo(int modo) {
    // The radio button is checked here as well because the constructor calls this without a click;
    // 'modo' must be 0, 1 or 2, the ids given in CrearOpciones.
    optImBoletos[static_cast<std::size_t>(modo)]->setChecked(true);
    fraIntervalo->setVisible(modo == 1);
    fraNBoleto->setVisible(modo == 2);
    cmdImprimirBoletoSiguiente->setVisible(modo == 2);
}

void frmImprimir::MostrarAyuda() {
    frmGraficoAyudaReverso ayuda(this);
    ayuda.exec();
}

void frmImprimir::ErrorCaja(const QString& texto, QLineEdit* caja) {
    interaccion_.error(texto);
    // Focus and selection go to the offending box so the user can retype it at once.
    caja->setFocus();
    caja->selectAll();
}

void frmImprimir::Imprimir() {
    // hojasImpresas_ starts from zero on every attempt, including the attempts rejected below.
    hojasImpresas_ = 0;
    const std::int64_t s = boletos();
    // Sin apuestas no hay boletos: no se empieza un trabajo de impresión vacío.
    if (s == 0) {
        interaccion_.error(Mensaje(2));
        return;
    }
    if (optImBoletos[0]->isChecked()) {
        // Printing all tickets asks for confirmation first; a no ends here without starting a job.
        if (!interaccion_.pregunta(Mensaje(48))) return;
        ImprimirBoletos(1, s);
    } else if (optImBoletos[1]->isChecked()) {
        const QString fallo = ComprobarIntervalo(txtPriBoleto->text(), txtUltBoleto->text(), s);
        if (!fallo.isEmpty()) {
            ErrorCaja(fallo, txtPriBoleto);
            return;
        }
        // ComprobarIntervalo has already accepted both texts against the count 's', so they are
        // parsed as given.
        ImprimirBoletos(txtPriBoleto->text().toLongLong(), txtUltBoleto->text().toLongLong());
    } else {
        const QString fallo = ComprobarBoleto(txtNBoleto->text(), s);
        if (!fallo.isEmpty()) {
            ErrorCaja(fallo, txtNBoleto);
            return;
        }
        // A single ticket is printed as the interval n..n.
        const std::int64_t n = txtNBoleto->text().toLongLong();
        ImprimirBoletos(n, n);
    }
}

void frmImprimir::ImprimirSiguiente() {
    // The current number is checked against the count before it is raised by one, so afterwards
    // the box shows the ticket just printed.
    const QString fallo = ComprobarSiguiente(txtNBoleto->text(), boletos());
    if (!fallo.isEmpty()) {
        hojasImpresas_ = 0;
        ErrorCaja(fallo, txtNBoleto);
        return;
    }
    txtNBoleto->setText(QString::number(txtNBoleto->text().toLongLong() + 1));
    // The next-ticket button is shown only in mode 2, so Imprimir takes the single-ticket branch
    // and checks the new number again.
    Imprimir();
}

void frmImprimir::ValidarMargenes() {
    // Both boxes are rewritten with the values ValidarMargen returns, and the session keeps the
    // same numbers, which the ticket pages read.
    const int superior = ValidarMargen(txtAlturaREVERSOBOLETOS->text());
    const int izquierdo = ValidarMargen(txtAnchuraREVERSOBOLETOS->text());
    txtAlturaREVERSOBOLETOS->setText(QString::number(superior));
    txtAnchuraREVERSOBOLETOS->setText(QString::number(izquierdo));
    sesion_.impresion.margenSuperior = superior;
    sesion_.impresion.margenIzquierdo = izquierdo;
}

QString frmImprimir::GuardarComoPdf() {
    return QStringLiteral("Guardar como PDF…");
}

bool frmImprimir::PdfElegido() const {
    // The PDF entry is the last one. The index test matters for an empty list, where count() - 1
    // and currentIndex() are both -1.
    return cboNombreImpresora->currentIndex() >= 0 &&
           cboNombreImpresora->currentIndex() == cboNombreImpresora->count() - 1;
}

bool frmImprimir::PedirPdf(QString& ruta, const QString& nombrePropuesto) {
    // A path already in ficheroPdf is used without asking. A real printer needs no path, so true
    // with an empty path means printing to paper. The result is false only when the dialog is
    // cancelled.
    ruta = ficheroPdf;
    if (!ruta.isEmpty() || !PdfElegido()) return true;
    ruta = PedirRutaPdf(interaccion_, QStringLiteral("Guardar como PDF"), nombrePropuesto);
    return !ruta.isEmpty();
}

QString frmImprimir::PrepararImpresora(QPrinter& impresora, const QString& pdf) const {
    // An explicit 'pdf' wins over ficheroPdf. With neither, the selected printer is used, unless
    // the selected entry is the PDF one.
    const QString salida = pdf.isEmpty() ? ficheroPdf : pdf;
    if (!salida.isEmpty()) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(salida);
    } else if (PdfElegido()) {
        return QStringLiteral("no se ha elegido el fichero PDF");
    } else {
        if (cboNombreImpresora->currentText().isEmpty())
            return QStringLiteral("no hay ninguna impresora elegida");
        impresora.setPrinterName(cboNombreImpresora->currentText());
        // isValid is false when the system no longer knows a printer by that name.
        if (!impresora.isValid()) return QStringLiteral("la impresora no está disponible");
    }
    // El boleto entra de lado: "Horizontal" es la hoja en vertical, y al revés.
    impresora.setPageOrientation(cboOrientacion->currentIndex() == 1 ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    // Los márgenes se miden desde el borde del papel, no desde la zona imprimible.
    impresora.setFullPage(true);
    impresora.setDocName(QStringLiteral("SORTIVEX"));
    impresora.setCreator(CreadorPdf());
    return {};
}

void frmImprimir::TrabajoImpresion(const QString& nombrePdf, const QString& titulo,
                                   const std::function<QString(QPrinter&, QPainter&)>& hojas) {
    // Prefix for every job error; the failure text follows it in brackets.
    const QString inicio = Mensaje(45) + QStringLiteral(" (");
    QString pdf;
    if (!PedirPdf(pdf, nombrePdf)) return;
    try {
        // QPrinter solo escribe en un fichero con nombre: escribe en uno provisional y el elegido solo se
        // sustituye si todo fue bien. Un fallo no deja medio PDF ni se lleva el que ya hubiera.
        std::optional<FicheroProvisional> provisional;
        if (!pdf.isEmpty()) {
            provisional.emplace(pdf);
            if (provisional->ruta().isEmpty()) {
                hojasImpresas_ = 0;
                interaccion_.error(Mensaje(28) + QStringLiteral(" (") + provisional->fallo() +
                                   QStringLiteral(")"));
                return;
            }
        }
        QPrinter impresora(QPrinter::HighResolution);
        // With a provisional file, the printer writes there and never straight to the chosen path.
        QString fallo = PrepararImpresora(impresora, provisional ? provisional->ruta() : QString());
        QPainter pintor;
        // begin is tried only when the printer was set up without a failure.
        if (fallo.isEmpty() && !pintor.begin(&impresora))
            fallo = QStringLiteral("no se pudo empezar la impresión");
        if (!fallo.isEmpty()) {
            interaccion_.error(inicio + fallo + QStringLiteral(")"));
            return;
        }
        // Mientras se envían las hojas, nada puede empezar otro trabajo ni cerrar la ventana.
        setEnabled(false);
        // 'hojas' paints the pages and returns an empty text, or the failure that stopped it.
        fallo = hojas(impresora, pintor);
        // end() runs even after a failure so the job is closed; a failure reported by 'hojas' is
        // kept over this one.
        if (!pintor.end() && fallo.isEmpty()) fallo = QStringLiteral("no se pudo terminar la impresión");
        // A printer that went into an error state is reported here even when every call succeeded.
        if (fallo.isEmpty() && impresora.printerState() == QPrinter::Error)
            fallo = QStringLiteral("la impresora dio un error");
        setEnabled(true);
        if (!fallo.isEmpty()) {
            interaccion_.error(inicio + fallo + QStringLiteral(")"));
            return;
        }
        if (provisional) {
            // QPrinter no pone autor: el PDF lo recibe con los demás metadatos antes de ir a su sitio.
            QString falloFichero = PonerMetadatosPdf(provisional->ruta(), titulo);
            // confirmar runs only when the metadata went in, and either failure is the one shown.
            if (falloFichero.isEmpty()) falloFichero = provisional->confirmar();
            if (!falloFichero.isEmpty()) {
                hojasImpresas_ = 0;
                interaccion_.error(Mensaje(28) + QStringLiteral(" (") + falloFichero + QStringLiteral(")"));
            } else {
                // Only a PDF reports the written file; a job sent to paper ends silently.
                interaccion_.ficheroEscrito(pdf);
            }
        }
    } catch (const std::exception& excepcion) {
        // An exception thrown while the pages are painted would leave the window disabled, so it
        // is enabled again before the error is shown.
        setEnabled(true);
        interaccion_.error(inicio + QString::fromLocal8Bit(excepcion.what()) + QStringLiteral(")"));
    }
}

void frmImprimir::ImprimirBoletos(std::int64_t primero, std::int64_t ultimo) {
    hojasImpresas_ = 0;
    // The margins are normalized and stored in the session first, because the pages read them from
    // there.
    ValidarMargenes();
    TrabajoImpresion(QStringLiteral("SORTIVEX_BOLETOS.pdf"), QStringLiteral("SORTIVEX - Boletos"),
                     [&](QPrinter& impresora, QPainter& pintor) {
                         // The options are read once, so every ticket in the job shares them.
                         const OpcionesBoleto opciones = Opciones();
                         for (std::int64_t boleto = primero; boleto <= ultimo; ++boleto) {
                             PintarHojaBoleto(
                                 pintor, sesion_.impresion.margenIzquierdo, sesion_.impresion.margenSuperior,
                                 DisponerBoleto(Tabla(), publicApuestasImprimir, boleto, opciones));
                             ++hojasImpresas_;
                             // A new page comes only between tickets: tickets 3 to 5 paint 3 pages
                             // with 2 newPage calls and leave no blank page at the end.
                             if (boleto < ultimo && !impresora.newPage())
                                 return QStringLiteral("no se pudo empezar una hoja nueva");
                             // Every 50 pages, pending events are handled without user input so
                             // the window repaints during a long job; setEnabled(false) already
                             // blocks clicks.
                             if (hojasImpresas_ % 50 == 0)
                                 QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                         }
                         return QString();
                     });
}

QStringList frmImprimir::LineasDelResumen() const {
    // El mismo texto que la ventana principal pone sobre la rejilla, también con la base de un fichero.
    const QString combinacion = publicFormOrigen == 0
                                    ? QString::number(sesion_.numerosMarcados()) + QStringLiteral(" Números")
                                    : QString();
    // The "N Números" text exists only for origin 0; other origins pass an empty text.
    return LineasResumen(Formato::fecha(QDate::currentDate()), VersionPrograma(), DireccionWebPrograma(),
                         txtNombreQuinielaBase->text(), combinacion, apuestasPorBoleto_, boletos(),
                         publicApuestasImprimir);
}

void frmImprimir::ImprimirResumen() {
    hojasImpresas_ = 0;
    TrabajoImpresion(
        QStringLiteral("SORTIVEX_RESUMEN.pdf"), QStringLiteral("SORTIVEX - Resumen de los boletos"),
        [&](QPrinter& impresora, QPainter& pintor) {
            const QStringList lineas = LineasDelResumen();
            // After this scale one unit is one twip, with 1440 twips per inch; at 1200 dpi the
            // factor is 1200 / 1440 ≈ 0.83.
            pintor.scale(impresora.logicalDpiX() / 1440.0, impresora.logicalDpiY() / 1440.0);
            QFont letra(QStringLiteral("Courier New"));
            letra.setStyleHint(QFont::Monospace);
            // 180 twips is an eighth of an inch, or 9 points. The text starts 1000 twips from the
            // top and 2000 from the left, in a box 12000 twips wide.
            letra.setPixelSize(180);
            letra.setBold(true);
            pintor.setFont(letra);
            const int alto = pintor.fontMetrics().height();
            int y = 1000;
            for (const QString& linea : lineas) {
                pintor.drawText(QRect(2000, y, 12000, alto), Qt::AlignLeft | Qt::AlignTop, linea);
                y += alto;
            }
            // Every line goes on one page with no page break, so the count is 1.
            hojasImpresas_ = 1;
            return QString();
        });
}

void frmImprimir::Volver() {
    ValidarMargenes();
    // The orientation is stored only here: 1 for "Vertical", 0 for anything else.
    sesion_.impresion.orientacion = cboOrientacion->currentIndex() == 1 ? 1 : 0;
    // Un fallo al guardar los ajustes no impide cerrar: siguen en la sesión hasta salir.
    EscribirFicheroSeguro(Carpetas::fichero(NombreConfigImpresion()),
                          TextoConfigImpresion(sesion_.impresion));
    cerrar();
}
