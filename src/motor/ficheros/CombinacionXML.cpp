/*
 * Reads only the numbers and keys of the "COMBINACION" section of a BASE in XML. The file is read
 * with the same byte limit as a base, parsed into an ArbolXML, and the tree is walked three levels
 * down. Each matching section resets both arrays and fills them from the list attributes of its
 * BASE_NUMEROS and BASE_NUMEROCLAVE children through PasosXML, so when there are several sections
 * the last one decides.
 */
#include "CombinacionXML.h"

#include "ArbolXML.h"
#include "PasosXML.h"

#include "nucleo/FicheroNormal.h"

CombinacionXML LeerCombinacionXML(const QString& ruta) {
    CombinacionXML resultado;
    ArbolXML arbol;
    // A file that cannot be read, or is over the limit, returns at once with errorFichero set and
    // both arrays all false.
    const LecturaAcotada lectura = LeerFicheroAcotado(ruta, LimitesBaseXML.bytes);
    if (!lectura.correcta()) {
        resultado.errorFichero = true;
        return resultado;
    }
    arbol.leer(lectura.datos, LimitesBaseXML);
    // A malformed document is flagged, but the walk below still runs over whatever nodes were
    // parsed.
    resultado.errorFichero = arbol.hayError();

    PasosXML pasos(arbol);
    // Range check before indexing: numbers outside 1..54 or keys outside 0..9 are dropped instead
    // of writing past the arrays (55 and 10 entries).
    auto marcar = [&](const NodoXML& n, const QString& atributo, int minimo, int maximo, bool* marcas) {
        pasos.lista(n, atributo, false, [&](int v) {
            if (v >= minimo && v <= maximo) marcas[v] = true;
        });
    };
    for (const int raiz : arbol.raices())
        for (const int segundo : arbol.nodo(raiz).hijos)
            for (const int h : arbol.nodo(segundo).hijos) {
                const NodoXML& seccion = arbol.nodo(h);
                if (PasosXML::Nombre(seccion) != QLatin1String("COMBINACION")) continue;
                // Cada sección "Combinacion" empieza de cero, como en la apertura de una base.
                resultado.hayCombinacion = true;
                // Numbers and keys are cleared separately, so a section without BASE_NUMEROCLAVE
                // leaves every key false.
                resultado.numeros.fill(false);
                resultado.claves.fill(false);
                for (const int hijo : seccion.hijos) {
                    const NodoXML& n = arbol.nodo(hijo);
                    const QString nombre = PasosXML::Nombre(n);
                    if (nombre == QLatin1String("BASE_NUMEROS"))
                        marcar(n, QStringLiteral("numeros"), 1, 54, resultado.numeros.data());
                    else if (nombre == QLatin1String("BASE_NUMEROCLAVE"))
                        marcar(n, QStringLiteral("clave"), 0, 9, resultado.claves.data());
                }
                (void)pasos.tomarFallo();
            }
    return resultado;
}
