// "Calcular" desde la línea de órdenes: abre la base XML, importa si se pide un fichero de apuestas,
// calcula con la misma función del motor que la ventana y da las apuestas y los contadores.
#pragma once

#include "sesion/Sesion.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class BarraConsola;
class InteraccionConsola;

class CalculoConsola {
  public:
    CalculoConsola(BarraConsola& barra, InteraccionConsola& interaccion);

    // Límites de los ciclos de la reducción: se para como con el botón de parar.
    std::int64_t ciclosMax = 50;
    double segundosMax = 60.0;

    // Cada paso devuelve false tras mostrar su mensaje cuando no se puede seguir.
    bool abrirBase(const QString& ruta);
    bool importar(const QString& ruta);
    bool calcular();

    // Las apuestas reducidas con su clave, "NN NN NN NN NN NN" y CR LF cada una.
    QByteArray textoApuestas() const;
    bool escribirApuestas(const QString& ruta);
    // La línea JSON con los contadores del cálculo.
    QString json() const;

    Sesion sesion;
    std::int64_t ciclos = 0; // ciclos terminados de la reducción

  private:
    BarraConsola& barra_;
    InteraccionConsola& interaccion_;
};
