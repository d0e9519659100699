/*
 * Edits the consecutive-numbers filter. It has a box showing NumerosSeguidos, changed through the
 * base dialog's aciertos editor, five example lines and a figures panel. The count goes to
 * editarAciertos whenever "M" is pressed. The figure checkboxes are painted from FigurasSeguidos
 * on open and read back only in guardarAlCerrar.
 */
#include "frmFiltroSEGUIDOS.h"

#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(Sesion& sesion, Interaccion& interaccion, QWidget* padre)
    : DialogoFiltro(sesion, interaccion, FiltroSeguidos, padre) {
    setObjectName(QStringLiteral("frmFiltroSEGUIDOS"));
    auto* seguidos = new QGroupBox(QStringLiteral("SEGUIDOS"), this);
    auto* capaSeguidos = new QVBoxLayout(seguidos);
    auto* fila = new QHBoxLayout;
    txtNumero = crearCajaAciertos(QStringLiteral("txtNumero"));
    cmdModificar = crearBoton(QStringLiteral("M"), QStringLiteral("cmdModificar"));
    fila->addWidget(new QLabel(QStringLiteral("Nº :"), seguidos));
    fila->addWidget(txtNumero);
    fila->addWidget(cmdModificar);
    fila->addStretch();
    capaSeguidos->addLayout(fila);
    capaSeguidos->addSpacing(6);

    // Ejemplos: en gris la apuesta, en azul oscuro su tramo de seguidos más largo.
    static const char* const Ejemplos[5][2] = {{"", "01 03 05 07 09->1"},
                                               {"01 02", " 05 07 09->2"},
                                               {"01 02 03", " 07 09->3"},
                                               {"01 02 03 04", " 09->4"},
                                               {"01 02 03 04 05", "->5"}};
    // Each line is rich text in two parts: the first string in bold dark blue, the second in grey.
    // Both are plain literals, so fromLatin1 reads them directly.
    for (const auto& ejemplo : Ejemplos) {
        auto* linea = new QLabel(seguidos);
        linea->setObjectName(QStringLiteral("lblEjemplo"));
        linea->setTextFormat(Qt::RichText);
        linea->setText(QStringLiteral("<span style=\"color: rgb(0, 0, 139); font-weight: bold;\">%1</span>"
                                      "<span style=\"color: rgb(128, 128, 128);\">%2</span>")
                           .arg(QString::fromLatin1(ejemplo[0]), QString::fromLatin1(ejemplo[1])));
        QFont letra = linea->font();
        // A monospaced font keeps the digits of the five lines lined up in columns.
        letra.setStyleHint(QFont::TypeWriter);
        letra.setFamily(QStringLiteral("monospace"));
        linea->setFont(letra);
        capaSeguidos->addWidget(linea);
    }
    capaSeguidos->addStretch();

    // Shows the stored value on open. The "M" button is the only way this box changes.
    txtNumero->setText(TextoAciertos(ajustes().NumerosSeguidos));
    // Unlike the other dialogs, this call passes the extra arguments 1 and 5 to editarAciertos.
    connect(cmdModificar, &QPushButton::clicked, this,
            [this] { editarAciertos(ajustes().NumerosSeguidos, txtNumero, 1, 5); });
    // crearFiguras fills chkFigura, so pintarFiguras can only run after it.
    QGroupBox* figuras = crearFiguras(chkFigura);
    pintarFiguras(chkFigura, ajustes().FigurasSeguidos);

    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(seguidos);
    cuerpo->addWidget(figuras);
    capa->addLayout(cuerpo);
    capa->addLayout(crearPie());
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

// Only the figure checkboxes are read back here. NumerosSeguidos has already gone to
// editarAciertos each time "M" was pressed.
void frmFiltroSEGUIDOS::guardarAlCerrar() {
    leerFiguras(chkFigura, ajustes().FigurasSeguidos);
}
