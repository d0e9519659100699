#include "VersionRemota.h"

#include "ArbolXML.h"

#include <QXmlStreamReader>

namespace {

const QString Salto = QStringLiteral("\r\n");

QString TextoNoComprobada(const QString& causa, int codigo) {
    return QStringLiteral("No ha sido posible comprobar la versión.") + Salto + causa + QStringLiteral(" (") +
           QString::number(codigo) + QStringLiteral(").");
}

// Cada salto de línea del texto pasa a CR LF; un CR LF que ya venía no se dobla.
QString SaltosCRLF(QString texto) {
    texto.replace(Salto, QStringLiteral("\n"));
    texto.replace(QLatin1Char('\n'), Salto);
    return texto;
}

} // namespace

DocumentoVersion LeerDocumentoVersion(const QByteArray& datos) {
    DocumentoVersion documento;
    if (datos.size() > TamanoMaximoVersion) {
        documento.codigoError = QXmlStreamReader::CustomError;
        return documento;
    }
    // Con los topes del documento de versión la lectura es cosa de milisegundos en el hilo de la ventana.
    ArbolXML arbol;
    arbol.leer(datos, LimitesVersionXML);
    if (arbol.hayError() || arbol.vacio()) {
        documento.codigoError =
            arbol.hayError() ? arbol.codigoError() : int(QXmlStreamReader::PrematureEndOfDocumentError);
        return documento;
    }
    // Solo cuentan las entradas del tercer nivel: raíz, grupos, entradas. Gana la última de cada clase.
    for (const int raiz : arbol.raices()) {
        for (const int grupo : arbol.nodo(raiz).hijos) {
            for (const int indice : arbol.nodo(grupo).hijos) {
                const NodoXML& entrada = arbol.nodo(indice);
                const QString nombre = entrada.nombre.toUpper();
                // Una entrada sin el atributo que interesa no dice nada: no borra lo ya leído.
                if (nombre == QStringLiteral("PROGRAMA")) {
                    if (entrada.tiene(u"nombre") && entrada.tiene(u"version") &&
                        entrada.valor(u"nombre").toUpper() == QStringLiteral("SORTIVEX"))
                        documento.version = entrada.valor(u"version");
                } else if (nombre == QStringLiteral("NOVEDADES")) {
                    if (entrada.tiene(u"texto")) documento.novedades = SaltosCRLF(entrada.valor(u"texto"));
                }
            }
        }
    }
    return documento;
}

ComprobacionVersion ComprobarDocumentoVersion(const QByteArray& datos, const QString& versionActual,
                                              const QString& direccionWeb) {
    const DocumentoVersion documento = LeerDocumentoVersion(datos);
    ComprobacionVersion resultado;
    if (documento.codigoError != 0) {
        resultado.estado = EstadoVersion::ErrorDocumento;
        resultado.texto = TextoNoComprobada(QStringLiteral("Error de conexión"), documento.codigoError);
        return resultado;
    }
    resultado.novedades = documento.novedades;
    if (documento.version == versionActual) {
        resultado.estado = EstadoVersion::AlDia;
        resultado.texto = QStringLiteral("Usted ya tiene la última versión.") + Salto +
                          QStringLiteral("No hay nueva versión disponible.");
        return resultado;
    }
    // Sin entrada de este programa la versión leída queda vacía y también cuenta como distinta.
    resultado.estado = EstadoVersion::NuevaVersion;
    resultado.texto = QStringLiteral("Existe una nueva versión disponible") + Salto;
    if (!documento.version.isEmpty())
        resultado.texto += QStringLiteral("Nueva versión: ") + documento.version + Salto;
    resultado.texto += QStringLiteral("Consulte más información en ") + direccionWeb;
    return resultado;
}

QString TextoFalloRed(int numeroError) {
    // Los números de QNetworkReply::NetworkError (el motor no enlaza con la red: van por su valor).
    switch (numeroError) {
    case 1:
        return QStringLiteral("El servidor rechazó la conexión");
    case 2:
        return QStringLiteral("El servidor cortó la conexión");
    case 3:
        return QStringLiteral(
            "No se encuentra el servidor: no hay conexión a internet o la dirección no existe");
    case 4:
    case 5:
        return QStringLiteral("El servidor no respondió a tiempo");
    case 6:
        return QStringLiteral("No se pudo establecer una conexión segura con el servidor");
    case 7:
    case 8:
        return QStringLiteral("No hay conexión a internet");
    case 203:
        return QStringLiteral("El servidor no tiene el documento de versión");
    default:
        break;
    }
    if (numeroError >= 201 && numeroError < 300) return QStringLiteral("El servidor no entregó el documento");
    if (numeroError >= 401 && numeroError < 500) return QStringLiteral("El servidor tuvo un error");
    return QStringLiteral("Falló la red");
}

ComprobacionVersion FalloConexionVersion(int numeroError) {
    ComprobacionVersion resultado;
    resultado.estado = EstadoVersion::ErrorConexion;
    // El número solo no le dice nada al jugador: detrás, lo que pasó en palabras.
    resultado.texto = TextoNoComprobada(QStringLiteral("Error de conexión a internet"), numeroError) + Salto +
                      TextoFalloRed(numeroError) + QLatin1Char('.');
    return resultado;
}
