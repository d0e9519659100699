// Opciones de reducción tal como las deja el jugador en el panel "Opciones de reducción".
#pragma once

#include <QString>

enum class TipoClave { AlDirecto = 0, Aleatorio = 1, Secuencial = 2 };

struct OpcionesReduccion {
    int tipo = 0; // cboTipoReduccion: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"
    QString porcentaje = QStringLiteral("100");   // txtPorcentaje
    bool modoNumeroApuestas = false;              // optTipo(0) elegido; si no, "Porcentaje"
    QString numeroApuestas = QStringLiteral("1"); // txtNUApuestas
    bool apuestasExactas = false;                 // chkApuestasExactas
    bool ciclos = true;                           // chkActivarCiclos
    bool aleatorio = false;                       // chkAleatorio
    TipoClave tipoClave = TipoClave::AlDirecto;   // cboTipoReduccionCLAVE

    bool operator==(const OpcionesReduccion&) const = default;
};

// Textos de los desplegables, en el orden de sus índices.
inline QString TextoTipoReduccion(int tipo) {
    static const char* const textos[] = {"5 (n)", "4 (n-1)", "3 (n-2)", "2 (n-3)"};
    return QString::fromLatin1(textos[tipo < 0 || tipo > 3 ? 0 : tipo]);
}
inline QString TextoTipoClave(TipoClave t) {
    static const char* const textos[] = {"Al directo", "Aleatorio", "Secuencial"};
    return QString::fromLatin1(textos[static_cast<int>(t)]);
}
