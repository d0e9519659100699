/*
 * Keyboard cursor over the Celda widgets of a grid layout, filtering the focus and key events of
 * the grid widget. Arrows step through layout positions to the next enabled, visible cell, and
 * Space or Select press the current cell. Focus decides whether the current cell shows its border.
 * Mouse clicks on cells also move the cursor, so both kinds of input share actual_.
 */
#include "CursorRejilla.h"

#include "Celda.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>

CursorRejilla::CursorRejilla(QWidget* rejilla, QGridLayout* capa)
    : QObject(rejilla), rejilla_(rejilla), capa_(capa) {
    rejilla_->setFocusPolicy(Qt::StrongFocus);
    rejilla_->installEventFilter(this);
    // Un clic en una celda lleva allí el cursor: el teclado sigue desde donde iba el ratón.
    for (int i = 0; i < capa_->count(); ++i)
        if (auto* celda = qobject_cast<Celda*>(capa_->itemAt(i)->widget()))
            connect(celda, &Celda::pulsada, this, [this, celda] { ponerActual(celda); });
}

Celda* CursorRejilla::celdaEn(int fila, int columna) const {
    QLayoutItem* item = capa_->itemAtPosition(fila, columna);
    return item ? qobject_cast<Celda*>(item->widget()) : nullptr;
}

bool CursorRejilla::posicion(Celda* celda, int& fila, int& columna) const {
    const int indice = capa_->indexOf(celda);
    // A cell that is not in this layout has no position.
    if (indice < 0) return false;
    int filas = 0, columnas = 0;
    capa_->getItemPosition(indice, &fila, &columna, &filas, &columnas);
    return true;
}

Celda* CursorRejilla::primera() const {
    Celda* mejor = nullptr;
    int mejorFila = 0, mejorColumna = 0;
    for (int i = 0; i < capa_->count(); ++i) {
        auto* celda = qobject_cast<Celda*>(capa_->itemAt(i)->widget());
        int fila = 0, columna = 0;
        // Disabled, non-cell or unplaced items never become the starting cell; visibility is not
        // checked here.
        if (!celda || !celda->isEnabled() || !posicion(celda, fila, columna)) continue;
        // Leftmost column first, then topmost row: between (2,1) and (5,0), (5,0) wins.
        if (!mejor || columna < mejorColumna || (columna == mejorColumna && fila < mejorFila)) {
            mejor = celda;
            mejorFila = fila;
            mejorColumna = columna;
        }
    }
    return mejor;
}

void CursorRejilla::mover(int pasoFila, int pasoColumna) {
    int fila = 0, columna = 0;
    if (!actual_ || !posicion(actual_, fila, columna)) {
        ponerActual(primera());
        return;
    }
    // La siguiente celda encendida en esa dirección; sin ninguna, el cursor se queda donde está.
    for (;;) {
        fila += pasoFila;
        columna += pasoColumna;
        // Leaving the grid ends the search without moving. Example: going right from (3,2), an
        // empty (3,3) and a disabled (3,4) are passed over. If the last column is passed with
        // nothing found, the cursor stays at (3,2).
        if (fila < 0 || columna < 0 || fila >= capa_->rowCount() || columna >= capa_->columnCount()) return;
        Celda* celda = celdaEn(fila, columna);
        if (celda && celda->isEnabled() && celda->isVisible()) {
            ponerActual(celda);
            return;
        }
    }
}

void CursorRejilla::ponerActual(Celda* celda) {
    // Clicking the current cell again leaves its border alone instead of clearing it.
    if (actual_ && actual_ != celda) actual_->ponerFoco(false);
    actual_ = celda;
    if (!actual_) return;
    // The border shows only while the grid has focus; a click without focus just records the
    // position.
    actual_->ponerFoco(rejilla_->hasFocus());
    if (rejilla_->hasFocus()) {
        // El lector de pantalla dice el número al que se llega.
        QAccessibleEvent aviso(actual_, QAccessible::Focus);
        QAccessible::updateAccessibility(&aviso);
    }
}

bool CursorRejilla::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != rejilla_) return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // When focus comes back, the cursor resumes at the last cell unless that cell was disabled
        // in the meantime.
        ponerActual(actual_ && actual_->isEnabled() ? actual_ : primera());
        break;
    case QEvent::FocusOut:
        if (actual_) actual_->ponerFoco(false);
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any modifier other than keypad, such as Shift or Ctrl, leaves the key to normal
        // handling, including Tab.
        if (tecla->modifiers() & ~Qt::KeypadModifier) break;
        switch (tecla->key()) {
        case Qt::Key_Left:
            mover(0, -1);
            // Returning true consumes the key, so the grid widget never sees it.
            return true;
        case Qt::Key_Right:
            mover(0, 1);
            return true;
        case Qt::Key_Up:
            mover(-1, 0);
            return true;
        case Qt::Key_Down:
            mover(1, 0);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Select:
            if (!actual_) ponerActual(primera());
            if (actual_) actual_->pulsar();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    // Unhandled events continue to the grid widget.
    return QObject::eventFilter(objeto, evento);
}
