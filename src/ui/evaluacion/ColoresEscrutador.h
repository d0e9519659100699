// Colores y celdas del escrutador, comunes a su construcción y a su pintado.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace escrutador {

// Colores del escrutador (los del boleto en papel).
inline const QColor VerdeClaro(192, 255, 192);
inline const QColor RojoClaro(255, 128, 128);
inline const QColor RosaFallo(255, 192, 192);
inline const QColor GrisPremio(224, 224, 224);
inline const QColor AmarilloPremio(255, 255, 128);
inline const QColor AzulEscrutando(0, 0, 192);

inline void PintarFondo(QLabel* celda, const QColor& fondo) {
    celda->setStyleSheet(QStringLiteral("background: %1; color: black; border: 1px solid rgb(190, 140, 90);"
                                        " border-radius: 3px;")
                             .arg(fondo.name()));
}

} // namespace escrutador
