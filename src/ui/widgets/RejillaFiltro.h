// Rejilla de 54 números de los diálogos de filtro (grupos, subgrupos, posiciones), dispuesta como el
// boleto, con la imagen que la vacía. Solo se pueden pulsar los números de la base.
#pragma once

#include "filtros/AjustesFiltros.h"

#include <QWidget>
#include <array>

class Celda;
class ImagenBoton;

class RejillaFiltro : public QWidget {
    Q_OBJECT
  public:
    explicit RejillaFiltro(QWidget* padre = nullptr);

    // Habilita los números de la base (base[k], k = 1..54) y deshabilita los demás.
    void habilitarBase(const std::array<bool, 55>& base);
    // Pinta elegidos los números del conjunto.
    void pintar(const ConjuntoNumeros& numeros);
    // Estado de las 54 etiquetas como conjunto.
    ConjuntoNumeros estado() const;

    std::array<Celda*, 54> lblNumero{}; // lblNumero(i) muestra i + 1
    ImagenBoton* imgININumeros = nullptr;

  Q_SIGNALS:
    // Tras conmutar el número pulsado (ya repintado).
    void numeroPulsado(int numero);
    void inicializarPulsado();
};
