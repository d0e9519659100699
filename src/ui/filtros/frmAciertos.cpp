/*
 * Shows six clickable labels for 0 to 5 and a footer with "none", "all" and "&Volver". Editar
 * copies a ConjuntoAciertos in, sets the allowed range and runs the selector modally, then copies
 * the selection back. Clicking a label toggles one count, the icon buttons set the whole allowed
 * range, and each change repaints only the labels it touched. Activar runs on every show, so
 * limits set after construction but before exec are applied.
 */
#include "frmAciertos.h"

#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmAciertos::frmAciertos(QWidget* padre) : VentanaModal(padre) {
    setWindowTitle(QStringLiteral("ACIERTOS"));
    setObjectName(QStringLiteral("frmAciertos"));
    auto* capa = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(6);
    for (int k = 0; k < 6; ++k) {
        auto* etiqueta = new EtiquetaPulsable(QString::number(k), this);
        etiqueta->setObjectName(QStringLiteral("lblAciertos(%1)").arg(k));
        etiqueta->setAlignment(Qt::AlignCenter);
        QFont letra = etiqueta->font();
        letra.setBold(true);
        // The font is 1.3 times larger, and each label is a square twice the line height.
        letra.setPointSizeF(letra.pointSizeF() * 1.3);
        etiqueta->setFont(letra);
        etiqueta->setFixedSize(etiqueta->fontMetrics().height() * 2, etiqueta->fontMetrics().height() * 2);
        lblAciertos[k] = etiqueta;
        fila->addWidget(etiqueta);
        connect(etiqueta, &EtiquetaPulsable::pulsada, this, [this, k] { conmutar(k); });
    }
    capa->addLayout(fila);
    auto* pie = new QHBoxLayout;
    imgNinguno = new ImagenBoton(QStringLiteral(":/iconos/ninguno.svg"),
                                 QStringLiteral("Inicializa todos los aciertos"), 22, this);
    imgTodos = new ImagenBoton(QStringLiteral(":/iconos/todos.svg"),
                               QStringLiteral("Selecciona todos los aciertos"), 22, this);
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setAutoDefault(false);
    pie->addWidget(imgNinguno);
    pie->addWidget(imgTodos);
    pie->addStretch();
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    // SetFixedSize makes the window take exactly the layout's size, with no resizing.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    connect(imgNinguno, &ImagenBoton::pulsada, this, [this] { ponerTodos(false); });
    connect(imgTodos, &ImagenBoton::pulsada, this, [this] { ponerTodos(true); });
    // "&Volver" closes without any check. The selection already lives in AciertosSeleccionados.
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    cerrarComo(cmdVolver);
}

void frmAciertos::showEvent(QShowEvent* evento) {
    Activar();
    VentanaModal::showEvent(evento);
}

void frmAciertos::Activar() {
    for (int k = 0; k < 6; ++k) {
        // A label is enabled only inside the limits. With minimum 1 and maximum 3, the labels for
        // 0, 4 and 5 are grey.
        lblAciertos[k]->setEnabled(k >= MinimoAcierto && k <= MaximoAcierto);
        pintar(k);
    }
}

bool frmAciertos::elegido(int cuenta) const {
    // cuenta is not range-checked. Callers pass 0 to 5.
    return AciertosSeleccionados[cuenta] != 0;
}

void frmAciertos::pintar(int k) {
    // The disabled case is tested first, so a count outside the limits that is set in the incoming
    // set still shows grey.
    if (!lblAciertos[k]->isEnabled())
        lblAciertos[k]->setStyleSheet(
            QStringLiteral("background: rgb(225, 225, 225); color: gray; border: 1px solid gray;"));
    else if (elegido(k))
        lblAciertos[k]->setStyleSheet(
            QStringLiteral("background: rgb(0, 128, 0); color: white; border: 1px solid black;"));
    else
        lblAciertos[k]->setStyleSheet(
            QStringLiteral("background: white; color: black; border: 1px solid black;"));
}

void frmAciertos::conmutar(int k) {
    // Counts outside the limits keep their stored value whatever is clicked.
    if (k < MinimoAcierto || k > MaximoAcierto) return;
    AciertosSeleccionados[k] = elegido(k) ? 0 : 1;
    pintar(k);
}

void frmAciertos::ponerTodos(bool elegir) {
    for (int k = MinimoAcierto; k <= MaximoAcierto; ++k) {
        // This guard keeps the loop on the six labels even if the limits fall outside 0 to 5.
        if (k < 0 || k > 5) continue;
        AciertosSeleccionados[k] = elegir ? 1 : 0;
        pintar(k);
    }
}

void frmAciertos::Editar(QWidget* padre, ConjuntoAciertos& conjunto, int minimo, int maximo) {
    frmAciertos selector(padre);
    selector.AciertosSeleccionados = conjunto;
    selector.MinimoAcierto = static_cast<std::int16_t>(minimo);
    selector.MaximoAcierto = static_cast<std::int16_t>(maximo);
    selector.exec();
    // The selection is copied back however exec ends. There is no accept or cancel distinction.
    conjunto = selector.AciertosSeleccionados;
}
