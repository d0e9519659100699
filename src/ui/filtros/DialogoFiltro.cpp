/*
 * Builds the frame shared by the filter dialogs. The constructor sets the title and style from the
 * filter index and creates and wires "&Volver". Subclasses build their bodies with the crear*
 * helpers and put crearPie at the bottom. Edits made through the aciertos selector, figure clicks
 * and numeric-box keys or pasted text end in encenderFiltro, which marks this filter as on in the
 * session. Closing runs volver, then descargar, which asks the subclass's comprobarCierre first
 * and only then calls guardarAlCerrar. Escape is swallowed inside the numeric boxes and at dialog
 * level.
 */
#include "DialogoFiltro.h"

#include "filtros/Figura.h"
#include "filtros/frmAciertos.h"
#include "nucleo/Interaccion.h"
#include "sesion/Sesion.h"
#include "widgets/FiltroTeclas.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Los mismos colores que la ventana principal.
const char* const EstiloDialogo = R"(
QDialog { background: rgb(255, 224, 192); }
QGroupBox { border: 1px solid rgb(190, 140, 90); border-radius: 6px; margin-top: 0.8em;
            background: rgb(255, 234, 212); padding: 0.5em 4px 4px 4px; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px; top: 0px;
                   padding: 0 4px; color: rgb(130, 60, 10); background: rgb(255, 224, 192);
                   border-radius: 3px; }
QLineEdit[readOnly="true"] { background: white; }
)";

} // namespace

DialogoFiltro::DialogoFiltro(Sesion& sesion, Interaccion& interaccion, int indiceFiltro, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion), indice_(indiceFiltro) {
    // Descripcion is looked up with the same index later used for sesion_.filtroEncendido, so
    // indiceFiltro must be a valid filter index.
    setWindowTitle(QString::fromUtf8(Descripcion(indiceFiltro).titulo));
    setStyleSheet(QString::fromUtf8(EstiloDialogo));
    // Casi todos enseñan el botón de cerrar del marco, que pasa por las mismas comprobaciones que "&Volver".
    DesactivarCerrar(false);
    // cmdVolver exists before any subclass constructor body runs, so crearPie can always place it.
    cmdVolver = crearBoton(QStringLiteral("&Volver"), QStringLiteral("cmdVolver"));
    connect(cmdVolver, &QPushButton::clicked, this, &DialogoFiltro::volver);
    cerrarComo(cmdVolver);
}

AjustesFiltros& DialogoFiltro::ajustes() {
    return sesion_.ajustesFiltros;
}

void DialogoFiltro::encenderFiltro() {
    // indice_ indexes filtroEncendido without a range check. The call only ever sets true, so
    // repeated calls are harmless and nothing here turns a filter off.
    sesion_.filtroEncendido[static_cast<std::size_t>(indice_)] = true;
}

bool DialogoFiltro::descargar() {
    // The checks run before guardarAlCerrar, so nothing from the dialog reaches the session while
    // any check fails. The false return keeps volver from closing.
    const QString error = comprobarCierre();
    if (!error.isEmpty()) {
        interaccion_.error(error);
        return false;
    }
    guardarAlCerrar();
    return true;
}

void DialogoFiltro::volver() {
    if (descargar()) cerrar();
}

void DialogoFiltro::editarAciertos(ConjuntoAciertos& conjunto, QLineEdit* caja, int minimo, int maximo) {
    // Editar is modal and writes the selection back into conjunto. The box is rewritten and the
    // filter turned on even if the player changed nothing.
    frmAciertos::Editar(this, conjunto, minimo, maximo);
    caja->setText(TextoAciertos(conjunto));
    encenderFiltro();
}

QLineEdit* DialogoFiltro::crearCajaAciertos(const QString& nombre) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    // The width fits the sample "0,1,2,3,4,5", all six counts listed, plus a margin.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("0,1,2,3,4,5")) + 16);
    return caja;
}

QPushButton* DialogoFiltro::crearBoton(const QString& texto, const QString& nombre) {
    auto* boton = new QPushButton(texto, this);
    boton->setObjectName(nombre);
    // With autoDefault off, no button becomes the default that Enter in a box would press.
    boton->setAutoDefault(false);
    // One-character buttons such as "M" get a fixed width of "MM" plus 14 pixels. Longer texts
    // keep their natural width.
    if (texto.size() <= 1)
        boton->setFixedWidth(boton->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 14);
    return boton;
}

QLineEdit* DialogoFiltro::crearCajaNumerica(const QString& nombre, int longitud) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    caja->setMaxLength(longitud);
    caja->setAlignment(Qt::AlignCenter);
    // The width is one character more than longitud. For longitud 2 it is the width of "000" plus
    // 14 pixels.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(longitud + 1, QLatin1Char('0'))) + 14);
    new FiltroTeclas(caja, 1);
    // Lo pegado también es escribir en la caja.
    connect(caja, &QLineEdit::textEdited, this, &DialogoFiltro::encenderFiltro);
    // Instalado después del filtro de teclas, este ve antes cada tecla, también las que se rechazan.
    caja->installEventFilter(this);
    // Only boxes recorded here get the key handling in eventFilter. Subclasses may filter other
    // events on the same dialog.
    cajasNumericas_.append(caja);
    return caja;
}

bool DialogoFiltro::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && cajasNumericas_.contains(objeto)) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Escape es una tecla de la caja: enciende el filtro como las demás y no cierra el diálogo,
        // que guardaría lo que el jugador quería dejar.
        if (tecla->key() == Qt::Key_Escape) {
            encenderFiltro();
            return true;
        }
        // Solo las teclas que cambian el contenido encienden el filtro; Tab, flechas o una tecla
        // rechazada no.
        const QString texto = tecla->text();
        // A key counts as a digit only if it produces exactly one character that
        // FiltroTeclas::Admite accepts. Backspace and Delete also count because they erase.
        const bool cifra = texto.size() == 1 && FiltroTeclas::Admite(QString(), texto.at(0), 1);
        if (cifra || tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) encenderFiltro();
    }
    // Every key press except Escape is passed on, so the box still receives it after the filter is
    // turned on.
    return VentanaModal::eventFilter(objeto, evento);
}

void DialogoFiltro::keyPressEvent(QKeyEvent* evento) {
    // Escape fuera de las cajas tampoco cierra: "&Volver" guarda, y quien pulsa Escape no espera guardar.
    if (evento->key() == Qt::Key_Escape || evento->matches(QKeySequence::Cancel)) {
        // Accepting the event stops it here, so it never reaches the base class's handling.
        evento->accept();
        return;
    }
    VentanaModal::keyPressEvent(evento);
}

QGroupBox* DialogoFiltro::crearFiguras(std::array<QCheckBox*, 7>& casillas) {
    auto* marco = new QGroupBox(QStringLiteral("FIGURAS"), this);
    auto* capa = new QGridLayout(marco);
    capa->setHorizontalSpacing(10);
    // casillas has seven slots. Row j holds "j+1.", the bold name of Figura j+1 and casillas[j].
    for (int j = 0; j < NumeroFiguras; ++j) {
        auto* orden = new QLabel(QStringLiteral("%1.").arg(j + 1), marco);
        auto* figura = new QLabel(QString::fromUtf8(TextoFigura(static_cast<Figura>(j + 1))), marco);
        QFont letra = figura->font();
        letra.setBold(true);
        figura->setFont(letra);
        casillas[j] = new QCheckBox(marco);
        casillas[j]->setObjectName(QStringLiteral("chkFigura(%1)").arg(j));
        capa->addWidget(orden, j, 0);
        capa->addWidget(figura, j, 1);
        capa->addWidget(casillas[j], j, 2);
        // clicked fires only on user clicks, not on setChecked, so pintarFiguras does not turn the
        // filter on.
        connect(casillas[j], &QCheckBox::clicked, this, &DialogoFiltro::encenderFiltro);
    }
    // The figure-name column takes any spare width.
    capa->setColumnStretch(1, 1);
    return marco;
}

void DialogoFiltro::pintarFiguras(const std::array<QCheckBox*, 7>& casillas, const ConjuntoFiguras& figuras) {
    for (int j = 0; j < NumeroFiguras; ++j)
        casillas[j]->setChecked(figuras[j + 1] != 0);
}

void DialogoFiltro::leerFiguras(const std::array<QCheckBox*, 7>& casillas, ConjuntoFiguras& figuras) {
    for (int j = 0; j < NumeroFiguras; ++j)
        figuras[j + 1] = casillas[j]->isChecked() ? 1 : 0;
}

QLayout* DialogoFiltro::crearPie(QWidget* izquierda) {
    auto* pie = new QHBoxLayout;
    // With a null izquierda the footer is only the stretch and "&Volver" on the right.
    if (izquierda) pie->addWidget(izquierda);
    pie->addStretch();
    pie->addWidget(cmdVolver);
    return pie;
}
