// Diálogo del filtro de grupos relacionados: 40 grupos, uno por página, con cuatro subgrupos de números
// de la base y cuatro condiciones de aciertos. Solo se cierra con "&Volver", que comprueba y coloca los
// subgrupos activos en los primeros puestos.
#pragma once

#include "DialogoFiltro.h"

class QLabel;
class RejillaFiltro;

class frmFiltroGRURELACIONADOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroGRURELACIONADOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Subgrupo (1..160) que muestra el panel i (0..3) en el grupo actual.
    int subgrupoDelPanel(int panel) const;

    QLabel* lblNumeroGrupo = nullptr;
    std::array<QGroupBox*, 4> fraSubgrupo{};
    std::array<RejillaFiltro*, 4> rejilla{};
    std::array<QLineEdit*, 4> txtAciertos{};
    std::array<QPushButton*, 4> cmdModificar{};
    QPushButton* cmdMASBloque = nullptr;
    QPushButton* cmdMENOSBloque = nullptr;

  protected:
    QString comprobarCierre() override;
    void guardarAlCerrar() override;

  private:
    void cambiarGrupo(int paso);
    void refrescar();
};
