// Rótulo que se comporta como control: avisa del clic y de la entrada del ratón.
#pragma once

#include <QLabel>

class EtiquetaPulsable : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaPulsable(const QString& texto = {}, QWidget* padre = nullptr);

  Q_SIGNALS:
    void pulsada();
    // Clic con el botón derecho y las teclas modificadoras de ese momento.
    void pulsadaDerecha(Qt::KeyboardModifiers teclas);
    void ratonEncima();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;

  private:
    bool pulsando_ = false;
};
