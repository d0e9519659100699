// Ventana "Histórico de sorteos": los sorteos guardados en una tabla (más reciente arriba), importar un
// fichero de resultados, los sorteos publicados que trae el programa o los de la web, añadir un sorteo a mano
// sobre la rejilla del boleto, borrar los seleccionados y elegir el periodo que usan los filtros, el
// escrutador y el análisis.
#pragma once

#include "historico/Historico.h"
#include "widgets/VentanaModal.h"

#include <array>

class DescargaAcotada;
class EstadoHistorico;
class Interaccion;
class ColumnaClaves;
class RejillaNumeros;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

class frmHistorico : public VentanaModal {
    Q_OBJECT
  public:
    frmHistorico(EstadoHistorico& historico, Interaccion& interaccion, QWidget* padre = nullptr);

    void Importar();
    void AnadirIncluidos();
    void ActualizarSorteos();
    void Anadir();
    void BorrarSeleccionados();
    void CambiarPeriodo();

    QTableWidget* tblSorteos = nullptr;
    QLabel* lblResumen = nullptr;
    QLabel* lblSoloLectura = nullptr;
    QDateEdit* txtFecha = nullptr;
    RejillaNumeros* rejilla = nullptr;
    ColumnaClaves* columnaClaves = nullptr;
    QPushButton* cmdAnadir = nullptr;
    QPushButton* cmdImportar = nullptr;
    QPushButton* cmdIncluidos = nullptr;
    QPushButton* cmdActualizar = nullptr;
    QLabel* lblActualizando = nullptr;
    QPushButton* cmdBorrar = nullptr;
    QComboBox* cboPeriodo = nullptr;
    QDateEdit* txtDesde = nullptr;
    QPushButton* cmdVolver = nullptr;

  private:
    void PulsarNumero(int numero);
    void PulsarClave(int clave);
    void PintarMarcas();
    void PintarTabla();
    void Mezclar(const LecturaSorteos& lectura);

    EstadoHistorico& historico_;
    // Muere con la ventana: volver durante la descarga la abandona.
    DescargaAcotada* descarga_ = nullptr;
    Interaccion& interaccion_;
    std::array<bool, 55> numeros_{};
    int clave_ = -1;
};
