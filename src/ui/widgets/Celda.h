// Celda de la rejilla (número o clave): fondo rojo claro opaco cuando está marcada, transparente si no.
#pragma once

#include "EtiquetaPulsable.h"

class Celda : public EtiquetaPulsable {
    Q_OBJECT
  public:
    explicit Celda(int valor, QWidget* padre = nullptr);
    void marcar(bool marcada);
    bool marcada() const { return marcada_; }
    int valor() const { return valor_; }
    // Apagada, casi borrada en vez de solo gris (rejillas donde la mayoría de números no se pueden elegir).
    void atenuarApagada(bool atenuar);

  private:
    void pintar();
    int valor_;
    bool marcada_ = false;
    bool atenuarApagada_ = false;

  protected:
    void changeEvent(QEvent* evento) override;
};
