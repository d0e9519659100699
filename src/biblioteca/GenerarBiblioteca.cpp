// generar-biblioteca: mejora la biblioteca de diseños con la búsqueda del propio programa.
//   generar-biblioteca FICHERO [--segundos S] [--aciertos 4|3|2] [--desde N] [--hasta N] [--hilos H]
// Primero da a cada (tipo, n) que no tenga diseño el de la reducción sin ciclos y prueba la construcción
// por grupos; después recorre los diseños de los más pequeños a los más grandes con "Optimizar" (una
// vuelta desde el diseño, otra desde el voraz), dando a cada uno el doble de tiempo en cada vuelta (y
// antes de cada vuelta baja a n números los diseños de n + 1 que tengan menos), hasta gastar S segundos
// (sin --segundos, hasta que se le pare). Un diseño solo se cambia por otro más pequeño que cubra el
// sistema completo, y el fichero se relee y se escribe bajo un bloqueo, conservando las líneas que no
// son diseños.
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "disenos/Biblioteca.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <array>

namespace {

struct Entrada {
    int tipo;
    int n;
};

QTextStream& Salida() {
    static QTextStream salida(stdout);
    return salida;
}

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Deja 'diseno' en el fichero si sigue siendo mejor que el que haya (otro proceso pudo mejorarlo).
bool Guardar(const QString& ruta, const DisenoBiblioteca& diseno) {
    QLockFile bloqueo(ruta + QStringLiteral(".bloqueo"));
    if (!bloqueo.lock()) return false;
    // Un fichero que está pero no se puede leer no se escribe encima: se perdería lo que tiene.
    QFile actual(ruta);
    if (actual.exists() && !actual.open(QIODevice::ReadOnly)) return false;
    const std::optional<QByteArray> nuevo =
        TextoConDiseno(actual.isOpen() ? actual.readAll() : QByteArray(), diseno);
    if (!nuevo) return false;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(*nuevo) != nuevo->size()) return false;
    return f.commit();
}

std::int64_t Cuenta(const QString& ruta, int tipo, int n) {
    const std::optional<TablaApuestas> d = DisenoVerificado(Leer(ruta), tipo, n);
    return d ? d->filas() : -1;
}

// Un diseño de n + 1 números da uno de n: en cada apuesta con el último número, ese número pasa a ser
// el primero que no esté en ella. Una apuesta de n números que la elegida cubría comparte con ella
// números que no son el último, y los conserva, así que sigue cubierta.
TablaApuestas SinElUltimo(const TablaApuestas& apuestas, int n) {
    TablaApuestas menor(5);
    for (std::int64_t i = 1; i <= apuestas.filas(); ++i) {
        std::array<std::uint8_t, 5> f{};
        std::copy(apuestas.fila(i), apuestas.fila(i) + 5, f.begin());
        for (auto& x : f)
            if (x == n + 1)
                for (std::uint8_t libre = 1; libre <= n; ++libre)
                    if (std::find(f.begin(), f.end(), libre) == f.end()) {
                        x = libre;
                        break;
                    }
        std::sort(f.begin(), f.end());
        menor.anadirFila(f.data());
    }
    return menor;
}

// Baja cada diseño de n + 1 a n números donde da menos apuestas que el de n.
void Bajar(const QString& ruta, int tipo) {
    for (int n = MaximoBiblioteca(tipo) - 1; n >= MinimoBiblioteca(tipo); --n) {
        const QByteArray texto = Leer(ruta);
        const std::optional<TablaApuestas> mayor = DisenoVerificado(texto, tipo, n + 1);
        const std::optional<TablaApuestas> actual = DisenoVerificado(texto, tipo, n);
        if (!mayor) continue;
        // LineaDiseno quita las repetidas; se cuenta lo que quedaría escrito.
        const DisenoBiblioteca d{tipo, n, SinElUltimo(*mayor, n)};
        const LecturaBiblioteca l = LeerBiblioteca(LineaDiseno(d));
        if (l.disenos.empty()) continue;
        const TablaApuestas& bajado = l.disenos.front().apuestas;
        if (actual && bajado.filas() >= actual->filas()) continue;
        if (DescubiertasSistemaCompleto(bajado, n, tipo) != 0) continue;
        if (Guardar(ruta, {tipo, n, bajado}))
            Salida() << QStringLiteral("%1 n=%2: ").arg(5 - tipo).arg(n) << (actual ? actual->filas() : 0)
                     << " -> " << bajado.filas() << " (desde n=" << n + 1 << ")" << Qt::endl;
    }
}

// Construcción por grupos para "3 (n-2)" y "2 (n-3)": con los n números repartidos en k grupos, cinco
// números dejan al menos h = 5 − tipo en un mismo grupo cuando k(h − 1) < 5 (h = 2: cuatro grupos; h = 3:
// dos). Basta con que cada h-subconjunto de cada grupo esté en alguna apuesta del grupo; dentro de cada
// grupo se elige con el voraz la apuesta que más h-subconjuntos nuevos mete. Vacía para "4 (n-1)".
TablaApuestas PorGrupos(int tipo, int n) {
    const int h = 5 - tipo;
    TablaApuestas apuestas(5);
    if (h < 2 || h > 3) return apuestas;
    const int grupos = h == 2 ? 4 : 2;
    int primero = 0;
    for (int g = 0; g < grupos; ++g) {
        const int m = n / grupos + (g < n % grupos);
        std::vector<std::array<std::uint8_t, 5>> candidatas;
        std::array<std::uint8_t, 5> b{};
        for (b[0] = 0; b[0] < m; ++b[0])
            for (b[1] = b[0] + 1; b[1] < m; ++b[1])
                for (b[2] = b[1] + 1; b[2] < m; ++b[2])
                    for (b[3] = b[2] + 1; b[3] < m; ++b[3])
                        for (b[4] = b[3] + 1; b[4] < m; ++b[4])
                            candidatas.push_back(b);
        if (candidatas.empty()) continue;
        // Cada h-subconjunto de la apuesta, como índice en una tabla de 64^3.
        auto subconjuntos = [h](const std::array<std::uint8_t, 5>& x, auto&& f) {
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    if (h == 2) {
                        f(x[i] * 64 + x[j]);
                        continue;
                    }
                    for (int l = j + 1; l < 5; ++l)
                        f((x[i] * 64 + x[j]) * 64 + x[l]);
                }
        };
        std::vector<char> dentro(64 * 64 * 64, 0);
        std::int64_t faltan = Binomial(m, h);
        while (faltan > 0) {
            int mejor = -1;
            std::size_t elegida = 0;
            for (std::size_t q = 0; q < candidatas.size(); ++q) {
                int nuevos = 0;
                subconjuntos(candidatas[q], [&](int k) { nuevos += !dentro[static_cast<std::size_t>(k)]; });
                if (nuevos > mejor) {
                    mejor = nuevos;
                    elegida = q;
                }
            }
            subconjuntos(candidatas[elegida], [&](int k) {
                if (!dentro[static_cast<std::size_t>(k)]) {
                    dentro[static_cast<std::size_t>(k)] = 1;
                    --faltan;
                }
            });
            std::uint8_t fila[5];
            for (int i = 0; i < 5; ++i)
                fila[i] =
                    static_cast<std::uint8_t>(primero + candidatas[elegida][static_cast<std::size_t>(i)] + 1);
            apuestas.anadirFila(fila);
        }
        primero += m;
    }
    return apuestas;
}

class SinParar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return false; }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString ruta;
    double segundos = -1;
    int soloAciertos = 0;
    int desde = 0, hasta = 99; // solo los diseños de tantos números (los grandes piden más tiempo)
    int hilos = 1;             // uno deja el otro núcleo libre para trabajar mientras tanto
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--segundos") && i + 1 < args.size())
            segundos = args[++i].toDouble();
        else if (args[i] == QStringLiteral("--aciertos") && i + 1 < args.size())
            soloAciertos = args[++i].toInt();
        else if (args[i] == QStringLiteral("--desde") && i + 1 < args.size())
            desde = args[++i].toInt();
        else if (args[i] == QStringLiteral("--hasta") && i + 1 < args.size())
            hasta = args[++i].toInt();
        else if (args[i] == QStringLiteral("--hilos") && i + 1 < args.size())
            hilos = std::clamp(args[++i].toInt(), 1, 256);
        else
            ruta = args[i];
    }
    if (ruta.isEmpty()) {
        QTextStream(stderr) << "Uso: generar-biblioteca FICHERO [--segundos S] [--aciertos 4|3|2] [--desde "
                               "N] [--hasta N] [--hilos H]\n";
        return 2;
    }
    std::vector<Entrada> entradas;
    for (int tipo = 1; tipo <= 3; ++tipo)
        if (soloAciertos == 0 || soloAciertos == 5 - tipo)
            for (int n = std::max(desde, MinimoBiblioteca(tipo));
                 n <= std::min(hasta, MaximoBiblioteca(tipo)); ++n)
                entradas.push_back({tipo, n});
    // De los sistemas pequeños a los grandes.
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const Entrada& a, const Entrada& b) { return Binomial(a.n, 5) < Binomial(b.n, 5); });

    QElapsedTimer reloj;
    reloj.start();
    auto quedan = [&] {
        return segundos < 0 ? 1e18 : segundos - static_cast<double>(reloj.elapsed()) / 1000.0;
    };
    const auto nombre = [](const Entrada& e) { return QStringLiteral("%1 n=%2").arg(5 - e.tipo).arg(e.n); };

    for (const Entrada& e : entradas) {
        if (quedan() <= 0) break;
        if (Cuenta(ruta, e.tipo, e.n) > 0) continue;
        DisenoBiblioteca d{e.tipo, e.n, VorazSistemaCompleto(e.tipo, e.n)};
        if (DescubiertasSistemaCompleto(d.apuestas, e.n, e.tipo) != 0) continue;
        Guardar(ruta, d);
        Salida() << nombre(e) << ": voraz " << d.apuestas.filas() << Qt::endl;
    }
    for (const Entrada& e : entradas) {
        if (quedan() <= 0) break;
        const std::int64_t actual = Cuenta(ruta, e.tipo, e.n);
        DisenoBiblioteca d{e.tipo, e.n, PorGrupos(e.tipo, e.n)};
        if (d.apuestas.filas() == 0 || (actual > 0 && d.apuestas.filas() >= actual) ||
            DescubiertasSistemaCompleto(d.apuestas, e.n, e.tipo) != 0)
            continue;
        if (Guardar(ruta, d))
            Salida() << nombre(e) << ": " << actual << " -> " << d.apuestas.filas() << " (por grupos)"
                     << Qt::endl;
    }
    for (int vuelta = 0; quedan() > 0; ++vuelta) {
        for (int tipo = 1; tipo <= 3; ++tipo)
            if (soloAciertos == 0 || soloAciertos == 5 - tipo) Bajar(ruta, tipo);
        const double porEntrada = 5.0 * (1 << std::min(vuelta, 12));
        for (const Entrada& e : entradas) {
            if (quedan() <= 0) break;
            const std::optional<TablaApuestas> actual = DisenoVerificado(Leer(ruta), e.tipo, e.n);
            if (!actual || actual->filas() <= CotaConteo(e.tipo, e.n)) continue;
            TablaApuestas sistema;
            GenerarSistemaTotal(e.n, sistema);
            OpcionesOptimizacion o;
            o.tipo = e.tipo;
            o.segundos = std::min(porEntrada, quedan());
            o.semilla = 1234 + static_cast<std::uint32_t>(vuelta);
            o.hilos = hilos;
            SinParar observador;
            // Una vuelta de cada dos parte del voraz y no del diseño: desde un diseño que ya salió de una
            // búsqueda, 15 y 20 números no bajaban de 109 y 439, y desde el voraz llegan a 108 y 437.
            const TablaApuestas inicio = vuelta % 2 ? VorazSistemaCompleto(e.tipo, e.n) : *actual;
            const ResultadoOptimizacion r = Optimizar(sistema, e.n, inicio, o, observador);
            if (!r.mejorada || r.apuestas.filas() >= actual->filas()) continue;
            DisenoBiblioteca d{e.tipo, e.n, r.apuestas};
            if (DescubiertasSistemaCompleto(d.apuestas, e.n, e.tipo) != 0) continue;
            if (Guardar(ruta, d))
                Salida() << nombre(e) << ": " << actual->filas() << " -> " << d.apuestas.filas() << Qt::endl;
        }
    }
    return 0;
}
