// Compone "ayudaSORTIVEX.pdf" a partir de los capítulos en Markdown del manual: portada, índice con los
// números de página de cada capítulo y sección, páginas A4 con pie y números, y las capturas de las
// ventanas que deja capturas-manual. Usa Qt (QTextDocument y QPdfWriter) y, para el autor, los metadatos
// de los demás PDF del programa.
//
// Uso: manual-pdf --salida FICHERO.pdf --imagenes CARPETA --version TEXTO capitulo.md...
#include "SinPantalla.h"
#include "impresion/MetadatosPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextStream>
#include <QTextTable>
#include <cmath>
#include <memory>

namespace {

const QColor ColorTitulos(140, 45, 0);
const QColor ColorTenue(110, 110, 110);
const QString FamiliaTexto = QStringLiteral("DejaVu Sans");
const QString FamiliaFija = QStringLiteral("DejaVu Sans Mono");
// Los márgenes de los párrafos se dan en puntos; el PDF mide en sus propios puntos por pulgada.
qreal PuntosADispositivo = 1.0;
// Margen interior de cada página del texto, en puntos.
constexpr qreal MargenPagina = 4;
qreal pt(qreal puntos) {
    return puntos * PuntosADispositivo;
}
// Los bordes, rellenos y márgenes de tablas y marcos, en cambio, van en píxeles de pantalla (96 por
// pulgada), que la disposición del texto escala ella misma al PDF.
qreal px96(qreal puntos) {
    return puntos * 96.0 / 72.0;
}

struct Titulo {
    int nivel;
    QString texto;
    int pagina; // desde 0 dentro del contenido
};

struct Pagina {
    int resolucion;  // puntos por pulgada del PDF
    QRectF cuerpo;   // zona del texto en la página
    QSizeF tamano;   // página entera
    qreal alturaPie; // línea base del pie, desde arriba

    qreal mm(qreal milimetros) const { return milimetros * resolucion / 25.4; }
};

QTextStream& Error() {
    static QTextStream salida(stderr);
    return salida;
}

void PonerFormato(QTextDocument& documento, int desde, int hasta, const QTextCharFormat& formato) {
    QTextCursor cursor(&documento);
    cursor.setPosition(desde);
    cursor.setPosition(hasta, QTextCursor::KeepAnchor);
    cursor.setCharFormat(formato);
}

// Títulos con tamaño y color propios, y cada capítulo (nivel 1) en una página nueva.
void DarFormatoTitulos(QTextDocument& documento) {
    bool primero = true;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        const int nivel = bloque.blockFormat().headingLevel();
        if (nivel == 0) continue;
        QTextBlockFormat formatoBloque = bloque.blockFormat();
        const qreal puntos = nivel == 1 ? 20 : nivel == 2 ? 14 : 11.5;
        formatoBloque.setTopMargin(pt(nivel == 1 ? 0 : nivel == 2 ? 12 : 8));
        formatoBloque.setBottomMargin(pt(nivel == 1 ? 12 : 5));
        if (nivel == 1 && !primero) formatoBloque.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (nivel == 1) primero = false;
        QTextCursor(bloque).setBlockFormat(formatoBloque);
        QList<std::pair<int, int>> tramos;
        for (auto it = bloque.begin(); !it.atEnd(); ++it)
            tramos.append({it.fragment().position(), it.fragment().position() + it.fragment().length()});
        for (const auto& [desde, hasta] : tramos) {
            QTextCharFormat formato;
            formato.setFontFamilies({FamiliaTexto});
            formato.setFontPointSize(puntos);
            formato.setFontWeight(QFont::Bold);
            formato.setForeground(ColorTitulos);
            PonerFormato(documento, desde, hasta, formato);
        }
    }
}

bool EsCodigo(const QTextBlock& bloque) {
    if (!bloque.isValid()) return false;
    const QTextBlockFormat formato = bloque.blockFormat();
    return formato.hasProperty(QTextFormat::BlockCodeFence) || formato.nonBreakableLines();
}

// La letra de los bloques de código; uno que no cabe a lo ancho se encoge, hasta la mínima.
constexpr qreal LetraCodigo = 8.5;
constexpr qreal LetraCodigoMinima = 7;

// Bloques de código con letra fija y fondo gris; párrafos con algo de aire.
void DarFormatoBloques(QTextDocument& documento) {
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        QTextBlockFormat formato = bloque.blockFormat();
        if (formato.headingLevel() != 0) continue;
        if (QTextCursor(bloque).currentTable()) {
            formato.setTopMargin(0);
            formato.setBottomMargin(0);
            formato.setLineHeight(100, QTextBlockFormat::SingleHeight);
            QTextCursor(bloque).setBlockFormat(formato);
        } else if (formato.hasProperty(QTextFormat::BlockCodeFence) || formato.nonBreakableLines()) {
            formato.setBackground(QColor(242, 242, 242));
            formato.setLeftMargin(pt(6));
            // Aire antes de la primera línea del bloque y después de la última.
            formato.setTopMargin(EsCodigo(bloque.previous()) ? 0 : pt(2));
            formato.setBottomMargin(EsCodigo(bloque.next()) ? 0 : pt(6));
            QTextCursor(bloque).setBlockFormat(formato);
            QTextCharFormat letra;
            letra.setFontFamilies({FamiliaFija});
            letra.setFontPointSize(LetraCodigo);
            QTextCursor cursor(bloque);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(letra);
        } else if (QTextList* lista = bloque.textList()) {
            // Aire tras el último elemento de cada lista.
            if (lista->itemNumber(bloque) == lista->count() - 1) {
                formato.setBottomMargin(pt(5));
                QTextCursor(bloque).setBlockFormat(formato);
            }
        } else {
            formato.setBottomMargin(pt(5));
            formato.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            QTextCursor(bloque).setBlockFormat(formato);
        }
    }
}

// Tablas con filete fino y la primera fila sombreada.
void DarFormatoTablas(QTextFrame* marco) {
    for (QTextFrame* hijo : marco->childFrames()) {
        if (auto* tabla = qobject_cast<QTextTable*>(hijo)) {
            QTextTableFormat formato = tabla->format();
            formato.setBorder(px96(0.5));
            formato.setBorderBrush(QColor(160, 160, 160));
            formato.setBorderCollapse(true);
            formato.setCellPadding(px96(3));
            formato.setCellSpacing(0);
            formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            formato.setTopMargin(px96(2));
            formato.setBottomMargin(px96(8));
            tabla->setFormat(formato);
            for (int c = 0; c < tabla->columns(); ++c) {
                QTextTableCell celda = tabla->cellAt(0, c);
                QTextCharFormat fondo = celda.format();
                fondo.setBackground(QColor(255, 224, 192));
                celda.setFormat(fondo);
            }
        }
        DarFormatoTablas(hijo);
    }
}

// Carga cada imagen del texto desde la carpeta de capturas y la ajusta al ancho del cuerpo.
bool CargarImagenes(QTextDocument& documento, const QString& carpeta, qreal anchoCuerpo96) {
    struct Uso {
        int desde, hasta;
        QTextImageFormat formato;
    };
    QList<Uso> usos;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                usos.append({it.fragment().position(), it.fragment().position() + it.fragment().length(),
                             it.fragment().charFormat().toImageFormat()});
    bool bien = true;
    for (Uso& uso : usos) {
        const QString nombre = uso.formato.name();
        const QImage imagen(QDir(carpeta).filePath(nombre));
        if (imagen.isNull()) {
            Error() << "Falta la imagen " << nombre << " en " << carpeta << "\n";
            bien = false;
            continue;
        }
        documento.addResource(QTextDocument::ImageResource, QUrl(nombre), imagen);
        // Las capturas son píxeles de pantalla (96 por pulgada); las anchas se reducen al cuerpo.
        const qreal escala = std::min<qreal>(1.0, anchoCuerpo96 / imagen.width());
        uso.formato.setWidth(imagen.width() * escala);
        uso.formato.setHeight(imagen.height() * escala);
        PonerFormato(documento, uso.desde, uso.hasta, uso.formato);
        QTextCursor cursor(&documento);
        cursor.setPosition(uso.desde);
        QTextBlockFormat centrado = cursor.blockFormat();
        centrado.setAlignment(Qt::AlignHCenter);
        centrado.setLineHeight(100, QTextBlockFormat::SingleHeight);
        centrado.setTopMargin(pt(4));
        cursor.setBlockFormat(centrado);
    }
    return bien;
}

void Preparar(QTextDocument& documento, QPdfWriter& escritor, const Pagina& pagina) {
    documento.documentLayout()->setPaintDevice(&escritor);
    // Un poco de margen en cada página: los acentos de una línea al principio de página no asoman en la
    // anterior.
    documento.setDocumentMargin(pt(MargenPagina));
    documento.setPageSize(pagina.cuerpo.size());
}

bool TieneImagen(const QTextBlock& bloque) {
    for (auto it = bloque.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) return true;
    return false;
}

void RehacerDisposicion(QTextDocument& documento) {
    documento.markContentsDirty(0, documento.characterCount());
    documento.pageCount();
}

void LetraBloque(const QTextBlock& bloque, qreal puntos) {
    QTextCharFormat letra;
    letra.setFontPointSize(puntos);
    QTextCursor cursor(bloque);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(letra);
}

// Cuánto espacio le falta a la línea más ancha del bloque para caber en la página (0 si cabe), en
// proporción a su ancho.
qreal FaltaDeAncho(const QTextDocument& documento, const QTextBlock& bloque) {
    const QTextLayout* disposicion = bloque.layout();
    const qreal limite =
        documento.pageSize().width() - documento.documentMargin() - bloque.blockFormat().rightMargin();
    qreal falta = 0;
    for (int i = 0; i < disposicion->lineCount(); ++i) {
        const QTextLine linea = disposicion->lineAt(i);
        const qreal comienzo = disposicion->position().x() + linea.x();
        const qreal fin = comienzo + linea.naturalTextWidth();
        if (fin > limite + 0.5) falta = std::max(falta, (fin - limite) / (fin - comienzo));
    }
    return falta;
}

// Las líneas de código no se parten (una orden partida no se puede copiar tal cual) y lo que no cabe en
// la página se perdería por la derecha. Cada bloque que no cabe se escribe entero con letra más pequeña;
// si ni con la mínima cabe, se dicen sus líneas y el manual no se compone: hay que partirlas en el
// capítulo.
bool CodigoQueCabe(QTextDocument& documento) {
    RehacerDisposicion(documento);
    bool cabe = true;
    for (QTextBlock bloque = documento.begin(); bloque.isValid();) {
        if (!EsCodigo(bloque)) {
            bloque = bloque.next();
            continue;
        }
        QList<QTextBlock> grupo;
        for (; EsCodigo(bloque); bloque = bloque.next())
            grupo.append(bloque);
        qreal falta = 0;
        for (const QTextBlock& b : grupo)
            falta = std::max(falta, FaltaDeAncho(documento, b));
        if (falta == 0) continue;
        // El ancho crece con la letra: se prueba la que debería caber y, si el redondeo no basta, un
        // cuarto de punto menos cada vez.
        for (qreal puntos = std::floor(LetraCodigo * (1 - falta) * 4) / 4;
             falta > 0 && puntos >= LetraCodigoMinima; puntos -= 0.25) {
            for (const QTextBlock& b : grupo)
                LetraBloque(b, puntos);
            RehacerDisposicion(documento);
            falta = 0;
            for (const QTextBlock& b : grupo)
                falta = std::max(falta, FaltaDeAncho(documento, b));
        }
        if (falta == 0) continue;
        cabe = false;
        for (const QTextBlock& b : grupo) {
            if (FaltaDeAncho(documento, b) == 0) continue;
            for (const QString& linea : b.text().split(QChar::LineSeparator))
                Error() << "Línea de código que no cabe en la página (" << linea.size()
                        << " caracteres): " << linea << "\n";
        }
    }
    return cabe;
}

// Un título de sección no se queda solo al pie de una página (si no caben tras él unas líneas, pasa a la
// siguiente) y una imagen no se parte entre dos páginas.
void TitulosConSuTexto(QTextDocument& documento, const Pagina& pagina) {
    // La disposición que se rehace a trozos tras cambiar formatos pierde elementos de las listas: se
    // rehace entera tras cada cambio (son pocos).
    RehacerDisposicion(documento);
    auto* disposicion = documento.documentLayout();
    const qreal alto = pagina.cuerpo.height();
    const qreal minimo = pagina.mm(25);
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        QTextBlockFormat formato = bloque.blockFormat();
        const bool titulo = formato.headingLevel() >= 2;
        const bool imagen = TieneImagen(bloque);
        if (!titulo && !imagen) continue;
        const QRectF rect = disposicion->blockBoundingRect(bloque);
        const qreal finPagina = (std::floor(rect.top() / alto) + 1) * alto;
        // Un título necesita sitio para unas líneas tras él; una imagen, caber entera.
        if (rect.bottom() + (titulo ? minimo : 0) > finPagina &&
            formato.pageBreakPolicy() != QTextFormat::PageBreak_AlwaysBefore) {
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(bloque).setBlockFormat(formato);
            RehacerDisposicion(documento);
        }
    }
}

QList<Titulo> Titulos(QTextDocument& documento, const Pagina& pagina) {
    QList<Titulo> titulos;
    auto* disposicion = documento.documentLayout();
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        const int nivel = bloque.blockFormat().headingLevel();
        if (nivel < 1 || nivel > 2) continue;
        const qreal arriba = disposicion->blockBoundingRect(bloque).top();
        titulos.append({nivel, bloque.text().trimmed(), static_cast<int>(arriba / pagina.cuerpo.height())});
    }
    return titulos;
}

// Portada e índice; 'primera' es el número de la primera página del contenido.
void ComponerPortada(QTextDocument& portada, const QString& version, const QImage& imagen,
                     qreal anchoImagen96, const QList<Titulo>& titulos, int primera) {
    portada.clear();
    portada.setDefaultFont(QFont(FamiliaTexto, 10));
    QTextCursor cursor(&portada);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    centro.setTopMargin(pt(140));
    QTextCharFormat grande;
    grande.setFontPointSize(40);
    grande.setFontWeight(QFont::Bold);
    grande.setForeground(ColorTitulos);
    cursor.setBlockFormat(centro);
    cursor.insertText(QStringLiteral("SORTIVEX"), grande);
    QTextBlockFormat centroSinMargen;
    centroSinMargen.setAlignment(Qt::AlignHCenter);
    centroSinMargen.setTopMargin(pt(10));
    QTextCharFormat subtitulo;
    subtitulo.setFontPointSize(18);
    cursor.insertBlock(centroSinMargen);
    cursor.insertText(QStringLiteral("Manual del usuario"), subtitulo);
    QTextCharFormat tenue;
    tenue.setFontPointSize(11);
    tenue.setForeground(ColorTenue);
    cursor.insertBlock(centroSinMargen);
    cursor.insertText(QStringLiteral("Versión ") + version, tenue);
    cursor.insertBlock(centroSinMargen);
    cursor.insertText(
        QStringLiteral("El Gordo de la Primitiva: cinco números del 1 al 54 y un número clave del 0 al 9"),
        tenue);
    // La ventana principal, tal como la capturó el programa, ilustra la portada.
    if (!imagen.isNull()) {
        portada.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("portada.png")), imagen);
        QTextBlockFormat conImagen = centroSinMargen;
        conImagen.setTopMargin(pt(40));
        cursor.insertBlock(conImagen);
        QTextImageFormat formato;
        formato.setName(QStringLiteral("portada.png"));
        formato.setWidth(anchoImagen96);
        formato.setHeight(imagen.height() * anchoImagen96 / imagen.width());
        cursor.insertImage(formato);
    }

    QTextBlockFormat indice;
    indice.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    indice.setBottomMargin(pt(12));
    QTextCharFormat tituloIndice;
    tituloIndice.setFontPointSize(20);
    tituloIndice.setFontWeight(QFont::Bold);
    tituloIndice.setForeground(ColorTitulos);
    cursor.insertBlock(indice);
    cursor.insertText(QStringLiteral("Índice"), tituloIndice);
    if (titulos.isEmpty()) return;

    QTextTableFormat formatoTabla;
    formatoTabla.setBorder(0);
    formatoTabla.setCellPadding(px96(1.2));
    formatoTabla.setCellSpacing(0);
    formatoTabla.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    formatoTabla.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
    QTextTable* tabla = cursor.insertTable(static_cast<int>(titulos.size()), 2, formatoTabla);
    for (int i = 0; i < titulos.size(); ++i) {
        const Titulo& t = titulos[i];
        QTextCharFormat letra;
        letra.setFontPointSize(t.nivel == 1 ? 10.5 : 9.5);
        letra.setFontWeight(t.nivel == 1 ? QFont::Bold : QFont::Normal);
        QTextBlockFormat izquierda;
        izquierda.setLeftMargin(pt(t.nivel == 1 ? 0 : 12));
        izquierda.setTopMargin(pt(t.nivel == 1 && i > 0 ? 5 : 0));
        QTextCursor celda = tabla->cellAt(i, 0).firstCursorPosition();
        celda.setBlockFormat(izquierda);
        celda.insertText(t.texto, letra);
        QTextBlockFormat derecha;
        derecha.setAlignment(Qt::AlignRight);
        derecha.setTopMargin(izquierda.topMargin());
        QTextCursor numero = tabla->cellAt(i, 1).firstCursorPosition();
        numero.setBlockFormat(derecha);
        numero.insertText(QString::number(primera + t.pagina), letra);
    }
}

void DibujarPagina(QPainter& pintor, QTextDocument& documento, const Pagina& pagina, int indice) {
    const qreal alto = pagina.cuerpo.height();
    const QRectF recorte(0, indice * alto, pagina.cuerpo.width(), alto);
    pintor.save();
    pintor.translate(pagina.cuerpo.left(), pagina.cuerpo.top() - indice * alto);
    pintor.setClipRect(recorte);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = recorte;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    documento.documentLayout()->draw(&pintor, contexto);
    pintor.restore();
}

void DibujarPie(QPainter& pintor, const Pagina& pagina, int numero, int total) {
    pintor.save();
    QFont letra(FamiliaTexto);
    letra.setPointSizeF(8);
    pintor.setFont(letra);
    pintor.setPen(QPen(QColor(190, 190, 190), pagina.mm(0.2)));
    const qreal y = pagina.alturaPie;
    pintor.drawLine(QPointF(pagina.cuerpo.left(), y - pagina.mm(4)),
                    QPointF(pagina.cuerpo.right(), y - pagina.mm(4)));
    pintor.setPen(ColorTenue);
    const QRectF caja(pagina.cuerpo.left(), y - pagina.mm(3.5), pagina.cuerpo.width(), pagina.mm(5));
    pintor.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SORTIVEX · Manual del usuario"));
    pintor.drawText(caja, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Página %1 de %2").arg(numero).arg(total));
    pintor.restore();
}

// Cambia cada {{NOMBRE}} del texto por su cifra del fichero JSON. Una cifra que falta no se inventa: el
// manual no se compone y se dice cuál es.
bool PonerCifras(QString& texto, const QString& ruta) {
    static const QRegularExpression marca(QStringLiteral("\\{\\{([A-Z0-9_]+)\\}\\}"));
    if (!texto.contains(marca)) return true;
    QJsonObject cifras;
    if (!ruta.isEmpty()) {
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::ReadOnly)) {
            Error() << "No se puede leer " << ruta << "\n";
            return false;
        }
        cifras = QJsonDocument::fromJson(fichero.readAll()).object();
    }
    QStringList faltan;
    QString resultado;
    qsizetype desde = 0;
    for (auto it = marca.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QJsonValue valor = cifras.value(m.captured(1));
        if (!valor.isString()) faltan << m.captured(1);
        resultado += texto.mid(desde, m.capturedStart() - desde) + valor.toString();
        desde = m.capturedEnd();
    }
    if (!faltan.isEmpty()) {
        faltan.removeDuplicates();
        Error() << "Faltan cifras del manual: " << faltan.join(QStringLiteral(", ")) << "\n";
        return false;
    }
    texto = resultado + texto.mid(desde);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    PrepararSinPantalla();
    QGuiApplication app(argc, argv);
    QString salida, carpetaImagenes, version, rutaCifras;
    QStringList capitulos;
    const QStringList argumentos = app.arguments().mid(1);
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QStringLiteral("--salida") && i + 1 < argumentos.size())
            salida = argumentos[++i];
        else if (a == QStringLiteral("--imagenes") && i + 1 < argumentos.size())
            carpetaImagenes = argumentos[++i];
        else if (a == QStringLiteral("--version") && i + 1 < argumentos.size())
            version = argumentos[++i];
        else if (a == QStringLiteral("--cifras") && i + 1 < argumentos.size())
            rutaCifras = argumentos[++i];
        else
            capitulos << a;
    }
    if (salida.isEmpty() || capitulos.isEmpty()) {
        Error() << "Uso: manual-pdf --salida FICHERO.pdf --imagenes CARPETA --version TEXTO [--cifras "
                   "CIFRAS.json] "
                   "capitulo.md...\n";
        return 2;
    }

    QString texto;
    for (const QString& capitulo : capitulos) {
        QFile fichero(capitulo);
        if (!fichero.open(QIODevice::ReadOnly)) {
            Error() << "No se puede leer " << capitulo << "\n";
            return 1;
        }
        texto += QString::fromUtf8(fichero.readAll()) + QStringLiteral("\n\n");
    }

    if (!PonerCifras(texto, rutaCifras)) return 1;

    // El PDF se escribe a un fichero temporal y se cambia de nombre al final: nunca queda medio manual.
    const QString temporal = salida + QStringLiteral(".parcial");
    auto escritor = std::make_unique<QPdfWriter>(temporal);
    escritor->setResolution(300);
    escritor->setPageSize(QPageSize(QPageSize::A4));
    escritor->setPageMargins(QMarginsF(0, 0, 0, 0));
    const QString titulo = QStringLiteral("SORTIVEX - Manual del usuario");
    escritor->setTitle(titulo);
    escritor->setCreator(QStringLiteral("SORTIVEX ") + version);

    Pagina pagina;
    pagina.resolucion = escritor->resolution();
    PuntosADispositivo = pagina.resolucion / 72.0;
    pagina.tamano = QSizeF(escritor->width(), escritor->height());
    const qreal margen = pagina.mm(20);
    pagina.cuerpo = QRectF(margen, pagina.mm(18), pagina.tamano.width() - 2 * margen,
                           pagina.tamano.height() - pagina.mm(18) - pagina.mm(24));
    pagina.alturaPie = pagina.tamano.height() - pagina.mm(12);

    QTextDocument contenido;
    contenido.setDefaultFont(QFont(FamiliaTexto, 10));
    contenido.setMarkdown(texto, QTextDocument::MarkdownDialectGitHub);
    Preparar(contenido, *escritor, pagina);
    DarFormatoTitulos(contenido);
    DarFormatoBloques(contenido);
    DarFormatoTablas(contenido.rootFrame());
    const qreal anchoCuerpo96 = (pagina.cuerpo.width() - 2 * pt(MargenPagina)) * 96.0 / pagina.resolucion;
    if (!CargarImagenes(contenido, carpetaImagenes, anchoCuerpo96)) {
        escritor.reset();
        QFile::remove(temporal);
        return 1;
    }
    if (!CodigoQueCabe(contenido)) {
        Error() << "Parta esas líneas en el capítulo (en las órdenes, con \\ al final de la línea).\n";
        escritor.reset();
        QFile::remove(temporal);
        return 1;
    }
    TitulosConSuTexto(contenido, pagina);
    const QList<Titulo> titulos = Titulos(contenido, pagina);

    // El índice ocupa sus propias páginas: se compone hasta que su número de páginas no cambia.
    const QImage imagenPortada(QDir(carpetaImagenes).filePath(QStringLiteral("principal.png")));
    QTextDocument portada;
    int paginasPortada = 2;
    for (int intento = 0; intento < 4; ++intento) {
        ComponerPortada(portada, version, imagenPortada, anchoCuerpo96 * 0.9, titulos, paginasPortada + 1);
        Preparar(portada, *escritor, pagina);
        if (portada.pageCount() == paginasPortada) break;
        paginasPortada = portada.pageCount();
    }

    const int total = paginasPortada + contenido.pageCount();
    {
        QPainter pintor(escritor.get());
        for (int i = 0; i < paginasPortada; ++i) {
            if (i > 0) escritor->newPage();
            DibujarPagina(pintor, portada, pagina, i);
            if (i > 0) DibujarPie(pintor, pagina, i + 1, total);
        }
        for (int i = 0; i < contenido.pageCount(); ++i) {
            escritor->newPage();
            DibujarPagina(pintor, contenido, pagina, i);
            DibujarPie(pintor, pagina, paginasPortada + i + 1, total);
        }
    }
    escritor.reset();
    // El autor, como en los boletos y los informes: QPdfWriter no lo escribe.
    const QString faltaAutor = PonerMetadatosPdf(temporal, titulo);
    if (!faltaAutor.isEmpty()) {
        Error() << "No se pudo poner el autor en " << temporal << " (" << faltaAutor << ")\n";
        QFile::remove(temporal);
        return 1;
    }
    QFile::remove(salida);
    if (!QFile::rename(temporal, salida)) {
        Error() << "No se pudo escribir " << salida << "\n";
        return 1;
    }
    QTextStream(stdout) << salida << ": " << total << " páginas\n";
    return 0;
}
