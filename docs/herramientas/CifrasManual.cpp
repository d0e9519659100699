// Las cifras de los ejemplos del manual que salen de los sorteos publicados: la compilación las calcula con
// el propio motor y el manual las toma de aquí, de modo que ninguna se escribe a mano ni se queda vieja.
// Uso: cifras-manual --sorteos el-gordo-2005-2026.csv --salida cifras.json
#include "evaluacion/Escrutinio.h"
#include "filtros/AjustesFiltros.h"
#include "historico/EscrutinioHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/Historico.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

namespace {

// La base del ejemplo del escrutinio contra el histórico: quince números repartidos por el boleto y una
// clave, reducidos a "4 (n-1)" sin ciclos.
constexpr int NumerosEjemplo[] = {2, 5, 9, 13, 17, 21, 24, 28, 32, 36, 40, 43, 47, 50, 53};
// The single marked key of the example.
constexpr int ClaveEjemplo = 7;

// Indexed by category k from 0 to 7, the same order as r.categorias and r.sorteosConCategoria. The
// brackets give the numbers and key hit, e.g. "4+1".
const char* const NombresCategoria[8] = {"1ª (5+1)", "2ª (5+0)", "3ª (4+1)", "4ª (4+0)",
                                         "5ª (3+1)", "6ª (3+0)", "7ª (2+1)", "8ª (2+0)"};

// Zero-pads to two digits: 5 gives "05" and 53 gives "53".
QString Dos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Escrutinio del ejemplo contra los sorteos de 2024 y 2025.
bool EjemploEscrutinio(const Sorteos& todos, QJsonObject& cifras) {
    Sesion sesion;
    QStringList base;
    for (const int n : NumerosEjemplo) {
        sesion.numeroMarcado[static_cast<std::size_t>(n)] = true;
        base << Dos(n);
    }
    sesion.claveMarcada[ClaveEjemplo] = true;
    sesion.opciones.tipo = 1;
    sesion.opciones.ciclos = false;
    ProgresoNulo nulo;
    // A calculation that does not end as Hecho makes main exit with code 1.
    if (Calcular(sesion, nulo).estado != ResultadoCalculo::Estado::Hecho) return false;
    Sorteos periodo;
    for (const Sorteo& s : todos)
        if (s.fecha.year() == 2024 || s.fecha.year() == 2025) periodo.push_back(s);
    const ResultadoHistorico r = EscrutarHistorico(sesion.SistemaReducido, periodo, nulo);

    cifras[QStringLiteral("HIST_EJEMPLO_BASE")] = base.join(QLatin1Char(' '));
    cifras[QStringLiteral("HIST_EJEMPLO_CLAVE")] = QString::number(ClaveEjemplo);
    // APUESTAS is the count the scrutiny reports, while SISTEMA is the count before reduction.
    cifras[QStringLiteral("HIST_EJEMPLO_APUESTAS")] = Formato::cuenta(r.apuestas);
    cifras[QStringLiteral("HIST_EJEMPLO_SISTEMA")] = Formato::cuenta(sesion.apuestasIniciales);
    cifras[QStringLiteral("HIST_EJEMPLO_SORTEOS")] = Formato::cuenta(r.sorteos());
    cifras[QStringLiteral("HIST_EJEMPLO_COSTE")] = Formato::dinero(r.apuestas);
    // Money played is the bets times the number of draws in the period.
    cifras[QStringLiteral("HIST_EJEMPLO_JUGADO")] = Formato::dinero(r.apuestas * r.sorteos());
    QString tabla =
        QStringLiteral("| Categoría | Apuestas premiadas | Sorteos con ella |\n|---|---:|---:|\n");
    // One row per category with its winning bets and the number of draws that had it, then a last
    // row for the refunds.
    for (int k = 0; k < 8; ++k)
        tabla += QStringLiteral("| %1 | %2 | %3 |\n")
                     .arg(QString::fromUtf8(NombresCategoria[k]), Formato::cuenta(r.categorias[k]),
                          Formato::cuenta(r.sorteosConCategoria[k]));
    tabla += QStringLiteral("| Reintegros (la clave) | %1 | |\n").arg(Formato::cuenta(r.reintegros));
    cifras[QStringLiteral("HIST_EJEMPLO_TABLA")] = tabla;
    // Refunds and 8th-category prizes are each turned into a multiple of the bet price, the same
    // unit Formato::dinero gets for the costs.
    cifras[QStringLiteral("HIST_EJEMPLO_FIJOS")] =
        Formato::dinero(r.reintegros * static_cast<std::int64_t>(PremioReintegro / PrecioApuesta) +
                        r.categorias[7] * static_cast<std::int64_t>(PremioOctava / PrecioApuesta));
    cifras[QStringLiteral("HIST_EJEMPLO_CON_PREMIO")] = Formato::cuenta(r.sorteosConPremio);
    // El mejor sorteo: la mejor categoría y, con ella, más apuestas premiadas; si empatan, el más antiguo.
    int mejor = -1;
    // A lower mejorCategoria is a better prize, and a negative one means no prize. The walk goes
    // from the last index down and replaces the choice only on a strictly better category, or the
    // same category with strictly more winning bets. On a full tie the higher index, found first,
    // stays.
    for (int s = r.sorteos() - 1; s >= 0; --s) {
        if (r.mejorCategoria(s) < 0) continue;
        if (mejor < 0 || r.mejorCategoria(s) < r.mejorCategoria(mejor) ||
            (r.mejorCategoria(s) == r.mejorCategoria(mejor) && r.premiadas(s) > r.premiadas(mejor)))
            mejor = s;
    }
    // Not a single prize in the whole period: the example fails.
    if (mejor < 0) return false;
    const auto& c = r.porSorteo[static_cast<std::size_t>(mejor)];
    const int k = r.mejorCategoria(mejor);
    // The draw's text is taken from its twelfth character on.
    cifras[QStringLiteral("HIST_EJEMPLO_MEJOR")] =
        QStringLiteral("el del %1 (%2): %3 de categoría %4 y %5 apuestas premiadas en total")
            .arg(Formato::fecha(periodo[static_cast<std::size_t>(mejor)].fecha),
                 TextoSorteo(periodo[static_cast<std::size_t>(mejor)]).mid(11),
                 c[k] == 1 ? QStringLiteral("una apuesta")
                           : Formato::cuenta(c[k]) + QStringLiteral(" apuestas"),
                 QString::fromUtf8(NombresCategoria[k]), Formato::cuenta(r.premiadas(mejor)));
    return true;
}

// Cuántos sorteos reales habría dejado pasar cada filtro de una base de ejemplo.
void EjemploFiltros(const Sorteos& todos, QJsonObject& cifras) {
    // Only the fields set here differ from a default-built AjustesFiltros.
    AjustesFiltros f;
    f.Bajos[2] = f.Bajos[3] = 1;
    f.ParesActivos[2] = f.ParesActivos[3] = 1;
    f.NumerosSeguidos[1] = f.NumerosSeguidos[2] = 1;
    f.SumaMinima[0] = 100;
    f.SumaMaxima[0] = 170;
    // Only the four filters in the list below are switched on.
    std::array<bool, NumeroFiltros> encendidos{};
    const std::pair<int, const char*> filtros[] = {
        {FiltroAltosBajos, "«01 al 27 : » = 2,3"},
        {FiltroParesImpares, "2 pares y 3 impares, o 3 pares y 2 impares"},
        {FiltroSeguidos, "«Nº :» = 1,2"},
        {FiltroSumas, "«Int.1» de 100 a 170"},
    };
    for (const auto& [filtro, ajuste] : filtros)
        encendidos[static_cast<std::size_t>(filtro)] = true;
    // One pass gives the draws kept by each filter alone and by all of them together.
    const CuotasHistorico c = CuotasFiltrosHistorico(todos, f, encendidos);
    QString tabla = QStringLiteral("| Filtro | Ajuste | Sorteos que pasan | Parte |\n|---|---|---:|---:|\n");
    for (const auto& [filtro, ajuste] : filtros)
        tabla += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                     .arg(QString::fromUtf8(Descripcion(filtro).etiqueta), QString::fromUtf8(ajuste),
                          Formato::cuenta(c.pasan[static_cast<std::size_t>(filtro)]), c.porcentaje(filtro));
    // porcentaje(-1) gives the share for all filters combined.
    tabla +=
        QStringLiteral("| Todos juntos | | %1 | %2 |\n").arg(Formato::cuenta(c.pasanTodos), c.porcentaje(-1));
    cifras[QStringLiteral("FILTROS_EJEMPLO_TABLA")] = tabla;
    cifras[QStringLiteral("FILTROS_EJEMPLO_SORTEOS")] = Formato::cuenta(c.sorteos);
    // Draws that at least one of the filters would reject.
    cifras[QStringLiteral("FILTROS_EJEMPLO_FUERA")] = Formato::cuenta(c.sorteos - c.pasanTodos);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Runs before any Formato call, so every figure is written with Spanish formatting.
    Formato::fijarIdiomaEspanol();
    QString ruta, salida;
    const QStringList argumentos = app.arguments().mid(1);
    // Arguments are read as name-value pairs. Unknown names are skipped, a repeated name keeps its
    // last value, and a trailing unpaired argument is ignored.
    for (int i = 0; i + 1 < argumentos.size(); i += 2) {
        if (argumentos[i] == QStringLiteral("--sorteos")) ruta = argumentos[i + 1];
        if (argumentos[i] == QStringLiteral("--salida")) salida = argumentos[i + 1];
    }
    QTextStream error(stderr);
    if (ruta.isEmpty() || salida.isEmpty()) {
        error << "Uso: cifras-manual --sorteos FICHERO.csv --salida CIFRAS.json\n";
        return 2;
    }
    const LecturaSorteos lectura = LeerSorteosIncluidos(ruta);
    // An empty list is rejected too, since both examples need draws.
    if (!lectura.correcto || lectura.sorteos.empty()) {
        error << "No se pueden leer los sorteos: " << lectura.error << "\n";
        return 1;
    }
    Sorteos todos = lectura.sorteos;
    // Works on a sorted copy; EjemploEscrutinio's period and draw indices follow this order.
    OrdenarSorteos(todos);
    QJsonObject cifras;
    cifras[QStringLiteral("SORTEOS_INCLUIDOS")] = Formato::cuenta(static_cast<std::int64_t>(todos.size()));
    if (!EjemploEscrutinio(todos, cifras)) {
        error << "El ejemplo del escrutinio contra el histórico no ha salido\n";
        return 1;
    }
    EjemploFiltros(todos, cifras);
    // QSaveFile writes to a temporary file and replaces the destination only on commit, so a
    // failed run leaves any earlier JSON intact.
    QSaveFile f(salida);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(cifras).toJson()) < 0 || !f.commit()) {
        error << "No se puede escribir " << salida << "\n";
        return 1;
    }
    return 0;
}
