// Ventana "GENERAR APUESTAS ALEATORIAS POR NUMEROS": sus propias rejillas de números y claves (no toca la
// base de la principal), y apuestas distintas al azar del sistema total de lo marcado, con una clave.
// Las apuestas generadas se guardan en un fichero ASCII y quedan en la ventana hasta la siguiente tanda.
#pragma once

#include "nucleo/TablaApuestas.h"
#include "widgets/VentanaModal.h"

#include <array>
#include <cstdint>
#include <optional>

class Sesion;
class Interaccion;
class ColumnaClaves;
class ImagenBoton;
class RejillaNumeros;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmGeneradorApuestas : public VentanaModal {
    Q_OBJECT
  public:
    frmGeneradorApuestas(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    void PulsarNumero(int numero);
    void PulsarClave(int clave);
    void InicializarNumeros();
    void Azar();
    void Generar();
    // Guarda otra vez (o por primera vez, si se canceló) las últimas apuestas generadas.
    void GuardarGeneradas();
    void VerGeneradas();

    // Semilla fija para las pruebas; sin ella, el reloj.
    std::optional<std::uint32_t> semilla;

    const std::array<bool, 55>& numeros() const { return numeros_; }
    const std::array<bool, 10>& claves() const { return claves_; }
    const TablaApuestas& generadas() const { return generadas_; }
    bool generando() const { return generando_; }

    QLabel* lblTipoCombinacion = nullptr;
    QLabel* lblApuestasIniciales = nullptr;
    RejillaNumeros* rejilla = nullptr;
    ColumnaClaves* columnaClaves = nullptr;
    QComboBox* cboNumeros = nullptr;
    QPushButton* cmdAzar = nullptr;
    QLineEdit* txtApuestas = nullptr;
    QPushButton* cmdGenerar = nullptr;
    QProgressBar* lblProgressBar = nullptr;
    QLabel* lblGeneradas = nullptr;
    ImagenBoton* cmdGuardar = nullptr;
    ImagenBoton* cmdVerBloc = nullptr;
    QPushButton* cmdVolver = nullptr;

  private:
    void Contadores();
    void HabilitarControles(bool habilitar);

    Sesion& sesion_;
    Interaccion& interaccion_;
    std::array<bool, 55> numeros_{};
    std::array<bool, 10> claves_{};
    TablaApuestas generadas_{6};
    bool generando_ = false;
};
