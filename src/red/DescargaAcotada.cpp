/*
 * Downloads one URL with Qt under limits on time, size and redirects, and hands the outcome to a
 * callback at most once per request. pedir drops any earlier request, checks the address, starts
 * the GET and arms a single-shot timer. readyRead feeds leer, which stops once the data passes the
 * byte limit. finished feeds terminada, which sorts HTTP and network failures from success. The
 * timeout, the size limit, failures and success all end in acabar, which releases the reply and
 * calls the callback. DescargarEsperando wraps this in a local event loop so it can be used
 * synchronously.
 */
#include "DescargaAcotada.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace {
// Las causas más corrientes en español, también en la línea de órdenes (que no carga la traducción de Qt).
QString CausaRed(const QNetworkReply& respuesta) {
    // Anything not listed falls back to Qt's own error text.
    switch (respuesta.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("el servidor rechaza la conexión");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("no se encuentra el servidor");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("demasiadas redirecciones");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("redirige de https a http");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("falla la conexión segura");
    default:
        return respuesta.errorString();
    }
}
} // namespace

DescargaAcotada::DescargaAcotada(QObject* padre) : QObject(padre) {
    // One timeout covers the whole download, not idle time between chunks.
    tiempo_.setSingleShot(true);
    connect(&tiempo_, &QTimer::timeout, this, [this] {
        acabar({DescargaSorteos::Estado::TiempoAgotado, {}, QStringLiteral("tiempo agotado")});
    });
}

DescargaAcotada::~DescargaAcotada() {
    // Releases any request still running without calling the callback.
    abandonar();
}

void DescargaAcotada::pedir(const QUrl& url, const LimitesDescarga& limites, AlAcabar alAcabar) {
    // An earlier request is abandoned, and its callback is replaced at the next step without ever
    // being called.
    abandonar();
    datos_.clear();
    limites_ = limites;
    alAcabar_ = std::move(alAcabar);
    const QString esquema = url.scheme().toLower();
    // With a bad address acabar runs, and the callback fires, before pedir returns.
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QStringLiteral("http") && esquema != QStringLiteral("https"))) {
        acabar({DescargaSorteos::Estado::DireccionNoValida, {}, url.toString()});
        return;
    }
    QNetworkRequest peticion(url);
    // The cache is bypassed, and redirects that go from https to http are refused; CausaRed
    // reports that case as InsecureRedirectError.
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    peticion.setMaximumRedirectsAllowed(limites.redirecciones);
    respuesta_ = red_.get(peticion);
    // Por trozos: una respuesta desmesurada no llega a entrar entera en memoria.
    respuesta_->setReadBufferSize(64 * 1024);
    connect(respuesta_, &QNetworkReply::readyRead, this, &DescargaAcotada::leer);
    connect(respuesta_, &QNetworkReply::finished, this, &DescargaAcotada::terminada);
    tiempo_.start(limites.milisegundos);
}

void DescargaAcotada::leer() {
    // Un tamaño anunciado de más ya basta para no seguir.
    const QVariant anunciado = respuesta_->header(QNetworkRequest::ContentLengthHeader);
    datos_ += respuesta_->readAll();
    if (datos_.size() > limites_.bytes || (anunciado.isValid() && anunciado.toLongLong() > limites_.bytes))
        acabar({DescargaSorteos::Estado::Demasiado, {}, {}});
}

void DescargaAcotada::terminada() {
    const int http = respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 means no HTTP status was set. For example, 404 or 410 gives NoEncontrada with
    // "HTTP 404"; 500 gives SinConexion with "HTTP 500". A network error with no status gets
    // CausaRed's text instead.
    if (respuesta_->error() != QNetworkReply::NoError || (http != 0 && http != 200)) {
        const bool noEsta =
            http == 404 || http == 410 || respuesta_->error() == QNetworkReply::ContentNotFoundError;
        const QString detalle = http != 0 ? QStringLiteral("HTTP %1").arg(http) : CausaRed(*respuesta_);
        acabar({noEsta ? DescargaSorteos::Estado::NoEncontrada : DescargaSorteos::Estado::SinConexion,
                {},
                detalle});
        return;
    }
    // leer picks up the last bytes. If they pass the limit, leer has already finished the request
    // and cleared respuesta_, so Hecha is not reported.
    leer();
    if (respuesta_) acabar({DescargaSorteos::Estado::Hecha, datos_, {}});
}

void DescargaAcotada::acabar(const DescargaSorteos& descarga) {
    // The result argument is a separate object built before the call, so clearing datos_ here does
    // not empty it.
    abandonar();
    datos_.clear();
    // Se toma antes de llamar: quien recibe puede pedir otra vez desde la propia llamada.
    const AlAcabar alAcabar = std::exchange(alAcabar_, nullptr);
    if (alAcabar) alAcabar(descarga);
}

void DescargaAcotada::abandonar() {
    // Stopping the timer keeps a late timeout from reporting a request that has already ended.
    tiempo_.stop();
    if (!respuesta_) return;
    QNetworkReply* respuesta = std::exchange(respuesta_, nullptr);
    // Desconectada antes de abortar: abortar emite 'finished' en el acto.
    respuesta->disconnect(this);
    respuesta->abort();
    // Deleted later rather than now, because this can run inside the reply's own readyRead or
    // finished handler.
    respuesta->deleteLater();
}

DescargaSorteos DescargarEsperando(const QUrl& url, const LimitesDescarga& limites) {
    DescargaAcotada descarga;
    QEventLoop bucle;
    DescargaSorteos resultado;
    bool acabada = false;
    descarga.pedir(url, limites, [&](const DescargaSorteos& d) {
        resultado = d;
        acabada = true;
        bucle.quit();
    });
    // The flag skips exec when the callback already ran inside pedir, as with a bad address.
    // Otherwise the loop would start with nothing left to quit it.
    if (!acabada) bucle.exec();
    return resultado;
}
