// Formato de disenos/biblioteca.txt: una línea por diseño, "tipo n cuenta apuestas", con el tipo
// de OpcionesOptimizacion (1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)") y las apuestas seguidas, sin
// separador: cada una es su rango colexicográfico entre las C(n,5) apuestas de las posiciones 0..n−1
// (las posiciones p0 < ... < p4 dan Σ C(pk, k+1)), escrito en base 36 (0-9, a-z) con las cifras justas
// para C(n,5) − 1, en orden creciente. Las líneas que empiezan por '#' son comentarios.
#include "Biblioteca.h"

#include "busqueda/CadenaOptimizacion.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Vecindario.h"
#include "reduccion/Reduccion.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr char Cifras[] = "0123456789abcdefghijklmnopqrstuvwxyz";

int Tipo(int tipo) {
    return std::clamp(tipo, 1, 3);
}

// Cifras en base 36 de los rangos de n números.
int Ancho(int n) {
    std::int64_t maximo = std::max<std::int64_t>(Binomial(n, 5) - 1, 1);
    int ancho = 0;
    for (; maximo > 0; maximo /= 36)
        ++ancho;
    return ancho;
}

std::optional<DisenoBiblioteca> LeerLinea(const QByteArray& linea) {
    const QList<QByteArray> campos = linea.simplified().split(' ');
    if (campos.size() != 4) return std::nullopt;
    bool ok[3] = {};
    DisenoBiblioteca d;
    d.tipo = campos[0].toInt(&ok[0]);
    d.n = campos[1].toInt(&ok[1]);
    const std::int64_t cuenta = campos[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || d.tipo < 1 || d.tipo > 3 || d.n < 5 || d.n > NumerosJuego || cuenta < 1)
        return std::nullopt;
    const int ancho = Ancho(d.n);
    const QByteArray& codigo = campos[3];
    const std::int64_t total = Binomial(d.n, 5);
    // Más apuestas que el sistema no puede haber (y así cuenta × ancho no se desborda).
    if (cuenta > total || codigo.size() != cuenta * ancho) return std::nullopt;
    d.apuestas.reservar(cuenta);
    const Vecindario vec(d.n);
    std::int64_t anterior = -1;
    for (std::int64_t i = 0; i < cuenta; ++i) {
        std::int64_t r = 0;
        for (int k = 0; k < ancho; ++k) {
            const char c = codigo[static_cast<qsizetype>(i * ancho + k)];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'z' ? c - 'a' + 10 : -1;
            if (v < 0) return std::nullopt;
            r = r * 36 + v;
        }
        if (r >= total || r <= anterior) return std::nullopt;
        anterior = r;
        std::uint8_t p[5];
        vec.posiciones(static_cast<std::int32_t>(r), p);
        for (auto& x : p)
            ++x;
        d.apuestas.anadirFila(p);
    }
    return d;
}

} // namespace

int MinimoBiblioteca(int tipo) {
    return 5 + Tipo(tipo);
}

int MaximoBiblioteca(int tipo) {
    static constexpr int maximos[] = {34, 40, 54};
    return maximos[Tipo(tipo) - 1];
}

bool EnBiblioteca(int tipo, int n) {
    return tipo >= 1 && tipo <= 3 && n >= MinimoBiblioteca(tipo) && n <= MaximoBiblioteca(tipo);
}

LecturaBiblioteca LeerBiblioteca(const QByteArray& texto) {
    LecturaBiblioteca l;
    for (QByteArray linea : texto.split('\n')) {
        if (linea.endsWith('\r')) linea.chop(1);
        std::optional<DisenoBiblioteca> d;
        if (!linea.startsWith('#')) d = LeerLinea(linea);
        if (d)
            l.disenos.push_back(std::move(*d));
        else
            l.otras.push_back(linea);
    }
    // La última línea vacía es solo el fin de la anterior.
    if (!l.otras.isEmpty() && l.otras.back().isEmpty()) l.otras.pop_back();
    return l;
}

QByteArray LineaDiseno(const DisenoBiblioteca& d) {
    const Vecindario vec(d.n);
    std::vector<std::int64_t> rangos;
    for (std::int64_t i = 1; i <= d.apuestas.filas(); ++i) {
        std::uint8_t p[5];
        if (PosicionesDeFila(d.apuestas.fila(i), d.n, p)) rangos.push_back(vec.rango(p));
    }
    std::sort(rangos.begin(), rangos.end());
    rangos.erase(std::unique(rangos.begin(), rangos.end()), rangos.end());
    const int ancho = Ancho(d.n);
    QByteArray codigo(static_cast<qsizetype>(rangos.size()) * ancho, '0');
    for (std::size_t i = 0; i < rangos.size(); ++i) {
        std::int64_t r = rangos[i];
        for (int k = ancho - 1; k >= 0; --k, r /= 36)
            codigo[static_cast<qsizetype>(i) * ancho + k] = Cifras[r % 36];
    }
    return QByteArray::number(d.tipo) + ' ' + QByteArray::number(d.n) + ' ' +
           QByteArray::number(static_cast<qint64>(rangos.size())) + ' ' + codigo;
}

std::optional<QByteArray> TextoConDiseno(const QByteArray& texto, const DisenoBiblioteca& nuevo) {
    if (!EnBiblioteca(nuevo.tipo, nuevo.n) || nuevo.apuestas.filas() == 0 ||
        DescubiertasSistemaCompleto(nuevo.apuestas, nuevo.n, nuevo.tipo) != 0)
        return std::nullopt;
    LecturaBiblioteca l = LeerBiblioteca(texto);
    std::map<std::pair<int, int>, DisenoBiblioteca> mejores;
    for (DisenoBiblioteca& d : l.disenos) {
        const auto clave = std::make_pair(d.tipo, d.n);
        const auto it = mejores.find(clave);
        if (DescubiertasSistemaCompleto(d.apuestas, d.n, d.tipo) != 0)
            l.otras.push_back(LineaDiseno(d));
        else if (it == mejores.end() || d.apuestas.filas() < it->second.apuestas.filas())
            mejores[clave] = std::move(d);
    }
    const auto clave = std::make_pair(nuevo.tipo, nuevo.n);
    // Se cuenta lo que quedará escrito: sin filas repetidas ni que no sean de n números.
    const LecturaBiblioteca escrito = LeerBiblioteca(LineaDiseno(nuevo));
    if (escrito.disenos.empty()) return std::nullopt;
    const auto it = mejores.find(clave);
    if (it != mejores.end() && it->second.apuestas.filas() <= escrito.disenos.front().apuestas.filas())
        return std::nullopt;
    mejores[clave] = escrito.disenos.front();
    QByteArray resultado;
    for (const QByteArray& otra : l.otras)
        resultado += otra + '\n';
    for (const auto& [k, d] : mejores)
        resultado += LineaDiseno(d) + '\n';
    return resultado;
}

std::int64_t DescubiertasSistemaCompleto(const TablaApuestas& apuestas, int n, int tipo) {
    if (n < 5 || n > NumerosJuego || tipo < 1 || tipo > 3) return Binomial(std::clamp(n, 0, 64), 5);
    const int h = 5 - tipo;
    // Subconjuntos de h de las cinco posiciones de una apuesta y la marca de cada h-tupla ascendente,
    // en una tabla de n^h (como mucho 34^4 = 1,3 millones para "4 (n-1)").
    std::vector<std::array<int, 4>> partes;
    for (int m = 0; m < 32; ++m) {
        if (__builtin_popcount(static_cast<unsigned>(m)) != h) continue;
        std::array<int, 4> s{};
        int k = 0;
        for (int i = 0; i < 5; ++i)
            if (m & (1 << i)) s[static_cast<std::size_t>(k++)] = i;
        partes.push_back(s);
    }
    std::int64_t tamano = 1;
    for (int i = 0; i < h; ++i)
        tamano *= n;
    std::vector<std::uint8_t> marcada(static_cast<std::size_t>(tamano), 0);
    auto indice = [&](const std::uint8_t* p, const std::array<int, 4>& s) {
        std::int64_t x = 0;
        for (int i = 0; i < h; ++i)
            x = x * n + p[s[static_cast<std::size_t>(i)]];
        return static_cast<std::size_t>(x);
    };
    for (std::int64_t i = 1; i <= apuestas.filas(); ++i) {
        std::uint8_t p[5];
        if (!PosicionesDeFila(apuestas.fila(i), n, p)) continue;
        for (const auto& s : partes)
            marcada[indice(p, s)] = 1;
    }
    std::int64_t descubiertas = 0;
    std::uint8_t p[5];
    for (p[0] = 0; p[0] < n; ++p[0])
        for (p[1] = p[0] + 1; p[1] < n; ++p[1])
            for (p[2] = p[1] + 1; p[2] < n; ++p[2])
                for (p[3] = p[2] + 1; p[3] < n; ++p[3])
                    for (p[4] = p[3] + 1; p[4] < n; ++p[4]) {
                        bool cubierta = false;
                        for (const auto& s : partes)
                            if (marcada[indice(p, s)]) {
                                cubierta = true;
                                break;
                            }
                        descubiertas += !cubierta;
                    }
    return descubiertas;
}

TablaApuestas VorazSistemaCompleto(int tipo, int n, Progreso* progreso) {
    // La reducción se para como con su botón si el llamante lo pide.
    class Observador : public ObservadorReduccion {
      public:
        explicit Observador(Progreso* p) : p_(p) {}
        bool ceder() override { return Detener || (p_ && p_->ceder()); }

      private:
        Progreso* p_;
    };
    TablaApuestas sistema;
    GenerarSistemaTotal(n, sistema);
    std::vector<std::uint8_t> base(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    OpcionesReduccion opciones;
    opciones.tipo = Tipo(tipo);
    opciones.ciclos = false;
    Aleatorio aleatorio;
    Observador observador(progreso);
    Reduccion reduccion(sistema, base, true, opciones, aleatorio, observador);
    reduccion.ejecutar();
    // Con los números 1..n la forma número es la forma índice.
    const TablaApuestas& reducido = reduccion.sistemaReducido();
    TablaApuestas voraz(5, reducido.filas());
    for (std::int64_t i = 1; i <= reducido.filas(); ++i)
        std::copy(reducido.fila(i), reducido.fila(i) + 5, voraz.fila(i));
    return voraz;
}

std::optional<TablaApuestas> DisenoVerificado(const QByteArray& texto, int tipo, int n) {
    // Solo se descodifica la línea pedida: la biblioteca entera son cientos de miles de apuestas.
    const QByteArray prefijo = QByteArray::number(tipo) + ' ' + QByteArray::number(n) + ' ';
    for (QByteArray linea : texto.split('\n')) {
        if (!linea.startsWith(prefijo)) continue;
        if (linea.endsWith('\r')) linea.chop(1);
        std::optional<DisenoBiblioteca> d = LeerLinea(linea);
        if (!d || d->tipo != tipo || d->n != n) continue;
        if (DescubiertasSistemaCompleto(d->apuestas, n, tipo) == 0) return std::move(d->apuestas);
    }
    return std::nullopt;
}

QByteArray TextoBiblioteca() {
    QFile f(QStringLiteral(":/sortivex/biblioteca.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

std::optional<TablaApuestas> DisenoDeBiblioteca(int tipo, int n) {
    if (!EnBiblioteca(tipo, n)) return std::nullopt;
    return DisenoVerificado(TextoBiblioteca(), tipo, n);
}

namespace {

// Lo que se puede pedir a la biblioteca: sin "NºApuestas", con el porcentaje a 100 y con diseño para
// (tipo, n).
bool PideBiblioteca(const TablaApuestas& condicionado, int n, const OpcionesOptimizacion& o) {
    const std::int64_t c = condicionado.filas();
    return !o.maximizarCobertura && (o.requeridas < 0 || o.requeridas >= c) && EnBiblioteca(o.tipo, n) &&
           c > 0;
}

// El inicio de la biblioteca con el diseño ya leído y comprobado.
std::optional<TablaApuestas> InicioDesdeDiseno(const TablaApuestas& condicionado, int n,
                                               const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                               const TablaApuestas& diseno, Progreso& progreso) {
    if (progreso.ceder()) return std::nullopt;
    // El condicionado no tiene repetidas: con C(n,5) filas es el sistema completo.
    if (condicionado.filas() == Binomial(n, 5)) {
        if (diseno.filas() < inicio.filas()) return diseno;
        return std::nullopt;
    }
    // Filtrado: se quedan las apuestas del diseño que son condicionadas y el voraz de la búsqueda cubre
    // lo demás.
    const PararOptimizacion parar = [&progreso] { return progreso.ceder(); };
    TablasOptimizacion t(n, o.tipo);
    if (!t.marcarCandidatas(condicionado, parar)) return std::nullopt;
    CadenaOptimizacion cadena(t, 0);
    for (std::int64_t i = 1; i <= diseno.filas(); ++i) {
        std::uint8_t p[5];
        if (!PosicionesDeFila(diseno.fila(i), n, p)) continue;
        const std::int32_t r = t.rango(p);
        if (t.candidata(r) && !cadena.elegida(r)) cadena.anadir(r);
    }
    const auto candidatas = static_cast<std::int64_t>(t.candidatas().size());
    if (cadena.completarVoraz(candidatas, parar) < 0) return std::nullopt;
    if (static_cast<std::int64_t>(cadena.elegidas().size()) >= inicio.filas()) return std::nullopt;
    TablaApuestas tabla = TablaDeRangos(cadena.elegidas(), Vecindario(n));
    // Comprobación exacta e independiente, como la de la búsqueda.
    if (ContarCubiertas(condicionado, n, tabla, o.tipo) != candidatas) return std::nullopt;
    return tabla;
}

// El voraz para un sistema completo sin diseño ('hayDiseno' dice si lo hay, ya mirado).
std::optional<TablaApuestas> InicioDesdeVorazSinDiseno(const TablaApuestas& condicionado, int n,
                                                       const TablaApuestas& inicio,
                                                       const OpcionesOptimizacion& o, bool hayDiseno,
                                                       Progreso& progreso) {
    if (o.maximizarCobertura || (o.requeridas >= 0 && o.requeridas < condicionado.filas()) || o.tipo < 1 ||
        o.tipo > 3 || n < 5 || n > NumerosJuego || condicionado.filas() != Binomial(n, 5) ||
        inicio.filas() <= 10 * CotaConteo(o.tipo, n) || hayDiseno)
        return std::nullopt;
    TablaApuestas voraz = VorazSistemaCompleto(o.tipo, n, &progreso);
    if (voraz.filas() == 0 || voraz.filas() >= inicio.filas() ||
        DescubiertasSistemaCompleto(voraz, n, o.tipo) != 0)
        return std::nullopt;
    return voraz;
}

} // namespace

std::optional<TablaApuestas> InicioDesdeBiblioteca(const TablaApuestas& condicionado, int n,
                                                   const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                                   Progreso& progreso) {
    if (!PideBiblioteca(condicionado, n, o)) return std::nullopt;
    const std::optional<TablaApuestas> diseno = DisenoDeBiblioteca(o.tipo, n);
    if (!diseno) return std::nullopt;
    return InicioDesdeDiseno(condicionado, n, inicio, o, *diseno, progreso);
}

std::optional<TablaApuestas> InicioDesdeVoraz(const TablaApuestas& condicionado, int n,
                                              const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                              Progreso& progreso) {
    return InicioDesdeVorazSinDiseno(condicionado, n, inicio, o, DisenoDeBiblioteca(o.tipo, n).has_value(),
                                     progreso);
}

ResultadoOptimizacion OptimizarDesdeBiblioteca(const TablaApuestas& condicionado, int n,
                                               const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                               ObservadorOptimizacion& observador) {
    // El presupuesto cuenta desde aquí: lo que tarde elegir el inicio también es tiempo del jugador.
    QElapsedTimer reloj;
    reloj.start();
    // La biblioteca se lee y se comprueba una sola vez.
    std::optional<TablaApuestas> diseno;
    if (PideBiblioteca(condicionado, n, o)) diseno = DisenoDeBiblioteca(o.tipo, n);
    std::optional<TablaApuestas> desde;
    if (diseno) desde = InicioDesdeDiseno(condicionado, n, inicio, o, *diseno, observador);
    if (!desde) desde = InicioDesdeVorazSinDiseno(condicionado, n, inicio, o, diseno.has_value(), observador);
    OpcionesOptimizacion resto = o;
    const double gastados = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    if (o.segundos >= 0) resto.segundos = std::max(0.0, o.segundos - gastados);
    ResultadoOptimizacion r = Optimizar(condicionado, n, desde ? *desde : inicio, resto, observador);
    r.segundos += gastados;
    if (!desde) return r;
    // Lo que había antes es 'inicio': el nuevo inicio ya es una mejora comprobada.
    r.antes = inicio.filas();
    r.cubiertasAntes = ContarCubiertas(condicionado, n, inicio, o.tipo);
    if (!r.mejorada) {
        r.apuestas = *desde;
        r.despues = desde->filas();
        r.cubiertasDespues = condicionado.filas();
        r.mejorada = true;
    }
    return r;
}
