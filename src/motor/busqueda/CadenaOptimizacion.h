// Piezas de "Optimizar": las tablas de solo lectura que comparten todas las cadenas (candidatas, máscara
// de cada rango y vecindades guardadas) y una cadena de búsqueda con sus cuentas de cobertura y su
// propio generador. Las tablas se llenan una vez; las cadenas solo las leen, así que varias pueden
// correr a la vez en hilos distintos sin copiarlas.
#pragma once

#include "nucleo/Aleatorio.h"
#include "nucleo/TablaApuestas.h"
#include "nucleo/Vecindario.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Pregunta de parada de las partes largas: true = dejarlo.
using PararOptimizacion = std::function<bool()>;

// Bits a 1 sin llamada: sin la instrucción de la CPU (compilamos para x86-64 genérico) std::popcount
// llama a la biblioteca, y en el bucle de los pasos eso era de un 15 % a un 20 % del tiempo.
constexpr int Bits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Las cinco posiciones de una máscara de cinco bits, en orden ascendente.
inline void PosicionesDeMascara(std::uint64_t m, std::uint8_t* p) {
    for (int k = 0; k < 5; ++k) {
        p[k] = static_cast<std::uint8_t>(std::countr_zero(m));
        m &= m - 1;
    }
}

// Las partes de j de cinco posiciones, como máscaras de 5 bits: las C(5, j) primeras de la fila j.
struct TablaPartes {
    std::uint8_t sel[6][10] = {};
    int cuantas[6] = {};
    constexpr TablaPartes() {
        for (std::uint8_t m = 0; m < 32; ++m) {
            const int j = Bits(m);
            sel[j][cuantas[j]++] = m;
        }
    }
};
inline constexpr TablaPartes PartesDeCinco{};

// Lo que cubriría una apuesta, sin recorrer su vecindad: por cada parte de j números (j de h a 4), cuántas
// de las que faltan la contienen. Una que falta y comparte k ≥ h números con la apuesta contiene C(k, j)
// de sus partes de j; con los coeficientes (−1)^(j−h)·C(j−1, h−1) cada una suma exactamente 1 (la
// apuesta misma, k = 5, lleva además el de j = 5, ultimo()). Así se cuenta una candidata con 25 sumas
// como mucho en vez de recorrer su vecindad (12.006 entradas con 54 números en "3 (n-2)"), con el mismo
// resultado: con 54 números y los diez filtros, el voraz del inicio de la biblioteca pasó de 9,3 s a 1,4 s.
// Con T de 64 bits cuenta pesos en lugar de apuestas (la búsqueda con pesos).
template <class T> class FaltanPorPartesDe {
  public:
    FaltanPorPartesDe(int n, int h) : h_(h) {
        for (int a = 0; a <= 64; ++a)
            for (int b = 0; b <= 5; ++b)
                binomio_[a][b] = b == 0 ? 1 : a == 0 ? 0 : binomio_[a - 1][b - 1] + binomio_[a - 1][b];
        for (int j = h; j <= 4; ++j) {
            cuenta_[j].assign(static_cast<std::size_t>(binomio_[n][j]), 0);
            coeficiente_[j] = Coeficiente(j, h);
        }
        ultimo_ = Coeficiente(5, h);
    }
    // Una que falta entra (d = 1, o su peso) o deja de faltar (d = −1, o menos su peso).
    void cambiar(std::uint64_t m, T d) {
        std::uint8_t p[5];
        PosicionesDeMascara(m, p);
        for (int j = h_; j <= 4; ++j)
            for (const std::uint8_t sel : Partes(j))
                cuenta_[j][rango(p, sel)] += d;
    }
    // Las que faltan que comparten de h a 4 números con la apuesta de máscara m.
    std::int64_t cubriria(std::uint64_t m) const {
        std::uint8_t p[5];
        PosicionesDeMascara(m, p);
        std::int64_t total = 0;
        for (int j = h_; j <= 4; ++j) {
            std::int64_t s = 0;
            for (const std::uint8_t sel : Partes(j))
                s += cuenta_[j][rango(p, sel)];
            total += coeficiente_[j] * s;
        }
        return total;
    }
    // El coeficiente de la apuesta misma, si falta.
    std::int64_t ultimo() const { return ultimo_; }
    void vaciar() {
        for (auto& c : cuenta_)
            std::fill(c.begin(), c.end(), 0);
    }

  private:
    // (−1)^(j−h)·C(j−1, h−1)
    static std::int64_t Coeficiente(int j, int h) {
        std::int64_t c = 1;
        for (int i = 0; i < h - 1; ++i)
            c = c * (j - 1 - i) / (i + 1);
        return (j - h) % 2 == 0 ? c : -c;
    }
    // Rango colexicográfico de la parte 'sel' (máscara de 5 bits) de las posiciones p.
    std::size_t rango(const std::uint8_t* p, std::uint8_t sel) const {
        std::int64_t r = 0;
        int i = 0;
        for (int k = 0; k < 5; ++k)
            if (sel >> k & 1) r += binomio_[p[k]][++i];
        return static_cast<std::size_t>(r);
    }
    struct Fila {
        const std::uint8_t* b;
        const std::uint8_t* e;
        const std::uint8_t* begin() const { return b; }
        const std::uint8_t* end() const { return e; }
    };
    static Fila Partes(int j) {
        return {PartesDeCinco.sel[j], PartesDeCinco.sel[j] + PartesDeCinco.cuantas[j]};
    }

    int h_;
    std::int64_t binomio_[65][6];
    std::vector<T> cuenta_[5];
    std::int64_t coeficiente_[5] = {};
    std::int64_t ultimo_ = 1;
};
using FaltanPorPartes = FaltanPorPartesDe<std::int32_t>;

// Lo que solo cubre una elegida: rangos y máscaras, en el orden en que entraron.
struct Unicas {
    std::vector<std::int32_t> rangos;
    std::vector<std::uint64_t> mascaras;
    void vaciar() {
        rangos.clear();
        mascaras.clear();
    }
};

// Por hueco de elegida, lo que solo cubre ella, y el sitio de cada apuesta en su lista: entrar y salir de
// una lista no cuesta más que un cambio de sitio.
class UnicasDeElegidas {
  public:
    void iniciar(std::size_t totalApuestas) { sitio_.assign(totalApuestas, -1); }
    void asegurar(std::size_t hueco) {
        if (listas_.size() <= hueco) listas_.resize(hueco + 1);
    }
    void meter(std::size_t hueco, std::int32_t x, std::uint64_t mascara) {
        Unicas& u = listas_[hueco];
        sitio_[static_cast<std::size_t>(x)] = static_cast<std::int32_t>(u.rangos.size());
        u.rangos.push_back(x);
        u.mascaras.push_back(mascara);
    }
    void sacar(std::size_t hueco, std::int32_t x) {
        Unicas& u = listas_[hueco];
        const auto p = static_cast<std::size_t>(sitio_[static_cast<std::size_t>(x)]);
        const std::int32_t ultima = u.rangos.back();
        u.rangos[p] = ultima;
        u.mascaras[p] = u.mascaras.back();
        sitio_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(p);
        u.rangos.pop_back();
        u.mascaras.pop_back();
        olvidar(x);
    }
    // x ya no es de nadie (no la cubre ninguna elegida).
    void olvidar(std::int32_t x) { sitio_[static_cast<std::size_t>(x)] = -1; }
    // La elegida del hueco sale y la del hueco 'ultimo' pasa a ocupar su sitio.
    void quitarHueco(std::size_t hueco, std::size_t ultimo) {
        listas_[hueco].vaciar();
        std::swap(listas_[hueco], listas_[ultimo]);
    }
    void vaciar() {
        for (Unicas& u : listas_)
            u.vaciar();
    }
    const Unicas& de(std::size_t hueco) const { return listas_[hueco]; }

  private:
    std::vector<Unicas> listas_;
    std::vector<std::int32_t> sitio_;
};

// Cuántas elegidas contienen cada parte de cuatro números: las elegidas a un número de una apuesta v
// son las que contienen una de sus cinco partes de cuatro (cada una, exactamente una). Así se listan sin
// recorrer las 5·(n − 5) vecinas de v, en el mismo orden que Vecindario::intercambios(p, 1): por la
// posición que sale, de la última a la primera, y por el número que entra, de menor a mayor.
class ElegidasPorCuatro {
  public:
    explicit ElegidasPorCuatro(int n) : n_(n) {
        for (int a = 0; a <= 64; ++a)
            for (int b = 0; b <= 5; ++b)
                binomio_[a][b] = b == 0 ? 1 : a == 0 ? 0 : binomio_[a - 1][b - 1] + binomio_[a - 1][b];
        cuenta_.assign(static_cast<std::size_t>(binomio_[n][4]), 0);
    }
    void cambiar(std::uint64_t m, int d) {
        std::uint8_t p[5];
        PosicionesDeMascara(m, p);
        for (int quita = 0; quita < 5; ++quita)
            cuenta_[rango(p, quita)] = static_cast<std::uint8_t>(cuenta_[rango(p, quita)] + d);
    }
    // f(rango) de cada elegida a un número de la apuesta de máscara mv (que no es elegida); rangoDe da el
    // rango de una máscara y elegida dice si lo es.
    template <class R, class E, class F>
    void cercanas(std::uint64_t mv, R&& rangoDe, E&& elegida, F&& f) const {
        std::uint8_t p[5];
        PosicionesDeMascara(mv, p);
        for (int quita = 4; quita >= 0; --quita) {
            int quedan = cuenta_[rango(p, quita)];
            if (quedan == 0) continue;
            const std::uint64_t parte = mv & ~(std::uint64_t(1) << p[quita]);
            for (int x = 0; x < n_ && quedan > 0; ++x) {
                if (mv >> x & 1) continue;
                const std::int32_t w = rangoDe(parte | std::uint64_t(1) << x);
                if (!elegida(w)) continue;
                --quedan;
                f(w);
            }
        }
    }

  private:
    // Rango colexicográfico de las posiciones p sin la de índice 'quita'.
    std::size_t rango(const std::uint8_t* p, int quita) const {
        std::int64_t r = 0;
        int i = 0;
        for (int k = 0; k < 5; ++k)
            if (k != quita) r += binomio_[p[k]][++i];
        return static_cast<std::size_t>(r);
    }

    int n_;
    std::int64_t binomio_[65][6];
    std::vector<std::uint8_t> cuenta_;
};

class TablasOptimizacion {
  public:
    TablasOptimizacion(int n, int cambios);

    // Marca como candidatas las filas válidas de 'condicionado' (forma índice), en su orden. Devuelve
    // false si 'parar' lo pidió a mitad.
    bool marcarCandidatas(const TablaApuestas& condicionado, const PararOptimizacion& parar);
    // Si caben en 'limite' entradas, guarda la vecindad de cada candidata (solo sus candidatas) para no
    // enumerarla en cada paso. Se reservan las entradas justas, contadas antes; si no hay memoria para
    // ellas, no se guardan. Devuelve false si 'parar' lo pidió a mitad (y no quedan guardadas).
    bool prepararListas(std::int64_t limite, const PararOptimizacion& parar);
    bool conListas() const { return conListas_; }
    std::int64_t entradasGuardadas() const { return static_cast<std::int64_t>(lista_.size()); }

    int numeros() const { return n_; }
    int cambios() const { return cambios_; }
    int comunes() const { return h_; }
    std::int64_t vecindadMaxima() const { return vecindadMax_; }
    std::int64_t vecinasUno() const { return vecinasUno_; }
    std::int32_t totalApuestas() const { return vec_.totalApuestas(); }
    const Vecindario& vecindario() const { return vec_; }
    const std::vector<std::int32_t>& candidatas() const { return candidatas_; }

    std::int32_t rango(const std::uint8_t* p) const { return vec_.rango(p); }
    std::int32_t rangoMascara(std::uint64_t m) const {
        std::uint8_t p[5];
        PosicionesDeMascara(m, p);
        return vec_.rango(p);
    }
    std::uint64_t mascara(std::int32_t r) const { return mascaraRango_[static_cast<std::size_t>(r)]; }
    // Posiciones de un rango, en orden ascendente.
    void deshacer(std::int32_t r, std::uint8_t* p) const { PosicionesDeMascara(mascara(r), p); }
    bool candidata(std::int32_t r) const { return candidata_[static_cast<std::size_t>(r)] != 0; }

    // f(rango) para la apuesta y cada una a 1..cambios números, en el mismo orden con o sin listas (con
    // listas se saltan las que no son candidatas).
    template <class F> void vecindad(std::int32_t r, F&& f) const {
        const auto i = static_cast<std::size_t>(r);
        if (conListas_ && candidata_[i]) {
            for (std::uint32_t k = inicioLista_[i]; k < inicioLista_[i + 1]; ++k)
                f(lista_[k]);
            return;
        }
        enumerar(r, f);
    }
    template <class F> void enumerar(std::int32_t r, F&& f) const {
        std::uint8_t p[5];
        deshacer(r, p);
        f(r);
        for (int d = 1; d <= cambios_; ++d)
            vec_.intercambios(p, d, f);
    }
    // f(rango) para las candidatas a un número de 'r' (candidata), en orden de enumeración.
    template <class F> void candidatasAUno(std::int32_t r, F&& f) const {
        const auto i = static_cast<std::size_t>(r);
        if (conListas_) {
            for (std::uint32_t k = inicioLista_[i] + 1; k < finUno_[i]; ++k)
                f(lista_[k]);
            return;
        }
        std::uint8_t p[5];
        deshacer(r, p);
        vec_.intercambios(p, 1, [&](std::int32_t w) {
            if (candidata_[static_cast<std::size_t>(w)]) f(w);
        });
    }

  private:
    void soltarListas();

    int n_, cambios_, h_;
    std::int64_t vecindadMax_; // la apuesta y todas las que están a 1..cambios números
    std::int64_t vecinasUno_;  // apuestas a un número de otra
    Vecindario vec_;
    std::vector<std::uint64_t> mascaraRango_;
    std::vector<std::uint8_t> candidata_;
    std::vector<std::int32_t> candidatas_;
    bool conListas_ = false;
    std::vector<std::uint32_t> inicioLista_;
    std::vector<std::uint32_t> finUno_; // fin del tramo a un número de cada lista
    std::vector<std::int32_t> lista_;
};

// Generador de los hilos que proponen en rondas (xoshiro256**): sembrarlo cuesta cuatro
// multiplicaciones, así cada hilo lo vuelve a sembrar en cada ronda sin notarse (el de la sesión tarda
// microsegundos). Solo aritmética entera: lo mismo en cualquier máquina.
class GeneradorBusqueda {
  public:
    void reiniciar(std::uint64_t semilla) {
        for (auto& x : s_) {
            semilla += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = semilla;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            x = z ^ (z >> 31);
        }
    }
    // Fracción uniforme en [0, 1) con 53 bits.
    double fraccion() {
        const std::uint64_t r = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return static_cast<double>(r >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t s_[4] = {1, 2, 3, 4};
};

// Quien propone pasos: su generador y su espacio de trabajo. Varios pueden proponer a la vez sobre la
// misma cadena mientras nadie la cambie. Una cadena sola usa el generador de siempre; los hilos de las
// rondas, el rápido.
struct Proponente {
    Aleatorio az;
    GeneradorBusqueda rapido;
    bool enRondas = false;
    std::vector<std::int32_t> cercanas;
    double fraccion() { return enRondas ? rapido.fraccion() : az.fraccion(); }
    std::int32_t azar(std::int64_t m) {
        const auto v = static_cast<std::int64_t>(fraccion() * static_cast<double>(m));
        return static_cast<std::int32_t>(std::min(v, m - 1));
    }
};

// Una cadena: las apuestas elegidas, cuántas elegidas cubren cada candidata, las que faltan y su
// generador. Cada paso cambia una elegida por una candidata que cubre una que falta.
class CadenaOptimizacion {
  public:
    // Con 'rapidas' lleva además la cuenta de las que faltan por partes (FaltanPorPartes), por cada
    // elegida las que solo cubre ella, y las elegidas por partes de cuatro (ElegidasPorCuatro):
    // diferencia(), menosNecesaria() y movimiento() no recorren vecindades, a cambio de algo más de
    // trabajo al añadir y quitar y de 8 bytes más por apuesta del sistema. Da lo mismo con los mismos
    // pasos; el recocido da de 1,3 a 4 veces más pasos por segundo de 15 a 30 números, y 10 veces más con
    // 54 números y los diez filtros.
    CadenaOptimizacion(const TablasOptimizacion& tablas, std::uint32_t semilla, bool rapidas = false);

    void anadir(std::int32_t r);
    void quitar(std::int32_t r);
    // Deja exactamente estas elegidas (en este orden). Con miles de apuestas de vecindades grandes tarda:
    // devuelve false si 'parar' (si se da) lo pidió a mitad.
    bool ponerElegidas(const std::vector<std::int32_t>& elegidas, const PararOptimizacion& parar = {});
    // Cambio del número de cubiertas si 'sale' deja su sitio a 'entra', sin tocar nada.
    std::int64_t diferencia(std::int32_t sale, std::int32_t entra) const;
    // Lo que descubre la salida de cada elegida; devuelve la que menos (la primera si empatan), o −1
    // si 'parar' lo pide (se le pregunta cada 'cadaCuanto' elegidas: con "2 (n-3)" y miles de elegidas
    // el recorrido dura segundos).
    std::int32_t menosNecesaria(std::int64_t cadaCuanto, const PararOptimizacion& parar) const;
    // Una candidata que cubre 'u' y la elegida que le deja su sitio; false si no hay.
    bool movimiento(Proponente& p, std::int32_t u, std::int32_t& sale, std::int32_t& entra) const;
    // Completa con el voraz hasta cubrir 'requeridas': cada vez, de las candidatas que cubren la
    // primera que falta (por rango), la que más cubre de las que faltan. Devuelve cuántas añadió, o −1
    // si 'parar' lo pidió.
    std::int64_t completarVoraz(std::int64_t requeridas, const PararOptimizacion& parar);

    bool elegida(std::int32_t r) const { return hueco_[static_cast<std::size_t>(r)] >= 0; }
    std::int64_t faltan() const { return static_cast<std::int64_t>(faltan_.size()); }
    std::int64_t cubiertas() const { return static_cast<std::int64_t>(t_.candidatas().size()) - faltan(); }
    const std::vector<std::int32_t>& elegidas() const { return elegidas_; }
    std::int32_t faltaAlAzar(Proponente& p) const {
        return faltan_[static_cast<std::size_t>(p.azar(faltan()))];
    }
    Proponente& propio() { return propio_; }

  private:
    std::int32_t vecinaAlAzar(Proponente& p, std::uint64_t mu) const;
    bool haciaLaQueFalta(Proponente& p, std::uint64_t mu, std::int32_t& sale, std::int32_t& entra) const;
    bool desdeUnaQueCubre(Proponente& p, std::uint64_t mu, std::int32_t& sale, std::int32_t& entra) const;
    void meterFalta(std::int32_t r);
    void sacarFalta(std::int32_t r);

    const TablasOptimizacion& t_;
    Proponente propio_;                // el de la cadena cuando corre sola
    std::vector<std::int32_t> cuenta_; // elegidas que la cubren; NoCandidata si no es candidata
    std::vector<std::int32_t> posFalta_;
    std::vector<std::int32_t> hueco_;
    std::vector<std::int32_t> faltan_;
    std::vector<std::int32_t> elegidas_;
    std::vector<std::uint64_t> mascaras_;
    std::int32_t cursorVoraz_ = 0;
    // Con 'rapidas': las que faltan por partes; por candidata, el o exclusivo de las elegidas que la
    // cubren (con una sola, es ella) y su sitio en la lista de esa; por hueco de elegida, lo que solo
    // cubre ella; las elegidas por partes de cuatro.
    std::optional<FaltanPorPartes> partes_;
    std::optional<ElegidasPorCuatro> porCuatro_;
    std::vector<std::int32_t> cubrenXor_;
    UnicasDeElegidas unicas_;
};
