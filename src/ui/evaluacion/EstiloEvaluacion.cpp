/*
 * Supplies the shared look of the evaluation windows: a style sheet whose first rule applies only
 * to the widget with the given object name, frames and titles for every group box, and a
 * bold-label helper.
 */
#include "EstiloEvaluacion.h"

#include <QLabel>

// %1 becomes "#nombreObjeto", so the orange background applies to that window alone, not to every
// widget inside it.
QString EstiloEvaluacion(const QString& nombreObjeto) {
    return QStringLiteral(R"(
#%1 { background: rgb(255, 224, 192); }
QGroupBox { border: 1px solid rgb(190, 140, 90); border-radius: 6px; margin-top: 0.8em;
            background: rgb(255, 234, 212); padding: 0.5em 4px 4px 4px; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px; top: 0px;
                   padding: 0 4px; color: rgb(130, 60, 10); background: rgb(255, 224, 192);
                   border-radius: 3px; }
QPlainTextEdit { background: white; border: 1px solid rgb(190, 140, 90); border-radius: 3px; }
)")
        .arg(nombreObjeto);
}

// The label becomes a child of padre, which owns it when one is given.
QLabel* RotuloNegrita(const QString& texto, QWidget* padre) {
    auto* rotulo = new QLabel(texto, padre);
    QFont letra = rotulo->font();
    letra.setBold(true);
    rotulo->setFont(letra);
    return rotulo;
}
