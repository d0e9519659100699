/*
 * Shows a fixed-size modal window with a drawing of the back of a ticket that marks the two print
 * margins, plus a close button. DibujoMargenes paints everything in paintEvent from fixed pixel
 * coordinates, and the window only stacks it above the button.
 */
#include "frmGraficoAyudaReverso.h"

#include "evaluacion/EstiloEvaluacion.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// El reverso de un boleto con la primera cruz y las dos distancias que se ajustan.
class DibujoMargenes : public QWidget {
  public:
    // The fixed 460×260 size holds the 420×220 ticket drawn 20 pixels in from each side, and the
    // window's fixed-size layout keeps the drawing unscaled.
    explicit DibujoMargenes(QWidget* padre) : QWidget(padre) { setFixedSize(460, 260); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const QRect boleto(20, 20, 420, 220);
        p.setPen(QPen(QColor(190, 140, 90), 2));
        p.drawRect(boleto);
        // Casillas del primer hueco.
        p.setPen(QPen(QColor(230, 150, 150), 1));
        // Draws six columns by ten rows of 10×12 boxes on a 14 by 15 pixel pitch, starting 110
        // pixels right of the ticket's corner and 60 below it; the first box gets the cross.
        for (int columna = 0; columna < 6; ++columna)
            for (int fila = 0; fila < 10; ++fila)
                p.drawRect(boleto.left() + 110 + columna * 14, boleto.top() + 60 + fila * 15, 10, 12);
        const QPoint cruz(boleto.left() + 110, boleto.top() + 60);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(cruz, cruz + QPoint(10, 12));
        p.drawLine(cruz + QPoint(10, 0), cruz + QPoint(0, 12));
        // Las dos distancias, con flechas.
        p.setPen(QPen(QColor(0, 0, 192), 2));
        // The horizontal arrow runs at mid-height of the first box (12 / 2 = 6) from the ticket's
        // left edge to the cross, and its head is two short lines meeting at the cross.
        const int yFlecha = cruz.y() + 6;
        p.drawLine(boleto.left(), yFlecha, cruz.x(), yFlecha);
        p.drawLine(cruz.x() - 6, yFlecha - 4, cruz.x(), yFlecha);
        p.drawLine(cruz.x() - 6, yFlecha + 4, cruz.x(), yFlecha);
        // The vertical arrow runs at mid-width of the box (10 / 2 = 5) from the ticket's top edge
        // down to the cross, with its head drawn the same way.
        const int xFlecha = cruz.x() + 5;
        p.drawLine(xFlecha, boleto.top(), xFlecha, cruz.y());
        p.drawLine(xFlecha - 4, cruz.y() - 6, xFlecha, cruz.y());
        p.drawLine(xFlecha + 4, cruz.y() - 6, xFlecha, cruz.y());
        QFont letra = font();
        letra.setBold(true);
        p.setFont(letra);
        p.drawText(QRect(boleto.left() + 4, yFlecha + 6, 110, 40), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("1. Margen Izquierdo"));
        p.drawText(QRect(xFlecha + 8, boleto.top() + 4, 200, 20), Qt::AlignLeft,
                   QStringLiteral("2. Margen Superior"));
        p.setPen(Qt::darkGray);
        letra.setBold(false);
        p.setFont(letra);
        p.drawText(QRect(boleto.left() + 200, boleto.top() + 90, 210, 110), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Distancias en twips (1440 por pulgada) desde los bordes del boleto "
                                  "hasta la primera cruz. Admiten valores negativos."));
    }
};

} // namespace

frmGraficoAyudaReverso::frmGraficoAyudaReverso(QWidget* padre) : VentanaModal(padre) {
    setObjectName(QStringLiteral("frmGraficoAyudaReverso"));
    setWindowTitle(QStringLiteral("Gráfico de Ayuda Reverso de los boletos"));
    setStyleSheet(EstiloEvaluacion(objectName()));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new DibujoMargenes(this));
    cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    // Not auto-default, so moving the focus onto it does not make it the button that Enter
    // presses.
    cmdCerrar->setAutoDefault(false);
    capa->addWidget(cmdCerrar, 0, Qt::AlignRight);
    // Fixed size: the window takes the size of its layout and cannot be resized.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdCerrar, &QPushButton::clicked, this, &frmGraficoAyudaReverso::cerrar);
    cerrarComo(cmdCerrar);
    DesactivarCerrar(true);
}
