// Las órdenes de sortivex-cli. Cada una devuelve el estado de salida: 0 bien, 1 rechazo o error de fichero.
#pragma once

class BarraConsola;
struct Orden;

int OrdenGarantias(const Orden& orden, BarraConsola& barra);
int OrdenEscrutar(const Orden& orden, BarraConsola& barra);
int OrdenCalcular(const Orden& orden, BarraConsola& barra);
