// Base de las ventanas secundarias: modales, sin orden de cierre en el marco, y cerradas solo desde su
// propio botón o desde el código.
#pragma once

#include <QDialog>

class VentanaModal : public QDialog {
    Q_OBJECT
  public:
    explicit VentanaModal(QWidget* padre = nullptr);

    // Quita (true) o devuelve (false) la orden de cierre del marco de la ventana.
    void DesactivarCerrar(bool activar);
    bool cierreDesactivado() const { return cierreDesactivado_; }

  public Q_SLOTS:
    // Cierre desde el código o desde "&Volver": siempre pasa.
    void cerrar();
    // Escape y el cierre del marco pasan por aquí: se rechazan mientras el cierre esté desactivado.
    void reject() override;

  protected:
    // Si el marco puede cerrar la ventana ahora mismo (por defecto, no con el cierre desactivado).
    virtual bool cierrePermitido() const { return !cierreDesactivado_; }
    void closeEvent(QCloseEvent* evento) override;

  private:
    bool cierreDesactivado_ = false;
    bool cerrandoDesdeCodigo_ = false;
};
