#include "CambioOrigen.h"

void CambiarOrigenBase(Sesion& s, OrigenBase origen) {
    s.numeroMarcado.fill(false);
    s.claveMarcada.fill(false);
    s.ReiniciarContadoresFiltros();
    s.ficheroAscii.clear();
    s.SistemaImportado = TablaApuestas(5);
    s.origen = origen;
    s.opciones.tipoClave = origen == OrigenBase::DesdeCero ? TipoClave::AlDirecto : TipoClave::Secuencial;
    s.ReiniciarContadores();
}
