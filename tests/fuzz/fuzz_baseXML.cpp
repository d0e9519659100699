// Base XML: abrir cualquier fichero deja cada ajuste dentro de su rango; lo que se guarda de esa sesión
// se abre sin errores y, guardado y abierto otra vez, no cambia.
#include "ComunFuzz.h"
#include "ficheros/BaseXML.h"
#include "sesion/Sesion.h"

namespace {

void Aciertos(const ConjuntoAciertos& c) {
    for (const auto b : c)
        COMPROBAR(b <= 1);
}
void Numeros(const ConjuntoNumeros& c) {
    COMPROBAR(c[0] == 0);
    for (const auto b : c)
        COMPROBAR(b <= 1);
}
void Figuras(const ConjuntoFiguras& c) {
    for (const auto b : c)
        COMPROBAR(b <= 1);
}

void EnRango(const Sesion& s) {
    const AjustesFiltros& a = s.ajustesFiltros;
    Aciertos(a.Bajos);
    Aciertos(a.Altos);
    Aciertos(a.ParesActivos);
    Aciertos(a.NumerosSeguidos);
    for (const auto& c : a.Decenas)
        Aciertos(c);
    for (const auto& c : a.AciertosGrupo)
        Aciertos(c);
    for (const auto& c : a.TerminadosEn)
        Aciertos(c);
    for (const auto& grupo : a.AciertosCondicion)
        for (const auto& c : grupo)
            Aciertos(c);
    for (const auto& c : a.NumerosGrupo)
        Numeros(c);
    for (const auto& c : a.NumerosSubgrupo)
        Numeros(c);
    for (const auto& c : a.NumerosBola)
        Numeros(c);
    Figuras(a.FigurasDecenas);
    Figuras(a.FigurasSeguidos);
    Figuras(a.FigurasTerminaciones);
    COMPROBAR(a.SumaTerminacionesMinimo >= 0 && a.SumaTerminacionesMaximo <= 255);
    COMPROBAR(!s.numeroMarcado[0]);
    for (int k = 0; k < 5; ++k)
        COMPROBAR(s.CombinacionGanadora[static_cast<std::size_t>(k)] <= 54);
    COMPROBAR(s.CombinacionGanadora[5] <= 9);
    COMPROBAR(s.opciones.tipo >= 0 && s.opciones.tipo <= 3);
    COMPROBAR(static_cast<int>(s.opciones.tipoClave) >= 0 && static_cast<int>(s.opciones.tipoClave) <= 2);
    COMPROBAR(s.opciones.porcentaje.size() <= 3 && s.opciones.numeroApuestas.size() <= 7);
}

bool Iguales(const Sesion& a, const Sesion& b) {
    return a.ajustesFiltros == b.ajustesFiltros && a.filtroEncendido == b.filtroEncendido &&
           a.numeroMarcado == b.numeroMarcado && a.claveMarcada == b.claveMarcada &&
           a.CombinacionGanadora == b.CombinacionGanadora && a.opciones == b.opciones &&
           a.ficheroAscii == b.ficheroAscii;
}

// Escribe 's' como la guarda el programa y abre lo escrito en una sesión nueva, que no debe informar de
// ningún error.
void GuardarYAbrir(const Sesion& s, const char* nombre, Sesion& leida) {
    InteraccionMuda interaccion;
    const QString ruta = FicheroFuzz(nombre, EscribirBaseXML(s).toUtf8());
    CargarBaseXML(leida, ruta, interaccion);
    COMPROBAR(interaccion.errores == 0);
    COMPROBAR(leida.ErroresBaseXML.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    Sesion s;
    InteraccionMuda interaccion;
    CargarBaseXML(s, FicheroFuzz("base.xml", Entrada(datos, largo)), interaccion);
    COMPROBAR(s.BaseGuardada);
    EnRango(s);
    // Un grupo sin aciertos o unos subgrupos con huecos no vuelven iguales la primera vez; la segunda, sí.
    Sesion una, otra;
    GuardarYAbrir(s, "una.xml", una);
    EnRango(una);
    GuardarYAbrir(una, "otra.xml", otra);
    COMPROBAR(Iguales(una, otra));
    return 0;
}
