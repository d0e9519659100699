/*
 * Writes a multi-page A4 report to PDF at 300 dots per inch through one QPainter, moving a
 * vertical cursor y_ down the page. Every content method returns at once once fallo_ holds an
 * error, and calls asegurarSitio, which ends the page with its footer and, inside a table, repeats
 * the header on the new page. Drawing goes into fichero_ through SalidaConCola; terminar must be
 * called last: it closes the painter, appends the metadata and commits, and returns the error text
 * or an empty string. The free functions ask for the path, open the finished file and help build
 * table headers.
 */
#include "InformePdf.h"

#include "MetadatosPdf.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Version.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

namespace {

constexpr int Resolucion = 300;
constexpr double MargenMm = 18;
constexpr double PieMm = 10;

} // namespace

QString PedirRutaPdf(Interaccion& interaccion, const QString& titulo, const QString& nombrePropuesto) {
    QString ruta = interaccion.guardarFicheroConNombre(titulo, QStringLiteral("Documentos PDF (*.pdf)"),
                                                       nombrePropuesto);
    // Adds the extension only when there is none: "informe" becomes "informe.pdf", while
    // "informe.txt" stays as typed; a cancelled dialog stays empty.
    if (!ruta.isEmpty() && QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".pdf");
    return ruta;
}

// An empty fallo means the report was written; any other text is shown as the error.
void AbrirInformePdf(Interaccion& interaccion, const QString& ruta, const QString& fallo) {
    if (!fallo.isEmpty()) {
        interaccion.error(QStringLiteral("ERROR AL GENERAR EL INFORME EN PDF (") + fallo +
                          QStringLiteral(")"));
        return;
    }
    // Sin visor, el aviso dice dónde quedó, con la ruta para copiarla.
    if (!interaccion.abrirDocumento(ruta))
        interaccion.avisoConCopia(AvisoInformePdfSinVisor(), QDir::toNativeSeparators(ruta));
    else
        interaccion.ficheroEscrito(ruta);
}

QString AvisoInformePdfSinVisor() {
    return QStringLiteral("AVISO: El informe se ha guardado, pero no hay ninguna aplicación para abrirlo. "
                          "Está en:");
}

QStringList CabecerasConNumeros(const QString& primera, const QStringList& resto) {
    // "Números" followed by four empty headers: cabeceraTabla merges the empties, so the title
    // spans five number columns.
    return QStringList{primera, QStringLiteral("Números"), {}, {}, {}, {}} + resto;
}

QString CeldaNumero(int numero) {
    // Two digits with a leading zero: 7 gives "07".
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

InformePdf::InformePdf(const QString& ruta, const QString& titulo) : fichero_(ruta), titulo_(titulo) {
    // On an open failure only fallo_ is set; salida_ and escritor_ stay empty, and the fallo_
    // checks in the other methods keep them from being used.
    if (!fichero_.open(QIODevice::WriteOnly)) {
        fallo_ = fichero_.errorString();
        return;
    }
    salida_ = std::make_unique<SalidaConCola>(fichero_);
    escritor_ = std::make_unique<QPdfWriter>(salida_.get());
    escritor_->setResolution(Resolucion);
    escritor_->setPageSize(QPageSize(QPageSize::A4));
    // No page margins: all margins are drawn by hand from MargenMm.
    escritor_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    escritor_->setTitle(titulo);
    escritor_->setCreator(CreadorPdf());
    if (!pintor_.begin(escritor_.get())) {
        fallo_ = QStringLiteral("no se pudo empezar el PDF");
        return;
    }
    normal_ = QFont(QStringLiteral("DejaVu Sans"));
    normal_.setStyleHint(QFont::SansSerif);
    normal_.setPointSizeF(9.5);
    negrita_ = normal_;
    negrita_.setBold(true);
    tituloLetra_ = negrita_;
    tituloLetra_.setPointSizeF(15);
    fija_ = QFont(QStringLiteral("Courier New"));
    fija_.setStyleHint(QFont::Monospace);
    fija_.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
    fija_.setPointSizeF(9.5);
    // The page size in units at 300 dpi: A4, 210 mm wide, is about 2480 units.
    const QRect hoja = escritor_->pageLayout().fullRectPixels(Resolucion);
    alto_ = hoja.height();
    ancho_ = hoja.width();
    pagina_ = 1;
    y_ = mm(MargenMm);
    pintor_.setFont(tituloLetra_);
    const double altoTitulo = QFontMetricsF(tituloLetra_, escritor_.get()).height();
    pintor_.drawText(QRectF(mm(MargenMm), y_, ancho_ - 2 * mm(MargenMm), altoTitulo),
                     Qt::AlignLeft | Qt::AlignVCenter, titulo_);
    y_ += altoTitulo;
    pintor_.setFont(normal_);
    const double altoLinea = QFontMetricsF(normal_, escritor_.get()).height();
    pintor_.drawText(QRectF(mm(MargenMm), y_, ancho_ - 2 * mm(MargenMm), altoLinea),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     TituloPrograma() + QStringLiteral(" · ") + WebPrograma() + QStringLiteral(" · ") +
                         Formato::fecha(QDate::currentDate()));
    y_ += altoLinea + mm(2);
    pintor_.drawLine(QPointF(mm(MargenMm), y_), QPointF(ancho_ - mm(MargenMm), y_));
    y_ += mm(4);
}

// Ends a painter left active when terminar was not called.
InformePdf::~InformePdf() {
    // Sin terminar() no se guarda nada: QSaveFile descarta el fichero a medias.
    if (pintor_.isActive()) pintor_.end();
}

double InformePdf::mm(double milimetros) const {
    // Millimetres to page units: 18 mm gives 18 * 300 / 25.4, about 212.6.
    return milimetros * Resolucion / 25.4;
}

void InformePdf::pie() {
    pintor_.save();
    pintor_.setFont(normal_);
    pintor_.setPen(Qt::darkGray);
    // The footer sits inside the bottom margin, half of PieMm (5 mm) high, with the title on the
    // left and the page number on the right.
    const QRectF zona(mm(MargenMm), alto_ - mm(MargenMm), ancho_ - 2 * mm(MargenMm), mm(PieMm) / 2);
    pintor_.drawText(zona, Qt::AlignLeft | Qt::AlignVCenter, titulo_);
    pintor_.drawText(zona, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Página %1").arg(pagina_));
    pintor_.restore();
}

void InformePdf::nuevaPagina() {
    pie();
    // The footer is drawn before the page changes; a failure is kept in fallo_, which makes the
    // later calls do nothing.
    if (!escritor_->newPage()) fallo_ = QStringLiteral("no se pudo empezar una hoja nueva");
    ++pagina_;
    // Cleared so the next row sets its font again on the new page.
    letraActual_ = nullptr;
    y_ = mm(MargenMm);
    if (enTabla_) cabeceraTabla();
}

void InformePdf::asegurarSitio(double alto) {
    // Content must end above the bottom margin and the footer: on an A4 page of 3508 units that is
    // about 3508 - 212.6 - 118.1, roughly 3177.
    if (y_ + alto > alto_ - mm(MargenMm) - mm(PieMm)) nuevaPagina();
}

void InformePdf::apartado(const QString& texto) {
    if (!fallo_.isEmpty()) return;
    // Ends any table, so later page breaks do not repeat its header.
    enTabla_ = false;
    const double alto = QFontMetricsF(negrita_, escritor_.get()).height();
    y_ += mm(3);
    // Un título no se queda solo al pie de una hoja.
    asegurarSitio(alto * 3);
    pintor_.setFont(negrita_);
    letraActual_ = nullptr;
    pintor_.drawText(QRectF(mm(MargenMm), y_, ancho_ - 2 * mm(MargenMm), alto),
                     Qt::AlignLeft | Qt::AlignVCenter, texto);
    y_ += alto + mm(1.5);
}

void InformePdf::linea(const QString& texto, bool fija) {
    if (!fallo_.isEmpty()) return;
    enTabla_ = false;
    const QFont& letra = fija ? fija_ : normal_;
    const double alto = QFontMetricsF(letra, escritor_.get()).height();
    asegurarSitio(alto);
    pintor_.setFont(letra);
    letraActual_ = nullptr;
    pintor_.drawText(QRectF(mm(MargenMm), y_, ancho_ - 2 * mm(MargenMm), alto),
                     Qt::AlignLeft | Qt::AlignVCenter, texto);
    y_ += alto;
}

void InformePdf::lineasFijas(const QStringList& lineas) {
    if (!fallo_.isEmpty()) return;
    enTabla_ = false;
    QFont letra = fija_;
    // Finds the longest line and measures that many zeros in the fixed font; if it is wider than
    // the page, the size shrinks in proportion but not below 5 points. A line measuring 1.5 times
    // the space turns 9.5 points into about 6.3, for every line.
    int mayor = 0;
    for (const QString& texto : lineas)
        mayor = std::max(mayor, int(texto.size()));
    const double disponible = ancho_ - 2 * mm(MargenMm);
    const double ancho =
        QFontMetricsF(letra, escritor_.get()).horizontalAdvance(QString(mayor, QLatin1Char('0')));
    if (ancho > disponible) letra.setPointSizeF(std::max(5.0, letra.pointSizeF() * disponible / ancho));
    const double alto = QFontMetricsF(letra, escritor_.get()).height();
    for (const QString& texto : lineas) {
        asegurarSitio(alto);
        pintor_.setFont(letra);
        letraActual_ = nullptr;
        pintor_.drawText(QRectF(mm(MargenMm), y_, disponible, alto), Qt::AlignLeft | Qt::AlignVCenter, texto);
        y_ += alto;
    }
}

void InformePdf::espacio() {
    // No page check here; the next item's asegurarSitio moves to a new page if needed.
    y_ += mm(3);
}

void InformePdf::dibujo(double altoMm, const std::function<void(QPainter&, const QRect&)>& dibujar) {
    if (!fallo_.isEmpty()) return;
    enTabla_ = false;
    const double alto = mm(altoMm);
    asegurarSitio(alto);
    // The drawing gets a rectangle in page units; save and restore keep its pen and font changes
    // from leaking into the report.
    pintor_.save();
    pintor_.setFont(normal_);
    dibujar(pintor_, QRectF(mm(MargenMm), y_, ancho_ - 2 * mm(MargenMm), alto).toRect());
    pintor_.restore();
    letraActual_ = nullptr;
    y_ += alto;
}

void InformePdf::empezarTabla(const QStringList& cabeceras, const QList<double>& anchosMm) {
    if (!fallo_.isEmpty()) return;
    cabeceras_ = cabeceras;
    anchos_.clear();
    // Widths come in millimetres and are kept in page units.
    for (const double ancho : anchosMm)
        anchos_ << mm(ancho);
    enTabla_ = true;
    // The first row after a header is left unshaded.
    par_ = false;
    // Room for the header and about two more lines, so a header is not left alone at the foot of a
    // page.
    asegurarSitio(QFontMetricsF(negrita_, escritor_.get()).height() * 3);
    cabeceraTabla();
}

void InformePdf::cabeceraTabla() {
    const double alto = QFontMetricsF(negrita_, escritor_.get()).height() + mm(1.5);
    double x = mm(MargenMm);
    double total = 0;
    for (const double ancho : anchos_)
        total += ancho;
    pintor_.fillRect(QRectF(x, y_, total, alto), QColor(0xFF, 0xE0, 0xC0));
    pintor_.setFont(negrita_);
    letraActual_ = nullptr;
    // Una cabecera seguida de cabeceras vacías ocupa también sus columnas.
    for (int c = 0; c < cabeceras_.size() && c < anchos_.size();) {
        double ancho = anchos_[c];
        int siguiente = c + 1;
        for (; siguiente < cabeceras_.size() && siguiente < anchos_.size() && cabeceras_[siguiente].isEmpty();
             ++siguiente)
            ancho += anchos_[siguiente];
        pintor_.drawText(QRectF(x, y_, ancho, alto), Qt::AlignCenter, cabeceras_[c]);
        x += ancho;
        c = siguiente;
    }
    y_ += alto;
    pintor_.drawLine(QPointF(mm(MargenMm), y_), QPointF(mm(MargenMm) + total, y_));
}

void InformePdf::fila(const QStringList& celdas, const QList<bool>& negritas) {
    if (!fallo_.isEmpty()) return;
    // The metrics and row height are measured on the first row and reused for every later row.
    if (!medidasNormal_) {
        medidasNormal_.emplace(normal_, escritor_.get());
        medidasNegrita_.emplace(negrita_, escritor_.get());
        altoLetra_ = medidasNormal_->height();
        ascenso_ = medidasNormal_->ascent();
        altoFila_ = altoLetra_ + mm(0.8);
    }
    const double alto = altoFila_;
    asegurarSitio(alto);
    double x = mm(MargenMm);
    // Every other row gets a light grey band across the full table width.
    if (par_) {
        double total = 0;
        for (const double ancho : anchos_)
            total += ancho;
        pintor_.fillRect(QRectF(x, y_, total, alto), QColor(0xF4, 0xF4, 0xF4));
    }
    par_ = !par_;
    for (int c = 0; c < celdas.size() && c < anchos_.size(); ++c) {
        // Cambiar de letra en cada celda cuesta: solo cuando cambia.
        const QFont* letra = c < negritas.size() && negritas[c] ? &negrita_ : &normal_;
        if (letra != letraActual_) {
            pintor_.setFont(*letra);
            letraActual_ = letra;
        }
        // Texto en un punto, centrado con anchos ya medidos: mucho más rápido que maquetarlo en un
        // rectángulo, y una tabla puede tener cientos de miles de filas.
        const double medido =
            (letra == &negrita_ ? *medidasNegrita_ : *medidasNormal_).horizontalAdvance(celdas[c]);
        // Horizontal centre from the measured width; the baseline is the row top plus the vertical
        // centering plus the font's ascent.
        pintor_.drawText(QPointF(x + (anchos_[c] - medido) / 2, y_ + (alto - altoLetra_) / 2 + ascenso_),
                         celdas[c]);
        x += anchos_[c];
    }
    y_ += alto;
}

QString InformePdf::terminar() {
    // The last page gets its footer before the painter ends.
    if (fallo_.isEmpty() && pintor_.isActive()) {
        pie();
        if (!pintor_.end()) fallo_ = QStringLiteral("no se pudo terminar el PDF");
    }
    // Ends the painter even after a failure.
    if (pintor_.isActive()) pintor_.end();
    if (fallo_.isEmpty() && salida_) {
        // El autor y los demás metadatos, al final del PDF ya dibujado.
        const QByteArray metadatos = ActualizacionMetadatosPdf(salida_->cola(), salida_->escritos(), titulo_);
        if (metadatos.isEmpty() || fichero_.write(metadatos) != metadatos.size())
            fallo_ = QStringLiteral("no se pudieron escribir los datos del PDF");
    }
    // Commits only if every step went well; the error text is returned, or an empty string on
    // success.
    if (fallo_.isEmpty() && !fichero_.commit()) fallo_ = fichero_.errorString();
    return fallo_;
}
