// "Calcular": de la base y las opciones de la sesión a los sistemas condicionado y reducido.
#pragma once

#include "nucleo/Interaccion.h"

#include <QString>
#include <cstdint>

class Sesion;
class Progreso;
class ObservadorReduccion;

// Lo que deja una reducción sobre la sesión, además de SistemaReducido y apuestasReducidas.
struct ResultadoReduccion {
    std::int64_t ciclos = 0;     // CicloActual al acabar
    std::int64_t cicloMejor = 0; // ciclo del resultado guardado (0 = ninguno)
    bool detenida = false;       // se paró con la bandera Detener
};

// La reducción real sobre la sesión, con el observador que elija el llamante (la ventana de proceso,
// un límite de ciclos o de segundos): escribe SistemaReducido (forma número, clave 0; vacío si se
// paró antes de acabar el primer ciclo) y apuestasReducidas, y corrige las opciones del panel.
ResultadoReduccion ReducirSesion(Sesion& sesion, ObservadorReduccion& observador);

// Las etapas que el llamante puede sustituir: la ventana principal abre su ventana de proceso para
// reducir; la línea de órdenes reduce directamente.
class EtapasCalculo {
  public:
    // Sin ventana, la reducción se para como si se pulsara parar tras estos ciclos o segundos
    // (negativo = sin límite): con ciclos activados nunca acabaría sola.
    std::int64_t ciclosMax = 50;
    double segundosMax = 60.0;
    // Lo que dejó la última reducción hecha con reducir() por omisión.
    ResultadoReduccion ultimaReduccion;

    virtual ~EtapasCalculo() = default;
    // Al empezar, con los contadores ya reiniciados y antes de generar el sistema.
    virtual void iniciado(Sesion&) {}
    // Tras la pasada de filtros, con los contadores de condicionadas ya puestos.
    virtual void filtrado(Sesion&) {}
    // Reduce SistemaCondicionado; escribe SistemaReducido (forma número, clave 0) y apuestasReducidas.
    virtual void reducir(Sesion& sesion, Progreso& progreso);
};

struct ResultadoCalculo {
    enum class Estado { Hecho, Rechazado, Error };
    Estado estado = Estado::Hecho;
    TipoMensaje tipo = TipoMensaje::Error;
    QString mensaje;                 // texto que el llamante muestra cuando no está Hecho
    bool focoNumeroApuestas = false; // llevar el foco a txtNUApuestas
    bool huboReduccion = false;
};

// Literales de los rechazos que no están en el catálogo.
QString AvisoSinClave();
QString ErrorNumeroExacto();

// Decide si las opciones piden reducción ("5 (n)" al "100" % en modo porcentaje no reduce).
bool HayQueReducir(const Sesion& sesion);

ResultadoCalculo Calcular(Sesion& sesion, Progreso& progreso, EtapasCalculo& etapas);
ResultadoCalculo Calcular(Sesion& sesion, Progreso& progreso);
