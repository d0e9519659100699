// Lector de ficheros de apuestas: leer el fichero da lo mismo que leer sus bytes en memoria (el UTF-16,
// decodificado de una vez), y lo que se escribe de una lectura se vuelve a leer igual.
#include "ComunFuzz.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Progreso.h"

#include <QStringDecoder>
#include <cstring>

namespace {

// Bets are compared row by row from 1 to apuestas(), since rows are numbered from 1. The six bytes
// of each row must match, and so must the per-number and per-key appearance tallies.
void MismasApuestas(const ResultadoLectura& a, const ResultadoLectura& b) {
    COMPROBAR(a.apuestas() == b.apuestas());
    for (std::int64_t r = 1; r <= a.apuestas(); ++r)
        COMPROBAR(std::memcmp(a.TablaLectura.fila(r), b.TablaLectura.fila(r), 6) == 0);
    COMPROBAR(a.AparicionesNumero == b.AparicionesNumero);
    COMPROBAR(a.AparicionesClave == b.AparicionesClave);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    ProgresoNulo progreso;
    const QByteArray entrada = Entrada(datos, largo);
    const ResultadoLectura deFichero = LeerFicheroApuestas(FicheroFuzz("apuestas.txt", entrada), progreso);

    // A file with a UTF-16 mark is compared against its two mark bytes dropped, the rest decoded
    // at once and narrowed to Latin-1. Input that decodes to nothing, such as just FF FE, is
    // compared as a lone "\r\n" instead of empty data.
    QByteArray enMemoria = entrada;
    // A first byte of FF means little-endian (FF FE); anything else reaching here is FE FF,
    // big-endian.
    if (largo >= 2 && ((datos[0] == 0xFF && datos[1] == 0xFE) || (datos[0] == 0xFE && datos[1] == 0xFF))) {
        QStringDecoder utf16(datos[0] == 0xFF ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        enMemoria = QString(utf16.decode(entrada.mid(2))).toLatin1();
        if (enMemoria.isEmpty()) enMemoria = QByteArray("\r\n");
    }
    const ResultadoLectura deMemoria = LeerApuestas(enMemoria.constData(), enMemoria.size(), progreso);
    COMPROBAR(deFichero.correcto == deMemoria.correcto);
    COMPROBAR(deFichero.descripcion == deMemoria.descripcion);
    COMPROBAR(deFichero.detalle == deMemoria.detalle);
    COMPROBAR(deFichero.limiteAlcanzado == deMemoria.limiteAlcanzado);
    MismasApuestas(deFichero, deMemoria);

    // Only a correct reading is range-checked: five numbers strictly increasing within 1..54 and a
    // key of at most 9 in each row.
    if (deFichero.correcto) {
        for (std::int64_t r = 1; r <= deFichero.apuestas(); ++r) {
            const std::uint8_t* fila = deFichero.TablaLectura.fila(r);
            for (int j = 0; j < 5; ++j)
                COMPROBAR(fila[j] >= 1 && fila[j] <= 54 && (j == 0 || fila[j] > fila[j - 1]));
            COMPROBAR(fila[5] <= 9);
        }
        // Round trip: rows 1..apuestas() are written back as text and reread from memory, and must
        // give the same rows and tallies. A reading with no bets skips this.
        if (deFichero.apuestas() > 0) {
            QByteArray texto;
            AnadirTextoApuestas(deFichero.TablaLectura, 1, deFichero.apuestas(), texto);
            const ResultadoLectura relectura = LeerApuestas(texto.constData(), texto.size(), progreso);
            COMPROBAR(relectura.correcto);
            MismasApuestas(deFichero, relectura);
        }
    }
    return 0;
}
