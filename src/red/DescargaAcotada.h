// Un GET con topes, para traer un fichero pequeño de la web sin bloquear a nadie: tiempo máximo de toda la
// petición, bytes (se corta en cuanto se pasa, sin esperar al final) y redirecciones (nunca de https a
// http); solo direcciones http y https.
#pragma once

#include "historico/ActualizacionSorteos.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkReply;

class DescargaAcotada : public QObject {
    Q_OBJECT
  public:
    using AlAcabar = std::function<void(const DescargaSorteos&)>;
    explicit DescargaAcotada(QObject* padre = nullptr);
    // Abandona lo pendiente sin llamar.
    ~DescargaAcotada() override;

    // Pide 'url' sin esperar; al acabar llama una sola vez a 'alAcabar', quizá antes de volver.
    void pedir(const QUrl& url, const LimitesDescarga& limites, AlAcabar alAcabar);
    bool pidiendo() const { return respuesta_ != nullptr; }

  private:
    void leer();
    void terminada();
    void acabar(const DescargaSorteos& descarga);
    void abandonar();

    QNetworkAccessManager red_;
    QNetworkReply* respuesta_ = nullptr;
    QTimer tiempo_;
    LimitesDescarga limites_;
    QByteArray datos_;
    AlAcabar alAcabar_;
};

// Lo mismo esperando con un bucle de eventos propio: para la línea de órdenes.
DescargaSorteos DescargarEsperando(const QUrl& url, const LimitesDescarga& limites);
