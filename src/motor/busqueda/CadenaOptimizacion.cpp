// Cuentas de cobertura por rango entre los números marcados, actualizadas recorriendo solo vecindades.
#include "CadenaOptimizacion.h"

#include "nucleo/Combinatoria.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace {

// Cuenta de las que no son candidatas: ni 0 ni 1, así los recorridos miran un solo vector.
constexpr std::int32_t NoCandidata = 1 << 30;
// Las partes largas de la preparación preguntan si parar cada tantas filas.
constexpr std::int64_t CadaFilas = 1 << 16;
// Y cada tantas entradas de vecindad recorridas al guardarlas (unos milisegundos).
constexpr std::size_t CadaEntradas = 1 << 20;
// Un condicionado filtrado cuenta sus entradas si su cota no pasa de tantas veces el límite: más allá,
// contar costaría más que lo que se gana y casi nunca cabrían.
constexpr std::int64_t CotaParaContar = 4;
// El voraz mira como mucho tantas candidatas por elección (repartidas por la vecindad), menos si sus
// vecindades son tan grandes que cada elección pasaría de TrabajoVoraz entradas ("2 (n-3)" de muchos
// números: 196.246 vecinas por apuesta con 54).
constexpr std::int64_t MiradasVoraz = 512;
constexpr std::int64_t MiradasVorazMinimas = 16;
constexpr std::int64_t TrabajoVoraz = 1 << 23;

// Lo que cubriría una apuesta, sin recorrer su vecindad: por cada parte de j números (j de h a 4), cuántas
// de las que faltan la contienen. Una que falta y comparte k ≥ h números con la apuesta contiene C(k, j)
// de sus partes de j; con los coeficientes (−1)^(j−h)·C(j−1, h−1) cada una suma exactamente 1 (la
// apuesta misma, k = 5, lleva además el de j = 5, ultimo()). Así el voraz cuenta una candidata con 25
// sumas como mucho en vez de recorrer su vecindad (12.006 entradas con 54 números en "3 (n-2)"), y
// elige lo mismo que contándola: con 54 números y los diez filtros, el inicio de la biblioteca pasó de
// 9,3 s a 1,4 s.
class FaltanPorPartes {
  public:
    FaltanPorPartes(int n, int h) : h_(h) {
        for (int a = 0; a <= 64; ++a)
            for (int b = 0; b <= 5; ++b)
                binomio_[a][b] = b == 0 ? 1 : a == 0 ? 0 : binomio_[a - 1][b - 1] + binomio_[a - 1][b];
        for (int j = h; j <= 4; ++j) {
            cuenta_[j].assign(static_cast<std::size_t>(binomio_[n][j]), 0);
            std::int64_t c = 1; // C(j − 1, h − 1)
            for (int i = 0; i < h - 1; ++i)
                c = c * (j - 1 - i) / (i + 1);
            coeficiente_[j] = (j - h) % 2 == 0 ? c : -c;
        }
        std::int64_t c = 1;
        for (int i = 0; i < h - 1; ++i)
            c = c * (4 - i) / (i + 1);
        ultimo_ = (5 - h) % 2 == 0 ? c : -c;
    }
    // Una que falta entra (+1) o deja de faltar (−1).
    void cambiar(std::uint64_t m, std::int32_t d) {
        std::uint8_t p[5];
        PosicionesDeMascara(m, p);
        for (int j = h_; j <= 4; ++j)
            recorrer(p, j, [&](std::int32_t& c) { c += d; });
    }
    // Las que faltan que comparten de h a 4 números con la apuesta de máscara m.
    std::int64_t cubriria(std::uint64_t m) {
        std::uint8_t p[5];
        PosicionesDeMascara(m, p);
        std::int64_t total = 0;
        for (int j = h_; j <= 4; ++j) {
            std::int64_t s = 0;
            recorrer(p, j, [&](std::int32_t& c) { s += c; });
            total += coeficiente_[j] * s;
        }
        return total;
    }
    // El coeficiente de la apuesta misma, si falta.
    std::int64_t ultimo() const { return ultimo_; }

  private:
    // f(cuenta) para cada parte de j de las posiciones p, por su rango colexicográfico.
    template <class F> void recorrer(const std::uint8_t* p, int j, F&& f) {
        for (const std::uint8_t sel : Partes(j)) {
            std::int64_t r = 0;
            int i = 0;
            for (int k = 0; k < 5; ++k)
                if (sel >> k & 1) r += binomio_[p[k]][++i];
            f(cuenta_[j][static_cast<std::size_t>(r)]);
        }
    }
    // Las partes de j de cinco posiciones, como máscaras de 5 bits.
    static const std::vector<std::uint8_t>& Partes(int j) {
        static const auto partes = [] {
            std::array<std::vector<std::uint8_t>, 6> v;
            for (std::uint8_t sel = 0; sel < 32; ++sel)
                v[static_cast<std::size_t>(Bits(sel))].push_back(sel);
            return v;
        }();
        return partes[static_cast<std::size_t>(j)];
    }

    int h_;
    std::int64_t binomio_[65][6];
    std::vector<std::int32_t> cuenta_[5];
    std::int64_t coeficiente_[5] = {};
    std::int64_t ultimo_ = 1;
};

int NEsimo(std::uint64_t m, int k) {
    for (int i = 0; i < k; ++i)
        m &= m - 1;
    return std::countr_zero(m);
}

} // namespace

TablasOptimizacion::TablasOptimizacion(int n, int cambios)
    : n_(n), cambios_(cambios), h_(5 - cambios), vecindadMax_(1), vecinasUno_(5 * (n - 5)), vec_(n) {
    for (int d = 1; d <= cambios; ++d)
        vecindadMax_ += vec_.tamano(d);
    const auto total = static_cast<std::size_t>(vec_.totalApuestas());
    // El orden colexicográfico de los rangos es el orden numérico de las máscaras: se recorren con el
    // siguiente entero de cinco bits.
    mascaraRango_.resize(total);
    std::uint64_t m = 0x1F;
    for (std::size_t r = 0; r < total; ++r) {
        mascaraRango_[r] = m;
        const std::uint64_t c = m & (~m + 1);
        const std::uint64_t s = m + c;
        m = (((s ^ m) >> 2) / c) | s;
    }
    candidata_.assign(total, 0);
}

bool TablasOptimizacion::marcarCandidatas(const TablaApuestas& condicionado, const PararOptimizacion& parar) {
    for (std::int64_t i = 1; i <= condicionado.filas(); ++i) {
        if (i % CadaFilas == 0 && parar()) return false;
        std::uint8_t p[5];
        if (!PosicionesDeFila(condicionado.fila(i), n_, p)) continue;
        const std::int32_t r = vec_.rango(p);
        if (candidata_[static_cast<std::size_t>(r)]) continue;
        candidata_[static_cast<std::size_t>(r)] = 1;
        candidatas_.push_back(r);
    }
    return true;
}

bool TablasOptimizacion::prepararListas(std::int64_t limite, const PararOptimizacion& parar) {
    // Las listas se recorren con índices de 32 bits.
    limite = std::min<std::int64_t>(limite, std::numeric_limits<std::uint32_t>::max());
    const auto total = candidata_.size();
    const std::int64_t cota = static_cast<std::int64_t>(candidatas_.size()) * vecindadMax_;
    // Sin filtros cada candidata guarda su vecindad entera: la cota es la cuenta. Filtrado se cuenta
    // antes de reservar (una pasada más, tan larga como llenarlas), pero solo si cabe que quepan.
    const bool todas = candidatas_.size() == total;
    if (cota > (todas ? limite : CotaParaContar * limite)) return true;
    std::size_t proxima = CadaEntradas;
    std::int64_t vistas = 0;
    // Cada lista: ella, las de un número de diferencia y luego las demás, como enumerar().
    auto recorrer = [&](std::size_t r, auto&& anotar, auto&& finUno) {
        std::uint8_t p[5];
        deshacer(static_cast<std::int32_t>(r), p);
        anotar(static_cast<std::int32_t>(r));
        for (int d = 1; d <= cambios_; ++d) {
            vec_.intercambios(p, d, [&](std::int32_t x) {
                if (candidata_[static_cast<std::size_t>(x)]) anotar(x);
            });
            if (d == 1) finUno();
        }
        vistas += vecindadMax_;
        if (static_cast<std::size_t>(vistas) < proxima) return true;
        proxima += CadaEntradas;
        return !parar();
    };
    std::int64_t entradas = cota;
    if (!todas) {
        entradas = 0;
        for (const std::int32_t r : candidatas_) {
            if (!recorrer(
                    static_cast<std::size_t>(r), [&](std::int32_t) { ++entradas; }, [] {}))
                return false;
            if (entradas > limite) return true;
        }
    }
    if (entradas > limite) return true;
    // Si la memoria no llega, se enumeran en cada paso: más lento, las mismas apuestas.
    try {
        lista_.resize(static_cast<std::size_t>(entradas));
        inicioLista_.assign(total + 1, 0);
        finUno_.assign(total, 0);
    } catch (const std::bad_alloc&) {
        soltarListas();
        return true;
    }
    std::uint32_t k = 0;
    for (std::size_t r = 0; r < total; ++r) {
        inicioLista_[r] = k;
        if (!candidata_[r]) continue;
        const bool sigue = recorrer(
            r, [&](std::int32_t x) { lista_[k++] = x; }, [&] { finUno_[r] = k; });
        if (!sigue) {
            soltarListas();
            return false;
        }
    }
    inicioLista_[total] = k;
    conListas_ = true;
    return true;
}

void TablasOptimizacion::soltarListas() {
    conListas_ = false;
    lista_ = {};
    inicioLista_ = {};
    finUno_ = {};
}

CadenaOptimizacion::CadenaOptimizacion(const TablasOptimizacion& tablas, std::uint32_t semilla) : t_(tablas) {
    propio_.az.reiniciar(semilla);
    const auto total = static_cast<std::size_t>(t_.totalApuestas());
    cuenta_.assign(total, NoCandidata);
    posFalta_.assign(total, -1);
    hueco_.assign(total, -1);
    ponerElegidas({});
}

bool CadenaOptimizacion::ponerElegidas(const std::vector<std::int32_t>& elegidas,
                                       const PararOptimizacion& parar) {
    for (const std::int32_t r : elegidas_)
        hueco_[static_cast<std::size_t>(r)] = -1;
    elegidas_.clear();
    mascaras_.clear();
    faltan_ = t_.candidatas();
    for (std::size_t i = 0; i < faltan_.size(); ++i) {
        cuenta_[static_cast<std::size_t>(faltan_[i])] = 0;
        posFalta_[static_cast<std::size_t>(faltan_[i])] = static_cast<std::int32_t>(i);
    }
    cursorVoraz_ = 0;
    const std::int64_t cadaCuanto = std::max<std::int64_t>(1, CadaFilas / t_.vecindadMaxima());
    std::int64_t vistas = 0;
    for (const std::int32_t r : elegidas) {
        if (parar && ++vistas % cadaCuanto == 0 && parar()) return false;
        anadir(r);
    }
    return true;
}

void CadenaOptimizacion::anadir(std::int32_t r) {
    hueco_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(elegidas_.size());
    elegidas_.push_back(r);
    mascaras_.push_back(t_.mascara(r));
    t_.vecindad(r, [&](std::int32_t s) {
        std::int32_t& k = cuenta_[static_cast<std::size_t>(s)];
        if (k == NoCandidata) return;
        if (k++ == 0) sacarFalta(s);
    });
}

void CadenaOptimizacion::quitar(std::int32_t r) {
    const auto hueco = static_cast<std::size_t>(hueco_[static_cast<std::size_t>(r)]);
    const std::int32_t ultima = elegidas_.back();
    elegidas_[hueco] = ultima;
    mascaras_[hueco] = mascaras_.back();
    hueco_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(hueco);
    elegidas_.pop_back();
    mascaras_.pop_back();
    hueco_[static_cast<std::size_t>(r)] = -1;
    t_.vecindad(r, [&](std::int32_t s) {
        std::int32_t& k = cuenta_[static_cast<std::size_t>(s)];
        if (k == NoCandidata) return;
        if (--k == 0) meterFalta(s);
    });
}

std::int64_t CadenaOptimizacion::diferencia(std::int32_t sale, std::int32_t entra) const {
    const std::uint64_t me = t_.mascara(entra);
    const int h = t_.comunes();
    std::int64_t d = 0;
    t_.vecindad(sale, [&](std::int32_t x) {
        d -= cuenta_[static_cast<std::size_t>(x)] == 1 && Bits(t_.mascara(x) & me) < h;
    });
    t_.vecindad(entra, [&](std::int32_t x) { d += cuenta_[static_cast<std::size_t>(x)] == 0; });
    return d;
}

std::int32_t CadenaOptimizacion::menosNecesaria(std::int64_t cadaCuanto,
                                                const PararOptimizacion& parar) const {
    std::int32_t mejor = elegidas_.front();
    std::int64_t menor = -1;
    std::int64_t vistas = 0;
    for (const std::int32_t r : elegidas_) {
        if (++vistas % cadaCuanto == 0 && parar()) return -1;
        std::int64_t perdida = 0;
        t_.vecindad(r, [&](std::int32_t s) { perdida += cuenta_[static_cast<std::size_t>(s)] == 1; });
        if (menor < 0 || perdida < menor) {
            menor = perdida;
            mejor = r;
        }
    }
    return mejor;
}

bool CadenaOptimizacion::movimiento(Proponente& p, std::int32_t u, std::int32_t& sale,
                                    std::int32_t& entra) const {
    const std::uint64_t mu = t_.mascara(u);
    const bool vecina = p.fraccion() < 0.9; // nueve de cada diez pasos mueven una elegida cercana
    if (vecina && static_cast<std::int64_t>(elegidas_.size()) > t_.vecinasUno()) {
        if (desdeUnaQueCubre(p, mu, sale, entra)) return true;
    } else if (vecina && haciaLaQueFalta(p, mu, sale, entra)) {
        return true;
    }
    // Cualquier candidata que cubra u en lugar de una elegida al azar.
    sale = elegidas_[static_cast<std::size_t>(p.azar(static_cast<std::int64_t>(elegidas_.size())))];
    for (int intento = 0; intento < 8; ++intento) {
        const std::int32_t v = vecinaAlAzar(p, mu);
        if (v >= 0) {
            entra = v;
            return true;
        }
    }
    entra = u;
    return !elegida(u);
}

// Con muchas elegidas sale más barato ir al revés: una candidata que cubre u y, de entre sus vecinas a
// un número, una elegida.
bool CadenaOptimizacion::desdeUnaQueCubre(Proponente& p, std::uint64_t mu, std::int32_t& sale,
                                          std::int32_t& entra) const {
    for (int intento = 0; intento < 4; ++intento) {
        const std::int32_t v = vecinaAlAzar(p, mu);
        if (v < 0) continue;
        p.cercanas.clear();
        t_.candidatasAUno(v, [&](std::int32_t w) {
            if (elegida(w)) p.cercanas.push_back(w);
        });
        if (p.cercanas.empty()) continue;
        sale = p.cercanas[static_cast<std::size_t>(p.azar(static_cast<std::int64_t>(p.cercanas.size())))];
        entra = v;
        return true;
    }
    return false;
}

// Una elegida a un número de cubrir u, movida un número hacia u.
bool CadenaOptimizacion::haciaLaQueFalta(Proponente& p, std::uint64_t mu, std::int32_t& sale,
                                         std::int32_t& entra) const {
    const int h = t_.comunes();
    p.cercanas.clear();
    for (std::size_t i = 0; i < mascaras_.size(); ++i)
        if (Bits(mascaras_[i] & mu) == h - 1) p.cercanas.push_back(static_cast<std::int32_t>(i));
    if (p.cercanas.empty()) return false;
    const std::int32_t w = elegidas_[static_cast<std::size_t>(
        p.cercanas[static_cast<std::size_t>(p.azar(static_cast<std::int64_t>(p.cercanas.size())))])];
    const std::uint64_t mw = t_.mascara(w);
    for (int intento = 0; intento < 4; ++intento) {
        const std::uint64_t fueraU = mw & ~mu, fueraW = mu & ~mw;
        const int a = NEsimo(fueraU, p.azar(Bits(fueraU)));
        const int x = NEsimo(fueraW, p.azar(Bits(fueraW)));
        const std::int32_t v = t_.rangoMascara((mw & ~(std::uint64_t(1) << a)) | (std::uint64_t(1) << x));
        if (t_.candidata(v) && !elegida(v)) {
            sale = w;
            entra = v;
            return true;
        }
    }
    return false;
}

// Una candidata no elegida que cambia de 1 a 'cambios' números de u; −1 si la que sale no vale.
std::int32_t CadenaOptimizacion::vecinaAlAzar(Proponente& p, std::uint64_t mu) const {
    const int n = t_.numeros();
    const int d = 1 + p.azar(t_.cambios());
    std::uint64_t m = mu;
    for (int k = 0; k < d; ++k) {
        const std::uint64_t dentro = m & mu;
        m &= ~(std::uint64_t(1) << NEsimo(dentro, p.azar(Bits(dentro))));
    }
    const std::uint64_t todos = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
    for (int k = 0; k < d; ++k) {
        const std::uint64_t libres = todos & ~m & ~mu;
        if (!libres) break;
        m |= std::uint64_t(1) << NEsimo(libres, p.azar(Bits(libres)));
    }
    if (Bits(m) != 5) return -1;
    const std::int32_t v = t_.rangoMascara(m);
    return t_.candidata(v) && !elegida(v) ? v : -1;
}

std::int64_t CadenaOptimizacion::completarVoraz(std::int64_t requeridas, const PararOptimizacion& parar) {
    std::int64_t anadidas = 0;
    const std::int64_t miradas =
        std::clamp(TrabajoVoraz / t_.vecindadMaxima(), MiradasVorazMinimas, MiradasVoraz);
    const std::int64_t salto = std::max<std::int64_t>(1, t_.vecindadMaxima() / miradas);
    if (cubiertas() >= requeridas) return 0;
    FaltanPorPartes partes(t_.numeros(), t_.comunes());
    for (std::size_t i = 0; i < faltan_.size(); ++i) {
        if ((i + 1) % CadaFilas == 0 && parar()) return -1;
        partes.cambiar(t_.mascara(faltan_[i]), 1);
    }
    while (cubiertas() < requeridas) {
        if (parar()) return -1;
        // Las cubiertas no se descubren al añadir: el cursor solo avanza.
        while (cuenta_[static_cast<std::size_t>(cursorVoraz_)] != 0)
            ++cursorVoraz_;
        const std::int32_t u = cursorVoraz_;
        std::int32_t mejor = u;
        std::int64_t mejorGanancia = -1;
        std::int64_t vistas = 0;
        t_.vecindad(u, [&](std::int32_t v) {
            // Solo cuentan las candidatas: con las vecindades guardadas no se ven las demás, y el voraz
            // tiene que elegir lo mismo con ellas o sin ellas.
            if (!t_.candidata(v) || vistas++ % salto != 0 || elegida(v)) return;
            const std::int64_t ganancia = partes.cubriria(t_.mascara(v)) +
                                          partes.ultimo() * (cuenta_[static_cast<std::size_t>(v)] == 0);
            if (ganancia > mejorGanancia) {
                mejorGanancia = ganancia;
                mejor = v;
            }
        });
        t_.vecindad(mejor, [&](std::int32_t x) {
            if (cuenta_[static_cast<std::size_t>(x)] == 0) partes.cambiar(t_.mascara(x), -1);
        });
        anadir(mejor);
        ++anadidas;
    }
    return anadidas;
}

void CadenaOptimizacion::meterFalta(std::int32_t r) {
    posFalta_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(faltan_.size());
    faltan_.push_back(r);
}

void CadenaOptimizacion::sacarFalta(std::int32_t r) {
    const auto pos = static_cast<std::size_t>(posFalta_[static_cast<std::size_t>(r)]);
    const std::int32_t ultima = faltan_.back();
    faltan_[pos] = ultima;
    posFalta_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(pos);
    faltan_.pop_back();
    posFalta_[static_cast<std::size_t>(r)] = -1;
}
