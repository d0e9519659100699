// Base de las ventanas de proceso ("Reduciendo...", "Optimizando..."): leyenda, filas de datos, imagen de
// parar y barra; ejecutan su trabajo en cuanto están a la vista y se cierran solas al acabar.
#pragma once

#include "widgets/VentanaModal.h"

#include <exception>
#include <functional>
#include <initializer_list>

class QLabel;
class QProgressBar;
class ImagenBoton;

class VentanaTrabajo : public VentanaModal {
    Q_OBJECT
  public:
    explicit VentanaTrabajo(QWidget* padre = nullptr);

    // Leyenda de la ventana: título del marco y rótulo de arriba.
    void ponerLeyenda(const QString& texto);

    QLabel* lblTitulo = nullptr;
    QProgressBar* barra = nullptr;
    ImagenBoton* cmdDETENER = nullptr;

  protected:
    struct Fila {
        QString rotulo;
        QLabel** valor;
        const char* nombre;
    };

    // Monta la ventana: leyenda, una fila por dato (valor en negrita, tan ancho como 'muestraAncho'),
    // la imagen de parar con 'ayudaDetener' a la derecha y la barra debajo.
    void montar(std::initializer_list<Fila> filas, const QString& muestraAncho, const QString& ayudaDetener);

    // Muestra la ventana modal, ejecuta 'trabajo' en cuanto está a la vista y vuelve cuando acaba.
    // Una excepción del trabajo se relanza aquí, ya con la ventana cerrada.
    void ejecutarTrabajo(std::function<void()> trabajo);
    // Justo antes y justo después del trabajo (también si falla), antes de cerrar.
    virtual void alEmpezar() {}
    virtual void alAcabar() {}

    void showEvent(QShowEvent* evento) override;

  private:
    void trabajar();

    std::function<void()> trabajo_;
    bool empezado_ = false;
    std::exception_ptr fallo_;
};
