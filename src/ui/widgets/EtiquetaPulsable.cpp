/*
 * A label that acts as a control. A left press followed by a release inside it emits pulsada. A
 * right press emits pulsadaDerecha at once with the current modifiers. Entering it while it is
 * enabled emits ratonEncima.
 */
#include "EtiquetaPulsable.h"

#include <QMouseEvent>

EtiquetaPulsable::EtiquetaPulsable(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
    setCursor(Qt::PointingHandCursor);
}

void EtiquetaPulsable::mousePressEvent(QMouseEvent* evento) {
    pulsando_ = evento->button() == Qt::LeftButton;
    if (evento->button() == Qt::RightButton) Q_EMIT pulsadaDerecha(evento->modifiers());
    evento->accept();
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    const bool dentro = rect().contains(evento->position().toPoint());
    // Releasing the button outside the label cancels the click.
    if (evento->button() == Qt::LeftButton && pulsando_ && dentro) {
        pulsando_ = false;
        Q_EMIT pulsada();
    }
    pulsando_ = false;
    evento->accept();
}

void EtiquetaPulsable::enterEvent(QEnterEvent* evento) {
    QLabel::enterEvent(evento);
    if (isEnabled()) Q_EMIT ratonEncima();
}
