// Registro de los iconos SVG de la biblioteca de ventanas (una biblioteca estática los necesita a mano).
#pragma once

void CargarRecursos();
