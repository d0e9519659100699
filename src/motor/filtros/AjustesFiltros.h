// Ajustes de los diez filtros: un único almacén que viven las ventanas de filtro, la base XML y la pasada.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Conjunto de cuentas 0..5: byte k a 1 cuando la cuenta k está elegida.
using ConjuntoAciertos = std::array<std::uint8_t, 6>;
// Conjunto de figuras: bytes 1..7 (el 0 no se usa).
using ConjuntoFiguras = std::array<std::uint8_t, 8>;
// Conjunto de números: bytes 1..54 (el 0 no se usa).
using ConjuntoNumeros = std::array<std::uint8_t, 55>;

enum IndiceFiltro : int {
    FiltroAltosBajos = 0,
    FiltroDecenas = 1,
    FiltroDistancias = 2,
    FiltroGrupos = 3,
    FiltroParesImpares = 4,
    FiltroSeguidos = 5,
    FiltroSumas = 6,
    FiltroTerminaciones = 7,
    FiltroGruposRelacionados = 8,
    FiltroPosiciones = 9,
};
constexpr int NumeroFiltros = 10;
constexpr int MaximoGrupos = 120;
constexpr int MaximoGruposRelacionados = 40;
constexpr int SubgruposPorGrupo = 4;

// Datos fijos de cada filtro: id del fichero XML, rótulo del panel, título de su ventana y texto de progreso.
struct DescripcionFiltro {
    const char* id;
    const char* etiqueta;
    const char* titulo;
    const char* progreso;
};
const DescripcionFiltro& Descripcion(int indice);

bool Activo(const ConjuntoAciertos& c);
bool Activo(const ConjuntoFiguras& f);
bool Activo(const ConjuntoNumeros& n);
// Forma de texto: cuentas elegidas en orden, separadas por "," ("0,2,5"; vacío si ninguna).
QString TextoAciertos(const ConjuntoAciertos& c);

struct AjustesFiltros {
    // ALTOSBAJOS
    ConjuntoAciertos Bajos{};
    ConjuntoAciertos Altos{};
    // DECENAS: Decena0109, Decena1019, Decena2029, Decena3039, Decena4050, Decena5154
    std::array<ConjuntoAciertos, 6> Decenas{};
    ConjuntoFiguras FigurasDecenas{};
    // DISTANCIAS: filas 1-2, 2-3, 3-4, 4-5 y 1-5, en ese orden
    std::array<std::int16_t, 5> DistanciaMinima{};
    std::array<std::int16_t, 5> DistanciaMaxima{};
    std::int16_t DistanciasOrdenadas = 0;
    // GRUPOS: grupo g (1..120) en el índice g − 1
    std::array<ConjuntoNumeros, MaximoGrupos> NumerosGrupo{};
    std::array<ConjuntoAciertos, MaximoGrupos> AciertosGrupo{};
    std::int16_t BloqueGrupos = 1;
    // PARESIMPARES
    ConjuntoAciertos ParesActivos{};
    // SEGUIDOS
    ConjuntoAciertos NumerosSeguidos{};
    ConjuntoFiguras FigurasSeguidos{};
    // SUMAS: intervalo k (1..6) en el índice k − 1
    std::array<std::int16_t, 6> SumaMinima{};
    std::array<std::int16_t, 6> SumaMaxima{};
    // TERMINACIONES: terminación 0..9
    std::array<ConjuntoAciertos, 10> TerminadosEn{};
    std::uint8_t SumaTerminacionesMinimo = 0;
    std::uint8_t SumaTerminacionesMaximo = 45;
    ConjuntoFiguras FigurasTerminaciones{};
    // GRUPOSRELACIONADOS: subgrupo s (1..160) en el índice s − 1; el grupo g tiene los subgrupos 4g−3..4g
    std::array<ConjuntoNumeros, MaximoGruposRelacionados * SubgruposPorGrupo> NumerosSubgrupo{};
    // Condición k (1..4) del grupo g (1..40) en [g − 1][k − 1]
    std::array<std::array<ConjuntoAciertos, SubgruposPorGrupo>, MaximoGruposRelacionados> AciertosCondicion{};
    std::int16_t GrupoRelacionadoActual = 1;
    // POSICIONES: bola k (1..5) en el índice k − 1
    std::array<ConjuntoNumeros, 5> NumerosBola{};

    bool operator==(const AjustesFiltros&) const = default;
};

// Pone todos los ajustes en sus valores por defecto.
void ReiniciarFiltros(AjustesFiltros& ajustes);
