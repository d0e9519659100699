// Celda de la rejilla (número o clave): fondo rojo claro opaco cuando está marcada, transparente si no.
#pragma once

#include "EtiquetaPulsable.h"

#include <QColor>

class Celda : public EtiquetaPulsable {
    Q_OBJECT
  public:
    explicit Celda(int valor, QWidget* padre = nullptr);
    void marcar(bool marcada);
    // Color de fondo de la celda marcada (por defecto, rojo claro).
    void ponerColorMarca(const QColor& color);
    bool marcada() const { return marcada_; }
    int valor() const { return valor_; }
    // Apagada, casi borrada en vez de solo gris (rejillas donde la mayoría de números no se pueden elegir).
    void atenuarApagada(bool atenuar);
    // El cursor del teclado está en esta celda (CursorRejilla): se ve con un borde azul.
    void ponerFoco(bool foco);
    bool conFoco() const { return foco_; }
    // Lo mismo que un clic: avisa de la pulsación si la celda está encendida.
    void pulsar();

  private:
    void pintar();
    int valor_;
    bool marcada_ = false;
    bool atenuarApagada_ = false;
    bool foco_ = false;
    QColor colorMarca_{255, 128, 128};

  protected:
    void changeEvent(QEvent* evento) override;
};
