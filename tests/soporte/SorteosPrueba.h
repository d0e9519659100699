// Históricos sintéticos para las pruebas y las medidas: sorteos al azar, semanales y el más reciente primero.
#pragma once

#include "historico/Historico.h"
#include "nucleo/Aleatorio.h"

#include <algorithm>

// Sigue la serie de 'azar': varias llamadas seguidas dan sorteos distintos.
inline Sorteos SorteosAlAzar(int cuantos, Aleatorio& azar, QDate ultimo = QDate(2026, 12, 10)) {
    Sorteos r;
    for (int s = 0; s < cuantos; ++s) {
        Sorteo x;
        x.fecha = ultimo.addDays(-7 * s);
        std::array<bool, 55> usado{};
        for (int i = 0; i < 5; ++i) {
            int n;
            do
                n = 1 + static_cast<int>(azar.fraccion() * 54);
            while (usado[n]);
            usado[n] = true;
            x.combinacion[i] = static_cast<std::uint8_t>(n);
        }
        std::sort(x.combinacion.begin(), x.combinacion.begin() + 5);
        x.combinacion[5] = static_cast<std::uint8_t>(azar.fraccion() * 10);
        r.push_back(x);
    }
    return r;
}

// Con semilla fija: siempre los mismos sorteos.
inline Sorteos SorteosAlAzar(int cuantos, std::uint32_t semilla, QDate ultimo = QDate(2026, 12, 10)) {
    Aleatorio azar;
    azar.reiniciar(semilla);
    return SorteosAlAzar(cuantos, azar, ultimo);
}
