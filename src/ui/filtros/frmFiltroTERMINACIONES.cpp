/*
 * Edits the last-digit filter. It has ten rows, one for each final digit 0-9, each with an
 * aciertos box and an "M" button bound to TerminadosEn[k]. It also has a figures panel and a
 * minimum/maximum range for the sum of the last digits. Aciertos reach the settings through
 * editarAciertos while editing. comprobarCierre checks the two sum texts with
 * ComprobarSumaTerminaciones, and guardarAlCerrar reads back the figures and both sums.
 */
#include "frmFiltroTERMINACIONES.h"

#include "filtros/ComprobacionesFiltros.h"
#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroTerminaciones, padre) {
    setObjectName(QStringLiteral("frmFiltroTERMINACIONES"));
    auto* terminaciones = new QGroupBox(QStringLiteral("TERMINACIONES"), this);
    auto* filas = new QGridLayout(terminaciones);
    filas->setHorizontalSpacing(8);
    filas->setVerticalSpacing(4);
    // Row k is digit k, so grid row, array index and TerminadosEn index are the same.
    for (int k = 0; k < 10; ++k) {
        txtAciertos[k] = crearCajaAciertos(QStringLiteral("txtAciertos(%1)").arg(k));
        cmdModificar[k] = crearBoton(QStringLiteral("M"), QStringLiteral("cmdModificar(%1)").arg(k));
        filas->addWidget(new QLabel(QStringLiteral("Terminados en %1 :").arg(k), terminaciones), k, 0);
        filas->addWidget(txtAciertos[k], k, 1);
        filas->addWidget(cmdModificar[k], k, 2);
        txtAciertos[k]->setText(TextoAciertos(ajustes().TerminadosEn[k]));
        // The "M" button of row k passes TerminadosEn[k] and its box to the shared aciertos
        // editor.
        connect(cmdModificar[k], &QPushButton::clicked, this,
                [this, k] { editarAciertos(ajustes().TerminadosEn[k], txtAciertos[k]); });
    }

    QGroupBox* figuras = crearFiguras(chkFigura);
    // crearFiguras fills chkFigura first, so pintarFiguras has checkboxes to paint.
    pintarFiguras(chkFigura, ajustes().FigurasTerminaciones);

    txtSumaTerminacionesMinimo = crearCajaNumerica(QStringLiteral("txtSumaTerminacionesMinimo"), 2);
    txtSumaTerminacionesMaximo = crearCajaNumerica(QStringLiteral("txtSumaTerminacionesMaximo"), 2);
    txtSumaTerminacionesMinimo->setToolTip(QStringLiteral("Mínimo valor permitido 0(10,20,30,40,50)"));
    txtSumaTerminacionesMaximo->setToolTip(QStringLiteral("Máximo valor permitido 45(09,19,29,39,49)"));
    // The sum boxes show the stored range on open. They are not read again until close.
    txtSumaTerminacionesMinimo->setText(QString::number(ajustes().SumaTerminacionesMinimo));
    txtSumaTerminacionesMaximo->setText(QString::number(ajustes().SumaTerminacionesMaximo));
    auto* suma = new QHBoxLayout;
    suma->addWidget(new QLabel(QStringLiteral("Suma de Terminaciones :"), this));
    suma->addWidget(txtSumaTerminacionesMinimo);
    suma->addWidget(new QLabel(QStringLiteral("-"), this));
    suma->addWidget(txtSumaTerminacionesMaximo);
    suma->addStretch();

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(figuras);
    derecha->addStretch();
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(terminaciones);
    cuerpo->addLayout(derecha);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(cuerpo);
    capa->addLayout(suma);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmFiltroTERMINACIONES::comprobarCierre() {
    // Checks the raw texts rather than stored values, because the settings are only written after
    // this, in guardarAlCerrar.
    return ComprobarSumaTerminaciones(txtSumaTerminacionesMinimo->text(), txtSumaTerminacionesMaximo->text());
}

void frmFiltroTERMINACIONES::guardarAlCerrar() {
    leerFiguras(chkFigura, ajustes().FigurasTerminaciones);
    // ValorCaja converts the text, and the result is narrowed to std::uint8_t for storage.
    ajustes().SumaTerminacionesMinimo =
        static_cast<std::uint8_t>(ValorCaja(txtSumaTerminacionesMinimo->text()));
    ajustes().SumaTerminacionesMaximo =
        static_cast<std::uint8_t>(ValorCaja(txtSumaTerminacionesMaximo->text()));
}
