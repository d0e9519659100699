#include "GraficoCategorias.h"

#include "nucleo/Formato.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

GraficoCategorias::GraficoCategorias(QWidget* padre) : QWidget(padre) {
    setMinimumSize(420, 200);
}

void GraficoCategorias::mostrar(const ResultadoHistorico& resultado) {
    resultado_ = resultado;
    update();
}

QColor GraficoCategorias::ColorCategoria(int categoria) {
    // De la 1ª (rojo intenso) a la 8ª (verde apagado).
    static const QColor colores[8] = {QColor(200, 30, 30),  QColor(220, 90, 30),  QColor(230, 140, 20),
                                      QColor(210, 180, 30), QColor(150, 170, 40), QColor(90, 160, 70),
                                      QColor(70, 140, 150), QColor(120, 150, 190)};
    return colores[std::clamp(categoria, 0, 7)];
}

void GraficoCategorias::Dibujar(QPainter& pintor, const QRect& marco, const ResultadoHistorico& r) {
    pintor.save();
    pintor.fillRect(marco, Qt::white);
    // Medidas en el dispositivo: en un PDF a 300 ppp la letra es mucho más grande que en pantalla.
    const QFontMetrics medidas(pintor.font(), pintor.device());
    const int izquierda = marco.left() + medidas.horizontalAdvance(QStringLiteral("8ª")) + 10;
    const int arriba = marco.top() + medidas.height() / 2 + 4;
    const int abajo = marco.bottom() - medidas.height() - 6;
    const int derecha = marco.right() - 6;
    const int alto = std::max(1, abajo - arriba);
    const int ancho = std::max(1, derecha - izquierda);
    // Rayas de fondo con el nombre de cada categoría: la 1ª arriba, la 8ª abajo.
    pintor.setPen(QColor(225, 225, 225));
    for (int c = 0; c < 8; ++c) {
        const int y = abajo - alto * (8 - c) / 8;
        pintor.setPen(QColor(225, 225, 225));
        pintor.drawLine(izquierda, y, derecha, y);
        pintor.setPen(Qt::darkGray);
        pintor.drawText(
            QRect(marco.left(), y - medidas.height() / 2, izquierda - marco.left() - 4, medidas.height()),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1ª").arg(c + 1));
    }
    pintor.setPen(Qt::black);
    pintor.drawLine(izquierda, abajo, derecha, abajo);
    const int n = r.sorteos();
    if (n > 0) {
        const double paso = static_cast<double>(ancho) / n;
        // La raya entre barras vecinas mide un punto de pantalla en cualquier dispositivo (en un PDF a
        // 300 ppp medio punto del dispositivo no se ve y las barras se juntan); los bordes van a píxeles
        // enteros para que el redondeo no la borre.
        const int punto = std::max(1, qRound(pintor.device()->logicalDpiX() / 96.0));
        const int hueco = paso >= 3 * punto ? punto : 0;
        for (int i = 0; i < n; ++i) {
            // El sorteo más reciente es el primero del resultado: va a la derecha.
            const int mejor = r.mejorCategoria(n - 1 - i);
            if (mejor < 0) continue;
            const int h = alto * (8 - mejor) / 8;
            const int x0 = izquierda + static_cast<int>(std::lround(i * paso));
            const int x1 = izquierda + static_cast<int>(std::lround((i + 1) * paso)) - hueco;
            pintor.fillRect(QRect(x0, abajo - h, std::max(1, x1 - x0), h), ColorCategoria(mejor));
        }
    }
    pintor.setPen(Qt::darkGray);
    pintor.drawText(QRect(izquierda, abajo + 3, ancho, medidas.height()), Qt::AlignLeft,
                    QStringLiteral("más antiguo"));
    pintor.drawText(QRect(izquierda, abajo + 3, ancho, medidas.height()), Qt::AlignHCenter,
                    QStringLiteral("%1 sorteos: mejor categoría de cada uno").arg(Formato::cuenta(n)));
    pintor.drawText(QRect(izquierda, abajo + 3, ancho, medidas.height()), Qt::AlignRight,
                    QStringLiteral("más reciente"));
    pintor.restore();
}

void GraficoCategorias::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Dibujar(pintor, rect().adjusted(0, 0, -1, -1), resultado_);
}
