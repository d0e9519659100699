// La orden "historico" de sortivex-cli: importar resultados al histórico de sorteos, los filtros de una base
// contra él y el escrutinio de un fichero de apuestas sobre el periodo.
#pragma once

class BarraConsola;
struct Orden;

// La orden ya leída por LeerArgumentos. Devuelve el estado de salida: 0 bien, 1 rechazo o error de fichero.
int OrdenHistorico(const Orden& orden, BarraConsola& barra);
