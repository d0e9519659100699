/*
 * Builds a modal window that measures how the session's current bets (SistemaReducido) cover one
 * of three systems: the total system of the marked numbers, an imported system or a conditioned
 * system. The radio buttons and their clickable titles call ElegirSistema, which stores the choice
 * in sistema_ and clears every result. Calcular runs the chosen calculation synchronously, passing
 * a stack ProgresoVentana whose alPorcentaje moves the progress bar. Detener sets that object's
 * detener flag through progreso_, which points to it only during the run. A complete run is drawn
 * by Mostrar from tabla_. The report, PDF and save actions refuse to run while lblApu[5] is empty,
 * which is the case until a complete run is shown.
 */
#include "frmGarantiasTOTAL.h"

#include "EstiloEvaluacion.h"
#include "ProgresoVentana.h"
#include "evaluacion/InformeGarantias.h"
#include "ficheros/DialogosFichero.h"
#include "impresion/InformePdf.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <exception>

namespace {

// Indexed by SistemaTotal, SistemaImportado and SistemaCondicionado (0..2). TituloSistema appends
// each system's bet count to these texts.
const char* const Titulos[3] = {"Garantías sobre el SISTEMA TOTAL", "Garantías sobre el SISTEMA IMPORTADO",
                                "Garantías sobre el SISTEMA CONDICIONADO"};

// Nombre del control de la fila de mejor acierto b: las filas 5..1 llevan 6..2 y la fila 0 lleva 0.
int SufijoFila(int b) {
    return b == 0 ? 0 : b + 1;
}

// The minimum width comes from a sample of the widest expected content plus 24 pixels. Cells
// therefore keep their width whether they are empty or filled, and the grid does not shift when
// results arrive.
QLabel* CeldaResultado(QWidget* padre, const QString& nombre, const QString& muestra) {
    auto* celda = new QLabel(padre);
    celda->setObjectName(nombre);
    celda->setAlignment(Qt::AlignCenter);
    celda->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(190, 140, 90);"
                                        " border-radius: 3px; padding: 2px 4px;"));
    celda->setMinimumWidth(celda->fontMetrics().horizontalAdvance(muestra) + 24);
    return celda;
}

} // namespace

frmGarantiasTOTAL::frmGarantiasTOTAL(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmGarantiasTOTAL"));
    setWindowTitle(QStringLiteral("Cálculo de Garantías y de Porcentajes sólo sobre Números"));
    setStyleSheet(EstiloEvaluacion(objectName()));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->setSpacing(8);

    // Sistema de resultados.
    auto* fraSistema = new QGroupBox(QStringLiteral("Sistema"), this);
    auto* sistemas = new QGridLayout(fraSistema);
    sistemas->setHorizontalSpacing(6);
    // Each row pairs a radio button with a clickable title. A click on the title is ignored while
    // its radio is disabled, so the imported system cannot be chosen through its title when the
    // bets were not loaded from a file.
    for (int i = 0; i < 3; ++i) {
        optTipoGarantias[i] = new QRadioButton(fraSistema);
        optTipoGarantias[i]->setObjectName(QStringLiteral("optTipoGarantias(%1)").arg(i));
        lbltitulo[i] = new EtiquetaPulsable(QString::fromUtf8(Titulos[i]), fraSistema);
        lbltitulo[i]->setObjectName(QStringLiteral("lbltitulo(%1)").arg(i));
        sistemas->addWidget(optTipoGarantias[i], i, 0);
        sistemas->addWidget(lbltitulo[i], i, 1);
        connect(optTipoGarantias[i], &QRadioButton::clicked, this, [this, i] { ElegirSistema(i); });
        connect(lbltitulo[i], &EtiquetaPulsable::pulsada, this, [this, i] {
            if (optTipoGarantias[i]->isEnabled()) ElegirSistema(i);
        });
    }
    cboTipoGarantias = new QComboBox(fraSistema);
    cboTipoGarantias->setObjectName(QStringLiteral("cboTipoGarantias"));
    cboTipoGarantias->addItem(QStringLiteral("Todas"));
    for (int k = 1; k <= 5; ++k)
        cboTipoGarantias->addItem(QStringLiteral("si ") + QString::number(k) + QStringLiteral(" Aciertos"));
    // The item index equals the number of hits, with 0 meaning "Todas". Index 5 selects "si 5
    // Aciertos". Calcular passes this index as aciertos, and MostrarFilas passes it to
    // FilaGarantiasVisible.
    cboTipoGarantias->setCurrentIndex(5);
    QSizePolicy politica = cboTipoGarantias->sizePolicy();
    // ElegirSistema hides the combo for the imported and conditioned systems. Keeping its size
    // while hidden stops the rest of the grid from reflowing.
    politica.setRetainSizeWhenHidden(true);
    cboTipoGarantias->setSizePolicy(politica);
    sistemas->addWidget(cboTipoGarantias, 0, 2);
    sistemas->setColumnStretch(1, 1);
    lblTituloApuestas = RotuloNegrita(QString(), fraSistema);
    lblTituloApuestas->setObjectName(QStringLiteral("lblTituloApuestas"));
    sistemas->addWidget(lblTituloApuestas, 2, 2, Qt::AlignRight);
    capa->addWidget(fraSistema);

    // Resultados: una fila por mejor acierto, de 5 a 0.
    auto* fraResultados = new QGroupBox(QStringLiteral("Garantías y porcentajes"), this);
    auto* rejilla = new QGridLayout(fraResultados);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(4);
    auto* cabeceraApuestas = RotuloNegrita(QStringLiteral("Apuestas"), fraResultados);
    auto* cabeceraPorcentajes = RotuloNegrita(QStringLiteral("Porcentajes"), fraResultados);
    rejilla->addWidget(cabeceraApuestas, 0, 0, Qt::AlignCenter);
    rejilla->addWidget(cabeceraPorcentajes, 0, 1, Qt::AlignCenter);
    // Cada "de j" sobre su columna: el rótulo de una sola pieza no quedaría alineado con las celdas.
    for (int j = 5; j >= 0; --j)
        rejilla->addWidget(RotuloNegrita(QStringLiteral("de %1").arg(j), fraResultados), 0, 2 + (5 - j),
                           Qt::AlignCenter);
    // Rows run from best hit 5 down to 0: row r = 1 + (5 - b), so b = 5 lands on grid row 1 and b
    // = 0 on row 6. Column "de j" is at 2 + (5 - j), so j = 5 is column 2 and j = 0 is column 7.
    for (int b = 5; b >= 0; --b) {
        const int r = 1 + (5 - b);
        lblApu[b] = CeldaResultado(fraResultados, QStringLiteral("lblApu%1").arg(SufijoFila(b)),
                                   QStringLiteral("3162510"));
        lblPor[b] = CeldaResultado(fraResultados, QStringLiteral("lblPor%1").arg(SufijoFila(b)),
                                   QStringLiteral("100,000% 5 si 5"));
        rejilla->addWidget(lblApu[b], r, 0);
        rejilla->addWidget(lblPor[b], r, 1);
        for (int j = 5; j >= 0; --j) {
            // These object names use b + 1 and j + 1, for example lblde6_6 for b = 5, j = 5. They
            // do not follow the SufijoFila numbering used for lblApu and lblPor.
            lblde[b][j] = CeldaResultado(fraResultados, QStringLiteral("lblde%1_%2").arg(b + 1).arg(j + 1),
                                         QStringLiteral("0000-0000"));
            rejilla->addWidget(lblde[b][j], r, 2 + (5 - j));
            // Las celdas de columnas por encima del acierto de la fila no se usan nunca.
            if (j > b) lblde[b][j]->setStyleSheet(QStringLiteral("background: transparent;"));
        }
        // MostrarFilas hides whole rows. Retaining the size of hidden cells keeps the fixed-size
        // window from shrinking or jumping when the hit filter changes.
        for (QLabel* celda : {lblApu[b], lblPor[b]}) {
            QSizePolicy p = celda->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            celda->setSizePolicy(p);
        }
        for (QLabel* celda : lblde[b]) {
            QSizePolicy p = celda->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            celda->setSizePolicy(p);
        }
    }
    capa->addWidget(fraResultados);

    txtResumen = new QPlainTextEdit(this);
    txtResumen->setObjectName(QStringLiteral("txtResumen"));
    txtResumen->setReadOnly(true);
    txtResumen->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResumen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResumen->setToolTip(QStringLiteral("Información para copiar y pegar en otro lugar"));
    // The height is fixed to six text lines plus 34 pixels. Because wrapping is off and the
    // horizontal bar is always shown, long summary lines scroll sideways instead of growing the
    // box.
    txtResumen->setFixedHeight(txtResumen->fontMetrics().lineSpacing() * 6 + 34);
    capa->addWidget(txtResumen);

    auto* pie = new QHBoxLayout;
    cmdVerInformeTabulado =
        new ImagenBoton(QStringLiteral(":/iconos/bloc.svg"),
                        QStringLiteral("Ver informe de garantías en el Bloc de Notas"), 26, this);
    cmdVerInformeTabulado->setObjectName(QStringLiteral("cmdVerInformeTabulado"));
    cmdInformePdf = new ImagenBoton(QStringLiteral(":/iconos/informe.svg"),
                                    QStringLiteral("Guardar el informe de garantías en PDF"), 26, this);
    cmdInformePdf->setObjectName(QStringLiteral("cmdInformePdf"));
    cmdGuardar = new ImagenBoton(QStringLiteral(":/iconos/guardar.svg"),
                                 QStringLiteral("Guardar en modo ASCII(texto) las apuestas"), 26, this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdCalcularGarantias = new QPushButton(QStringLiteral("&Calcular"), this);
    cmdCalcularGarantias->setObjectName(QStringLiteral("cmdCalcularGarantias"));
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    for (QPushButton* boton : {cmdCalcularGarantias, cmdVolver}) {
        boton->setAutoDefault(false);
        boton->setMinimumWidth(100);
    }
    pie->addWidget(cmdVerInformeTabulado);
    pie->addWidget(cmdInformePdf);
    pie->addWidget(cmdGuardar);
    pie->addStretch();
    pie->addWidget(cmdCalcularGarantias);
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    // With SetFixedSize the window always takes the size of its layout's hint and cannot be
    // resized by the user.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Panel de progreso, encima de todo y solo mientras se calcula.
    picVentanaGarantias = new QFrame(this);
    // This frame is a child of the window but is never added to capa. It floats over the other
    // controls, and ColocarPanel sizes and centres it by hand.
    picVentanaGarantias->setObjectName(QStringLiteral("picVentanaGarantias"));
    picVentanaGarantias->setAutoFillBackground(true);
    picVentanaGarantias->setStyleSheet(QStringLiteral(
        "#picVentanaGarantias { background: rgb(255, 248, 236); border: 2px solid rgb(170, 120, 70);"
        " border-radius: 8px; }"));
    auto* panel = new QGridLayout(picVentanaGarantias);
    panel->setContentsMargins(20, 14, 20, 14);
    auto* tituloPanel =
        RotuloNegrita(QStringLiteral("Calculando garantías y porcentajes ..."), picVentanaGarantias);
    QFont letra = tituloPanel->font();
    letra.setPointSizeF(letra.pointSizeF() * 1.3);
    tituloPanel->setFont(letra);
    panel->addWidget(tituloPanel, 0, 0);
    lblProgressBar = new QProgressBar(picVentanaGarantias);
    lblProgressBar->setObjectName(QStringLiteral("lblProgressBar"));
    lblProgressBar->setRange(0, 100);
    lblProgressBar->setTextVisible(false);
    lblProgressBar->setFixedHeight(16);
    lblProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar { background: white; border: 1px solid black; }"
                       " QProgressBar::chunk { background: black; }"));
    panel->addWidget(lblProgressBar, 1, 0);
    cmdStop = new ImagenBoton(QStringLiteral(":/iconos/detener.svg"), QStringLiteral("Detener el proceso"),
                              32, picVentanaGarantias);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    // The stop image spans both panel rows, beside the title and the bar.
    panel->addWidget(cmdStop, 0, 1, 2, 1, Qt::AlignCenter);
    // The panel stays hidden until Calcular shows it. Calcular hides it again before returning.
    picVentanaGarantias->hide();

    connect(cboTipoGarantias, &QComboBox::currentIndexChanged, this, &frmGarantiasTOTAL::ElegirAciertos);
    connect(cmdCalcularGarantias, &QPushButton::clicked, this, &frmGarantiasTOTAL::Calcular);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    // Con el cálculo en marcha "&Volver" está apagado: el marco para el cálculo, como la imagen de parar.
    cerrarComo([this] {
        // During a run, HabilitarControles(false) turns cmdVolver off. Its enabled state is
        // therefore the signal for whether a close request stops the calculation or closes the
        // window.
        if (cmdVolver->isEnabled())
            cmdVolver->click();
        else
            Detener();
    });
    connect(cmdStop, &ImagenBoton::pulsada, this, &frmGarantiasTOTAL::Detener);
    connect(cmdVerInformeTabulado, &ImagenBoton::pulsada, this, &frmGarantiasTOTAL::VerInformeTabulado);
    connect(cmdInformePdf, &ImagenBoton::pulsada, this, &frmGarantiasTOTAL::GuardarInformePdf);
    connect(cmdGuardar, &ImagenBoton::pulsada, this, &frmGarantiasTOTAL::Guardar);

    // Apertura: tamaño del sistema total y títulos con sus cuentas.
    totalSistema_ = Binomial(sesion_.numerosMarcados(), 5);
    lblTituloApuestas->setText(QStringLiteral("Apuestas actuales : ") +
                               Formato::cuenta(sesion_.SistemaReducido.filas()));
    const bool importado = sesion_.origen == OrigenBase::DesdeFichero;
    for (int i = 0; i < 3; ++i)
        lbltitulo[i]->setText(TituloSistema(i));
    // The imported system is only selectable when the bets came from a file. The window always
    // opens on the total system, and ElegirSistema then clears the table and applies row
    // visibility.
    optTipoGarantias[SistemaImportado]->setEnabled(importado);
    optTipoGarantias[SistemaTotal]->setChecked(true);
    ElegirSistema(SistemaTotal);
}

// Returns the fixed title followed by " (<count> Apuestas)". An imported system with no file
// behind it returns the bare title with no count. The default branch covers the conditioned system
// and uses the session's apuestasCondicionadas.
QString frmGarantiasTOTAL::TituloSistema(int indice) const {
    const QString titulo = QString::fromUtf8(Titulos[indice]);
    std::int64_t cuenta = 0;
    switch (indice) {
    case SistemaTotal:
        cuenta = totalSistema_;
        break;
    case SistemaImportado:
        if (sesion_.origen != OrigenBase::DesdeFichero) return titulo;
        cuenta = sesion_.SistemaImportado.filas();
        break;
    default:
        cuenta = sesion_.apuestasCondicionadas;
        break;
    }
    return titulo + QStringLiteral(" (") + Formato::cuenta(cuenta) + QStringLiteral(" Apuestas)");
}

// Greys out every title except the chosen one. For the imported and conditioned systems, the combo
// is hidden and reset to index 5. That change can fire currentIndexChanged, and so MostrarFilas,
// before Reiniciar clears the results.
void frmGarantiasTOTAL::ElegirSistema(int indice) {
    sistema_ = indice;
    optTipoGarantias[indice]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        lbltitulo[i]->setStyleSheet(i == indice ? QStringLiteral("color: black;")
                                                : QStringLiteral("color: rgb(128, 128, 128);"));
    if (indice == SistemaTotal) {
        cboTipoGarantias->show();
    } else {
        cboTipoGarantias->hide();
        cboTipoGarantias->setCurrentIndex(5);
    }
    Reiniciar();
}

void frmGarantiasTOTAL::ElegirAciertos(int) {
    MostrarFilas();
}

void frmGarantiasTOTAL::MostrarFilas() {
    const int aciertos = cboTipoGarantias->currentIndex();
    for (int b = 0; b <= 5; ++b) {
        const bool visible = FilaGarantiasVisible(b, aciertos);
        lblApu[b]->setVisible(visible);
        lblPor[b]->setVisible(visible);
        for (QLabel* celda : lblde[b])
            celda->setVisible(visible);
    }
}

// Clears tabla_, every cell with its tooltip, and the summary. Because lblApu[5] becomes empty,
// the report and save actions keep refusing until Mostrar fills it again.
void frmGarantiasTOTAL::Reiniciar() {
    tabla_.reiniciar();
    for (int b = 0; b <= 5; ++b) {
        lblApu[b]->clear();
        lblPor[b]->clear();
        for (QLabel* celda : lblde[b]) {
            celda->clear();
            celda->setToolTip(QString());
        }
    }
    txtResumen->clear();
    MostrarFilas();
}

// Even when controls are enabled, the imported radio stays off without a file origin. Its title
// label is still enabled, but its click handler checks the radio first.
void frmGarantiasTOTAL::HabilitarControles(bool habilitar) {
    txtResumen->setEnabled(habilitar);
    cmdVolver->setEnabled(habilitar);
    cmdCalcularGarantias->setEnabled(habilitar);
    cboTipoGarantias->setEnabled(habilitar);
    cmdVerInformeTabulado->setEnabled(habilitar);
    cmdInformePdf->setEnabled(habilitar);
    cmdGuardar->setEnabled(habilitar);
    for (int i = 0; i < 3; ++i) {
        const bool posible = i != SistemaImportado || sesion_.origen == OrigenBase::DesdeFichero;
        optTipoGarantias[i]->setEnabled(habilitar && posible);
        lbltitulo[i]->setEnabled(habilitar);
    }
}

// The calculando_ guard stops a second run from starting while processEvents delivers events
// during a calculation. The ProgresoVentana lives on this stack frame. progreso_ is pointed at it
// here and cleared right after the calculation, before either return.
void frmGarantiasTOTAL::Calcular() {
    if (calculando_) return;
    Reiniciar();
    // The hit filter is read once, before the run. It is only copied into aciertosCalculados_ when
    // the run completes, so a stopped run leaves the previous value in place.
    const int aciertos = cboTipoGarantias->currentIndex();
    ProgresoVentana progreso;
    progreso.alPorcentaje = [this](int valor) { lblProgressBar->setValue(valor); };
    progreso_ = &progreso;
    calculando_ = true;
    lblProgressBar->setValue(0);
    ColocarPanel();
    picVentanaGarantias->raise();
    picVentanaGarantias->show();
    HabilitarControles(false);
    // El panel se pinta antes de empezar el trabajo.
    QCoreApplication::processEvents();

    bool completo = false;
    QString fallo;
    try {
        // The panel and its stop image are already shown during processEvents. A stop pressed in
        // that moment sets detener, and the calculation is skipped entirely.
        if (!progreso.detener) {
            switch (sistema_) {
            case SistemaTotal:
                // Only the total system receives the hit filter and the base numbers. The imported
                // and conditioned systems are compared against their stored bet tables, and the
                // conditioned one also gets the session's NumerosBase.
                completo = CalcularGarantiasTotal(sesion_.SistemaReducido, sesion_.LeerNumerosBase(),
                                                  aciertos, tabla_, progreso);
                break;
            case SistemaImportado:
                completo = CalcularGarantiasSistema(sesion_.SistemaReducido, sesion_.SistemaImportado,
                                                    nullptr, tabla_, progreso);
                break;
            default:
                completo = CalcularGarantiasSistema(sesion_.SistemaReducido, sesion_.SistemaCondicionado,
                                                    &sesion_.NumerosBase, tabla_, progreso);
                break;
            }
        }
    } catch (const std::exception& e) {
        fallo = QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
    }
    progreso_ = nullptr;
    calculando_ = false;
    picVentanaGarantias->hide();
    HabilitarControles(true);
    // On an exception, the partly filled table is discarded and only the error is reported. The
    // cells stay empty because Reiniciar cleared them at the start of the run.
    if (!fallo.isEmpty()) {
        tabla_.reiniciar();
        interaccion_.error(fallo);
        return;
    }
    // A stopped run returns incomplete. Its partial tabla_ is kept but never drawn, so the cells
    // stay empty and the report actions keep refusing.
    if (completo) {
        aciertosCalculados_ = aciertos;
        Mostrar();
    }
}

// The flag is only set while a run holds progreso_. The stopped-run text is written only into an
// empty summary. Calcular clears the summary through Reiniciar, so this text appears at most once
// per run.
void frmGarantiasTOTAL::Detener() {
    if (progreso_) progreso_->detener = true;
    if (txtResumen->toPlainText().isEmpty()) txtResumen->setPlainText(TextoGarantiasDetenidas());
}

// Each row b fills only the columns j ≤ b, which are the cells left visible. Cells with j > b are
// the ones made transparent in the constructor. Each range text is also set as its cell's tooltip,
// so a cell too narrow for the text can still be read.
void frmGarantiasTOTAL::Mostrar() {
    const int aciertos = aciertosCalculados_;
    const std::array<double, 6> porcentajes = PorcentajesGarantias(tabla_);
    for (int b = 5; b >= 0; --b) {
        lblApu[b]->setText(QString::number(tabla_.resultados[b]));
        lblPor[b]->setText(TextoPorcentajeGarantias(porcentajes[b], b, aciertos));
        for (int j = b; j >= 0; --j) {
            const QString rango = TextoRangoGarantias(tabla_, b, j);
            lblde[b][j]->setText(rango);
            lblde[b][j]->setToolTip(rango);
        }
    }
    txtResumen->setPlainText(TextoResumenGarantias(tabla_, aciertos));
}

// Writes the report to a fixed file name in the Carpetas folder and opens it. A failed write or
// open shows message 8, adding the write error only when there is one. ficheroEscrito is reported
// whenever the write succeeded, even if opening the file failed.
void frmGarantiasTOTAL::VerInformeTabulado() {
    if (lblApu[5]->text().isEmpty()) {
        interaccion_.error(Mensaje(61));
        return;
    }
    const QString texto = TextoInformeGarantias(tabla_, aciertosCalculados_, lbltitulo[sistema_]->text(),
                                                sesion_.SistemaReducido.filas());
    const QString ruta = Carpetas::fichero(NombreInformeGarantias());
    const QString fallo = EscribirFicheroSeguro(ruta, texto.toUtf8());
    if (!fallo.isEmpty() || !interaccion_.abrirDocumento(ruta))
        interaccion_.error(
            Mensaje(8) + (fallo.isEmpty() ? QString() : QStringLiteral(" (") + fallo + QStringLiteral(")")));
    if (fallo.isEmpty()) interaccion_.ficheroEscrito(ruta);
}

void frmGarantiasTOTAL::GuardarInformePdf() {
    if (lblApu[5]->text().isEmpty()) {
        interaccion_.error(Mensaje(61));
        return;
    }
    const QString ruta = PedirRutaPdf(interaccion_, QStringLiteral("Guardar informe en PDF"),
                                      QStringLiteral("SORTIVEX_GARANTIAS.pdf"));
    if (ruta.isEmpty()) return;
    const QString texto = TextoInformeGarantias(tabla_, cboTipoGarantias->currentIndex(),
                                                lbltitulo[sistema_]->text(), sesion_.SistemaReducido.filas());
    InformePdf informe(ruta, QStringLiteral("INFORME DE GARANTÍAS"));
    // TextoInformeGarantias separates its lines with "\r\n". Splitting on that sequence turns the
    // report into the fixed lines written to the PDF.
    informe.lineasFijas(texto.split(QStringLiteral("\r\n")));
    AbrirInformePdf(interaccion_, ruta, informe.terminar());
}

// Saves the current bets of SistemaReducido as text, not the guarantee table. It still requires
// results to be on screen. Filter index 1 is stored in the session before the dialog opens.
void frmGarantiasTOTAL::Guardar() {
    if (lblApu[5]->text().isEmpty()) {
        interaccion_.error(Mensaje(61));
        return;
    }
    sesion_.IndiceFiltroDialogo = 1;
    const QString ruta = GuardarFicheroDialogo(sesion_, interaccion_, FiltrosDialogoAscii(),
                                               QStringLiteral("Garantias.txt"), TituloGuardarApuestas());
    if (ruta.isEmpty()) return;
    const QString fallo = EscribirFicheroSeguro(ruta, TextoApuestasGarantias(sesion_.SistemaReducido));
    if (!fallo.isEmpty())
        interaccion_.error(Mensaje(7) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
    else
        interaccion_.ficheroEscrito(ruta);
}

// The panel takes at least two thirds of the window's width and is centred. For example, a 600×400
// window with a 300×80 hint gives a 400×80 panel at (100, 160).
void frmGarantiasTOTAL::ColocarPanel() {
    picVentanaGarantias->adjustSize();
    const QSize tam = picVentanaGarantias->sizeHint().expandedTo(QSize(width() * 2 / 3, 0));
    picVentanaGarantias->resize(tam);
    picVentanaGarantias->move((width() - tam.width()) / 2, (height() - tam.height()) / 2);
}

// Keeps the floating panel centred if the window changes size during a calculation.
void frmGarantiasTOTAL::resizeEvent(QResizeEvent* evento) {
    VentanaModal::resizeEvent(evento);
    if (picVentanaGarantias->isVisible()) ColocarPanel();
}
