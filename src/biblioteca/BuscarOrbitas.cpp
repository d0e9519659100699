// buscar-orbitas: diseños simétricos para la biblioteca.
//   buscar-orbitas --aciertos 4|3 --desde N --hasta N [--carpeta DIR] [--segundos-grupo S] [--finalistas K]
//                  [--segundos-final S] [--vueltas V] [--segundos-libre S] [--hilos H] [--semilla X]
//                  [--fijos F] [--max-orbitas M] [--grupo NOMBRE]...
// Para cada n prueba los grupos de permutaciones (cobertura por órbitas; hasta F números fijos, 3 si no se
// dice; con --grupo, solo los que se nombran, tal como los escribe; cada finalista, V vueltas: la primera
// desde la criba y las demás de nuevo con otra semilla), sigue sin restricción desde el mejor
// (cobertura explícita y "Optimizar") y escribe el diseño, comprobado contra el sistema completo, como línea
// de la biblioteca (método "orbitas") en DIR/orb-<aciertos>-<n>.txt; ese fichero solo se reescribe con un
// diseño más pequeño.
//   buscar-orbitas --parte c3|c2|l4|l3 --desde V --hasta V [las mismas opciones]
// Lo mismo con los diseños de partes de V números: el mejor por órbitas sigue con la búsqueda de pesos y
// tabú sin grupo (--segundos-libre) y se escribe como línea de partes en DIR/orb-<marca>-<V>.txt.
#include "disenos/Biblioteca.h"
#include "disenos/Orbitas.h"
#include "disenos/Partes.h"
#include "nucleo/Combinatoria.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

QTextStream& Salida() {
    static QTextStream salida(stdout);
    return salida;
}

class SinParar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return false; }
};

// Apuestas del diseño que ya haya en el fichero (comprobado), o -1.
// Las líneas llevan detrás el método, que el lector de la biblioteca puede no conocer: se lee sin él.
std::int64_t Guardado(const QString& ruta, int tipo, int n) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QByteArray texto;
    for (const QByteArray& linea : f.readAll().split('\n')) {
        const QList<QByteArray> campos = linea.simplified().split(' ');
        if (campos.size() >= 4 && !linea.startsWith('#'))
            texto += campos[0] + ' ' + campos[1] + ' ' + campos[2] + ' ' + campos[3] + '\n';
    }
    const std::optional<TablaApuestas> d = DisenoVerificado(texto, tipo, n);
    return d ? d->filas() : -1;
}

// Bloques de la parte que ya haya en el fichero (comprobada), o -1.
std::int64_t ParteGuardada(const QString& ruta, ClaseParte clase, int v) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const std::optional<DisenoParte> d = ParteVerificada(f.readAll(), clase, v);
    return d ? static_cast<std::int64_t>(d->bloques.size()) : -1;
}

int BuscarPartes(ClaseParte clase, int desde, int hasta, const OpcionesOrbitas& o, double segundosLibre,
                 const QString& carpeta) {
    for (int v = desde; v <= hasta; ++v) {
        QElapsedTimer reloj;
        reloj.start();
        const QString nombre = QString::fromLatin1(MarcaParte(clase));
        std::optional<DisenoParte> d =
            MejorPartePorOrbitas(clase, v, o, [&](const std::string& g, std::int64_t k) {
                if (k > 0)
                    Salida() << "  " << nombre << " " << v << ": " << QString::fromStdString(g) << ": " << k
                             << Qt::endl;
            });
        if (!d) {
            Salida() << nombre << " v=" << v << ": sin diseño por órbitas" << Qt::endl;
            continue;
        }
        const std::size_t porOrbitas = d->bloques.size();
        if (segundosLibre > 0 && CabeBusquedaParte(clase, v)) {
            std::optional<DisenoParte> libre = BuscarParte(*d, segundosLibre, 0, o.semilla, o.hilos, o.parar);
            if (libre && libre->bloques.size() < d->bloques.size()) d = std::move(libre);
        }
        if (DescubiertosParte(*d) != 0) continue;
        Salida() << nombre << " v=" << v << ": órbitas " << porOrbitas << ", sin restricción "
                 << d->bloques.size() << ", " << double(reloj.elapsed()) / 1000.0 << " s" << Qt::endl;
        const QString ruta = QStringLiteral("%1/orb-%2-%3.txt").arg(carpeta, nombre).arg(v);
        const std::int64_t antes = ParteGuardada(ruta, clase, v);
        if (antes > 0 && antes <= static_cast<std::int64_t>(d->bloques.size())) continue;
        QSaveFile f(ruta);
        const QByteArray texto = LineaParte(*d) + "\n";
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
            QTextStream(stderr) << "No se pudo escribir " << ruta << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int aciertos = 0, desde = 0, hasta = 0, hilos = 1;
    QString carpeta = QStringLiteral("resultados");
    OpcionesOrbitas o;
    double segundosLibre = 30;
    std::optional<ClaseParte> parte;
    bool parteMala = false;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        const QString& v = args[i + 1];
        if (a == QStringLiteral("--aciertos"))
            aciertos = v.toInt();
        else if (a == QStringLiteral("--desde"))
            desde = v.toInt();
        else if (a == QStringLiteral("--hasta"))
            hasta = v.toInt();
        else if (a == QStringLiteral("--carpeta"))
            carpeta = v;
        else if (a == QStringLiteral("--segundos-grupo"))
            o.segundosPorGrupo = v.toDouble();
        else if (a == QStringLiteral("--finalistas"))
            o.finalistas = v.toInt();
        else if (a == QStringLiteral("--segundos-final"))
            o.segundosFinal = v.toDouble();
        else if (a == QStringLiteral("--vueltas"))
            o.vueltasFinal = std::clamp(v.toInt(), 1, 1000);
        else if (a == QStringLiteral("--segundos-libre"))
            segundosLibre = v.toDouble();
        else if (a == QStringLiteral("--hilos"))
            hilos = std::clamp(v.toInt(), 1, 256);
        else if (a == QStringLiteral("--semilla"))
            o.semilla = v.toULongLong();
        else if (a == QStringLiteral("--fijos"))
            // Hasta 49: con 18 números, 4 ciclos de 3 por 2 y 6 fijos dio 226 en la criba, mejor que con 3.
            o.maxFijos = std::clamp(v.toInt(), 0, 49);
        else if (a == QStringLiteral("--parte")) {
            parte = ClaseDeMarca(v.toLatin1());
            parteMala = !parte;
        } else if (a == QStringLiteral("--grupo"))
            o.soloGrupos.push_back(v.toStdString());
        else if (a == QStringLiteral("--max-orbitas"))
            o.maxOrbitas = static_cast<std::size_t>(std::max(0, v.toInt())); // 0: grupos pequeños también
        else
            aciertos = 0; // opción desconocida: se explica el uso
    }
    const int tipo = 5 - aciertos;
    const bool malos =
        parte ? desde < std::max(6, MinimoParte(*parte)) || hasta > MaximoParte(*parte) || aciertos != 0
              : (aciertos != 4 && aciertos != 3) || desde < MinimoBiblioteca(tipo) ||
                    hasta > MaximoBiblioteca(tipo);
    if (args.size() % 2 || parteMala || malos || desde > hasta) {
        QTextStream(stderr)
            << "Uso: buscar-orbitas --aciertos 4|3 | --parte c3|c2|l4|l3 --desde N --hasta N [--carpeta DIR] "
               "[--segundos-grupo S] [--finalistas K] [--segundos-final S] [--vueltas V] "
               "[--segundos-libre S] [--hilos H] [--semilla X] [--fijos F] [--max-orbitas M] "
               "[--grupo NOMBRE]...\n";
        return 2;
    }
    o.hilos = hilos;
    if (!QDir().mkpath(carpeta)) {
        QTextStream(stderr) << "No se pudo crear la carpeta " << carpeta << "\n";
        return 1;
    }
    if (parte) return BuscarPartes(*parte, desde, hasta, o, segundosLibre, carpeta);
    for (int n = desde; n <= hasta; ++n) {
        QElapsedTimer reloj;
        reloj.start();
        const DisenoOrbitas d = MejorPorOrbitas(tipo, n, o, [&](const DisenoOrbitas& x) {
            if (x.completo)
                Salida() << "  " << n << ": " << QString::fromStdString(x.grupo) << " (orden " << x.ordenGrupo
                         << ", " << x.orbitas << " órbitas): " << x.apuestas.filas() << Qt::endl;
        });
        if (!d.completo || DescubiertasSistemaCompleto(d.apuestas, n, tipo) != 0) {
            Salida() << aciertos << " n=" << n << ": sin diseño por órbitas" << Qt::endl;
            continue;
        }
        const double porOrbitas = double(reloj.elapsed()) / 1000.0;
        TablaApuestas apuestas = d.apuestas;
        if (segundosLibre > 0) {
            // Sin la simetría la búsqueda puede quitar apuestas que el grupo obligaba a llevar: primero la
            // cobertura explícita sobre todas las apuestas (si cabe en memoria), luego "Optimizar".
            double paraOptimizar = segundosLibre;
            sortivex::OpcionesCobertura oc;
            oc.segundos = segundosLibre / 2;
            oc.semilla = o.semilla;
            oc.hilos = hilos;
            const DisenoOrbitas libre = CubrirSinGrupo(tipo, n, apuestas, oc, 40'000'000);
            if (libre.completo) {
                paraOptimizar -= oc.segundos;
                if (libre.apuestas.filas() < apuestas.filas() &&
                    DescubiertasSistemaCompleto(libre.apuestas, n, tipo) == 0)
                    apuestas = libre.apuestas;
            }
            TablaApuestas sistema;
            GenerarSistemaTotal(n, sistema);
            OpcionesOptimizacion oo;
            oo.tipo = tipo;
            oo.segundos = paraOptimizar;
            oo.semilla = static_cast<std::uint32_t>(o.semilla);
            oo.hilos = hilos;
            SinParar observador;
            const ResultadoOptimizacion r = Optimizar(sistema, n, apuestas, oo, observador);
            if (r.apuestas.filas() < apuestas.filas() &&
                DescubiertasSistemaCompleto(r.apuestas, n, tipo) == 0)
                apuestas = r.apuestas;
        }
        const std::optional<TablaApuestas> biblioteca = DisenoDeBiblioteca(tipo, n);
        Salida() << aciertos << " n=" << n << ": órbitas " << d.apuestas.filas() << " ("
                 << QString::fromStdString(d.grupo) << ", " << porOrbitas << " s), sin restricción "
                 << apuestas.filas() << ", biblioteca " << (biblioteca ? biblioteca->filas() : -1) << ", "
                 << double(reloj.elapsed()) / 1000.0 << " s" << Qt::endl;
        const QString ruta = QStringLiteral("%1/orb-%2-%3.txt").arg(carpeta).arg(aciertos).arg(n);
        const std::int64_t antes = Guardado(ruta, tipo, n);
        if (antes > 0 && antes <= apuestas.filas()) continue;
        QSaveFile f(ruta);
        const QByteArray texto = "# " + QString::fromStdString(d.grupo).toUtf8() + ", " +
                                 QByteArray::number(static_cast<qint64>(d.apuestas.filas())) +
                                 " por órbitas\n" + LineaDiseno({tipo, n, apuestas, {}, {}}) + " orbitas\n";
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
            QTextStream(stderr) << "No se pudo escribir " << ruta << "\n";
    }
    return 0;
}
