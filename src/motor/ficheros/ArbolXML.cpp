/*
 * Parses XML bytes into the flat node vector of ArbolXML and escapes attribute values for writing.
 * leer first rejects documents over the byte limit and tags with too many attributes, and only
 * then hands the bytes to QXmlStreamReader through leerTexto. leerTexto rejects DTDs, entity
 * references and documents past the element limit. If the first pass fails, the bytes contain no
 * "encoding" text and they are not valid UTF-8, the document is read a second time as Latin-1. On
 * every failure path the nodes and roots are cleared, and error_ and codigoError_ describe the
 * failure.
 */
#include "ArbolXML.h"

#include "nucleo/Formato.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cstring>

namespace {

// Cuenta los atributos de cada etiqueta antes de analizar: el lector de Qt tarda el cuadrado del número de
// atributos de un elemento antes de entregarlo, así que hay que negarse antes de dárselo.
bool HayEtiquetaConDemasiadosAtributos(const QByteArray& datos, int maximo) {
    const qsizetype largo = datos.size();
    const char* d = datos.constData();
    qsizetype i = 0;
    // Moves 'i' just past the next 'fin' marker, or to the end of the data when the marker never
    // appears.
    auto saltarHasta = [&](const char* fin) {
        const qsizetype j = datos.indexOf(fin, i);
        i = j < 0 ? largo : j + qsizetype(std::strlen(fin));
    };
    while (i < largo) {
        const qsizetype abre = datos.indexOf('<', i);
        // Once no '<' remains, no later tag can exceed the limit.
        if (abre < 0) return false;
        i = abre + 1;
        const QByteArrayView resto(d + i, largo - i);
        if (resto.startsWith("!--")) {
            saltarHasta("-->");
            continue;
        }
        if (resto.startsWith("![CDATA[")) {
            saltarHasta("]]>");
            continue;
        }
        if (resto.startsWith("?")) {
            saltarHasta("?>");
            continue;
        }
        // Every '=' outside quotes, up to the next '>' or '<', counts as one attribute. For
        // example, in <a x='1=2' y="3"> the '=' inside the quotes is ignored and the count is 2.
        int iguales = 0;
        char comilla = 0;
        for (; i < largo; ++i) {
            const char c = d[i];
            if (comilla) {
                if (c == comilla) comilla = 0;
            } else if (c == '\'' || c == '"') {
                comilla = c;
            } else if (c == '=') {
                if (++iguales > maximo) return true;
            } else if (c == '>' || c == '<') {
                // The scan stops on '>' or '<' and leaves 'i' there, so the next indexOf for '<'
                // begins from that position.
                break;
            }
        }
    }
    return false;
}

} // namespace

// Linear search over the attributes in document order; with duplicate names the first one decides.
bool NodoXML::tiene(QStringView atributo) const {
    for (const auto& [nombreAtributo, valorAtributo] : atributos)
        if (nombreAtributo == atributo) return true;
    return false;
}

// A missing attribute and an empty one both return an empty string; tiene tells them apart.
QString NodoXML::valor(QStringView atributo) const {
    for (const auto& [nombreAtributo, valorAtributo] : atributos)
        if (nombreAtributo == atributo) return valorAtributo;
    return {};
}

// Leaves the tree empty, as a reader error does, and reports CustomError as the code.
void ArbolXML::fallar(const QString& descripcion) {
    nodos_.clear();
    raices_.clear();
    error_ = descripcion;
    codigoError_ = QXmlStreamReader::CustomError;
}

// All state is reset first, so nodes or an error from a previous document never survive into this
// one.
void ArbolXML::leer(const QByteArray& datos, const LimitesXML& limites) {
    nodos_.clear();
    raices_.clear();
    error_.clear();
    codigoError_ = 0;
    // The size check runs before any scanning, so oversized input never reaches the attribute
    // count or the reader.
    if (datos.size() > limites.bytes) {
        fallar(QStringLiteral("El documento pasa de ") + Formato::tamano(limites.bytes));
        return;
    }
    if (HayEtiquetaConDemasiadosAtributos(datos, limites.atributosPorElemento)) {
        fallar(QStringLiteral("Un elemento con más de %1 atributos").arg(limites.atributosPorElemento));
        return;
    }
    QXmlStreamReader lector(datos);
    leerTexto(lector, limites);
    // Ficheros antiguos en la página de códigos de un byte y sin declaración de codificación.
    if (hayError() && !datos.contains("encoding")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(datos);
        if (utf8.hasError()) {
            // leerTexto appends to nodos_ and raices_, so the failed pass has to be cleared before
            // the second pass.
            nodos_.clear();
            raices_.clear();
            error_.clear();
            codigoError_ = 0;
            QXmlStreamReader lectorLatin1(QString::fromLatin1(datos));
            leerTexto(lectorLatin1, limites);
        }
    }
}

void ArbolXML::leerTexto(QXmlStreamReader& lector, const LimitesXML& limites) {
    // Stack of indices of the currently open elements; its top is the parent of the next start
    // element.
    std::vector<int> abiertos;
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::DTD:
            // Una base no lleva DTD: así no hay entidades que expandir.
            lector.raiseError(QStringLiteral("El fichero declara una DTD"));
            break;
        case QXmlStreamReader::EntityReference:
            lector.raiseError(QStringLiteral("Entidad no permitida"));
            break;
        case QXmlStreamReader::StartElement: {
            // The limit is checked before adding a node, so at most limites.elementos nodes are
            // ever stored.
            if (nodos_.size() >= limites.elementos) {
                lector.raiseError(QStringLiteral("Más de %1 elementos").arg(limites.elementos));
                break;
            }
            const QXmlStreamAttributes atributos = lector.attributes();
            // The parsed attributes are checked again here, in addition to the byte scan done
            // before parsing.
            if (atributos.size() > limites.atributosPorElemento) {
                lector.raiseError(
                    QStringLiteral("Un elemento con más de %1 atributos").arg(limites.atributosPorElemento));
                break;
            }
            // The index is taken before push_back, so it is the new node's position in nodos_.
            const int indice = static_cast<int>(nodos_.size());
            NodoXML nodo;
            nodo.nombre = lector.name().toString();
            nodo.atributos.reserve(static_cast<std::size_t>(atributos.size()));
            for (const QXmlStreamAttribute& a : atributos)
                nodo.atributos.emplace_back(a.qualifiedName().toString(), a.value().toString());
            nodos_.push_back(std::move(nodo));
            if (abiertos.empty())
                raices_.push_back(indice);
            else
                nodos_[static_cast<std::size_t>(abiertos.back())].hijos.push_back(indice);
            abiertos.push_back(indice);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The guard keeps an unmatched end element from popping an empty stack.
            if (!abiertos.empty()) abiertos.pop_back();
            break;
        default:
            break;
        }
    }
    if (lector.hasError()) {
        error_ = lector.errorString();
        codigoError_ = static_cast<int>(lector.error());
        // Some reader errors carry no text, and hayError() depends on error_ being non-empty.
        if (error_.isEmpty()) error_ = QStringLiteral("Documento mal formado");
        nodos_.clear();
        raices_.clear();
    }
}

// Both quote characters are escaped, so the result works inside either kind of quotes. Tab, LF and
// CR become character references so that XML attribute normalisation does not turn them into
// spaces when the value is read back.
QString EscaparAtributoXML(const QString& valor) {
    QString texto;
    texto.reserve(valor.size());
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case '&':
            texto += QStringLiteral("&amp;");
            break;
        case '<':
            texto += QStringLiteral("&lt;");
            break;
        case '>':
            texto += QStringLiteral("&gt;");
            break;
        case '\'':
            texto += QStringLiteral("&apos;");
            break;
        case '"':
            texto += QStringLiteral("&quot;");
            break;
        case '\t':
            texto += QStringLiteral("&#9;");
            break;
        case '\n':
            texto += QStringLiteral("&#10;");
            break;
        case '\r':
            texto += QStringLiteral("&#13;");
            break;
        default:
            texto += c;
        }
    }
    return texto;
}
