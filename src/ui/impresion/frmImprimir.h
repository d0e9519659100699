// Ventana "PANEL DE IMPRESION": imprime las apuestas en los boletos, una hoja por boleto, con los márgenes
// y la orientación de "config_imp.txt", y una hoja de resumen. La disposición la calcula el motor.
#pragma once

#include "impresion/DisposicionBoleto.h"
#include "widgets/VentanaModal.h"

#include <array>
#include <cstdint>
#include <functional>

class Sesion;
class Interaccion;
class ImagenBoton;
class VistaBoleto;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QWidget;

class frmImprimir : public VentanaModal {
    Q_OBJECT
  public:
    frmImprimir(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Las pone quien abre la ventana antes de mostrarla.
    std::int32_t publicApuestasImprimir = 0;
    // 0 = apuestas de la principal; 1 = las del escrutador; otro = el resultado de los sistemas propios.
    std::int32_t publicFormOrigen = 0;
    // La tabla de los orígenes 1 y otros (la del origen 0 es SistemaReducido de la sesión).
    const TablaApuestas* publicTablaOrigen = nullptr;
    // Si no está vacío, se imprime en este PDF en lugar de en la impresora elegida.
    QString ficheroPdf;

    // El último elemento de la lista de impresoras: imprime en un PDF que se pide al imprimir.
    static QString GuardarComoPdf(); // "Guardar como PDF…"

    // Las órdenes de la ventana.
    void Imprimir();
    void ImprimirSiguiente();
    void ImprimirResumen();
    void Volver();
    void ElegirApuestasPorBoleto(int posicion);
    void ElegirModo(int modo);
    void MostrarAyuda();

    int apuestasPorBoleto() const { return apuestasPorBoleto_; }
    std::int64_t boletos() const;
    // Hojas enviadas en la última impresión (0 si se rechazó o falló al empezar).
    int hojasImpresas() const { return hojasImpresas_; }
    // Las líneas de la hoja de resumen, tal como se imprimen.
    QStringList LineasDelResumen() const;
    // Deja la impresora elegida (o el PDF 'pdf', o si está vacío el de 'ficheroPdf') con la orientación y
    // la hoja entera; vacío o el motivo por el que no se puede imprimir.
    QString PrepararImpresora(QPrinter& impresora, const QString& pdf = {}) const;

    QLineEdit* txtNombreQuinielaBase = nullptr;
    QLabel* lblBoletos = nullptr;
    QLabel* lblPrecio = nullptr;
    ImagenBoton* cmdImprimirResumen = nullptr;
    VistaBoleto* picREVBoleto = nullptr;
    QComboBox* cboNombreImpresora = nullptr;
    QComboBox* cboTipoPapel = nullptr;
    QComboBox* cboOrientacion = nullptr;
    QComboBox* cboApuestasPorBoleto = nullptr;
    QLineEdit* txtAnchuraREVERSOBOLETOS = nullptr;
    QLineEdit* txtAlturaREVERSOBOLETOS = nullptr;
    QPushButton* cmdGraficoAyudaImpresionReverso = nullptr;
    QCheckBox* chkCabeceraBoleto = nullptr;
    QCheckBox* chkCodigoBarras = nullptr;
    QCheckBox* chkImprimirClave = nullptr;
    QCheckBox* chkInfoCombi = nullptr;
    std::array<QRadioButton*, 3> optImBoletos{};
    QWidget* fraIntervalo = nullptr;
    QLineEdit* txtPriBoleto = nullptr;
    QLineEdit* txtUltBoleto = nullptr;
    QWidget* fraNBoleto = nullptr;
    QLineEdit* txtNBoleto = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdImprimirBoletoSiguiente = nullptr;
    QPushButton* cmdVolver = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    QWidget* CrearInformacion();
    QWidget* CrearConfiguracion();
    QWidget* CrearOpciones();
    void Activar();
    const TablaApuestas& Tabla() const;
    QString NombreBase() const;
    OpcionesBoleto Opciones() const;
    void PintarBoletos();
    void PintarVista();
    // Márgenes de las cajas: los que no son números vuelven a "1000"; se guardan en la sesión.
    void ValidarMargenes();
    bool PdfElegido() const;
    // El PDF de este trabajo: ficheroPdf, o con "Guardar como PDF…" el que elija el jugador. false si
    // cancela el diálogo; con una impresora real, true y la ruta vacía.
    bool PedirPdf(QString& ruta, const QString& nombrePropuesto);
    // Un trabajo de impresión en la impresora elegida o en un PDF (que pide si hace falta): 'hojas' dibuja
    // y devuelve vacío o el motivo del fallo. Los fallos salen en un mensaje; un PDF solo sustituye al
    // elegido si todo fue bien.
    // 'titulo' es el del PDF (sus metadatos).
    void TrabajoImpresion(const QString& nombrePdf, const QString& titulo,
                          const std::function<QString(QPrinter&, QPainter&)>& hojas);
    // Imprime los boletos f..l, uno por hoja.
    void ImprimirBoletos(std::int64_t primero, std::int64_t ultimo);
    void ErrorCaja(const QString& texto, QLineEdit* caja);

    Sesion& sesion_;
    Interaccion& interaccion_;
    int apuestasPorBoleto_ = 6;
    bool activada_ = false;
    int hojasImpresas_ = 0;
};
