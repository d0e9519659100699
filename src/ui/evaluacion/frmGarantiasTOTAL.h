// Ventana "Cálculo de Garantías y de Porcentajes sólo sobre Números": cómo cubren las apuestas actuales
// el sistema total, el importado o el condicionado. El cálculo corre en el único hilo y cede al bucle de
// mensajes; el panel de progreso muestra la barra y la imagen de parar.
#pragma once

#include "evaluacion/Garantias.h"
#include "widgets/VentanaModal.h"

#include <array>

class Sesion;
class Interaccion;
class EtiquetaPulsable;
class ImagenBoton;
class ProgresoVentana;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmGarantiasTOTAL : public VentanaModal {
    Q_OBJECT
  public:
    frmGarantiasTOTAL(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Sistemas de resultados: 0 total, 1 importado, 2 condicionado.
    enum { SistemaTotal = 0, SistemaImportado = 1, SistemaCondicionado = 2 };

    void ElegirSistema(int indice);
    void ElegirAciertos(int posicion);
    void Calcular();
    void Detener();
    void VerInformeTabulado();
    // El mismo informe tabulado, en un PDF que elige el jugador.
    void GuardarInformePdf();
    void Guardar();

    int sistemaElegido() const { return sistema_; }
    bool calculando() const { return calculando_; }
    const TablaGarantias& tabla() const { return tabla_; }

    std::array<QRadioButton*, 3> optTipoGarantias{};
    std::array<EtiquetaPulsable*, 3> lbltitulo{};
    QLabel* lblTituloApuestas = nullptr;
    // Por mejor acierto b = 0..5 (lblApu6 es b = 5, lblApu0 es b = 0).
    std::array<QLabel*, 6> lblApu{};
    std::array<QLabel*, 6> lblPor{};
    // lblde[b][j]: fila de mejor acierto b, columna "de j".
    std::array<std::array<QLabel*, 6>, 6> lblde{};
    QComboBox* cboTipoGarantias = nullptr;
    QPlainTextEdit* txtResumen = nullptr;
    QPushButton* cmdCalcularGarantias = nullptr;
    QPushButton* cmdVolver = nullptr;
    ImagenBoton* cmdVerInformeTabulado = nullptr;
    ImagenBoton* cmdInformePdf = nullptr;
    ImagenBoton* cmdGuardar = nullptr;
    QFrame* picVentanaGarantias = nullptr;
    QProgressBar* lblProgressBar = nullptr;
    ImagenBoton* cmdStop = nullptr;

  protected:
    void resizeEvent(QResizeEvent* evento) override;

  private:
    QString TituloSistema(int indice) const;
    void Reiniciar();
    void MostrarFilas();
    void Mostrar();
    void HabilitarControles(bool habilitar);
    void ColocarPanel();

    Sesion& sesion_;
    Interaccion& interaccion_;
    TablaGarantias tabla_;
    std::int64_t totalSistema_ = 0;
    int sistema_ = SistemaTotal;
    // La entrada de la lista con la que se calcularon los resultados que se ven (el informe la usa aunque
    // el jugador haya elegido otra después).
    int aciertosCalculados_ = 5;
    bool calculando_ = false;
    ProgresoVentana* progreso_ = nullptr;
};
