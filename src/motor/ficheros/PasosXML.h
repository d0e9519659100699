// Pasos tolerantes de la lectura de una base: cada paso que falla se salta y deja su descripción como
// último fallo de la sección, que AnotarErrorXML informa al cerrarla.
#pragma once

#include "ArbolXML.h"
#include "filtros/AjustesFiltros.h"

#include <QString>
#include <functional>
#include <utility>

class PasosXML {
  public:
    explicit PasosXML(const ArbolXML& arbol) : arbol_(arbol) {}

    const NodoXML& nodo(int i) const { return arbol_.nodo(i); }
    static QString Nombre(const NodoXML& n) { return n.nombre.toUpper(); }

    // Lee el atributo 'nombre' (escrito exactamente así); si falta, falla.
    bool atributo(const NodoXML& n, const QString& nombre, QString& valor);
    // Número entero de 'texto' (se admiten blancos alrededor); si no lo es, falla.
    bool entero(const QString& texto, const NodoXML& n, int& valor);
    // Atributo entero dentro de [minimo, maximo]; si no, falla.
    bool enteroEn(const NodoXML& n, const QString& nombre, int minimo, int maximo, int& valor);
    bool dentro(int valor, int minimo, int maximo, const NodoXML& n);

    // Lista de enteros separados por ",": cada miembro que sea un número se entrega a 'usar'.
    // Con 'saltarBlancos', un texto de solo blancos no da nada ni falla. Una lista de más de 54
    // miembros falla y de ella solo se usan los 54 primeros.
    void lista(const NodoXML& n, const QString& nombre, bool saltarBlancos,
               const std::function<void(int)>& usar);
    void aciertos(const NodoXML& n, const QString& nombre, ConjuntoAciertos& conjunto,
                  bool saltarBlancos = true);
    void numeros(const NodoXML& n, const QString& nombre, bool saltarBlancos, ConjuntoNumeros& conjunto);
    void figuras(const NodoXML& n, const QString& nombre, ConjuntoFiguras& figuras);

    // Entrega a 'usar' cada miembro (contando desde 1) hasta 'maximo'; si hay más, falla y devuelve false.
    bool miembros(const NodoXML& n, const QString& texto, int maximo,
                  const std::function<void(int, QStringView)>& usar);

    void falla(const QString& descripcion) { fallo = descripcion; }
    // Devuelve el último fallo y lo borra.
    QString tomarFallo() { return std::exchange(fallo, QString()); }

    QString fallo;

  private:
    const ArbolXML& arbol_;
};
