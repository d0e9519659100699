/*
 * Edits the positions filter with five number grids, one per ball of the ordered bet, each bound
 * to NumerosBola[k]. Numbers no longer in the base are stripped from each set once, while the
 * dialog is built. After that, a grid click copies the grid state into the setting and switches
 * the filter on, and clearing empties it without touching the switch. There is no close hook, so
 * nothing is checked or saved later.
 */
#include "frmFiltroPOSICIONES.h"

#include "filtros/ComprobacionesFiltros.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaFiltro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmFiltroPOSICIONES::frmFiltroPOSICIONES(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroPosiciones, padre) {
    setObjectName(QStringLiteral("frmFiltroPOSICIONES"));
    auto* paneles = new QHBoxLayout;
    // Panel k is titled "BOLA k+1". fraBola, rejilla and NumerosBola all share index k.
    for (int k = 0; k < 5; ++k) {
        fraBola[k] = new QGroupBox(QStringLiteral("BOLA %1").arg(k + 1), this);
        fraBola[k]->setObjectName(QStringLiteral("fraBola(%1)").arg(k));
        rejilla[k] = new RejillaFiltro(fraBola[k]);
        rejilla[k]->setObjectName(QStringLiteral("rejilla(%1)").arg(k));
        rejilla[k]->imgININumeros->setObjectName(QStringLiteral("imgININumeros(%1)").arg(k));
        rejilla[k]->habilitarBase(sesion_.numeroMarcado);
        // Los números que dejaron la base salen del ajuste al abrir el diálogo.
        QuitarFueraDeBase(ajustes().NumerosBola[k], sesion_.numeroMarcado);
        // The grid is painted after stripping, so grid and stored set agree from the start.
        rejilla[k]->pintar(ajustes().NumerosBola[k]);
        auto* capaPanel = new QVBoxLayout(fraBola[k]);
        capaPanel->addWidget(rejilla[k], 0, Qt::AlignHCenter);
        paneles->addWidget(fraBola[k]);
        connect(rejilla[k], &RejillaFiltro::numeroPulsado, this, [this, k] {
            ajustes().NumerosBola[k] = rejilla[k]->estado();
            encenderFiltro();
        });
        // Clearing empties the stored set and the grid but leaves the filter switch alone.
        connect(rejilla[k], &RejillaFiltro::inicializarPulsado, this, [this, k] {
            ajustes().NumerosBola[k] = ConjuntoNumeros{};
            rejilla[k]->pintar(ConjuntoNumeros{});
        });
    }
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(paneles);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
}
