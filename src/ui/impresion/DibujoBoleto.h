// Dibujo de la disposición de un boleto con QPainter, en twips: el mismo para la impresora y para la vista
// previa. VistaBoleto enseña un boleto en pantalla, a escala, sobre el dibujo de las casillas del reverso.
#pragma once

#include "impresion/DisposicionBoleto.h"

#include <QWidget>
#include <vector>

class QPainter;

// Dibuja los elementos con el pintor ya escalado a twips y con el origen en la esquina del boleto.
void DibujarBoleto(QPainter& pintor, const std::vector<ElementoBoleto>& elementos);
// Una hoja impresa: pasa de twips a las unidades del dispositivo del pintor (por sus puntos por pulgada),
// desplaza el boleto con los dos márgenes, también en twips, y lo dibuja.
void PintarHojaBoleto(QPainter& pintor, int margenIzquierdo, int margenSuperior,
                      const std::vector<ElementoBoleto>& elementos);

class VistaBoleto : public QWidget {
    Q_OBJECT
  public:
    explicit VistaBoleto(QWidget* padre = nullptr);
    void mostrar(std::vector<ElementoBoleto> elementos);
    const std::vector<ElementoBoleto>& elementos() const { return elementos_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::vector<ElementoBoleto> elementos_;
};
