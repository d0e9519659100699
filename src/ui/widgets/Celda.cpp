/*
 * A bold, fixed-size, clickable number cell whose look is rebuilt by pintar as a single style
 * sheet. The sheet comes from four states: enabled, marked, dimmed when off, and keyboard focus.
 * Each setter stores its state and repaints, and marcar, ponerColorMarca and ponerFoco skip the
 * work when nothing changes.
 */
#include "Celda.h"

#include <QEvent>

Celda::Celda(int valor, QWidget* padre) : EtiquetaPulsable(QString::number(valor), padre), valor_(valor) {
    setAlignment(Qt::AlignCenter);
    QFont letra = font();
    letra.setBold(true);
    setFont(letra);
    // Sized for two digits plus 18 px, so one-digit and two-digit cells have the same width.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 18;
    setFixedSize(ancho, fontMetrics().height() + 8);
    // Un lector de pantalla dice el número de la celda.
    setAccessibleName(QString::number(valor));
    pintar();
}

void Celda::marcar(bool marcada) {
    if (marcada == marcada_) return;
    marcada_ = marcada;
    pintar();
}

void Celda::ponerColorMarca(const QColor& color) {
    if (color == colorMarca_) return;
    colorMarca_ = color;
    pintar();
}

void Celda::changeEvent(QEvent* evento) {
    // The enabled state picks the text colour and the dimmed style, so the sheet must be rebuilt.
    if (evento->type() == QEvent::EnabledChange) pintar();
    EtiquetaPulsable::changeEvent(evento);
}

void Celda::atenuarApagada(bool atenuar) {
    atenuarApagada_ = atenuar;
    pintar();
}

void Celda::ponerFoco(bool foco) {
    if (foco == foco_) return;
    foco_ = foco;
    pintar();
}

void Celda::pulsar() {
    if (isEnabled()) Q_EMIT pulsada();
}

void Celda::pintar() {
    // El borde del cursor del teclado, más grueso y azul, en lugar del borde de siempre.
    const QString foco = QStringLiteral(" border: 2px solid rgb(30, 80, 200);");
    const QString texto = isEnabled() ? QStringLiteral("black") : QStringLiteral("rgb(120, 110, 100)");
    QString estilo;
    // Order of choice: a disabled, unmarked cell in a dimming grid is nearly erased. Otherwise a
    // marked cell shows colorMarca_ with a border 140 % darker, even when disabled. Otherwise the
    // cell is transparent.
    if (!isEnabled() && !marcada_ && atenuarApagada_)
        estilo = QStringLiteral("background: transparent; color: rgb(185, 165, 145);"
                                " border: 1px solid rgba(150, 110, 70, 40); border-radius: 3px;");
    else if (marcada_)
        estilo = QStringLiteral("background-color: %2; color: %1; border: 1px solid %3; border-radius: 3px;")
                     .arg(texto, colorMarca_.name(), colorMarca_.darker(140).name());
    else
        estilo =
            QStringLiteral("background: transparent; color: %1; border: 1px solid rgba(150, 110, 70, 90);"
                           " border-radius: 3px;")
                .arg(texto);
    setStyleSheet(foco_ ? estilo + foco : estilo);
}
