// Dibuja el icono SVG del programa en un PNG cuadrado, para los temas de iconos que no usan SVG.
// Uso: sortivex-icono-png ENTRADA.svg SALIDA.png LADO
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "Uso: %s ENTRADA.svg SALIDA.png LADO\n", argv[0]);
        return 2;
    }
    const int lado = QString::fromLocal8Bit(argv[3]).toInt();
    QSvgRenderer dibujo(QString::fromLocal8Bit(argv[1]));
    if (!dibujo.isValid() || lado <= 0) {
        std::fprintf(stderr, "No se puede leer el icono %s\n", argv[1]);
        return 1;
    }
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        dibujo.render(&pintor);
    }
    if (!imagen.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "No se puede escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
