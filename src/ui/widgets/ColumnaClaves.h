// Columna "Clave": las diez celdas de los números clave 0..9 de arriba abajo, alineadas con las filas
// de la rejilla de números.
#pragma once

#include <QWidget>
#include <array>

class Celda;

class ColumnaClaves : public QWidget {
    Q_OBJECT
  public:
    explicit ColumnaClaves(QWidget* padre = nullptr);
    static constexpr int AltoCabecera = 26;
    void pintar(const std::array<bool, 10>& marcadas);
    void habilitarCeldas(bool habilitar);

    std::array<Celda*, 10> lblClave{};

  Q_SIGNALS:
    void clavePulsada(int clave);
};
