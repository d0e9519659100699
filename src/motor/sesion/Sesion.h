// La sesión: todo el estado del programa (marcas, tablas, filtros, opciones, contadores). La crea main()
// y se entrega por referencia a las ventanas; no hay variables globales.
#pragma once

#include "filtros/AjustesFiltros.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/TablaApuestas.h"
#include "reduccion/OpcionesReduccion.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

enum class OrigenBase { DesdeCero = 0, DesdeFichero = 1 };

// Copia canónica de todo lo que decide el resultado de "Calcular": números y claves marcados, origen
// (y, desde fichero, una huella de las apuestas importadas), filtros encendidos con sus ajustes (los de
// un filtro apagado no cuentan) y opciones de reducción. "Optimizar" compara la de la reducción con la
// actual, así vale sea cual sea la ventana que cambió algo.
struct SelloEntradas {
    std::array<bool, 55> numeros{};
    std::array<bool, 10> claves{};
    OrigenBase origen = OrigenBase::DesdeCero;
    std::int64_t filasImportadas = 0;
    std::uint64_t huellaImportadas = 0;
    std::array<bool, NumeroFiltros> filtros{};
    AjustesFiltros ajustes;
    OpcionesReduccion opciones;

    bool operator==(const SelloEntradas&) const = default;
};

struct AjustesImpresion {
    int margenSuperior = 1000;  // twips, puede ser negativo
    int margenIzquierdo = 1000; // twips, puede ser negativo
    int orientacion = 0;        // 0 = "Horizontal", 1 = "Vertical"
    bool operator==(const AjustesImpresion&) const = default;
};

class Sesion {
  public:
    Sesion() = default;

    // CombinacionBase: números 1..54 y claves 0..9 marcados en la rejilla.
    std::array<bool, 55> numeroMarcado{};
    std::array<bool, 10> claveMarcada{};
    OrigenBase origen = OrigenBase::DesdeCero;

    int numerosMarcados() const;
    int clavesMarcadas() const;
    // Números marcados en orden ascendente (la posición i es NumerosBase[i − 1]).
    std::vector<std::uint8_t> LeerNumerosBase() const;
    // Claves marcadas en orden ascendente.
    std::vector<std::uint8_t> ClavesBase() const;

    // Tablas del programa.
    std::vector<std::uint8_t> NumerosBase;
    TablaApuestas SistemaImportado{5};    // forma número, ordenado y sin repetidas
    TablaApuestas SistemaCondicionado{5}; // forma índice
    TablaApuestas SistemaReducido{6};     // forma número, clave en la sexta columna
    bool SistemaCompleto = false;

    // Filtros.
    AjustesFiltros ajustesFiltros;
    std::array<bool, NumeroFiltros> filtroEncendido{};
    std::array<std::int32_t, NumeroFiltros> EliminadasPorFiltro{};
    // Qué contadores de filtro muestran una cifra; los demás muestran "-".
    std::array<bool, NumeroFiltros> contadorFiltroVisible{};

    OpcionesReduccion opciones;

    // Contadores del panel: apuestas iniciales, condicionadas y reducidas.
    std::int64_t apuestasIniciales = 0;
    std::int64_t apuestasCondicionadas = 0;
    std::int64_t apuestasReducidas = 0;
    // Multiplicador de claves: 1 con base de fichero; con base de marcas, las claves marcadas
    // "Al directo", 1 en los otros modos y 0 sin claves.
    int multiplicadorClave() const;
    std::int64_t totalIniciales() const { return apuestasIniciales * multiplicadorClave(); }
    std::int64_t totalCondicionadas() const { return apuestasCondicionadas * multiplicadorClave(); }
    std::int64_t totalReducidas() const { return apuestasReducidas * multiplicadorClave(); }
    // Vuelve a poner los contadores como para una base de marcas (iniciales = condicionadas = C(n, 5)
    // con alguna clave marcada, reducidas = 0).
    void ReiniciarContadores();
    // "Optimizar": las apuestas reducidas salieron de una reducción con estas entradas (lo pone
    // "Calcular", lo quita ReiniciarContadores) y el último presupuesto en segundos que se eligió.
    bool reducidasDeReduccion = false;
    SelloEntradas selloDeLaReduccion;
    SelloEntradas selloEntradas() const;
    int segundosOptimizar = 60;
    int sinMejoraOptimizar = 60; // segundos sin mejora tras los que para (SinMejoraPorDefecto); 0 = nunca
    // Contadores de filtro a 0 y a "-".
    void ReiniciarContadoresFiltros();

    // Combinación ganadora del escrutinio: cinco números y la clave (0 = sin poner).
    std::array<std::uint8_t, 6> CombinacionGanadora{1, 2, 3, 4, 5, 6};

    bool BaseGuardada = true;
    bool CalculoEnCurso = false;
    QString ficheroBase;  // ruta de la base XML ("" = sin guardar)
    QString ficheroAscii; // ruta del fichero importado con "Desde fichero"
    // Diálogos de fichero: ruta del último elegido y filtro preseleccionado (desde 1) del siguiente.
    QString RutaElegida;
    int IndiceFiltroDialogo = 1;
    // Errores de la última apertura de una base XML, una línea por sección.
    QString ErroresBaseXML;

    AjustesImpresion impresion;
    Aleatorio aleatorio;
};
