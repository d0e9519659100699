/*
 * Builds the hidden "AUTOR" window from two pictures drawn in code rather than loaded: a large
 * icon on a halo and a round back arrow in two looks. The arrow lights up when EtiquetaPulsable
 * reports the mouse over it; the event filter on the window and on the big picture turns it off
 * again on any mouse move there. Iluminar remembers the current look so the pixmap is swapped only
 * on a real change. Clicking the arrow closes the window, and the window's own close request is
 * routed through that same click signal.
 */
#include "frmAutor.h"

#include "Recursos.h"
#include "widgets/EtiquetaPulsable.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// LadoVolver is also the fixed size of cmdVolver, so its pixmap fills the label exactly.
constexpr int LadoDibujo = 220;
constexpr int LadoVolver = 40;

// El dibujo de la ventana: el icono del programa en grande, con un halo suave sobre el negro.
QPixmap DibujoAutor() {
    QPixmap dibujo(LadoDibujo, LadoDibujo);
    dibujo.fill(Qt::black);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Radius of half the side, centred: the colour fades to black at the edge midpoints, and the
    // corners stay black.
    QRadialGradient halo(QPointF(LadoDibujo / 2.0, LadoDibujo / 2.0), LadoDibujo / 2.0);
    halo.setColorAt(0.0, QColor(70, 70, 90));
    halo.setColorAt(1.0, Qt::black);
    pintor.fillRect(dibujo.rect(), halo);
    // El icono que el programa puso a sus ventanas; sin él (en las pruebas), el de "Calcular".
    QIcon icono = QApplication::windowIcon();
    if (icono.isNull()) icono = QIcon(QStringLiteral(":/iconos/calcular.svg"));
    // Inset 20 px on each side: with a 220-px side the icon fills a 180 × 180 square.
    icono.paint(&pintor, dibujo.rect().adjusted(20, 20, -20, -20));
    return dibujo;
}

// La flecha de volver: gris en reposo, blanca y con un círculo naranja con el ratón encima.
QPixmap DibujoVolver(bool iluminado) {
    QPixmap dibujo(LadoVolver, LadoVolver);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 px so the 2-px circle outline, drawn centred on the edge, is not clipped by the
    // pixmap border.
    const QRectF zona(2, 2, LadoVolver - 4, LadoVolver - 4);
    pintor.setPen(QPen(iluminado ? QColor(240, 128, 48) : QColor(90, 90, 90), 2));
    pintor.setBrush(iluminado ? QColor(60, 40, 20) : QColor(25, 25, 25));
    pintor.drawEllipse(zona);
    QPainterPath flecha;
    // With a 40-px side, c = 20: the tip sits at (10, 20), the head's back edge runs from (22, 10)
    // to (22, 30), and the 8-px-thick shaft reaches x = 31.
    const double c = LadoVolver / 2.0;
    flecha.moveTo(c - 10, c);
    flecha.lineTo(c + 2, c - 10);
    flecha.lineTo(c + 2, c - 4);
    flecha.lineTo(c + 11, c - 4);
    flecha.lineTo(c + 11, c + 4);
    flecha.lineTo(c + 2, c + 4);
    flecha.lineTo(c + 2, c + 10);
    flecha.closeSubpath();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(iluminado ? Qt::white : QColor(150, 150, 150));
    pintor.drawPath(flecha);
    return dibujo;
}

} // namespace

frmAutor::frmAutor(QWidget* padre) : VentanaModal(padre) {
    CargarRecursos();
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(QStringLiteral("AUTOR"));
    // Sin caja de control: solo se cierra con la imagen de volver.
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setStyleSheet(QStringLiteral("frmAutor { background: black; } QLabel { background: transparent; }"));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    // El movimiento del ratón sobre el panel apaga la imagen de volver.
    setMouseTracking(true);
    installEventFilter(this);

    imgAutor = new QLabel(this);
    imgAutor->setObjectName(QStringLiteral("imgAutor"));
    imgAutor->setPixmap(DibujoAutor());
    imgAutor->setToolTip(QStringLiteral("Equipo de SORTIVEX"));
    // Tracking and filtering the picture too means moving over it also clears the highlight, not
    // only moving over bare window.
    imgAutor->setMouseTracking(true);
    imgAutor->installEventFilter(this);

    // Both looks are drawn once here; Iluminar only swaps between them.
    volverNormal_ = DibujoVolver(false);
    volverIluminado_ = DibujoVolver(true);
    // Empty text: the label shows nothing but the arrow pixmap.
    cmdVolver = new EtiquetaPulsable(QString(), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver(0)"));
    cmdVolver->setToolTip(QStringLiteral("Vuelve al Menú anterior"));
    cmdVolver->setCursor(Qt::PointingHandCursor);
    cmdVolver->setPixmap(volverNormal_);
    cmdVolver->setFixedSize(LadoVolver, LadoVolver);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(18, 18, 18, 12);
    capa->addWidget(imgAutor, 0, Qt::AlignHCenter);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    // The window takes the layout's size hint and cannot be resized.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Only this signal turns the highlight on; turning it off depends on the mouse moves caught by
    // the event filter.
    connect(cmdVolver, &EtiquetaPulsable::ratonEncima, this, [this] { Iluminar(true); });
    connect(cmdVolver, &EtiquetaPulsable::pulsada, this, &VentanaModal::cerrar);
    // cerrarComo receives a function that emits the arrow's pulsada signal, which the connection
    // above turns into cerrar.
    cerrarComo([this] { Q_EMIT cmdVolver->pulsada(); });
}

// Equal state returns at once, so repeated mouse moves do not reset the pixmap each time.
void frmAutor::Iluminar(bool encima) {
    if (iluminado_ == encima) return;
    iluminado_ = encima;
    cmdVolver->setPixmap(encima ? volverIluminado_ : volverNormal_);
}

// Reacts only to mouse moves on the window or the big picture, and always passes the event on to
// the base filter without consuming it.
bool frmAutor::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == this || objeto == imgAutor) && evento->type() == QEvent::MouseMove) Iluminar(false);
    return VentanaModal::eventFilter(objeto, evento);
}
