// Históricos sintéticos para las pruebas: sorteos al azar con semilla fija, más reciente primero.
#pragma once

#include "historico/Historico.h"
#include "nucleo/Aleatorio.h"

#include <algorithm>

// The generator is reseeded each call, so the same semilla always yields the same list. Draw s is
// dated ultimo minus 7*s days, so index 0 is the newest. Five distinct numbers are drawn by
// retrying against usado and then sorted. The key is fraccion()*10 truncated.
inline Sorteos SorteosAlAzar(int cuantos, std::uint32_t semilla, QDate ultimo = QDate(2026, 12, 10)) {
    Aleatorio azar;
    azar.reiniciar(semilla);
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
