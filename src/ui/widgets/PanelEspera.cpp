/*
 * A waiting panel that floats over its parent and is hidden after construction. mostrar resets the
 * bar, shows the bar only on request, sizes and centres the panel and raises it above its
 * siblings. While colours run, a 5 ms timer gives the title a random colour on each tick.
 * pararColores and ocultar stop the timer and drop the title's style sheet, so its normal colour
 * returns.
 */
#include "PanelEspera.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

PanelEspera::PanelEspera(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("PanelEspera"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("#PanelEspera { background: rgb(255, 248, 236); border: 2px solid rgb(170, 120, 70);"
                       " border-radius: 8px; }"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 16, 24, 16);
    lbltituloProgress = new QLabel(QStringLiteral("Guardando por favor espere ..."), this);
    lbltituloProgress->setObjectName(QStringLiteral("lbltituloProgress"));
    lbltituloProgress->setAlignment(Qt::AlignCenter);
    QFont letra = lbltituloProgress->font();
    letra.setPointSizeF(letra.pointSizeF() * 1.5);
    letra.setBold(true);
    lbltituloProgress->setFont(letra);
    // The minimum width comes from that sample title plus 20 px, so the panel keeps at least that
    // width whatever shorter title it shows.
    lbltituloProgress->setMinimumWidth(lbltituloProgress->fontMetrics().horizontalAdvance(
                                           QStringLiteral("Filtrando ... Gru. Relacionados")) +
                                       20);
    barra = new QProgressBar(this);
    barra->setRange(0, 100);
    barra->setValue(0);
    capa->addWidget(lbltituloProgress);
    capa->addWidget(barra);
    // The timer repeats until pararColores stops it.
    temporizador_.setInterval(5);
    connect(&temporizador_, &QTimer::timeout, this, &PanelEspera::cambiarColor);
    aleatorio_.sembrarConReloj();
    hide();
}

void PanelEspera::mostrar(const QString& titulo, bool conBarra) {
    ponerTitulo(titulo);
    barra->setValue(0);
    barra->setVisible(conBarra);
    adjustSize();
    centrar();
    raise();
    show();
}

void PanelEspera::ocultar() {
    pararColores();
    hide();
}

void PanelEspera::ponerTitulo(const QString& titulo) {
    lbltituloProgress->setText(titulo);
}

void PanelEspera::ponerPorcentaje(int valor) {
    // Out-of-range values are clamped: 150 shows as 100 and -5 as 0.
    barra->setValue(qBound(0, valor, 100));
}

void PanelEspera::arrancarColores() {
    temporizador_.start();
}

void PanelEspera::pararColores() {
    temporizador_.stop();
    lbltituloProgress->setStyleSheet(QString());
}

void PanelEspera::cambiarColor() {
    // Cada componente: fracción al azar × 256 redondeada; 256 cuenta como 255.
    auto componente = [this] {
        // For example, 0.999 × 256 = 255.7 rounds to 256 and is capped at 255, while 0.5 gives
        // 128.
        return std::min(255, static_cast<int>(std::lround(aleatorio_.fraccion() * 256)));
    };
    const int r = componente(), g = componente(), b = componente();
    lbltituloProgress->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b));
}

void PanelEspera::centrar() {
    // Without a parent there is nothing to centre on, so the panel keeps its size and position.
    if (!parentWidget()) return;
    // Taking the larger of the two hints keeps the panel at or above its minimum size. A 300 × 100
    // panel in an 800 × 600 window goes to (250, 250); a parent smaller than the panel gives
    // negative coordinates.
    const QSize tam = sizeHint().expandedTo(minimumSizeHint());
    resize(tam);
    move((parentWidget()->width() - tam.width()) / 2, (parentWidget()->height() - tam.height()) / 2);
}
