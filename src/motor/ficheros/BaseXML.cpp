/*
 * Saves a session's base to XML and loads it back. EscribirBaseXML builds the document line by
 * line through Escritor. GuardarBaseXMLEnRuta parses that text again with ArbolXML before writing
 * the file, and updates the session only when the write succeeds. CargarBaseXML reads the file
 * with a byte cap, parses it and walks the third-level sections, matching PasosXML::Nombre against
 * uppercase names and dispatching to LeerCombinacion, LeerGanadora, LeerReduccion or
 * LeerFiltrosXML. Each reader's failures are taken with tomarFallo and collected in
 * s.ErroresBaseXML through AnotarErrorXML, and they are shown to the user in one message at the
 * end.
 */
#include "BaseXML.h"

#include "ArbolXML.h"
#include "DialogosFichero.h"
#include "PasosXML.h"
#include "nucleo/FicheroNormal.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Line ending for every document line and for each entry of the error list.
const QString FinLinea = QStringLiteral("\r\n");

// Comma-joined with no spaces; an empty vector gives an empty string.
QString Lista(const std::vector<int>& valores) {
    QStringList texto;
    for (const int v : valores)
        texto << QString::number(v);
    return texto.join(QLatin1Char(','));
}
// Writes the positions 1..54 that are set, so a set holding 3 and 17 gives "3,17"; position 0 is
// never read.
QString ListaNumeros(const ConjuntoNumeros& n) {
    std::vector<int> v;
    for (int k = 1; k <= 54; ++k)
        if (n[static_cast<std::size_t>(k)]) v.push_back(k);
    return Lista(v);
}
// Writes all seven values at indices 1..7, zeros included, so the list always has seven entries.
QString ListaFiguras(const ConjuntoFiguras& f) {
    std::vector<int> v;
    for (int k = 1; k <= 7; ++k)
        v.push_back(f[static_cast<std::size_t>(k)]);
    return Lista(v);
}

// Escribe las líneas del documento; cada valor de atributo va escapado.
class Escritor {
  public:
    void linea(const QString& texto) { texto_ += texto + FinLinea; }
    // "<Elemento a='v' b='w' />" o, con 'pegado', "<Elemento a='v'/>".
    void elemento(const QString& nombre, std::initializer_list<std::pair<const char*, QString>> atributos,
                  bool pegado = false) {
        // Attribute names go in raw; only the values are escaped, and they are written between
        // single quotes.
        QString l = QLatin1Char('<') + nombre;
        for (const auto& [atributo, valor] : atributos)
            l += QLatin1Char(' ') + QLatin1String(atributo) + QStringLiteral("='") +
                 EscaparAtributoXML(valor) + QLatin1Char('\'');
        // The 'pegado' flag only drops the blank before "/>".
        l += pegado ? QStringLiteral("/>") : QStringLiteral(" />");
        linea(l);
    }
    const QString& texto() const { return texto_; }

  private:
    QString texto_;
};

// Writes the inner elements of filter number 'i'. An index that matches no case writes nothing,
// which leaves the surrounding Filtro element empty.
void EscribirFiltro(Escritor& e, int i, const AjustesFiltros& a) {
    switch (i) {
    case FiltroAltosBajos:
        e.elemento(QStringLiteral("Bajos"), {{"valores", TextoAciertos(a.Bajos)}});
        e.elemento(QStringLiteral("Altos"), {{"valores", TextoAciertos(a.Altos)}});
        break;
    case FiltroDecenas: {
        // The six names pair in order with a.Decenas[0..5].
        static const char* const nombres[6] = {"Decena0109", "Decena1019", "Decena2029",
                                               "Decena3039", "Decena4050", "Decena5154"};
        for (int d = 0; d < 6; ++d)
            e.elemento(QLatin1String(nombres[d]),
                       {{"valores", TextoAciertos(a.Decenas[static_cast<std::size_t>(d)])}});
        e.elemento(QStringLiteral("FigurasDecenas"), {{"valores", ListaFiguras(a.FigurasDecenas)}}, true);
        break;
    }
    case FiltroDistancias: {
        // The five pairs pair in order with DistanciaMinima[0..4] and DistanciaMaxima[0..4].
        static const char* const pares[5] = {"12", "23", "34", "45", "15"};
        for (int d = 0; d < 5; ++d) {
            const QString base = QStringLiteral("Distancia") + QLatin1String(pares[d]);
            e.elemento(base + QStringLiteral("Minima"),
                       {{"valor", QString::number(a.DistanciaMinima[static_cast<std::size_t>(d)])}});
            e.elemento(base + QStringLiteral("Maxima"),
                       {{"valor", QString::number(a.DistanciaMaxima[static_cast<std::size_t>(d)])}});
        }
        e.elemento(QStringLiteral("DistanciasOrdenadas"),
                   {{"valor", QString::number(a.DistanciasOrdenadas)}});
        break;
    }
    case FiltroGrupos:
        // Un grupo con números y sin aciertos no se escribe.
        for (int g = 1; g <= MaximoGrupos; ++g) {
            const auto k = static_cast<std::size_t>(g - 1);
            if (!Activo(a.AciertosGrupo[k])) continue;
            // The 'numero' attribute is 1-based, while the arrays are read at g - 1. The element
            // is opened with linea because it has children.
            e.linea(QStringLiteral("<grupo numero='") + QString::number(g) + QStringLiteral("'>"));
            e.elemento(QStringLiteral("numeros"), {{"valores", ListaNumeros(a.NumerosGrupo[k])}});
            e.elemento(QStringLiteral("aciertos"), {{"valores", TextoAciertos(a.AciertosGrupo[k])}});
            e.linea(QStringLiteral("</grupo>"));
        }
        break;
    case FiltroParesImpares:
        e.elemento(QStringLiteral("ParesActivos"), {{"valores", TextoAciertos(a.ParesActivos)}});
        break;
    case FiltroSeguidos:
        e.elemento(QStringLiteral("NumerosSeguidos"), {{"valores", TextoAciertos(a.NumerosSeguidos)}});
        e.elemento(QStringLiteral("FigurasSeguidos"), {{"valores", ListaFiguras(a.FigurasSeguidos)}}, true);
        break;
    case FiltroSumas:
        e.linea(QStringLiteral("<intervalos>"));
        // Six intervals numbered 1..6, each with suma "min-max"; for example, a minimum of 40 and
        // a maximum of 120 give suma='40-120'.
        for (int k = 0; k < 6; ++k)
            e.elemento(
                QStringLiteral("intervalo"),
                {{"numero", QString::number(k + 1)},
                 {"suma", QString::number(a.SumaMinima[static_cast<std::size_t>(k)]) + QLatin1Char('-') +
                              QString::number(a.SumaMaxima[static_cast<std::size_t>(k)])}},
                true);
        e.linea(QStringLiteral("</intervalos>"));
        break;
    case FiltroTerminaciones:
        for (int t = 0; t < 10; ++t)
            e.elemento(QStringLiteral("TerminadosEn"),
                       {{"id", QString::number(t)},
                        {"valores", TextoAciertos(a.TerminadosEn[static_cast<std::size_t>(t)])}});
        e.elemento(QStringLiteral("SumaTerminaciones"),
                   {{"suma", QString::number(a.SumaTerminacionesMinimo) + QLatin1Char('-') +
                                 QString::number(a.SumaTerminacionesMaximo)}},
                   true);
        e.elemento(QStringLiteral("FigurasTerminaciones"),
                   {{"valores", ListaFiguras(a.FigurasTerminaciones)}}, true);
        break;
    case FiltroGruposRelacionados:
        for (int g = 1; g <= MaximoGruposRelacionados; ++g) {
            // Group g owns SubgruposPorGrupo consecutive subgroups. If that constant were 4, group
            // 2 would cover indices 4..7 and write subgroup numbers 5..8.
            const int primero = SubgruposPorGrupo * (g - 1);
            bool alguno = false;
            for (int k = 0; k < SubgruposPorGrupo; ++k)
                alguno = alguno || Activo(a.NumerosSubgrupo[static_cast<std::size_t>(primero + k)]);
            // Only active subgroups decide whether a group is written, so a group with active
            // conditions but no active subgroup is dropped together with its conditions.
            if (!alguno) continue;
            e.linea(QStringLiteral("<grupo numero='") + QString::number(g) + QStringLiteral("'>"));
            e.linea(QStringLiteral("<subgrupos>"));
            for (int k = 0; k < SubgruposPorGrupo; ++k) {
                const auto& numeros = a.NumerosSubgrupo[static_cast<std::size_t>(primero + k)];
                if (!Activo(numeros)) continue;
                e.elemento(QStringLiteral("subgrupo"), {{"numero", QString::number(primero + k + 1)},
                                                        {"numeros", ListaNumeros(numeros)}});
            }
            e.linea(QStringLiteral("</subgrupos>"));
            e.linea(QStringLiteral("<condiciones>"));
            // Condition blocks are numbered k + 1 and are read at [group - 1][k].
            for (int k = 0; k < SubgruposPorGrupo; ++k) {
                const auto& c =
                    a.AciertosCondicion[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(k)];
                if (!Activo(c)) continue;
                e.elemento(QStringLiteral("aciertos"),
                           {{"bloque", QString::number(k + 1)}, {"valores", TextoAciertos(c)}});
            }
            e.linea(QStringLiteral("</condiciones>"));
            e.linea(QStringLiteral("</grupo>"));
        }
        break;
    case FiltroPosiciones:
        // Five balls, with id 1..5 taken from NumerosBola[0..4].
        for (int b = 0; b < 5; ++b)
            e.elemento(QStringLiteral("Bola"),
                       {{"id", QString::number(b + 1)},
                        {"valores", ListaNumeros(a.NumerosBola[static_cast<std::size_t>(b)])}});
        break;
    default:
        break;
    }
}

void LimpiarMarcas(Sesion& s) {
    s.numeroMarcado.fill(false);
    s.claveMarcada.fill(false);
}

// Lista de "numeros" o "clave" de la combinación: lo que cae fuera de 'minimo'..'maximo' se ignora.
void MarcarLista(PasosXML& pasos, const NodoXML& n, const QString& atributo, int minimo, int maximo,
                 bool* marcas) {
    // Values outside 'minimo'..'maximo' are dropped without any error. 'marcas' is indexed
    // directly by value, so it needs at least maximo + 1 entries.
    pasos.lista(n, atributo, false, [&](int v) {
        if (v >= minimo && v <= maximo) marcas[v] = true;
    });
}

void LeerCombinacion(PasosXML& pasos, const NodoXML& seccion, Sesion& s) {
    // Marks are cleared first, so a file without these elements leaves nothing marked.
    LimpiarMarcas(s);
    for (const int h : seccion.hijos) {
        const NodoXML& n = pasos.nodo(h);
        const QString nombre = PasosXML::Nombre(n);
        if (nombre == QLatin1String("BASE_NUMEROS"))
            MarcarLista(pasos, n, QStringLiteral("numeros"), 1, 54, s.numeroMarcado.data());
        if (nombre == QLatin1String("BASE_NUMEROCLAVE"))
            MarcarLista(pasos, n, QStringLiteral("clave"), 0, 9, s.claveMarcada.data());
    }
    // The counters are restarted once after all the marks are set, and any failures are noted once
    // under NUMEROS.
    s.ReiniciarContadores();
    AnotarErrorXML(s.ErroresBaseXML, pasos.tomarFallo(), QStringLiteral("NUMEROS"));
}

void LeerGanadora(PasosXML& pasos, const NodoXML& n, Sesion& s) {
    QString texto;
    if (pasos.atributo(n, QStringLiteral("valor"), texto) && !texto.isEmpty()) {
        bool sobran = false;
        // 'miembro' is 1-based. Members 1..5 are numbers in 0..54 and member 6 is the key in 0..9.
        // For example, "3,15,22,40,51,7" fills positions 0..5.
        pasos.miembros(n, texto, 54, [&](int miembro, QStringView trozo) {
            const int k = miembro - 1;
            int v = 0;
            // A piece that does not read as an integer leaves its position unchanged. After the
            // first extra value, every later piece is ignored.
            if (sobran || !pasos.entero(trozo.toString(), n, v)) return;
            // A seventh value records a single failure, and 'sobran' silences the rest.
            if (k >= 6) {
                pasos.falla(QStringLiteral("Más de seis valores en ") + n.nombre);
                sobran = true;
                return;
            }
            if (k == 5) {
                // A key above 9 is not simply rejected: it is set to 0 and a specific error is
                // recorded for the winning combination.
                if (v > 9) {
                    s.CombinacionGanadora[5] = 0;
                    AnotarErrorXML(s.ErroresBaseXML, QStringLiteral("NUMERO CLAVE MAYOR DE 9"),
                                   QStringLiteral("COMBINACION GANADORA"));
                } else if (pasos.dentro(v, 0, 9, n)) {
                    s.CombinacionGanadora[5] = static_cast<std::uint8_t>(v);
                }
            } else if (pasos.dentro(v, 0, 54, n)) {
                s.CombinacionGanadora[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v);
            }
        });
    }
    AnotarErrorXML(s.ErroresBaseXML, pasos.tomarFallo(), QStringLiteral("COMBINACION GANADORA"));
}

// Lo que admiten las cajas de texto de las opciones: solo cifras y como mucho 'largo' caracteres.
bool TextoDeCifras(PasosXML& pasos, const NodoXML& n, const QString& texto, int largo) {
    // Empty text passes, because its size is 0 and the loop never runs. Signs, spaces and other
    // non-digits fail and are reported.
    bool cifras = texto.size() <= largo;
    for (const QChar c : texto)
        cifras = cifras && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!cifras)
        pasos.falla(QStringLiteral("Valor no válido '") + texto + QStringLiteral("' en ") + n.nombre);
    return cifras;
}

void LeerReduccion(PasosXML& pasos, const NodoXML& seccion, Sesion& s) {
    OpcionesReduccion& o = s.opciones;
    for (const int h : seccion.hijos) {
        const NodoXML& n = pasos.nodo(h);
        const QString nombre = PasosXML::Nombre(n);
        QString valor;
        int v = 0;
        if (nombre == QLatin1String("TIPO")) {
            // Only types 0..3 are accepted; anything else keeps the current type.
            if (pasos.enteroEn(n, QStringLiteral("valor"), 0, 3, v)) o.tipo = v;
        } else if (nombre == QLatin1String("PORCENTAJE")) {
            if (pasos.atributo(n, QStringLiteral("valor"), valor) && TextoDeCifras(pasos, n, valor, 3)) {
                o.porcentaje = valor;
                // La caja solo admite 1..100: lo que traiga un fichero escrito a mano se acota, y se dice.
                const int p = valor.toInt();
                // Empty text is stored as it is, without clamping. For example, "250" opens as
                // "100" and "0" opens as "1", each with a reported failure.
                if (!valor.isEmpty() && (p < 1 || p > 100)) {
                    o.porcentaje = QString::number(std::clamp(p, 1, 100));
                    pasos.falla(QStringLiteral("\"Porcentaje\" ") + valor +
                                QStringLiteral(" fuera de 1..100: se abre con ") + o.porcentaje);
                }
            }
        } else if (nombre == QLatin1String("ACTIVARPORCENTAJE")) {
            QString texto;
            if (pasos.atributo(n, QStringLiteral("valor"), texto) && pasos.entero(texto, n, v)) {
                // Elegir "Porcentaje" desactiva y borra "Generar Nº Apuestas Exactas".
                o.modoNumeroApuestas = v != 1;
                if (v == 1) o.apuestasExactas = false;
            }
        } else if (nombre == QLatin1String("NUAPUESTAS")) {
            // At most seven digits are accepted for the number of bets.
            if (pasos.atributo(n, QStringLiteral("valor"), valor) && TextoDeCifras(pasos, n, valor, 7))
                o.numeroApuestas = valor;
        } else if (nombre == QLatin1String("APUESTASEXACTAS")) {
            if (pasos.enteroEn(n, QStringLiteral("valor"), 0, 1, v)) o.apuestasExactas = v == 1;
        } else if (nombre == QLatin1String("ACTIVARCICLOS")) {
            if (pasos.enteroEn(n, QStringLiteral("valor"), 0, 1, v)) o.ciclos = v == 1;
        } else if (nombre == QLatin1String("ALEATORIO")) {
            if (pasos.enteroEn(n, QStringLiteral("valor"), 0, 1, v)) o.aleatorio = v == 1;
        } else if (nombre == QLatin1String("TIPONUMEROCLAVE")) {
            // When the base comes from a file, the key type is always Secuencial and the file's
            // value is not read.
            if (s.origen == OrigenBase::DesdeFichero)
                o.tipoClave = TipoClave::Secuencial;
            else if (pasos.enteroEn(n, QStringLiteral("valor"), 0, 2, v))
                o.tipoClave = static_cast<TipoClave>(v);
        }
        // Failures are noted after each child, so each entry stays attached to the REDUCCION
        // section.
        AnotarErrorXML(s.ErroresBaseXML, pasos.tomarFallo(), QStringLiteral("REDUCCION"));
    }
    // Los cambios de tipo de reducción y de clave reinician los contadores con la base de marcas.
    if (s.origen == OrigenBase::DesdeCero) s.ReiniciarContadores();
}

} // namespace

// An empty description stands for no failure and adds nothing. Otherwise one line "SECCION :
// descripcion" is appended, ending in CR LF.
void AnotarErrorXML(QString& errores, const QString& descripcion, const QString& seccion) {
    if (descripcion.isEmpty()) return;
    errores += seccion + QStringLiteral(" : ") + descripcion + FinLinea;
}

QString EscribirBaseXML(const Sesion& s) {
    Escritor e;
    // The default locale is used to format the time of day.
    const QLocale idioma;
    e.linea(QStringLiteral("<XML>"));
    e.linea(QStringLiteral("<BASE>"));
    e.elemento(QStringLiteral("DatosGeneracionFicheroXML"),
               {{"fecha", Formato::fecha(QDate::currentDate())},
                {"hora", idioma.toString(QTime::currentTime(), QLocale::ShortFormat)}},
               true);
    e.elemento(QStringLiteral("Programa"),
               {{"nombre", QStringLiteral("SORTIVEX")}, {"version", VersionPrograma()}});
    e.linea(QStringLiteral("<Combinacion>"));
    // The base numbers and keys are copied into int vectors so that Lista can write them.
    std::vector<int> numeros, claves;
    for (const std::uint8_t n : s.LeerNumerosBase())
        numeros.push_back(n);
    for (const std::uint8_t c : s.ClavesBase())
        claves.push_back(c);
    e.elemento(QStringLiteral("Base_Numeros"), {{"numeros", Lista(numeros)}}, true);
    e.elemento(QStringLiteral("Base_NumeroClave"), {{"clave", Lista(claves)}}, true);
    e.linea(QStringLiteral("</Combinacion>"));
    // Six values: the five numbers followed by the key.
    e.elemento(
        QStringLiteral("CombinacionGanadora"),
        {{"valor", Lista({s.CombinacionGanadora[0], s.CombinacionGanadora[1], s.CombinacionGanadora[2],
                          s.CombinacionGanadora[3], s.CombinacionGanadora[4], s.CombinacionGanadora[5]})}});
    e.elemento(QStringLiteral("BaseASCII"), {{"valor", s.ficheroAscii}});
    e.linea(QStringLiteral("<Filtros>"));
    // Every filter is written, whether on or off, with its id from Descripcion(i).id and activado
    // set to '1' or '0'.
    for (int i = 0; i < NumeroFiltros; ++i) {
        e.linea(QStringLiteral("<Filtro nombre='") + QLatin1String(Descripcion(i).id) +
                QStringLiteral("' activado='") +
                (s.filtroEncendido[static_cast<std::size_t>(i)] ? QLatin1Char('1') : QLatin1Char('0')) +
                QStringLiteral("'>"));
        EscribirFiltro(e, i, s.ajustesFiltros);
        e.linea(QStringLiteral("</Filtro>"));
    }
    e.linea(QStringLiteral("</Filtros>"));
    const OpcionesReduccion& o = s.opciones;
    e.linea(QStringLiteral("<Reduccion>"));
    e.elemento(QStringLiteral("Tipo"),
               {{"descripcion", TextoTipoReduccion(o.tipo)}, {"valor", QString::number(o.tipo)}});
    e.elemento(QStringLiteral("Porcentaje"), {{"valor", o.porcentaje}});
    e.elemento(QStringLiteral("ActivarPorcentaje"),
               {{"valor", o.modoNumeroApuestas ? QStringLiteral("0") : QStringLiteral("1")}});
    e.elemento(QStringLiteral("NuApuestas"), {{"valor", o.numeroApuestas}});
    e.elemento(QStringLiteral("ApuestasExactas"), {{"valor", QString::number(o.apuestasExactas ? 1 : 0)}});
    e.elemento(QStringLiteral("ActivarCiclos"), {{"valor", QString::number(o.ciclos ? 1 : 0)}});
    e.elemento(QStringLiteral("Aleatorio"), {{"valor", QString::number(o.aleatorio ? 1 : 0)}});
    e.elemento(QStringLiteral("TipoNumeroClave"),
               {{"descripcion", TextoTipoClave(o.tipoClave)},
                {"valor", QString::number(static_cast<int>(o.tipoClave))}});
    e.linea(QStringLiteral("</Reduccion>"));
    e.linea(QStringLiteral("</BASE>"));
    e.linea(QStringLiteral("</XML>"));
    return e.texto();
}

QString RutaBaseXML(const QString& rutaElegida) {
    QString ruta = rutaElegida;
    // Solo cuenta el nombre del fichero: un "." en una carpeta no es una extensión.
    const QString nombre = NombreDeRuta(ruta);
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    // Drops a final extension of up to five characters after the dot. For example, "base.txt" (dot
    // at 4, 4 ≥ 8 − 6) becomes "base.xml", while "informe.backup" keeps its name and becomes
    // "informe.backup.xml".
    if (punto >= 0 && punto >= nombre.size() - 6) ruta.chop(nombre.size() - punto);
    return ruta + QStringLiteral(".xml");
}

bool GuardarBaseXML(Sesion& s, Interaccion& interaccion) {
    // The dialog proposes the current file name, or "Sin guardar.xml" when the base has never been
    // saved.
    const QString propuesto =
        s.ficheroBase.isEmpty() ? QStringLiteral("Sin guardar.xml") : NombreDeRuta(s.ficheroBase);
    const QString ruta =
        GuardarFicheroDialogo(s, interaccion, FiltrosDialogoBase(), propuesto, TituloGuardarBase());
    if (ruta.isEmpty()) return false;
    return GuardarBaseXMLEnRuta(s, RutaBaseXML(ruta), interaccion);
}

bool GuardarBaseXMLEnRuta(Sesion& s, const QString& ruta, Interaccion& interaccion) {
    // The check uses the default LimitesBaseXML, so a base whose text passes 256 KB or 5000
    // elements is refused before anything is written.
    const QByteArray datos = EscribirBaseXML(s).toUtf8();
    // Lo que se escribe tiene que poder leerse: se comprueba antes de tocar el fichero.
    ArbolXML comprobacion;
    comprobacion.leer(datos);
    // An empty error string means success, whether it comes from the check or from
    // EscribirFicheroSeguro.
    QString error = comprobacion.hayError() ? comprobacion.error() : EscribirFicheroSeguro(ruta, datos);
    if (!error.isEmpty()) {
        interaccion.error(Mensaje(28) + QStringLiteral(" (") + error + QLatin1Char(')'));
        return false;
    }
    // The session's file and saved flag change only after a successful write.
    s.ficheroBase = ruta;
    s.BaseGuardada = true;
    interaccion.ficheroEscrito(ruta);
    return true;
}

bool AbrirBaseXML(Sesion& s, Interaccion& interaccion) {
    // The question is asked only when there are unsaved changes; declining it returns false.
    if (!s.BaseGuardada && !interaccion.pregunta(Mensaje(10))) return false;
    const QString ruta = AbrirFicheroDialogo(s, interaccion, FiltrosDialogoBase(), TituloAbrirBase());
    if (ruta.isEmpty()) return false;
    CargarBaseXML(s, ruta, interaccion);
    return true;
}

void CargarBaseXML(Sesion& s, const QString& ruta, Interaccion& interaccion) {
    // The file name is stored, and the filters and their counters are reset, before reading. A
    // file that fails to load still becomes the current base, and filters missing from the file
    // keep their defaults.
    s.ficheroBase = ruta;
    s.ErroresBaseXML.clear();
    bool baseDesdeAscii = false;
    QString rutaAscii;
    ReiniciarFiltros(s.ajustesFiltros);
    s.ReiniciarContadoresFiltros();

    ArbolXML arbol;
    bool errorFichero = false;
    // After a read failure or a parse error the tree is empty, so the walk below does nothing and
    // only the FICHERO error is reported.
    const LecturaAcotada lectura = LeerFicheroAcotado(ruta, LimitesBaseXML.bytes);
    if (!lectura.correcta()) {
        errorFichero = true;
    } else {
        arbol.leer(lectura.datos, LimitesBaseXML);
        errorFichero = arbol.hayError();
    }

    PasosXML pasos(arbol);
    // Sections are looked for only at the third level (root, then its children, then their
    // children); other depths are not examined.
    for (const int raiz : arbol.raices())
        for (const int segundo : arbol.nodo(raiz).hijos) {
            const NodoXML& nivel2 = arbol.nodo(segundo);
            for (const int h : nivel2.hijos) {
                const NodoXML& seccion = arbol.nodo(h);
                const QString nombre = PasosXML::Nombre(seccion);
                if (nombre == QLatin1String("COMBINACION")) {
                    // The combination and the ASCII base path are applied only when the base
                    // starts from scratch.
                    if (s.origen == OrigenBase::DesdeCero) LeerCombinacion(pasos, seccion, s);
                } else if (nombre == QLatin1String("COMBINACIONGANADORA")) {
                    LeerGanadora(pasos, seccion, s);
                } else if (nombre == QLatin1String("BASEASCII")) {
                    if (s.origen != OrigenBase::DesdeCero) continue;
                    if (pasos.atributo(seccion, QStringLiteral("valor"), rutaAscii) && !rutaAscii.isEmpty())
                        baseDesdeAscii = true;
                    AnotarErrorXML(s.ErroresBaseXML, pasos.tomarFallo(), QStringLiteral("BASE ASCII"));
                } else if (nombre == QLatin1String("REDUCCION")) {
                    LeerReduccion(pasos, seccion, s);
                } else if (nombre == QLatin1String("FILTROS")) {
                    LeerFiltrosXML(arbol, seccion.hijos, s);
                }
            }
        }

    if (errorFichero) AnotarErrorXML(s.ErroresBaseXML, Mensaje(30), QStringLiteral("FICHERO"));
    // All collected errors are shown together in a single message.
    if (!s.ErroresBaseXML.isEmpty()) interaccion.error(Mensaje(31) + FinLinea + FinLinea + s.ErroresBaseXML);
    if (baseDesdeAscii)
        interaccion.aviso(Mensaje(59) + QStringLiteral(" (") + rutaAscii + QStringLiteral(")") + FinLinea +
                          Mensaje(60));
    // The base counts as saved once loading finishes, even after errors.
    s.BaseGuardada = true;
}

bool ConfirmarSalida(const Sesion& s, Interaccion& interaccion) {
    // While a calculation is running, exit is refused without asking anything.
    if (s.CalculoEnCurso) return false;
    return s.BaseGuardada || interaccion.pregunta(Mensaje(39));
}

bool NuevaBase(Sesion& s, Interaccion& interaccion) {
    if (!s.BaseGuardada && !interaccion.pregunta(Mensaje(58))) return false;
    // Resets marks, filters, file names, the imported system, the filter counters and switches,
    // and the counters. The base then counts as saved, so the next open or new does not ask again.
    LimpiarMarcas(s);
    ReiniciarFiltros(s.ajustesFiltros);
    s.ficheroBase.clear();
    s.ficheroAscii.clear();
    // Sin nombre de fichero, las apuestas importadas ya no tienen quien las nombre.
    s.SistemaImportado = TablaApuestas(5);
    s.ReiniciarContadoresFiltros();
    s.filtroEncendido.fill(false);
    s.ReiniciarContadores();
    s.BaseGuardada = true;
    return true;
}
