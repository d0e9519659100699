// Disposición de un boleto impreso: dónde va cada cruz, cada barra y cada texto, en twips desde la esquina
// superior izquierda del boleto. La ventana solo dibuja la lista; las comprobaciones de boletos están aquí.
#pragma once

#include "nucleo/TablaApuestas.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Medidas del boleto en twips.
constexpr int AnchoBoleto = 9090;
constexpr int AltoBoleto = 4635;

enum class TipoElemento {
    CruzNumero,   // "X" Arial 8,25 negrita, centrada, fondo blanco
    CruzClave,    // igual que la de número
    Barra,        // rectángulo negro del código de barras
    Cuadro,       // cuadro negro de esquina
    TextoApuesta, // Verdana 6, a la izquierda
    TextoClave,   // Verdana 6
    NombreBase,   // Courier New 8,25, a la izquierda, partiendo líneas
    Contador,     // Courier New 8,25, centrado
    Web           // Courier New 8,25, centrado
};

struct ElementoBoleto {
    TipoElemento tipo;
    int izquierda;
    int arriba;
    int ancho;
    int alto;
    QString texto;
    bool operator==(const ElementoBoleto&) const = default;
};

struct OpcionesBoleto {
    int apuestasPorBoleto = 6; // b, 1..6
    bool cabecera = false;     // "Imprimir Cabecera/Pie y Nº Boleto"
    bool codigoBarras = false; // "Imprimir Códigos de Barras"
    bool clave = false;        // "Imprimir Número Clave"
    bool informacion = false;  // "Imprimir Información Numérica"
    QString nombreBase;
    QString web;
};

// Posiciones de las cruces (número 1..54 en el hueco 1..6; clave 0..9).
int IzquierdaCruzNumero(int numero, int hueco);
int ArribaCruzNumero(int numero);
int ArribaCruzClave(int clave);

// S: boletos para N apuestas con b por boleto (redondeo hacia arriba; 0 sin apuestas).
std::int64_t NumeroBoletos(std::int64_t apuestas, int apuestasPorBoleto);
// Nombre de la base como se imprime: pasados 18 caracteres, un blanco para que parta la línea ahí.
QString NombreBaseImpreso(const QString& nombre);
// Texto de una apuesta en su hueco: los cinco números separados por ",".
QString TextoApuestaBoleto(const std::uint8_t* apuesta);

// Elementos del boleto 'boleto' (1..S) con las primeras 'apuestas' filas de 'tabla' (forma número; la clave,
// si la hay, en la sexta columna). Un boleto fuera de 1..S da la lista vacía.
std::vector<ElementoBoleto> DisponerBoleto(const TablaApuestas& tabla, std::int64_t apuestas,
                                           std::int64_t boleto, const OpcionesBoleto& opciones);

// Comprobaciones antes de imprimir: el texto del error, o vacío si se puede seguir.
// Intervalo f..l con S boletos: 47 si falta un campo, 46 si no cumple 1 ≤ f ≤ l ≤ S.
QString ComprobarIntervalo(const QString& primero, const QString& ultimo, std::int64_t boletos);
// Un solo boleto n: 42 si no cumple 1 ≤ n ≤ S.
QString ComprobarBoleto(const QString& boleto, std::int64_t boletos);
// "Imp. Sigu.": 49 si no hay un boleto n + 1 ≤ S.
QString ComprobarSiguiente(const QString& boleto, std::int64_t boletos);

// Líneas de la hoja de resumen (la combinación solo cuando 'combinacion' no está vacía).
QStringList LineasResumen(const QString& fecha, const QString& version, const QString& web,
                          const QString& nombreBase, const QString& combinacion, int apuestasPorBoleto,
                          std::int64_t boletos, std::int64_t apuestas);
