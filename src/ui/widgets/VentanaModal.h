// Base de las ventanas secundarias: modales y sin botón de cerrar en el marco allí donde el gestor de
// ventanas lo respeta. Donde lo dibuja igual, ese botón, Alt+F4 y Escape hacen lo que el propio "&Volver"
// de la ventana (en las de proceso, lo que "Detener"): un control ofrecido nunca está muerto.
#pragma once

#include <QDialog>
#include <functional>

class QAbstractButton;

class VentanaModal : public QDialog {
    Q_OBJECT
  public:
    explicit VentanaModal(QWidget* padre = nullptr);

    // Quita (true) o devuelve (false) el botón de cerrar del marco; solo es una petición al gestor de
    // ventanas: el cierre desde el marco sigue haciendo lo de cerrarComo().
    void DesactivarCerrar(bool activar);
    bool cierreDesactivado() const { return cierreDesactivado_; }

    // Lo que hacen el marco, Alt+F4 y Escape: pulsar ese botón (que no hace nada si está inactivo, como
    // cuando lo pulsa el jugador) o la acción dada.
    void cerrarComo(QAbstractButton* boton);
    void cerrarComo(std::function<void()> accion);
    bool cierraComoVolver() const { return static_cast<bool>(comoVolver_); }

  public Q_SLOTS:
    // Cierre desde el código o desde "&Volver": siempre pasa.
    void cerrar();
    // Escape y el cierre del marco pasan por aquí.
    void reject() override;

  private:
    bool cierreDesactivado_ = false;
    bool cerrandoDesdeCodigo_ = false;
    std::function<void()> comoVolver_;
};
