/*
 * Implements the tolerant reading steps: a check that fails records its description with falla and
 * returns false, or skips the bad value. falla overwrites the previous description, so only the
 * last one survives until tomarFallo. enteroEn chains atributo, entero and dentro with &&, so the
 * first failing step stops the rest and its message is the one kept. lista builds on miembros to
 * split a comma list, and aciertos, numeros and figuras set bytes in fixed-size sets, leaving
 * alone any entry whose value was rejected.
 */
#include "PasosXML.h"

namespace {
// La lista más larga de un fichero del programa son los 54 números.
constexpr int MiembrosMaximos = 54;
} // namespace

// The name must match exactly; if the attribute is missing, 'valor' is left unchanged.
bool PasosXML::atributo(const NodoXML& n, const QString& nombre, QString& valor) {
    if (!n.tiene(nombre)) {
        falla(QStringLiteral("Falta el atributo ") + nombre + QStringLiteral(" en ") + n.nombre);
        return false;
    }
    valor = n.valor(nombre);
    return true;
}

// QString::toInt sets 'valor' to 0 on failure, so callers must look at the returned flag and not
// at the value.
bool PasosXML::entero(const QString& texto, const NodoXML& n, int& valor) {
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    if (!ok) falla(QStringLiteral("Valor no numérico '") + texto + QStringLiteral("' en ") + n.nombre);
    return ok;
}

// Both bounds are inclusive: dentro(5, 0, 5) passes and dentro(6, 0, 5) fails.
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

bool PasosXML::miembros(const NodoXML& n, const QString& texto, int maximo,
                        const std::function<void(int, QStringView)>& usar) {
    // Se recorre sin partir el texto entero: de una lista desmesurada solo se miran los primeros miembros.
    int k = 0;
    // tokenize keeps empty parts by default, so "1,,2" gives three members, and the empty one then
    // fails in entero.
    for (const QStringView miembro : QStringView(texto).tokenize(u',')) {
        // The count is checked before 'usar', so the first 'maximo' members are already delivered
        // when the next one stops the loop with a failure.
        if (++k > maximo) {
            falla(QStringLiteral("Lista de más de %1 miembros en ").arg(maximo) + n.nombre);
            return false;
        }
        usar(k, miembro);
    }
    return true;
}

void PasosXML::lista(const NodoXML& n, const QString& nombre, bool saltarBlancos,
                     const std::function<void(int)>& usar) {
    QString texto;
    if (!atributo(n, nombre, texto)) return;
    // An empty attribute never fails. With saltarBlancos, "  " returns quietly; without it, "  "
    // becomes one member that fails as non-numeric.
    if (texto.isEmpty() || (saltarBlancos && texto.trimmed().isEmpty())) return;
    miembros(n, texto, MiembrosMaximos, [&](int, QStringView miembro) {
        int valor = 0;
        // A non-numeric member records a failure, but the rest of the list is still read.
        if (entero(miembro.toString(), n, valor)) usar(valor);
    });
}

void PasosXML::aciertos(const NodoXML& n, const QString& nombre, ConjuntoAciertos& conjunto,
                        bool saltarBlancos) {
    lista(n, nombre, saltarBlancos, [&](int v) {
        // Values outside 0..5 only record a failure, so the index always lands inside the six
        // bytes.
        if (dentro(v, 0, 5, n)) conjunto[static_cast<std::size_t>(v)] = 1;
    });
}

void PasosXML::numeros(const NodoXML& n, const QString& nombre, bool saltarBlancos,
                       ConjuntoNumeros& conjunto) {
    lista(n, nombre, saltarBlancos, [&](int v) {
        // Numbers outside 1..54 record a failure and leave the set untouched.
        if (dentro(v, 1, 54, n)) conjunto[static_cast<std::size_t>(v)] = 1;
    });
}

void PasosXML::figuras(const NodoXML& n, const QString& nombre, ConjuntoFiguras& figuras) {
    QString texto;
    if (!atributo(n, nombre, texto) || texto.isEmpty()) return;
    // El miembro k es el byte de la figura k, también cuando otro miembro no es un número.
    bool sobran = false;
    // Member k goes to byte k, so byte 0 is never written: "1,0,1" sets bytes 1..3 to 1, 0 and 1.
    miembros(n, texto, MiembrosMaximos, [&](int k, QStringView miembro) {
        int valor = 0;
        if (sobran || !entero(miembro.toString(), n, valor)) return;
        // After the first numeric member past seven, sobran silences every later member, so a
        // ten-member list records a single failure.
        if (k > 7) {
            falla(QStringLiteral("Más de siete figuras en ") + n.nombre);
            sobran = true;
            return;
        }
        if (dentro(valor, 0, 1, n)) figuras[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(valor);
    });
}
