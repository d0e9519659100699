// Catálogo numerado de mensajes: un texto por número, el mismo en todas las ventanas.
#pragma once

#include <QString>
#include <cstdint>

// Texto del mensaje 'numero' (1..63); cualquier otro número da "ERROR 1".
QString Mensaje(std::int16_t numero);
