// Las órdenes de sortivex-cli. Cada una devuelve el estado de salida: 0 bien, 1 rechazo o error de fichero.
#pragma once

#include <cstdint>
#include <vector>

class BarraConsola;
class InteraccionConsola;
struct Orden;
struct ResultadoLectura;
class QString;

// Lee un fichero de apuestas como lo leen las ventanas; los fallos y avisos salen por la consola.
bool LeerApuestasConsola(const QString& ruta, BarraConsola& barra, InteraccionConsola& interaccion,
                         ResultadoLectura& lectura);
// Los números de --numeros o, sin ellos, los que aparecen en las apuestas leídas, de menor a mayor.
std::vector<std::uint8_t> NumerosDeLaOrden(const Orden& orden, const ResultadoLectura& lectura);

int OrdenGarantias(const Orden& orden, BarraConsola& barra);
int OrdenEscrutar(const Orden& orden, BarraConsola& barra);
int OrdenCalcular(const Orden& orden, BarraConsola& barra);
