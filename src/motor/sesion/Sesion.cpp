/*
 * Counts and lists the marked numbers and keys, resets the panel and filter counters, and builds
 * the input stamp that decides whether a reduction is still current. selloEntradas copies the
 * marks, the origin and the options. With a file base it also copies the row count and a hash of
 * the imported table. It copies the filter switches and settings, but first puts the settings of
 * every switched-off filter, and the two view-only fields, to fixed values. So two stamps compare
 * equal whenever the only differences are things that cannot change the result of "Calcular".
 */
#include "Sesion.h"

#include "nucleo/Combinatoria.h"

#include <algorithm>
#include <cstring>

// Numbers live at indexes 1..54, so slot 0 is skipped and never counts, even if it were set.
int Sesion::numerosMarcados() const {
    return static_cast<int>(std::count(numeroMarcado.begin() + 1, numeroMarcado.end(), true));
}

int Sesion::clavesMarcadas() const {
    return static_cast<int>(std::count(claveMarcada.begin(), claveMarcada.end(), true));
}

std::vector<std::uint8_t> Sesion::LeerNumerosBase() const {
    std::vector<std::uint8_t> numeros;
    // The index walks upward, so the list comes out ascending with no sorting step.
    for (int n = 1; n <= NumerosJuego; ++n)
        if (numeroMarcado[n]) numeros.push_back(static_cast<std::uint8_t>(n));
    return numeros;
}

std::vector<std::uint8_t> Sesion::ClavesBase() const {
    std::vector<std::uint8_t> claves;
    for (int c = 0; c < ClavesJuego; ++c)
        if (claveMarcada[c]) claves.push_back(static_cast<std::uint8_t>(c));
    return claves;
}

// With no key marked the result is 0, so every total*() becomes 0. In "Al directo" each bet is
// played once per key: 3 marked keys make 3003 condicioned bets count as 9009.
int Sesion::multiplicadorClave() const {
    if (origen == OrigenBase::DesdeFichero) return 1;
    const int k = clavesMarcadas();
    if (k == 0) return 0;
    return opciones.tipoClave == TipoClave::AlDirecto ? k : 1;
}

void Sesion::ReiniciarContadores() {
    // For example, 15 marked numbers with at least one key give C(15,5) = 3003 initial and
    // condicioned bets. Clearing reducidasDeReduccion means the old reduced bets no longer count
    // as coming from a reduction.
    apuestasIniciales = clavesMarcadas() > 0 ? Binomial(numerosMarcados(), 5) : 0;
    apuestasCondicionadas = apuestasIniciales;
    apuestasReducidas = 0;
    reducidasDeReduccion = false;
}

void Sesion::ReiniciarContadoresFiltros() {
    EliminadasPorFiltro.fill(0);
    contadorFiltroVisible.fill(false);
}

namespace {
// Huella de 64 bits de unos bytes (FNV-1a por palabras): basta para saber si la tabla cambió.
std::uint64_t Huella(const std::vector<std::uint8_t>& datos) {
    // Whole 8-byte words are read with memcpy, so no aligned access is needed; the last 0 to 7
    // bytes go in one at a time. For example, 13 bytes give one word and then 5 single bytes.
    std::uint64_t h = 1469598103934665603ULL;
    std::size_t i = 0;
    for (; i + 8 <= datos.size(); i += 8) {
        std::uint64_t palabra;
        std::memcpy(&palabra, datos.data() + i, 8);
        h = (h ^ palabra) * 1099511628211ULL;
    }
    for (; i < datos.size(); ++i)
        h = (h ^ datos[i]) * 1099511628211ULL;
    return h;
}
// Los ajustes de un filtro apagado no filtran nada: en el sello quedan como recién reiniciados.
void OlvidarAjustes(AjustesFiltros& a, int filtro) {
    // A default-built AjustesFiltros supplies the reset values. Only the fields of the given
    // filter are touched, and indexes with no case here leave the settings as they are.
    const AjustesFiltros d{};
    switch (filtro) {
    case FiltroAltosBajos:
        a.Bajos = d.Bajos;
        a.Altos = d.Altos;
        break;
    case FiltroDecenas:
        a.Decenas = d.Decenas;
        a.FigurasDecenas = d.FigurasDecenas;
        break;
    case FiltroDistancias:
        a.DistanciaMinima = d.DistanciaMinima;
        a.DistanciaMaxima = d.DistanciaMaxima;
        a.DistanciasOrdenadas = d.DistanciasOrdenadas;
        break;
    case FiltroGrupos:
        a.NumerosGrupo = d.NumerosGrupo;
        a.AciertosGrupo = d.AciertosGrupo;
        break;
    case FiltroParesImpares:
        a.ParesActivos = d.ParesActivos;
        break;
    case FiltroSeguidos:
        a.NumerosSeguidos = d.NumerosSeguidos;
        a.FigurasSeguidos = d.FigurasSeguidos;
        break;
    case FiltroSumas:
        a.SumaMinima = d.SumaMinima;
        a.SumaMaxima = d.SumaMaxima;
        break;
    case FiltroTerminaciones:
        a.TerminadosEn = d.TerminadosEn;
        a.SumaTerminacionesMinimo = d.SumaTerminacionesMinimo;
        a.SumaTerminacionesMaximo = d.SumaTerminacionesMaximo;
        a.FigurasTerminaciones = d.FigurasTerminaciones;
        break;
    case FiltroGruposRelacionados:
        a.NumerosSubgrupo = d.NumerosSubgrupo;
        a.AciertosCondicion = d.AciertosCondicion;
        break;
    case FiltroPosiciones:
        a.NumerosBola = d.NumerosBola;
        break;
    default:
        break;
    }
}
} // namespace

SelloEntradas Sesion::selloEntradas() const {
    SelloEntradas e;
    e.numeros = numeroMarcado;
    e.claves = claveMarcada;
    e.origen = origen;
    // Only a file base records the imported table. With DesdeCero both fields stay 0, so a
    // leftover imported table does not make two stamps differ.
    if (origen == OrigenBase::DesdeFichero) {
        e.filasImportadas = SistemaImportado.filas();
        e.huellaImportadas = Huella(SistemaImportado.datos());
    }
    e.filtros = filtroEncendido;
    e.ajustes = ajustesFiltros;
    // Qué bloque de grupos o qué grupo relacionado enseña su ventana no filtra nada.
    e.ajustes.BloqueGrupos = 1;
    e.ajustes.GrupoRelacionadoActual = 1;
    for (int i = 0; i < NumeroFiltros; ++i)
        if (!filtroEncendido[static_cast<std::size_t>(i)]) OlvidarAjustes(e.ajustes, i);
    e.opciones = opciones;
    return e;
}
