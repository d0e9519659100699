/*
 * Builds the "About" window: a fixed-size column of icon, title, publication date and web link
 * laid over a star field painted straight onto the window. A timer runs only while the window is
 * shown; each tick advances the field several steps and asks for a repaint, and paintEvent draws
 * the current stars. Clicking the link asks Interaccion to open the address, and if that fails it
 * shows a notice with the address to copy.
 */
#include "frmAcercaDe.h"

#include "Recursos.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "widgets/EtiquetaPulsable.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// These sizes fix both the window and the star field's bounds, so stars leave and reappear exactly
// at the window's edges.
constexpr int Ancho = 420;
constexpr int Alto = 260;
// Unas 33 imágenes por segundo, con varios pasos del campo en cada una: a un paso por imagen, una
// estrella mediana tardaría medio minuto en cruzar la ventana.
constexpr int MilisegundosImagen = 30;
// Inside the window a star moves tamano/4 per step, so a 1.5-pixel star gains 6 × 0.375 = 2.25 px
// per frame and crosses 420 px in about 187 frames, roughly 5.6 s.
constexpr int PasosPorImagen = 6;

// Centred label with its own size, weight and colour; the transparent background lets the stars
// painted behind it show through.
QLabel* Rotulo(const QString& texto, int puntos, bool negrita, const QColor& color, QWidget* padre) {
    auto* rotulo = new QLabel(texto, padre);
    rotulo->setAlignment(Qt::AlignCenter);
    QFont letra = rotulo->font();
    letra.setPointSize(puntos);
    letra.setBold(negrita);
    rotulo->setFont(letra);
    rotulo->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return rotulo;
}
} // namespace

// The field gets no seed here, so its stars are placed from the clock.
frmAcercaDe::frmAcercaDe(const QString& direccionWeb, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), direccionWeb_(direccionWeb), interaccion_(interaccion), campo_(Ancho, Alto) {
    // Called before any ":/" resource path, such as the icon below, is requested.
    CargarRecursos();
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    // Esta ventana sí se cierra desde su marco: no tiene botón propio.
    DesactivarCerrar(false);
    setFixedSize(Ancho, Alto);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(16, 20, 16, 20);
    capa->setSpacing(6);
    imgIcono = new QLabel(this);
    imgIcono->setObjectName(QStringLiteral("imgIcono"));
    imgIcono->setAlignment(Qt::AlignCenter);
    imgIcono->setStyleSheet(QStringLiteral("background: transparent;"));
    imgIcono->setPixmap(QIcon(QStringLiteral(":/iconos/calcular.svg")).pixmap(64, 64));
    capa->addWidget(imgIcono);
    // The two stretches centre the title and date between the icon at the top and the link at the
    // bottom.
    capa->addStretch();
    lblPrograma = Rotulo(TituloPrograma(), 18, true, Qt::white, this);
    lblPrograma->setObjectName(QStringLiteral("lblPrograma"));
    capa->addWidget(lblPrograma);
    lblFecha = Rotulo(FechaPublicacion(), 10, false, QColor(200, 200, 200), this);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    capa->addWidget(lblFecha);
    capa->addStretch();

    // The link label shows the address itself as its text, and hovering over it shows it again in
    // the tooltip.
    lblLinkVentorel = new EtiquetaPulsable(direccionWeb_, this);
    lblLinkVentorel->setObjectName(QStringLiteral("lblLinkVentorel"));
    lblLinkVentorel->setAlignment(Qt::AlignCenter);
    lblLinkVentorel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblLinkVentorel->setCursor(Qt::PointingHandCursor);
    lblLinkVentorel->setToolTip(QStringLiteral("Ir a ") + direccionWeb_);
    capa->addWidget(lblLinkVentorel, 0, Qt::AlignHCenter);

    // Configured but not started: showEvent starts it and hideEvent stops it.
    tmrEstrellas_.setInterval(MilisegundosImagen);
    connect(&tmrEstrellas_, &QTimer::timeout, this, &frmAcercaDe::Avanzar);
    connect(lblLinkVentorel, &EtiquetaPulsable::pulsada, this, &frmAcercaDe::AbrirWeb);
}

QString frmAcercaDe::FechaPublicacion() {
    return QStringLiteral("Diciembre de 2026");
}

// Any false return from abrirDocumento falls back to a notice that offers the address for copying.
void frmAcercaDe::AbrirWeb() {
    if (!interaccion_.abrirDocumento(direccionWeb_))
        interaccion_.avisoConCopia(AvisoWebSinNavegador(), direccionWeb_);
}

// Several field steps per timer tick, one repaint per tick.
void frmAcercaDe::Avanzar() {
    for (int paso = 0; paso < PasosPorImagen; ++paso)
        campo_.avanzar();
    update();
}

// Repaints the whole window black on every call, then draws each star as a white circle of radius
// tamano; stars still at negative x fall outside the window and are not seen.
void frmAcercaDe::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    for (const Estrella& estrella : campo_.estrellas())
        pintor.drawEllipse(QPointF(estrella.x, estrella.y), estrella.tamano, estrella.tamano);
}

// The base class handles the show first, then the animation starts.
void frmAcercaDe::showEvent(QShowEvent* evento) {
    VentanaModal::showEvent(evento);
    tmrEstrellas_.start();
}

// Stopping before the base hide means a hidden window never keeps ticking.
void frmAcercaDe::hideEvent(QHideEvent* evento) {
    tmrEstrellas_.stop();
    VentanaModal::hideEvent(evento);
}
