/*
 * Scores a table of bets against every draw in the history using bit-sliced columns.
 * EscrutarHistorico walks the bets in chunks of up to 512 × 64 = 32768. For each chunk, Llenar
 * turns the bets into one bit column per number and per key. Each draw's five numbers and its key
 * then pick six of those columns, and Contar combines them with bitwise adders to count bets by
 * number of hits. Per-draw counts build up across chunks in one CuentasSorteo per draw. Only after
 * the last chunk are they turned into the twelve categories, the reintegros and the period totals,
 * which the text and JSON functions then read.
 */
#include "EscrutinioHistorico.h"

#include "evaluacion/Escrutinio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/Progreso.h"

#include <QLocale>
#include <algorithm>
#include <bit>
#include <numeric>

namespace {

// Un tramo de apuestas como 54 + 10 columnas de bits: bit i de la columna n = la apuesta i del tramo lleva el
// número n (o la clave). Un sorteo suma cinco columnas con sumadores de bits y cuenta cada resultado con
// popcount. El tramo cabe en la caché: se arma y se cuenta contra todos los sorteos antes de pasar al
// siguiente, sin escribir nunca el conjunto entero en memoria.
constexpr std::size_t Tramo = 512; // palabras de 64 apuestas

// Column n starts at n * Tramo in 'numeros' and key k at k * Tramo in 'claves'. Only the first
// 'palabras' words of each column belong to the current chunk. 'porClave' counts the chunk's bets
// that hold each key.
struct ColumnasBits {
    std::size_t palabras = 0;
    std::vector<std::uint64_t> numeros =
        std::vector<std::uint64_t>((NumerosJuego + 1) * Tramo); // la 0 sin usar
    std::vector<std::uint64_t> claves = std::vector<std::uint64_t>(10 * Tramo);
    std::array<std::int64_t, 10> porClave{}; // del tramo

    const std::uint64_t* numero(int n) const { return numeros.data() + static_cast<std::size_t>(n) * Tramo; }
    const std::uint64_t* clave(int k) const { return claves.data() + static_cast<std::size_t>(k) * Tramo; }
};

// Arma el tramo con las apuestas desde el índice 'primera' (desde 0).
void Llenar(const TablaApuestas& apuestas, std::int64_t primera, ColumnasBits& c) {
    const std::int64_t N = apuestas.filas();
    const int columnas = apuestas.columnas();
    // Rounds up the remaining bets to whole words, capped at Tramo. Example: 100 bets left gives
    // (100 + 63) / 64 = 2 words.
    c.palabras = static_cast<std::size_t>(std::min<std::int64_t>(Tramo, (N - primera + 63) / 64));
    c.porClave.fill(0);
    // Rows are stored one after another, 'columnas' bytes each, so this points at bet 'primera',
    // counted from 0.
    const std::uint8_t* fila = apuestas.datos().data() + primera * columnas;
    // Cada palabra se arma con 64 apuestas en un arreglo local y se escribe una sola vez por columna.
    std::array<std::uint64_t, 256 + 10> local; // 256 valores de byte y las 10 claves
    for (std::size_t w = 0; w < c.palabras; ++w) {
        // Clearing per word leaves the unused high bits of the last, partial word at zero in every
        // column, so those bit positions never count as a hit.
        local.fill(0);
        const std::int64_t desde = primera + static_cast<std::int64_t>(w) * 64;
        const int cuantas = static_cast<int>(std::min<std::int64_t>(64, N - desde));
        for (int b = 0; b < cuantas; ++b, fila += columnas) {
            const std::uint64_t bit = std::uint64_t{1} << b;
            // Un número fuera de 1..54 cae en una columna que no se lee: no acierta nunca, como en el
            // escrutador.
            for (int j = 0; j < 5; ++j)
                local[fila[j]] |= bit;
            // The check on 'columnas' comes first, so five-column tables never read a sixth byte.
            // A key above 9 sets no bit and never matches.
            if (columnas >= 6 && fila[5] <= 9) local[256 + fila[5]] |= bit;
        }
        // Only slots 1..54 are copied, so values 0 and 55..255 are dropped here.
        for (int n = 1; n <= NumerosJuego; ++n)
            c.numeros[static_cast<std::size_t>(n) * Tramo + w] = local[static_cast<std::size_t>(n)];
        for (int k = 0; k < 10; ++k) {
            c.claves[static_cast<std::size_t>(k) * Tramo + w] = local[256 + static_cast<std::size_t>(k)];
            // These per-key totals later give, for each draw, how many bets hold the drawn key.
            c.porClave[k] += std::popcount(local[256 + static_cast<std::size_t>(k)]);
        }
    }
}

// Cuentas de un sorteo: h[k] apuestas con k aciertos (k = 1..5) y hc[k] las que además aciertan la clave.
struct CuentasSorteo {
    std::int64_t h[6] = {};
    std::int64_t hc[6] = {};
};

// Adds up to five bits per bet position, one from each drawn number's column. The sum ends in
// three planes of weight 1, 2 and 4, and the masks pick out each total from 1 to 5. Zero hits is
// not counted here. Results are added into 'r', so calls for successive chunks accumulate.
inline void Contar(const std::uint64_t* a, const std::uint64_t* b, const std::uint64_t* c,
                   const std::uint64_t* d, const std::uint64_t* e, const std::uint64_t* k,
                   std::size_t palabras, CuentasSorteo& r) {
    std::int64_t h1 = 0, h2 = 0, h3 = 0, h4 = 0, h5 = 0;
    std::int64_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    for (std::size_t w = 0; w < palabras; ++w) {
        // Suma de cinco bits en tres planos: unos, doses y cuatros.
        const std::uint64_t x = a[w] ^ b[w];
        const std::uint64_t s = x ^ c[w];
        // First full adder: a + b + c gives sum bit 's' and carry 'acarreo1'. The second adds s +
        // d + e, giving 'unos' and 'acarreo2'. The total is unos + 2·acarreo1 + 2·acarreo2.
        const std::uint64_t acarreo1 = (a[w] & b[w]) | (c[w] & x);
        const std::uint64_t y = s ^ d[w];
        const std::uint64_t unos = y ^ e[w];
        const std::uint64_t acarreo2 = (s & d[w]) | (e[w] & y);
        // One carry is worth 2, and both carries together are worth 4. A total of at most 5 means
        // 'doses' and 'cuatros' are never both set. Example with hits in a, b, c: acarreo1 = 1,
        // acarreo2 = 0, unos = 1, so the bit lands in m3.
        const std::uint64_t doses = acarreo1 ^ acarreo2;
        const std::uint64_t cuatros = acarreo1 & acarreo2;
        const std::uint64_t m5 = unos & cuatros;
        const std::uint64_t m4 = cuatros & ~unos;
        const std::uint64_t m3 = unos & doses;
        const std::uint64_t m2 = doses & ~unos;
        const std::uint64_t m1 = unos & ~doses & ~cuatros;
        // Masking each hit count with the drawn key's column gives the bets that also match the
        // key.
        const std::uint64_t kw = k[w];
        h1 += std::popcount(m1);
        h2 += std::popcount(m2);
        h3 += std::popcount(m3);
        h4 += std::popcount(m4);
        h5 += std::popcount(m5);
        c1 += std::popcount(m1 & kw);
        c2 += std::popcount(m2 & kw);
        c3 += std::popcount(m3 & kw);
        c4 += std::popcount(m4 & kw);
        c5 += std::popcount(m5 & kw);
    }
    r.h[1] += h1, r.h[2] += h2, r.h[3] += h3, r.h[4] += h4, r.h[5] += h5;
    r.hc[1] += c1, r.hc[2] += c2, r.hc[3] += c3, r.hc[4] += c4, r.hc[5] += c5;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Con la instrucción popcnt el recuento cuesta una instrucción; el resto de máquinas usa la versión común.
__attribute__((target("popcnt"))) void ContarPopcnt(const std::uint64_t* a, const std::uint64_t* b,
                                                    const std::uint64_t* c, const std::uint64_t* d,
                                                    const std::uint64_t* e, const std::uint64_t* k,
                                                    std::size_t palabras, CuentasSorteo& r) {
    Contar(a, b, c, d, e, k, palabras, r);
}
void ContarComun(const std::uint64_t* a, const std::uint64_t* b, const std::uint64_t* c,
                 const std::uint64_t* d, const std::uint64_t* e, const std::uint64_t* k, std::size_t palabras,
                 CuentasSorteo& r) {
    Contar(a, b, c, d, e, k, palabras, r);
}
using FuncionContar = void (*)(const std::uint64_t*, const std::uint64_t*, const std::uint64_t*,
                               const std::uint64_t*, const std::uint64_t*, const std::uint64_t*, std::size_t,
                               CuentasSorteo&);
FuncionContar ElegirContar() {
    // The CPU feature data is initialised before it is queried.
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") ? &ContarPopcnt : &ContarComun;
}
#else
auto ElegirContar() {
    return &Contar;
}
#endif

// Entries follow the category indices 0..11; indices 0..7 are prize categories and 8..11 are not.
const char* const Etiquetas[12] = {
    "Categ. 1ª (5+1) : ", "Categ. 2ª (5+0) : ", "Categ. 3ª (4+1) : ", "Categ. 4ª (4+0) : ",
    "Categ. 5ª (3+1) : ", "Categ. 6ª (3+0) : ", "Categ. 7ª (2+1) : ", "Categ. 8ª (2+0) : ",
    "Sin premio (1+1): ", "Sin premio (1+0): ", "Sin premio (0+1): ", "Sin premio (0+0): ",
};

// El mismo formato que el de las apuestas: sin separador de miles ("2210880,00 Euros").
QString Importe(double euros) {
    return Formato::euros(euros);
}

} // namespace

int ResultadoHistorico::mejorCategoria(int s) const {
    const auto& c = porSorteo[static_cast<std::size_t>(s)];
    // Index 0 is the best category, so the first non-zero entry among 0..7 is the best prize.
    for (int k = 0; k < 8; ++k)
        if (c[k] > 0) return k;
    return -1;
}

std::int64_t ResultadoHistorico::premiadas(int s) const {
    const auto& c = porSorteo[static_cast<std::size_t>(s)];
    return std::accumulate(c.begin(), c.begin() + 8, std::int64_t{0});
}

double ResultadoHistorico::importeJugado() const {
    // The bet count is converted to double before multiplying.
    return static_cast<double>(apuestas) * sorteos() * PrecioApuesta;
}

ResultadoHistorico EscrutarHistorico(const TablaApuestas& apuestas, const Sorteos& sorteos,
                                     Progreso& progreso) {
    ResultadoHistorico r;
    r.apuestas = apuestas.filas();
    // Static, so the counting routine is chosen once per process.
    static const auto contar = ElegirContar();
    ColumnasBits bits;
    std::array<std::int64_t, 10> porClave{};
    std::vector<CuentasSorteo> cuentas(sorteos.size());
    // Each step moves on by a full chunk of 64 × Tramo bets.
    for (std::int64_t primera = 0; primera < r.apuestas; primera += 64 * static_cast<std::int64_t>(Tramo)) {
        Llenar(apuestas, primera, bits);
        for (int k = 0; k < 10; ++k)
            porClave[k] += bits.porClave[k];
        for (std::size_t s = 0; s < sorteos.size(); ++s) {
            // Checked at draw 0 of each chunk and every 64 draws after it. Stopping returns before
            // 'porSorteo' and the totals are filled, so they stay empty.
            if (s % 64 == 0 && progreso.ceder()) {
                r.detenido = true;
                return r;
            }
            const auto& g = sorteos[s].combinacion;
            contar(bits.numero(g[0]), bits.numero(g[1]), bits.numero(g[2]), bits.numero(g[3]),
                   bits.numero(g[4]), bits.clave(g[5]), bits.palabras, cuentas[s]);
        }
    }
    r.porSorteo.reserve(sorteos.size());
    r.reintegrosPorSorteo.reserve(sorteos.size());
    for (std::size_t s = 0; s < sorteos.size(); ++s) {
        CuentasSorteo& n = cuentas[s];
        // Bets holding the drawn key, summed over all chunks.
        const std::int64_t conClave = porClave[sorteos[s].combinacion[5]];
        // Sin aciertos: lo que falta hasta el total (todas las apuestas o las de la clave).
        n.h[0] = r.apuestas - n.h[1] - n.h[2] - n.h[3] - n.h[4] - n.h[5];
        n.hc[0] = conClave - n.hc[1] - n.hc[2] - n.hc[3] - n.hc[4] - n.hc[5];
        std::array<std::int32_t, 12> cat{};
        for (int h = 0; h <= 5; ++h) {
            cat[ResultadoEscrutinio::categoria(h, 1)] = static_cast<std::int32_t>(n.hc[h]);
            // Bets without the key are the hits minus those that also matched the key. Counts are
            // narrowed to 32 bits per draw.
            cat[ResultadoEscrutinio::categoria(h, 0)] = static_cast<std::int32_t>(n.h[h] - n.hc[h]);
        }
        bool premio = false;
        for (int k = 0; k < 12; ++k) {
            r.categorias[k] += cat[k];
            if (cat[k] > 0) {
                ++r.sorteosConCategoria[k];
                // Only categories 0..7 mark the draw as having a prize.
                premio = premio || k < 8;
            }
        }
        r.sorteosConPremio += premio;
        // Every bet matching the key counts as a reintegro whatever its hits, so these bets also
        // appear in the "+1" categories.
        r.reintegros += conClave;
        r.porSorteo.push_back(cat);
        r.reintegrosPorSorteo.push_back(static_cast<std::int32_t>(conClave));
    }
    return r;
}

QString TextoResumenHistorico(const ResultadoHistorico& r, const Sorteos& sorteos) {
    const QString salto = QStringLiteral("\r\n");
    QString t;
    t += QStringLiteral("Sorteos : ") + Formato::cuenta(r.sorteos());
    // Only as many draws as both lists hold are used. The range runs from entry M-1 to the first
    // entry, so with draws most recent first it reads oldest to newest. It is printed only when
    // both dates are valid.
    const int M = std::min<int>(r.sorteos(), static_cast<int>(sorteos.size()));
    if (M > 0 && sorteos.front().fecha.isValid() && sorteos[M - 1].fecha.isValid())
        t += QStringLiteral(" (del %1 al %2)")
                 .arg(sorteos[M - 1].fecha.toString(QStringLiteral("dd/MM/yyyy")),
                      sorteos.front().fecha.toString(QStringLiteral("dd/MM/yyyy")));
    t += salto;
    t += QStringLiteral("Apuestas: ") + Formato::cuenta(r.apuestas) + salto;
    t += QStringLiteral("Jugado  : ") + Importe(r.importeJugado()) + salto;
    t += QStringLiteral("Categoría         Apuestas   Sorteos") + salto;
    for (int k = 0; k < 12; ++k) {
        // The separator goes between the eight prize rows and the four no-prize rows.
        if (k == 8) t += QStringLiteral("-----------------") + salto;
        t += QString::fromUtf8(Etiquetas[k]) + Formato::cuenta(r.categorias[k]).rightJustified(9) +
             Formato::cuenta(r.sorteosConCategoria[k]).rightJustified(10) + salto;
    }
    t += QStringLiteral("-----------------") + salto;
    t += QStringLiteral("Reintegros (x+1): ") + Formato::cuenta(r.reintegros).rightJustified(9) + salto;
    t += QStringLiteral("Sorteos con premio (1ª a 8ª): ") + Formato::cuenta(r.sorteosConPremio) + salto;
    t += QStringLiteral("Premios fijos:") + salto;
    t += QStringLiteral("  Reintegros      : ") + Importe(r.reintegros * PremioReintegro) + salto;
    // Index 7 is the 8ª category, paid the fixed PremioOctava per bet.
    t += QStringLiteral("  Categ. 8ª (2+0) : ") + Importe(r.categorias[7] * PremioOctava) + salto;
    return t;
}

QString TextoInformeHistorico(const ResultadoHistorico& r, const Sorteos& sorteos) {
    const QString salto = QStringLiteral("\r\n");
    QString t = TextoResumenHistorico(r, sorteos);
    t += salto + QStringLiteral("Sorteo                       Mejor categoría   Premiadas") + salto;
    for (int s = 0; s < r.sorteos() && s < static_cast<int>(sorteos.size()); ++s) {
        const int mejor = r.mejorCategoria(s);
        // The index is shown as an ordinal: 0 becomes "1ª".
        const QString categoria = mejor < 0 ? QStringLiteral("-") : QStringLiteral("%1ª").arg(mejor + 1);
        t += TextoSorteo(sorteos[static_cast<std::size_t>(s)]).leftJustified(29) +
             categoria.leftJustified(18) + Formato::cuenta(r.premiadas(s)) + salto;
    }
    return t;
}

QString JsonHistorico(const ResultadoHistorico& r) {
    QString t = QStringLiteral("{\"sorteos\": %1, \"categorias\": {").arg(r.sorteos());
    // Only the eight prize categories are written, with keys "1" to "8".
    for (int k = 0; k < 8; ++k)
        t += QStringLiteral("%1\"%2\": %3")
                 .arg(k ? QStringLiteral(", ") : QString())
                 .arg(k + 1)
                 .arg(r.categorias[k]);
    return t + QStringLiteral("}, \"reintegros\": %1}").arg(r.reintegros);
}
