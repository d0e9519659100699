// La orden "historico" de sortivex-cli: importar resultados al histórico de sorteos, los filtros de una base
// contra él y el escrutinio de un fichero de apuestas sobre el periodo.
#pragma once

#include <QStringList>

class BarraConsola;

// 'argumentos' sin el nombre del programa ni "historico". Devuelve el estado de salida (2 si la llamada está
// mal hecha, tras escribir el uso).
int OrdenHistorico(const QStringList& argumentos, BarraConsola& barra);
