// Ventana "Escrutinio contra el histórico": las apuestas del escrutador contra cada sorteo del periodo, con
// la tabla de categorías, el gráfico de la mejor categoría de cada sorteo y su exportación a texto y a PDF.
#pragma once

#include "historico/EscrutinioHistorico.h"
#include "historico/Historico.h"
#include "widgets/VentanaModal.h"

class Interaccion;
class GraficoCategorias;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmEscrutinioHistorico : public VentanaModal {
    Q_OBJECT
  public:
    frmEscrutinioHistorico(const TablaApuestas& apuestas, const Sorteos& sorteos, const QString& periodo,
                           Interaccion& interaccion, QWidget* padre = nullptr);

    const ResultadoHistorico& resultado() const { return resultado_; }
    // Exportan el informe completo; false si se canceló o falló (con el error ya mostrado).
    bool ExportarTexto();
    bool ExportarPDF();
    // Escribe el PDF en 'ruta'; vacío si fue bien, si no el error.
    QString EscribirPDF(const QString& ruta) const;

    QLabel* lblPeriodo = nullptr;
    QPlainTextEdit* txtResumen = nullptr;
    GraficoCategorias* grafico = nullptr;
    QPushButton* cmdTexto = nullptr;
    QPushButton* cmdPDF = nullptr;
    QPushButton* cmdVolver = nullptr;

  private:
    Interaccion& interaccion_;
    Sorteos sorteos_;
    QString periodo_;
    ResultadoHistorico resultado_;
};
