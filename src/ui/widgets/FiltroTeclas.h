// Filtro de teclas de las cajas numéricas: un carácter no admitido se descarta con un pitido.
// Modos: 1 = solo cifras; 8 = cifras y "+" o "-" con la caja vacía; 17 = solo cifras, Intro pasa.
#pragma once

#include <QObject>

class QLineEdit;

class FiltroTeclas : public QObject {
    Q_OBJECT
  public:
    FiltroTeclas(QLineEdit* caja, int modo);
    // Si el carácter escrito se admite en la caja (con su texto actual) en ese modo.
    static bool Admite(const QString& textoCaja, QChar caracter, int modo);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QLineEdit* caja_;
    int modo_;
};
