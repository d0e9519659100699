// La orden biblioteca: por garantía y número de números, la cuenta del diseño de la biblioteca, la cota
// inferior por conteo y la cuenta de la reducción sin ciclos.
#pragma once

class BarraConsola;
struct Orden;

int OrdenBiblioteca(const Orden& orden, BarraConsola& barra);
