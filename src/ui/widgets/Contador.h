// Caja de un contador del panel: la cuenta con separadores y su importe en euros en el tooltip.
#pragma once

#include <QLineEdit>
#include <cstdint>

class Contador : public QLineEdit {
    Q_OBJECT
  public:
    explicit Contador(QWidget* padre = nullptr);
    void ponerCuenta(std::int64_t cuenta);
    std::int64_t cuenta() const { return cuenta_; }

  private:
    std::int64_t cuenta_ = 0;
};
