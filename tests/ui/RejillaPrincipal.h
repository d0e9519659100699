// Clics y lecturas de la rejilla de la ventana principal, comunes a sus pruebas.
#pragma once

#include "frmPrincipal.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/RejillaNumeros.h"

#include <QList>
#include <QTest>

inline void PulsarNumero(frmPrincipal& ventana, int n) {
    QTest::mouseClick(ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
}
inline void PulsarClave(frmPrincipal& ventana, int c) {
    QTest::mouseClick(ventana.columnaClaves->lblClave[static_cast<std::size_t>(c)], Qt::LeftButton);
}

// Números marcados en la sesión; {-1} si la rejilla no pinta lo mismo que guarda la sesión.
inline QList<int> NumerosMarcados(const Sesion& sesion, const frmPrincipal& ventana) {
    QList<int> lista;
    for (int n = 1; n <= 54; ++n) {
        if (sesion.numeroMarcado[static_cast<std::size_t>(n)] !=
            ventana.rejilla->lblNumero[static_cast<std::size_t>(n - 1)]->marcada())
            return {-1};
        if (sesion.numeroMarcado[static_cast<std::size_t>(n)]) lista << n;
    }
    return lista;
}

// Claves marcadas en la sesión; {-1} si la columna no pinta lo mismo.
inline QList<int> ClavesMarcadas(const Sesion& sesion, const frmPrincipal& ventana) {
    QList<int> lista;
    for (int c = 0; c <= 9; ++c) {
        if (sesion.claveMarcada[static_cast<std::size_t>(c)] !=
            ventana.columnaClaves->lblClave[static_cast<std::size_t>(c)]->marcada())
            return {-1};
        if (sesion.claveMarcada[static_cast<std::size_t>(c)]) lista << c;
    }
    return lista;
}
