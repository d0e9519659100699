// Árbol de elementos de un documento XML, leído con QXmlStreamReader sin DTD ni entidades externas.
// Los nodos viven en un vector plano: ni la lectura ni el borrado recurren, por hondo que sea el fichero.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <utility>
#include <vector>

// Topes de un documento: lo que los pasen no es un fichero del programa y no se lee.
struct LimitesXML {
    qsizetype bytes;
    std::size_t elementos;
    int atributosPorElemento;
};
// Una base guardada (o un fichero de combinación) ocupa unos KB y unos cientos de elementos.
inline constexpr LimitesXML LimitesBaseXML{256 * 1024, 5000, 32};
// El documento de versión trae unas pocas entradas.
inline constexpr LimitesXML LimitesVersionXML{16 * 1024, 200, 32};

// De cada elemento se guarda solo lo que se usa: el nombre y los atributos que trae.
struct NodoXML {
    QString nombre;
    std::vector<std::pair<QString, QString>> atributos; // nombre y valor, en el orden del documento
    std::vector<int> hijos;                             // índices en ArbolXML::nodos, en orden

    bool tiene(QStringView atributo) const;
    // Valor del atributo; vacío si no está.
    QString valor(QStringView atributo) const;
};

class ArbolXML {
  public:
    // Lee 'datos'. Si el documento está mal formado, trae una DTD o pasa de los topes, el árbol queda
    // vacío y error() devuelve la descripción.
    void leer(const QByteArray& datos, const LimitesXML& limites = LimitesBaseXML);

    const std::vector<int>& raices() const { return raices_; }
    const NodoXML& nodo(int i) const { return nodos_[static_cast<std::size_t>(i)]; }
    bool vacio() const { return raices_.empty(); }
    bool hayError() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    // Código del lector (QXmlStreamReader::Error) del último error; 0 sin error.
    int codigoError() const { return codigoError_; }

  private:
    void leerTexto(class QXmlStreamReader& lector, const LimitesXML& limites);
    void fallar(const QString& descripcion);
    std::vector<NodoXML> nodos_;
    std::vector<int> raices_;
    QString error_;
    int codigoError_ = 0;
};

// Valor de atributo escapado para ir entre comillas simples o dobles.
QString EscaparAtributoXML(const QString& valor);
