/*
 * Draws an SVG icon in a widget that is lado + 8 pixels square. A rounded white frame appears
 * while the button is hovered and enabled, and the icon is drawn semi-transparent when disabled. A
 * left press and release inside it, while enabled, emits pulsada. Its accessible name follows the
 * tooltip, minus any shortcut suffix added by ponerAtajo.
 */
#include "ImagenBoton.h"

#include "Recursos.h"

#include <QMouseEvent>
#include <QPainter>

ImagenBoton::ImagenBoton(const QString& icono, const QString& tooltip, int lado, QWidget* padre)
    : QWidget(padre), lado_((CargarRecursos(), lado)) {
    icono_ = QIcon(icono);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_Hover);
}

void ImagenBoton::ponerAtajo(const QKeySequence& atajo) {
    // The accessible name is the tooltip without the shortcut, so repeated calls don't stack
    // suffixes. "Calcular" with F5 gives "Calcular (F5)", and a second call rebuilds from
    // "Calcular".
    const QString nombre = accessibleName();
    atajo_ = atajo.toString(QKeySequence::NativeText);
    setToolTip(atajo_.isEmpty() ? nombre : nombre + QStringLiteral(" (") + atajo_ + QLatin1Char(')'));
}

bool ImagenBoton::event(QEvent* evento) {
    // Un lector de pantalla dice el tooltip, sin el atajo que lleva detrás.
    if (evento->type() == QEvent::ToolTipChange) {
        QString nombre = toolTip();
        const QString cola = QStringLiteral(" (") + atajo_ + QLatin1Char(')');
        // ponerAtajo sets atajo_ before calling setToolTip, so this event already knows which
        // suffix to strip.
        if (!atajo_.isEmpty() && nombre.endsWith(cola)) nombre.chop(cola.size());
        setAccessibleName(nombre);
    }
    return QWidget::event(evento);
}

QSize ImagenBoton::sizeHint() const {
    return {lado_ + 8, lado_ + 8};
}

void ImagenBoton::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (marcoVisible()) {
        pintor.setPen(QPen(QColor(150, 110, 70), 1));
        pintor.setBrush(Qt::white);
        // The half-pixel inset puts the 1 px pen on pixel centres, so the edge stays inside the
        // widget.
        pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    // The 4 px inset leaves lado × lado for the icon: lado 32 gives a 40 × 40 widget and a 32 × 32
    // icon.
    const QRect zona = rect().adjusted(4, 4, -4, -4);
    // En gris no basta: los iconos que ya son grises (imprimir, el calendario) se verían igual apagados.
    if (!isEnabled()) pintor.setOpacity(0.35);
    icono_.paint(&pintor, zona, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void ImagenBoton::mousePressEvent(QMouseEvent* evento) {
    pulsando_ = evento->button() == Qt::LeftButton;
    evento->accept();
}

void ImagenBoton::mouseReleaseEvent(QMouseEvent* evento) {
    const bool pulsada =
        pulsando_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    pulsando_ = false;
    evento->accept();
    if (pulsada && isEnabled()) Q_EMIT this->pulsada();
}

void ImagenBoton::enterEvent(QEnterEvent* evento) {
    encima_ = true;
    // The repaint makes the frame appear or disappear as soon as the pointer crosses the edge.
    update();
    QWidget::enterEvent(evento);
}

void ImagenBoton::leaveEvent(QEvent* evento) {
    encima_ = false;
    update();
    QWidget::leaveEvent(evento);
}

void ImagenBoton::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(evento);
}
