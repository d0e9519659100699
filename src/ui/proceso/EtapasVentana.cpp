#include "EtapasVentana.h"

#include "ObservadorVentana.h"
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
    ventana.ponerCiclos(sesion.opciones.ciclos);
    // Cada cuenta mejor se ve al momento en el contador de reducidas de la ventana principal.
    QObject::connect(&ventana, &frmVentanaProceso::mejorReduccion, &ventana,
                     [this, &sesion](std::int64_t cuenta) {
                         sesion.apuestasReducidas = cuenta;
                         if (alMejorCuenta) alMejorCuenta(sesion);
                     });
    ObservadorVentana observador(ventana);
    // Si se para antes del primer ciclo, las reducidas siguen en 0.
    sesion.apuestasReducidas = 0;
    ventana.ejecutar([&](frmVentanaProceso& v) {
        if (reductor)
            reductor(sesion, observador, v);
        else
            ultimaReduccion = ReducirSesion(sesion, observador);
    });
    if (alReducir) alReducir(sesion);
}
