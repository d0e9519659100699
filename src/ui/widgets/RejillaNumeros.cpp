/*
 * The main number grid. Row 0 holds the clear image in column 0, six column toggles in columns
 * 1..6 and the select-all image in column 7. Column 0 holds ten row toggles, and cell n sits at
 * row 1 + FilaDe(n), column 1 + n / 10. The grid only reports clicks through signals carrying the
 * index or number; cells change only when the owner calls pintar. A CursorRejilla gives arrow-key
 * access to the cells and passes over the images.
 */
#include "RejillaNumeros.h"

#include "Celda.h"
#include "CursorRejilla.h"
#include "ImagenBoton.h"

#include <QGridLayout>

RejillaNumeros::RejillaNumeros(QWidget* padre) : QWidget(padre) {
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(3);

    // Fila 0: las imágenes de arriba. Columna 0: los conmutadores de fila.
    imgININumeros = new ImagenBoton(QStringLiteral(":/iconos/borrar.svg"),
                                    QStringLiteral("Inicializa todos los números"), 18, this);
    rejilla->addWidget(imgININumeros, 0, 0, Qt::AlignCenter);
    connect(imgININumeros, &ImagenBoton::pulsada, this, &RejillaNumeros::inicializarPulsado);
    // Toggle j sits above the cells whose tens digit is j: n / 10 runs from 0 to 5 for 1..54,
    // matching columns 1..6.
    for (int j = 0; j < 6; ++j) {
        imgINIColumna[j] = new ImagenBoton(QStringLiteral(":/iconos/columna.svg"),
                                           QStringLiteral("Marca/Desmarca esta columna"), 14, this);
        rejilla->addWidget(imgINIColumna[j], 0, j + 1, Qt::AlignCenter);
        connect(imgINIColumna[j], &ImagenBoton::pulsada, this, [this, j] { Q_EMIT columnaPulsada(j); });
    }
    imgALLNumeros = new ImagenBoton(QStringLiteral(":/iconos/todos.svg"),
                                    QStringLiteral("Selecciona todos los números"), 18, this);
    rejilla->addWidget(imgALLNumeros, 0, 7, Qt::AlignCenter);
    connect(imgALLNumeros, &ImagenBoton::pulsada, this, &RejillaNumeros::todosPulsado);

    for (int i = 0; i < 10; ++i) {
        imgINIFila[i] = new ImagenBoton(QStringLiteral(":/iconos/fila.svg"),
                                        QStringLiteral("Marca/Desmarca esta fila"), 14, this);
        // Toggle i shares the row of number i + 1, so the ten toggles line up with the rows of
        // 1..10.
        rejilla->addWidget(imgINIFila[i], 1 + FilaDe(i + 1), 0, Qt::AlignCenter);
        connect(imgINIFila[i], &ImagenBoton::pulsada, this, [this, i] { Q_EMIT filaPulsada(i); });
    }
    for (int numero = 1; numero <= 54; ++numero) {
        auto* celda = new Celda(numero, this);
        celda->setObjectName(QStringLiteral("lblNumero(%1)").arg(numero - 1));
        lblNumero[numero - 1] = celda;
        rejilla->addWidget(celda, 1 + FilaDe(numero), 1 + numero / 10);
        connect(celda, &Celda::pulsada, this, [this, numero] { Q_EMIT numeroPulsado(numero); });
    }
    // Created last, so every cell is already in the layout it connects to.
    new CursorRejilla(this, rejilla);
}

void RejillaNumeros::pintar(const std::array<bool, 55>& marcados) {
    // marcados[0] is ignored.
    for (int numero = 1; numero <= 54; ++numero)
        lblNumero[numero - 1]->marcar(marcados[numero]);
}

// Disabling also covers the images, so no toggle can fire while the cells are off.
void RejillaNumeros::habilitarCeldas(bool habilitar) {
    for (auto* celda : lblNumero)
        celda->setEnabled(habilitar);
    for (auto* imagen : imgINIFila)
        imagen->setEnabled(habilitar);
    for (auto* imagen : imgINIColumna)
        imagen->setEnabled(habilitar);
    imgININumeros->setEnabled(habilitar);
    imgALLNumeros->setEnabled(habilitar);
}

void RejillaNumeros::mostrarFilas(bool mostrar) {
    // Unlike in mostrarImagenes, hidden row toggles don't keep their space.
    for (auto* imagen : imgINIFila)
        imagen->setVisible(mostrar);
}

void RejillaNumeros::mostrarImagenes(bool mostrar) {
    // Se ocultan sin mover la rejilla: el hueco se conserva.
    for (ImagenBoton* imagen : {imgININumeros, imgALLNumeros}) {
        QSizePolicy politica = imagen->sizePolicy();
        // The flag is set on every call, so it holds whichever of the two methods runs first.
        politica.setRetainSizeWhenHidden(true);
        imagen->setSizePolicy(politica);
        imagen->setVisible(mostrar);
    }
    for (auto* imagen : imgINIColumna) {
        QSizePolicy politica = imagen->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        imagen->setSizePolicy(politica);
        imagen->setVisible(mostrar);
    }
}
