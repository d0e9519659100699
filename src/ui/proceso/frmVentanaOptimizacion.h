// Ventana modal "Optimizando...": apuestas al empezar, la mejor cuenta con su precio (y, con
// "NºApuestas", las condicionadas cubiertas), el tiempo gastado del presupuesto y la imagen de parar.
// Ejecuta la búsqueda al mostrarse y se cierra sola al acabar; parar deja la mejor solución vista.
#pragma once

#include "VentanaTrabajo.h"
#include "reduccion/Optimizacion.h"

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

class frmVentanaOptimizacion : public VentanaTrabajo, public ObservadorOptimizacion {
    Q_OBJECT
  public:
    using Trabajo = std::function<void(frmVentanaOptimizacion&)>;

    // 'segundos' es el presupuesto (la barra avanza con él); 'condicionadas', el total para el
    // porcentaje cubierto.
    frmVentanaOptimizacion(const QString& tipo, std::int64_t inicio, std::int64_t cubiertasInicio,
                           std::int64_t condicionadas, double segundos, QWidget* padre = nullptr);

    // Muestra la ventana, ejecuta 'trabajo' en cuanto está a la vista y vuelve cuando acaba; una
    // excepción del trabajo se relanza aquí, con la ventana ya cerrada.
    void ejecutar(Trabajo trabajo);

    // ObservadorOptimizacion: atiende el bucle de mensajes cada ~20 ms y devuelve si se pulsó parar.
    bool ceder() override;
    void mejor(std::int64_t apuestas, std::int64_t cubiertas) override;

    bool detenida() const { return detener_; }

    QLabel* lblTipo = nullptr;
    QLabel* lblInicio = nullptr;
    QLabel* lblApuestasVP = nullptr;
    QLabel* lblPrecioVP = nullptr;
    QLabel* lblCubiertas = nullptr;
    QLabel* lblTiempo = nullptr;

  Q_SIGNALS:
    // Hay una solución mejor: sus apuestas y las condicionadas que cubre.
    void mejorSolucion(std::int64_t apuestas, std::int64_t cubiertas);

  protected:
    bool cierrePermitido() const override { return detener_ || acabada_; }
    void alEmpezar() override;
    void alAcabar() override;

  private:
    void pintarTiempo();
    QString textoCubiertas(std::int64_t cubiertas) const;

    std::int64_t condicionadas_;
    double segundos_;
    bool detener_ = false;
    bool acabada_ = false;
    QElapsedTimer reloj_;
    QElapsedTimer cesion_;
};
