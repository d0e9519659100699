/*
 * Builds the dialog for FiltroDecenas: six tramo rows of aciertos beside the figures block. Each
 * tramo's "M" edits ajustes().Decenas[d] at once through editarAciertos. The figure boxes are only
 * painted from the settings here and read back in guardarAlCerrar when the dialog closes.
 */
#include "frmFiltroDECENAS.h"

#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroDECENAS::frmFiltroDECENAS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroDecenas, padre) {
    setObjectName(QStringLiteral("frmFiltroDECENAS"));
    // In each pair the first string is the object-name suffix, such as txtAciertos0109, and the
    // second is the row label.
    static const char* const Tramos[6][2] = {{"0109", "del 01 al 09 : "}, {"1019", "del 10 al 19 : "},
                                             {"2029", "del 20 al 29 : "}, {"3039", "del 30 al 39 : "},
                                             {"4050", "del 40 al 50 : "}, {"5154", "del 51 al 54 : "}};
    auto* decenas = new QGroupBox(QStringLiteral("DECENAS"), this);
    auto* filas = new QGridLayout(decenas);
    filas->setHorizontalSpacing(8);
    for (int d = 0; d < 6; ++d) {
        const QString sufijo = QString::fromLatin1(Tramos[d][0]);
        txtAciertos[d] = crearCajaAciertos(QStringLiteral("txtAciertos") + sufijo);
        cmdModificar[d] = crearBoton(QStringLiteral("M"), QStringLiteral("cmdModificar") + sufijo);
        filas->addWidget(new QLabel(QString::fromLatin1(Tramos[d][1]), decenas), d, 0);
        filas->addWidget(txtAciertos[d], d, 1);
        filas->addWidget(cmdModificar[d], d, 2);
        txtAciertos[d]->setText(TextoAciertos(ajustes().Decenas[d]));
        // d is captured by value, so each button edits its own tramo and box.
        connect(cmdModificar[d], &QPushButton::clicked, this,
                [this, d] { editarAciertos(ajustes().Decenas[d], txtAciertos[d]); });
    }
    // Stretching the empty row 6 keeps the six rows at the top when the figures box is taller.
    filas->setRowStretch(6, 1);
    QGroupBox* figuras = crearFiguras(chkFigura);
    // Painting uses setChecked, which does not emit the clicked signal wired in crearFiguras, so
    // opening the dialog does not turn the filter on.
    pintarFiguras(chkFigura, ajustes().FigurasDecenas);

    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(decenas);
    cuerpo->addWidget(figuras);
    capa->addLayout(cuerpo);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

void frmFiltroDECENAS::guardarAlCerrar() {
    // Only the figures are saved here. The aciertos were already written when each was edited.
    leerFiguras(chkFigura, ajustes().FigurasDecenas);
}
