// LeerFiltrosXML: los hijos de Filtros a los interruptores y a AjustesFiltros.
#include "BaseXML.h"
#include "PasosXML.h"
#include "sesion/Sesion.h"

#include <QStringList>

namespace {

// Nombre de sección de cada filtro en la lista de errores.
const char* const SeccionFiltro[NumeroFiltros] = {
    "ALTOS Y BAJOS", "DECENAS", "DISTANCIAS",    "GRUPOS DE NUMEROS",  "PARES E IMPARES",
    "SEGUIDOS",      "SUMAS",   "TERMINACIONES", "GRUPOSRELACIONADOS", "POSICIONES",
};

const char* const NombresDecenas[6] = {"DECENA0109", "DECENA1019", "DECENA2029",
                                       "DECENA3039", "DECENA4050", "DECENA5154"};
// Pair suffixes for the DISTANCIA<pair>MINIMA and DISTANCIA<pair>MAXIMA element names. Index 4 is
// the overall distance that the report prints as numbers 1 to 5.
const char* const NombresDistancias[5] = {"12", "23", "34", "45", "15"};

// "mínimo-máximo" con exactamente dos partes; si no, el paso no se da y no se anota nada.
bool Intervalo(PasosXML& pasos, const NodoXML& n, int minimo, int maximo, int& a, int& b) {
    // Reads the "suma" attribute. Example: "10-40" sets a to 10 and b to 40. A negative bound such
    // as "-5-10" splits into three parts and is rejected.
    QString suma;
    if (!pasos.atributo(n, QStringLiteral("suma"), suma)) return false;
    const QStringList partes = suma.split(QLatin1Char('-'));
    if (partes.size() != 2) return false;
    // Evaluation stops at the first failure, so b is left unread when a fails, and a may already
    // have been overwritten when b fails.
    return pasos.entero(partes[0], n, a) && pasos.dentro(a, minimo, maximo, n) &&
           pasos.entero(partes[1], n, b) && pasos.dentro(b, minimo, maximo, n);
}

// Visits each child of the filter element and looks for the names that filter expects; a child
// whose name matches nothing is skipped without an error.
void LeerFiltro(PasosXML& pasos, int filtro, const NodoXML& f, AjustesFiltros& a) {
    for (const int h : f.hijos) {
        const NodoXML& n = pasos.nodo(h);
        const QString nombre = PasosXML::Nombre(n);
        switch (filtro) {
        case FiltroAltosBajos:
            if (nombre == QLatin1String("BAJOS")) pasos.aciertos(n, QStringLiteral("valores"), a.Bajos);
            if (nombre == QLatin1String("ALTOS")) pasos.aciertos(n, QStringLiteral("valores"), a.Altos);
            break;
        case FiltroDecenas:
            for (int d = 0; d < 6; ++d)
                if (nombre == QLatin1String(NombresDecenas[d]))
                    pasos.aciertos(n, QStringLiteral("valores"), a.Decenas[static_cast<std::size_t>(d)]);
            if (nombre == QLatin1String("FIGURASDECENAS"))
                pasos.figuras(n, QStringLiteral("valores"), a.FigurasDecenas);
            break;
        case FiltroDistancias: {
            int v = 0;
            // Builds the name for each pair; for example, "DISTANCIA23MINIMA" sets index 1. Values
            // are accepted in the int16 range so the cast cannot wrap.
            for (int d = 0; d < 5; ++d) {
                const QString par = QLatin1String(NombresDistancias[d]);
                if (nombre == QStringLiteral("DISTANCIA") + par + QStringLiteral("MINIMA") &&
                    pasos.enteroEn(n, QStringLiteral("valor"), -32768, 32767, v))
                    a.DistanciaMinima[static_cast<std::size_t>(d)] = static_cast<std::int16_t>(v);
                if (nombre == QStringLiteral("DISTANCIA") + par + QStringLiteral("MAXIMA") &&
                    pasos.enteroEn(n, QStringLiteral("valor"), -32768, 32767, v))
                    a.DistanciaMaxima[static_cast<std::size_t>(d)] = static_cast<std::int16_t>(v);
            }
            if (nombre == QLatin1String("DISTANCIASORDENADAS") &&
                pasos.enteroEn(n, QStringLiteral("valor"), 0, 1, v))
                a.DistanciasOrdenadas = static_cast<std::int16_t>(v);
            break;
        }
        case FiltroGrupos: {
            int g = 0;
            // A number outside 1..MaximoGrupos makes the whole GRUPO element be skipped, children
            // included.
            if (nombre != QLatin1String("GRUPO") ||
                !pasos.enteroEn(n, QStringLiteral("numero"), 1, MaximoGrupos, g))
                break;
            const auto i = static_cast<std::size_t>(g - 1);
            for (const int hh : n.hijos) {
                const NodoXML& m = pasos.nodo(hh);
                const QString nm = PasosXML::Nombre(m);
                if (nm == QLatin1String("NUMEROS"))
                    pasos.numeros(m, QStringLiteral("valores"), false, a.NumerosGrupo[i]);
                if (nm == QLatin1String("ACIERTOS"))
                    pasos.aciertos(m, QStringLiteral("valores"), a.AciertosGrupo[i]);
            }
            break;
        }
        case FiltroParesImpares:
            if (nombre == QLatin1String("PARESACTIVOS"))
                pasos.aciertos(n, QStringLiteral("valores"), a.ParesActivos);
            break;
        case FiltroSeguidos:
            if (nombre == QLatin1String("NUMEROSSEGUIDOS"))
                pasos.aciertos(n, QStringLiteral("valores"), a.NumerosSeguidos);
            if (nombre == QLatin1String("FIGURASSEGUIDOS"))
                pasos.figuras(n, QStringLiteral("valores"), a.FigurasSeguidos);
            break;
        case FiltroSumas:
            // Only INTERVALOS children are read. Each one needs a numero from 1 to 6 and a valid
            // suma pair, or it is skipped; min and max are stored together, so a half-read
            // interval changes nothing.
            if (nombre != QLatin1String("INTERVALOS")) break;
            for (const int hh : n.hijos) {
                const NodoXML& m = pasos.nodo(hh);
                int k = 0, minimo = 0, maximo = 0;
                if (!pasos.enteroEn(m, QStringLiteral("numero"), 1, 6, k)) continue;
                if (!Intervalo(pasos, m, -32768, 32767, minimo, maximo)) continue;
                a.SumaMinima[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(minimo);
                a.SumaMaxima[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(maximo);
            }
            break;
        case FiltroTerminaciones: {
            int v = 0, minimo = 0, maximo = 0;
            // The id attribute, from 0 to 9, picks the TerminadosEn slot that receives the values.
            if (nombre == QLatin1String("TERMINADOSEN") && pasos.enteroEn(n, QStringLiteral("id"), 0, 9, v))
                pasos.aciertos(n, QStringLiteral("valores"), a.TerminadosEn[static_cast<std::size_t>(v)]);
            // Bounds are limited to 0..255 so they fit the uint8 fields.
            if (nombre == QLatin1String("SUMATERMINACIONES") && Intervalo(pasos, n, 0, 255, minimo, maximo)) {
                a.SumaTerminacionesMinimo = static_cast<std::uint8_t>(minimo);
                a.SumaTerminacionesMaximo = static_cast<std::uint8_t>(maximo);
            }
            if (nombre == QLatin1String("FIGURASTERMINACIONES"))
                pasos.figuras(n, QStringLiteral("valores"), a.FigurasTerminaciones);
            break;
        }
        case FiltroGruposRelacionados: {
            int g = 0;
            if (nombre != QLatin1String("GRUPO") ||
                !pasos.enteroEn(n, QStringLiteral("numero"), 1, MaximoGruposRelacionados, g))
                break;
            for (const int hh : n.hijos) {
                const NodoXML& m = pasos.nodo(hh);
                const QString nm = PasosXML::Nombre(m);
                if (nm == QLatin1String("SUBGRUPOS")) {
                    // Los subgrupos se llenan en el orden del fichero; su atributo numero no se lee.
                    int k = 0;
                    // Subgroups of group g go to flat slots from SubgruposPorGrupo*(g-1); with 4
                    // per group, group 2 fills slots 4 to 7. An extra subgroup records a failure
                    // and stops the loop, but the subgroups already read are kept.
                    for (const int s : m.hijos) {
                        if (++k > SubgruposPorGrupo) {
                            pasos.falla(QStringLiteral("Más de cuatro subgrupos en el grupo ") +
                                        QString::number(g));
                            break;
                        }
                        pasos.numeros(
                            pasos.nodo(s), QStringLiteral("numeros"), false,
                            a.NumerosSubgrupo[static_cast<std::size_t>(SubgruposPorGrupo * (g - 1) + k - 1)]);
                    }
                }
                if (nm == QLatin1String("CONDICIONES")) {
                    for (const int c : m.hijos) {
                        const NodoXML& ac = pasos.nodo(c);
                        int k = 0;
                        // The bloque attribute, from 1 to SubgruposPorGrupo, picks the condition
                        // slot; a child with another name or an invalid bloque is skipped.
                        if (PasosXML::Nombre(ac) != QLatin1String("ACIERTOS") ||
                            !pasos.enteroEn(ac, QStringLiteral("bloque"), 1, SubgruposPorGrupo, k))
                            continue;
                        pasos.aciertos(ac, QStringLiteral("valores"),
                                       a.AciertosCondicion[static_cast<std::size_t>(g - 1)]
                                                          [static_cast<std::size_t>(k - 1)],
                                       false);
                    }
                }
            }
            break;
        }
        case FiltroPosiciones: {
            int b = 0;
            if (nombre == QLatin1String("BOLA") && pasos.enteroEn(n, QStringLiteral("id"), 1, 5, b))
                pasos.numeros(n, QStringLiteral("valores"), true,
                              a.NumerosBola[static_cast<std::size_t>(b - 1)]);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

// For each child that has a nombre attribute, matches the upper-cased name against every filter's
// id, and the last match wins. Children with no match are skipped. An activado of 0 or 1 sets the
// switch; any other value leaves the switch as it was. The settings are read after that.
void LeerFiltrosXML(const ArbolXML& arbol, const std::vector<int>& hijos, Sesion& s) {
    PasosXML pasos(arbol);
    for (const int h : hijos) {
        const NodoXML& f = arbol.nodo(h);
        QString nombre;
        if (!f.tiene(u"nombre")) continue;
        nombre = f.valor(u"nombre").toUpper();
        int filtro = -1;
        for (int i = 0; i < NumeroFiltros; ++i)
            if (nombre == QLatin1String(Descripcion(i).id)) filtro = i;
        if (filtro < 0) continue;

        int activado = 0;
        if (pasos.enteroEn(f, QStringLiteral("activado"), 0, 1, activado))
            s.filtroEncendido[static_cast<std::size_t>(filtro)] = activado == 1;
        LeerFiltro(pasos, filtro, f, s.ajustesFiltros);
        // The failure taken from pasos is filed under this filter's section label.
        AnotarErrorXML(s.ErroresBaseXML, pasos.tomarFallo(), QLatin1String(SeccionFiltro[filtro]));
    }
}
