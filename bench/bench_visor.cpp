// "Ver las apuestas" de un sistema entero: 3.162.510 líneas (unos 57 MB). Mide lo que tarda el visor en
// enseñar la primera página y en acabar su índice, y cuánta memoria gana el proceso; al lado, lo mismo
// cargando el texto entero en un QPlainTextEdit (sobre una de cada diez líneas, que entero son más de
// 15 s y 1,5 GB; con --ingenuo-entero, entero).
#include "frmVisorTexto.h"
#include "nucleo/Combinatoria.h"
#include "widgets/VistaPaginada.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Memoria residente del proceso en MB (de /proc: sube y baja, al contrario que el máximo de getrusage).
double MegasResidentes() {
    QFile estado(QStringLiteral("/proc/self/statm"));
    if (!estado.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campos = estado.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// Las apuestas del sistema entero en orden, con una clave, como las escribe "Guardar".
QString EscribirSistema(const QTemporaryDir& carpeta, const char* nombre, int cadaCuantas) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return {};
    QByteArray bloque;
    std::int64_t n = 0;
    char linea[32];
    for (int a = 1; a <= 50; ++a)
        for (int b = a + 1; b <= 51; ++b)
            for (int c = b + 1; c <= 52; ++c)
                for (int d = c + 1; d <= 53; ++d)
                    for (int e = d + 1; e <= 54; ++e) {
                        if (n++ % cadaCuantas != 0) continue;
                        std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d %02d\r\n", a, b, c, d, e,
                                      static_cast<int>(n % 10));
                        bloque.append(linea);
                        if (bloque.size() > (1 << 20)) {
                            f.write(bloque);
                            bloque.clear();
                        }
                    }
    f.write(bloque);
    return ruta;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool ingenuoEntero = app.arguments().contains(QStringLiteral("--ingenuo-entero"));
    QTemporaryDir carpeta;
    const QString todas = EscribirSistema(carpeta, "todas.txt", 1);
    const QString decima = EscribirSistema(carpeta, "decima.txt", ingenuoEntero ? 1 : 10);
    std::printf("fichero: %s bytes, %lld líneas\n", qPrintable(QString::number(QFile(todas).size())),
                static_cast<long long>(ApuestasJuego));

    {
        const double antes = MegasResidentes();
        QElapsedTimer reloj;
        reloj.start();
        frmVisorTexto visor;
        visor.cargar(todas);
        visor.show();
        const QImage pagina = visor.vista()->viewport()->grab().toImage();
        const double primera = reloj.elapsed();
        const QStringList vistas = visor.vista()->leerLineas(0, 2);
        visor.vista()->indexarTodo();
        const double indice = reloj.elapsed();
        const QStringList ultima = visor.vista()->leerLineas(visor.vista()->lineas() - 1, 1);
        std::printf("visor por páginas: primera página %.0f ms, índice entero %.0f ms, %lld líneas, "
                    "memoria +%.0f MB (última: %s)\n",
                    primera, indice, static_cast<long long>(visor.vista()->lineas()),
                    MegasResidentes() - antes, qPrintable(ultima.value(0)));
        if (pagina.isNull() || vistas.value(0) != QStringLiteral("01 02 03 04 05 01")) return 1;
    }
    {
        const double antes = MegasResidentes();
        QElapsedTimer reloj;
        reloj.start();
        QFile f(decima);
        f.open(QIODevice::ReadOnly);
        QPlainTextEdit editor;
        editor.setReadOnly(true);
        editor.setLineWrapMode(QPlainTextEdit::NoWrap);
        editor.setPlainText(QString::fromUtf8(f.readAll()));
        editor.show();
        editor.viewport()->grab();
        std::printf("texto entero en QPlainTextEdit (%s): primera página %lld ms, memoria +%.0f MB\n",
                    ingenuoEntero ? "todas las líneas" : "una de cada diez líneas",
                    static_cast<long long>(reloj.elapsed()), MegasResidentes() - antes);
    }
    return 0;
}
