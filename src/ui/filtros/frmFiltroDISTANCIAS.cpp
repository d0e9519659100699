/*
 * Builds the dialog for FiltroDistancias: five min/max pairs of two-digit boxes, an "ordered"
 * checkbox and four read-only labels showing max − min for the first four pairs. Values stay as
 * text in the boxes until closing. comprobarCierre refreshes the differences and validates with
 * ComprobarDistancias. Only if that returns empty does guardarAlCerrar convert with ValorCaja and
 * store the values. Difference labels also refresh when a pair's box loses focus.
 */
#include "frmFiltroDISTANCIAS.h"

#include "filtros/ComprobacionesFiltros.h"
#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Collects the five boxes' texts in order, so ComprobarDistancias sees exactly what was typed.
std::array<QString, 5> Textos(const std::array<QLineEdit*, 5>& cajas) {
    std::array<QString, 5> textos;
    for (int f = 0; f < 5; ++f)
        textos[f] = cajas[f]->text();
    return textos;
}

// A fresh dash label is made for each row, since a widget can sit in only one place.
QLabel* Guion(QWidget* padre) {
    auto* guion = new QLabel(QStringLiteral("-"), padre);
    guion->setAlignment(Qt::AlignCenter);
    return guion;
}

} // namespace

frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroDistancias, padre) {
    setObjectName(QStringLiteral("frmFiltroDISTANCIAS"));
    // The suffixes name the boxes (txtDistancia12Min and so on). Index 4, "15", is the general
    // pair, placed after the ordered block.
    static const char* const Filas[5] = {"12", "23", "34", "45", "15"};
    for (int f = 0; f < 5; ++f) {
        const QString nombre = QStringLiteral("txtDistancia") + QString::fromLatin1(Filas[f]);
        txtDistanciaMin[f] = crearCajaNumerica(nombre + QStringLiteral("Min"), 2);
        txtDistanciaMax[f] = crearCajaNumerica(nombre + QStringLiteral("Max"), 2);
        // Settings are shown as plain numbers; a stored 3 shows "3".
        txtDistanciaMin[f]->setText(QString::number(ajustes().DistanciaMinima[f]));
        txtDistanciaMax[f]->setText(QString::number(ajustes().DistanciaMaxima[f]));
    }

    auto* marco = new QGroupBox(this);
    auto* filas = new QGridLayout(marco);
    filas->setHorizontalSpacing(6);
    auto* minimo = new QLabel(QStringLiteral("Min."), marco);
    auto* maximo = new QLabel(QStringLiteral("Max."), marco);
    minimo->setAlignment(Qt::AlignCenter);
    maximo->setAlignment(Qt::AlignCenter);
    filas->addWidget(minimo, 0, 1);
    filas->addWidget(maximo, 0, 3);
    // Only the first four pairs go here. Pair 4 goes on row 6.
    for (int f = 0; f < 4; ++f) {
        filas->addWidget(new QLabel(QStringLiteral("Números %1 y %2 :").arg(f + 1).arg(f + 2), marco), f + 1,
                         0);
        filas->addWidget(txtDistanciaMin[f], f + 1, 1);
        filas->addWidget(Guion(marco), f + 1, 2);
        filas->addWidget(txtDistanciaMax[f], f + 1, 3);
    }

    // Distancias ordenadas y las diferencias máximo − mínimo de las cuatro filas.
    chkOrdenadas = new QCheckBox(QStringLiteral("Distancias Ordenadas :"), marco);
    chkOrdenadas->setObjectName(QStringLiteral("chkOrdenadas"));
    chkOrdenadas->setLayoutDirection(Qt::RightToLeft); // el rótulo delante de la casilla
    // A nonzero setting checks the box. guardarAlCerrar stores it back as 1 or 0.
    chkOrdenadas->setChecked(ajustes().DistanciasOrdenadas != 0);
    auto* lineaOrdenadas = new QHBoxLayout;
    lineaOrdenadas->addWidget(chkOrdenadas);
    lineaOrdenadas->addStretch();
    // Diferencias máximo − mínimo de las filas 1-2 a 4-5: se leen, no se escriben.
    auto* diferencias = new QGridLayout;
    diferencias->setHorizontalSpacing(10);
    diferencias->setVerticalSpacing(2);
    for (int f = 0; f < 4; ++f) {
        auto* cabecera = new QLabel(QString::number(f + 1), marco);
        cabecera->setAlignment(Qt::AlignCenter);
        cabecera->setStyleSheet(QStringLiteral("color: rgb(110, 80, 50);"));
        lblDiferencia[f] = new QLabel(marco);
        lblDiferencia[f]->setObjectName(QStringLiteral("lblDiferencia(%1)").arg(f));
        lblDiferencia[f]->setAlignment(Qt::AlignCenter);
        // The width copies txtDistanciaMin[0], which crearCajaNumerica fixed, so each difference
        // matches a box's width.
        lblDiferencia[f]->setFixedSize(txtDistanciaMin[0]->width(),
                                       lblDiferencia[f]->fontMetrics().height() + 6);
        lblDiferencia[f]->setStyleSheet(
            QStringLiteral("background: rgb(255, 224, 192); color: rgb(130, 60, 10);"
                           " font-weight: bold; border-radius: 3px;"));
        diferencias->addWidget(cabecera, 0, f);
        diferencias->addWidget(lblDiferencia[f], 1, f);
        // Each label is filled from the boxes' initial texts.
        ponerDiferencia(f);
    }
    auto* lineaDiferencias = new QHBoxLayout;
    lineaDiferencias->addSpacing(18);
    lineaDiferencias->addLayout(diferencias);
    lineaDiferencias->addStretch();
    auto* ordenadas = new QVBoxLayout;
    ordenadas->setSpacing(4);
    ordenadas->addSpacing(6);
    ordenadas->addLayout(lineaOrdenadas);
    ordenadas->addLayout(lineaDiferencias);
    ordenadas->addSpacing(6);
    // The ordered block spans columns 0 to 3 on row 5, between the four pairs and the general row.
    filas->addLayout(ordenadas, 5, 0, 1, 4);
    filas->setRowMinimumHeight(5, 0);
    filas->addWidget(new QLabel(QStringLiteral("General (números del 1 al 5) :"), marco), 6, 0);
    filas->addWidget(txtDistanciaMin[4], 6, 1);
    filas->addWidget(Guion(marco), 6, 2);
    filas->addWidget(txtDistanciaMax[4], 6, 3);
    filas->setVerticalSpacing(6);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Only the four pair boxes get this filter; the general pair has no difference label. The
    // override passes every event on to DialogoFiltro's handling.
    for (int f = 0; f < 4; ++f) {
        txtDistanciaMin[f]->installEventFilter(this);
        txtDistanciaMax[f]->installEventFilter(this);
    }
}

void frmFiltroDISTANCIAS::ponerDiferencia(int fila) {
    // When DiferenciaDistancia gives no value, the label keeps its previous text.
    const auto diferencia = DiferenciaDistancia(txtDistanciaMin[fila]->text(), txtDistanciaMax[fila]->text());
    if (diferencia) lblDiferencia[fila]->setText(QString::number(*diferencia));
}

bool frmFiltroDISTANCIAS::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus leaving either box of pair f recomputes only pair f.
    if (evento->type() == QEvent::FocusOut)
        for (int f = 0; f < 4; ++f)
            if (objeto == txtDistanciaMin[f] || objeto == txtDistanciaMax[f]) ponerDiferencia(f);
    return DialogoFiltro::eventFilter(objeto, evento);
}

QString frmFiltroDISTANCIAS::comprobarCierre() {
    // Las diferencias a la vista, al día con las cajas (el cierre desde el marco no quita el foco).
    for (int f = 0; f < 4; ++f)
        ponerDiferencia(f);
    // The ordered state is passed with both texts. An empty result lets descargar go on to
    // guardarAlCerrar.
    return ComprobarDistancias(Textos(txtDistanciaMin), Textos(txtDistanciaMax), chkOrdenadas->isChecked());
}

void frmFiltroDISTANCIAS::guardarAlCerrar() {
    for (int f = 0; f < 5; ++f) {
        // This runs only after ComprobarDistancias returned empty for these same texts.
        ajustes().DistanciaMinima[f] = static_cast<std::int16_t>(ValorCaja(txtDistanciaMin[f]->text()));
        ajustes().DistanciaMaxima[f] = static_cast<std::int16_t>(ValorCaja(txtDistanciaMax[f]->text()));
    }
    // The checkbox is stored as 1 or 0.
    ajustes().DistanciasOrdenadas = chkOrdenadas->isChecked() ? 1 : 0;
}
