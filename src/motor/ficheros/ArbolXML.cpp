#include "ArbolXML.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {
constexpr std::size_t MaximoNodos = 1000000;
}

void ArbolXML::leer(const QByteArray& datos) {
    nodos_.clear();
    raices_.clear();
    error_.clear();
    codigoError_ = 0;
    QXmlStreamReader lector(datos);
    leerTexto(lector);
    // Ficheros antiguos en la página de códigos de un byte y sin declaración de codificación.
    if (hayError() && !datos.contains("encoding")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(datos);
        if (utf8.hasError()) {
            nodos_.clear();
            raices_.clear();
            error_.clear();
            codigoError_ = 0;
            QXmlStreamReader lectorLatin1(QString::fromLatin1(datos));
            leerTexto(lectorLatin1);
        }
    }
}

void ArbolXML::leerTexto(QXmlStreamReader& lector) {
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
            if (nodos_.size() >= MaximoNodos) {
                lector.raiseError(QStringLiteral("Demasiados elementos"));
                break;
            }
            const int indice = static_cast<int>(nodos_.size());
            nodos_.push_back({lector.name().toString(), lector.attributes(), {}});
            if (abiertos.empty())
                raices_.push_back(indice);
            else
                nodos_[static_cast<std::size_t>(abiertos.back())].hijos.push_back(indice);
            abiertos.push_back(indice);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!abiertos.empty()) abiertos.pop_back();
            break;
        default:
            break;
        }
    }
    if (lector.hasError()) {
        error_ = lector.errorString();
        codigoError_ = static_cast<int>(lector.error());
        if (error_.isEmpty()) error_ = QStringLiteral("Documento mal formado");
        nodos_.clear();
        raices_.clear();
    }
}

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
