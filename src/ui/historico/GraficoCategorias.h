// Gráfico de barras del escrutinio contra el histórico: una barra por sorteo, del más antiguo (izquierda) al
// más reciente, tanto más alta cuanto mejor la categoría premiada (1ª la más alta; sin premio, sin barra).
// Se dibuja con QPainter en la ventana y en el PDF.
#pragma once

#include "historico/EscrutinioHistorico.h"

#include <QWidget>

class QPainter;

class GraficoCategorias : public QWidget {
    Q_OBJECT
  public:
    explicit GraficoCategorias(QWidget* padre = nullptr);

    void mostrar(const ResultadoHistorico& resultado);
    // Dibuja el gráfico de 'resultado' dentro de 'marco'.
    static void Dibujar(QPainter& pintor, const QRect& marco, const ResultadoHistorico& resultado);
    // Color de la categoría 0..7.
    static QColor ColorCategoria(int categoria);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    ResultadoHistorico resultado_;
};
