/*
 * Appends an incremental update to a finished PDF so that it carries a new Info dictionary with
 * title, author, creator, producer and creation date. ActualizacionMetadatosPdf works only on the
 * last bytes of the file. It reads /Size and /Root from the last trailer and the offset after
 * startxref, then builds a new object, a one-entry xref section and a trailer whose /Prev points
 * back to the old table. PonerMetadatosPdf gives it the tail of a file on disk and appends the
 * result, and SalidaConCola keeps that tail while a PDF streams into a device that cannot be read
 * back.
 */
#include "MetadatosPdf.h"

#include "nucleo/Version.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace {

// El trailer y el startxref caben de sobra: Qt los escribe en unas pocas líneas.
constexpr qint64 LargoCola = 4096;

// Cadena PDF en UTF-16BE con su marca, en hexadecimal: vale para cualquier texto sin escapar nada.
QByteArray CadenaPdf(const QString& texto) {
    // The two marker bytes come first, then each character adds its high byte and its low byte:
    // "Año" gives 2 + 3×2 = 8 bytes, or 16 hex digits between the angle brackets.
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : texto) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

} // namespace

QString AutorPdf() {
    return QStringLiteral("Equipo de SORTIVEX");
}

QString CreadorPdf() {
    return TituloPrograma();
}

QByteArray ActualizacionMetadatosPdf(const QByteArray& cola, qint64 longitud, const QString& titulo) {
    // A reader follows the last trailer before the last startxref, so that is the one used; a tail
    // without either keyword gives an empty result.
    const qsizetype inicio = cola.lastIndexOf("startxref");
    const qsizetype trailer = cola.lastIndexOf("trailer", inicio);
    if (inicio < 0 || trailer < 0) return {};
    const QString diccionario = QString::fromLatin1(cola.mid(trailer, inicio - trailer));
    const auto tamano = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(diccionario);
    const auto raiz = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(diccionario);
    const auto anterior = QRegularExpression(QStringLiteral("^startxref\\s+(\\d+)"))
                              .match(QString::fromLatin1(cola.mid(inicio)));
    if (!tamano.hasMatch() || !raiz.hasMatch() || !anterior.hasMatch()) return {};
    // The new object takes the old /Size as its number: with /Size 12 it is "12 0 obj", the xref
    // subsection is "12 1" and the new trailer says /Size 13.
    const QByteArray objeto = tamano.captured(1).toLatin1();

    QByteArray anadido;
    if (!cola.endsWith('\n')) anadido += '\n';
    // Offsets count from the start of the file. With 5000 bytes that already end in a newline, the
    // object starts at 5000; if the tail lacks that newline, one byte is added first and the
    // object starts at 5001.
    const qint64 posicionObjeto = longitud + anadido.size();
    anadido += objeto + " 0 obj\n<<\n";
    anadido += "/Title " + CadenaPdf(titulo) + '\n';
    anadido += "/Author " + CadenaPdf(AutorPdf()) + '\n';
    anadido += "/Creator " + CadenaPdf(CreadorPdf()) + '\n';
    anadido += "/Producer " + CadenaPdf(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) + '\n';
    anadido += "/CreationDate (D:" +
               QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)\n";
    anadido += ">>\nendobj\n";
    const qint64 posicionTabla = longitud + anadido.size();
    // Cada entrada de la tabla mide 20 bytes exactos, con su fin de línea de dos.
    anadido += "xref\n" + objeto + " 1\n" + QByteArray::number(posicionObjeto).rightJustified(10, '0') +
               " 00000 n \n";
    anadido += "trailer\n<<\n/Size " + QByteArray::number(objeto.toLongLong() + 1) + "\n/Root " +
               raiz.captured(1).toLatin1() + "\n/Info " + objeto + " 0 R\n/Prev " +
               anterior.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(posicionTabla) +
               "\n%%EOF\n";
    return anadido;
}

QString PonerMetadatosPdf(const QString& ruta, const QString& titulo) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadWrite)) return fichero.errorString();
    const qint64 longitud = fichero.size();
    // Only the last LargoCola bytes are read; a shorter file is read whole from offset 0.
    if (!fichero.seek(std::max<qint64>(0, longitud - LargoCola))) return fichero.errorString();
    const QByteArray anadido = ActualizacionMetadatosPdf(fichero.readAll(), longitud, titulo);
    if (anadido.isEmpty()) return QStringLiteral("el final del PDF no se entiende");
    if (!fichero.seek(longitud) || fichero.write(anadido) != anadido.size()) return fichero.errorString();
    return {};
}

SalidaConCola::SalidaConCola(QIODevice& destino) : destino_(destino) {
    open(QIODevice::WriteOnly);
}

qint64 SalidaConCola::writeData(const char* datos, qint64 cuantos) {
    const qint64 hecho = destino_.write(datos, cuantos);
    if (hecho <= 0) {
        setErrorString(destino_.errorString());
        return hecho;
    }
    // Only what the destination accepted is counted and kept. The tail is trimmed from the front:
    // with 4000 bytes kept and 200 written, 104 are dropped so it stays at 4096.
    escritos_ += hecho;
    cola_.append(datos, hecho);
    if (cola_.size() > LargoCola) cola_.remove(0, cola_.size() - LargoCola);
    return hecho;
}
