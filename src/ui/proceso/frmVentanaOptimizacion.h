// Ventana modal "Optimizando...": apuestas al empezar, la mejor cuenta con su precio (y, con
// "NºApuestas", las condicionadas cubiertas), el tiempo gastado del presupuesto, cuándo mejoró por última
// vez y la imagen de parar. La búsqueda corre en un hilo de trabajo y la ventana solo la mira: lo que
// cuenta llega por señales en cola y parar pone una bandera que la búsqueda respeta en cualquier etapa.
// Se cierra sola al acabar; la sesión no se toca aquí.
#pragma once

#include "VentanaTrabajo.h"
#include "sesion/OptimizacionSesion.h"

#include <QElapsedTimer>
#include <atomic>
#include <cstdint>

class QTimer;

class frmVentanaOptimizacion : public VentanaTrabajo {
    Q_OBJECT
  public:
    // 'segundos' es el presupuesto (la barra avanza con él); 'condicionadas', el total para el
    // porcentaje cubierto.
    frmVentanaOptimizacion(const QString& tipo, std::int64_t inicio, std::int64_t condicionadas,
                           double segundos, QWidget* padre = nullptr);

    // Muestra la ventana, corre 'trabajo' en un hilo de trabajo y vuelve cuando acaba, con la ventana ya
    // cerrada; una excepción del trabajo se relanza aquí.
    ResultadoOptimizacion ejecutar(const TrabajoOptimizacion& trabajo);

    bool detenida() const { return detener_; }

    QLabel* lblTipo = nullptr;
    QLabel* lblInicio = nullptr;
    QLabel* lblApuestasVP = nullptr;
    QLabel* lblPrecioVP = nullptr;
    QLabel* lblCubiertas = nullptr;
    QLabel* lblTiempo = nullptr;
    QLabel* lblUltimaMejora = nullptr;

  Q_SIGNALS:
    // Desde el hilo de trabajo (llegan en cola): el inicio preparado, una solución mejor, la comprobación
    // del final, el final.
    void preparada(std::int64_t apuestas, std::int64_t cubiertas);
    void mejorSolucion(std::int64_t apuestas, std::int64_t cubiertas);
    void comprobandoSolucion();
    void terminada();

  private:
    void pintarTiempo();
    void pintarMejor(std::int64_t apuestas, std::int64_t cubiertas);
    QString textoCubiertas(std::int64_t cubiertas) const;

    std::int64_t condicionadas_;
    double segundos_;
    std::atomic<bool> detener_{false};
    bool acabada_ = false;
    QElapsedTimer reloj_;
    QElapsedTimer desdeMejora_;
    QTimer* pintor_ = nullptr;
};
