// La llamada a sortivex-cli: orden, fichero y opciones, con el uso y la ayuda en español.
#pragma once

#include "historico/Historico.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct Orden {
    enum class Tipo { Ayuda, Version, Calcular, Escrutar, Garantias, Optimizar, Historico, Biblioteca };
    Tipo tipo = Tipo::Ayuda;
    QString fichero;  // BASE.xml de calcular, APUESTAS.txt de escrutar y garantías, el fichero de historico
    QString apuestas; // --fichero de calcular
    QString salida;   // --salida de calcular
    std::int64_t ciclosMax = 50;
    double segundosMax = 60.0;
    QString ganadora; // --ganadora de escrutar
    bool hayNumeros = false;
    std::vector<std::uint8_t> numeros; // --numeros de garantías, ascendentes y sin repetir
    int aciertos = 5;                  // --aciertos de garantías
    // "Optimizar": --optimizar y --optimizar-pasos de calcular; --segundos y --pasos de optimizar
    // (negativo = sin límite).
    bool hayOptimizacion = false;
    double optimizarSegundos = 60.0;
    std::int64_t optimizarPasos = -1;
    // historico: la acción (importar, filtros o escrutar), --sorteos (vacío: el histórico de la carpeta de
    // datos), el periodo de --desde o --ultimos y --json.
    QString accion;
    QString sorteos;
    PeriodoHistorico periodo;
    bool json = false;
    int hilos = 0;        // --hilos; 0 = uno por núcleo
    double sinMejora = 0; // --sin-mejora; 0 = el valor por defecto, negativo = nunca
};

struct LecturaArgumentos {
    bool valida = false;
    QString error; // por qué la llamada está mal hecha
    Orden orden;
};

// 'argumentos' sin el nombre del programa.
LecturaArgumentos LeerArgumentos(const QStringList& argumentos);

// "--opción=valor": deja en 'opcion' solo el nombre y en 'valor' lo que sigue al '='; false si no lo lleva.
bool SepararValor(QString& opcion, QString& valor);

// Lista de números "1,2,3", "1 2 3" o con tramos "1-10"; vacía si algo no es un número de 1 a 54.
bool LeerListaNumeros(const QString& texto, std::vector<std::uint8_t>& numeros);

QString TextoUso();
QString TextoAyuda();
