// Imagen pulsable de la barra y de los paneles: icono SVG con su tooltip y un marco blanco redondeado
// mientras el ratón está encima.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QWidget>

class ImagenBoton : public QWidget {
    Q_OBJECT
  public:
    ImagenBoton(const QString& icono, const QString& tooltip, int lado = 32, QWidget* padre = nullptr);

    bool marcoVisible() const { return encima_ && isEnabled(); }
    // La tecla de la orden que hace la imagen: va en el tooltip, "Calcular (F5)".
    void ponerAtajo(const QKeySequence& atajo);
    QSize sizeHint() const override;

  Q_SIGNALS:
    void pulsada();

  protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    QIcon icono_;
    int lado_;
    bool encima_ = false;
    bool pulsando_ = false;
    QString atajo_;
};
