// Campo de fecha "dd/mm/aaaa" del histórico: además de cambiar cada parte, acepta una fecha entera tecleada
// sobre el texto seleccionado todo (la caja de Qt metería las cifras en la fecha que había).
#pragma once

#include <QDateEdit>

class CampoFecha : public QDateEdit {
    Q_OBJECT
  public:
    explicit CampoFecha(const QDate& fecha, QWidget* padre = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    // Mientras se teclea una fecha entera: la parte (0 día, 1 mes, 2 año) y las cifras ya puestas en ella.
    int parte_ = -1;
    int cifras_ = 0;
};
