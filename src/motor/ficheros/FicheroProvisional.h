// Escritura segura para quien solo acepta un nombre de fichero (QPrinter no escribe en un QIODevice, así
// que no puede ir sobre QSaveFile): se escribe en un fichero provisional de la misma carpeta y, si todo
// fue bien, se pone en el sitio del destino de un solo golpe. Sin confirmar, el provisional se borra y el
// destino queda como estaba.
#pragma once

#include <QString>

class FicheroProvisional {
  public:
    explicit FicheroProvisional(const QString& destino);
    ~FicheroProvisional();
    FicheroProvisional(const FicheroProvisional&) = delete;
    FicheroProvisional& operator=(const FicheroProvisional&) = delete;

    // Dónde escribir; vacío si no se pudo crear, con el motivo en fallo().
    const QString& ruta() const { return ruta_; }
    const QString& fallo() const { return fallo_; }
    // Sustituye el destino por lo escrito; vacío si fue bien, o el motivo (el destino sigue como estaba y
    // el provisional se borra).
    QString confirmar();

  private:
    QString destino_;
    QString ruta_;
    QString fallo_;
};
