/*
 * Lays out cells 1..54 the way the main number grid does, with the row from RejillaNumeros::FilaDe
 * and the column from numero / 10, and a clear image at (0, 0). Cells toggle themselves when
 * clicked, then report the number. habilitarBase, pintar and estado move the state in and out,
 * with index k of each array standing for number k.
 */
#include "RejillaFiltro.h"

#include "Celda.h"
#include "CursorRejilla.h"
#include "ImagenBoton.h"
#include "RejillaNumeros.h"

#include <QGridLayout>

RejillaFiltro::RejillaFiltro(QWidget* padre) : QWidget(padre) {
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(3);
    rejilla->setVerticalSpacing(2);
    // La imagen ocupa el hueco del "0" de la primera columna, como en la rejilla principal.
    imgININumeros = new ImagenBoton(QStringLiteral(":/iconos/borrar.svg"),
                                    QStringLiteral("Inicializa todos los números"), 14, this);
    rejilla->addWidget(imgININumeros, 0, 0, Qt::AlignCenter);
    connect(imgININumeros, &ImagenBoton::pulsada, this, &RejillaFiltro::inicializarPulsado);
    for (int numero = 1; numero <= 54; ++numero) {
        auto* celda = new Celda(numero, this);
        celda->setObjectName(QStringLiteral("lblNumero(%1)").arg(numero - 1));
        const QFontMetrics medidas = celda->fontMetrics();
        // This overrides Celda's own fixed size with less slack: 12 and 5 px instead of 18 and 8.
        celda->setFixedSize(medidas.horizontalAdvance(QStringLiteral("00")) + 12, medidas.height() + 5);
        celda->atenuarApagada(true);
        lblNumero[numero - 1] = celda;
        // Example: 23 goes to column 2, together with 20..29.
        rejilla->addWidget(celda, RejillaNumeros::FilaDe(numero), numero / 10);
        connect(celda, &Celda::pulsada, this, [this, celda, numero] {
            celda->marcar(!celda->marcada());
            Q_EMIT numeroPulsado(numero);
        });
    }
    new CursorRejilla(this, rejilla);
}

void RejillaFiltro::habilitarBase(const std::array<bool, 55>& base) {
    for (int numero = 1; numero <= 54; ++numero)
        lblNumero[numero - 1]->setEnabled(base[numero]);
}

void RejillaFiltro::pintar(const ConjuntoNumeros& numeros) {
    for (int numero = 1; numero <= 54; ++numero)
        lblNumero[numero - 1]->marcar(numeros[numero] != 0);
}

ConjuntoNumeros RejillaFiltro::estado() const {
    // Entries outside 1..54 keep their value-initialised state.
    ConjuntoNumeros numeros{};
    for (int numero = 1; numero <= 54; ++numero)
        numeros[numero] = lblNumero[numero - 1]->marcada() ? 1 : 0;
    return numeros;
}
