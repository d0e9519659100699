// Ajustes de medida compartidos por los programas de bench: los diez filtros encendidos a la vez.
#pragma once

#include "../tests/filtros/ConjuntosPrueba.h"
#include "filtros/AjustesFiltros.h"

// Los diez a la vez, suaves, para que entre todos dejen más o menos la mitad.
inline AjustesFiltros AjustesDiez() {
    AjustesFiltros a;
    a.Altos = Aciertos({0, 1, 2, 3, 4});
    a.Bajos = Aciertos({0, 1, 2, 3, 4});
    a.Decenas[0] = Aciertos({0, 1, 2});
    a.FigurasDecenas = Figuras({2, 3, 4, 5, 6, 7});
    a.DistanciaMinima[4] = 20, a.DistanciaMaxima[4] = 53;
    a.NumerosGrupo[0] = Rango(1, 10), a.AciertosGrupo[0] = Aciertos({0, 1, 2});
    a.NumerosGrupo[1] = Rango(45, 54), a.AciertosGrupo[1] = Aciertos({0, 1, 2});
    a.ParesActivos = Aciertos({1, 2, 3, 4});
    a.NumerosSeguidos = Aciertos({1});
    a.SumaMinima[0] = 85, a.SumaMaxima[0] = 195;
    a.SumaTerminacionesMinimo = 8, a.SumaTerminacionesMaximo = 37;
    a.FigurasTerminaciones = Figuras({3, 4, 5, 6, 7});
    a.NumerosSubgrupo[4] = Rango(20, 29), a.NumerosSubgrupo[5] = Rango(30, 39);
    a.AciertosCondicion[1][0] = Aciertos({0, 1, 2}), a.AciertosCondicion[1][1] = Aciertos({0, 1, 2});
    a.NumerosBola[0] = Rango(1, 25);
    a.NumerosBola[4] = Rango(25, 54);
    return a;
}
