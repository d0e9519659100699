// Metadatos de los PDF del programa (boletos e informes): título, autor "Equipo de SORTIVEX" y creador
// "SORTIVEX <versión>". Qt 6.4 escribe el título y el creador pero no el autor: se ponen todos en un
// diccionario Info nuevo añadido al final del fichero (una actualización incremental, la forma que da el
// formato PDF de cambiar un documento sin reescribirlo).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

QString AutorPdf();   // "Equipo de SORTIVEX"
QString CreadorPdf(); // "SORTIVEX <versión>"

// Lo que hay que añadir a un PDF de 'longitud' bytes cuyo final es 'cola' (con su "trailer" y su
// "startxref") para que lleve estos metadatos; vacío si ese final no se entiende.
QByteArray ActualizacionMetadatosPdf(const QByteArray& cola, qint64 longitud, const QString& titulo);

// Lo mismo sobre un PDF ya escrito en 'ruta'. Vacío si fue bien, o el motivo.
QString PonerMetadatosPdf(const QString& ruta, const QString& titulo);

// Salida que pasa lo escrito a 'destino' y guarda el final: así se completa un PDF escrito con QSaveFile,
// que no se puede releer.
class SalidaConCola : public QIODevice {
  public:
    explicit SalidaConCola(QIODevice& destino);
    const QByteArray& cola() const { return cola_; }
    qint64 escritos() const { return escritos_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 cuantos) override;

  private:
    QIODevice& destino_;
    QByteArray cola_;
    qint64 escritos_ = 0;
};
