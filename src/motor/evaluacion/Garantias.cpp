/*
 * Measures how well a set of bets covers a set of possible five-number results: for each result it
 * counts the bets that share exactly 0..5 numbers with it, and folds those counts into a
 * TablaGarantias. The fast paths first build CuentasSubconjuntos, a single pass over the bets that
 * tallies every 1- to 5-subset of their numbers by colex rank. For each result they then add up
 * the tallies of its own subsets and turn those sums into exact counts with CuentasExactas.
 * CalcularGarantiasTotal walks the results implied by Universo without listing them,
 * CalcularGarantiasSistema reads results row by row, and the direct functions compare every pair.
 */
#include "Garantias.h"

#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"

#include <QLocale>
#include <algorithm>
#include <bit>

namespace {

// C(x, i) para x = 0..54 e i = 0..5: el sumando del rango colexicográfico de un elemento en la
// posición x + 1 que ocupa el puesto i de su subconjunto.
struct TablaColex {
    // Entry c[x][i] is C(x, i). The colex rank of a sorted subset a1 < ... < at of 1-based
    // positions is the sum of c[ak - 1][k], so {2, 5} has rank C(1,1) + C(4,2) = 7.
    std::array<std::array<std::int32_t, 6>, NumerosJuego + 1> c{};
    TablaColex() {
        for (int x = 0; x <= NumerosJuego; ++x)
            for (int i = 0; i <= 5; ++i)
                c[x][i] = static_cast<std::int32_t>(Binomial(x, i));
    }
};

const TablaColex& Colex() {
    static const TablaColex tabla;
    return tabla;
}

// Ordenación por inserción de hasta cinco posiciones.
inline void OrdenarPocos(std::uint8_t* v, int s) {
    for (int i = 1; i < s; ++i)
        for (int j = i; j > 0 && v[j - 1] > v[j]; --j)
            std::swap(v[j - 1], v[j]);
}

// Cuántas apuestas contienen cada subconjunto de 1 a 5 posiciones del universo 1..u, por tamaño y
// rango colexicográfico (desde 0).
struct CuentasSubconjuntos {
    // n[t][rank] counts the bets that contain the t-subset of that rank. n[0] stays empty, and
    // each n[t] has C(u, t) slots, so every t-subset of 1..u has a slot.
    std::array<std::vector<std::int32_t>, 6> n;
    // Counts every row, even one with no number in the universe, so it is the m used for zero-hit
    // counts.
    std::int32_t apuestas = 0;

    CuentasSubconjuntos(const TablaApuestas& tabla,
                        const std::array<std::uint8_t, NumerosJuego + 1>& posicion, int u) {
        for (int t = 1; t <= 5; ++t)
            n[t].assign(static_cast<std::size_t>(Binomial(u, t)), 0);
        const auto& cb = Colex().c;
        const int columnas = tabla.columnas();
        const std::uint8_t* fila = tabla.datos().data();
        // Only the first five columns are read, so a clave in the sixth column is ignored. Numbers
        // outside 1..54 or outside the universe (posicion 0) are dropped, which leaves s below 5.
        for (std::int64_t r = 0; r < tabla.filas(); ++r, fila += columnas) {
            ++apuestas;
            std::uint8_t q[5];
            int s = 0;
            for (int c = 0; c < 5; ++c) {
                const std::uint8_t v = fila[c];
                if (v >= 1 && v <= NumerosJuego && posicion[v]) q[s++] = posicion[v];
            }
            // Ranks assume ascending positions, so the kept positions are sorted before their
            // subsets are enumerated.
            OrdenarPocos(q, s);
            // Each nonzero mask picks one of the 2^s − 1 subsets, and t numbers the chosen
            // elements so each one gets its puesto. A bet with all five numbers in the universe
            // adds 1 to 31 counters.
            for (unsigned mascara = 1; mascara < (1u << s); ++mascara) {
                int t = 0;
                std::int32_t rango = 0;
                for (int b = 0; b < s; ++b)
                    if (mascara & (1u << b)) rango += cb[q[b] - 1][++t];
                ++n[t][static_cast<std::size_t>(rango)];
            }
        }
    }
};

// De las sumas S_t (apuestas contadas una vez por cada t-subconjunto común) a las apuestas que
// comparten exactamente j números: inclusión-exclusión.
inline void CuentasExactas(std::int32_t m, const std::int32_t S[6], std::int32_t e[6]) {
    // A bet sharing k numbers appears C(k, t) times in S[t], and e[j] = Σ (−1)^(t−j) C(t, j) S[t].
    // For one bet sharing 3 numbers, S = 1, 3, 3, 1, 0, 0, so e3 = 1, e2 = 3 − 3 = 0, e1 = 3 − 6 +
    // 3 = 0 and e0 = 1 − 3 + 3 − 1 = 0.
    e[5] = S[5];
    e[4] = S[4] - 5 * S[5];
    e[3] = S[3] - 4 * S[4] + 10 * S[5];
    e[2] = S[2] - 3 * S[3] + 6 * S[4] - 10 * S[5];
    e[1] = S[1] - 2 * S[2] + 3 * S[3] - 4 * S[4] + 5 * S[5];
    e[0] = m - S[1] + S[2] - S[3] + S[4] - S[5];
}

// Universo de posiciones del sistema total: los números elegidos primero (1..n) y, si los resultados
// salen de todo el juego, los demás detrás (n + 1..54). Así "k de los números" son las k posiciones
// menores de un resultado.
struct Universo {
    std::array<std::uint8_t, NumerosJuego + 1> posicion{};
    std::array<std::uint8_t, NumerosJuego + 1> numero{};
    // n is the number of distinct chosen numbers. u is the total number of positions: n, or 54
    // when the outside numbers are added.
    int n = 0;
    int u = 0;
    // Intervalo de posiciones del i-ésimo menor elemento de un resultado (i = 1..5).
    std::array<int, 6> desde{};
    std::array<int, 6> hasta{};

    Universo(const std::vector<std::uint8_t>& numeros, int aciertos) {
        std::array<bool, NumerosJuego + 1> elegido{};
        for (std::uint8_t v : numeros)
            if (v >= 1 && v <= NumerosJuego) elegido[v] = true;
        for (int v = 1; v <= NumerosJuego; ++v)
            if (elegido[v]) anadir(v);
        n = u;
        if (aciertos != 5)
            for (int v = 1; v <= NumerosJuego; ++v)
                if (!elegido[v]) anadir(v);
        // With k aciertos, the k smallest elements of a result are confined to chosen positions
        // and the rest to outside positions, so each result holds exactly k chosen numbers. For
        // example, 10 chosen numbers and k = 3 give p1..p3 in 1..10 and p4, p5 in 11..54.
        for (int i = 1; i <= 5; ++i) {
            if (aciertos == 5 || aciertos == GarantiasTodas) {
                desde[i] = 1, hasta[i] = u;
            } else if (i <= aciertos) {
                desde[i] = 1, hasta[i] = n;
            } else {
                desde[i] = n + 1, hasta[i] = u;
            }
        }
    }
    void anadir(int v) {
        ++u;
        posicion[v] = static_cast<std::uint8_t>(u);
        numero[u] = static_cast<std::uint8_t>(v);
    }
};

int PorcentajeEntero(std::int64_t hechos, std::int64_t total) {
    return total > 0 ? static_cast<int>(hechos * 100 / total) : 100;
}

} // namespace

void TablaGarantias::reiniciar() {
    // minimo starts at MinimoInicial so that the first anotar of each row replaces it with a real
    // count.
    resultados.fill(0);
    for (auto& f : maximo)
        f.fill(0);
    for (auto& f : minimo)
        f.fill(MinimoInicial);
    examinados = 0;
    detenido = false;
}

void TablaGarantias::anotar(const std::int32_t cuantas[6]) {
    // b is the best hit, the largest j with any bet. If every count is zero, the result still
    // lands in row 0.
    int b = 5;
    while (b > 0 && cuantas[b] == 0)
        --b;
    ++resultados[b];
    ++examinados;
    auto& mx = maximo[b];
    auto& mn = minimo[b];
    // Columns above b are zero by the choice of b, so only 0..b are tracked. For example, cuantas
    // = 4, 2, 1, 0, 0, 0 gives b = 2 and updates columns 0..2 of row 2.
    for (int j = b; j >= 0; --j) {
        mx[j] = std::max(mx[j], cuantas[j]);
        mn[j] = std::min(mn[j], cuantas[j]);
    }
}

std::int64_t NumeroResultadosGarantias(int n, int aciertos) {
    // For example, 10 numbers with k = 3 give C(10,3) × C(44,2) = 120 × 946 = 113,520 results.
    if (aciertos == GarantiasTodas) return Binomial(NumerosJuego, 5);
    if (aciertos == 5) return Binomial(n, 5);
    return Binomial(n, aciertos) * Binomial(NumerosJuego - n, 5 - aciertos);
}

TablaApuestas GenerarResultadosGarantias(const std::vector<std::uint8_t>& numeros, int aciertos) {
    std::array<bool, NumerosJuego + 1> elegido{};
    for (std::uint8_t v : numeros)
        if (v >= 1 && v <= NumerosJuego) elegido[v] = true;
    TablaApuestas resultados(5);
    const int n = static_cast<int>(std::count(elegido.begin() + 1, elegido.end(), true));
    resultados.reservar(NumeroResultadosGarantias(n, aciertos));
    std::uint8_t c[5];
    // The bounds 50..54 leave each c[i] room for the elements above it, which yields all C(54,5)
    // combinations in ascending lexicographic order.
    for (c[0] = 1; c[0] <= 50; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 51; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 53; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 54; ++c[4]) {
                        int dentro = 0;
                        for (int i = 0; i < 5; ++i)
                            dentro += elegido[c[i]];
                        // With aciertos = 5, the test dentro == 5 keeps only combinations drawn
                        // entirely from the chosen numbers.
                        if (aciertos == GarantiasTodas || dentro == aciertos) resultados.anadirFila(c);
                    }
    return resultados;
}

bool CalcularGarantiasTotal(const TablaApuestas& apuestas, const std::vector<std::uint8_t>& numeros,
                            int aciertos, TablaGarantias& tabla, Progreso& progreso) {
    tabla.reiniciar();
    const Universo uni(numeros, aciertos);
    const std::int64_t total = NumeroResultadosGarantias(uni.n, aciertos);
    if (total == 0) return true;

    // The counts use the Universo positions, so their ranks match the ranks built from p1..p5
    // below.
    const CuentasSubconjuntos cuentas(apuestas, uni.posicion, uni.u);
    const auto& cb = Colex().c;
    const std::int32_t m = cuentas.apuestas;
    int porcentajeMostrado = -1;
    std::int64_t hechos = 0;

    // Bucles del mayor elemento al menor; el menor (p1) recorre posiciones seguidas, y para cada
    // subconjunto Y de {p2..p5} el rango de {p1} ∪ Y es p1 − 1 más un desplazamiento fijo: las 16
    // cuentas de los subconjuntos que contienen p1 se leen de tramos contiguos de las tablas.
    const auto& d = uni.desde;
    const auto& h = uni.hasta;
    for (int p5 = d[5]; p5 <= h[5]; ++p5)
        for (int p4 = d[4]; p4 <= std::min(h[4], p5 - 1); ++p4)
            for (int p3 = d[3]; p3 <= std::min(h[3], p4 - 1); ++p3) {
                // Yielding and progress happen once per p3 step. The p2 and p1 loops run without
                // checks.
                if (progreso.ceder()) {
                    tabla.detenido = true;
                    return false;
                }
                const int pc = PorcentajeEntero(hechos, total);
                if (pc != porcentajeMostrado) progreso.porcentaje(porcentajeMostrado = pc);
                for (int p2 = d[2]; p2 <= std::min(h[2], p3 - 1); ++p2) {
                    const int a1 = d[1];
                    const int b1 = std::min(h[1], p2 - 1);
                    if (a1 > b1) continue;
                    const int arriba[4] = {p2, p3, p4, p5};
                    // S fijos: subconjuntos de {p2..p5}; punteros: subconjuntos con p1.
                    std::int32_t fijo[6] = {};
                    const std::int32_t* tramo[16];
                    // For each subset Y of {p2..p5} with r elements, propio is its rank as an
                    // r-subset, and desplazado is its rank with every element moved up one puesto.
                    // Adding p1 as the smallest element contributes C(p1 − 1, 1) = p1 − 1, so
                    // tramo[mascara][p1 − 1] is the count for {p1} ∪ Y.
                    for (unsigned mascara = 0; mascara < 16; ++mascara) {
                        int r = 0;
                        std::int32_t propio = 0;
                        std::int32_t desplazado = 0;
                        for (int b = 0; b < 4; ++b)
                            if (mascara & (1u << b)) {
                                ++r;
                                propio += cb[arriba[b] - 1][r];
                                desplazado += cb[arriba[b] - 1][r + 1];
                            }
                        // The empty Y has no count of its own; S[0] is m instead.
                        if (r > 0) fijo[r] += cuentas.n[r][static_cast<std::size_t>(propio)];
                        tramo[mascara] = cuentas.n[r + 1].data() + desplazado;
                    }
                    // q is p1 − 1. S[t] adds the t-subsets without p1 (fijo[t]) to the subsets
                    // with p1, which are the masks with t − 1 bits: mask 0 for S1, the one-bit
                    // masks for S2, the six two-bit masks for S3, the three-bit masks for S4 and
                    // mask 15 for S5.
                    for (int q = a1 - 1; q < b1; ++q) {
                        std::int32_t S[6];
                        S[0] = m;
                        S[1] = fijo[1] + tramo[0][q];
                        S[2] = fijo[2] + tramo[1][q] + tramo[2][q] + tramo[4][q] + tramo[8][q];
                        S[3] = fijo[3] + tramo[3][q] + tramo[5][q] + tramo[6][q] + tramo[9][q] +
                               tramo[10][q] + tramo[12][q];
                        S[4] = fijo[4] + tramo[7][q] + tramo[11][q] + tramo[13][q] + tramo[14][q];
                        S[5] = tramo[15][q];
                        std::int32_t e[6];
                        CuentasExactas(m, S, e);
                        tabla.anotar(e);
                    }
                    hechos += b1 - a1 + 1;
                }
            }
    progreso.porcentaje(100);
    return true;
}

bool CalcularGarantiasSistema(const TablaApuestas& apuestas, const TablaApuestas& resultados,
                              const std::vector<std::uint8_t>* base, TablaGarantias& tabla,
                              Progreso& progreso) {
    tabla.reiniciar();
    // The identity map makes positions equal numbers, so results are ranked straight from their
    // numbers.
    std::array<std::uint8_t, NumerosJuego + 1> identidad{};
    for (int v = 1; v <= NumerosJuego; ++v)
        identidad[v] = static_cast<std::uint8_t>(v);
    const CuentasSubconjuntos cuentas(apuestas, identidad, NumerosJuego);
    const auto& cb = Colex().c;
    const std::int64_t total = resultados.filas();
    const int columnas = resultados.columnas();
    const std::uint8_t* fila = resultados.datos().data();
    int porcentajeMostrado = -1;
    for (std::int64_t r = 0; r < total; ++r, fila += columnas) {
        if (r % 8000 == 0) {
            if (progreso.ceder()) {
                tabla.detenido = true;
                return false;
            }
            const int pc = PorcentajeEntero(r, total);
            if (pc != porcentajeMostrado) progreso.porcentaje(porcentajeMostrado = pc);
        }
        std::uint8_t x[5];
        for (int c = 0; c < 5; ++c) {
            const std::uint8_t v = fila[c];
            // With base, cell v selects the v-th entry of base (1-based). An out-of-range index
            // becomes 0, which the check below rejects.
            x[c] = base ? (v >= 1 && v <= base->size() ? (*base)[v - 1] : 0) : v;
        }
        OrdenarPocos(x, 5);
        // Sumando colexicográfico de cada elemento según el puesto que ocupe en el subconjunto.
        std::int32_t sumando[5][6];
        bool valido = true;
        for (int c = 0; c < 5; ++c) {
            // After sorting, duplicates sit side by side. Once valido is false, every later
            // sumando is 0, which keeps cb from being indexed at −1. Such a row is skipped and is
            // not counted as examined.
            if (x[c] < 1 || x[c] > NumerosJuego || (c > 0 && x[c] == x[c - 1])) valido = false;
            for (int i = 1; i <= 5; ++i)
                sumando[c][i] = valido ? cb[x[c] - 1][i] : 0;
        }
        if (!valido) continue;
        std::int32_t S[6] = {cuentas.apuestas, 0, 0, 0, 0, 0};
        for (unsigned mascara = 1; mascara < 32; ++mascara) {
            int t = 0;
            std::int32_t rango = 0;
            for (int c = 0; c < 5; ++c)
                if (mascara & (1u << c)) rango += sumando[c][++t];
            S[t] += cuentas.n[t][static_cast<std::size_t>(rango)];
        }
        std::int32_t e[6];
        CuentasExactas(cuentas.apuestas, S, e);
        tabla.anotar(e);
    }
    progreso.porcentaje(100);
    return true;
}

void CuentasAciertosDirectas(const TablaApuestas& apuestas, const std::uint8_t* resultado,
                             std::int32_t cuantas[6]) {
    // Counts equal pairs between the first five cells of each bet and the result, so the clave
    // column plays no part.
    std::fill(cuantas, cuantas + 6, 0);
    const int columnas = apuestas.columnas();
    const std::uint8_t* fila = apuestas.datos().data();
    for (std::int64_t r = 0; r < apuestas.filas(); ++r, fila += columnas) {
        int aciertos = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                aciertos += fila[i] == resultado[j];
        ++cuantas[aciertos];
    }
}

void CalcularGarantiasDirectas(const TablaApuestas& apuestas, const TablaApuestas& resultados,
                               TablaGarantias& tabla) {
    tabla.reiniciar();
    // Rows are read 1-based through fila(r). This path reports no progress and cannot be stopped.
    for (std::int64_t r = 1; r <= resultados.filas(); ++r) {
        std::int32_t cuantas[6];
        CuentasAciertosDirectas(apuestas, resultados.fila(r), cuantas);
        tabla.anotar(cuantas);
    }
}

std::array<double, 6> PorcentajesGarantias(const TablaGarantias& tabla) {
    std::array<double, 6> p{};
    if (tabla.examinados <= 0) return p;
    const double T = static_cast<double>(tabla.examinados);
    double acumulado = 0;
    // Accumulating from row 5 down makes p[b] the share of results whose best hit is at least b.
    // For example, T = 200 with 10 results in row 5 and 30 in row 4 gives p5 = 5 and p4 = 20.
    for (int b = 5; b >= 0; --b) {
        acumulado += static_cast<double>(static_cast<std::int64_t>(tabla.resultados[b]) * 100) / T;
        p[b] = acumulado;
    }
    return p;
}

bool FilaGarantiasVisible(int fila, int aciertos) {
    // With k from 1 to 4, rows above k are hidden.
    if (aciertos == GarantiasTodas || aciertos >= 5) return true;
    return fila <= std::max(aciertos, 1);
}

QString TextoPorcentajeGarantias(double porcentaje, int fila, int aciertos) {
    // "000.000": tres cifras enteras como mínimo y tres decimales, con la coma del idioma.
    const QLocale idioma;
    QString texto = QString::number(porcentaje, 'f', 3);
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    // For example, 5.5 gives "5.500" with punto = 1, so two zeros in front make "005.500" before
    // the locale's separator replaces the point. 100 gives "100.000" with no padding.
    texto = QString(std::max<qsizetype>(0, 3 - punto), QLatin1Char('0')) + texto;
    texto.replace(QLatin1Char('.'), idioma.decimalPoint());
    return texto + QStringLiteral("% %1 si %2").arg(fila).arg(aciertos);
}

QString TextoRangoGarantias(const TablaGarantias& tabla, int fila, int columna) {
    // A row with no results still holds MinimoInicial, so it gets empty text instead.
    if (fila < 0 || fila > 5 || columna < 0 || columna > fila || tabla.resultados[fila] <= 0) return {};
    return QStringLiteral("%1-%2").arg(tabla.minimo[fila][columna]).arg(tabla.maximo[fila][columna]);
}

QString TextoResumenGarantias(const TablaGarantias& tabla, int aciertos) {
    const std::array<double, 6> porcentajes = PorcentajesGarantias(tabla);
    QString texto;
    for (int b = 5; b >= 0; --b) {
        if (!FilaGarantiasVisible(b, aciertos)) continue;
        texto += TextoPorcentajeGarantias(porcentajes[b], b, aciertos);
        if (tabla.resultados[b] > 0) {
            texto += QStringLiteral("  ");
            // The ranges run from column b down to 0 as "min-max de j", separated by commas, and
            // the last one ends in " de 0".
            for (int j = b; j >= 0; --j)
                texto += TextoRangoGarantias(tabla, b, j) +
                         (j > 0 ? QStringLiteral(" de %1, ").arg(j) : QStringLiteral(" de 0"));
        }
        // Row 0 is always visible and comes last, so only the final line has no CR LF.
        if (b > 0) texto += QStringLiteral("\r\n");
    }
    return texto;
}

QString TextoGarantiasDetenidas() {
    return QStringLiteral("Proceso de cálculo de porcentajes/garantías detenido");
}
