// Rejilla de los 54 números de destino dispuesta como el boleto, con el combo de orden (cboOrden) junto
// a cada número: en él se elige qué número de origen pasa a ese número de destino.
#pragma once

#include <QWidget>
#include <array>

class Celda;
class QComboBox;

class RejillaOrden : public QWidget {
    Q_OBJECT
  public:
    explicit RejillaOrden(QWidget* padre = nullptr);

    std::array<Celda*, 54> lblNumeroFINAL{}; // lblNumeroFINAL(i) muestra i + 1
    std::array<QComboBox*, 54> cboOrden{};

  Q_SIGNALS:
    void numeroPulsado(int numero);
    // El jugador eligió una entrada en el combo 'indice' (0..53).
    void ordenElegido(int indice);
};
