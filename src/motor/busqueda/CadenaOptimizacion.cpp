// Cuentas de cobertura por rango entre los números marcados, actualizadas recorriendo solo vecindades.
#include "CadenaOptimizacion.h"

#include "nucleo/Combinatoria.h"

#include <algorithm>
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

CadenaOptimizacion::CadenaOptimizacion(const TablasOptimizacion& tablas, std::uint32_t semilla, bool rapidas)
    : t_(tablas) {
    propio_.az.reiniciar(semilla);
    const auto total = static_cast<std::size_t>(t_.totalApuestas());
    cuenta_.assign(total, NoCandidata);
    posFalta_.assign(total, -1);
    hueco_.assign(total, -1);
    if (rapidas) {
        partes_.emplace(t_.numeros(), t_.comunes());
        porCuatro_.emplace(t_.numeros());
        cubrenXor_.assign(total, 0);
        unicas_.iniciar(total);
        for (const std::int32_t x : t_.candidatas()) {
            cuenta_[static_cast<std::size_t>(x)] = 0;
            partes_->cambiar(t_.mascara(x), 1);
        }
    }
    ponerElegidas({});
}

bool CadenaOptimizacion::ponerElegidas(const std::vector<std::int32_t>& elegidas,
                                       const PararOptimizacion& parar) {
    if (partes_) {
        // Las que ahora están cubiertas vuelven a faltar.
        for (const std::int32_t x : t_.candidatas()) {
            if (cuenta_[static_cast<std::size_t>(x)] == 0) continue;
            partes_->cambiar(t_.mascara(x), 1);
            cubrenXor_[static_cast<std::size_t>(x)] = 0;
        }
        unicas_.vaciar();
        for (const std::int32_t r : elegidas_)
            porCuatro_->cambiar(t_.mascara(r), -1);
    }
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
    const auto hueco = elegidas_.size();
    hueco_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(hueco);
    elegidas_.push_back(r);
    mascaras_.push_back(t_.mascara(r));
    if (partes_) {
        unicas_.asegurar(hueco);
        porCuatro_->cambiar(t_.mascara(r), 1);
        t_.vecindad(r, [&](std::int32_t s) {
            const auto i = static_cast<std::size_t>(s);
            std::int32_t& k = cuenta_[i];
            if (k == NoCandidata) return;
            if (k == 0) {
                sacarFalta(s);
                unicas_.meter(hueco, s, t_.mascara(s));
            } else if (k == 1) {
                unicas_.sacar(static_cast<std::size_t>(hueco_[static_cast<std::size_t>(cubrenXor_[i])]), s);
            }
            ++k;
            cubrenXor_[i] ^= r;
        });
        return;
    }
    t_.vecindad(r, [&](std::int32_t s) {
        std::int32_t& k = cuenta_[static_cast<std::size_t>(s)];
        if (k == NoCandidata) return;
        if (k++ == 0) sacarFalta(s);
    });
}

void CadenaOptimizacion::quitar(std::int32_t r) {
    const auto hueco = static_cast<std::size_t>(hueco_[static_cast<std::size_t>(r)]);
    if (partes_) {
        porCuatro_->cambiar(t_.mascara(r), -1);
        // Lo que cubría solo ella vuelve a faltar; lo que cubría con otra pasa a ser solo de la otra.
        t_.vecindad(r, [&](std::int32_t s) {
            const auto i = static_cast<std::size_t>(s);
            std::int32_t& k = cuenta_[i];
            if (k == NoCandidata) return;
            cubrenXor_[i] ^= r;
            if (--k == 0) {
                meterFalta(s);
                unicas_.olvidar(s);
            } else if (k == 1) {
                unicas_.meter(static_cast<std::size_t>(hueco_[static_cast<std::size_t>(cubrenXor_[i])]), s,
                              t_.mascara(s));
            }
        });
        unicas_.quitarHueco(hueco, elegidas_.size() - 1);
    } else {
        // Sin las cuentas rápidas solo cambia lo que falta (en el mismo orden de la vecindad).
        t_.vecindad(r, [&](std::int32_t s) {
            std::int32_t& k = cuenta_[static_cast<std::size_t>(s)];
            if (k == NoCandidata) return;
            if (--k == 0) meterFalta(s);
        });
    }
    const std::int32_t ultima = elegidas_.back();
    elegidas_[hueco] = ultima;
    mascaras_[hueco] = mascaras_.back();
    hueco_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(hueco);
    elegidas_.pop_back();
    mascaras_.pop_back();
    hueco_[static_cast<std::size_t>(r)] = -1;
}

std::int64_t CadenaOptimizacion::diferencia(std::int32_t sale, std::int32_t entra) const {
    const std::uint64_t me = t_.mascara(entra);
    const int h = t_.comunes();
    std::int64_t d = 0;
    if (partes_) {
        // Las que solo cubre 'sale' están en su lista: no hace falta recorrer ninguna vecindad.
        for (const std::uint64_t m :
             unicas_.de(static_cast<std::size_t>(hueco_[static_cast<std::size_t>(sale)])).mascaras)
            d -= Bits(m & me) < h;
        return d + partes_->cubriria(me) +
               partes_->ultimo() * (cuenta_[static_cast<std::size_t>(entra)] == 0);
    }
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
        if (partes_)
            perdida = static_cast<std::int64_t>(
                unicas_.de(static_cast<std::size_t>(hueco_[static_cast<std::size_t>(r)])).rangos.size());
        else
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
        if (porCuatro_)
            porCuatro_->cercanas(
                t_.mascara(v), [&](std::uint64_t m) { return t_.rangoMascara(m); },
                [&](std::int32_t w) { return elegida(w); }, [&](std::int32_t w) { p.cercanas.push_back(w); });
        else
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
    // Con la cuenta por partes ya llevada, la misma; si no, una para el voraz.
    std::optional<FaltanPorPartes> propias;
    if (!partes_) {
        propias.emplace(t_.numeros(), t_.comunes());
        for (std::size_t i = 0; i < faltan_.size(); ++i) {
            if ((i + 1) % CadaFilas == 0 && parar()) return -1;
            propias->cambiar(t_.mascara(faltan_[i]), 1);
        }
    }
    FaltanPorPartes& partes = partes_ ? *partes_ : *propias;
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
        if (propias)
            t_.vecindad(mejor, [&](std::int32_t x) {
                if (cuenta_[static_cast<std::size_t>(x)] == 0) propias->cambiar(t_.mascara(x), -1);
            });
        anadir(mejor);
        ++anadidas;
    }
    return anadidas;
}

void CadenaOptimizacion::meterFalta(std::int32_t r) {
    if (partes_) partes_->cambiar(t_.mascara(r), 1);
    posFalta_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(faltan_.size());
    faltan_.push_back(r);
}

void CadenaOptimizacion::sacarFalta(std::int32_t r) {
    if (partes_) partes_->cambiar(t_.mascara(r), -1);
    const auto pos = static_cast<std::size_t>(posFalta_[static_cast<std::size_t>(r)]);
    const std::int32_t ultima = faltan_.back();
    faltan_[pos] = ultima;
    posFalta_[static_cast<std::size_t>(ultima)] = static_cast<std::int32_t>(pos);
    faltan_.pop_back();
    posFalta_[static_cast<std::size_t>(r)] = -1;
}
