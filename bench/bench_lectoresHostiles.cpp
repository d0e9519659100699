// Ficheros hostiles contra los lectores: tiempo y memoria de cada lectura en el peor caso que los topes
// dejan pasar y en los que rechazan. La memoria es el crecimiento de la memoria residente durante la
// lectura: el pico de memoria residente sobre la de antes de leer.
#include "ficheros/ArbolXML.h"
#include "ficheros/BaseXML.h"
#include "ficheros/LecturaApuestas.h"
#include "ficheros/VersionRemota.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Silent user interface: messages are dropped, every question is answered no, and dialogs return
// an empty path.
class InteraccionMuda : public Interaccion {
  public:
    void error(const QString&) override {}
    void aviso(const QString&) override {}
    bool pregunta(const QString&) override { return false; }
    QString abrirFichero(const QString&, const QString&, int*) override { return {}; }
    QString guardarFichero(const QString&, const QString&, int*) override { return {}; }
    bool abrirDocumento(const QString&) override { return false; }
};

// Memoria residente del proceso en MB: la actual ("VmRSS") o el pico ("VmHWM").
double MemoriaMB(const char* campo) {
    // Linux-only source; without it both readings are 0 and the memory column shows +0.0.
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly)) return 0;
    // The value after the field name is in kB. For example, "VmRSS:   20480 kB" gives 20480 / 1024
    // = 20.0 MB. A missing field also returns 0.
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith(campo))
            return linea.mid(qsizetype(std::strlen(campo))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Tiempo y pico de memoria de 'leer' sobre la memoria de antes (el pico se pone a cero antes de medir).
void Medir(const char* caso, const std::function<QString()>& leer) {
    // On Linux, writing "5" to clear_refs resets the peak (VmHWM) to the current resident size, so
    // each case's peak excludes earlier cases. If the write fails, the peak carries over.
    QFile reinicio(QStringLiteral("/proc/self/clear_refs"));
    if (reinicio.open(QIODevice::WriteOnly)) reinicio.write("5");
    reinicio.close();
    const double antes = MemoriaMB("VmRSS:");
    QElapsedTimer reloj;
    reloj.start();
    const QString resultado = leer();
    const double segundos = reloj.nsecsElapsed() / 1e9;
    // Growth is the peak during the read minus the resident size just before it, so memory the
    // read frees again still counts.
    std::printf("%-62s %8.3f s  +%7.1f MB  %s\n", caso, segundos, MemoriaMB("VmHWM:") - antes,
                qPrintable(resultado));
}

QString Escribir(const QTemporaryDir& carpeta, const char* nombre, const QByteArray& datos) {
    const QString ruta = carpeta.filePath(QLatin1String(nombre));
    QFile f(ruta);
    // Write failures are ignored and the path is returned anyway, so the reader reports whatever
    // it finds.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(datos);
    return ruta;
}

QString Arbol(const QByteArray& datos, const LimitesXML& limites) {
    ArbolXML arbol;
    arbol.leer(datos, limites);
    // Reports "rechazado: " plus the tree's error text, or "leído" if parsing passed.
    return arbol.hayError() ? QStringLiteral("rechazado: ") + arbol.error() : QStringLiteral("leído");
}

QString Base(const QString& ruta) {
    Sesion s;
    InteraccionMuda ui;
    CargarBaseXML(s, ruta, ui);
    const QString errores = s.ErroresBaseXML.trimmed();
    // Any errors the session collected, trimmed and cut to 70 characters, make up the case's
    // result column.
    return errores.isEmpty() ? QStringLiteral("leída") : errores.left(70);
}

QString Apuestas(const QString& ruta) {
    ProgresoNulo progreso;
    const ResultadoLectura r = LeerFicheroApuestas(ruta, progreso);
    // Shows the bet count on success; otherwise shows the error message cut to 90 characters.
    return r.correcto ? QStringLiteral("%1 apuestas").arg(r.apuestas()) : r.mensajeError().left(90);
}

// Builds UTF-16 little-endian with the FF FE byte-order mark, placing a zero after each byte. This
// is only correct for ASCII input. For example, "01" becomes FF FE 30 00 31 00.
QByteArray Utf16(const QByteArray& ascii) {
    QByteArray datos("\xFF\xFE");
    datos.resize(2 + ascii.size() * 2);
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        datos[2 + 2 * i] = ascii[i];
        datos[3 + 2 * i] = 0;
    }
    return datos;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;

    // Each "<a/>" is 4 bytes, so a million of them make about 4 MB of empty elements.
    Medir("base: 4 MB, un millón de elementos vacíos", [&] {
        return Base(Escribir(carpeta, "millon.xml",
                             "<XML><BASE>" + QByteArray("<a/>").repeated(1000000) + "</BASE></XML>"));
    });
    Medir("árbol: 250 KB, 5000 elementos de cinco atributos (lo que cabe)", [&] {
        // 4900 copies of the element wrapped in "<XML>" make the largest tree this case expects
        // the limits to accept.
        return Arbol("<XML>" + QByteArray("<a b='1' c='2' d='3' e='4' f=''/>").repeated(4900) + "</XML>",
                     LimitesBaseXML);
    });
    QByteArray atributos;
    for (int i = 0; i < 100000; ++i)
        atributos += " a" + QByteArray::number(i) + "=''";
    Medir("base: un elemento con 100.000 atributos (1 MB)", [&] {
        return Base(Escribir(carpeta, "atributos.xml", "<XML><BASE><x" + atributos + "/></BASE></XML>"));
    });
    QByteArray veinteMil;
    for (int i = 0; i < 20000; ++i)
        veinteMil += " a" + QByteArray::number(i) + "=''";
    Medir("árbol sin topes: 20.000 atributos (el lector de Qt, cuadrático)", [&] {
        // All three limit fields are set to 1 << 30, so only the Qt reader's own cost is measured.
        return Arbol("<x" + veinteMil + "/>", LimitesXML{1 << 30, 1 << 30, 1 << 30});
    });
    Medir("versión: 1 MB de novedades", [&] {
        const DocumentoVersion d =
            LeerDocumentoVersion("<V><G><NOVEDADES texto='" + QByteArray(1 << 20, 'x') + "'/></G></V>");
        return d.codigoError ? QStringLiteral("rechazado") : QStringLiteral("leído");
    });
    Medir("base: numeros='1,1,1,…' de 250 KB", [&] {
        // "x," repeated 125000 times gives 250000 bytes of list before the final "1".
        return Base(Escribir(carpeta, "lista.xml",
                             "<XML><BASE><Combinacion><Base_Numeros numeros='" +
                                 QByteArray("x,").repeated(125000) + "1'/></Combinacion></BASE></XML>"));
    });
    // El fichero se prepara fuera de la medida.
    const QString todas16 =
        Escribir(carpeta, "todas16.txt", Utf16(QByteArray("01 02 03 04 05 06\r\n").repeated(3162510)));
    // 19 ASCII bytes per line doubled, times 3162510 lines, plus the 2-byte mark: about 120 MB.
    Medir("apuestas UTF-16: 3.162.510 apuestas (120 MB)", [&] { return Apuestas(todas16); });
    Medir("apuestas UTF-16: 311 MB (pasa del tope, fichero disperso)", [&] {
        const QString ruta = carpeta.filePath(QStringLiteral("enorme16.txt"));
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write("\xFF\xFE");
            // Only the mark is written; resize extends the file with zeros to 311 << 20 =
            // 326107136 bytes, which lies past the reader's size limit.
            f.resize(311 << 20);
        }
        f.close();
        return Apuestas(ruta);
    });
    return 0;
}
