/*
 * Edits the related-groups filter one group per page. Each page has a header with "-", "+" and the
 * group number, SubgruposPorGrupo number grids, and one row of aciertos conditions for that group.
 * GrupoRelacionadoActual is the page. subgrupoDelPanel maps each panel to its entry in
 * NumerosSubgrupo, while conditions are indexed by group and position in AciertosCondicion. Grid
 * and Modificar clicks write into the shared settings at once, and refrescar repaints everything
 * for the current group. On close, comprobarCierre runs ComprobarGruposRelacionados and
 * guardarAlCerrar calls CompactarSubgrupos.
 */
#include "frmFiltroGRURELACIONADOS.h"

#include "filtros/ComprobacionesFiltros.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaFiltro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroGruposRelacionados, padre) {
    setObjectName(QStringLiteral("frmFiltroGRURELACIONADOS"));
    setWindowTitle(QStringLiteral("GRUPOS RELACIONADOS (Max. %1)").arg(MaximoGruposRelacionados));
    DesactivarCerrar(true);
    // An out-of-range stored group resets to 1 before subgrupoDelPanel and the AciertosCondicion
    // lookups depend on it.
    if (ajustes().GrupoRelacionadoActual < 1 || ajustes().GrupoRelacionadoActual > MaximoGruposRelacionados)
        ajustes().GrupoRelacionadoActual = 1;

    lblNumeroGrupo = new QLabel(this);
    lblNumeroGrupo->setObjectName(QStringLiteral("lblNumeroGrupo"));
    lblNumeroGrupo->setAlignment(Qt::AlignCenter);
    lblNumeroGrupo->setStyleSheet(QStringLiteral("color: rgb(130, 60, 10); font-weight: bold;"));
    QFont letra = lblNumeroGrupo->font();
    letra.setPointSizeF(letra.pointSizeF() * 1.3);
    lblNumeroGrupo->setFont(letra);
    // The width is fixed for the text "GRUPO 40" plus padding, so the label and the buttons beside
    // it keep their place as the number changes.
    lblNumeroGrupo->setMinimumWidth(
        lblNumeroGrupo->fontMetrics().horizontalAdvance(QStringLiteral("GRUPO 40")) + 24);
    cmdMENOSBloque = crearBoton(QStringLiteral("-"), QStringLiteral("cmdMENOSBloque"));
    cmdMASBloque = crearBoton(QStringLiteral("+"), QStringLiteral("cmdMASBloque"));
    connect(cmdMENOSBloque, &QPushButton::clicked, this, [this] { cambiarGrupo(-1); });
    connect(cmdMASBloque, &QPushButton::clicked, this, [this] { cambiarGrupo(+1); });
    auto* cabecera = new QHBoxLayout;
    cabecera->addStretch();
    cabecera->addWidget(cmdMENOSBloque);
    cabecera->addWidget(lblNumeroGrupo);
    cabecera->addWidget(cmdMASBloque);
    cabecera->addStretch();

    auto* paneles = new QHBoxLayout;
    for (int i = 0; i < SubgruposPorGrupo; ++i) {
        fraSubgrupo[i] = new QGroupBox(this);
        fraSubgrupo[i]->setObjectName(QStringLiteral("fraSubgrupo(%1)").arg(i));
        rejilla[i] = new RejillaFiltro(fraSubgrupo[i]);
        rejilla[i]->setObjectName(QStringLiteral("rejilla(%1)").arg(i));
        rejilla[i]->imgININumeros->setObjectName(QStringLiteral("imgININumeros(%1)").arg(i));
        // The grid gets the main window's base marks through sesion_.numeroMarcado.
        rejilla[i]->habilitarBase(sesion_.numeroMarcado);
        auto* capaPanel = new QVBoxLayout(fraSubgrupo[i]);
        capaPanel->addWidget(rejilla[i], 0, Qt::AlignHCenter);
        paneles->addWidget(fraSubgrupo[i]);
        // Copies the grid state into the subgroup this panel shows at click time, then switches
        // the filter on. After a group change, the same panel writes another subgroup.
        connect(rejilla[i], &RejillaFiltro::numeroPulsado, this, [this, i] {
            ajustes().NumerosSubgrupo[subgrupoDelPanel(i) - 1] = rejilla[i]->estado();
            encenderFiltro();
        });
        // Clearing empties the stored subgroup and the grid but does not switch the filter on.
        connect(rejilla[i], &RejillaFiltro::inicializarPulsado, this, [this, i] {
            ajustes().NumerosSubgrupo[subgrupoDelPanel(i) - 1] = ConjuntoNumeros{};
            rejilla[i]->pintar(ConjuntoNumeros{});
        });
    }

    // Las condiciones no van atadas a un subgrupo: cada una la puede cumplir cualquiera.
    auto* condiciones = new QGroupBox(QStringLiteral("ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"), this);
    auto* filas = new QHBoxLayout(condiciones);
    filas->setSpacing(6);
    for (int i = 0; i < SubgruposPorGrupo; ++i) {
        txtAciertos[i] = crearCajaAciertos(QStringLiteral("txtAciertos(%1)").arg(i));
        cmdModificar[i] = crearBoton(QStringLiteral("Modificar"), QStringLiteral("cmdModificar(%1)").arg(i));
        // The 14-pixel gap goes only between condition pairs, never before the first one.
        if (i > 0) filas->addSpacing(14);
        filas->addWidget(txtAciertos[i]);
        filas->addWidget(cmdModificar[i]);
        // Picks condition i of the group shown when the button is pressed. After a page change,
        // the same button edits the new group's condition.
        connect(cmdModificar[i], &QPushButton::clicked, this, [this, i] {
            editarAciertos(ajustes().AciertosCondicion[ajustes().GrupoRelacionadoActual - 1][i],
                           txtAciertos[i]);
        });
    }
    filas->addStretch();

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(cabecera);
    capa->addLayout(paneles);
    capa->addWidget(condiciones);
    // The footer is built without the extra widget that the groups dialog passes to crearPie.
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
    refrescar();
}

// Group g, panel i shows subgroup SubgruposPorGrupo*(g-1)+i+1. With four per group, group 3 panel
// 2 gives 4*2+2+1 = 11. Numbering runs on without gaps across groups.
int frmFiltroGRURELACIONADOS::subgrupoDelPanel(int panel) const {
    return SubgruposPorGrupo * (sesion_.ajustesFiltros.GrupoRelacionadoActual - 1) + panel + 1;
}

void frmFiltroGRURELACIONADOS::cambiarGrupo(int paso) {
    const int grupo = ajustes().GrupoRelacionadoActual + paso;
    // Steps outside 1..MaximoGruposRelacionados are ignored, and the page stays as it is.
    if (grupo < 1 || grupo > MaximoGruposRelacionados) return;
    ajustes().GrupoRelacionadoActual = static_cast<std::int16_t>(grupo);
    refrescar();
}

void frmFiltroGRURELACIONADOS::refrescar() {
    const int g = ajustes().GrupoRelacionadoActual;
    // The buttons are disabled at the ends, matching the bounds in cambiarGrupo.
    cmdMENOSBloque->setEnabled(g > 1);
    cmdMASBloque->setEnabled(g < MaximoGruposRelacionados);
    lblNumeroGrupo->setText(QStringLiteral("GRUPO %1").arg(g));
    for (int i = 0; i < SubgruposPorGrupo; ++i) {
        const int s = subgrupoDelPanel(i);
        fraSubgrupo[i]->setTitle(QStringLiteral("SUBGRUPO %1").arg(s));
        // Each time a subgroup is shown, numbers no longer in the base are removed from its stored
        // set, so grid and setting agree before painting.
        QuitarFueraDeBase(ajustes().NumerosSubgrupo[s - 1], sesion_.numeroMarcado);
        rejilla[i]->pintar(ajustes().NumerosSubgrupo[s - 1]);
        // Condition boxes follow the group, not the subgroup: box i shows
        // AciertosCondicion[g-1][i].
        txtAciertos[i]->setText(TextoAciertos(ajustes().AciertosCondicion[g - 1][i]));
    }
}

QString frmFiltroGRURELACIONADOS::comprobarCierre() {
    // The check reads the stored settings, which the handlers keep current while editing.
    return ComprobarGruposRelacionados(ajustes());
}

void frmFiltroGRURELACIONADOS::guardarAlCerrar() {
    // Compaction happens only here, on close, and gets the whole settings, not only the current
    // group. While editing, subgroups stay in the panels where they were typed.
    CompactarSubgrupos(ajustes());
}
