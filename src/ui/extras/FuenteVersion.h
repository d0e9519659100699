// Quién trae el documento de versión de la web. La ventana de versión no sabe de red: las pruebas le
// dan una fuente falsa y nunca salen a internet.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkReply;

struct RespuestaVersion {
    QByteArray datos;
    int error = 0; // número de error de la petición; 0 si llegó el documento
};

class FuenteVersion {
  public:
    using AlAcabar = std::function<void(const RespuestaVersion&)>;
    virtual ~FuenteVersion() = default;
    // Pide 'url' sin esperar. Al acabar (documento, error o tiempo agotado) llama una sola vez a
    // 'alAcabar', quizá antes de volver. Destruir la fuente abandona lo pendiente sin llamar.
    virtual void pedir(const QUrl& url, AlAcabar alAcabar) = 0;
};

// GET con QNetworkAccessManager, con un tiempo máximo para toda la petición y sin leer más de lo que un
// documento de versión puede ocupar.
class FuenteVersionRed : public QObject, public FuenteVersion {
    Q_OBJECT
  public:
    explicit FuenteVersionRed(int milisegundosMaximo = 15000, QObject* padre = nullptr);
    ~FuenteVersionRed() override;

    void pedir(const QUrl& url, AlAcabar alAcabar) override;

  private:
    void leer();
    void terminada();
    void agotada();
    void acabar(const RespuestaVersion& respuesta);
    void abandonar();

    QNetworkAccessManager red_;
    QNetworkReply* respuesta_ = nullptr;
    QTimer tiempo_;
    QByteArray datos_;
    AlAcabar alAcabar_;
};
