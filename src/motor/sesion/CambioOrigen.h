// Paso entre la base "Desde cero ..." y "Desde fichero": la ventana y la línea de órdenes dejan la
// sesión igual. La pregunta de Mensaje(16) es cosa de quien llama.
#pragma once

#include "Sesion.h"

// Sin fichero importado, lo que el cambio borraría (números o claves marcados, un cálculo hecho) como
// pregunta en la misma voz que la del fichero importado; vacío si no hay nada que perder.
QString PreguntaCambioOrigen(const Sesion& sesion);

// Borra marcas, contadores de filtro y el fichero importado, pone el tipo de clave del origen
// ("Al directo" desde cero, "Secuencial" desde fichero) y reinicia los contadores.
void CambiarOrigenBase(Sesion& sesion, OrigenBase origen);
