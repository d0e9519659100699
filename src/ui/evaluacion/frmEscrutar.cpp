/*
 * Runs the scrutiny window. On first show it loads the winning combination saved in the session
 * into the `numeros_`/`claves_` grids, takes the bets to scan (a copy of the current ones in mode
 * 0, a file imported in mode 1) and scans them into `resultado_`. Clicks on the grids toggle marks
 * and rewrite `sesion_.CombinacionGanadora` through `RehacerGanadora`; `Escrutar` then checks that
 * combination, runs the scan and shows the first ticket of six bets through `MostrarBoleto`.
 * `ocupado_` blocks re-entry while a scan or an import runs, and `HabilitarControles` greys the
 * window meanwhile. Printing, reports and the history scan all read `apuestas_` and `resultado_`
 * as left by the last scan.
 */
#include "frmEscrutar.h"

#include "ColoresEscrutador.h"

#include "EstiloEvaluacion.h"
#include "InformeEscrutinioPdf.h"
#include "ProgresoVentana.h"
#include "evaluacion/InformeEscrutinio.h"
#include "ficheros/DialogosFichero.h"
#include "ficheros/Informes.h"
#include "ficheros/LecturaApuestas.h"
#include "historico/EstadoHistorico.h"
#include "historico/frmEscrutinioHistorico.h"
#include "impresion/InformePdf.h"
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

#include <QApplication>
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

void frmEscrutar::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    // `activada_` makes only the first show load the combination and scan; later shows keep the
    // grids, the mode and the result as they were.
    if (activada_) return;
    activada_ = true;
    Activar();
}

// `numeros_` is indexed by the number itself (1..54, slot 0 unused) and `claves_` by the key
// (0..9), so saved values index the grids directly.
void frmEscrutar::Activar() {
    txtPremios->clear();
    // La combinación guardada en la sesión pasa a las rejillas.
    numeros_.fill(false);
    claves_.fill(false);
    for (int i = 0; i < 5; ++i)
        if (sesion_.CombinacionGanadora[i] >= 1 && sesion_.CombinacionGanadora[i] <= 54)
            numeros_[sesion_.CombinacionGanadora[i]] = true;
    // A key above 9 leaves no key marked, and `RehacerGanadora` will then reject the combination.
    if (sesion_.CombinacionGanadora[5] <= 9) claves_[sesion_.CombinacionGanadora[5]] = true;
    // With current bets the window opens in mode 0 and scans at once; without them it switches to
    // mode 1 with the empty table and shows the summary of an empty result.
    if (ApuestasATRATAR > 0) {
        modo_ = 0;
        HabilitarControles(true);
        PintarGanadora();
        lblApuCombinacionActual->setText(Formato::cuenta(ApuestasATRATAR));
        // If the copy fails, every control is disabled except Volver, so the only way on is to
        // close the window.
        if (!CopiarApuestasActuales()) {
            HabilitarControles(false);
            cmdVolver->setEnabled(true);
            return;
        }
        Escrutar();
    } else {
        modo_ = 1;
        optModo[1]->setChecked(true);
        HabilitarControles(true);
        PintarGanadora();
        // Sin apuestas el resumen ya se sabe: 0 boletos, 0 apuestas, 0,00 y "-" en cada categoría.
        resultado_ = ResultadoEscrutinio{};
        txtPremios->setPlainText(TextoPremios(resultado_));
    }
}

bool frmEscrutar::CopiarApuestasActuales() {
    try {
        // Rows are 1-based and stored six bytes each, one after another. For example, with
        // `ApuestasATRATAR` 10 but only 8 rows in the system, n is 8 and 48 bytes are copied.
        const std::int64_t n = std::min(ApuestasATRATAR, sesion_.SistemaReducido.filas());
        TablaApuestas copia(6, n);
        if (n > 0)
            std::copy_n(sesion_.SistemaReducido.fila(1), static_cast<std::size_t>(n) * 6, copia.fila(1));
        apuestas_ = std::move(copia);
        return true;
    } catch (const std::exception& e) {
        apuestas_ = TablaApuestas(6);
        interaccion_.error(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
}

void frmEscrutar::PintarGanadora() {
    // The marks of the main window's grid are shown (light green) only in mode 0 with current
    // bets. Otherwise every cell uses red as its mark colour.
    const bool actual = modo_ == 0 && ApuestasATRATAR > 0;
    for (int n = 1; n <= 54; ++n) {
        Celda* celda = rejilla->lblNumero[static_cast<std::size_t>(n - 1)];
        celda->ponerColorMarca(actual && sesion_.numeroMarcado[static_cast<std::size_t>(n)] ? VerdeClaro
                                                                                            : RojoClaro);
        celda->marcar(numeros_[static_cast<std::size_t>(n)]);
    }
    for (int c = 0; c <= 9; ++c) {
        Celda* celda = columnaClaves->lblClave[static_cast<std::size_t>(c)];
        celda->ponerColorMarca(actual && sesion_.claveMarcada[static_cast<std::size_t>(c)] ? VerdeClaro
                                                                                           : RojoClaro);
        celda->marcar(claves_[static_cast<std::size_t>(c)]);
    }
}

void frmEscrutar::PulsarNumero(int numero) {
    auto& marcado = numeros_[static_cast<std::size_t>(numero)];
    // A sixth number is refused silently, but unmarking is always allowed. Marking only updates
    // the session combination; nothing is scanned until `Escrutar` runs.
    if (!marcado && std::count(numeros_.begin(), numeros_.end(), true) >= 5) return;
    marcado = !marcado;
    PintarGanadora();
    RehacerGanadora();
}

void frmEscrutar::PulsarClave(int clave) {
    auto& marcada = claves_[static_cast<std::size_t>(clave)];
    // Up to two keys may be marked, but `RehacerGanadora` accepts exactly one for a scan. With two
    // marked, the larger goes into slot 5 and the scan is refused.
    if (!marcada && std::count(claves_.begin(), claves_.end(), true) >= 2) return;
    marcada = !marcada;
    PintarGanadora();
    RehacerGanadora();
}

bool frmEscrutar::RehacerGanadora() {
    std::array<std::uint8_t, 6> ganadora{};
    int numeros = 0, claves = 0;
    // Numbers are taken in ascending order. For example, marks 3, 17, 20, 41, 54 with key 7 give
    // {3, 17, 20, 41, 54, 7} and true; four numbers give false.
    for (int n = 1; n <= 54; ++n)
        if (numeros_[static_cast<std::size_t>(n)]) {
            if (numeros < 5) ganadora[static_cast<std::size_t>(numeros)] = static_cast<std::uint8_t>(n);
            ++numeros;
        }
    for (int c = 0; c <= 9; ++c)
        if (claves_[static_cast<std::size_t>(c)]) {
            ganadora[5] = static_cast<std::uint8_t>(c); // la mayor marcada
            ++claves;
        }
    // The session is written even when the combination is rejected, so it always mirrors the
    // grids.
    sesion_.CombinacionGanadora = ganadora;
    // Only an empty combination (all slots zero) or a full one of five numbers and one key counts
    // as usable.
    return (numeros == 0 && claves == 0) || (numeros == 5 && claves == 1);
}

void frmEscrutar::InicializarNumeros() {
    // Only the numbers are cleared. If a key stays marked, the check in `Escrutar` sees 0 numbers
    // and 1 key and shows message 62 instead of scanning.
    numeros_.fill(false);
    PintarGanadora();
    sesion_.CombinacionGanadora.fill(0);
    Escrutar();
}

void frmEscrutar::AlAzar() {
    Aleatorio& azar = sesion_.aleatorio;
    if (chkNumeros->isChecked()) {
        numeros_.fill(false);
        std::array<int, 55> lista{};
        for (int i = 1; i <= 54; ++i)
            lista[static_cast<std::size_t>(i)] = i;
        azar.sembrarConReloj();
        // Each swap keeps `lista` a permutation of 1..54, so the five values left in positions
        // 1..5 are always distinct. For example, a fraction of 0.5 gives j = 28, and `min` keeps j
        // at 54 even if the fraction reaches 1.
        for (int i = 1; i <= 5; ++i) {
            const int j = std::min(54, static_cast<int>(azar.fraccion() * 54 + 1));
            std::swap(lista[static_cast<std::size_t>(i)], lista[static_cast<std::size_t>(j)]);
        }
        for (int i = 1; i <= 5; ++i)
            numeros_[static_cast<std::size_t>(lista[static_cast<std::size_t>(i)])] = true;
    }
    if (chkClave->isChecked()) {
        claves_.fill(false);
        azar.sembrarConReloj();
        // The key is the fraction times 10, truncated and capped at 9. The generator is reseeded
        // from the clock before each draw.
        claves_[static_cast<std::size_t>(std::min(9, static_cast<int>(azar.fraccion() * 10)))] = true;
    }
    PintarGanadora();
    Escrutar();
}

void frmEscrutar::Escrutar() {
    if (ocupado_) return;
    // A rejected combination stops here with message 62, before any state changes, so the previous
    // result stays on screen.
    if (!RehacerGanadora()) {
        interaccion_.aviso(Mensaje(62));
        return;
    }
    ocupado_ = true;
    HabilitarControles(false);
    LimpiarColumnas();
    lblEscrutando->show();
    // The 5 ms timer recolours the "Escrutando ..." label while the scan runs.
    temporizador_.start();
    ProgresoVentana progreso;
    bool bien = true;
    try {
        ::Escrutar(apuestas_, sesion_.CombinacionGanadora, resultado_, progreso);
    } catch (const std::exception& e) {
        bien = false;
        resultado_ = ResultadoEscrutinio{};
        interaccion_.error(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what()));
    }
    txtPremios->setPlainText(bien ? TextoPremios(resultado_) : QString());
    // Every scan restarts at ticket 1, and the label goes back to its fixed blue after the random
    // colours.
    boleto_ = 1;
    temporizador_.stop();
    lblEscrutando->hide();
    lblEscrutando->setStyleSheet(QStringLiteral("color: %1;").arg(AzulEscrutando.name()));
    // `ocupado_` must be cleared before `HabilitarControles`, because `ActualizarNavegacion` keeps
    // the arrows off while it is set.
    ocupado_ = false;
    HabilitarControles(true);
    MostrarBoleto();
}

void frmEscrutar::CambiarColorEscrutando() {
    // Each channel is the fraction times 256, truncated and capped at 255. The window's own
    // generator is used, so the session generator used by Al Azar is not advanced.
    auto componente = [this] { return std::min(255, static_cast<int>(aleatorio_.fraccion() * 256)); };
    const int r = componente(), g = componente(), b = componente();
    lblEscrutando->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b));
}

void frmEscrutar::ElegirModo(int modo) {
    if (ocupado_) return;
    modo_ = modo;
    optModo[modo]->setChecked(true);
    // The file box and the Ascii button work only in mode 1, and the count of new bets starts at 0
    // on every switch.
    txtFicheroASCII->setEnabled(modo == 1);
    cmdDesdeFichero->setEnabled(modo == 1);
    lblApuCombinacionNueva->setText(QStringLiteral("0"));
    if (modo == 0) {
        txtFicheroASCII->clear();
        txtFicheroASCII->setToolTip(QString());
        // In mode 0 the current bets are copied again. If that copy fails, the method stops before
        // repainting or scanning.
        if (!CopiarApuestasActuales()) return;
    } else {
        // Mode 1 starts with an empty table until a file is imported.
        apuestas_ = TablaApuestas(6);
    }
    PintarGanadora();
    EscrutarListaNueva();
}

void frmEscrutar::ImportarAscii() {
    if (ocupado_) return;
    sesion_.IndiceFiltroDialogo = 1;
    const QString ruta =
        AbrirFicheroDialogo(sesion_, interaccion_, FiltrosDialogoAscii(), TituloAbrirAscii());
    // Cancelling the dialog leaves the table, the result and the labels as they were.
    if (ruta.isEmpty()) return;
    ocupado_ = true;
    HabilitarControles(false);
    lblApuCombinacionNueva->setText(QStringLiteral("0"));
    txtFicheroASCII->setText(NombreDeRuta(ruta));
    txtFicheroASCII->setToolTip(ruta);

    ProgresoVentana progreso;
    ResultadoLectura lectura;
    try {
        // The callback shows the running count of bets read while the file loads.
        lectura = LeerFicheroApuestas(ruta, progreso, [this](std::int64_t leidas) {
            lblApuCombinacionNueva->setText(QString::number(leidas));
        });
    } catch (const std::exception& e) {
        // An exception is reported like a failed read, with its text as the description.
        lectura = ResultadoLectura{};
        lectura.descripcion = QString::fromLocal8Bit(e.what());
    }
    if (!lectura.correcto) {
        interaccion_.error(lectura.mensajeError());
        lblApuCombinacionNueva->setText(QStringLiteral("0"));
        apuestas_ = TablaApuestas(6);
    } else {
        if (lectura.limiteAlcanzado) interaccion_.aviso(AvisoLimiteLectura());
        // La tabla leída pasa a ser la de las apuestas a escrutar sin copiarla: con 3.162.510 apuestas
        // una copia son otros 19 MB.
        apuestas_ = std::move(lectura.TablaLectura);
        lblApuCombinacionNueva->setText(Formato::cuenta(apuestas_.filas()));
        // A file with no valid bets shows message 6 and leaves the empty table.
        if (apuestas_.filas() == 0) {
            interaccion_.aviso(Mensaje(6));
            apuestas_ = TablaApuestas(6);
        }
    }
    ocupado_ = false;
    HabilitarControles(true);
    // This runs after failures too, so premiums from the previous list never stay beside the new
    // one.
    EscrutarListaNueva();
}

void frmEscrutar::EscrutarListaNueva() {
    // Con una combinación que no sirve no se escruta (mensaje 62), pero se quitan los premios de la
    // lista anterior para que no parezcan de la nueva.
    if (!RehacerGanadora()) {
        resultado_ = ResultadoEscrutinio{};
        txtPremios->clear();
        boleto_ = 1;
        MostrarBoleto();
    }
    Escrutar();
}

void frmEscrutar::HabilitarControles(bool habilitar) {
    // Besides enabling and disabling, this keeps each mode's own controls tied to the chosen mode.
    // Mode 0 can be chosen only when there are current bets.
    rejilla->habilitarCeldas(habilitar);
    columnaClaves->habilitarCeldas(habilitar);
    for (QWidget* control : std::initializer_list<QWidget*>{cmdAlAzar, chkNumeros, chkClave, txtIrBoleto,
                                                            txtPremios, cmdEscrutar, cmdImprimir, cmdPDF,
                                                            cmdVerResumenNotePad, cmdInformeTexto, cmdVolver})
        control->setEnabled(habilitar);
    cmdHistorico->setEnabled(habilitar);
    optModo[0]->setEnabled(habilitar && ApuestasATRATAR > 0);
    optModo[1]->setEnabled(habilitar);
    // El título del modo no elegido se ve apagado (sin dejar de poder elegirse).
    optModo[0]->setStyleSheet(modo_ == 0 ? QString() : QStringLiteral("color: gray;"));
    optModo[1]->setStyleSheet(modo_ == 1 ? QString() : QStringLiteral("color: gray;"));
    lblApuCombinacionActual->setEnabled(habilitar && modo_ == 0);
    lblApuCombinacionNueva->setEnabled(habilitar && modo_ == 1);
    txtFicheroASCII->setEnabled(habilitar && modo_ == 1);
    cmdDesdeFichero->setEnabled(habilitar && modo_ == 1);
    // When controls come back, the arrows follow the position in the ticket list; while busy, all
    // four are off.
    if (habilitar) {
        ActualizarNavegacion();
    } else {
        for (QPushButton* boton : {cmdPrimero, cmdAnterior, cmdSiguiente, cmdUltimo})
            boton->setEnabled(false);
    }
}

void frmEscrutar::LimpiarColumnas() {
    for (QLabel* celda : lblColumna) {
        celda->clear();
        // Bet cells go back to white and hit cells to grey, the colours of a ticket with no data.
        PintarFondo(celda, Qt::white);
    }
    for (int c = 0; c < 6; ++c) {
        for (QLabel* celda : {lblAciertosN[c], lblAciertosE[c]}) {
            celda->clear();
            PintarFondo(celda, GrisPremio);
        }
    }
}

void frmEscrutar::IrABoleto(std::int64_t boleto) {
    // The upper bound is at least 1, so ticket 1 is valid even with no bets. Other out-of-range
    // requests are ignored silently.
    if (boleto < 1 || boleto > std::max<std::int64_t>(1, numeroBoletos())) return;
    boleto_ = boleto;
    MostrarBoleto();
}

void frmEscrutar::MostrarBoleto() {
    // With six bets per ticket, ticket 3 starts at bet 13. If 15 bets exist, m = clamp(15 - 12, 0,
    // 6) = 3, so columns 3 to 5 are blanked.
    const std::int64_t primera = ApuestasPorBoleto * (boleto_ - 1) + 1;
    // `N` is the smaller of the scanned count and the table size, so a result longer than the
    // table is never read past its end.
    const std::int64_t N = std::min(resultado_.apuestas, apuestas_.filas());
    const std::int64_t m = std::clamp<std::int64_t>(N - (primera - 1), 0, ApuestasPorBoleto);
    if (m < ApuestasPorBoleto) LimpiarColumnas();
    lblNumeroBoleto->setText(QStringLiteral("Boleto : ") + QString::number(boleto_));
    const auto& ganadora = sesion_.CombinacionGanadora;
    for (int c = 0; c < 6; ++c) {
        const QString numero = QString::number(primera + c);
        lblNuApuesta[c]->setText(numero);
        lblNuApuesta[c]->setToolTip(numero);
        // Columns beyond the last bet still show their bet number, but their cells are cleared and
        // turned white.
        if (c >= m) {
            for (int r = 0; r < 6; ++r) {
                lblColumna[static_cast<std::size_t>(6 * c + r)]->clear();
                PintarFondo(lblColumna[static_cast<std::size_t>(6 * c + r)], Qt::white);
            }
            for (QLabel* celda : {lblAciertosN[c], lblAciertosE[c]}) {
                celda->clear();
                PintarFondo(celda, Qt::white);
            }
            continue;
        }
        const std::int64_t k = primera + c;
        const std::uint8_t* fila = apuestas_.fila(k);
        for (int r = 0; r < 6; ++r) {
            const std::uint8_t v = fila[r];
            bool acierto = false;
            if (r < 5)
                acierto =
                    v != 0 && std::find(ganadora.begin(), ganadora.begin() + 5, v) != ganadora.begin() + 5;
            else
                acierto = v == ganadora[5];
            QLabel* celda = lblColumna[static_cast<std::size_t>(6 * c + r)];
            celda->setText(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
            // Hits stay white and misses turn pink.
            PintarFondo(celda, acierto ? QColor(Qt::white) : RosaFallo);
        }
        // The hit arrays are 0-based, while bet k is 1-based.
        const int h = resultado_.aciertosNumeros[static_cast<std::size_t>(k - 1)];
        const int e = resultado_.aciertosClave[static_cast<std::size_t>(k - 1)];
        // Both hit cells take their colour from the number hits alone: 0–1 grey, 2–3 yellow, 4–5
        // light green.
        const QColor fondo = h <= 1 ? GrisPremio : (h <= 3 ? AmarilloPremio : VerdeClaro);
        lblAciertosN[c]->setText(QString::number(h));
        lblAciertosE[c]->setText(QString::number(e));
        PintarFondo(lblAciertosN[c], fondo);
        PintarFondo(lblAciertosE[c], fondo);
    }
    ActualizarNavegacion();
}

void frmEscrutar::ActualizarNavegacion() {
    // For example, with 13 bets, ticket 2 covers up to bet 12 and 12 < 13 enables the forward
    // arrows; at ticket 3, 18 < 13 fails.
    const bool hayMas = ApuestasPorBoleto * boleto_ < resultado_.apuestas;
    const bool noPrimero = boleto_ != 1;
    cmdSiguiente->setEnabled(hayMas && !ocupado_);
    cmdUltimo->setEnabled(hayMas && !ocupado_);
    cmdAnterior->setEnabled(noPrimero && !ocupado_);
    cmdPrimero->setEnabled(noPrimero && !ocupado_);
}

bool frmEscrutar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtIrBoleto && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Returning true consumes Enter, so the jump is the only thing the key does in that box.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            IrBoletoEscrito();
            return true;
        }
    }
    return VentanaModal::eventFilter(objeto, evento);
}

void frmEscrutar::IrBoletoEscrito() {
    bool ok = false;
    const std::int64_t valor = txtIrBoleto->text().toLongLong(&ok);
    const std::int64_t boletos = numeroBoletos();
    // Text that is not a number, 0, or a ticket beyond the count shows message 42 with the ticket
    // count. With no bets every value fails.
    if (ok && valor > 0 && valor <= boletos) {
        IrABoleto(valor);
        return;
    }
    interaccion_.error(Mensaje(42) + QString::number(boletos));
}

bool frmEscrutar::PuedeHacerInforme() {
    const std::int64_t cuenta =
        modo_ == 0 ? ApuestasATRATAR : Formato::leerCuenta(lblApuCombinacionNueva->text());
    if (cuenta == 0) {
        interaccion_.error(Mensaje(2));
        return false;
    }
    // `usadas` has 256 slots, so any byte found in the key column can index it.
    std::array<bool, 256> usadas{};
    int distintas = 0;
    for (std::int64_t k = 1; k <= apuestas_.filas(); ++k) {
        const std::uint8_t clave = apuestas_.fila(k)[5];
        if (!usadas[clave]) {
            usadas[clave] = true;
            ++distintas;
        }
    }
    // The detailed report is refused when the bets carry more than one distinct key.
    if (distintas > 1) {
        interaccion_.aviso(AvisoInformeUnaClave());
        return false;
    }
    return true;
}

void frmEscrutar::InformeDetallado() {
    if (!PuedeHacerInforme()) return;
    const QString ruta =
        PedirRutaPdf(interaccion_, QStringLiteral("Guardar informe en PDF"), NombreInformeEscrutinioPdf());
    if (ruta.isEmpty()) return;
    // Mientras se escribe (un informe grande tarda) no se puede empezar otra cosa.
    setEnabled(false);
    const QString fallo =
        EscribirInformeEscrutinioPdf(ruta, apuestas_, sesion_.CombinacionGanadora, resultado_);
    setEnabled(true);
    // The failure text, empty on success, goes to `AbrirInformePdf` to report or open the file.
    AbrirInformePdf(interaccion_, ruta, fallo);
}

void frmEscrutar::InformeDetalladoTexto() {
    if (!PuedeHacerInforme()) return;
    const QString ruta = Carpetas::fichero(NombreInformeEscrutinio());
    const QString fallo = EscribirFicheroSeguro(
        ruta, TextoInformeEscrutinio(apuestas_, sesion_.CombinacionGanadora, resultado_).toUtf8());
    // Message 8 covers both a write failure (with its reason appended) and a file that was written
    // but could not be opened.
    if (!fallo.isEmpty() || !interaccion_.abrirDocumento(ruta))
        interaccion_.error(
            Mensaje(8) + (fallo.isEmpty() ? QString() : QStringLiteral(" (") + fallo + QStringLiteral(")")));
    // A written file is recorded even when opening it failed.
    if (fallo.isEmpty()) interaccion_.ficheroEscrito(ruta);
}

void frmEscrutar::VerResumenNotePad() {
    // Unlike the detailed reports, the summary has no checks, so it can be written for an empty
    // result.
    const QString ruta = Carpetas::fichero(NombreResumenPremios());
    const QString fallo = EscribirFicheroSeguro(
        ruta, TextoResumenPremiosFichero(sesion_.CombinacionGanadora, resultado_).toUtf8());
    if (!fallo.isEmpty() || !interaccion_.abrirDocumento(ruta))
        interaccion_.error(
            Mensaje(8) + (fallo.isEmpty() ? QString() : QStringLiteral(" (") + fallo + QStringLiteral(")")));
    if (fallo.isEmpty()) interaccion_.ficheroEscrito(ruta);
}

void frmEscrutar::Imprimir() {
    frmImprimir ventana(sesion_, interaccion_, this);
    ventana.publicFormOrigen = 1;
    ventana.publicApuestasImprimir = static_cast<std::int32_t>(apuestasATratar().filas());
    // The print window gets a pointer to `apuestas_`; this is sound because `exec` returns before
    // the table can change.
    ventana.publicTablaOrigen = &apuestasATratar();
    ventana.exec();
}

void frmEscrutar::Historico() {
    if (ocupado_) return;
    if (apuestasATratar().filas() == 0) {
        interaccion_.aviso(QStringLiteral("No hay apuestas que escrutar"));
        return;
    }
    // With no history attached the list is empty and the warning below returns, so `historico` is
    // non-null by the time `periodo` is called.
    const Sorteos sorteos = historico ? historico->delPeriodo() : Sorteos{};
    if (sorteos.empty()) {
        interaccion_.aviso(
            QStringLiteral("No hay sorteos en el histórico para el periodo elegido (menú Utilidades, "
                           "\"Histórico de sorteos\")"));
        return;
    }
    // Con el sistema total y miles de sorteos el escrutinio tarda alrededor de un segundo.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmEscrutinioHistorico ventana(apuestasATratar(), sorteos, TextoPeriodo(historico->periodo()),
                                   interaccion_, this);
    // The wait cursor covers only the construction; it is restored before `exec`, so the result
    // window uses the normal cursor.
    QApplication::restoreOverrideCursor();
    ventana.exec();
}
