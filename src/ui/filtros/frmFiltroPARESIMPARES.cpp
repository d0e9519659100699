/*
 * Shows one checkbox for each way five numbers split into k even and 5 − k odd, for k from 0 to 5,
 * each tied to ParesActivos[k]. There is no close-time check or save. Every click writes its flag
 * and switches the filter on at once.
 */
#include "frmFiltroPARESIMPARES.h"

#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroParesImpares, padre) {
    setObjectName(QStringLiteral("frmFiltroPARESIMPARES"));
    auto* marco = new QGroupBox(this);
    auto* filas = new QGridLayout(marco);
    filas->setHorizontalSpacing(22);
    filas->setVerticalSpacing(6);
    // Makes a bold, centered column heading inside the frame. Used for the two titles on row 0.
    auto titulo = [marco](const QString& texto) {
        auto* etiqueta = new QLabel(texto, marco);
        QFont letra = etiqueta->font();
        letra.setBold(true);
        etiqueta->setFont(letra);
        etiqueta->setAlignment(Qt::AlignCenter);
        return etiqueta;
    };
    filas->addWidget(titulo(QStringLiteral("Pares")), 0, 0);
    filas->addWidget(titulo(QStringLiteral("Impares")), 0, 1);
    for (int k = 0; k < 6; ++k) {
        // Cada fila muestra k pares y 5 − k impares, cada cifra bajo su título.
        auto* pares = new QLabel(QString::number(k), marco);
        auto* impares = new QLabel(QString::number(5 - k), marco);
        pares->setAlignment(Qt::AlignCenter);
        impares->setAlignment(Qt::AlignCenter);
        chkParesImpares[k] = new QCheckBox(marco);
        chkParesImpares[k]->setObjectName(QStringLiteral("chkParesImpares(%1)").arg(k));
        // Any nonzero stored value shows as checked, while clicks only ever store 1 or 0.
        chkParesImpares[k]->setChecked(ajustes().ParesActivos[k] != 0);
        // Row k+1 holds split k, since row 0 carries the titles.
        filas->addWidget(pares, k + 1, 0);
        filas->addWidget(impares, k + 1, 1);
        filas->addWidget(chkParesImpares[k], k + 1, 2);
        // clicked fires only on a user action, not on the setChecked above, so opening the dialog
        // never switches the filter on.
        connect(chkParesImpares[k], &QCheckBox::clicked, this, [this, k](bool marcada) {
            ajustes().ParesActivos[k] = marcada ? 1 : 0;
            encenderFiltro();
        });
    }
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
}
