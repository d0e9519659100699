// Documento de versión que publica la web del programa: lo que dice de la última versión y de sus
// novedades, y el estado que ve el jugador al compararlo con la versión propia. Sin red: recibe los bytes.
#pragma once

#include "ArbolXML.h"

#include <QByteArray>
#include <QString>

// Un documento de versión es pequeño (unas pocas entradas): lo que pase de aquí no se lee.
constexpr qsizetype TamanoMaximoVersion = LimitesVersionXML.bytes;

struct DocumentoVersion {
    // Código del lector XML si el documento no se pudo leer; 0 si se leyó.
    int codigoError = 0;
    // Última versión publicada del programa; vacía si ninguna entrada es de este programa.
    QString version;
    // Novedades con saltos CR LF; vacías si no hay entrada de novedades.
    QString novedades;
};

DocumentoVersion LeerDocumentoVersion(const QByteArray& datos);

enum class EstadoVersion { NuevaVersion, AlDia, ErrorDocumento, ErrorConexion };

struct ComprobacionVersion {
    EstadoVersion estado = EstadoVersion::ErrorConexion;
    QString texto;     // lo que muestra la caja de estado
    QString novedades; // lo que muestra la caja de novedades
};

// Estado de la comprobación con el documento recibido, la versión propia y la dirección web del programa.
ComprobacionVersion ComprobarDocumentoVersion(const QByteArray& datos, const QString& versionActual,
                                              const QString& direccionWeb);
// Estado de una comprobación que no llegó a tener documento (sin conexión, petición rechazada, sin
// respuesta).
ComprobacionVersion FalloConexionVersion(int numeroError);
// Lo que pasó con la red, en palabras ("No se encuentra el servidor: ...").
QString TextoFalloRed(int numeroError);
