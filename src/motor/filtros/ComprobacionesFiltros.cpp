/*
 * Checks the filter boxes and settings and returns the Mensaje text of the first problem, or an
 * empty string when all pass. The order of the checks therefore decides which message is shown.
 * Box values are read with ValorCaja, which turns anything non-numeric into 0, so blank boxes are
 * caught separately. The file also counts the active subgroups and conditions of related groups,
 * packs subgroups to the front, and clears numbers outside a base.
 */
#include "ComprobacionesFiltros.h"

#include "nucleo/Mensaje.h"

bool CajaEnBlanco(const QString& texto) {
    return texto.trimmed().isEmpty();
}

// "abc" and "0" both read as 0, so a blank or wrong box is not told apart here.
int ValorCaja(const QString& texto) {
    bool bien = false;
    const int valor = texto.trimmed().toInt(&bien);
    return bien ? valor : 0;
}

// Gives nullopt if either box is blank. For example, "3" and "10" give 7, and a maximum below the
// minimum gives a negative number.
std::optional<int> DiferenciaDistancia(const QString& minimo, const QString& maximo) {
    if (CajaEnBlanco(minimo) || CajaEnBlanco(maximo)) return std::nullopt;
    return ValorCaja(maximo) - ValorCaja(minimo);
}

QString ComprobarDistancias(const std::array<QString, 5>& minimos, const std::array<QString, 5>& maximos,
                            bool ordenadas) {
    static const char* const Filas[5] = {"(números 1 y 2)", "(números 2 y 3)", "(números 3 y 4)",
                                         "(números 4 y 5)", "(números del 1 al 5)"};
    // Every minimum box is checked before any maximum box, and both before the row ranges. So a
    // blank maximum in row 1 is reported after a blank minimum in row 5.
    for (const QString& caja : minimos)
        if (CajaEnBlanco(caja)) return Mensaje(50);
    for (const QString& caja : maximos)
        if (CajaEnBlanco(caja)) return Mensaje(51);
    for (int f = 0; f < 5; ++f)
        if (ValorCaja(maximos[f]) < ValorCaja(minimos[f])) return Mensaje(52) + QString::fromUtf8(Filas[f]);
    if (!ordenadas) return {};
    // When ordered, a row 1..4 counts as set when min+max > 0. For example, rows 1 and 2 set with
    // rows 3 and 4 at 0 gives puestas 2.
    int puestas = 0;
    for (int f = 0; f < 4; ++f)
        if (ValorCaja(minimos[f]) + ValorCaja(maximos[f]) > 0) ++puestas;
    // With 1 to 3 rows set the check fails. With 0 or 4 rows set, the widths max−min of rows 1..4
    // must never shrink: 2,3,3,5 passes, and a width of 4 followed by 3 gives Mensaje(57).
    if (puestas >= 1 && puestas <= 3) return Mensaje(56);
    // Las diferencias se calculan de las cajas: lo que se ve en ellas es lo que se guarda.
    for (int f = 1; f < 4; ++f)
        if (ValorCaja(maximos[f]) - ValorCaja(minimos[f]) <
            ValorCaja(maximos[f - 1]) - ValorCaja(minimos[f - 1]))
            return Mensaje(57);
    return {};
}

QString ComprobarSumas(const std::array<QString, 6>& minimos, const std::array<QString, 6>& maximos) {
    for (int k = 0; k < 6; ++k) {
        if (CajaEnBlanco(minimos[k]) || CajaEnBlanco(maximos[k])) return Mensaje(23);
        const int minimo = ValorCaja(minimos[k]);
        const int maximo = ValorCaja(maximos[k]);
        // A row with both values at 0 is off. If only one is 0, the row must still pass the
        // checks, so 0..100 fails with Mensaje(20).
        if (minimo == 0 && maximo == 0) continue;
        // 15 y 260 son la menor y la mayor suma posibles: se admiten.
        if (minimo < 15) return Mensaje(20);
        if (maximo > 260) return Mensaje(21);
        if (maximo < minimo) return Mensaje(22);
    }
    return {};
}

QString ComprobarSumaTerminaciones(const QString& minimo, const QString& maximo) {
    if (CajaEnBlanco(minimo)) return Mensaje(53);
    if (CajaEnBlanco(maximo)) return Mensaje(54);
    // Equal minimum and maximum pass.
    if (ValorCaja(maximo) < ValorCaja(minimo)) return Mensaje(55);
    return {};
}

// Each group needs both numbers and counts, or neither. The first mismatch is named: group 3 with
// numbers but no counts gives Mensaje(24), then "3", then Mensaje(25).
QString ComprobarGrupos(const AjustesFiltros& ajustes) {
    for (int g = 1; g <= MaximoGrupos; ++g) {
        const bool numeros = Activo(ajustes.NumerosGrupo[g - 1]);
        const bool aciertos = Activo(ajustes.AciertosGrupo[g - 1]);
        if (!numeros && aciertos) return Mensaje(24) + QString::number(g) + Mensaje(26);
        if (numeros && !aciertos) return Mensaje(24) + QString::number(g) + Mensaje(25);
    }
    return {};
}

// grupo is 1..40. Its four subgroups sit at indices (grupo−1)*4 to (grupo−1)*4+3.
int SubgruposActivos(const AjustesFiltros& ajustes, int grupo) {
    int activos = 0;
    for (int p = 0; p < SubgruposPorGrupo; ++p)
        if (Activo(ajustes.NumerosSubgrupo[(grupo - 1) * SubgruposPorGrupo + p])) ++activos;
    return activos;
}

int CondicionesActivas(const AjustesFiltros& ajustes, int grupo) {
    int activas = 0;
    for (const ConjuntoAciertos& condicion : ajustes.AciertosCondicion[grupo - 1])
        if (Activo(condicion)) ++activas;
    return activas;
}

QString ComprobarGruposRelacionados(const AjustesFiltros& ajustes) {
    const QString separador = QStringLiteral(" : ");
    for (int g = 1; g <= MaximoGruposRelacionados; ++g) {
        const int S = SubgruposActivos(ajustes, g);
        const int C = CondicionesActivas(ajustes, g);
        // S=2 with C=3 fails with Mensaje(43), S=2 with C=0 fails with Mensaje(44), and S=0 with
        // C=0 passes.
        if (C > S) return Mensaje(24) + QString::number(g) + separador + Mensaje(43);
        if (S > 0 && C == 0) return Mensaje(24) + QString::number(g) + separador + Mensaje(44);
    }
    return {};
}

// Moves the active subgroups of each group to the front of its four slots and keeps their order.
// For example, empty,A,empty,B becomes A,B,empty,empty.
void CompactarSubgrupos(AjustesFiltros& ajustes) {
    for (int g = 0; g < MaximoGruposRelacionados; ++g) {
        ConjuntoNumeros* sub = &ajustes.NumerosSubgrupo[g * SubgruposPorGrupo];
        // Cada hueco se tapa bajando un puesto los subgrupos que le siguen.
        for (int p = 0; p < SubgruposPorGrupo - 1; ++p) {
            auto quedaAlguno = [&] {
                for (int q = p + 1; q < SubgruposPorGrupo; ++q)
                    if (Activo(sub[q])) return true;
                return false;
            };
            // The loop stops once nothing active remains after slot p, so an all-empty tail does
            // not keep it shifting forever.
            while (!Activo(sub[p]) && quedaAlguno()) {
                for (int q = p; q < SubgruposPorGrupo - 1; ++q)
                    sub[q] = sub[q + 1];
                sub[SubgruposPorGrupo - 1] = ConjuntoNumeros{};
            }
        }
    }
}

// Clears the numbers 1..54 that are not in the base and reports whether any was cleared. Byte 0 is
// never touched.
bool QuitarFueraDeBase(ConjuntoNumeros& numeros, const std::array<bool, 55>& base) {
    bool quitado = false;
    for (int k = 1; k <= 54; ++k)
        if (numeros[k] != 0 && !base[k]) {
            numeros[k] = 0;
            quitado = true;
        }
    return quitado;
}
