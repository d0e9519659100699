/*
 * Key filter and validator for a numeric line edit, both parented to the box so they live as long
 * as it does. Typed characters are checked by Admite, and refused ones are swallowed with a beep;
 * pasted text is limited by the regular-expression validator.
 */
#include "FiltroTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

FiltroTeclas::FiltroTeclas(QLineEdit* caja, int modo) : QObject(caja), caja_(caja), modo_(modo) {
    caja->installEventFilter(this);
    // Lo pegado tampoco puede meter otra cosa que cifras (y el signo del modo 8).
    const QString patron = modo == 8 ? QStringLiteral("[+-]?[0-9]*") : QStringLiteral("[0-9]*");
    caja->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), caja));
}

bool FiltroTeclas::Admite(const QString& textoCaja, QChar c, int modo) {
    // Only ASCII digits are accepted; digits from other scripts are refused.
    if (c.isDigit() && c.unicode() < 128) return true;
    // The sign is checked against the whole current text, so "-" is refused once anything has been
    // typed, even if all of it is selected.
    if (modo == 8 && (c == QLatin1Char('+') || c == QLatin1Char('-'))) return textoCaja.isEmpty();
    return false;
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != caja_ || evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // Only mode 17 lets Return through. Any mode other than 8 and 17 behaves like mode 1.
        if (modo_ == 17) return false;
        QApplication::beep();
        return true;
    }
    const QString texto = tecla->text();
    // Teclas de edición y movimiento (sin carácter imprimible) pasan siempre.
    if (texto.isEmpty() || !texto.at(0).isPrint()) return false;
    for (QChar c : texto)
        if (!Admite(caja_->text(), c, modo_)) {
            QApplication::beep();
            return true;
        }
    return false;
}
