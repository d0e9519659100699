/*
 * Edits the groups filter a page at a time, with GruposPorPagina panels per page, each holding a
 * number grid and an aciertos box. The stored BloqueGrupos is the page, and grupoDelPanel turns a
 * panel into its 1-based group. Every click handler and refrescar index NumerosGrupo and
 * AciertosGrupo through grupoDelPanel when they run. Grid clicks and the Modificar buttons write
 * straight into the shared filter settings. comprobarCierre only runs ComprobarGrupos over those
 * settings when the dialog closes.
 */
#include "frmFiltroGRUPOS.h"

#include "filtros/ComprobacionesFiltros.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaFiltro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int GruposPorPagina = 3;
// Integer division gives the last page number. cambiarPagina, refrescar and the constructor keep
// BloqueGrupos within 1..Paginas.
constexpr int Paginas = MaximoGrupos / GruposPorPagina;
} // namespace

frmFiltroGRUPOS::frmFiltroGRUPOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroGrupos, padre) {
    setObjectName(QStringLiteral("frmFiltroGRUPOS"));
    setWindowTitle(QStringLiteral("GRUPOS DE NUMEROS (Max. %1)").arg(MaximoGrupos));
    // An out-of-range page falls back to 1 before any panel is built, because grupoDelPanel turns
    // the page straight into array indices.
    if (ajustes().BloqueGrupos < 1 || ajustes().BloqueGrupos > Paginas) ajustes().BloqueGrupos = 1;

    auto* paneles = new QHBoxLayout;
    for (int i = 0; i < GruposPorPagina; ++i) {
        fraGrupo[i] = new QGroupBox(this);
        fraGrupo[i]->setObjectName(QStringLiteral("fraGrupo(%1)").arg(i));
        rejilla[i] = new RejillaFiltro(fraGrupo[i]);
        rejilla[i]->setObjectName(QStringLiteral("rejilla(%1)").arg(i));
        rejilla[i]->imgININumeros->setObjectName(QStringLiteral("imgININumeros(%1)").arg(i));
        // The grid gets the main window's base marks through sesion_.numeroMarcado.
        rejilla[i]->habilitarBase(sesion_.numeroMarcado);
        txtAciertos[i] = crearCajaAciertos(QStringLiteral("txtAciertos(%1)").arg(i));
        cmdModificar[i] = crearBoton(QStringLiteral("Modificar"), QStringLiteral("cmdModificar(%1)").arg(i));
        auto* capaPanel = new QVBoxLayout(fraGrupo[i]);
        capaPanel->addWidget(rejilla[i], 0, Qt::AlignHCenter);
        auto* aciertos = new QHBoxLayout;
        aciertos->addWidget(txtAciertos[i], 1);
        aciertos->addWidget(cmdModificar[i]);
        capaPanel->addSpacing(4);
        capaPanel->addLayout(aciertos);
        paneles->addWidget(fraGrupo[i]);

        // Each click copies the grid's whole state into the group this panel shows at that moment,
        // then switches the filter on. The page is read at click time, so on another page the same
        // panel writes a different group.
        connect(rejilla[i], &RejillaFiltro::numeroPulsado, this, [this, i] {
            ajustes().NumerosGrupo[grupoDelPanel(i) - 1] = rejilla[i]->estado();
            encenderFiltro();
        });
        // Clearing empties the stored group and the grid. Unlike a number click, it leaves the
        // filter switch as it was.
        connect(rejilla[i], &RejillaFiltro::inicializarPulsado, this, [this, i] {
            ajustes().NumerosGrupo[grupoDelPanel(i) - 1] = ConjuntoNumeros{};
            rejilla[i]->pintar(ConjuntoNumeros{});
        });
        // The aciertos editor is given the AciertosGrupo entry of the group in view when the
        // button is pressed, together with this panel's box.
        connect(cmdModificar[i], &QPushButton::clicked, this,
                [this, i] { editarAciertos(ajustes().AciertosGrupo[grupoDelPanel(i) - 1], txtAciertos[i]); });
    }

    cmdMENOSBloque = crearBoton(QStringLiteral("-"), QStringLiteral("cmdMENOSBloque"));
    cmdMASBloque = crearBoton(QStringLiteral("+"), QStringLiteral("cmdMASBloque"));
    connect(cmdMENOSBloque, &QPushButton::clicked, this, [this] { cambiarPagina(-1); });
    connect(cmdMASBloque, &QPushButton::clicked, this, [this] { cambiarPagina(+1); });
    auto* paginas = new QWidget(this);
    auto* capaPaginas = new QHBoxLayout(paginas);
    capaPaginas->setContentsMargins(0, 0, 0, 0);
    capaPaginas->addWidget(cmdMENOSBloque);
    capaPaginas->addWidget(cmdMASBloque);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(paneles);
    capa->addLayout(crearPie(paginas));
    // The dialog keeps the size of its layout and cannot be resized.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    // Fills titles, grids and boxes for the starting page. The handlers above only write settings;
    // only refrescar repaints the panels.
    refrescar();
}

// Page p, panel i shows group GruposPorPagina*(p-1)+i+1. With three per page, page 2 panel 1 gives
// 3*1+1+1 = 5. The page is read from sesion_.ajustesFiltros.
int frmFiltroGRUPOS::grupoDelPanel(int panel) const {
    return GruposPorPagina * (sesion_.ajustesFiltros.BloqueGrupos - 1) + panel + 1;
}

void frmFiltroGRUPOS::cambiarPagina(int paso) {
    const int pagina = ajustes().BloqueGrupos + paso;
    // Steps that would leave 1..Paginas are ignored, so nothing changes at either end.
    if (pagina < 1 || pagina > Paginas) return;
    ajustes().BloqueGrupos = static_cast<std::int16_t>(pagina);
    refrescar();
}

void frmFiltroGRUPOS::refrescar() {
    // The ends disable their button, matching the bounds that cambiarPagina enforces.
    cmdMENOSBloque->setEnabled(ajustes().BloqueGrupos > 1);
    cmdMASBloque->setEnabled(ajustes().BloqueGrupos < Paginas);
    for (int i = 0; i < GruposPorPagina; ++i) {
        // The 1-based group number g indexes the 0-based arrays as g - 1.
        const int g = grupoDelPanel(i);
        fraGrupo[i]->setTitle(QStringLiteral("GRUPO %1").arg(g));
        // Un grupo pierde, al verse, los números que ya no están en la base.
        QuitarFueraDeBase(ajustes().NumerosGrupo[g - 1], sesion_.numeroMarcado);
        // The grid is painted after stripping, so it shows exactly what stays stored.
        rejilla[i]->pintar(ajustes().NumerosGrupo[g - 1]);
        txtAciertos[i]->setText(TextoAciertos(ajustes().AciertosGrupo[g - 1]));
    }
}

// The check reads the stored settings, not the widgets, because every widget already wrote its
// value while editing.
QString frmFiltroGRUPOS::comprobarCierre() {
    return ComprobarGrupos(ajustes());
}
