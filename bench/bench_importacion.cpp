// Importación "Ascii" de un fichero de 3.162.510 apuestas (unos 44 MB, barajadas, una de cada cien
// repetida y claves distintas), medida junto a una lectura directa con QFile::readLine como referencia.
#include "ficheros/ImportarAscii.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// Stands in for the user interface during the import: errors and warnings go to stderr, every
// question is answered yes, and file dialogs return an empty path.
class InteraccionMuda : public Interaccion {
  public:
    void error(const QString& t) override { std::fprintf(stderr, "error: %s\n", qPrintable(t)); }
    void aviso(const QString& t) override { std::fprintf(stderr, "aviso: %s\n", qPrintable(t)); }
    bool pregunta(const QString&) override { return true; }
    QString abrirFichero(const QString&, const QString&, int*) override { return {}; }
    QString guardarFichero(const QString&, const QString&, int*) override { return {}; }
    bool abrirDocumento(const QString&) override { return true; }
};

// Lectura ingenua: una línea cada vez con readLine y QString, sin comprobaciones.
std::int64_t LecturaIngenua(const QString& ruta) {
    // Reference reader used only for the speed ratio; an unopenable file yields 0 lines.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    std::int64_t cuenta = 0;
    std::vector<std::uint8_t> tabla;
    while (!f.atEnd()) {
        // trimmed() strips the trailing "\r\n", so each 14-byte line becomes 12 characters.
        const QString linea = QString::fromLatin1(f.readLine()).trimmed();
        // Shorter lines, such as a blank last line, are skipped without counting.
        if (linea.size() < 12) continue;
        // Six two-digit fields per line: five numbers plus the key column, parsed with
        // QString::mid and toInt.
        for (int j = 0; j < 6; ++j)
            tabla.push_back(static_cast<std::uint8_t>(linea.mid(2 * j, 2).toInt()));
        ++cuenta;
    }
    return cuenta;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("todas.txt"));

    // Las 3.162.510 apuestas barajadas, con la clave de cada una en la sexta columna.
    std::vector<std::int32_t> rangos(ApuestasJuego);
    std::iota(rangos.begin(), rangos.end(), 1);
    Aleatorio azar;
    azar.reiniciar(1234);
    // Fisher–Yates shuffle from the end: position i swaps with floor(fraccion() * (i + 1)), which
    // stays within 0..i while fraccion() is below 1.
    for (std::size_t i = rangos.size() - 1; i > 0; --i)
        std::swap(rangos[i], rangos[static_cast<std::size_t>(azar.fraccion() * static_cast<double>(i + 1))]);
    // Indices 99, 199, 299, … copy the entry just before them, so one bet in a hundred appears
    // twice in a row.
    for (std::size_t i = 99; i < rangos.size(); i += 100)
        rangos[i] = rangos[i - 1];
    QByteArray datos;
    datos.reserve(static_cast<qsizetype>(ApuestasJuego) * 14);
    std::uint8_t b[5];
    char linea[32];
    for (const std::int32_t r : rangos) {
        CombinacionDeRango(r, 5, 54, b);
        // Five two-digit numbers, then r % 10 as a two-digit key, then CRLF: 12 + 2 = 14 bytes.
        // This is why the reserve uses 14 per bet and append takes exactly 14. For example, rank
        // 123 gets key "03".
        std::snprintf(linea, sizeof linea, "%02d%02d%02d%02d%02d%02d\r\n", b[0], b[1], b[2], b[3], b[4],
                      r % 10);
        datos.append(linea, 14);
    }
    {
        QFile f(ruta);
        // A failed open or short write ends the benchmark with code 1 before anything is timed.
        if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return 1;
    }
    std::printf("fichero: %lld apuestas, %.1f MB\n", static_cast<long long>(ApuestasJuego),
                datos.size() / 1048576.0);
    // The buffer is released before timing so its memory does not sit alongside the readers'
    // memory.
    datos.clear();
    datos.squeeze();

    ProgresoNulo progreso;
    QElapsedTimer reloj;
    reloj.start();
    const ResultadoLectura lectura = LeerFicheroApuestas(ruta, progreso);
    const double tLectura = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    std::printf("LeerFicheroApuestas: %.3f s (%lld apuestas)\n", tLectura,
                static_cast<long long>(lectura.apuestas()));

    Sesion sesion;
    sesion.origen = OrigenBase::DesdeFichero;
    InteraccionMuda interaccion;
    reloj.restart();
    // The full import: reading, duplicate detection and sorting, timed on its own.
    const ResultadoImportacion r = ImportarRutaAscii(sesion, ruta, interaccion, progreso);
    const double tImportacion = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    std::printf("importación completa (lectura, repetidas, orden): %.3f s (%lld únicas, %lld repetidas)\n",
                tImportacion, static_cast<long long>(r.apuestas), static_cast<long long>(r.repetidas));

    reloj.restart();
    const std::int64_t ingenuas = LecturaIngenua(ruta);
    const double tIngenua = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    // The ratio compares the reference reader with the bare read, not with the full import.
    std::printf("referencia readLine + QString: %.3f s (%lld apuestas); razón %.1fx\n", tIngenua,
                static_cast<long long>(ingenuas), tIngenua / tLectura);
    std::printf("objetivo < 2 s: %s\n", tImportacion < 2.0 ? "cumplido" : "NO cumplido");
    // Succeeds only if unique plus duplicate bets add up to every line written and the import
    // stays under 2 s.
    return r.apuestas + r.repetidas == ApuestasJuego && tImportacion < 2.0 ? 0 : 1;
}
