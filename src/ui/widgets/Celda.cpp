#include "Celda.h"

#include <QEvent>

Celda::Celda(int valor, QWidget* padre) : EtiquetaPulsable(QString::number(valor), padre), valor_(valor) {
    setAlignment(Qt::AlignCenter);
    QFont letra = font();
    letra.setBold(true);
    setFont(letra);
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 18;
    setFixedSize(ancho, fontMetrics().height() + 8);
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
    if (evento->type() == QEvent::EnabledChange) pintar();
    EtiquetaPulsable::changeEvent(evento);
}

void Celda::atenuarApagada(bool atenuar) {
    atenuarApagada_ = atenuar;
    pintar();
}

void Celda::pintar() {
    const QString texto = isEnabled() ? QStringLiteral("black") : QStringLiteral("rgb(120, 110, 100)");
    if (!isEnabled() && !marcada_ && atenuarApagada_) {
        setStyleSheet(QStringLiteral("background: transparent; color: rgb(185, 165, 145);"
                                     " border: 1px solid rgba(150, 110, 70, 40); border-radius: 3px;"));
        return;
    }
    if (marcada_)
        setStyleSheet(QStringLiteral("background-color: %2; color: %1;"
                                     " border: 1px solid %3; border-radius: 3px;")
                          .arg(texto, colorMarca_.name(), colorMarca_.darker(140).name()));
    else
        setStyleSheet(
            QStringLiteral("background: transparent; color: %1; border: 1px solid rgba(150, 110, 70, 90);"
                           " border-radius: 3px;")
                .arg(texto));
}
