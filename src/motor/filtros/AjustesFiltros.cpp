/*
 * Keeps the fixed description table of the ten filters. It also has helpers that tell whether a
 * set has any byte chosen, write a count set as text, and reset every setting.
 */
#include "AjustesFiltros.h"

#include <algorithm>

namespace {
// Descripcion indexes this array directly, so the entries must follow the IndiceFiltro order.
const DescripcionFiltro Filtros[NumeroFiltros] = {
    {"ALTOSBAJOS", "Bajos y Altos", "BAJOS Y ALTOS", "Filtrando ... Altos y Bajos"},
    {"DECENAS", "Decenas", "DECENAS", "Filtrando ... Decenas"},
    {"DISTANCIAS", "Distancias", "DISTANCIAS", "Filtrando ... Distancias"},
    {"GRUPOS", "Grupos de números", "GRUPOS DE NUMEROS", "Filtrando ... Gru. de Números"},
    {"PARESIMPARES", "Pares e Impares", "PARES E IMPARES", "Filtrando ... Pares e Impares"},
    {"SEGUIDOS", "Seguidos", "SEGUIDOS", "Filtrando ... Seguidos"},
    {"SUMAS", "Sumas", "SUMAS", "Filtrando ... Sumas"},
    {"TERMINACIONES", "Terminaciones", "TERMINACIONES", "Filtrando ... Terminaciones"},
    {"GRUPOSRELACIONADOS", "Grupos Relacionados", "GRUPOS RELACIONADOS", "Filtrando ... Gru. Relacionados"},
    {"POSICIONES", "Posiciones", "POSICIONES", "Filtrando ... Posiciones"},
};
} // namespace

// There is no bounds check: indice must be 0..NumeroFiltros−1.
const DescripcionFiltro& Descripcion(int indice) {
    return Filtros[indice];
}

bool Activo(const ConjuntoAciertos& c) {
    return std::any_of(c.begin(), c.end(), [](std::uint8_t b) { return b != 0; });
}
// Byte 0 is unused in figure and number sets, so it is skipped. Count sets start at 0 because
// count 0 is a real choice.
bool Activo(const ConjuntoFiguras& f) {
    return std::any_of(f.begin() + 1, f.end(), [](std::uint8_t b) { return b; });
}
bool Activo(const ConjuntoNumeros& n) {
    return std::any_of(n.begin() + 1, n.end(), [](std::uint8_t b) { return b; });
}

// Any nonzero byte counts as chosen: bytes {1,0,1,0,0,1} give "0,2,5".
QString TextoAciertos(const ConjuntoAciertos& c) {
    QString texto;
    for (int k = 0; k <= 5; ++k) {
        if (!c[k]) continue;
        if (!texto.isEmpty()) texto += QLatin1Char(',');
        texto += QString::number(k);
    }
    return texto;
}

void ReiniciarFiltros(AjustesFiltros& ajustes) {
    // Assigning a value-initialised struct restores the member defaults, such as BloqueGrupos 1
    // and SumaTerminacionesMaximo 45, and not just zeroes.
    ajustes = AjustesFiltros{};
}
