/*
 * Provides a window for choosing numbers on a grid and keys in a column, then generating a
 * requested number of random bets from them and saving or viewing those bets. The state lives in
 * numeros_ (indexed by number, with slot 0 unused), claves_ and generadas_. Generation and saving
 * run synchronously while the progress bar is fed through a ProgresoVentana. During that time,
 * generando_ makes every click handler return at once and HabilitarControles turns the controls
 * off. Generar checks the input with ComprobarGenerador, builds the bets with
 * GenerarApuestasAleatorias, and then immediately offers to save them.
 */
#include "frmGeneradorApuestas.h"

#include "EstiloEvaluacion.h"
#include "ProgresoVentana.h"
#include "evaluacion/GeneradorApuestas.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/GuardarApuestas.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/FiltroTeclas.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaNumeros.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

// Color de la celda marcada (rojo claro, como en la principal).
const QColor ColorMarca(255, 128, 128);

// The view is always written to this one file name, so each view overwrites the previous one.
QString NombreVistaGeneradas() {
    return QStringLiteral("SORTIVEX_ALEATORIAS.txt");
}

} // namespace

frmGeneradorApuestas::frmGeneradorApuestas(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmGeneradorApuestas"));
    setWindowTitle(QStringLiteral("GENERAR APUESTAS ALEATORIAS POR NUMEROS"));
    setStyleSheet(EstiloEvaluacion(objectName()) +
                  QStringLiteral("QLineEdit { background: white; border: 1px solid rgb(190, 140, 90);"
                                 " border-radius: 3px; padding: 2px 4px; }"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->setSpacing(8);

    auto* fraNumeros = new QGroupBox(QStringLiteral("Números"), this);
    auto* numeros = new QVBoxLayout(fraNumeros);
    auto* cuentas = new QHBoxLayout;
    lblTipoCombinacion = RotuloNegrita(QStringLiteral("0 Números"), fraNumeros);
    lblTipoCombinacion->setObjectName(QStringLiteral("lblTipoCombinacion"));
    lblApuestasIniciales = RotuloNegrita(QStringLiteral("0 Apuestas"), fraNumeros);
    lblApuestasIniciales->setObjectName(QStringLiteral("lblApuestasIniciales"));
    cuentas->addWidget(lblTipoCombinacion);
    cuentas->addStretch();
    cuentas->addWidget(lblApuestasIniciales);
    numeros->addLayout(cuentas);

    auto* rejillas = new QHBoxLayout;
    rejilla = new RejillaNumeros(fraNumeros);
    // Aquí solo hay "Inicializa todos los números": sin conmutadores de fila y de columna.
    for (ImagenBoton* imagen : rejilla->imgINIFila)
        imagen->hide();
    // The column toggles keep their size while hidden, so the grid stays where it would be with
    // them. The row toggles are hidden without that setting and free their space. Only the grid's
    // own "initialise" signal is still connected.
    for (ImagenBoton* imagen : rejilla->imgINIColumna) {
        QSizePolicy politica = imagen->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        imagen->setSizePolicy(politica);
        imagen->hide();
    }
    rejilla->imgALLNumeros->hide();
    columnaClaves = new ColumnaClaves(fraNumeros);
    for (Celda* celda : rejilla->lblNumero)
        celda->ponerColorMarca(ColorMarca);
    for (Celda* celda : columnaClaves->lblClave)
        celda->ponerColorMarca(ColorMarca);
    rejillas->addStretch();
    rejillas->addWidget(rejilla, 0, Qt::AlignTop);
    rejillas->addSpacing(10);
    rejillas->addWidget(columnaClaves, 0, Qt::AlignTop);
    rejillas->addStretch();
    numeros->addLayout(rejillas);

    auto* azar = new QHBoxLayout;
    cboNumeros = new QComboBox(fraNumeros);
    cboNumeros->setObjectName(QStringLiteral("cboNumeros"));
    for (int i = 1; i <= NumerosJuego; ++i)
        cboNumeros->addItem(QString::number(i));
    // Index 4 is the item "5". Azar uses the current index plus one as the number of random
    // numbers to mark.
    cboNumeros->setCurrentIndex(4);
    cmdAzar = new QPushButton(QStringLiteral("Azar"), fraNumeros);
    cmdAzar->setObjectName(QStringLiteral("cmdAzar"));
    cmdAzar->setToolTip(QStringLiteral("Genera X números al azar"));
    cmdAzar->setAutoDefault(false);
    azar->addStretch();
    azar->addWidget(cboNumeros);
    azar->addWidget(cmdAzar);
    azar->addStretch();
    numeros->addLayout(azar);
    capa->addWidget(fraNumeros);

    auto* fraGenerar = new QGroupBox(QStringLiteral("Generar"), this);
    auto* generar = new QVBoxLayout(fraGenerar);
    auto* linea = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Nº Apuestas a Generar :"), fraGenerar);
    txtApuestas = new QLineEdit(QStringLiteral("1"), fraGenerar);
    txtApuestas->setObjectName(QStringLiteral("txtApuestas"));
    // The field accepts up to 8 characters. Its width is fixed to nine digit widths plus 16 pixels
    // so the longest entry fits.
    txtApuestas->setMaxLength(8);
    txtApuestas->setAlignment(Qt::AlignRight);
    txtApuestas->setFixedWidth(txtApuestas->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) +
                               16);
    new FiltroTeclas(txtApuestas, 1);
    rotulo->setBuddy(txtApuestas);
    cmdGenerar = new QPushButton(QStringLiteral("&Generar"), fraGenerar);
    cmdGenerar->setObjectName(QStringLiteral("cmdGenerar"));
    cmdGenerar->setAutoDefault(false);
    cmdGenerar->setMinimumWidth(100);
    linea->addWidget(rotulo);
    linea->addWidget(txtApuestas);
    linea->addStretch();
    linea->addWidget(cmdGenerar);
    generar->addLayout(linea);
    // La tira de progreso: blanca y vacía en reposo.
    lblProgressBar = new QProgressBar(fraGenerar);
    lblProgressBar->setObjectName(QStringLiteral("lblProgressBar"));
    lblProgressBar->setRange(0, 100);
    lblProgressBar->setValue(0);
    lblProgressBar->setTextVisible(false);
    lblProgressBar->setFixedHeight(12);
    lblProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar { background: white; border: 1px solid rgb(190, 140, 90);"
                       " border-radius: 3px; } QProgressBar::chunk { background: rgb(200, 90, 30); }"));
    generar->addWidget(lblProgressBar);
    auto* resultado = new QHBoxLayout;
    lblGeneradas = new QLabel(fraGenerar);
    lblGeneradas->setObjectName(QStringLiteral("lblGeneradas"));
    cmdGuardar = new ImagenBoton(QStringLiteral(":/iconos/guardar.svg"),
                                 QStringLiteral("Guardar en modo ASCII(texto) las apuestas"), 24, fraGenerar);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdVerBloc =
        new ImagenBoton(QStringLiteral(":/iconos/bloc.svg"),
                        QStringLiteral("Ver las apuestas generadas en el Bloc de Notas"), 24, fraGenerar);
    cmdVerBloc->setObjectName(QStringLiteral("cmdVerBloc"));
    resultado->addWidget(lblGeneradas, 1);
    resultado->addWidget(cmdGuardar);
    resultado->addWidget(cmdVerBloc);
    generar->addLayout(resultado);
    capa->addWidget(fraGenerar);

    auto* pie = new QHBoxLayout;
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);
    cmdVolver->setMinimumWidth(100);
    pie->addStretch();
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(rejilla, &RejillaNumeros::numeroPulsado, this, &frmGeneradorApuestas::PulsarNumero);
    connect(rejilla, &RejillaNumeros::inicializarPulsado, this, &frmGeneradorApuestas::InicializarNumeros);
    connect(columnaClaves, &ColumnaClaves::clavePulsada, this, &frmGeneradorApuestas::PulsarClave);
    connect(cmdAzar, &QPushButton::clicked, this, &frmGeneradorApuestas::Azar);
    connect(cmdGenerar, &QPushButton::clicked, this, &frmGeneradorApuestas::Generar);
    connect(cmdGuardar, &ImagenBoton::pulsada, this, &frmGeneradorApuestas::GuardarGeneradas);
    connect(cmdVerBloc, &ImagenBoton::pulsada, this, &frmGeneradorApuestas::VerGeneradas);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    cerrarComo(cmdVolver);

    // Shows the starting counts of zero. With generadas_ empty, the save and view images start
    // disabled.
    Contadores();
    HabilitarControles(true);
}

// Ignores out-of-range numbers and clicks during a run. Each click flips one number, repaints the
// grid and recounts.
void frmGeneradorApuestas::PulsarNumero(int numero) {
    if (generando_ || numero < 1 || numero > NumerosJuego) return;
    numeros_[static_cast<std::size_t>(numero)] = !numeros_[static_cast<std::size_t>(numero)];
    rejilla->pintar(numeros_);
    Contadores();
}

// Keys only flip and repaint; they do not change the number or bet counts.
void frmGeneradorApuestas::PulsarClave(int clave) {
    if (generando_ || clave < 0 || clave > 9) return;
    claves_[static_cast<std::size_t>(clave)] = !claves_[static_cast<std::size_t>(clave)];
    columnaClaves->pintar(claves_);
}

void frmGeneradorApuestas::InicializarNumeros() {
    if (generando_) return;
    numeros_.fill(false);
    rejilla->pintar(numeros_);
    Contadores();
}

// Replaces the whole number selection with index + 1 random numbers drawn with the session's
// generator and semilla. The key selection is left untouched.
void frmGeneradorApuestas::Azar() {
    if (generando_) return;
    numeros_ = NumerosAlAzar(cboNumeros->currentIndex() + 1, sesion_.aleatorio, semilla);
    rejilla->pintar(numeros_);
    Contadores();
}

void frmGeneradorApuestas::Contadores() {
    // Counting starts at index 1 because slot 0 never stands for a number. For example, 7 marked
    // numbers give C(7, 5) = 21 bets.
    const int n = static_cast<int>(std::count(numeros_.begin() + 1, numeros_.end(), true));
    lblTipoCombinacion->setText(QString::number(n) + QStringLiteral(" Números"));
    lblApuestasIniciales->setText(Formato::cuenta(Binomial(n, 5)) + QStringLiteral(" Apuestas"));
}

void frmGeneradorApuestas::HabilitarControles(bool habilitar) {
    cmdGenerar->setEnabled(habilitar);
    txtApuestas->setEnabled(habilitar);
    cmdVolver->setEnabled(habilitar);
    cmdAzar->setEnabled(habilitar);
    cboNumeros->setEnabled(habilitar);
    rejilla->habilitarCeldas(habilitar);
    columnaClaves->habilitarCeldas(habilitar);
    // Save and view are only enabled when controls are being enabled and at least one bet has been
    // generated.
    const bool hay = habilitar && generadas_.filas() > 0;
    cmdGuardar->setEnabled(hay);
    cmdVerBloc->setEnabled(hay);
}

// ComprobarGenerador checks the numbers, the keys and the typed count. On success it supplies the
// key and the bet count. On failure its message type and text are shown and nothing changes.
void frmGeneradorApuestas::Generar() {
    if (generando_) return;
    const ComprobacionGenerador comprobacion = ComprobarGenerador(numeros_, claves_, txtApuestas->text());
    if (!comprobacion.valida) {
        interaccion_.mostrar(comprobacion.tipo, comprobacion.texto);
        return;
    }
    generando_ = true;
    HabilitarControles(false);
    lblProgressBar->setValue(0);
    lblGeneradas->setText(QStringLiteral("Generando ..."));
    ProgresoVentana progreso;
    progreso.alPorcentaje = [this](int valor) { lblProgressBar->setValue(valor); };
    // Lets the disabled controls and "Generando ..." paint before the generation starts.
    QCoreApplication::processEvents();

    std::vector<std::uint8_t> marcados;
    for (int n = 1; n <= NumerosJuego; ++n)
        if (numeros_[static_cast<std::size_t>(n)]) marcados.push_back(static_cast<std::uint8_t>(n));
    QString fallo;
    try {
        generadas_ = GenerarApuestasAleatorias(marcados, comprobacion.clave, comprobacion.apuestas,
                                               sesion_.aleatorio, semilla, progreso);
    } catch (const std::exception& e) {
        // A failed run leaves an empty table, which keeps the save and view images disabled.
        generadas_ = TablaApuestas(6);
        fallo = QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
    }
    lblProgressBar->setValue(0);
    generando_ = false;
    HabilitarControles(true);
    if (!fallo.isEmpty()) {
        lblGeneradas->clear();
        interaccion_.error(fallo);
        return;
    }
    lblGeneradas->setText(Formato::cuenta(generadas_.filas()) +
                          QStringLiteral(" apuestas generadas con la clave ") +
                          QString::number(comprobacion.clave));
    // The save dialog opens straight away. Cancelling it keeps the generated bets, which can still
    // be saved or viewed later.
    GuardarGeneradas();
}

void frmGeneradorApuestas::GuardarGeneradas() {
    if (generando_ || generadas_.filas() == 0) return;
    sesion_.IndiceFiltroDialogo = 1;
    QString ruta = GuardarFicheroDialogo(sesion_, interaccion_, FiltrosDialogoAscii(),
                                         QStringLiteral("Aleatorias.txt"), TituloGuardarApuestas());
    if (ruta.isEmpty()) return;
    // When the chosen name has no extension, ".txt" is appended; for example, "Aleatorias" becomes
    // "Aleatorias.txt".
    if (QFileInfo(NombreDeRuta(ruta)).suffix().isEmpty()) ruta += QStringLiteral(".txt");
    // generando_ is set during the write as well, so the other handlers ignore input until the
    // file is written.
    generando_ = true;
    HabilitarControles(false);
    ProgresoVentana progreso;
    progreso.alPorcentaje = [this](int valor) { lblProgressBar->setValue(valor); };
    const QString fallo = EscribirApuestas(ruta, generadas_, progreso);
    lblProgressBar->setValue(0);
    generando_ = false;
    HabilitarControles(true);
    if (!fallo.isEmpty()) {
        interaccion_.error(Mensaje(7) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
        return;
    }
    interaccion_.ficheroEscrito(ruta);
}

// Writes to the fixed view file and opens it. This ProgresoVentana has no alPorcentaje, so the bar
// does not move. A failed write or open shows message 8, adding the write error only when there is
// one.
void frmGeneradorApuestas::VerGeneradas() {
    if (generando_ || generadas_.filas() == 0) return;
    const QString ruta = Carpetas::fichero(NombreVistaGeneradas());
    ProgresoVentana progreso;
    const QString fallo = EscribirApuestas(ruta, generadas_, progreso);
    if (!fallo.isEmpty() || !interaccion_.abrirDocumento(ruta))
        interaccion_.error(
            Mensaje(8) + (fallo.isEmpty() ? QString() : QStringLiteral(" (") + fallo + QStringLiteral(")")));
}
