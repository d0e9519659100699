// Ficheros que elige el jugador o que llegan de fuera: se leen enteros solo si son ficheros normales (una
// tubería sin escritor bloquea al abrirla y un dispositivo puede no acabar nunca) y con un tope de bytes; a
// un dispositivo o una tubería se escribe directamente, nunca con un fichero temporal que lo reemplace.
#pragma once

#include <QByteArray>
#include <QString>

// Vacío si 'ruta' es un fichero normal (o un enlace a uno) o no existe; si no, por qué no se lee.
QString ComprobarFicheroNormal(const QString& ruta);

struct LecturaAcotada {
    QByteArray datos;
    QString error; // vacío si se leyó entero
    bool correcta() const { return error.isEmpty(); }
};

// Lee 'ruta' entero si es un fichero normal de 'maximo' bytes como mucho.
LecturaAcotada LeerFicheroAcotado(const QString& ruta, qint64 maximo);

// Existe y no es un fichero normal ni una carpeta: un dispositivo, una tubería o un conector.
bool EsFicheroEspecial(const QString& ruta);

// Escribe 'datos' en 'ruta' sin fichero temporal, comprobando cada escritura. Vacío si todo llegó; si no,
// la causa.
QString EscribirDirectamente(const QString& ruta, const QByteArray& datos);
