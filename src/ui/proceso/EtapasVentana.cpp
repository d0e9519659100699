#include "EtapasVentana.h"

#include "ProgresoProceso.h"
#include "frmVentanaProceso.h"
#include "sesion/Sesion.h"

void EtapasVentana::iniciado(Sesion& sesion) {
    if (alIniciar) alIniciar(sesion);
}

void EtapasVentana::filtrado(Sesion& sesion) {
    if (alFiltrar) alFiltrar(sesion);
}

void EtapasVentana::reducir(Sesion& sesion, Progreso&) {
    frmVentanaProceso ventana(padre_);
    ventana.ponerTipo(TextoTipoReduccion(sesion.opciones.tipo));
    ventana.ponerApuestas(sesion.SistemaCondicionado.filas());
    QObject::connect(&ventana, &frmVentanaProceso::mejorReduccion, &ventana, [this, &sesion](std::int64_t) {
        if (alMejorCuenta) alMejorCuenta(sesion);
    });
    ProgresoProceso progreso(ventana);
    // Si se para antes del primer ciclo, las reducidas siguen en 0.
    sesion.apuestasReducidas = 0;
    ventana.ejecutar([&](frmVentanaProceso& v) {
        if (reductor)
            reductor(sesion, progreso, v);
        else
            EtapasCalculo::reducir(sesion, progreso);
    });
    if (alReducir) alReducir(sesion);
}
