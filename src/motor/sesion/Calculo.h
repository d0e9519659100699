// "Calcular": de la base y las opciones de la sesión a los sistemas condicionado y reducido.
#pragma once

#include "nucleo/Interaccion.h"

#include <QString>

class Sesion;
class Progreso;

// Las etapas que el llamante puede sustituir: la ventana principal abre su ventana de proceso para
// reducir; la línea de órdenes reduce directamente.
class EtapasCalculo {
  public:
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
