#include "VistaPaginada.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <algorithm>
#include <climits>

namespace {

// Una línea en UTF-8; si no lo es, como los ficheros antiguos de un byte por carácter (Latin-1).
QString Decodificar(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

} // namespace

VistaPaginada::VistaPaginada(QWidget* padre) : QAbstractScrollArea(padre) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    indexador_.setInterval(0);
    connect(&indexador_, &QTimer::timeout, this, &VistaPaginada::indexarTrozo);
}

bool VistaPaginada::abrir(const QString& ruta) {
    indexador_.stop();
    fichero_.close();
    fichero_.setFileName(ruta);
    if (!fichero_.open(QIODevice::ReadOnly)) return false;
    tamano_ = fichero_.size();
    marcas_.clear();
    marcasLinea_.clear();
    lineas_ = indexado_ = inicioLinea_ = largoMaximo_ = 0;
    trasRetorno_ = false;
    inicioPendiente_ = true;
    primeraEnCache_ = -1;
    cache_.clear();
    // El primer trozo ya, para que la primera página se vea al abrir; el resto, a vueltas del bucle.
    indexarTrozo();
    if (!indiceCompleto()) indexador_.start();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    return true;
}

void VistaPaginada::indexarTodo() {
    while (!indiceCompleto() && fichero_.isOpen())
        indexarTrozo();
}

void VistaPaginada::nuevaLinea(std::int64_t inicio) {
    // Una marca cada Paso líneas, o antes si las líneas son largas: leer una página nunca obliga a
    // recorrer mucho más que ella.
    if (marcas_.empty() || lineas_ - marcasLinea_.back() >= Paso || inicio - marcas_.back() > 1024 * 1024) {
        marcas_.push_back(inicio);
        marcasLinea_.push_back(lineas_);
    }
    ++lineas_;
    inicioLinea_ = inicio;
}

void VistaPaginada::indexarTrozo() {
    if (!fichero_.isOpen() || indiceCompleto()) {
        indexador_.stop();
        return;
    }
    fichero_.seek(indexado_);
    const QByteArray trozo = fichero_.read(std::min<std::int64_t>(BytesPorVuelta, tamano_ - indexado_));
    if (trozo.isEmpty()) {
        // El fichero menguó mientras se leía: se da por acabado con lo que hay.
        tamano_ = indexado_;
    }
    const char* datos = trozo.constData();
    const std::int64_t base = indexado_;
    // Una línea acaba en "\n", "\r\n" o "\r" suelto, como los lee el lector de apuestas.
    for (qsizetype i = 0; i < trozo.size(); ++i) {
        const char c = datos[i];
        if (trasRetorno_) {
            trasRetorno_ = false;
            if (c == '\n') continue;
        }
        if (inicioPendiente_) {
            nuevaLinea(base + static_cast<std::int64_t>(i));
            inicioPendiente_ = false;
        }
        if (c == '\r' || c == '\n') {
            largoMaximo_ = std::max<std::int64_t>(largoMaximo_, base + i - inicioLinea_);
            inicioPendiente_ = true;
            trasRetorno_ = c == '\r';
        }
    }
    indexado_ += trozo.size();
    if (indiceCompleto()) {
        if (!inicioPendiente_) largoMaximo_ = std::max(largoMaximo_, tamano_ - inicioLinea_);
        indexador_.stop();
    }
    ajustarBarras();
    // La página a la vista puede haber cambiado si antes no había líneas bastantes.
    primeraEnCache_ = -1;
    viewport()->update();
    if (indiceCompleto()) Q_EMIT indiceAcabado();
}

QStringList VistaPaginada::leerLineas(std::int64_t desde, std::int64_t cuantas) {
    QStringList leidas;
    if (desde < 0 || desde >= lineas_ || cuantas <= 0 || !fichero_.isOpen()) return leidas;
    cuantas = std::min(cuantas, lineas_ - desde);
    // La última marca que no pasa de 'desde'.
    const auto marca = std::upper_bound(marcasLinea_.begin(), marcasLinea_.end(), desde) - 1;
    std::int64_t saltar = desde - *marca;
    std::int64_t posicion = marcas_[static_cast<std::size_t>(marca - marcasLinea_.begin())];
    QByteArray actual;
    bool trasRetorno = false;
    while (posicion < tamano_) {
        fichero_.seek(posicion);
        const QByteArray trozo = fichero_.read(64 * 1024);
        if (trozo.isEmpty()) break;
        posicion += trozo.size();
        for (const char c : trozo) {
            if (trasRetorno) {
                trasRetorno = false;
                if (c == '\n') continue;
            }
            if (c == '\r' || c == '\n') {
                trasRetorno = c == '\r';
                if (saltar > 0) {
                    --saltar;
                    continue;
                }
                leidas << Decodificar(actual);
                actual.clear();
                if (leidas.size() == cuantas) return leidas;
                continue;
            }
            if (saltar > 0) continue;
            if (actual.size() < LargoMaximo) {
                actual.append(c);
            } else if (leidas.size() + 1 == cuantas) {
                // La última que hace falta ya está entera hasta donde se enseña: no hace falta su final.
                leidas << Decodificar(actual);
                return leidas;
            }
        }
    }
    // La última línea del fichero, sin final de línea.
    if (saltar == 0 && leidas.size() < cuantas) leidas << Decodificar(actual);
    return leidas;
}

std::int64_t VistaPaginada::primeraVisible() const {
    return verticalScrollBar()->value();
}

int VistaPaginada::lineasPorPagina() const {
    return std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
}

void VistaPaginada::ajustarBarras() {
    const int pagina = lineasPorPagina();
    const std::int64_t maximo = std::max<std::int64_t>(0, lineas_ - pagina);
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<std::int64_t>(maximo, INT_MAX)));
    verticalScrollBar()->setPageStep(pagina);
    verticalScrollBar()->setSingleStep(1);
    const std::int64_t ancho = std::min<std::int64_t>(largoMaximo_, LargoMaximo) *
                                   fontMetrics().horizontalAdvance(QLatin1Char('0')) +
                               8;
    horizontalScrollBar()->setRange(0,
                                    static_cast<int>(std::max<std::int64_t>(0, ancho - viewport()->width())));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

void VistaPaginada::paintEvent(QPaintEvent*) {
    QPainter pintor(viewport());
    const std::int64_t primera = primeraVisible();
    const int pagina = lineasPorPagina() + 1;
    if (primera != primeraEnCache_ || cache_.size() < std::min<std::int64_t>(pagina, lineas_ - primera)) {
        cache_ = leerLineas(primera, pagina);
        primeraEnCache_ = primera;
    }
    const QFontMetrics medidas = fontMetrics();
    const int x = 4 - horizontalScrollBar()->value();
    int y = medidas.ascent();
    pintor.setPen(palette().color(QPalette::Text));
    for (const QString& linea : std::as_const(cache_)) {
        pintor.drawText(x, y, linea);
        y += medidas.lineSpacing();
    }
}

void VistaPaginada::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    ajustarBarras();
}

void VistaPaginada::scrollContentsBy(int, int) {
    viewport()->update();
}

void VistaPaginada::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->setValue(0);
        return;
    }
    if (evento->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    QAbstractScrollArea::keyPressEvent(evento);
}
