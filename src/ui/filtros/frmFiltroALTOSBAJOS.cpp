/*
 * Builds the dialog for FiltroAltosBajos with two rows. Each row has a read-only box showing a
 * ConjuntoAciertos from the session settings and an "M" button to edit it. Bajos goes with the
 * 01–27 row and Altos with the 28–54 row. editarAciertos writes straight into ajustes(), so this
 * dialog needs no comprobarCierre or guardarAlCerrar.
 */
#include "frmFiltroALTOSBAJOS.h"

#include "sesion/Sesion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroAltosBajos, padre) {
    setObjectName(QStringLiteral("frmFiltroALTOSBAJOS"));
    txtAciertos0127 = crearCajaAciertos(QStringLiteral("txtAciertos0127"));
    txtAciertos2854 = crearCajaAciertos(QStringLiteral("txtAciertos2854"));
    cmdModificar0127 = crearBoton(QStringLiteral("M"), QStringLiteral("cmdModificar0127"));
    cmdModificar2854 = crearBoton(QStringLiteral("M"), QStringLiteral("cmdModificar2854"));

    auto* marco = new QGroupBox(this);
    auto* filas = new QGridLayout(marco);
    filas->setHorizontalSpacing(8);
    filas->addWidget(new QLabel(QStringLiteral("01 al 27 : "), marco), 0, 0);
    filas->addWidget(txtAciertos0127, 0, 1);
    filas->addWidget(cmdModificar0127, 0, 2);
    filas->addWidget(new QLabel(QStringLiteral("28 al 54 : "), marco), 1, 0);
    filas->addWidget(txtAciertos2854, 1, 1);
    filas->addWidget(cmdModificar2854, 1, 2);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // The boxes are filled once here. Afterwards only editarAciertos rewrites them.
    txtAciertos0127->setText(TextoAciertos(ajustes().Bajos));
    txtAciertos2854->setText(TextoAciertos(ajustes().Altos));
    // The lambda calls ajustes() at click time, so it edits the session's current settings.
    connect(cmdModificar0127, &QPushButton::clicked, this,
            [this] { editarAciertos(ajustes().Bajos, txtAciertos0127); });
    connect(cmdModificar2854, &QPushButton::clicked, this,
            [this] { editarAciertos(ajustes().Altos, txtAciertos2854); });
}
