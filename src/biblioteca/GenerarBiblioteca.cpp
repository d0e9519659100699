// generar-biblioteca: mejora la biblioteca de diseños con los métodos del propio programa.
//   generar-biblioteca FICHERO [--segundos S] [--aciertos 4|3|2] [--desde N] [--hasta N] [--hilos H]
//                      [--partes|--sistemas|--pulir] [--importar FICHERO...]
// --aciertos se puede repetir (--aciertos 4 --aciertos 3). Con --importar solo lee las líneas de diseños (y
// de partes) de esos ficheros, deja cada una que cubra y sea más pequeña que la que haya y vuelve a construir
// los sistemas desde las partes. Si no: da a cada
// diseño de partes que falte el del voraz, construye cada sistema completo desde las partes (y con el voraz
// los que sigan sin diseño); después recorre partes y diseños de los más pequeños a los más grandes con la
// búsqueda (las partes por órbitas de grupos y con la de pesos y tabú, los sistemas con "Optimizar": una
// vuelta desde el diseño, otra desde el voraz), dando a cada uno el doble de tiempo en cada vuelta y
// volviendo a construir tras cada vuelta de partes (y bajando a n números los diseños de n + 1 que tengan
// menos), hasta gastar S segundos (sin --segundos, hasta que se le pare). Los bloques de 4 de v + 1 números
// también se hacen fijando uno desde los de v y los tríos de v. Con --partes, solo las partes y las
// construcciones; con --sistemas, sin buscar partes. Un diseño solo se cambia por otro más pequeño que cubra,
// y el fichero se relee y se escribe bajo un bloqueo, conservando las líneas que no son diseños; así se puede
// parar y seguir cuando se quiera. Con --pulir, cada sistema del rango que tenga diseño pasa S segundos (a
// partes iguales) por la búsqueda de pesos y tabú sin grupo desde su diseño: es la que quita las últimas
// apuestas a los diseños que salen de órbitas o de construcciones.
#include "disenos/Biblioteca.h"
#include "disenos/Orbitas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"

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

// Las garantías pedidas con --aciertos (se puede repetir); ninguna, todas.
struct Aciertos {
    std::vector<int> garantias;
    bool pide(int tipo) const {
        return garantias.empty() ||
               std::find(garantias.begin(), garantias.end(), 5 - tipo) != garantias.end();
    }
};

QTextStream& Salida() {
    static QTextStream salida(stdout);
    return salida;
}

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cambia el fichero con 'cambio' (del texto que tenga a uno nuevo, o nada si no hay que cambiarlo) bajo
// el bloqueo, releyéndolo antes: otro proceso pudo mejorarlo entretanto.
template <class F> bool Cambiar(const QString& ruta, F&& cambio) {
    QLockFile bloqueo(ruta + QStringLiteral(".bloqueo"));
    if (!bloqueo.lock()) return false;
    // Un fichero que está pero no se puede leer no se escribe encima: se perdería lo que tiene.
    QFile actual(ruta);
    if (actual.exists() && !actual.open(QIODevice::ReadOnly)) return false;
    const std::optional<QByteArray> nuevo = cambio(actual.isOpen() ? actual.readAll() : QByteArray());
    if (!nuevo) return false;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(*nuevo) != nuevo->size()) return false;
    return f.commit();
}

// Deja 'diseno' en el fichero si sigue siendo mejor que el que haya.
bool Guardar(const QString& ruta, const DisenoBiblioteca& diseno) {
    return Cambiar(ruta, [&](const QByteArray& texto) { return TextoConDiseno(texto, diseno); });
}

bool GuardarParte(const QString& ruta, const DisenoParte& parte) {
    return Cambiar(ruta, [&](const QByteArray& texto) { return TextoConParte(texto, parte); });
}

std::int64_t Cuenta(const QString& ruta, int tipo, int n) {
    const std::optional<TablaApuestas> d = DisenoVerificado(Leer(ruta), tipo, n);
    return d ? d->filas() : -1;
}

std::int64_t CuentaParte(const QString& ruta, ClaseParte clase, int v) {
    const std::optional<DisenoParte> d = ParteVerificada(Leer(ruta), clase, v);
    return d ? static_cast<std::int64_t>(d->bloques.size()) : -1;
}

QString Nombre(int tipo, int n) {
    return QStringLiteral("%1 n=%2").arg(5 - tipo).arg(n);
}

QString NombreParte(ClaseParte clase, int v) {
    return QStringLiteral("%1 v=%2").arg(QString::fromLatin1(MarcaParte(clase))).arg(v);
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

// Baja cada diseño de n + 1 a n números donde da menos apuestas que el de n. De arriba abajo, el de
// n + 1 (el leído o el que se acaba de bajar) ya está comprobado; bajar el de n no cambia los de menos
// números, ni sus recetas.
void Bajar(const QString& ruta, int tipo, int desde, int hasta) {
    const int arriba = std::min(hasta, MaximoBiblioteca(tipo) - 1);
    const QByteArray texto = Leer(ruta);
    std::optional<TablaApuestas> mayor = DisenoVerificado(texto, tipo, arriba + 1);
    for (int n = arriba; n >= std::max(desde, MinimoBiblioteca(tipo)); --n) {
        std::optional<TablaApuestas> actual = DisenoVerificado(texto, tipo, n);
        if (mayor && (!actual || mayor->filas() < actual->filas())) {
            // LineaDiseno quita las repetidas; se cuenta lo que quedaría escrito. Guardar lo comprueba y
            // solo lo escribe si queda más pequeño.
            const DisenoBiblioteca d{tipo, n, SinElUltimo(*mayor, n), "bajado", {}};
            const LecturaBiblioteca l = LeerBiblioteca(LineaDiseno(d));
            if (!l.disenos.empty() && Guardar(ruta, {tipo, n, l.disenos.front().apuestas, "bajado", {}})) {
                Salida() << Nombre(tipo, n) << ": " << (actual ? actual->filas() : 0) << " -> "
                         << l.disenos.front().apuestas.filas() << " (desde n=" << n + 1 << ")" << Qt::endl;
                actual = l.disenos.front().apuestas;
            }
        }
        mayor = std::move(actual);
    }
}

// Baja cada parte de v + 1 a v números donde da menos bloques que la de v: las construcciones la usan.
// De arriba abajo, la de v + 1 (la leída o la que se acaba de bajar) ya está comprobada.
void BajarPartes(const QString& ruta) {
    for (const ClaseParte clase :
         {ClaseParte::Tres, ClaseParte::Dos, ClaseParte::Cuatro, ClaseParte::Trios}) {
        const QByteArray texto = Leer(ruta);
        std::optional<DisenoParte> mayor = ParteVerificada(texto, clase, MaximoParte(clase));
        for (int v = MaximoParte(clase) - 1; v >= MinimoParte(clase); --v) {
            std::optional<DisenoParte> actual = ParteVerificada(texto, clase, v);
            if (mayor && (!actual || mayor->bloques.size() < actual->bloques.size())) {
                // GuardarParte la comprueba y solo la escribe si queda más pequeña.
                DisenoParte d = ParteSinElUltimo(*mayor);
                if (GuardarParte(ruta, d)) {
                    Salida() << NombreParte(clase, v) << ": " << (actual ? actual->bloques.size() : 0)
                             << " -> " << d.bloques.size() << " (desde v=" << v + 1 << ")" << Qt::endl;
                    actual = std::move(d);
                }
            }
            mayor = std::move(actual);
        }
    }
}

// Las partes que piden los sistemas de la selección: tríos para "3 (n-2)", parejas para "2 (n-3)" y
// bloques de 4 (de v = n − 1) para "4 (n-1)".
struct Parte {
    ClaseParte clase;
    int v;
};

std::vector<Parte> PartesPedidas(const Aciertos& aciertos, int desde, int hasta) {
    std::vector<Parte> partes;
    const std::pair<ClaseParte, int> clases[] = {
        {ClaseParte::Cuatro, 1}, {ClaseParte::Trios, 1}, {ClaseParte::Tres, 2}, {ClaseParte::Dos, 3}};
    for (const auto& [clase, tipo] : clases) {
        if (!aciertos.pide(tipo)) continue;
        // Las partes de los sistemas hasta 'hasta' números: como mucho 'hasta' − 1 en todas las clases.
        for (int v = MinimoParte(clase); v <= std::min(MaximoParte(clase), hasta - 1); ++v)
            // Los tríos solo hacen falta donde los bloques de 4 ya no se buscan (desde unos 40 números).
            if ((clase != ClaseParte::Cuatro && clase != ClaseParte::Trios) || v + 1 >= desde)
                if (clase != ClaseParte::Trios || v >= 30) partes.push_back({clase, v});
    }
    std::stable_sort(partes.begin(), partes.end(), [](const Parte& a, const Parte& b) {
        return CandidatosParte(a.clase, a.v) < CandidatosParte(b.clase, b.v);
    });
    return partes;
}

// Los bloques de 4 de v + 1 números fijando uno, desde los de v y los tríos de v, donde salen menos: la
// búsqueda no cabe por encima de unos 40 números y el voraz se queda lejos.
void CuatroPorFijos(const QString& ruta, const Aciertos& aciertos) {
    if (!aciertos.pide(1)) return;
    for (int v = MinimoParte(ClaseParte::Cuatro); v < MaximoParte(ClaseParte::Cuatro); ++v) {
        const QByteArray texto = Leer(ruta);
        const std::optional<DisenoParte> cuatro = ParteVerificada(texto, ClaseParte::Cuatro, v);
        const std::optional<DisenoParte> trios = ParteVerificada(texto, ClaseParte::Trios, v);
        const std::optional<DisenoParte> actual = ParteVerificada(texto, ClaseParte::Cuatro, v + 1);
        if (!cuatro || !trios) continue;
        const DisenoParte d = CuatroFijandoUno(*cuatro, *trios);
        if (actual && actual->bloques.size() <= d.bloques.size()) continue;
        if (GuardarParte(ruta, d))
            Salida() << NombreParte(ClaseParte::Cuatro, v + 1) << ": "
                     << (actual ? actual->bloques.size() : 0) << " -> " << d.bloques.size()
                     << " (fijando uno)" << Qt::endl;
    }
}

// Cada sistema de la selección con la mejor construcción desde las partes, si es más pequeña.
void Construir(const QString& ruta, const std::vector<Entrada>& entradas) {
    for (const Entrada& e : entradas) {
        const QByteArray texto = Leer(ruta);
        const std::optional<DisenoBiblioteca> c = MejorConstruccion(texto, e.tipo, e.n);
        if (!c) continue;
        const std::optional<TablaApuestas> actual = DisenoVerificado(texto, e.tipo, e.n);
        if (actual && actual->filas() <= c->apuestas.filas()) continue;
        if (Guardar(ruta, *c))
            Salida() << Nombre(e.tipo, e.n) << ": " << (actual ? actual->filas() : 0) << " -> "
                     << c->apuestas.filas() << " (" << TextoMetodo(*c) << ")" << Qt::endl;
    }
}

// Las líneas de diseños y de partes de unos ficheros, cada una si cubre y mejora lo que hay.
int Importar(const QString& ruta, const QStringList& ficheros) {
    int entradas = 0;
    for (const QString& fichero : ficheros) {
        QFile f(fichero);
        if (!f.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "No se puede leer " << fichero << "\n";
            continue;
        }
        const LecturaBiblioteca l = LeerBiblioteca(f.readAll());
        for (DisenoBiblioteca d : l.disenos) {
            if (d.metodo.isEmpty()) d.metodo = "importado";
            const std::int64_t antes = Cuenta(ruta, d.tipo, d.n);
            if (!Guardar(ruta, d)) continue;
            ++entradas;
            Salida() << Nombre(d.tipo, d.n) << ": " << antes << " -> " << Cuenta(ruta, d.tipo, d.n) << " ("
                     << fichero << ")" << Qt::endl;
        }
        for (DisenoParte p : l.partes) {
            if (p.metodo.isEmpty()) p.metodo = "importado";
            const std::int64_t antes = CuentaParte(ruta, p.clase, p.v);
            if (!GuardarParte(ruta, p)) continue;
            ++entradas;
            Salida() << NombreParte(p.clase, p.v) << ": " << antes << " -> " << p.bloques.size() << " ("
                     << fichero << ")" << Qt::endl;
        }
    }
    return entradas;
}

class SinParar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return false; }
};

// Cada sistema con diseño, el mismo tiempo desde su diseño con la búsqueda sin grupo.
int Pulir(const QString& ruta, const std::vector<Entrada>& entradas, double segundos, int hilos) {
    if (segundos <= 0 || entradas.empty()) return 2;
    for (const Entrada& e : entradas) {
        const std::optional<TablaApuestas> actual = DisenoVerificado(Leer(ruta), e.tipo, e.n);
        if (!actual || actual->filas() <= CotaConteo(e.tipo, e.n)) continue;
        sortivex::OpcionesCobertura o;
        o.segundos = segundos / static_cast<double>(entradas.size());
        o.semilla = 4321;
        o.hilos = hilos;
        // Con 34 números "4 (n-1)" son unos 41 millones de pares: cabe de sobra en la memoria de esta tarea.
        const DisenoOrbitas r = CubrirSinGrupo(e.tipo, e.n, *actual, o, 200'000'000);
        if (!r.completo) {
            Salida() << Nombre(e.tipo, e.n) << ": no cabe o no cubre" << Qt::endl;
            continue;
        }
        if (r.apuestas.filas() >= actual->filas()) {
            Salida() << Nombre(e.tipo, e.n) << ": sigue en " << actual->filas() << Qt::endl;
            continue;
        }
        DisenoBiblioteca d{e.tipo, e.n, r.apuestas, "busqueda", {}};
        if (Guardar(ruta, d))
            Salida() << Nombre(e.tipo, e.n) << ": " << actual->filas() << " -> " << r.apuestas.filas()
                     << Qt::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString ruta;
    QStringList importar;
    double segundos = -1;
    Aciertos aciertos;
    int desde = 0, hasta = 99; // solo los diseños de tantos números (los grandes piden más tiempo)
    int hilos = 1;             // uno deja el otro núcleo libre para trabajar mientras tanto
    bool importando = false;
    bool soloPartes = false;
    bool soloSistemas = false;
    bool pulir = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--segundos") && i + 1 < args.size())
            segundos = args[++i].toDouble();
        else if (args[i] == QStringLiteral("--aciertos") && i + 1 < args.size())
            aciertos.garantias.push_back(args[++i].toInt());
        else if (args[i] == QStringLiteral("--desde") && i + 1 < args.size())
            desde = args[++i].toInt();
        else if (args[i] == QStringLiteral("--hasta") && i + 1 < args.size())
            hasta = args[++i].toInt();
        else if (args[i] == QStringLiteral("--hilos") && i + 1 < args.size())
            hilos = std::clamp(args[++i].toInt(), 1, 256);
        else if (args[i] == QStringLiteral("--partes"))
            soloPartes = true;
        else if (args[i] == QStringLiteral("--sistemas"))
            soloSistemas = true;
        else if (args[i] == QStringLiteral("--pulir"))
            pulir = true;
        else if (args[i] == QStringLiteral("--importar"))
            importando = true;
        else if (importando && !ruta.isEmpty())
            importar << args[i];
        else if (ruta.isEmpty())
            ruta = args[i];
        else
            importar << args[i];
    }
    // Una opción que no se conoce no se toma por el fichero: se escribiría uno con ese nombre.
    const bool opcionRara = ruta.startsWith(QLatin1Char('-')) ||
                            std::any_of(importar.begin(), importar.end(),
                                        [](const QString& x) { return x.startsWith(QLatin1Char('-')); });
    if (ruta.isEmpty() || opcionRara || (importando && importar.isEmpty()) || (pulir && segundos <= 0)) {
        QTextStream(stderr)
            << "Uso: generar-biblioteca FICHERO [--segundos S] [--aciertos 4|3|2] [--desde "
               "N] [--hasta N] [--hilos H] [--partes|--sistemas|--pulir] [--importar FICHERO...]\n"
               "(--pulir pide --segundos)\n";
        return 2;
    }
    std::vector<Entrada> entradas;
    for (int tipo = 1; tipo <= 3; ++tipo)
        if (aciertos.pide(tipo))
            for (int n = std::max(desde, MinimoBiblioteca(tipo));
                 n <= std::min(hasta, MaximoBiblioteca(tipo)); ++n)
                entradas.push_back({tipo, n});
    if (importando) {
        const int importados = Importar(ruta, importar);
        Salida() << importados << " diseños importados" << Qt::endl;
        // Una parte más pequeña abarata las construcciones que la usan (también las de una importación
        // anterior que se paró antes de rehacerlas).
        BajarPartes(ruta);
        CuatroPorFijos(ruta, aciertos);
        Construir(ruta, entradas);
        for (int tipo = 1; tipo <= 3; ++tipo)
            if (aciertos.pide(tipo)) Bajar(ruta, tipo, desde, hasta);
        return 0;
    }
    if (pulir) return Pulir(ruta, entradas, segundos, hilos);
    // De los sistemas pequeños a los grandes (y "4 (n-1)" antes en cada n: el de n + 1 se construye con él).
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const Entrada& a, const Entrada& b) { return a.n < b.n; });
    const std::vector<Parte> partes = PartesPedidas(aciertos, desde, hasta);

    QElapsedTimer reloj;
    reloj.start();
    auto quedan = [&] {
        return segundos < 0 ? 1e18 : segundos - static_cast<double>(reloj.elapsed()) / 1000.0;
    };

    for (const Parte& p : partes) {
        if (quedan() <= 0) break;
        if (CuentaParte(ruta, p.clase, p.v) > 0) continue;
        const DisenoParte d = VorazParte(p.clase, p.v);
        if (GuardarParte(ruta, d))
            Salida() << NombreParte(p.clase, p.v) << ": voraz " << d.bloques.size() << Qt::endl;
    }
    CuatroPorFijos(ruta, aciertos);
    Construir(ruta, entradas);
    // El voraz de la reducción para lo que siga sin diseño o lejos de la cota (más de 2,5 veces): con
    // bloques de 4 del voraz, "4 (n-1)" de 35 a 54 fijando uno sale peor que el voraz directo, y el
    // jugador no debe partir de más apuestas que las que le da "Calcular".
    for (const Entrada& e : entradas) {
        if (quedan() <= 0) break;
        const std::int64_t actual = Cuenta(ruta, e.tipo, e.n);
        if (actual > 0 && 2 * actual <= 5 * CotaConteo(e.tipo, e.n)) continue;
        DisenoBiblioteca d{e.tipo, e.n, VorazSistemaCompleto(e.tipo, e.n), "voraz", {}};
        if (Guardar(ruta, d))
            Salida() << Nombre(e.tipo, e.n) << ": " << actual << " -> voraz " << d.apuestas.filas()
                     << Qt::endl;
    }
    for (int vuelta = 0; quedan() > 0; ++vuelta) {
        const double porEntrada = 5.0 * (1 << std::min(vuelta, 12));
        Salida() << "vuelta " << vuelta << ": " << porEntrada << " s por diseño" << Qt::endl;
        // Sin nada que buscar en el rango pedido, otra vuelta solo volvería a leer el fichero.
        bool buscada = false;
        // Las partes: primero por órbitas de los grupos (ciclos, afines, proyectivos, con hasta 3 fijos),
        // después con la búsqueda de pesos y tabú sin grupo desde lo mejor; lo que bajen lo recogen las
        // construcciones.
        for (const Parte& p : partes) {
            if (quedan() <= 0 || soloSistemas) break;
            if (!CabeBusquedaCiclica(p.clase, p.v, 3)) continue;
            const auto semilla = 4321 + static_cast<std::uint64_t>(vuelta);
            buscada = true;
            const auto guardar = [&](const std::optional<DisenoParte>& r, const char* como) {
                const std::int64_t antes = CuentaParte(ruta, p.clase, p.v);
                if (r && (antes < 0 || static_cast<std::int64_t>(r->bloques.size()) < antes) &&
                    GuardarParte(ruta, *r))
                    Salida() << NombreParte(p.clase, p.v) << ": " << antes << " -> " << r->bloques.size()
                             << como << Qt::endl;
            };
            // La mitad para la criba de los grupos y la otra para seguir con el mejor.
            OpcionesOrbitas oo;
            const double presupuesto = std::min(porEntrada / 2, quedan());
            oo.segundosPorGrupo =
                presupuesto / 2 / static_cast<double>(GruposParaOrbitas(p.v, oo.maxFijos).size());
            oo.finalistas = 1;
            oo.segundosFinal = presupuesto / 2;
            oo.semilla = semilla;
            guardar(MejorPartePorOrbitas(p.clase, p.v, oo), " (órbitas)");
            const std::optional<DisenoParte> actual = ParteVerificada(Leer(ruta), p.clase, p.v);
            if (!actual || !CabeBusquedaParte(p.clase, p.v)) continue;
            guardar(BuscarParte(*actual, std::min(porEntrada / 2, quedan()), 0, semilla, hilos), "");
        }
        BajarPartes(ruta);
        CuatroPorFijos(ruta, aciertos);
        Construir(ruta, entradas);
        for (int tipo = 1; tipo <= 3; ++tipo)
            if (aciertos.pide(tipo)) Bajar(ruta, tipo, desde, hasta);
        for (const Entrada& e : entradas) {
            if (quedan() <= 0 || soloPartes) break;
            // La búsqueda de los sistemas, donde cabe (las vecindades de "4 (n-1)" crecen deprisa).
            static constexpr int buscarHasta[] = {34, 40, 54};
            if (e.n > buscarHasta[e.tipo - 1]) continue;
            const std::optional<TablaApuestas> actual = DisenoVerificado(Leer(ruta), e.tipo, e.n);
            if (!actual || actual->filas() <= CotaConteo(e.tipo, e.n)) continue;
            buscada = true;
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
            DisenoBiblioteca d{e.tipo, e.n, r.apuestas, "busqueda", {}};
            if (Guardar(ruta, d))
                Salida() << Nombre(e.tipo, e.n) << ": " << actual->filas() << " -> " << d.apuestas.filas()
                         << Qt::endl;
        }
        if (!buscada) break;
    }
    return 0;
}
