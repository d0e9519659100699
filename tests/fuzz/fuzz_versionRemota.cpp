// Documento de versión: se lee con sus topes; lo leído, escrito de nuevo en un documento, se lee igual, y el
// estado de la comprobación concuerda con lo leído.
#include "ComunFuzz.h"
#include "ficheros/ArbolXML.h"
#include "ficheros/VersionRemota.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const QByteArray entrada = Entrada(datos, largo);
    const DocumentoVersion documento = LeerDocumentoVersion(entrada);
    const QString actual = QStringLiteral("1.0.0");
    const ComprobacionVersion comprobacion =
        ComprobarDocumentoVersion(entrada, actual, QStringLiteral("https://www.sortivex.example"));
    if (documento.codigoError != 0) {
        COMPROBAR(comprobacion.estado == EstadoVersion::ErrorDocumento);
        COMPROBAR(documento.version.isEmpty() && documento.novedades.isEmpty());
        return 0;
    }
    COMPROBAR((comprobacion.estado == EstadoVersion::AlDia) == (documento.version == actual));
    COMPROBAR(comprobacion.novedades == documento.novedades);

    const QByteArray escrito = "<V><G><PROGRAMA nombre='SORTIVEX' version='" +
                               EscaparAtributoXML(documento.version).toUtf8() + "'/><NOVEDADES texto='" +
                               EscaparAtributoXML(documento.novedades).toUtf8() + "'/></G></V>";
    if (escrito.size() > TamanoMaximoVersion) return 0;
    const DocumentoVersion releido = LeerDocumentoVersion(escrito);
    COMPROBAR(releido.codigoError == 0);
    COMPROBAR(releido.version == documento.version);
    COMPROBAR(releido.novedades == documento.novedades);
    return 0;
}
