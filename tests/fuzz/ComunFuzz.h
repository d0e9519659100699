// Lo común de los arneses de libFuzzer: un fichero temporal con la entrada, una interacción que solo
// cuenta y la parada con mensaje cuando un resultado no es el esperado (libFuzzer la guarda como fallo).
#pragma once

#include "nucleo/Interaccion.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define COMPROBAR(condicion)                                                                                 \
    do {                                                                                                     \
        if (!(condicion)) {                                                                                  \
            std::fprintf(stderr, "Resultado inesperado: %s (%s:%d)\n", #condicion, __FILE__, __LINE__);      \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// Escribe 'datos' en el fichero 'nombre' de la carpeta temporal del proceso y devuelve su ruta.
inline QString FicheroFuzz(const char* nombre, const QByteArray& datos) {
    static QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QLatin1String(nombre));
    QFile fichero(ruta);
    COMPROBAR(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
    COMPROBAR(fichero.write(datos) == datos.size());
    return ruta;
}

inline QByteArray Entrada(const std::uint8_t* datos, std::size_t largo) {
    return QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
}

// Sin ventanas ni diálogos: cuenta errores y avisos y responde No.
class InteraccionMuda : public Interaccion {
  public:
    void error(const QString&) override { ++errores; }
    void aviso(const QString&) override { ++avisos; }
    bool pregunta(const QString&) override { return false; }
    QString abrirFichero(const QString&, const QString&, int*) override { return {}; }
    QString guardarFichero(const QString&, const QString&, int*) override { return {}; }
    bool abrirDocumento(const QString&) override { return false; }
    int errores = 0;
    int avisos = 0;
};
