// Selector de aciertos "ACIERTOS": los diálogos de filtro le entregan un ConjuntoAciertos y lo recogen
// al volver. Solo se pueden elegir las cuentas de MinimoAcierto a MaximoAcierto.
#pragma once

#include "filtros/AjustesFiltros.h"
#include "widgets/VentanaModal.h"

#include <array>

class EtiquetaPulsable;
class ImagenBoton;
class QPushButton;

class frmAciertos : public VentanaModal {
    Q_OBJECT
  public:
    explicit frmAciertos(QWidget* padre = nullptr);

    std::int16_t MinimoAcierto = 0;
    std::int16_t MaximoAcierto = 5;
    ConjuntoAciertos AciertosSeleccionados{};

    // Pinta las etiquetas según AciertosSeleccionados y los límites (se llama al mostrarse).
    void Activar();
    bool elegido(int cuenta) const;

    // Copia 'conjunto', muestra el selector modal y devuelve en 'conjunto' lo elegido (cuentas 0..5).
    static void Editar(QWidget* padre, ConjuntoAciertos& conjunto, int minimo = 0, int maximo = 5);

    std::array<EtiquetaPulsable*, 6> lblAciertos{};
    ImagenBoton* imgNinguno = nullptr;
    ImagenBoton* imgTodos = nullptr;
    QPushButton* cmdVolver = nullptr;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void conmutar(int cuenta);
    void ponerTodos(bool elegir);
    void pintar(int cuenta);
};
