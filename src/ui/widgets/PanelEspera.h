// Panel de espera que flota sobre la ventana principal: un rótulo (lbltituloProgress) sobre una barra.
// Mientras trabaja, un temporizador de 5 ms da al rótulo un color al azar en cada tic.
#pragma once

#include "nucleo/Aleatorio.h"

#include <QFrame>
#include <QTimer>

class QLabel;
class QProgressBar;

class PanelEspera : public QFrame {
    Q_OBJECT
  public:
    explicit PanelEspera(QWidget* padre);

    // Muestra el panel centrado con su rótulo; la barra solo si se pide.
    void mostrar(const QString& titulo, bool conBarra = false);
    void ocultar();
    void ponerTitulo(const QString& titulo);
    void ponerPorcentaje(int valor);
    void arrancarColores();
    void pararColores();
    bool coloresEnMarcha() const { return temporizador_.isActive(); }
    // Lo pone en el centro de la ventana que lo contiene.
    void centrar();

    QLabel* lbltituloProgress;
    QProgressBar* barra;

  private:
    void cambiarColor();
    QTimer temporizador_;
    Aleatorio aleatorio_;
};
