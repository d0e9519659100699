// Lo que la reducción cuenta a quien la mira (la ventana de proceso, la línea de órdenes, las pruebas)
// y la bandera Detener que consulta en sus puntos de cesión.
#pragma once

#include "nucleo/Progreso.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

// Textos fijos de la ventana de proceso.
QString TextoReduciendo();                // "Reduciendo..."
QString TextoAnalizandoCiclo();           // "Analizando ..."
QString TextoAjustandoApuestas();         // "Ajustando Apuestas ..."
QString TooltipCiclo(std::int64_t ciclo); // "Obtenida en el ciclo: " + ciclo

// Mejor resultado a la vista: "Apuestas :", su tooltip y "Precio :".
struct MejorResultado {
    std::int64_t apuestas = 0;
    std::int64_t ciclo = 0; // ciclo que lo obtuvo, desde 1; 0 = cuenta inicial, sin tooltip
    QString textoApuestas;  // agrupado "#,#,0"
    QString tooltip;        // vacío o "Obtenida en el ciclo: N"
    QString textoPrecio;    // "15,00 Euros"
};

// Observador de la reducción. titulo() recibe la leyenda ("Reduciendo...", "Ajustando Apuestas ..."),
// porcentaje() la barra y ceder() es el punto de cesión: devuelve Detener.
// La ventana de proceso hereda de aquí: su ceder() atiende el bucle de mensajes y devuelve Detener,
// cmdDETENER pone Detener = true y el cierre desde el marco se rechaza mientras Detener sea false.
// Al activarse llama a ReducirSesion(sesion, *this) (sesion/Calculo.h) y después se cierra.
class ObservadorReduccion : public Progreso {
  public:
    // Bandera de parada: la pone el botón de parar (o el límite de la línea de órdenes); la reducción
    // la baja al empezar y la sube al acabar (la ventana ya puede cerrarse).
    bool Detener = false;

    bool ceder() override { return Detener; }
    // "Tipo :": el texto del tipo elegido.
    virtual void tipo(const QString&) {}
    // "Apuestas :" y "Precio :" con la mejor cuenta actual.
    virtual void mejor(const MejorResultado&) {}
    // "Ciclo actual :": "0", "Analizando ..." o el número de ciclo.
    virtual void textoCiclo(const QString&) {}
    // Ha acabado un ciclo (CicloActual ya incrementado).
    virtual void cicloTerminado(std::int64_t) {}
    // Ocultar la imagen de parar (durante el ajuste a número exacto no se puede detener).
    virtual void ocultarDetener() {}
    // Cada elección de la búsqueda, en orden (fila 1..c de SistemaCondicionado); sirve a las pruebas.
    virtual void eleccion(std::int32_t) {}
};

// Observador sin pantalla que se detiene como si se pulsara parar tras 'ciclosMax' ciclos o
// 'segundosMax' segundos (lo primero que llegue); negativo = sin límite.
class ObservadorLimitado : public ObservadorReduccion {
  public:
    explicit ObservadorLimitado(std::int64_t ciclosMax = -1, double segundosMax = -1.0);
    bool ceder() override;
    void cicloTerminado(std::int64_t ciclo) override;

    std::int64_t ciclos = 0; // ciclos terminados

  private:
    std::int64_t ciclosMax_;
    double segundosMax_;
    QElapsedTimer reloj_;
};
