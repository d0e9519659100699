// Ventana "ANALISIS": cuántas veces sale cada número y cada clave en las apuestas actuales, como cuentas
// o como porcentajes de las apuestas. Cuenta de nuevo cada vez que se muestra.
#pragma once

#include "evaluacion/Analisis.h"
#include "historico/AnalisisHistorico.h"
#include "widgets/VentanaModal.h"

#include <array>
#include <cstdint>

class Sesion;
class Interaccion;
class ImagenBoton;
class QComboBox;
class QLabel;
class EstadoHistorico;
class QPushButton;
class QSpinBox;

class frmAnalisis : public VentanaModal {
    Q_OBJECT
  public:
    frmAnalisis(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Apuestas que se analizan: las primeras N de las apuestas actuales.
    std::int32_t publicApuestasAnalizar = 0;

    // Cuenta desde cero y enseña las cuentas (también al mostrarse la ventana).
    void Activar();
    void Cambiar();
    void VerAnalisis();

    bool verPorcentajes() const { return porcentajes_; }

    // Origen de las cuentas: 0 las apuestas actuales, 1 los sorteos del periodo del histórico (con los
    // sorteos que lleva cada número sin salir).
    EstadoHistorico* historico = nullptr;
    void ElegirOrigen(int origen);
    void CambiarAusencias();
    int origen() const { return origen_; }
    bool verAusencias() const { return ausencias_; }
    const AnalisisHistorico& analisisHistorico() const { return historico_; }
    QComboBox* cboOrigen = nullptr;
    QPushButton* cmdAusencias = nullptr;
    // "Marcar en la rejilla": los k números de la regla elegida pasan a ser los marcados de la base.
    void MarcarEnRejilla();
    QPushButton* cmdMarcar = nullptr;
    QSpinBox* txtCuantos = nullptr;
    QComboBox* cboRegla = nullptr;
    const CuentasAnalisis& cuentas() const { return cuentas_; }

    QLabel* lblApuestas = nullptr;
    std::array<QLabel*, 54> lblN{}; // lblN(i) es el número i + 1
    std::array<QLabel*, 10> lblC{};
    QPushButton* cmdSwitch = nullptr;
    ImagenBoton* cmdVerAnalisis = nullptr;
    QPushButton* cmdVolver = nullptr;

  Q_SIGNALS:
    // Las marcas de números de la sesión han cambiado: la principal repinta la rejilla.
    void marcasCambiadas();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Mostrar();

    Sesion& sesion_;
    Interaccion& interaccion_;
    CuentasAnalisis cuentas_;
    bool porcentajes_ = false;
    int origen_ = 0;
    bool ausencias_ = false;
    AnalisisHistorico historico_;
};
