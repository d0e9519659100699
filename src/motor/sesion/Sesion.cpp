#include "Sesion.h"

#include "nucleo/Combinatoria.h"

#include <algorithm>

int Sesion::numerosMarcados() const {
    return static_cast<int>(std::count(numeroMarcado.begin() + 1, numeroMarcado.end(), true));
}

int Sesion::clavesMarcadas() const {
    return static_cast<int>(std::count(claveMarcada.begin(), claveMarcada.end(), true));
}

std::vector<std::uint8_t> Sesion::LeerNumerosBase() const {
    std::vector<std::uint8_t> numeros;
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

int Sesion::multiplicadorClave() const {
    if (origen == OrigenBase::DesdeFichero) return 1;
    const int k = clavesMarcadas();
    if (k == 0) return 0;
    return opciones.tipoClave == TipoClave::AlDirecto ? k : 1;
}

void Sesion::ReiniciarContadores() {
    apuestasIniciales = clavesMarcadas() > 0 ? Binomial(numerosMarcados(), 5) : 0;
    apuestasCondicionadas = apuestasIniciales;
    apuestasReducidas = 0;
    reducidasDeReduccion = false;
}

void Sesion::ReiniciarContadoresFiltros() {
    EliminadasPorFiltro.fill(0);
    contadorFiltroVisible.fill(false);
}
