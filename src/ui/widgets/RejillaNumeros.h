// Rejilla de los 54 números dispuesta como el boleto: seis columnas por decenas (1–9, 10–19, ..., 50–54)
// y diez filas por última cifra (arriba la del 0), con los conmutadores de fila y de columna.
#pragma once

#include <QWidget>
#include <array>

class Celda;
class ImagenBoton;

class RejillaNumeros : public QWidget {
    Q_OBJECT
  public:
    explicit RejillaNumeros(QWidget* padre = nullptr);

    // Pinta las marcas (índices 1..54).
    void pintar(const std::array<bool, 55>& marcados);
    // Celdas, conmutadores e imágenes de inicializar y seleccionar todo.
    void habilitarCeldas(bool habilitar);
    void mostrarImagenes(bool mostrar);
    // Las flechas de las filas, para una rejilla donde se marca número a número.
    void mostrarFilas(bool mostrar);
    // Fila de la rejilla (0 arriba) en la que está un número o una cifra final.
    static int FilaDe(int numero) { return numero % 10; }

    std::array<Celda*, 54> lblNumero{};        // lblNumero(i) muestra i + 1
    std::array<ImagenBoton*, 10> imgINIFila{}; // item i junto a la fila de los que acaban en (i + 1) mod 10
    std::array<ImagenBoton*, 6> imgINIColumna{};
    ImagenBoton* imgININumeros = nullptr;
    ImagenBoton* imgALLNumeros = nullptr;

  Q_SIGNALS:
    void numeroPulsado(int numero);
    void filaPulsada(int item);
    void columnaPulsada(int item);
    void inicializarPulsado();
    void todosPulsado();
};
