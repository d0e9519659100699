// El análisis sobre el histórico: cuántas veces salió cada número y cada clave en los sorteos del periodo y
// cuántos sorteos lleva cada uno sin salir.
#pragma once

#include "Historico.h"
#include "evaluacion/Analisis.h"

#include <QString>
#include <array>
#include <vector>

struct AnalisisHistorico {
    // Las cuentas como las del análisis de apuestas: 'apuestas' son los sorteos analizados.
    CuentasAnalisis cuentas;
    // Sorteos desde la última vez que salió (0: en el más reciente); -1 si no salió en el periodo.
    std::array<int, 55> ausenciaNumero{}; // índice 1..54
    std::array<int, 10> ausenciaClave{};
};

// 'sorteos' más reciente primero, como los da el histórico.
AnalisisHistorico AnalizarHistorico(const Sorteos& sorteos);

// Texto de una celda de ausencia: "0", "12" o "-" si no salió.
QString TextoAusencia(int ausencia);
// Informe de texto: sorteos analizados y, por número y por clave, veces, porcentaje y sorteos sin salir.
QString TextoInformeAnalisisHistorico(const AnalisisHistorico& a, const QString& periodo);

// "Marcar en la rejilla": qué números toma cada regla sobre los sorteos del periodo.
enum class ReglaMarcado { MasSalidos, MenosSalidos, MasSinSalir };
// Los 'k' números (1..54) que elige 'regla' en 'a', ascendentes. En un empate gana el número menor; un
// número que no salió en el periodo lleva más sin salir que cualquiera que sí salió.
std::vector<int> NumerosPorRegla(const AnalisisHistorico& a, ReglaMarcado regla, int k);
