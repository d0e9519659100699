/*
 * Paints a ticket layout given as a list of elements placed in twips (1440 per inch).
 * DibujarBoleto draws each element by its type; PintarHojaBoleto scales a printer page to twips,
 * shifts by the margins and calls it. VistaBoleto keeps its own copy of the elements and, on each
 * paint, scales the whole ticket into the widget, draws a cream background, the reverse side's
 * boxes in pale red and a border, and then the same elements on top, so screen and paper share one
 * drawing.
 */
#include "DibujoBoleto.h"

#include <QPainter>

namespace {

// Letra de 'puntos' puntos en un pintor que trabaja en twips (20 twips por punto).
QFont Letra(const QString& familia, double puntos, bool negrita = false) {
    QFont letra(familia);
    // Pixel size is points times 20 because the painter works in twips: 8.25 points gives 165
    // units and 6 points gives 120.
    letra.setPixelSize(qRound(puntos * 20));
    letra.setBold(negrita);
    return letra;
}

} // namespace

void DibujarBoleto(QPainter& pintor, const std::vector<ElementoBoleto>& elementos) {
    pintor.save();
    for (const ElementoBoleto& e : elementos) {
        const QRect caja(e.izquierda, e.arriba, e.ancho, e.alto);
        switch (e.tipo) {
        case TipoElemento::CruzNumero:
        case TipoElemento::CruzClave:
            // Crosses are a white box with a bold, centred mark, so they cover the pale boxes
            // underneath in the preview.
            pintor.fillRect(caja, Qt::white);
            pintor.setPen(Qt::black);
            pintor.setFont(Letra(QStringLiteral("Arial"), 8.25, true));
            pintor.drawText(caja, Qt::AlignCenter, e.texto);
            break;
        case TipoElemento::Barra:
        case TipoElemento::Cuadro:
            pintor.fillRect(caja, Qt::black);
            break;
        case TipoElemento::TextoApuesta:
            pintor.setPen(Qt::black);
            pintor.setFont(Letra(QStringLiteral("Verdana"), 6));
            // TextDontClip lets text run past its box instead of being cut at its edge.
            pintor.drawText(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.texto);
            break;
        case TipoElemento::TextoClave:
            pintor.setPen(Qt::black);
            pintor.setFont(Letra(QStringLiteral("Verdana"), 6));
            pintor.drawText(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.texto);
            break;
        case TipoElemento::NombreBase:
            pintor.setPen(Qt::black);
            pintor.setFont(Letra(QStringLiteral("Courier New"), 8.25));
            // The base name also wraps at word boundaries within the box width.
            pintor.drawText(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                            e.texto);
            break;
        case TipoElemento::Contador:
        case TipoElemento::Web:
            pintor.setPen(Qt::black);
            pintor.setFont(Letra(QStringLiteral("Courier New"), 8.25));
            pintor.drawText(caja, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, e.texto);
            break;
        }
    }
    pintor.restore();
}

void PintarHojaBoleto(QPainter& pintor, int margenIzquierdo, int margenSuperior,
                      const std::vector<ElementoBoleto>& elementos) {
    const QPaintDevice* hoja = pintor.device();
    pintor.save();
    // Device units per twip: at 600 dpi the scale is 600 / 1440, about 0.417.
    pintor.scale(hoja->logicalDpiX() / 1440.0, hoja->logicalDpiY() / 1440.0);
    // Translated after scaling, so the margins are in twips, like the elements.
    pintor.translate(margenIzquierdo, margenSuperior);
    DibujarBoleto(pintor, elementos);
    pintor.restore();
}

VistaBoleto::VistaBoleto(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("picREVBoleto"));
    setMinimumSize(sizeHint());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VistaBoleto::sizeHint() const {
    // One sixteenth of the ticket's size in twips, plus two pixels for the one-pixel border on
    // each side.
    return {AnchoBoleto / 16 + 2, AltoBoleto / 16 + 2};
}

void VistaBoleto::mostrar(std::vector<ElementoBoleto> elementos) {
    elementos_ = std::move(elementos);
    update();
}

void VistaBoleto::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    // The smaller of the two ratios keeps the ticket's proportions inside the widget, minus the
    // border.
    const double escala = std::min((width() - 2) / double(AnchoBoleto), (height() - 2) / double(AltoBoleto));
    pintor.translate(1, 1);
    pintor.scale(escala, escala);
    pintor.fillRect(QRect(0, 0, AnchoBoleto, AltoBoleto), QColor(255, 250, 240));
    // Las casillas del reverso, en rojo claro como en el papel, para situar las cruces.
    pintor.setPen(QPen(QColor(230, 150, 150), 12));
    pintor.setFont([] {
        QFont letra(QStringLiteral("Arial"));
        letra.setPixelSize(100);
        return letra;
    }());
    // Draws a box with its number for each of the 54 numbers in each of the six bet columns.
    for (int hueco = 1; hueco <= 6; ++hueco)
        for (int numero = 1; numero <= 54; ++numero) {
            const QRect casilla(IzquierdaCruzNumero(numero, hueco) - 20, ArribaCruzNumero(numero) + 10, 175,
                                235);
            pintor.drawRect(casilla);
            pintor.drawText(casilla, Qt::AlignCenter, QString::number(numero));
        }
    for (int clave = 0; clave <= 9; ++clave) {
        const QRect casilla(IzquierdaCruzNumero(0, 1) + 7875 - 20, ArribaCruzClave(clave) + 10, 175, 235);
        pintor.drawRect(casilla);
        pintor.drawText(casilla, Qt::AlignCenter, QString::number(clave));
    }
    pintor.setPen(QPen(QColor(190, 140, 90), 20));
    pintor.drawRect(QRect(0, 0, AnchoBoleto, AltoBoleto));
    // Elements go last so crosses and texts sit over the printed boxes.
    DibujarBoleto(pintor, elementos_);
}
