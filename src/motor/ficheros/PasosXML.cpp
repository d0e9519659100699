#include "PasosXML.h"

#include <QStringList>

bool PasosXML::atributo(const NodoXML& n, const QString& nombre, QString& valor) {
    if (!n.atributos.hasAttribute(nombre)) {
        falla(QStringLiteral("Falta el atributo ") + nombre + QStringLiteral(" en ") + n.nombre);
        return false;
    }
    valor = n.atributos.value(nombre).toString();
    return true;
}

bool PasosXML::entero(const QString& texto, const NodoXML& n, int& valor) {
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    if (!ok) falla(QStringLiteral("Valor no numérico '") + texto + QStringLiteral("' en ") + n.nombre);
    return ok;
}

bool PasosXML::dentro(int valor, int minimo, int maximo, const NodoXML& n) {
    if (valor >= minimo && valor <= maximo) return true;
    falla(QStringLiteral("Valor fuera de rango ") + QString::number(valor) + QStringLiteral(" en ") +
          n.nombre);
    return false;
}

bool PasosXML::enteroEn(const NodoXML& n, const QString& nombre, int minimo, int maximo, int& valor) {
    QString texto;
    return atributo(n, nombre, texto) && entero(texto, n, valor) && dentro(valor, minimo, maximo, n);
}

void PasosXML::lista(const NodoXML& n, const QString& nombre, bool saltarBlancos,
                     const std::function<void(int)>& usar) {
    QString texto;
    if (!atributo(n, nombre, texto)) return;
    if (texto.isEmpty() || (saltarBlancos && texto.trimmed().isEmpty())) return;
    for (const QString& miembro : texto.split(QLatin1Char(','))) {
        int valor = 0;
        if (entero(miembro, n, valor)) usar(valor);
    }
}

void PasosXML::aciertos(const NodoXML& n, const QString& nombre, ConjuntoAciertos& conjunto,
                        bool saltarBlancos) {
    lista(n, nombre, saltarBlancos, [&](int v) {
        if (dentro(v, 0, 5, n)) conjunto[static_cast<std::size_t>(v)] = 1;
    });
}

void PasosXML::numeros(const NodoXML& n, const QString& nombre, bool saltarBlancos,
                       ConjuntoNumeros& conjunto) {
    lista(n, nombre, saltarBlancos, [&](int v) {
        if (dentro(v, 1, 54, n)) conjunto[static_cast<std::size_t>(v)] = 1;
    });
}

void PasosXML::figuras(const NodoXML& n, const QString& nombre, ConjuntoFiguras& figuras) {
    QString texto;
    if (!atributo(n, nombre, texto) || texto.isEmpty()) return;
    // El miembro k es el byte de la figura k, también cuando otro miembro no es un número.
    const QStringList miembros = texto.split(QLatin1Char(','));
    for (qsizetype k = 1; k <= miembros.size(); ++k) {
        int valor = 0;
        if (!entero(miembros[k - 1], n, valor)) continue;
        if (k > 7) {
            falla(QStringLiteral("Más de siete figuras en ") + n.nombre);
            break;
        }
        if (dentro(valor, 0, 1, n)) figuras[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(valor);
    }
}
