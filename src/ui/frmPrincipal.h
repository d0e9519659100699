// Ventana principal: la rejilla de la base, los filtros, las opciones de reducción, los contadores y
// todas las órdenes del programa. La sesión guarda el estado; la ventana lo pinta y lo cambia.
#pragma once

#include "filtros/AjustesFiltros.h"
#include "proceso/EtapasVentana.h"

#include <QMainWindow>
#include <array>

class Sesion;
class Interaccion;
class ImagenBoton;
class EtiquetaPulsable;
class RejillaNumeros;
class ColumnaClaves;
class PanelFiltros;
class PanelEspera;
class Contador;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class EstadoHistorico;

class frmPrincipal : public QMainWindow {
    Q_OBJECT
  public:
    frmPrincipal(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    Sesion& sesion() { return sesion_; }
    Interaccion& interaccion() { return interaccion_; }

    // Vuelve a pintar todo desde la sesión (tras abrir una base XML o importar un fichero).
    void RefrescarDesdeSesion();
    void PintarRejilla();
    void PintarContadores();
    void PintarOpciones();
    // Nombres de la base XML y del fichero importado (el nombre en la caja, la ruta en su tooltip).
    void PintarFicheros();

    // Las órdenes de la ventana, una por entrada de menú o imagen.
    void Calcular();
    // "Optimizar": menos apuestas con la misma garantía sobre la última reducción
    // (frmPrincipalOptimizar.cpp).
    void Optimizar();
    void NuevaBase();
    void Salir();
    void Azar();
    void CambiarOrigen(int item);
    void DesactivarFiltros();
    void PulsarRotuloFiltro(int indice);

    // Órdenes que abren otras ventanas o documentos, tras sus comprobaciones (frmPrincipalOrdenes.cpp).
    void Garantias();
    void Escrutador();
    void Analisis();
    void ImprimirCombinacion();
    void SistemasPropios();
    void GeneradorApuestas();
    void Ayuda();
    void Web();
    void ComprobarVersion();
    void AcercaDe();
    void MostrarAutor();
    // Órdenes de ficheros (frmPrincipalFicheros.cpp): el motor comprueba y trabaja; la ventana espera.
    void AbrirBaseXML();
    void GuardarBaseXML();
    void ImportarAscii();
    void GuardarModoAscii();
    void VerEnBlocDeNotas();
    void ImprimirInformeApuestas();
    void VerResumenFiltros();
    void VerInformeEliminadas();
    void MostrarDialogoFiltro(int indice);
    void LeerConfiguracionImpresion();

    // Histórico de sorteos (frmPrincipalHistorico.cpp): la ventana y la columna "Histórico" de los filtros.
    void HistoricoSorteos();
    void PintarHistorico();
    QString TextoResumenHistorico() const;
    EstadoHistorico* historico = nullptr;
    QAction* accHistorico = nullptr;
    ImagenBoton* imgHistorico = nullptr;

    // Deshabilita o habilita todo lo que puede empezar otro trabajo (durante un cálculo).
    void HabilitarOrdenes(bool habilitar);
    // Trabajo largo de ficheros: órdenes apagadas y CalculoEnCurso puesto (el cierre se rechaza);
    // al acabar, todo encendido y el panel de espera oculto.
    void EmpezarTrabajo();
    void AcabarTrabajo();

    // Quién reduce dentro de la ventana de proceso (vacío: la reducción por defecto).
    EtapasVentana::Reductor reductor;

    // Lengua del programa: siempre español.
    int Idioma = 1;

    // Barra de imágenes.
    ImagenBoton* imgCalcular = nullptr;
    ImagenBoton* imgGarantias = nullptr;
    ImagenBoton* imgEscrutador = nullptr;
    ImagenBoton* imgAnalisis = nullptr;
    ImagenBoton* imgSistemasPropios = nullptr;
    ImagenBoton* imgImprimir = nullptr;
    ImagenBoton* imgAyuda = nullptr;

    // Línea de la base.
    std::array<QRadioButton*, 2> optBase{};
    QLineEdit* txtFicheroBASE = nullptr;
    ImagenBoton* cmdAbrirBASE = nullptr;
    ImagenBoton* cmdGuardarBASE = nullptr;
    ImagenBoton* imgINICombinacion = nullptr;
    QLabel* lblFichero = nullptr;
    QLineEdit* txtFicheroASCII = nullptr;
    QPushButton* cmdDesdeFichero = nullptr;

    // Números.
    QGroupBox* fraNumeros = nullptr;
    QLabel* lblTipoCombinacion = nullptr;
    RejillaNumeros* rejilla = nullptr;
    ColumnaClaves* columnaClaves = nullptr;
    QComboBox* cboNumeros = nullptr;
    QPushButton* cmdAlazar = nullptr;
    QPushButton* cmdGeneradorApuestas = nullptr;

    PanelFiltros* panelFiltros = nullptr;

    // Opciones de reducción.
    QGroupBox* fraOpciones = nullptr;
    QComboBox* cboTipoReduccion = nullptr;
    std::array<QRadioButton*, 2> optTipo{};
    QLineEdit* txtNUApuestas = nullptr;
    QLineEdit* txtPorcentaje = nullptr;
    QPushButton* cmdPorcentaje = nullptr;
    QCheckBox* chkActivarCiclos = nullptr;
    QCheckBox* chkAleatorio = nullptr;
    QCheckBox* chkApuestasExactas = nullptr;
    QComboBox* cboTipoReduccionCLAVE = nullptr;

    // Contadores.
    QGroupBox* fraContadores = nullptr;
    Contador* txtApuestasIniciales = nullptr;
    Contador* txtApuestasCondicionadas = nullptr;
    Contador* txtApuestasReducidas = nullptr;
    QLabel* lblCLAVEInicialesAUX = nullptr;
    QLabel* lblCLAVECondicionadasAUX = nullptr;
    QLabel* lblCLAVEReducidasAUX = nullptr;
    Contador* txtTOTALInicialesAUX = nullptr;
    Contador* txtTOTALCondicionadasAUX = nullptr;
    Contador* txtTOTALReducidasAUX = nullptr;
    QFrame* fraCalcular = nullptr;
    EtiquetaPulsable* lblCalcular = nullptr;
    ImagenBoton* imgIconoCalcular = nullptr;
    QFrame* fraOptimizar = nullptr;
    EtiquetaPulsable* lblOptimizar = nullptr;
    ImagenBoton* imgIconoOptimizar = nullptr;
    ImagenBoton* cmdGuardarReduccion = nullptr;
    ImagenBoton* cmdImprimirInformeApuestas = nullptr;
    ImagenBoton* cmdVerenBlocdeNotas = nullptr;

    PanelEspera* panelEspera = nullptr;

    // Menús.
    QMenu* mnuArchivo = nullptr;
    QMenu* mnuDesarrollos = nullptr;
    QMenu* mnuUtilidades = nullptr;
    QMenu* mnuAyuda = nullptr;
    QAction* accNuevaBase = nullptr;
    QAction* accAbrirBase = nullptr;
    QAction* accGuardarBase = nullptr;
    QAction* accGuardarAscii = nullptr;
    QAction* accSalir = nullptr;
    QAction* accCalcular = nullptr;
    QAction* accOptimizar = nullptr;
    QAction* accImprimir = nullptr;
    QAction* accAnalisis = nullptr;
    QAction* accGarantias = nullptr;
    QAction* accEscrutador = nullptr;
    QAction* accGenerador = nullptr;
    QAction* accSistemasPropios = nullptr;
    QAction* accVerResumen = nullptr;
    QAction* accVerInforme = nullptr;
    QAction* accManual = nullptr;
    QAction* accWeb = nullptr;
    QAction* accComprobarVersion = nullptr;
    QAction* accAcercaDe = nullptr;

    static QString DireccionWeb();

  protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    // Construcción (frmPrincipalPaneles.cpp).
    void CrearMenus();
    void PonerAtajosEnImagenes();
    QWidget* CrearBarra();
    QWidget* CrearLineaBase();
    QGroupBox* CrearPanelNumeros();
    QGroupBox* CrearPanelOpciones();
    QGroupBox* CrearPanelContadores();
    void Conectar();
    void ConectarHistorico();

    // Arranque de la ventana.
    void Cargar();

    // Reacciones a los controles.
    void PulsarNumero(int numero);
    void PulsarClave(int clave);
    void PulsarFila(int item);
    void PulsarColumna(int item);
    void MarcarTodos(bool marcar);
    void CambiarTipoNumeroApuestas(int item);
    void LeerOpciones();
    void OpcionCambiada();
    void CambiarTipoReduccion();
    // Tras cambiar las marcas: contadores reiniciados y base sin guardar.
    void MarcasCambiadas();
    // Controles que dependen de "Desde cero ..." / "Desde fichero".
    void AplicarOrigen();
    // "Optimizar" encendido solo si las reducidas vienen de una reducción con las entradas de ahora.
    void PintarOptimizar();
    // Con "Optimizar" apagado y el ratón encima, su motivo en la línea de estado (y fuera, se quita).
    void MostrarMotivoOptimizar(bool encima);
    // Enciende o apaga un control; apagado, su tooltip dice el motivo detrás de su ayuda.
    void EncenderConMotivo(QWidget* control, bool encender, const QString& motivo);
    // "NºApuestas" (true) o "Porcentaje": cada caja encendida con su modo, y la otra dice por qué no.
    void EncenderModoApuestas(bool numeroApuestas);
    void FiltrosCambiados();
    // Comprobación de las órdenes que necesitan apuestas reducidas (Mensaje(2)).
    bool HayReducidas();

    Sesion& sesion_;
    Interaccion& interaccion_;
    bool guardaOrigen_ = true;
    bool saliendo_ = false;
};
