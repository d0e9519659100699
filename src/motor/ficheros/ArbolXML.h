// Árbol de elementos de un documento XML, leído con QXmlStreamReader sin DTD ni entidades externas.
// Los nodos viven en un vector plano: ni la lectura ni el borrado recurren, por hondo que sea el fichero.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <vector>

struct NodoXML {
    QString nombre;
    QXmlStreamAttributes atributos;
    std::vector<int> hijos; // índices en ArbolXML::nodos, en el orden del documento
};

class ArbolXML {
  public:
    // Lee 'datos'. Si el documento está mal formado, trae una DTD o es desmesurado, el árbol queda
    // vacío y error() devuelve la descripción.
    void leer(const QByteArray& datos);

    const std::vector<int>& raices() const { return raices_; }
    const NodoXML& nodo(int i) const { return nodos_[static_cast<std::size_t>(i)]; }
    bool vacio() const { return raices_.empty(); }
    bool hayError() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    // Código del lector (QXmlStreamReader::Error) del último error; 0 sin error.
    int codigoError() const { return codigoError_; }

  private:
    void leerTexto(class QXmlStreamReader& lector);
    std::vector<NodoXML> nodos_;
    std::vector<int> raices_;
    QString error_;
    int codigoError_ = 0;
};

// Valor de atributo escapado para ir entre comillas simples o dobles.
QString EscaparAtributoXML(const QString& valor);
