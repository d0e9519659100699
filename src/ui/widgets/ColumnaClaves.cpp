/*
 * Builds a one-column grid with a bold "Clave" heading in row 0 and cells for keys 0..9 in rows
 * 1..10, kept in lblClave by key. Each cell's click is re-emitted as clavePulsada with its key,
 * and a CursorRejilla adds keyboard navigation.
 */
#include "ColumnaClaves.h"

#include "Celda.h"
#include "CursorRejilla.h"

#include <QGridLayout>
#include <QLabel>

ColumnaClaves::ColumnaClaves(QWidget* padre) : QWidget(padre) {
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setVerticalSpacing(3);
    auto* titulo = new QLabel(QStringLiteral("Clave"), this);
    QFont letra = titulo->font();
    letra.setBold(true);
    titulo->setFont(letra);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFixedHeight(AltoCabecera); // la misma altura que la fila de imágenes de la rejilla
    rejilla->addWidget(titulo, 0, 0, Qt::AlignCenter);
    for (int clave = 0; clave < 10; ++clave) {
        auto* celda = new Celda(clave, this);
        celda->setObjectName(QStringLiteral("lblClave(%1)").arg(clave));
        lblClave[clave] = celda;
        rejilla->addWidget(celda, 1 + clave, 0);
        connect(celda, &Celda::pulsada, this, [this, clave] { Q_EMIT clavePulsada(clave); });
    }
    // Created after the cells, because CursorRejilla connects only to cells already in the layout.
    // It is owned by this widget as its QObject parent.
    new CursorRejilla(this, rejilla);
}

void ColumnaClaves::pintar(const std::array<bool, 10>& marcadas) {
    for (int clave = 0; clave < 10; ++clave)
        lblClave[clave]->marcar(marcadas[clave]);
}

void ColumnaClaves::habilitarCeldas(bool habilitar) {
    for (auto* celda : lblClave)
        celda->setEnabled(habilitar);
}
