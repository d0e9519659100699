// Aspecto común de las ventanas de evaluación: el mismo fondo naranja claro y los mismos marcos que la
// ventana principal.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// Hoja de estilo de la ventana de nombre 'nombreObjeto'.
QString EstiloEvaluacion(const QString& nombreObjeto);
// Rótulo en negrita, para títulos de columnas y de zonas.
QLabel* RotuloNegrita(const QString& texto, QWidget* padre);
