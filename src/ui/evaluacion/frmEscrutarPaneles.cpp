// Construcción de los paneles del escrutador.
#include "frmEscrutar.h"

#include "ColoresEscrutador.h"

#include "EstiloEvaluacion.h"
#include "ProgresoVentana.h"
#include "evaluacion/InformeEscrutinio.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/Informes.h"
#include "ficheros/LecturaApuestas.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/FiltroTeclas.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaNumeros.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

using namespace escrutador;

namespace {

// Every bet and hit cell gets the same fixed size, wide enough for two digits plus padding, so the
// grid never shifts as values change.
QLabel* CeldaBoleto(QWidget* padre, const QString& nombre) {
    auto* celda = new QLabel(padre);
    celda->setObjectName(nombre);
    celda->setAlignment(Qt::AlignCenter);
    QFont letra = celda->font();
    letra.setBold(true);
    celda->setFont(letra);
    // The size comes from the font metrics of the cell's own bold font, so it follows the system
    // font size.
    celda->setFixedSize(celda->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 22,
                        celda->fontMetrics().height() + 8);
    PintarFondo(celda, Qt::white);
    return celda;
}

QPushButton* Boton(const QString& texto, QWidget* padre, const char* nombre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    // Auto-default is off so a button that has the focus does not take Enter as a click; in the
    // ticket box, Enter is handled by `eventFilter` instead.
    boton->setAutoDefault(false);
    return boton;
}

} // namespace

frmEscrutar::frmEscrutar(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmEscrutar"));
    setWindowTitle(QStringLiteral("ESCRUTADOR"));
    setStyleSheet(EstiloEvaluacion(objectName()));
    // The layout puts the winning combination on the left, the source and tickets in the centre
    // (the tickets panel stretches) and the premiums on the right.
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->setSpacing(8);
    capa->addWidget(CrearGanadora());
    auto* centro = new QVBoxLayout;
    centro->setSpacing(8);
    centro->addWidget(CrearOrigen());
    centro->addWidget(CrearBoleto(), 1);
    capa->addLayout(centro);
    capa->addWidget(CrearPremios());
    // `SetFixedSize` fixes the window to the size its contents ask for, so it cannot be resized.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // The timer fires every 5 ms while `Escrutar` runs and recolours the busy label through
    // `CambiarColorEscrutando`.
    temporizador_.setInterval(5);
    connect(&temporizador_, &QTimer::timeout, this, &frmEscrutar::CambiarColorEscrutando);
    aleatorio_.sembrarConReloj();
    // These calls give the start-up state of blank columns and arrows set from ticket 1, before
    // any scan has run.
    LimpiarColumnas();
    ActualizarNavegacion();
}

QWidget* frmEscrutar::CrearGanadora() {
    auto* marco = new QGroupBox(QStringLiteral("Combinación ganadora"), this);
    auto* capa = new QVBoxLayout(marco);
    auto* titulo = RotuloNegrita(QStringLiteral("  Números Ganadores"), marco);
    titulo->setAlignment(Qt::AlignCenter);
    capa->addWidget(titulo);
    auto* rejillas = new QHBoxLayout;
    rejilla = new RejillaNumeros(marco);
    // Aquí solo se usa la imagen de inicializar: las de filas, columnas y "todos" sobran.
    for (auto* imagen : rejilla->imgINIFila)
        imagen->hide();
    for (auto* imagen : rejilla->imgINIColumna)
        imagen->hide();
    rejilla->imgALLNumeros->hide();
    columnaClaves = new ColumnaClaves(marco);
    rejillas->addWidget(rejilla);
    rejillas->addSpacing(10);
    rejillas->addWidget(columnaClaves);
    capa->addLayout(rejillas);
    auto* azar = new QHBoxLayout;
    cmdAlAzar = Boton(QStringLiteral("&Al Azar"), marco, "cmdAlAzar");
    cmdAlAzar->setToolTip(QStringLiteral("Genera automáticamente una combinación ganadora"));
    chkNumeros = new QCheckBox(QStringLiteral("Números"), marco);
    chkNumeros->setObjectName(QStringLiteral("chkNumeros"));
    chkClave = new QCheckBox(QStringLiteral("Clave"), marco);
    chkClave->setObjectName(QStringLiteral("chkClave"));
    // Both boxes start checked, so Al Azar draws both the numbers and the key unless one is
    // unticked.
    for (QCheckBox* casilla : {chkNumeros, chkClave}) {
        casilla->setChecked(true);
        casilla->setToolTip(QStringLiteral("Activa/desactiva la generación al azar"));
    }
    azar->addWidget(cmdAlAzar);
    azar->addWidget(chkNumeros);
    azar->addWidget(chkClave);
    capa->addLayout(azar);
    capa->addStretch();

    // A click only toggles the mark and updates the session combination; scanning waits for
    // Escrutar, Al Azar or a change of mode or list.
    connect(rejilla, &RejillaNumeros::numeroPulsado, this, &frmEscrutar::PulsarNumero);
    connect(rejilla, &RejillaNumeros::inicializarPulsado, this, &frmEscrutar::InicializarNumeros);
    connect(columnaClaves, &ColumnaClaves::clavePulsada, this, &frmEscrutar::PulsarClave);
    connect(cmdAlAzar, &QPushButton::clicked, this, &frmEscrutar::AlAzar);
    return marco;
}

QWidget* frmEscrutar::CrearOrigen() {
    auto* marco = new QGroupBox(QStringLiteral("Apuestas a escrutar"), this);
    auto* rejillaOrigen = new QGridLayout(marco);
    rejillaOrigen->setHorizontalSpacing(6);
    // Row i of the grid holds mode i, and each radio button passes its own index to `ElegirModo`.
    const QString titulos[2] = {QStringLiteral("Combinación actual : "),
                                QStringLiteral("Combinación nueva : ")};
    for (int i = 0; i < 2; ++i) {
        optModo[i] = new QRadioButton(titulos[i], marco);
        optModo[i]->setObjectName(QStringLiteral("optModo(%1)").arg(i));
        rejillaOrigen->addWidget(optModo[i], i, 0);
        connect(optModo[i], &QRadioButton::clicked, this, [this, i] { ElegirModo(i); });
    }
    lblApuCombinacionActual = RotuloNegrita(QStringLiteral("0"), marco);
    lblApuCombinacionActual->setObjectName(QStringLiteral("lblApuCombinacionActual"));
    lblApuCombinacionNueva = RotuloNegrita(QStringLiteral("0"), marco);
    lblApuCombinacionNueva->setObjectName(QStringLiteral("lblApuCombinacionNueva"));
    lblModo = {lblApuCombinacionActual, lblApuCombinacionNueva};
    for (QLabel* cuenta : lblModo)
        cuenta->setMinimumWidth(cuenta->fontMetrics().horizontalAdvance(QStringLiteral("3.162.510")) + 6);
    rejillaOrigen->addWidget(lblApuCombinacionActual, 0, 1);
    rejillaOrigen->addWidget(lblApuCombinacionNueva, 1, 1);
    txtFicheroASCII = new QLineEdit(marco);
    txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
    // The file box is read-only; it shows the name of the imported file, and its tooltip holds the
    // full path.
    txtFicheroASCII->setReadOnly(true);
    rejillaOrigen->addWidget(txtFicheroASCII, 1, 2);
    cmdDesdeFichero = Boton(QStringLiteral("Ascii"), marco, "cmdDesdeFichero");
    cmdDesdeFichero->setIcon(QIcon(QStringLiteral(":/iconos/ascii.svg")));
    cmdDesdeFichero->setToolTip(QStringLiteral("Abrir una combinación en ASCII"));
    rejillaOrigen->addWidget(cmdDesdeFichero, 1, 3);
    rejillaOrigen->setColumnStretch(2, 1);
    // The window starts in mode 0 with the file controls off. `Activar` switches to mode 1 when
    // there are no current bets.
    optModo[0]->setChecked(true);
    txtFicheroASCII->setEnabled(false);
    cmdDesdeFichero->setEnabled(false);
    connect(cmdDesdeFichero, &QPushButton::clicked, this, &frmEscrutar::ImportarAscii);
    return marco;
}

QWidget* frmEscrutar::CrearBoleto() {
    auto* marco = new QGroupBox(QStringLiteral("Boletos"), this);
    auto* capa = new QVBoxLayout(marco);
    auto* navegacion = new QHBoxLayout;
    lblNumeroBoleto = RotuloNegrita(QStringLiteral("Boleto : 1"), marco);
    lblNumeroBoleto->setObjectName(QStringLiteral("lblNumeroBoleto"));
    lblNumeroBoleto->setMinimumWidth(
        lblNumeroBoleto->fontMetrics().horizontalAdvance(QStringLiteral("Boleto : 527085")) + 6);
    navegacion->addWidget(lblNumeroBoleto);
    cmdPrimero = Boton(QStringLiteral("<<"), marco, "cmdPrimero");
    cmdPrimero->setToolTip(QStringLiteral("Boleto primero"));
    cmdAnterior = Boton(QStringLiteral("<"), marco, "cmdAnterior");
    cmdAnterior->setToolTip(QStringLiteral("Retroceder boleto"));
    cmdSiguiente = Boton(QStringLiteral(">"), marco, "cmdSiguiente");
    cmdSiguiente->setToolTip(QStringLiteral("Avanzar boleto"));
    cmdUltimo = Boton(QStringLiteral(">>"), marco, "cmdUltimo");
    cmdUltimo->setToolTip(QStringLiteral("Boleto último"));
    for (QPushButton* boton : {cmdPrimero, cmdAnterior, cmdSiguiente, cmdUltimo}) {
        boton->setFixedWidth(boton->fontMetrics().horizontalAdvance(QStringLiteral("<<")) + 24);
        navegacion->addWidget(boton);
    }
    navegacion->addStretch();
    navegacion->addWidget(new QLabel(QStringLiteral("Ir Nº Boleto :"), marco));
    txtIrBoleto = new QLineEdit(QStringLiteral("1"), marco);
    txtIrBoleto->setObjectName(QStringLiteral("txtIrBoleto"));
    txtIrBoleto->setMaxLength(8);
    txtIrBoleto->setAlignment(Qt::AlignRight);
    txtIrBoleto->setFixedWidth(txtIrBoleto->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 14);
    // Installing the filter on the window is what lets `eventFilter` catch Enter in this box.
    new FiltroTeclas(txtIrBoleto, 17);
    txtIrBoleto->installEventFilter(this);
    navegacion->addWidget(txtIrBoleto);
    capa->addLayout(navegacion);

    // Seis columnas de apuestas: número de apuesta, cinco números, clave y los aciertos "n + e".
    auto* columnas = new QGridLayout;
    columnas->setHorizontalSpacing(8);
    columnas->setVerticalSpacing(3);
    auto* numeros = RotuloNegrita(QStringLiteral("Números"), marco);
    auto* clave = RotuloNegrita(QStringLiteral("Clave"), marco);
    auto* premios = RotuloNegrita(QStringLiteral("Premios"), marco);
    // The grid rows are: 0 for bet numbers, 1 to 5 for the five numbers, 6 for the key, 7 an empty
    // row of 8 px, and 8 to 10 for number hits, "+" and key hits.
    columnas->addWidget(numeros, 1, 0, 5, 1, Qt::AlignRight | Qt::AlignVCenter);
    columnas->addWidget(clave, 6, 0, Qt::AlignRight | Qt::AlignVCenter);
    columnas->addWidget(premios, 8, 0, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    columnas->setRowMinimumHeight(7, 8);
    for (int c = 0; c < 6; ++c) {
        lblNuApuesta[c] = new QLabel(marco);
        lblNuApuesta[c]->setObjectName(QStringLiteral("lblNuApuesta(%1)").arg(c));
        lblNuApuesta[c]->setAlignment(Qt::AlignCenter);
        lblNuApuesta[c]->setStyleSheet(QStringLiteral("color: rgb(130, 60, 10);"));
        // Ancho del mayor número de apuesta posible: la columna no cambia al avanzar de boleto.
        lblNuApuesta[c]->setMinimumWidth(
            lblNuApuesta[c]->fontMetrics().horizontalAdvance(QStringLiteral("3162510")) + 4);
        columnas->addWidget(lblNuApuesta[c], 0, 1 + c);
        for (int r = 0; r < 6; ++r) {
            // Cell 6*c + r is row r of bet column c, the same index `MostrarBoleto` uses. For
            // example, the key of the third column is cell 17.
            auto* celda = CeldaBoleto(marco, QStringLiteral("lblColumna(%1)").arg(6 * c + r));
            lblColumna[static_cast<std::size_t>(6 * c + r)] = celda;
            columnas->addWidget(celda, 1 + r, 1 + c, Qt::AlignCenter);
        }
        lblAciertosN[c] = CeldaBoleto(marco, QStringLiteral("lblAciertosN(%1)").arg(c));
        lblAciertosE[c] = CeldaBoleto(marco, QStringLiteral("lblAciertosE(%1)").arg(c));
        auto* mas = RotuloNegrita(QStringLiteral("+"), marco);
        columnas->addWidget(lblAciertosN[c], 8, 1 + c, Qt::AlignCenter);
        columnas->addWidget(mas, 9, 1 + c, Qt::AlignCenter);
        columnas->addWidget(lblAciertosE[c], 10, 1 + c, Qt::AlignCenter);
    }
    capa->addLayout(columnas);
    capa->addStretch();

    lblEscrutando = new QLabel(QStringLiteral("Escrutando ..."), marco);
    lblEscrutando->setObjectName(QStringLiteral("lblEscrutando"));
    QFont letra = lblEscrutando->font();
    letra.setBold(true);
    // The busy label is 1.4 times the normal size.
    letra.setPointSizeF(letra.pointSizeF() * 1.4);
    lblEscrutando->setFont(letra);
    lblEscrutando->setAlignment(Qt::AlignCenter);
    QSizePolicy politica = lblEscrutando->sizePolicy();
    // The label keeps its space when hidden, so showing it during a scan does not move the panels.
    politica.setRetainSizeWhenHidden(true);
    lblEscrutando->setSizePolicy(politica);
    lblEscrutando->setStyleSheet(QStringLiteral("color: %1;").arg(AzulEscrutando.name()));
    lblEscrutando->hide();
    capa->addWidget(lblEscrutando);

    connect(cmdPrimero, &QPushButton::clicked, this, [this] { IrABoleto(1); });
    // The last ticket comes from the result's ticket count. With no bets this is 0 and `IrABoleto`
    // ignores it.
    connect(cmdUltimo, &QPushButton::clicked, this, [this] { IrABoleto(numeroBoletos()); });
    connect(cmdAnterior, &QPushButton::clicked, this, [this] {
        if (boleto_ > 1) IrABoleto(boleto_ - 1);
    });
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] {
        // The same bounds as `ActualizarNavegacion` are checked here, so a click never steps
        // outside the list.
        if (ApuestasPorBoleto * boleto_ < resultado_.apuestas) IrABoleto(boleto_ + 1);
    });
    return marco;
}

QWidget* frmEscrutar::CrearPremios() {
    auto* marco = new QGroupBox(QStringLiteral("Resumen de Premios"), this);
    auto* capa = new QVBoxLayout(marco);
    txtPremios = new QPlainTextEdit(marco);
    txtPremios->setObjectName(QStringLiteral("txtPremios"));
    txtPremios->setReadOnly(true);
    txtPremios->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A monospaced font keeps the columns of the premium summary aligned.
    QFont letra(QStringLiteral("Courier New"), 9);
    letra.setStyleHint(QFont::Monospace);
    txtPremios->setFont(letra);
    const QFontMetrics medidas(letra);
    // The width fits the widest summary line, a first-category count of 3,162,510, plus a margin.
    txtPremios->setMinimumWidth(medidas.horizontalAdvance(QStringLiteral("Categ. 1ª (5+1) : 3162510")) + 30);
    // Las diecisiete líneas del resumen a la vista, sin barra de desplazamiento.
    txtPremios->setMinimumHeight(medidas.lineSpacing() * 17 + 2 * txtPremios->frameWidth() +
                                 2 * static_cast<int>(txtPremios->document()->documentMargin()) + 12);
    capa->addWidget(txtPremios, 1);

    cmdEscrutar = Boton(QStringLiteral("&Escrutar"), marco, "cmdEscrutar");
    cmdImprimir = Boton(QStringLiteral("&Imprimir"), marco, "cmdImprimir");
    cmdImprimir->setIcon(QIcon(QStringLiteral(":/iconos/imprimir.svg")));
    cmdPDF = Boton(QStringLiteral("&PDF"), marco, "cmdPDF");
    cmdPDF->setIcon(QIcon(QStringLiteral(":/iconos/informe.svg")));
    cmdPDF->setToolTip(QStringLiteral("Imprimir informe de apuestas detallado"));
    cmdVerResumenNotePad =
        new ImagenBoton(QStringLiteral(":/iconos/bloc.svg"),
                        QStringLiteral("Ver Resumen de Premios en el Bloc de Notas"), 26, marco);
    cmdVerResumenNotePad->setObjectName(QStringLiteral("cmdVerResumenNotePad"));
    cmdInformeTexto =
        new ImagenBoton(QStringLiteral(":/iconos/informe.svg"),
                        QStringLiteral("Ver informe de apuestas detallado en el Bloc de Notas"), 26, marco);
    cmdInformeTexto->setObjectName(QStringLiteral("cmdInformeTexto"));
    cmdVolver = Boton(QStringLiteral("&Volver"), marco, "cmdVolver");
    auto* fila = new QHBoxLayout;
    fila->addWidget(cmdImprimir);
    fila->addWidget(cmdPDF);
    fila->addWidget(cmdVerResumenNotePad);
    fila->addWidget(cmdInformeTexto);
    capa->addWidget(cmdEscrutar);
    cmdHistorico = Boton(QStringLiteral("&Histórico"), marco, "cmdHistorico");
    cmdHistorico->setToolTip(QStringLiteral("Escruta las apuestas contra cada sorteo del histórico"));
    capa->addWidget(cmdHistorico);
    // Histórico scans the same bets as the other actions, one scan per draw of the chosen period.
    connect(cmdHistorico, &QPushButton::clicked, this, &frmEscrutar::Historico);
    capa->addLayout(fila);
    capa->addSpacing(6);
    capa->addWidget(cmdVolver);

    connect(cmdEscrutar, &QPushButton::clicked, this, &frmEscrutar::Escrutar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmEscrutar::Imprimir);
    connect(cmdPDF, &QPushButton::clicked, this, &frmEscrutar::InformeDetallado);
    connect(cmdVerResumenNotePad, &ImagenBoton::pulsada, this, &frmEscrutar::VerResumenNotePad);
    connect(cmdInformeTexto, &ImagenBoton::pulsada, this, &frmEscrutar::InformeDetalladoTexto);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    // Volver is wired to `cerrar` and also passed to `cerrarComo`.
    cerrarComo(cmdVolver);
    return marco;
}
