#include "FuenteVersion.h"

#include "ficheros/VersionRemota.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

FuenteVersionRed::FuenteVersionRed(int milisegundosMaximo, QObject* padre) : QObject(padre) {
    tiempo_.setSingleShot(true);
    tiempo_.setInterval(milisegundosMaximo);
    connect(&tiempo_, &QTimer::timeout, this, &FuenteVersionRed::agotada);
}

FuenteVersionRed::~FuenteVersionRed() {
    abandonar();
}

void FuenteVersionRed::pedir(const QUrl& url, AlAcabar alAcabar) {
    abandonar();
    datos_.clear();
    alAcabar_ = std::move(alAcabar);
    QNetworkRequest peticion(url);
    // Siempre la versión publicada ahora, nunca una copia guardada.
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    respuesta_ = red_.get(peticion);
    // Por trozos: una respuesta desmesurada no llega a entrar entera en memoria.
    respuesta_->setReadBufferSize(64 * 1024);
    connect(respuesta_, &QNetworkReply::readyRead, this, &FuenteVersionRed::leer);
    connect(respuesta_, &QNetworkReply::finished, this, &FuenteVersionRed::terminada);
    tiempo_.start();
}

void FuenteVersionRed::leer() {
    datos_ += respuesta_->readAll();
    // Lo que pasa del tope ya no es un documento de versión: se corta aquí y quien lo lea lo rechaza.
    if (datos_.size() > TamanoMaximoVersion) acabar({datos_, 0});
}

void FuenteVersionRed::terminada() {
    if (respuesta_->error() != QNetworkReply::NoError) {
        acabar({{}, static_cast<int>(respuesta_->error())});
        return;
    }
    leer();
    if (respuesta_) acabar({datos_, 0});
}

void FuenteVersionRed::agotada() {
    acabar({{}, static_cast<int>(QNetworkReply::TimeoutError)});
}

void FuenteVersionRed::acabar(const RespuestaVersion& respuesta) {
    abandonar();
    datos_.clear();
    // Se toma antes de llamar: quien recibe puede pedir otra vez desde la propia llamada.
    const AlAcabar alAcabar = std::exchange(alAcabar_, nullptr);
    if (alAcabar) alAcabar(respuesta);
}

void FuenteVersionRed::abandonar() {
    tiempo_.stop();
    if (!respuesta_) return;
    QNetworkReply* respuesta = std::exchange(respuesta_, nullptr);
    // Desconectada antes de abortar: abortar emite 'finished' en el acto.
    respuesta->disconnect(this);
    respuesta->abort();
    respuesta->deleteLater();
}
