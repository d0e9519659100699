/*
 * Edits six sum intervals side by side, each with a minimum and a maximum box, with "OR" labels
 * between them. The boxes are filled from SumaMinima and SumaMaxima on open and nothing writes
 * back while editing. On close, comprobarCierre checks the raw texts with ComprobarSumas, and
 * guardarAlCerrar turns them into numbers with ValorCaja and stores them.
 */
#include "frmFiltroSUMAS.h"

#include "filtros/ComprobacionesFiltros.h"
#include "sesion/Sesion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Copies the six box texts in index order. ComprobarSumas gets text, not parsed numbers.
std::array<QString, 6> Textos(const std::array<QLineEdit*, 6>& cajas) {
    std::array<QString, 6> textos;
    for (int k = 0; k < 6; ++k)
        textos[k] = cajas[k]->text();
    return textos;
}

} // namespace

frmFiltroSUMAS::frmFiltroSUMAS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroSumas, padre) {
    setObjectName(QStringLiteral("frmFiltroSUMAS"));
    auto* marco = new QGroupBox(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(6);
    rejilla->addWidget(new QLabel(QStringLiteral("Suma Mínima :"), marco), 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Suma Máxima :"), marco), 2, 0);
    for (int k = 0; k < 6; ++k) {
        // Interval k sits in column 1+2k, with its "OR" in column 2+2k. For example, k=0 uses
        // column 1 with "OR" in 2, and k=5 uses column 11 with no "OR" after it. Column 0 holds
        // the row labels.
        const int columna = 1 + 2 * k;
        auto* cabecera = new QLabel(QStringLiteral("Int.%1").arg(k + 1), marco);
        cabecera->setAlignment(Qt::AlignCenter);
        txtSumaMinima[k] = crearCajaNumerica(QStringLiteral("txtSumaMinima(%1)").arg(k), 3);
        txtSumaMaxima[k] = crearCajaNumerica(QStringLiteral("txtSumaMaxima(%1)").arg(k), 3);
        txtSumaMinima[k]->setText(QString::number(ajustes().SumaMinima[k]));
        txtSumaMaxima[k]->setText(QString::number(ajustes().SumaMaxima[k]));
        rejilla->addWidget(cabecera, 0, columna);
        rejilla->addWidget(txtSumaMinima[k], 1, columna);
        rejilla->addWidget(txtSumaMaxima[k], 2, columna);
        if (k < 5) {
            // Entre cada dos intervalos, "OR": basta con cumplir uno.
            auto* o = new QLabel(QStringLiteral("OR"), marco);
            o->setAlignment(Qt::AlignCenter);
            o->setStyleSheet(QStringLiteral("color: rgb(130, 60, 10); font-weight: bold;"));
            // The label spans rows 1 and 2, so it sits between both pairs of boxes.
            rejilla->addWidget(o, 1, columna + 1, 2, 1);
        }
    }
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmFiltroSUMAS::comprobarCierre() {
    // Both lists go to the check as typed, so it sees exactly what guardarAlCerrar will convert.
    return ComprobarSumas(Textos(txtSumaMinima), Textos(txtSumaMaxima));
}

void frmFiltroSUMAS::guardarAlCerrar() {
    for (int k = 0; k < 6; ++k) {
        // ValorCaja turns each text into a number, narrowed to std::int16_t for the stored arrays.
        ajustes().SumaMinima[k] = static_cast<std::int16_t>(ValorCaja(txtSumaMinima[k]->text()));
        ajustes().SumaMaxima[k] = static_cast<std::int16_t>(ValorCaja(txtSumaMaxima[k]->text()));
    }
}
