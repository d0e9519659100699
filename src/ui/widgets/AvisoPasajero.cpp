/*
 * Shows a short-lived notice label at the bottom-left of a window. Mostrar reuses the window's
 * existing notice, found by object name among its direct children, or creates one. It then stores
 * the full text in the tooltip, lets colocar elide and place it, and restarts the single-shot
 * timer that hides it. The window's resize events reach eventFilter, which places the notice again
 * only while it is visible.
 */
#include "AvisoPasajero.h"

#include <QDir>
#include <QEvent>

AvisoPasajero::AvisoPasajero(QWidget* ventana) : QLabel(ventana) {
    setObjectName(QStringLiteral("avisoPasajero"));
    setStyleSheet(QStringLiteral("background: rgb(255, 250, 235); color: black; padding: 4px 8px;"
                                 " border: 1px solid rgb(170, 80, 20); border-radius: 4px;"));
    reloj_.setSingleShot(true);
    connect(&reloj_, &QTimer::timeout, this, &QWidget::hide);
    // Sigue al borde de abajo si la ventana cambia de tamaño.
    ventana->installEventFilter(this);
}

AvisoPasajero* AvisoPasajero::Mostrar(QWidget* ventana, const QString& texto, int milisegundos) {
    if (!ventana) return nullptr;
    auto* aviso =
        ventana->findChild<AvisoPasajero*>(QStringLiteral("avisoPasajero"), Qt::FindDirectChildrenOnly);
    if (!aviso) aviso = new AvisoPasajero(ventana);
    // The tooltip must be set first, because colocar takes the full text from it and not from the
    // label text, which may already be elided.
    aviso->setToolTip(texto);
    aviso->setText(texto);
    aviso->colocar();
    aviso->show();
    aviso->raise();
    // start restarts a timer that is already running, so a replacing notice gets its whole
    // duration.
    aviso->reloj_.start(milisegundos);
    return aviso;
}

QString AvisoPasajero::TextoGuardado(const QString& ruta) {
    return QStringLiteral("Guardado en ") + QDir::toNativeSeparators(ruta);
}

void AvisoPasajero::colocar() {
    const QWidget* ventana = parentWidget();
    const int margen = 8;
    const int ancho = ventana->width() - 2 * margen;
    // Una ruta larga se recorta por el medio: el principio y el nombre del fichero se leen; entera, en el
    // tooltip.
    const QString completo = toolTip();
    // The style sheet's horizontal padding of 8 px on each side plus its 1 px border on each side
    // gives 18 px. In a 400 px window, ancho is 384 and the text is elided to 366 px.
    const int sobra = 2 * 8 + 2;
    setText(fontMetrics().elidedText(completo, Qt::ElideMiddle, ancho - sobra));
    adjustSize();
    move(margen, ventana->height() - height() - margen);
}

bool AvisoPasajero::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize && isVisible()) colocar();
    return QLabel::eventFilter(objeto, evento);
}
