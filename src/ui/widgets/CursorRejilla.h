// Marca una rejilla de celdas con el teclado: la rejilla toma el foco con el tabulador, las flechas
// mueven el cursor entre sus celdas (saltando huecos y celdas apagadas) y la barra espaciadora pulsa la
// celda del cursor como un clic. La celda del cursor lleva un borde azul mientras la rejilla tiene el foco.
#pragma once

#include <QObject>

class Celda;
class QGridLayout;
class QWidget;

class CursorRejilla : public QObject {
    Q_OBJECT
  public:
    // Las celdas son las Celda de 'capa', con su fila y columna; 'rejilla' es el control que las contiene.
    CursorRejilla(QWidget* rejilla, QGridLayout* capa);
    Celda* actual() const { return actual_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    Celda* celdaEn(int fila, int columna) const;
    bool posicion(Celda* celda, int& fila, int& columna) const;
    void mover(int pasoFila, int pasoColumna);
    void ponerActual(Celda* celda);
    Celda* primera() const;

    QWidget* rejilla_;
    QGridLayout* capa_;
    Celda* actual_ = nullptr;
};
