// Diálogo del filtro de grupos de números: 120 grupos de números de la base, tres por página, cada uno
// con sus aciertos permitidos.
#pragma once

#include "DialogoFiltro.h"

class QLabel;
class RejillaFiltro;

class frmFiltroGRUPOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroGRUPOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre = nullptr);

    // Grupo que muestra el panel i (0..2) en la página actual.
    int grupoDelPanel(int panel) const;

    std::array<QGroupBox*, 3> fraGrupo{};
    std::array<RejillaFiltro*, 3> rejilla{};
    std::array<QLineEdit*, 3> txtAciertos{};
    std::array<QPushButton*, 3> cmdModificar{};
    QPushButton* cmdMASBloque = nullptr;
    QPushButton* cmdMENOSBloque = nullptr;

  protected:
    QString comprobarCierre() override;

  private:
    void cambiarPagina(int paso);
    void refrescar();
};
