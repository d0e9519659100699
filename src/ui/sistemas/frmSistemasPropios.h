// Ventana "SISTEMAS PROPIOS": carga un sistema de apuestas de un fichero, enseña qué números usa y
// cuánto, y lo traslada a los números de destino que elige el jugador (a mano, al azar o de una base
// XML), por orden ascendente o por el orden de los combos. Nunca cambia la base de la principal.
#pragma once

#include "nucleo/TablaApuestas.h"
#include "sistemas/SistemasPropios.h"
#include "widgets/VentanaModal.h"

class Sesion;
class Interaccion;
class RejillaNumeros;
class RejillaOrden;
class ColumnaClaves;
class ImagenBoton;
class PanelEspera;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmSistemasPropios : public VentanaModal {
    Q_OBJECT
  public:
    frmSistemasPropios(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Las órdenes de la ventana.
    void CargarSistema();
    void CargarNumerosXML();
    void PulsarNumeroDestino(int numero);
    void PulsarClaveDestino(int clave);
    void Azar();
    void ElegirOrden();
    void ComprobarCombo(int indice);
    void Guardar();
    void Ver();
    void Imprimir();

    const TablaApuestas& SistemaPropio() const { return sistemaPropio_; }
    // El resultado de la última salida; lo imprime la ventana de impresión abierta desde aquí.
    const TablaApuestas& SistemaDestino() const { return sistemaDestino_; }
    const MarcasNumeros& numerosOrigen() const { return origen_; }
    const MarcasNumeros& numerosDestino() const { return destino_; }
    const MarcasClaves& clavesOrigen() const { return clavesOrigen_; }
    const MarcasClaves& clavesDestino() const { return clavesDestino_; }

    // Sistema Origen.
    QLineEdit* txtFicheroASCII = nullptr;
    QPushButton* cmdDesdeFichero = nullptr;
    QLabel* lblApuCargadas = nullptr;
    QLabel* lblTitNumerosORIGEN = nullptr;
    RejillaNumeros* rejillaOrigen = nullptr;
    ColumnaClaves* columnaOrigen = nullptr;
    QPlainTextEdit* txtPorcentajesNumeros = nullptr;
    // Sistema Destino.
    ImagenBoton* cmdCargarNumerosXML = nullptr;
    QComboBox* cboNumeros = nullptr;
    QPushButton* cmdAlazar = nullptr;
    QCheckBox* chkElegirOrden = nullptr;
    QLabel* lblTitNumerosDESTINO = nullptr;
    RejillaOrden* rejillaDestino = nullptr;
    ColumnaClaves* columnaDestino = nullptr;
    // Salida.
    ImagenBoton* cmdGuardar = nullptr;
    ImagenBoton* cmdVer = nullptr;
    ImagenBoton* cmdImprimir = nullptr;
    QPushButton* cmdVolver = nullptr;
    PanelEspera* panelEspera = nullptr;

  private:
    QWidget* CrearOrigen();
    QWidget* CrearDestino();
    void HabilitarControles(bool habilitar);
    void PintarOrigen();
    void PintarDestino();
    // Vuelve a dejar la ventana sin sistema cargado.
    void Reiniciar();
    void CombosSinOrigen(const QString& marcador);
    OrigenElegido OrigenesElegidos() const;
    // Comprobaciones de salida y traslado a SistemaDestino; false (con su caja ya mostrada) si no.
    bool PrepararSalida();
    // Escribe SistemaDestino en 'ruta' con el panel de espera; vacío o la descripción del fallo.
    QString EscribirDestino(const QString& ruta);

    QWidget* cabeceraOrigen_ = nullptr;
    QWidget* cabeceraDestino_ = nullptr;
    Sesion& sesion_;
    Interaccion& interaccion_;
    TablaApuestas sistemaPropio_{6};
    TablaApuestas sistemaDestino_{6};
    MarcasNumeros origen_{};
    MarcasNumeros destino_{};
    MarcasClaves clavesOrigen_{};
    MarcasClaves clavesDestino_{};
    bool CambiandoCombos = false;
};
