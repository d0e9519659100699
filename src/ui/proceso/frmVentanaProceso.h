// Ventana modal "Reduciendo...": muestra el avance de la reducción (tipo, mejor cuenta y su ciclo, precio,
// ciclo actual, barra) y permite detenerla. Ejecuta el trabajo al mostrarse y se cierra sola al acabar.
#pragma once

#include "VentanaTrabajo.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>

class frmVentanaProceso : public VentanaTrabajo {
    Q_OBJECT
  public:
    using Trabajo = std::function<void(frmVentanaProceso&)>;

    explicit frmVentanaProceso(QWidget* padre = nullptr);

    // Muestra la ventana modal, ejecuta 'trabajo' en cuanto está a la vista y vuelve cuando acaba.
    // Una excepción del trabajo se relanza aquí, ya con la ventana cerrada.
    void ejecutar(Trabajo trabajo);

    // "Tipo :"
    void ponerTipo(const QString& texto);
    // "Apuestas :" con su precio; el tooltip nombra el ciclo que la obtuvo (0 = sin tooltip).
    void ponerApuestas(std::int64_t cuenta, std::int64_t ciclo = 0);
    // "Precio :" de una cuenta de apuestas.
    void ponerPrecio(std::int64_t cuenta);
    // "Ciclo actual :" con un número o con un texto ("Analizando ...").
    void ponerCicloActual(double ciclo);
    void ponerCicloActual(const QString& texto);
    // Parte llena de la barra, 0..100.
    void ponerPorcentaje(int valor);
    // Paso al ajuste del número exacto: sin imagen de parar, barra vacía, "Ajustando Apuestas ...".
    void AjustandoApuestas();
    void ocultarDetener();
    // Con ciclos la reducción no acaba sola: una línea lo dice y otra cuenta el tiempo desde la mejor.
    void ponerCiclos(bool ciclos);
    // "12 s", "3 min 05 s", "1 h 02 min".
    static QString TextoTiempo(std::int64_t segundos);
    static QString AvisoCiclos();

    // La marca de parada que el motor consulta en sus puntos de cesión.
    bool Detener() const { return detener_; }
    void ponerDetener(bool valor) { detener_ = valor; }

    QLabel* lblTipo = nullptr;
    QLabel* lblApuestasVP = nullptr;
    QLabel* lblPrecioVP = nullptr;
    QLabel* lblCiclos = nullptr;
    QLabel* lblAvisoCiclos = nullptr;
    QLabel* lblMejorHace = nullptr;

  Q_SIGNALS:
    // Se ha registrado una reducción mejor (la que muestra "Apuestas :" con su ciclo).
    void mejorReduccion(std::int64_t cuenta);
    // Se ha pulsado la imagen de parar.
    void detenerPulsado();

  protected:
    void alEmpezar() override;
    void alAcabar() override;

  private:
    void pintarMejorHace();
    bool detener_ = false;
    bool ciclos_ = false;
    QElapsedTimer desdeMejor_;
    QTimer reloj_;
};
