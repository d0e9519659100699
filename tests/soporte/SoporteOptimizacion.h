// Lo que usan las pruebas de las dos búsquedas de "Optimizar": la cuenta directa de cubiertas (apuesta
// contra apuesta, sin el motor), los sistemas de prueba, la reducción de un ciclo de la que parten y un
// observador que para enseguida.
#pragma once

#include "busqueda/Optimizacion.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "reduccion/Reduccion.h"

#include <QString>
#include <cstdint>
#include <vector>

inline int Comunes(const std::uint8_t* a, const std::uint8_t* b) {
    int s = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            s += a[i] == b[j];
    return s;
}

// Cuenta directa: condicionadas que comparten h números con alguna apuesta.
inline std::int64_t Cubiertas(const TablaApuestas& condicionado, const TablaApuestas& apuestas, int h) {
    std::int64_t cuenta = 0;
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        bool cubierta = false;
        for (std::int64_t j = 1; j <= apuestas.filas() && !cubierta; ++j)
            cubierta = Comunes(condicionado.fila(i), apuestas.fila(j)) >= h;
        cuenta += cubierta;
    }
    return cuenta;
}

// Sistema de n números (forma índice = forma número), completo o con una parte quitada de forma fija.
inline TablaApuestas Sistema(int n, bool filtrado) {
    TablaApuestas total;
    GenerarSistemaTotal(n, total);
    if (!filtrado) return total;
    TablaApuestas parte(5);
    for (std::int64_t i = 1; i <= total.filas(); ++i) {
        const std::uint8_t* f = total.fila(i);
        if ((f[0] + f[1] + f[2] + f[3] + f[4]) % 3 != 0) parte.anadirFila(f);
    }
    return parte;
}

// El resultado de "Calcular" de un ciclo sobre ese sistema, en forma índice (N > 0: "NºApuestas").
inline TablaApuestas Reducir(const TablaApuestas& sistema, int n, int tipo, bool completo, int N = 0) {
    std::vector<std::uint8_t> base;
    for (int i = 1; i <= n; ++i)
        base.push_back(static_cast<std::uint8_t>(i));
    OpcionesReduccion o;
    o.tipo = tipo;
    o.ciclos = false;
    if (N > 0) {
        o.modoNumeroApuestas = true;
        o.numeroApuestas = QString::number(N);
    }
    Aleatorio al;
    ObservadorReduccion obs;
    Reduccion r(sistema, base, completo, o, al, obs);
    r.ejecutar();
    return r.tomarSistemaReducido();
}

class ParaEnseguida : public ObservadorOptimizacion {
  public:
    bool ceder() override { return true; }
};
