#include "SalidaSegura.h"

#include "Argumentos.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Identidad {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
};

// Dispositivo y nodo: dos rutas (o un enlace, o un enlace duro) son el mismo fichero si coinciden.
bool IdentidadDe(const QString& ruta, Identidad& identidad) {
    struct stat datos {};
    if (ruta.isEmpty() || ::stat(QFile::encodeName(ruta).constData(), &datos) != 0) return false;
    identidad = {datos.st_dev, datos.st_ino};
    return true;
}

bool IdentidadSalidaEstandar(Identidad& identidad) {
    struct stat datos {};
    // Solo cuenta una salida redirigida a un fichero normal; un terminal o una tubería no son entradas.
    if (::fstat(STDOUT_FILENO, &datos) != 0 || !S_ISREG(datos.st_mode)) return false;
    identidad = {datos.st_dev, datos.st_ino};
    return true;
}

} // namespace

bool EscribirSalidaEstandar(const QByteArray& datos, QString& error) {
    const char* p = datos.constData();
    qsizetype quedan = datos.size();
    while (quedan > 0) {
        const ssize_t escritos = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(quedan));
        if (escritos < 0) {
            if (errno == EINTR) continue;
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        p += escritos;
        quedan -= escritos;
    }
    return true;
}

QStringList EntradasDeOrden(const Orden& orden) {
    QStringList entradas{orden.fichero};
    if (!orden.apuestas.isEmpty()) entradas << orden.apuestas;
    // El histórico que leen (o cambian) las órdenes de historico.
    if (orden.tipo == Orden::Tipo::Historico)
        entradas << (orden.sorteos.isEmpty() ? RutaHistorico() : orden.sorteos);
    return entradas;
}

namespace {

QString Choque(const Identidad& salida, const QString& nombreSalida, const QStringList& entradas) {
    for (const QString& entrada : entradas) {
        Identidad otra;
        if (IdentidadDe(entrada, otra) && otra.dispositivo == salida.dispositivo && otra.nodo == salida.nodo)
            return QStringLiteral("%1 es el fichero de entrada %2: no se escribe encima de él")
                .arg(nombreSalida, entrada);
    }
    return {};
}

} // namespace

QString SalidaQueEsEntrada(const Orden& orden) {
    if (orden.salida.isEmpty()) return SalidaEstandarQueEsEntrada(EntradasDeOrden(orden));
    Identidad salida;
    if (!IdentidadDe(orden.salida, salida)) return {}; // aún no existe: no puede ser una entrada
    return Choque(salida, QStringLiteral("--salida ") + orden.salida, EntradasDeOrden(orden));
}

QString SalidaEstandarQueEsEntrada(const QStringList& entradas) {
    Identidad salida;
    if (!IdentidadSalidaEstandar(salida)) return {};
    return Choque(salida, QStringLiteral("la salida estándar"), entradas);
}
