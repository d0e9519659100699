/*
 * Sorts how a bet's numbers fall into classes into one of seven figures and gives each figure its
 * label; CalcularFigura decides only from how many classes are occupied and whether any holds 5, 4
 * or 3.
 */
#include "Figura.h"

const char* TextoFigura(Figura f) {
    static const char* const textos[] = {"", "5-0", "4-1", "3-2", "3-1-1", "2-2-1", "2-1-1-1", "1-1-1-1-1"};
    const int i = static_cast<int>(f);
    // Indexes 1..7 map to labels, Ninguna maps to "", and anything outside 0..7 also returns "".
    return (i < 0 || i > NumeroFiguras) ? "" : textos[i];
}

Figura CalcularFigura(const std::uint8_t* cuentas, int clases) {
    // Solo cuentan las clases con algún número; se mira cuántas hay y si alguna llega a 5, 4 o 3.
    int ocupadas = 0;
    bool hay5 = false, hay4 = false, hay3 = false;
    for (int i = 0; i < clases; ++i) {
        if (cuentas[i] == 0) continue;
        ++ocupadas;
        hay5 = hay5 || cuentas[i] == 5;
        hay4 = hay4 || cuentas[i] == 4;
        hay3 = hay3 || cuentas[i] == 3;
    }
    // Example: counts {2,0,2,1} occupy three classes, none with 3, giving DosDosUno.
    switch (ocupadas) {
    case 1:
        return hay5 ? Figura::CincoCero : Figura::Ninguna;
    case 2:
        return hay4 ? Figura::CuatroUno : Figura::TresDos;
    case 3:
        return hay3 ? Figura::TresUnoUno : Figura::DosDosUno;
    case 4:
        return Figura::DosUnoUnoUno;
    case 5:
        return Figura::UnoUnoUnoUnoUno;
    default:
        return Figura::Ninguna;
    }
}
