// Ventana oculta "AUTOR" (clic derecho con Alt sobre "Azar"): fondo negro, sin caja de control, un dibujo
// del propio programa (su icono en grande) y la imagen de volver, que se ilumina con el ratón encima.
#pragma once

#include "widgets/VentanaModal.h"

#include <QPixmap>

class EtiquetaPulsable;
class QLabel;

class frmAutor : public VentanaModal {
    Q_OBJECT
  public:
    explicit frmAutor(QWidget* padre = nullptr);

    QLabel* imgAutor = nullptr;
    // cmdVolver(0): la única orden de la ventana.
    EtiquetaPulsable* cmdVolver = nullptr;
    bool volverIluminado() const { return iluminado_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Iluminar(bool encima);

    QPixmap volverNormal_;
    QPixmap volverIluminado_;
    bool iluminado_ = false;
};
