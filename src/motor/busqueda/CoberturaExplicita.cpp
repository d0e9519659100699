#include "busqueda/CoberturaExplicita.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <queue>
#include <thread>

namespace sortivex {

namespace {

// splitmix64: barato y con la misma secuencia en toda máquina.
struct Azar {
    std::uint64_t s;
    std::uint64_t operator()() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int menor(int n) { return static_cast<int>((*this)() % static_cast<std::uint64_t>(n)); }
};

// Tablas de solo lectura que comparten todas las cadenas.
struct Datos {
    int filas = 0;
    std::vector<std::vector<int>> filasDe; // ordenadas, sin repetir y dentro de rango
    std::vector<std::vector<int>> columnasDe;
    std::vector<std::int64_t> coste;
    std::int64_t cota = 0; // ninguna cobertura cuesta menos: la fila más cara de cubrir
};

// Compara a/ca con b/cb sin divisiones.
int CompararRazon(std::int64_t a, std::int64_t ca, std::int64_t b, std::int64_t cb) {
    const __int128 x = static_cast<__int128>(a) * cb, y = static_cast<__int128>(b) * ca;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Estado compartido entre cadenas: el mejor coste global, para avisar a quien llama solo cuando baja.
struct Global {
    std::mutex m;
    std::int64_t mejor = -1;
    const OpcionesCobertura* o = nullptr;
    void avisar(std::int64_t coste) {
        std::lock_guard<std::mutex> g(m);
        if (mejor >= 0 && coste >= mejor) return;
        mejor = coste;
        if (o->mejora) o->mejora(coste);
    }
};

class Cadena {
  public:
    Cadena(const Datos& d, std::uint64_t semilla)
        : d(d), azar{semilla}, dentro(d.coste.size(), 0), posElegida(d.coste.size(), -1), cuenta(d.filas, 0),
          unica(d.filas, 0), peso(d.filas, 1), puntos(d.coste.size(), 0), edad(d.coste.size(), 0),
          tabuHasta(d.coste.size(), -1), posDescubierta(d.filas, -1) {
        for (std::size_t c = 0; c < d.filasDe.size(); ++c)
            puntos[c] = static_cast<std::int64_t>(d.filasDe[c].size());
        for (int r = 0; r < d.filas; ++r)
            ponerDescubierta(r);
    }

    // Voraz por filas nuevas cubiertas entre coste, desde las columnas dadas; luego fuera las que sobran.
    bool empezar(const std::vector<int>& inicio) {
        for (int c : inicio)
            if (!dentro[c]) anadir(c);
        std::vector<std::int64_t> nuevas(d.coste.size(), 0);
        using Entrada = std::pair<double, int>;
        auto peor = [](const Entrada& a, const Entrada& b) {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        };
        std::priority_queue<Entrada, std::vector<Entrada>, decltype(peor)> cola(peor);
        for (std::size_t c = 0; c < d.coste.size(); ++c) {
            if (dentro[c]) continue;
            for (int r : d.filasDe[c])
                nuevas[c] += cuenta[r] == 0;
            if (nuevas[c] > 0) cola.push({double(nuevas[c]) / double(d.coste[c]), int(c)});
        }
        while (!descubiertas.empty() && !cola.empty()) {
            const auto [razon, c] = cola.top();
            cola.pop();
            std::int64_t n = 0;
            for (int r : d.filasDe[c])
                n += cuenta[r] == 0;
            if (n == 0) continue;
            const double ahora = double(n) / double(d.coste[c]);
            if (ahora < razon) { // perdió filas desde que entró en la cola: vuelve con su valor de ahora
                cola.push({ahora, c});
                continue;
            }
            anadir(c);
        }
        if (!descubiertas.empty()) return false;
        quitarSobrantes();
        guardarMejor();
        return true;
    }

    // Un paso: entra la mejor columna (ganancia ponderada entre coste, sin las tabú) de una fila sin cubrir
    // al azar; si se pasa del mejor coste, salen las de menor pérdida; las filas que siguen sin cubrir pesan
    // más.
    void paso() {
        ++pasos;
        if (descubiertas.empty()) {
            guardarMejor();
            while (costeActual >= mejorCoste && !elegidas.empty())
                quitar(peorElegida(-1));
            return;
        }
        const int r = descubiertas[azar.menor(int(descubiertas.size()))];
        int entra = -1;
        for (int c : d.columnasDe[r]) {
            if (tabuHasta[c] >= pasos) continue;
            if (entra < 0 || mejorQue(c, entra, true)) entra = c;
        }
        if (entra < 0) // todas tabú: la más vieja, para no quedarse quieto
            for (int c : d.columnasDe[r])
                if (entra < 0 || edad[c] < edad[entra]) entra = c;
        anadir(entra);
        while (costeActual >= mejorCoste && elegidas.size() > 1) {
            const int sale = peorElegida(entra);
            quitar(sale);
            tabuHasta[sale] = pasos + 1 + azar.menor(2);
        }
        for (int f : descubiertas) {
            ++peso[f];
            for (int c : d.columnasDe[f])
                ++puntos[c];
        }
        if (descubiertas.empty()) guardarMejor();
    }

    std::int64_t mejorCoste = -1;
    std::vector<int> mejor;
    std::int64_t pasos = 0;
    Global* global = nullptr;

  private:
    // Mejor candidata para entrar (mayor ganancia entre coste) o para salir (menor pérdida entre coste);
    // a igualdad, la que lleva más tiempo sin moverse y luego la de menor índice.
    bool mejorQue(int a, int b, bool entrar) const {
        const int r = CompararRazon(puntos[a], d.coste[a], puntos[b], d.coste[b]);
        if (r != 0) return entrar ? r > 0 : r < 0;
        if (edad[a] != edad[b]) return edad[a] < edad[b];
        return a < b;
    }

    int peorElegida(int excepto) const {
        int sale = -1;
        for (int c : elegidas) {
            if (c == excepto) continue;
            if (sale < 0 || mejorQue(c, sale, false)) sale = c;
        }
        return sale;
    }

    void guardarMejor() {
        if (mejorCoste >= 0 && costeActual >= mejorCoste) return;
        mejorCoste = costeActual;
        mejor = elegidas;
        std::sort(mejor.begin(), mejor.end());
        if (global) global->avisar(mejorCoste);
    }

    void quitarSobrantes() {
        std::vector<int> orden = elegidas;
        std::sort(orden.begin(), orden.end(),
                  [&](int a, int b) { return d.coste[a] != d.coste[b] ? d.coste[a] > d.coste[b] : a < b; });
        for (int c : orden)
            if (puntos[c] == 0) quitar(c);
    }

    void ponerDescubierta(int r) {
        posDescubierta[r] = int(descubiertas.size());
        descubiertas.push_back(r);
    }
    void quitarDescubierta(int r) {
        const int i = posDescubierta[r];
        descubiertas[i] = descubiertas.back();
        posDescubierta[descubiertas[i]] = i;
        descubiertas.pop_back();
        posDescubierta[r] = -1;
    }

    // Fuera, puntos[c] es el peso de las filas sin cubrir que cubriría; dentro, el de las que solo cubre
    // ella. Al entrar o salir los dos valen lo mismo, así que los suyos no cambian.
    void anadir(int c) {
        dentro[c] = 1;
        posElegida[c] = int(elegidas.size());
        elegidas.push_back(c);
        costeActual += d.coste[c];
        edad[c] = pasos;
        for (int r : d.filasDe[c]) {
            if (cuenta[r] == 0) {
                quitarDescubierta(r);
                for (int o : d.columnasDe[r])
                    if (o != c) puntos[o] -= peso[r];
            } else if (cuenta[r] == 1) {
                puntos[unica[r]] -= peso[r];
            }
            ++cuenta[r];
            unica[r] ^= c;
        }
    }

    void quitar(int c) {
        dentro[c] = 0;
        const int i = posElegida[c];
        elegidas[i] = elegidas.back();
        posElegida[elegidas[i]] = i;
        elegidas.pop_back();
        posElegida[c] = -1;
        costeActual -= d.coste[c];
        edad[c] = pasos;
        for (int r : d.filasDe[c]) {
            --cuenta[r];
            unica[r] ^= c;
            if (cuenta[r] == 0) {
                ponerDescubierta(r);
                for (int o : d.columnasDe[r])
                    if (o != c) puntos[o] += peso[r];
            } else if (cuenta[r] == 1) {
                puntos[unica[r]] += peso[r];
            }
        }
    }

    const Datos& d;
    Azar azar;
    std::vector<char> dentro;
    std::vector<int> elegidas, posElegida;
    std::vector<int> cuenta;
    std::vector<int> unica; // xor de las elegidas que cubren la fila: con cuenta 1 es la única
    std::vector<std::int64_t> peso, puntos, edad, tabuHasta;
    std::vector<int> descubiertas, posDescubierta;
    std::int64_t costeActual = 0;
};

Datos Preparar(const ProblemaCobertura& p) {
    Datos d;
    d.filas = std::max(0, p.filas);
    const std::size_t columnas = p.filasDe.size();
    d.filasDe.resize(columnas);
    d.columnasDe.resize(d.filas);
    d.coste.assign(columnas, 1);
    for (std::size_t c = 0; c < columnas; ++c) {
        if (c < p.coste.size()) d.coste[c] = std::max(1, p.coste[c]);
        auto& f = d.filasDe[c];
        for (int r : p.filasDe[c])
            if (r >= 0 && r < d.filas) f.push_back(r);
        std::sort(f.begin(), f.end());
        f.erase(std::unique(f.begin(), f.end()), f.end());
        for (int r : f)
            d.columnasDe[r].push_back(int(c));
    }
    for (int r = 0; r < d.filas; ++r) {
        std::int64_t barata = -1;
        for (int c : d.columnasDe[r])
            if (barata < 0 || d.coste[c] < barata) barata = d.coste[c];
        d.cota = std::max(d.cota, barata);
    }
    return d;
}

} // namespace

ResultadoCobertura CubrirExplicito(const ProblemaCobertura& p, const std::vector<int>& inicio,
                                   const OpcionesCobertura& o) {
    ResultadoCobertura res;
    const Datos d = Preparar(p);
    for (int r = 0; r < d.filas; ++r)
        if (d.columnasDe[r].empty()) return res; // fila que nada cubre: no hay solución
    if (d.filas == 0) {
        res.completa = true;
        return res;
    }
    std::vector<int> desde;
    for (int c : inicio)
        if (c >= 0 && c < int(d.coste.size())) desde.push_back(c);

    const auto comienzo = std::chrono::steady_clock::now();
    auto pararYa = [&] {
        if (o.parar && o.parar->load(std::memory_order_relaxed)) return true;
        if (o.segundos > 0) {
            const std::chrono::duration<double> t = std::chrono::steady_clock::now() - comienzo;
            if (t.count() >= o.segundos) return true;
        }
        return false;
    };

    Global global;
    global.o = &o;
    const int hilos = std::max(1, o.hilos);
    std::vector<std::vector<int>> mejores(hilos);
    std::vector<std::int64_t> costes(hilos, -1), pasos(hilos, 0);
    auto correr = [&](int i) {
        Cadena cadena(d, o.semilla * 0x100000001B3ULL + std::uint64_t(i) * 0x9E3779B97F4A7C15ULL);
        cadena.global = &global;
        if (!cadena.empezar(desde)) return;
        while (cadena.mejorCoste > d.cota) {
            if (o.pasos > 0 && cadena.pasos >= o.pasos) break;
            // el reloj y la bandera se miran cada pocos pasos: los pasos son baratos
            if ((cadena.pasos & 63) == 0 && pararYa()) break;
            cadena.paso();
        }
        mejores[i] = std::move(cadena.mejor);
        costes[i] = cadena.mejorCoste;
        pasos[i] = cadena.pasos;
    };
    if (hilos == 1) {
        correr(0);
    } else {
        std::vector<std::thread> t;
        for (int i = 0; i < hilos; ++i)
            t.emplace_back(correr, i);
        for (auto& h : t)
            h.join();
    }
    for (int i = 0; i < hilos; ++i) {
        res.pasos += pasos[i];
        if (costes[i] >= 0 && (!res.completa || costes[i] < res.coste)) {
            res.completa = true;
            res.coste = costes[i];
            res.columnas = mejores[i];
        }
    }
    return res;
}

} // namespace sortivex
