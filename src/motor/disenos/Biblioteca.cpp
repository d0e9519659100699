// Formato de disenos/biblioteca.txt: una línea por diseño, "tipo n cuenta apuestas", con el tipo
// de OpcionesOptimizacion (1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)") y las apuestas seguidas, sin
// separador: cada una es su rango colexicográfico entre las C(n,5) apuestas de las posiciones 0..n−1
// (las posiciones p0 < ... < p4 dan Σ C(pk, k+1)), escrito en base 36 (0-9, a-z) con las cifras justas
// para C(n,5) − 1, en orden creciente. Las líneas que empiezan por '#' son comentarios.
#include "Biblioteca.h"

#include "reduccion/Reduccion.h"
#include "nucleo/Vecindario.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr char Cifras[] = "0123456789abcdefghijklmnopqrstuvwxyz";
// Pasado este trabajo (condicionadas sin cubrir por vecindad) el voraz por cuentas tarda segundos: se
// completa con el primer ajuste, como hace la propia reducción en los sistemas grandes.
constexpr std::int64_t TrabajoMaximoVoraz = 300'000'000;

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

void PosicionesDeRango(std::int64_t r, int n, std::uint8_t* p) {
    int x = n - 1;
    for (int k = 5; k >= 1; --k) {
        while (Binomial(x, k) > r)
            --x;
        p[k - 1] = static_cast<std::uint8_t>(x);
        r -= Binomial(x, k);
        --x;
    }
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
        PosicionesDeRango(r, d.n, p);
        for (auto& x : p)
            ++x;
        d.apuestas.anadirFila(p);
    }
    return d;
}

// Completa 'elegidas' (rangos) hasta cubrir todas las candidatas: voraz por cuentas (la que cubre más
// de las que faltan; las cuentas solo bajan, así que se guardan en cubos y se corrigen al sacarlas) o,
// si sería demasiado trabajo, primer ajuste en orden de rango. false si 'progreso' pide parar.
class Reparacion {
  public:
    Reparacion(int n, int tipo, const std::vector<std::uint8_t>& candidata)
        : vec_(n), tipo_(tipo), candidata_(candidata), cubierta_(candidata.size(), 0) {}

    template <class F> void vecindad(std::int32_t r, F&& f) const {
        std::uint8_t p[5];
        PosicionesDeRango(r, vec_.numeros(), p);
        f(r);
        for (int d = 1; d <= tipo_; ++d)
            vec_.intercambios(p, d, f);
    }
    void cubrir(std::int32_t r) {
        vecindad(r, [&](std::int32_t s) { cubierta_[static_cast<std::size_t>(s)] = 1; });
    }

    bool completar(std::vector<std::int32_t>& elegidas, Progreso& progreso) {
        for (const std::int32_t r : elegidas)
            cubrir(r);
        std::vector<std::int32_t> faltan;
        for (std::size_t r = 0; r < candidata_.size(); ++r)
            if (candidata_[r] && !cubierta_[r]) faltan.push_back(static_cast<std::int32_t>(r));
        std::int64_t vecindadMax = 1;
        for (int d = 1; d <= tipo_; ++d)
            vecindadMax += vec_.tamano(d);
        if (static_cast<std::int64_t>(faltan.size()) * vecindadMax > TrabajoMaximoVoraz) {
            for (std::size_t i = 0; i < faltan.size(); ++i) {
                if (i % 4096 == 0 && progreso.ceder()) return false;
                if (cubierta_[static_cast<std::size_t>(faltan[i])]) continue;
                elegidas.push_back(faltan[i]);
                cubrir(faltan[i]);
            }
            return true;
        }
        return voraz(faltan, elegidas, progreso);
    }

  private:
    bool voraz(const std::vector<std::int32_t>& faltan, std::vector<std::int32_t>& elegidas,
               Progreso& progreso) {
        std::vector<std::int32_t> cuenta(candidata_.size(), 0);
        for (std::size_t i = 0; i < faltan.size(); ++i) {
            if (i % 4096 == 0 && progreso.ceder()) return false;
            vecindad(faltan[i], [&](std::int32_t w) {
                cuenta[static_cast<std::size_t>(w)] += candidata_[static_cast<std::size_t>(w)];
            });
        }
        std::vector<std::vector<std::int32_t>> cubos(1);
        for (std::size_t w = 0; w < cuenta.size(); ++w) {
            const auto k = static_cast<std::size_t>(cuenta[w]);
            if (k == 0) continue;
            if (k >= cubos.size()) cubos.resize(k + 1);
            cubos[k].push_back(static_cast<std::int32_t>(w));
        }
        // Del rango menor al mayor dentro de cada cubo.
        for (auto& cubo : cubos)
            std::reverse(cubo.begin(), cubo.end());
        std::int64_t quedan = static_cast<std::int64_t>(faltan.size());
        std::size_t tope = cubos.size() - 1;
        while (quedan > 0 && tope > 0) {
            if (cubos[tope].empty()) {
                --tope;
                continue;
            }
            const std::int32_t w = cubos[tope].back();
            cubos[tope].pop_back();
            const auto k = static_cast<std::size_t>(cuenta[static_cast<std::size_t>(w)]);
            if (k != tope) {
                if (k > 0) cubos[k].push_back(w);
                continue;
            }
            if (progreso.ceder()) return false;
            elegidas.push_back(w);
            vecindad(w, [&](std::int32_t u) {
                const auto iu = static_cast<std::size_t>(u);
                if (!candidata_[iu] || cubierta_[iu]) return;
                cubierta_[iu] = 1;
                --quedan;
                vecindad(u, [&](std::int32_t x) {
                    cuenta[static_cast<std::size_t>(x)] -= candidata_[static_cast<std::size_t>(x)];
                });
            });
        }
        return quedan == 0;
    }

    Vecindario vec_;
    int tipo_;
    const std::vector<std::uint8_t>& candidata_;
    std::vector<std::uint8_t> cubierta_;
};

TablaApuestas TablaDeRangos(std::vector<std::int32_t> rangos, int n) {
    std::sort(rangos.begin(), rangos.end());
    rangos.erase(std::unique(rangos.begin(), rangos.end()), rangos.end());
    TablaApuestas t(5);
    t.reservar(static_cast<std::int64_t>(rangos.size()));
    for (const std::int32_t r : rangos) {
        std::uint8_t p[5];
        PosicionesDeRango(r, n, p);
        for (auto& x : p)
            ++x;
        t.anadirFila(p);
    }
    return t;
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

std::int64_t CotaConteo(int tipo, int n) {
    std::int64_t vecindad = 1;
    for (int d = 1; d <= Tipo(tipo); ++d)
        vecindad += Binomial(5, d) * Binomial(n - 5, d);
    return std::max<std::int64_t>(1, (Binomial(n, 5) + vecindad - 1) / vecindad);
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

std::optional<TablaApuestas> InicioDesdeBiblioteca(const TablaApuestas& condicionado, int n,
                                                   const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                                   Progreso& progreso) {
    const std::int64_t c = condicionado.filas();
    if (o.maximizarCobertura || (o.requeridas >= 0 && o.requeridas < c) || !EnBiblioteca(o.tipo, n) || c == 0)
        return std::nullopt;
    std::optional<TablaApuestas> diseno = DisenoDeBiblioteca(o.tipo, n);
    if (!diseno || progreso.ceder()) return std::nullopt;
    // El condicionado no tiene repetidas: con C(n,5) filas es el sistema completo.
    if (c == Binomial(n, 5)) {
        if (diseno->filas() < inicio.filas()) return diseno;
        return std::nullopt;
    }
    // Filtrado: se quedan las apuestas del diseño que son condicionadas y el voraz cubre lo demás.
    const Vecindario vec(n);
    std::vector<std::uint8_t> candidata(static_cast<std::size_t>(vec.totalApuestas()), 0);
    for (std::int64_t i = 1; i <= c; ++i) {
        std::uint8_t p[5];
        if (PosicionesDeFila(condicionado.fila(i), n, p))
            candidata[static_cast<std::size_t>(vec.rango(p))] = 1;
    }
    std::vector<std::int32_t> elegidas;
    for (std::int64_t i = 1; i <= diseno->filas(); ++i) {
        std::uint8_t p[5];
        PosicionesDeFila(diseno->fila(i), n, p);
        const std::int32_t r = vec.rango(p);
        if (candidata[static_cast<std::size_t>(r)]) elegidas.push_back(r);
    }
    Reparacion reparacion(n, o.tipo, candidata);
    if (!reparacion.completar(elegidas, progreso)) return std::nullopt;
    if (static_cast<std::int64_t>(elegidas.size()) >= inicio.filas()) return std::nullopt;
    TablaApuestas tabla = TablaDeRangos(std::move(elegidas), n);
    // Comprobación exacta e independiente, como la de la búsqueda.
    if (ContarCubiertas(condicionado, n, tabla, o.tipo) != c) return std::nullopt;
    return tabla;
}

std::optional<TablaApuestas> InicioDesdeVoraz(const TablaApuestas& condicionado, int n,
                                              const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                              Progreso& progreso) {
    if (o.maximizarCobertura || (o.requeridas >= 0 && o.requeridas < condicionado.filas()) || o.tipo < 1 ||
        o.tipo > 3 || n < 5 || n > NumerosJuego || condicionado.filas() != Binomial(n, 5) ||
        inicio.filas() <= 10 * CotaConteo(o.tipo, n) || DisenoDeBiblioteca(o.tipo, n))
        return std::nullopt;
    TablaApuestas voraz = VorazSistemaCompleto(o.tipo, n, &progreso);
    if (voraz.filas() == 0 || voraz.filas() >= inicio.filas() ||
        DescubiertasSistemaCompleto(voraz, n, o.tipo) != 0)
        return std::nullopt;
    return voraz;
}

ResultadoOptimizacion OptimizarDesdeBiblioteca(const TablaApuestas& condicionado, int n,
                                               const TablaApuestas& inicio, const OpcionesOptimizacion& o,
                                               ObservadorOptimizacion& observador) {
    std::optional<TablaApuestas> desde = InicioDesdeBiblioteca(condicionado, n, inicio, o, observador);
    if (!desde) desde = InicioDesdeVoraz(condicionado, n, inicio, o, observador);
    if (!desde) return Optimizar(condicionado, n, inicio, o, observador);
    ResultadoOptimizacion r = Optimizar(condicionado, n, *desde, o, observador);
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
