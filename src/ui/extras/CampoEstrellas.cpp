#include "CampoEstrellas.h"

namespace {
// Cuanto mayor, más despacio van todas las estrellas.
constexpr double DivisorPaso = 4.0;
} // namespace

CampoEstrellas::CampoEstrellas(double ancho, double alto, std::optional<std::uint32_t> semilla)
    : ancho_(ancho), alto_(alto), estrellas_(NumeroEstrellas) {
    if (semilla)
        aleatorio_.reiniciar(*semilla);
    else
        aleatorio_.sembrarConReloj();
    for (Estrella& estrella : estrellas_)
        nacer(estrella);
}

void CampoEstrellas::nacer(Estrella& estrella) {
    estrella.x = -(aleatorio_.fraccion() * ancho_);
    estrella.y = aleatorio_.fraccion() * alto_;
    estrella.tamano = aleatorio_.fraccion() * 3.0;
}

void CampoEstrellas::avanzar() {
    for (Estrella& estrella : estrellas_) {
        // Lejos a la izquierda se acercan deprisa, para no dejar el cielo vacío mucho rato.
        if (estrella.x < -5.0) estrella.x += 10.0;
        estrella.x += estrella.tamano / DivisorPaso;
        if (estrella.x > ancho_) nacer(estrella);
    }
}
