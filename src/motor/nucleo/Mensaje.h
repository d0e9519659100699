// Catálogo numerado de mensajes: un texto por número, el mismo en todas las ventanas.
#pragma once

#include <QString>
#include <cstdint>

// Texto del mensaje 'numero' (1..63); cualquier otro número da "ERROR 1".
QString Mensaje(std::int16_t numero);

// Las órdenes de ayuda cuando el fichero o la dirección existen pero el escritorio no tiene con qué
// abrirlos; la ruta o la dirección van aparte, para copiarlas.
QString AvisoAyudaSinVisor();
QString AvisoWebSinNavegador();
