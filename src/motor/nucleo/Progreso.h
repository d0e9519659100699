// Puntos de cesión de los bucles largos: el motor avisa y pregunta si debe detenerse.
#pragma once

#include <QString>

class Progreso {
  public:
    virtual ~Progreso() = default;
    // Punto de cesión al bucle de mensajes; devuelve true cuando hay que detenerse.
    virtual bool ceder() { return false; }
    // Título del panel de espera ("Analizando ...", "Filtrando ... Decenas").
    virtual void titulo(const QString&) {}
    // Porcentaje entero 0..100 de la barra.
    virtual void porcentaje(int) {}
};

// Progreso que no muestra nada ni se detiene nunca (pruebas, medidas).
class ProgresoNulo : public Progreso {};
