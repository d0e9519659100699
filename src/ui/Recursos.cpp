/*
 * Registers the "recursos" resources once; later calls find the static already initialised.
 */
#include "Recursos.h"

#include <QtGlobal>

static void IniciarRecursos() {
    Q_INIT_RESOURCE(recursos);
}

void CargarRecursos() {
    static const bool cargados = (IniciarRecursos(), true);
    Q_UNUSED(cargados);
}
