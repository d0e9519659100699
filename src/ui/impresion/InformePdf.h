// Informe en PDF hecho de piezas sencillas: título, líneas de texto y una tabla que repite su cabecera en
// cada hoja, con el pie "SORTIVEX" y el número de página. Se dibuja según llega (una tabla de cientos de
// miles de filas no se guarda en memoria) y se escribe con QSaveFile: o queda el PDF entero o nada.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Interaccion;
class QPdfWriter;
class SalidaConCola;

// Pide con el diálogo de guardar dónde dejar un PDF, proponiendo 'nombrePropuesto'; vacío si se cancela.
// Sin extensión se le pone ".pdf": si no, el visor no lo reconoce.
QString PedirRutaPdf(Interaccion& interaccion, const QString& titulo, const QString& nombrePropuesto);
// Tras escribir un informe en 'ruta': el fallo, si lo hubo, en un error; si no, lo abre con el visor del
// escritorio, y sin visor avisa de dónde quedó (AvisoInformePdfSinVisor, con la ruta para copiarla).
void AbrirInformePdf(Interaccion& interaccion, const QString& ruta, const QString& fallo);
QString AvisoInformePdfSinVisor();

// Cabeceras de una tabla con combinaciones: 'primera', una sola "Números" sobre las cinco columnas de
// números, y después 'resto'.
QStringList CabecerasConNumeros(const QString& primera, const QStringList& resto);
// Un número de una combinación en su celda: con dos cifras.
QString CeldaNumero(int numero);

class InformePdf {
  public:
    InformePdf(const QString& ruta, const QString& titulo);
    ~InformePdf();

    // Un título de apartado en negrita, con aire encima.
    void apartado(const QString& texto);
    // Una línea de texto; con 'fija', en letra de ancho fijo (los resúmenes alineados con espacios).
    void linea(const QString& texto, bool fija = false);
    // Líneas de ancho fijo (un informe tabulado con espacios), con la letra reducida lo justo para que
    // la más larga quepa en la hoja.
    void lineasFijas(const QStringList& lineas);
    void espacio();
    // Un dibujo a todo el ancho y de 'altoMm' de alto: 'dibujar' pinta dentro del marco que recibe, con la
    // letra normal del informe.
    void dibujo(double altoMm, const std::function<void(QPainter&, const QRect&)>& dibujar);
    // Empieza una tabla: cabeceras y ancho de cada columna en milímetros; una cabecera vacía deja que la
    // anterior ocupe también su columna.
    void empezarTabla(const QStringList& cabeceras, const QList<double>& anchosMm);
    // Una fila de la tabla; las celdas marcadas en 'negritas' (si las hay) van en negrita.
    void fila(const QStringList& celdas, const QList<bool>& negritas = {});

    // Cierra el PDF y lo deja en su sitio; vacío si todo fue bien, o la descripción del fallo.
    QString terminar();
    int paginas() const { return pagina_; }

  private:
    double mm(double milimetros) const;
    void asegurarSitio(double alto);
    void nuevaPagina();
    void pie();
    void cabeceraTabla();

    QSaveFile fichero_;
    std::unique_ptr<SalidaConCola> salida_;
    std::unique_ptr<QPdfWriter> escritor_;
    QPainter pintor_;
    QString titulo_;
    QString fallo_;
    QFont normal_, negrita_, fija_, tituloLetra_;
    double altoFila_ = 0, altoLetra_ = 0, ascenso_ = 0;
    std::optional<QFontMetricsF> medidasNormal_, medidasNegrita_;
    const QFont* letraActual_ = nullptr;
    double y_ = 0;
    double alto_ = 0;
    double ancho_ = 0;
    int pagina_ = 0;
    QStringList cabeceras_;
    QList<double> anchos_;
    bool enTabla_ = false;
    bool par_ = false;
};
