/*
 * Dialog showing how many times each number 1–54 and each key 0–9 occurs. The source is either the
 * current bets in sesion_.SistemaReducido or the draws of the historical period. Activar runs on
 * each show requested by the program: it recomputes cuentas_, and historico_ for the history,
 * resets the view toggles and calls Mostrar. Mostrar repaints all 64 cells from those two. The
 * buttons flip between counts and percentages, or between counts and draws without appearing.
 * VerAnalisis writes a text report and opens it. MarcarEnRejilla replaces the session's marked
 * numbers and emits marcasCambiadas.
 */
#include "frmAnalisis.h"

#include "EstiloEvaluacion.h"
#include "ficheros/DialogosFichero.h"
#include "historico/EstadoHistorico.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Fondo de una celda con cuenta (amarillo claro) y de una vacía (blanco).
const QString EstiloLlena =
    QStringLiteral("background: rgb(255, 255, 192); border: 1px solid rgb(190, 140, 90);"
                   " border-radius: 3px; padding: 1px 3px;");
// Also the starting style of every cell.
const QString EstiloVacia = QStringLiteral("background: white; border: 1px solid rgb(190, 140, 90);"
                                           " border-radius: 3px; padding: 1px 3px;");

QLabel* CeldaValor(QWidget* padre, const QString& nombre) {
    auto* celda = new QLabel(padre);
    celda->setObjectName(nombre);
    celda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    celda->setStyleSheet(EstiloVacia);
    // Wide enough for "100,00 %", so switching between counts and percentages never resizes the
    // cells.
    celda->setFixedWidth(celda->fontMetrics().horizontalAdvance(QStringLiteral("100,00 %")) + 14);
    return celda;
}

QLabel* RotuloNumero(int valor, QWidget* padre) {
    auto* rotulo = RotuloNegrita(QString::number(valor), padre);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Two digits wide, so 1 and 54 right-align alike.
    rotulo->setMinimumWidth(rotulo->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4);
    return rotulo;
}

} // namespace

frmAnalisis::frmAnalisis(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), sesion_(sesion), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmAnalisis"));
    setWindowTitle(QStringLiteral("ANALISIS"));
    setStyleSheet(EstiloEvaluacion(objectName()));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->setSpacing(8);

    lblApuestas = RotuloNegrita(QString(), this);
    lblApuestas->setObjectName(QStringLiteral("lblApuestas"));
    lblApuestas->setAlignment(Qt::AlignCenter);
    capa->addWidget(lblApuestas);

    auto* zonas = new QHBoxLayout;
    zonas->setSpacing(0);
    // Números: seis columnas por decenas, una fila por última cifra (arriba las que acaban en 0).
    auto* fraNumeros = new QGroupBox(QStringLiteral("Números"), this);
    auto* rejilla = new QGridLayout(fraNumeros);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(3);
    // Row is the last digit and column pair the tens. For example, 37 goes to row 7 with its label
    // in column 6 and value in 7. 40 goes to row 0, columns 8 and 9. 54 goes to row 4, columns 10
    // and 11. Row 0 of the first pair stays empty.
    for (int numero = 1; numero <= 54; ++numero) {
        const int fila = numero % 10;
        const int columna = (numero / 10) * 2;
        rejilla->addWidget(RotuloNumero(numero, fraNumeros), fila, columna);
        // The object name uses the 0-based index, so number 1 is "lblN(0)".
        lblN[numero - 1] = CeldaValor(fraNumeros, QStringLiteral("lblN(%1)").arg(numero - 1));
        rejilla->addWidget(lblN[numero - 1], fila, columna + 1);
        // A minimum width on each label column after the first leaves a gap between decade pairs.
        if (columna > 0) rejilla->setColumnMinimumWidth(columna, 28);
    }
    zonas->addWidget(fraNumeros);

    // La raya gruesa que separa las claves de los números.
    auto* raya = new QFrame(this);
    raya->setFixedWidth(4);
    raya->setStyleSheet(QStringLiteral("background: rgb(130, 60, 10); border-radius: 2px;"));
    zonas->addSpacing(8);
    zonas->addWidget(raya);
    zonas->addSpacing(8);

    auto* fraClaves = new QGroupBox(QStringLiteral("Clave"), this);
    auto* claves = new QGridLayout(fraClaves);
    claves->setHorizontalSpacing(4);
    claves->setVerticalSpacing(3);
    for (int clave = 0; clave < 10; ++clave) {
        claves->addWidget(RotuloNumero(clave, fraClaves), clave, 0);
        lblC[clave] = CeldaValor(fraClaves, QStringLiteral("lblC(%1)").arg(clave));
        claves->addWidget(lblC[clave], clave, 1);
    }
    zonas->addWidget(fraClaves);
    capa->addLayout(zonas);

    auto* pie = new QHBoxLayout;
    cmdVerAnalisis = new ImagenBoton(QStringLiteral(":/iconos/bloc.svg"),
                                     QStringLiteral("Muestra en el Bloc de Notas el análisis"), 26, this);
    cmdVerAnalisis->setObjectName(QStringLiteral("cmdVerAnalisis"));
    cmdSwitch = new QPushButton(QStringLiteral("%"), this);
    cmdSwitch->setObjectName(QStringLiteral("cmdSwitch"));
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    for (QPushButton* boton : {cmdSwitch, cmdVolver}) {
        boton->setAutoDefault(false);
        boton->setMinimumWidth(100);
    }
    pie->addWidget(cmdVerAnalisis);
    pie->addStretch();
    cboOrigen = new QComboBox(this);
    cboOrigen->setObjectName(QStringLiteral("cboOrigen"));
    cboOrigen->addItems({QStringLiteral("Apuestas actuales"), QStringLiteral("Histórico de sorteos")});
    cboOrigen->setToolTip(
        QStringLiteral("Qué se analiza: las apuestas actuales o los sorteos del histórico"));
    pie->addWidget(cboOrigen);
    cmdAusencias = new QPushButton(QStringLiteral("Sin salir"), this);
    cmdAusencias->setObjectName(QStringLiteral("cmdAusencias"));
    cmdAusencias->setAutoDefault(false);
    cmdAusencias->setToolTip(QStringLiteral("Muestra cuántos sorteos lleva cada número sin salir"));
    // Stays hidden until Activar finds the history as the source.
    cmdAusencias->setVisible(false);
    pie->addWidget(cmdAusencias);
    pie->addWidget(cmdSwitch);
    pie->addWidget(cmdVolver);

    // Solo con el histórico: un punto de partida para la base, que el jugador retoca en la rejilla.
    auto* marcar = new QHBoxLayout;
    cmdMarcar = new QPushButton(QStringLiteral("&Marcar en la rejilla"), this);
    cmdMarcar->setObjectName(QStringLiteral("cmdMarcar"));
    cmdMarcar->setAutoDefault(false);
    cmdMarcar->setToolTip(QStringLiteral(
        "Marca en la ventana principal estos números en lugar de los marcados. Cada sorteo es independiente: "
        "estas cifras describen el pasado, no el próximo sorteo"));
    txtCuantos = new QSpinBox(this);
    txtCuantos->setObjectName(QStringLiteral("txtCuantos"));
    // At least five numbers, at most every number in the game.
    txtCuantos->setRange(5, NumerosJuego);
    txtCuantos->setValue(10);
    txtCuantos->setSuffix(QStringLiteral(" números"));
    cboRegla = new QComboBox(this);
    cboRegla->setObjectName(QStringLiteral("cboRegla"));
    cboRegla->addItems({QStringLiteral("los que más han salido"), QStringLiteral("los que menos han salido"),
                        QStringLiteral("los que más llevan sin salir")});
    marcar->addWidget(cmdMarcar);
    marcar->addWidget(txtCuantos);
    marcar->addWidget(cboRegla);
    marcar->addStretch();
    capa->addLayout(marcar);
    capa->addLayout(pie);
    // The window always takes the layout's size and cannot be resized by the user. It shrinks or
    // grows as Activar shows or hides the history controls.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSwitch, &QPushButton::clicked, this, &frmAnalisis::Cambiar);
    connect(cboOrigen, &QComboBox::activated, this, &frmAnalisis::ElegirOrigen);
    connect(cmdAusencias, &QPushButton::clicked, this, &frmAnalisis::CambiarAusencias);
    connect(cmdVerAnalisis, &ImagenBoton::pulsada, this, &frmAnalisis::VerAnalisis);
    connect(cmdMarcar, &QPushButton::clicked, this, &frmAnalisis::MarcarEnRejilla);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    cerrarComo(cmdVolver);
}

void frmAnalisis::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    // Shows coming from the window system, such as restoring a minimised window, keep the figures
    // on screen. Only shows requested by the program recount.
    if (!evento->spontaneous()) Activar();
}

void frmAnalisis::Activar() {
    // Sin apuestas actuales, solo queda el histórico.
    const bool hayHistorico = historico && !historico->delPeriodo().empty();
    // Picks the history when there are no current bets. With no draws in the period it falls back
    // to current bets even if there are none.
    if (publicApuestasAnalizar <= 0 && hayHistorico) origen_ = 1;
    if (!hayHistorico) origen_ = 0;
    cboOrigen->setVisible(hayHistorico);
    cboOrigen->setCurrentIndex(origen_);
    if (origen_ == 1) {
        // historico_ is only refreshed on this path. With current bets it keeps older values,
        // which Mostrar only uses when origen_ is 1.
        historico_ = AnalizarHistorico(historico->delPeriodo());
        cuentas_ = historico_.cuentas;
        lblApuestas->setText(QStringLiteral("Sorteos analizados : ") + Formato::cuenta(cuentas_.apuestas) +
                             QStringLiteral(" (") + TextoPeriodo(historico->periodo()) + QStringLiteral(")"));
    } else {
        cuentas_ = ContarAnalisis(sesion_.SistemaReducido, publicApuestasAnalizar);
        lblApuestas->setText(QStringLiteral("Apuestas analizadas : ") + Formato::cuenta(cuentas_.apuestas));
    }
    porcentajes_ = false;
    ausencias_ = false;
    cmdSwitch->setText(QStringLiteral("%"));
    cmdAusencias->setVisible(origen_ == 1);
    cmdAusencias->setText(QStringLiteral("Sin salir"));
    // Marking from the figures only makes sense for the history, so these controls follow the
    // source.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdMarcar, txtCuantos, cboRegla})
        w->setVisible(origen_ == 1);
    // Con la base desde fichero la rejilla no cuenta.
    cmdMarcar->setEnabled(sesion_.origen == OrigenBase::DesdeCero);
    Mostrar();
}

void frmAnalisis::MarcarEnRejilla() {
    if (origen_ != 1 || sesion_.origen != OrigenBase::DesdeCero) return;
    const std::vector<int> numeros = NumerosPorRegla(
        historico_, static_cast<ReglaMarcado>(std::max(0, cboRegla->currentIndex())), txtCuantos->value());
    // Indexed by the number itself, 1 to 54, with slot 0 unused, so the array compares directly
    // with sesion_.numeroMarcado.
    std::array<bool, 55> nuevas{};
    QStringList texto;
    for (const int n : numeros) {
        nuevas[static_cast<std::size_t>(n)] = true;
        texto << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    // Las marcas que ya había las puso el jugador: no se cambian sin preguntar.
    const bool habia = sesion_.numerosMarcados() > 0 && nuevas != sesion_.numeroMarcado;
    if (habia && !interaccion_.pregunta(QStringLiteral("¿Cambiar los números marcados en la rejilla por "
                                                       "estos %1: %2?")
                                            .arg(numeros.size())
                                            .arg(texto.join(QLatin1Char(' ')))))
        return;
    sesion_.numeroMarcado = nuevas;
    // Emitted before closing, so listeners see the new marks while the dialog still exists.
    Q_EMIT marcasCambiadas();
    cerrar();
}

void frmAnalisis::ElegirOrigen(int origen) {
    // Switching to current bets when there are none is refused with message 2. The combo is put
    // back on the previous source.
    if (origen == 0 && publicApuestasAnalizar <= 0) {
        interaccion_.error(Mensaje(2));
        cboOrigen->setCurrentIndex(origen_);
        return;
    }
    origen_ = origen;
    Activar();
}

void frmAnalisis::CambiarAusencias() {
    ausencias_ = !ausencias_;
    cmdAusencias->setText(ausencias_ ? QStringLiteral("Veces") : QStringLiteral("Sin salir"));
    Mostrar();
}

void frmAnalisis::Cambiar() {
    // El rótulo nombra siempre la vista que enseña la siguiente pulsación.
    porcentajes_ = cmdSwitch->text() == QStringLiteral("%");
    cmdSwitch->setText(porcentajes_ ? QStringLiteral("Nº") : QStringLiteral("%"));
    Mostrar();
}

void frmAnalisis::Mostrar() {
    // Draws without appearing are shown only for the history with the toggle on. The background
    // always follows the count, so a number never drawn stays white in either view.
    const auto pintar = [this](QLabel* celda, std::int32_t cuenta, int ausencia) {
        const bool sinSalir = origen_ == 1 && ausencias_;
        celda->setText(sinSalir ? TextoAusencia(ausencia)
                                : TextoCeldaAnalisis(cuenta, cuentas_.apuestas, porcentajes_));
        celda->setStyleSheet(cuenta > 0 ? EstiloLlena : EstiloVacia);
        celda->setToolTip(
            origen_ == 1
                ? QStringLiteral("%1 veces; sorteos sin salir: %2").arg(cuenta).arg(TextoAusencia(ausencia))
                : QString());
    };
    for (int numero = 1; numero <= 54; ++numero)
        pintar(lblN[numero - 1], cuentas_.numeros[static_cast<std::size_t>(numero)],
               historico_.ausenciaNumero[static_cast<std::size_t>(numero)]);
    for (int clave = 0; clave < 10; ++clave)
        pintar(lblC[clave], cuentas_.claves[static_cast<std::size_t>(clave)],
               historico_.ausenciaClave[static_cast<std::size_t>(clave)]);
}

void frmAnalisis::VerAnalisis() {
    const QString ruta = Carpetas::fichero(NombreInformeAnalisis());
    const QString texto = origen_ == 1
                              ? TextoInformeAnalisisHistorico(historico_, TextoPeriodo(historico->periodo()))
                              : TextoInformeAnalisis(cuentas_);
    const QString fallo = EscribirFicheroSeguro(ruta, texto.toUtf8());
    // One message 8 covers both a failed write and a document that cannot be opened; the reason is
    // appended only for the write. ficheroEscrito is still called when the file was written but
    // not opened.
    if (!fallo.isEmpty() || !interaccion_.abrirDocumento(ruta))
        interaccion_.error(
            Mensaje(8) + (fallo.isEmpty() ? QString() : QStringLiteral(" (") + fallo + QStringLiteral(")")));
    if (fallo.isEmpty()) interaccion_.ficheroEscrito(ruta);
}
