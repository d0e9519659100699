#include "Contador.h"

#include "nucleo/Formato.h"

// A read-only, unfocusable, right-aligned box. ponerCuenta keeps the raw count and shows it
// formatted as a count, with its money form in the tooltip.
Contador::Contador(QWidget* padre) : QLineEdit(padre) {
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("3.162.510.0")) + 16;
    setFixedWidth(ancho);
    ponerCuenta(0);
}

void Contador::ponerCuenta(std::int64_t cuenta) {
    cuenta_ = cuenta;
    setText(Formato::cuenta(cuenta));
    setToolTip(Formato::dinero(cuenta));
}
