#include "RejillaOrden.h"

#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/CursorRejilla.h"

#include <QComboBox>
#include <QGridLayout>

RejillaOrden::RejillaOrden(QWidget* padre) : QWidget(padre) {
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(2);
    rejilla->setVerticalSpacing(3);
    // La fila de arriba tiene la altura del título "Clave": así las filas casan con la columna de claves.
    rejilla->setRowMinimumHeight(0, ColumnaClaves::AltoCabecera);
    for (int numero = 1; numero <= 54; ++numero) {
        const int i = numero - 1;
        auto* celda = new Celda(numero, this);
        celda->setObjectName(QStringLiteral("lblNumeroFINAL(%1)").arg(i));
        lblNumeroFINAL[i] = celda;
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cboOrden(%1)").arg(i));
        combo->addItem(QStringLiteral("------"));
        combo->setFixedSize(combo->fontMetrics().horizontalAdvance(QStringLiteral("------")) + 30,
                            celda->height());
        combo->setEnabled(false);
        cboOrden[i] = combo;
        const int fila = 1 + numero % 10;
        const int columna = 3 * (numero / 10);
        rejilla->addWidget(celda, fila, columna);
        rejilla->addWidget(combo, fila, columna + 1);
        connect(celda, &Celda::pulsada, this, [this, numero] { Q_EMIT numeroPulsado(numero); });
        connect(combo, &QComboBox::activated, this, [this, i] { Q_EMIT ordenElegido(i); });
    }
    // Un respiro entre decenas: cada número con su combo se lee como una pareja.
    for (int d = 0; d < 5; ++d)
        rejilla->setColumnMinimumWidth(3 * d + 2, 8);
    new CursorRejilla(this, rejilla);
}
