// Fichero de combinación de los sistemas propios: marca los mismos números y claves que la apertura de una
// base con el mismo fichero, y nunca fuera de 1..54 y 0..9.
#include "ComunFuzz.h"
#include "ficheros/BaseXML.h"
#include "ficheros/CombinacionXML.h"
#include "sesion/Sesion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const QString ruta = FicheroFuzz("combinacion.xml", Entrada(datos, largo));
    const CombinacionXML combinacion = LeerCombinacionXML(ruta);
    COMPROBAR(!combinacion.numeros[0]);
    Sesion s;
    InteraccionMuda interaccion;
    CargarBaseXML(s, ruta, interaccion);
    COMPROBAR(combinacion.errorFichero == s.ErroresBaseXML.contains(QStringLiteral("FICHERO : ")));
    for (std::size_t n = 0; n < s.numeroMarcado.size(); ++n)
        COMPROBAR(combinacion.numeros[n] == s.numeroMarcado[n]);
    for (std::size_t c = 0; c < s.claveMarcada.size(); ++c)
        COMPROBAR(combinacion.claves[c] == s.claveMarcada[c]);
    return 0;
}
