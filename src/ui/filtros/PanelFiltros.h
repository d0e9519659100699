// Panel "Filtros" de la ventana principal: diez interruptores, sus rótulos (que abren el diálogo de cada
// filtro) y los contadores de apuestas eliminadas por filtro.
#pragma once

#include "filtros/AjustesFiltros.h"

#include <QGroupBox>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class EtiquetaPulsable;
class ImagenBoton;
struct CuotasHistorico;

class PanelFiltros : public QGroupBox {
    Q_OBJECT
  public:
    explicit PanelFiltros(QWidget* padre = nullptr);

    void pintarInterruptores(const std::array<bool, NumeroFiltros>& encendidos);
    // Cada contador muestra su cifra si es visible, "-" si no.
    void pintarContadores(const std::array<std::int32_t, NumeroFiltros>& eliminadas,
                          const std::array<bool, NumeroFiltros>& visibles);
    // Columna "Histórico": qué parte de los sorteos del periodo deja pasar cada filtro, y todos juntos.
    void pintarHistorico(const CuotasHistorico& cuotas);
    // Rótulo i en el color de las marcas y subrayado; −1 los deja todos negros.
    void resaltarRotulo(int indice);
    int rotuloResaltado() const { return resaltado_; }
    void habilitar(bool habilitar);

    std::array<QCheckBox*, NumeroFiltros> chkFiltros{};
    std::array<EtiquetaPulsable*, NumeroFiltros> lblFiltro{};
    std::array<QLabel*, NumeroFiltros> lblNumeroELiminadas{};
    std::array<QLabel*, NumeroFiltros> lblHistorico{};
    QLabel* lblHistoricoTodos = nullptr;
    ImagenBoton* imgDesactivarFiltros = nullptr;
    ImagenBoton* cmdVerResumenFiltros = nullptr;
    ImagenBoton* cmdVerInformeEliminadas = nullptr;

  Q_SIGNALS:
    void interruptorCambiado(int indice, bool encendido);
    void rotuloPulsado(int indice);
    void desactivarPulsado();
    void verResumenPulsado();
    void verInformePulsado();

  private:
    int resaltado_ = -1;
};
