// Quién trae el documento de versión de la web. La ventana de versión no sabe de red: las pruebas le
// dan una fuente falsa y nunca salen a internet.
#pragma once

#include "DescargaAcotada.h"

#include <QByteArray>
#include <QUrl>
#include <functional>

struct RespuestaVersion {
    QByteArray datos;
    int error = 0; // número de error de la petición; 0 si llegó el documento
    // El documento pasaba del tope: se cortó sin leerlo entero y no hay nada que leer.
    bool demasiado = false;
};

class FuenteVersion {
  public:
    using AlAcabar = std::function<void(const RespuestaVersion&)>;
    virtual ~FuenteVersion() = default;
    // Pide 'url' sin esperar. Al acabar (documento, error o tiempo agotado) llama una sola vez a
    // 'alAcabar', quizá antes de volver. Destruir la fuente abandona lo pendiente sin llamar.
    virtual void pedir(const QUrl& url, AlAcabar alAcabar) = 0;
};

// La misma descarga acotada que trae los sorteos, con el tope de tamaño de un documento de versión.
class FuenteVersionRed : public FuenteVersion {
  public:
    explicit FuenteVersionRed(int milisegundosMaximo = 15000);

    void pedir(const QUrl& url, AlAcabar alAcabar) override;

  private:
    DescargaAcotada descarga_;
    LimitesDescarga limites_;
};
