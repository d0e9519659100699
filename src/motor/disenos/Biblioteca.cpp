// Formato de disenos/biblioteca.txt: una línea por diseño, "tipo n cuenta apuestas [método]", con el tipo
// de OpcionesOptimizacion (1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)") y las apuestas seguidas, sin
// separador: cada una es su rango colexicográfico entre las C(n,5) apuestas de las posiciones 0..n−1
// (las posiciones p0 < ... < p4 dan Σ C(pk, k+1)), escrito en base 36 (0-9, a-z) con las cifras justas
// para C(n,5) − 1, en orden creciente. En lugar de las apuestas puede ir una receta ("=13+17", "=f")
// que las construye desde los diseños de partes, que van en líneas "c3 v cuenta bloques [método]" (c2,
// l4) escritas igual con los bloques de v números. Las líneas que empiezan por '#' son comentarios.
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

// Cifras en base 36 de los rangos entre 'total'.
int AnchoDe(std::int64_t total) {
    std::int64_t maximo = std::max<std::int64_t>(total - 1, 1);
    int ancho = 0;
    for (; maximo > 0; maximo /= 36)
        ++ancho;
    return ancho;
}

int Ancho(int n) {
    return AnchoDe(Binomial(n, 5));
}

// Rangos crecientes en base 36; vacío (y false) si algo no cuadra.
bool LeerRangos(const QByteArray& codigo, std::int64_t cuenta, std::int64_t total,
                std::vector<std::int64_t>& rangos) {
    const int ancho = AnchoDe(total);
    // Más que el total no puede haber (y así cuenta × ancho no se desborda).
    if (cuenta < 1 || cuenta > total || codigo.size() != cuenta * ancho) return false;
    rangos.reserve(static_cast<std::size_t>(cuenta));
    std::int64_t anterior = -1;
    for (std::int64_t i = 0; i < cuenta; ++i) {
        std::int64_t r = 0;
        for (int k = 0; k < ancho; ++k) {
            const char c = codigo[static_cast<qsizetype>(i * ancho + k)];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'z' ? c - 'a' + 10 : -1;
            if (v < 0) return false;
            r = r * 36 + v;
        }
        if (r >= total || r <= anterior) return false;
        anterior = r;
        rangos.push_back(r);
    }
    return true;
}

QByteArray EscribirRangos(std::vector<std::int64_t> rangos, std::int64_t total) {
    std::sort(rangos.begin(), rangos.end());
    rangos.erase(std::unique(rangos.begin(), rangos.end()), rangos.end());
    const int ancho = AnchoDe(total);
    QByteArray codigo(static_cast<qsizetype>(rangos.size()) * ancho, '0');
    for (std::size_t i = 0; i < rangos.size(); ++i) {
        std::int64_t r = rangos[i];
        for (int k = ancho - 1; k >= 0; --k, r /= 36)
            codigo[static_cast<qsizetype>(i) * ancho + k] = Cifras[r % 36];
    }
    return codigo;
}

// Los tamaños de una receta de partes "=a+b+..."; vacío si no lo es.
std::vector<int> TamanosReceta(const QByteArray& receta) {
    std::vector<int> tamanos;
    if (!receta.startsWith('=') || receta == "=f") return tamanos;
    for (const QByteArray& t : receta.mid(1).split('+')) {
        bool ok = false;
        const int s = t.toInt(&ok);
        if (!ok || s < 1 || s > NumerosJuego) return {};
        tamanos.push_back(s);
    }
    return tamanos;
}

// Una receta bien escrita para (tipo, n): "=f" en "4 (n-1)" desde 7 números; partes que suman n, como
// mucho dos en "3 (n-2)" y cuatro en "2 (n-3)".
bool RecetaValida(int tipo, int n, const QByteArray& receta) {
    if (receta == "=f") return tipo == 1 && n > MinimoBiblioteca(1);
    const std::vector<int> t = TamanosReceta(receta);
    int suma = 0;
    for (const int s : t)
        suma += s;
    return tipo >= 2 && !t.empty() && suma == n && static_cast<int>(t.size()) <= (tipo == 2 ? 2 : 4);
}

std::optional<DisenoBiblioteca> LeerLinea(const QByteArray& linea) {
    const QList<QByteArray> campos = linea.simplified().split(' ');
    if (campos.size() != 4 && campos.size() != 5) return std::nullopt;
    bool ok[3] = {};
    DisenoBiblioteca d;
    d.tipo = campos[0].toInt(&ok[0]);
    d.n = campos[1].toInt(&ok[1]);
    const std::int64_t cuenta = campos[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || d.tipo < 1 || d.tipo > 3 || d.n < 5 || d.n > NumerosJuego || cuenta < 1)
        return std::nullopt;
    if (campos.size() == 5) d.metodo = campos[4];
    const QByteArray& codigo = campos[3];
    if (codigo.startsWith('=')) {
        // La cuenta de una receta solo informa: manda lo que construyan las partes.
        if (!RecetaValida(d.tipo, d.n, codigo)) return std::nullopt;
        d.receta = codigo;
        return d;
    }
    std::vector<std::int64_t> rangos;
    if (!LeerRangos(codigo, cuenta, Binomial(d.n, 5), rangos)) return std::nullopt;
    d.apuestas.reservar(cuenta);
    const Vecindario vec(d.n);
    for (const std::int64_t r : rangos) {
        std::uint8_t p[5];
        vec.posiciones(static_cast<std::int32_t>(r), p);
        for (auto& x : p)
            ++x;
        d.apuestas.anadirFila(p);
    }
    return d;
}

std::optional<DisenoParte> LeerLineaParte(const QByteArray& linea) {
    const QList<QByteArray> campos = linea.simplified().split(' ');
    if (campos.size() != 4 && campos.size() != 5) return std::nullopt;
    const std::optional<ClaseParte> clase = ClaseDeMarca(campos[0]);
    bool ok[2] = {};
    const int v = campos[1].toInt(&ok[0]);
    const std::int64_t cuenta = campos[2].toLongLong(&ok[1]);
    if (!clase || !ok[0] || !ok[1] || v < MinimoParte(*clase) || v > MaximoParte(*clase)) return std::nullopt;
    std::vector<std::int64_t> rangos;
    const int k = TamanoBloque(*clase);
    if (!LeerRangos(campos[3], cuenta, Binomial(v, k), rangos)) return std::nullopt;
    DisenoParte d{*clase, v, {}, campos.size() == 5 ? campos[4] : QByteArray()};
    for (const std::int64_t r : rangos)
        d.bloques.push_back(MascaraDeRango(r, k));
    return d;
}

// Las líneas del texto por lo que son: diseños por (tipo, n), partes por (clase, v), y las demás. Solo se
// mira la cabecera; descodificar es cosa de quien pida un diseño.
using Clave = std::pair<int, int>;
struct Indice {
    QList<QByteArray> otras;
    std::map<Clave, QList<QByteArray>> disenos;
    std::map<Clave, QList<QByteArray>> partes;
};

Indice Indexar(const QByteArray& texto) {
    Indice ix;
    for (QByteArray linea : texto.split('\n')) {
        if (linea.endsWith('\r')) linea.chop(1);
        const qsizetype a = linea.indexOf(' ');
        const qsizetype b = a < 0 ? -1 : linea.indexOf(' ', a + 1);
        bool ok[2] = {};
        const QByteArray primero = linea.left(a);
        const int x = primero.toInt(&ok[0]);
        const int y = b < 0 ? 0 : linea.mid(a + 1, b - a - 1).toInt(&ok[1]);
        const std::optional<ClaseParte> clase = ClaseDeMarca(primero);
        if (linea.startsWith('#') || !ok[1])
            ix.otras.push_back(linea);
        else if (ok[0] && x >= 1 && x <= 3)
            ix.disenos[{x, y}].push_back(linea);
        else if (clase)
            ix.partes[{static_cast<int>(*clase), y}].push_back(linea);
        else
            ix.otras.push_back(linea);
    }
    // La última línea vacía es solo el fin de la anterior.
    if (!ix.otras.isEmpty() && ix.otras.back().isEmpty()) ix.otras.pop_back();
    return ix;
}

// La parte (clase, v) que cubre lo suyo. Sin 'comprobar' (al construir, que comprueba lo construido)
// basta la primera que se lea si es la única: comprobar las veinte de un "4 (n-1)" de 54 se come el segundo.
std::optional<DisenoParte> ParteDe(const Indice& ix, ClaseParte clase, int v, bool comprobar = true) {
    const auto it = ix.partes.find({static_cast<int>(clase), v});
    if (it == ix.partes.end()) return std::nullopt;
    comprobar = comprobar || it->second.size() > 1;
    for (const QByteArray& linea : it->second) {
        std::optional<DisenoParte> d = LeerLineaParte(linea);
        if (d && d->clase == clase && d->v == v && (!comprobar || DescubiertosParte(*d) == 0)) return d;
    }
    return std::nullopt;
}

// Lo que construye una receta con las partes del índice, sin comprobar; vacío si falta algo. 'hondo'
// evita recetas que se llaman sin fin (no las hay: "=f" baja a n − 1, pero el texto puede venir de fuera).
TablaApuestas Construir(const Indice& ix, int tipo, int n, const QByteArray& receta, int hondo);

// El primer diseño de (tipo, n) que se pueda leer o construir, sin comprobar.
std::optional<DisenoBiblioteca> DisenoDe(const Indice& ix, int tipo, int n, int hondo) {
    const auto it = ix.disenos.find({tipo, n});
    if (it == ix.disenos.end() || hondo > 64) return std::nullopt;
    for (const QByteArray& linea : it->second) {
        std::optional<DisenoBiblioteca> d = LeerLinea(linea);
        if (!d || d->tipo != tipo || d->n != n) continue;
        if (!d->receta.isEmpty()) d->apuestas = Construir(ix, tipo, n, d->receta, hondo + 1);
        if (d->apuestas.filas() > 0) return d;
    }
    return std::nullopt;
}

TablaApuestas Construir(const Indice& ix, int tipo, int n, const QByteArray& receta, int hondo) {
    if (!RecetaValida(tipo, n, receta)) return TablaApuestas(5);
    if (receta == "=f") {
        const std::optional<DisenoBiblioteca> menor = DisenoDe(ix, 1, n - 1, hondo);
        const std::optional<DisenoParte> cuatro = ParteDe(ix, ClaseParte::Cuatro, n - 1, false);
        if (!menor || !cuatro) return TablaApuestas(5);
        return FijandoUno(menor->apuestas, *cuatro);
    }
    const ClaseParte clase = tipo == 2 ? ClaseParte::Tres : ClaseParte::Dos;
    std::map<int, DisenoParte> partes;
    for (const int s : TamanosReceta(receta))
        if (s > 5 && !partes.count(s))
            if (std::optional<DisenoParte> d = ParteDe(ix, clase, s, false)) partes[s] = std::move(*d);
    return PorPartes(clase, n, TamanosReceta(receta), [&](int v) -> const DisenoParte* {
        const auto p = partes.find(v);
        return p == partes.end() ? nullptr : &p->second;
    });
}

std::optional<DisenoBiblioteca> DisenoVerificadoDe(const Indice& ix, int tipo, int n) {
    const auto it = ix.disenos.find({tipo, n});
    if (it == ix.disenos.end()) return std::nullopt;
    for (const QByteArray& linea : it->second) {
        std::optional<DisenoBiblioteca> d = LeerLinea(linea);
        if (!d || d->tipo != tipo || d->n != n) continue;
        if (!d->receta.isEmpty()) d->apuestas = Construir(ix, tipo, n, d->receta, 0);
        if (d->apuestas.filas() > 0 && DescubiertasSistemaCompleto(d->apuestas, n, tipo) == 0) return d;
    }
    return std::nullopt;
}

// El texto del índice: otras, diseños por (tipo, n) y partes por (clase, v). Las recetas se escriben
// con la cuenta de lo que construyen ahora.
QByteArray Texto(const Indice& ix) {
    QByteArray resultado;
    for (const QByteArray& otra : ix.otras)
        resultado += otra + '\n';
    for (const auto& [clave, lineas] : ix.disenos)
        for (const QByteArray& linea : lineas) {
            std::optional<DisenoBiblioteca> d = LeerLinea(linea);
            if (d && !d->receta.isEmpty()) {
                d->apuestas = Construir(ix, d->tipo, d->n, d->receta, 0);
                if (d->apuestas.filas() > 0) {
                    resultado += LineaDiseno(*d) + '\n';
                    continue;
                }
            }
            resultado += linea + '\n';
        }
    for (const auto& [clave, lineas] : ix.partes)
        for (const QByteArray& linea : lineas)
            resultado += linea + '\n';
    return resultado;
}

// Solo se cuenta lo que quedará escrito: sin filas repetidas ni que no sean de n números.
TablaApuestas Normalizada(const DisenoBiblioteca& d) {
    DisenoBiblioteca sin = d;
    sin.receta.clear();
    const std::optional<DisenoBiblioteca> l = LeerLinea(LineaDiseno(sin));
    return l ? l->apuestas : TablaApuestas(5);
}

} // namespace

int MinimoBiblioteca(int tipo) {
    return 5 + Tipo(tipo);
}

int MaximoBiblioteca(int) {
    return NumerosJuego;
}

bool EnBiblioteca(int tipo, int n) {
    return tipo >= 1 && tipo <= 3 && n >= MinimoBiblioteca(tipo) && n <= MaximoBiblioteca(tipo);
}

LecturaBiblioteca LeerBiblioteca(const QByteArray& texto) {
    LecturaBiblioteca l;
    for (QByteArray linea : texto.split('\n')) {
        if (linea.endsWith('\r')) linea.chop(1);
        std::optional<DisenoBiblioteca> d;
        std::optional<DisenoParte> p;
        if (!linea.startsWith('#')) d = LeerLinea(linea);
        if (!linea.startsWith('#') && !d) p = LeerLineaParte(linea);
        if (d)
            l.disenos.push_back(std::move(*d));
        else if (p)
            l.partes.push_back(std::move(*p));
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
    const QByteArray metodo = d.metodo.isEmpty() ? QByteArray() : ' ' + d.metodo;
    const QByteArray cabecera = QByteArray::number(d.tipo) + ' ' + QByteArray::number(d.n) + ' ';
    if (!d.receta.isEmpty())
        return cabecera + QByteArray::number(static_cast<qint64>(d.apuestas.filas())) + ' ' + d.receta +
               metodo;
    const QByteArray codigo = EscribirRangos(rangos, Binomial(d.n, 5));
    return cabecera + QByteArray::number(static_cast<qint64>(codigo.size() / Ancho(d.n))) + ' ' + codigo +
           metodo;
}

QByteArray LineaParte(const DisenoParte& p) {
    std::vector<std::int64_t> rangos;
    const int k = TamanoBloque(p.clase);
    const std::uint64_t fuera = p.v >= 64 ? 0 : ~((std::uint64_t(1) << p.v) - 1);
    for (const std::uint64_t b : p.bloques)
        if (__builtin_popcountll(b) == k && !(b & fuera)) rangos.push_back(RangoMascara(b));
    const std::int64_t total = Binomial(p.v, k);
    const QByteArray codigo = EscribirRangos(rangos, total);
    return MarcaParte(p.clase) + ' ' + QByteArray::number(p.v) + ' ' +
           QByteArray::number(static_cast<qint64>(codigo.size() / AnchoDe(total))) + ' ' + codigo +
           (p.metodo.isEmpty() ? QByteArray() : ' ' + p.metodo);
}

QString TextoMetodo(const DisenoBiblioteca& d) {
    if (d.receta == "=f") return QStringLiteral("fijando uno");
    if (!d.receta.isEmpty()) return QStringLiteral("partes ") + QString::fromLatin1(d.receta.mid(1));
    static const std::map<QByteArray, QString> textos = {
        {"busqueda", QStringLiteral("búsqueda")}, {"voraz", QStringLiteral("voraz")},
        {"grupos", QStringLiteral("por grupos")}, {"bajado", QStringLiteral("de n+1")},
        {"orbitas", QStringLiteral("órbitas")},   {"importado", QStringLiteral("importado")}};
    const auto it = textos.find(d.metodo);
    if (it != textos.end()) return it->second;
    return d.metodo.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(d.metodo);
}

std::optional<QByteArray> TextoConDiseno(const QByteArray& texto, const DisenoBiblioteca& nuevo) {
    if (!EnBiblioteca(nuevo.tipo, nuevo.n)) return std::nullopt;
    Indice ix = Indexar(texto);
    DisenoBiblioteca escrito = nuevo;
    if (nuevo.receta.isEmpty())
        escrito.apuestas = Normalizada(nuevo);
    else
        escrito.apuestas = Construir(ix, nuevo.tipo, nuevo.n, nuevo.receta, 0);
    if (escrito.apuestas.filas() == 0 ||
        DescubiertasSistemaCompleto(escrito.apuestas, nuevo.n, nuevo.tipo) != 0)
        return std::nullopt;
    const Clave clave{nuevo.tipo, nuevo.n};
    const std::optional<DisenoBiblioteca> actual = DisenoVerificadoDe(ix, nuevo.tipo, nuevo.n);
    if (actual && actual->apuestas.filas() <= escrito.apuestas.filas()) return std::nullopt;
    // Las líneas de ese (tipo, n) que no cubrían se conservan; las que cubrían eran más grandes.
    for (const QByteArray& linea : ix.disenos[clave]) {
        std::optional<DisenoBiblioteca> d = LeerLinea(linea);
        if (d && !d->receta.isEmpty()) d->apuestas = Construir(ix, d->tipo, d->n, d->receta, 0);
        if (!d || d->apuestas.filas() == 0 || DescubiertasSistemaCompleto(d->apuestas, d->n, d->tipo) != 0)
            ix.otras.push_back(linea);
    }
    ix.disenos[clave] = {LineaDiseno(escrito)};
    return Texto(ix);
}

std::optional<QByteArray> TextoConParte(const QByteArray& texto, const DisenoParte& nueva) {
    if (nueva.v < MinimoParte(nueva.clase) || nueva.v > MaximoParte(nueva.clase)) return std::nullopt;
    std::optional<DisenoParte> escrita = LeerLineaParte(LineaParte(nueva));
    if (!escrita || DescubiertosParte(*escrita) != 0) return std::nullopt;
    Indice ix = Indexar(texto);
    const std::optional<DisenoParte> actual = ParteDe(ix, nueva.clase, nueva.v);
    if (actual && actual->bloques.size() <= escrita->bloques.size()) return std::nullopt;
    const Clave clave{static_cast<int>(nueva.clase), nueva.v};
    for (const QByteArray& linea : ix.partes[clave]) {
        const std::optional<DisenoParte> d = LeerLineaParte(linea);
        if (!d || DescubiertosParte(*d) != 0) ix.otras.push_back(linea);
    }
    ix.partes[clave] = {LineaParte(*escrita)};
    return Texto(ix);
}

std::optional<DisenoParte> ParteVerificada(const QByteArray& texto, ClaseParte clase, int v) {
    return ParteDe(Indexar(texto), clase, v);
}

std::optional<DisenoBiblioteca> MejorConstruccion(const QByteArray& texto, int tipo, int n) {
    if (!EnBiblioteca(tipo, n)) return std::nullopt;
    const Indice ix = Indexar(texto);
    QByteArray receta;
    if (tipo == 1) {
        receta = "=f";
    } else {
        const ClaseParte clase = tipo == 2 ? ClaseParte::Tres : ClaseParte::Dos;
        std::map<int, std::int64_t> tamanos;
        for (const auto& [clave, lineas] : ix.partes)
            if (clave.first == static_cast<int>(clase))
                if (const std::optional<DisenoParte> d = ParteDe(ix, clase, clave.second))
                    tamanos[clave.second] = static_cast<std::int64_t>(d->bloques.size());
        const std::vector<int> reparto =
            MejorReparto(clase, n, tipo == 2 ? 2 : 4, [&](int v) -> std::int64_t {
                const auto it = tamanos.find(v);
                return it == tamanos.end() ? -1 : it->second;
            });
        if (reparto.empty()) return std::nullopt;
        receta = "=";
        for (std::size_t i = 0; i < reparto.size(); ++i)
            receta += (i ? "+" : "") + QByteArray::number(reparto[i]);
    }
    DisenoBiblioteca d{tipo, n, Construir(ix, tipo, n, receta, 0), "construccion", receta};
    if (d.apuestas.filas() == 0 || DescubiertasSistemaCompleto(d.apuestas, n, tipo) != 0) return std::nullopt;
    return d;
}

std::int64_t DescubiertasSistemaCompleto(const TablaApuestas& apuestas, int n, int tipo) {
    if (n < 5 || n > NumerosJuego || tipo < 1 || tipo > 3) return Binomial(std::clamp(n, 0, 64), 5);
    const int h = 5 - tipo;
    // Subconjuntos de h de las cinco posiciones de una apuesta y la marca de cada h-tupla ascendente,
    // en una tabla de n^h (como mucho 54^4 = 8,5 millones de bytes para "4 (n-1)").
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
    std::optional<DisenoBiblioteca> d = DisenoCompletoVerificado(texto, tipo, n);
    if (!d) return std::nullopt;
    return std::move(d->apuestas);
}

std::optional<DisenoBiblioteca> DisenoCompletoVerificado(const QByteArray& texto, int tipo, int n) {
    // Solo se descodifica lo pedido (y sus partes): la biblioteca entera son cientos de miles de apuestas.
    return DisenoVerificadoDe(Indexar(texto), tipo, n);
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

std::optional<DisenoBiblioteca> DisenoCompletoDeBiblioteca(int tipo, int n) {
    if (!EnBiblioteca(tipo, n)) return std::nullopt;
    return DisenoCompletoVerificado(TextoBiblioteca(), tipo, n);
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

// Un inicio con todas las apuestas de n números se cubre a sí mismo: contarlo por vecindades serían
// billones de pasos con 54 números.
bool EsSistemaEntero(const TablaApuestas& apuestas, int n) {
    const std::int64_t total = Binomial(n, 5);
    if (apuestas.filas() < total) return false;
    const Vecindario vec(n);
    std::vector<bool> esta(static_cast<std::size_t>(total), false);
    std::int64_t distintas = 0;
    for (std::int64_t i = 1; i <= apuestas.filas(); ++i) {
        std::uint8_t p[5];
        if (!PosicionesDeFila(apuestas.fila(i), n, p)) continue;
        const auto r = static_cast<std::size_t>(vec.rango(p));
        distintas += !esta[r];
        esta[r] = true;
    }
    return distintas == total;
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
                                              Progreso& progreso, const std::optional<QByteArray>& texto) {
    const bool hayDiseno = texto ? EnBiblioteca(o.tipo, n) && DisenoVerificado(*texto, o.tipo, n).has_value()
                                 : DisenoDeBiblioteca(o.tipo, n).has_value();
    return InicioDesdeVorazSinDiseno(condicionado, n, inicio, o, hayDiseno, progreso);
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
    ResultadoOptimizacion r;
    if (desde && o.pasos == 0) {
        // Sin pasos la búsqueda no cambiaría nada, y solo preparar sus tablas con los diseños grandes
        // (54 números, decenas de miles de apuestas) lleva minutos: el resultado es el inicio comprobado.
        r.apuestas = *desde;
        r.numeros = n;
        r.condicionadas = r.requeridas = r.cubiertasDespues = condicionado.filas();
        r.despues = desde->filas();
        r.cota = CotaConteo(o.tipo, n, r.requeridas);
        r.hilos = std::max(1, o.hilos);
        r.fin = FinOptimizacion::Pasos;
        r.cotaAlcanzada = r.despues <= r.cota;
    } else {
        r = Optimizar(condicionado, n, desde ? *desde : inicio, resto, observador);
    }
    r.segundos += gastados;
    if (!desde) return r;
    // Lo que había antes es 'inicio': el nuevo inicio ya es una mejora comprobada.
    r.antes = inicio.filas();
    r.cubiertasAntes =
        EsSistemaEntero(inicio, n) ? condicionado.filas() : ContarCubiertas(condicionado, n, inicio, o.tipo);
    if (!r.mejorada) {
        r.apuestas = *desde;
        r.despues = desde->filas();
        r.cubiertasDespues = condicionado.filas();
        r.mejorada = true;
    }
    return r;
}
