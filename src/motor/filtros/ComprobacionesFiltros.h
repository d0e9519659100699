// Lo que los diálogos de filtro comprueban o arreglan al cerrarse, sin ventanas: cada comprobación
// devuelve el texto del error que hay que enseñar, o vacío cuando se puede cerrar.
#pragma once

#include "filtros/AjustesFiltros.h"

#include <QString>
#include <array>
#include <optional>

// Una caja está en blanco cuando, quitando espacios, no queda nada.
bool CajaEnBlanco(const QString& texto);
// Valor entero del texto de una caja (0 si no es un número).
int ValorCaja(const QString& texto);

// Diferencia máximo − mínimo de una fila de distancias; sin valor si alguna caja está en blanco.
std::optional<int> DiferenciaDistancia(const QString& minimo, const QString& maximo);

// Cajas de distancias: filas 1-2, 2-3, 3-4, 4-5 y 1-5, en ese orden.
QString ComprobarDistancias(const std::array<QString, 5>& minimos, const std::array<QString, 5>& maximos,
                            bool ordenadas);
// Cajas de sumas: intervalos 1..6.
QString ComprobarSumas(const std::array<QString, 6>& minimos, const std::array<QString, 6>& maximos);
// Cajas de la suma de terminaciones.
QString ComprobarSumaTerminaciones(const QString& minimo, const QString& maximo);

// Grupos de números: cada grupo con números debe tener aciertos, y al revés.
QString ComprobarGrupos(const AjustesFiltros& ajustes);
// Grupos relacionados: no más condiciones que subgrupos, y alguna condición si hay subgrupos.
QString ComprobarGruposRelacionados(const AjustesFiltros& ajustes);
// Subgrupos activos de cada grupo relacionado a las primeras posiciones, en su orden. Las condiciones
// no se mueven.
void CompactarSubgrupos(AjustesFiltros& ajustes);
// Subgrupos y condiciones activos del grupo relacionado g (1..40).
int SubgruposActivos(const AjustesFiltros& ajustes, int grupo);
int CondicionesActivas(const AjustesFiltros& ajustes, int grupo);

// Quita del conjunto los números que no están en la base (base[k] para k = 1..54); true si quitó alguno.
bool QuitarFueraDeBase(ConjuntoNumeros& numeros, const std::array<bool, 55>& base);
