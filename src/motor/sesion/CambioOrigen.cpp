/*
 * Switches the session between the from-scratch and the from-file base, and words the warning
 * about what the switch would erase. Marked numbers take precedence over marked keys, so the
 * warning names only one of those two, optionally joined with " Y " to the finished calculation.
 */
#include "CambioOrigen.h"

#include <QStringList>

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

QString PreguntaCambioOrigen(const Sesion& s) {
    QStringList perdido;
    if (s.numerosMarcados() > 0)
        perdido << QStringLiteral("NUMEROS MARCADOS");
    else if (s.clavesMarcadas() > 0)
        perdido << QStringLiteral("NUMEROS CLAVE MARCADOS");
    if (s.apuestasReducidas > 0) perdido << QStringLiteral("UN CALCULO HECHO");
    if (perdido.isEmpty()) return {};
    return QStringLiteral("HAY ") + perdido.join(QStringLiteral(" Y ")) +
           QStringLiteral(" QUE SE BORRARAN, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
}
