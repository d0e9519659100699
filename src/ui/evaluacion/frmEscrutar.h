// Ventana "ESCRUTADOR": comprueba las apuestas actuales o las de un fichero contra la combinación
// ganadora, cuenta las de cada categoría y las enseña boleto a boleto (seis apuestas por boleto).
#pragma once

#include "evaluacion/Escrutinio.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/TablaApuestas.h"
#include "widgets/VentanaModal.h"

#include <QTimer>
#include <array>
#include <cstdint>

class Sesion;
class Interaccion;
class RejillaNumeros;
class ColumnaClaves;
class ImagenBoton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class EstadoHistorico;

class frmEscrutar : public VentanaModal {
    Q_OBJECT
  public:
    frmEscrutar(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Número de apuestas actuales que entrega la ventana principal antes de mostrarla.
    std::int64_t ApuestasATRATAR = 0;

    // Las órdenes de la ventana.
    void PulsarNumero(int numero);
    void PulsarClave(int clave);
    void InicializarNumeros();
    void AlAzar();
    void Escrutar();
    void ElegirModo(int modo);
    void ImportarAscii();
    void IrABoleto(std::int64_t boleto);
    void IrBoletoEscrito();
    // "&PDF": el informe detallado en un PDF que elige el jugador; el mismo en texto, con su propia orden.
    void InformeDetallado();
    void InformeDetalladoTexto();
    void VerResumenNotePad();
    void Imprimir();
    // Las apuestas a tratar contra cada sorteo del periodo del histórico (frmEscrutinioHistorico).
    void Historico();
    EstadoHistorico* historico = nullptr;
    QPushButton* cmdHistorico = nullptr;

    // Modo 0: "Combinación actual"; modo 1: "Combinación nueva".
    int modo() const { return modo_; }
    std::int64_t boletoActual() const { return boleto_; }
    std::int64_t numeroBoletos() const { return resultado_.boletos(); }
    const TablaApuestas& apuestasATratar() const { return apuestas_; }
    const ResultadoEscrutinio& resultado() const { return resultado_; }
    bool escrutando() const { return ocupado_; }

    RejillaNumeros* rejilla = nullptr;
    ColumnaClaves* columnaClaves = nullptr;
    QPushButton* cmdAlAzar = nullptr;
    QCheckBox* chkNumeros = nullptr;
    QCheckBox* chkClave = nullptr;
    std::array<QRadioButton*, 2> optModo{};
    std::array<QLabel*, 2> lblModo{};
    QLabel* lblApuCombinacionActual = nullptr;
    QLabel* lblApuCombinacionNueva = nullptr;
    QLineEdit* txtFicheroASCII = nullptr;
    QPushButton* cmdDesdeFichero = nullptr;
    QLabel* lblNumeroBoleto = nullptr;
    QPushButton* cmdPrimero = nullptr;
    QPushButton* cmdAnterior = nullptr;
    QPushButton* cmdSiguiente = nullptr;
    QPushButton* cmdUltimo = nullptr;
    QLineEdit* txtIrBoleto = nullptr;
    std::array<QLabel*, 6> lblNuApuesta{};
    std::array<QLabel*, 36> lblColumna{};
    std::array<QLabel*, 6> lblAciertosN{};
    std::array<QLabel*, 6> lblAciertosE{};
    QPlainTextEdit* txtPremios = nullptr;
    QPushButton* cmdEscrutar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdPDF = nullptr;
    ImagenBoton* cmdVerResumenNotePad = nullptr;
    ImagenBoton* cmdInformeTexto = nullptr;
    QPushButton* cmdVolver = nullptr;
    QLabel* lblEscrutando = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QWidget* CrearGanadora();
    QWidget* CrearOrigen();
    QWidget* CrearBoleto();
    QWidget* CrearPremios();
    void Activar();
    // Rehace CombinacionGanadora desde las rejillas; true si sirve para escrutar.
    bool RehacerGanadora();
    void PintarGanadora();
    bool CopiarApuestasActuales();
    void HabilitarControles(bool habilitar);
    void LimpiarColumnas();
    void MostrarBoleto();
    void ActualizarNavegacion();
    void CambiarColorEscrutando();
    // Las comprobaciones del informe detallado (hay apuestas, una sola clave); false si se rechaza.
    bool PuedeHacerInforme();
    // Escruta una lista de apuestas recién cambiada (importación o cambio de modo).
    void EscrutarListaNueva();

    Sesion& sesion_;
    Interaccion& interaccion_;
    std::array<bool, 55> numeros_{};
    std::array<bool, 10> claves_{};
    int modo_ = 0;
    bool activada_ = false;
    bool ocupado_ = false;
    // Apuestas a escrutar: copia de las actuales o la tabla importada con "Ascii".
    TablaApuestas apuestas_{6};
    ResultadoEscrutinio resultado_;
    std::int64_t boleto_ = 1;
    QTimer temporizador_;
    Aleatorio aleatorio_;
};
