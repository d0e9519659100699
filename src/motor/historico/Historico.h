// El histórico de sorteos: lectura de un fichero de resultados, mezcla sin repetidos, el fichero propio
// "SORTIVEX_SORTEOS.txt" (más reciente primero) y el periodo que usan los filtros, el escrutinio y el
// análisis.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Un sorteo: fecha (nula si no se conoce), cinco números ascendentes 1..54 y la clave 0..9 en [5].
struct Sorteo {
    QDate fecha;
    std::array<std::uint8_t, 6> combinacion{};

    bool operator==(const Sorteo& otro) const {
        return fecha == otro.fecha && combinacion == otro.combinacion;
    }
};

using Sorteos = std::vector<Sorteo>;

// Cuántos números de línea de las no válidas se guardan para el aviso.
constexpr int LineasMalasAnotadas = 10;

struct LecturaSorteos {
    // Falla solo si el fichero no se puede abrir; las líneas malas no impiden leer las demás.
    bool correcto = true;
    QString error;
    Sorteos sorteos; // en el orden del fichero
    int lineasNoValidas = 0;
    std::vector<int> lineasMalas; // números de línea (desde 1) de las primeras no válidas
};

// Lee un texto de sorteos: uno por línea, con fecha delante opcional ("dd/mm/aaaa" o "aaaa-mm-dd"), cinco
// números distintos 1..54 y la clave 0..9, separados por espacios, tabuladores, ";", ",", "-", "+" o "*".
// Las líneas vacías no cuentan; las demás que no son un sorteo (una cabecera CSV) se saltan y se cuentan.
LecturaSorteos LeerSorteos(const QByteArray& texto);
LecturaSorteos LeerFicheroSorteos(const QString& ruta);

// La fecha de una orden o un campo: "dd/mm/aaaa" o "aaaa-mm-dd"; nula si no es válida.
QDate LeerFechaSorteo(const QString& texto);

// Orden del histórico: por fecha, más reciente primero; los sorteos sin fecha al final, en su orden.
void OrdenarSorteos(Sorteos& sorteos);

struct ResultadoMezcla {
    int nuevos = 0;
    int repetidos = 0;
};
// Añade a 'historico' los sorteos de 'llegados' que no estén ya (misma fecha, números y clave) y lo deja
// ordenado. Los repetidos dentro de 'llegados' también cuentan como repetidos.
ResultadoMezcla MezclarSorteos(Sorteos& historico, const Sorteos& llegados);

// "N nuevos, M repetidos, K líneas no válidas", con los números de las primeras líneas no válidas.
QString TextoImportacion(const LecturaSorteos& lectura, const ResultadoMezcla& mezcla);

// Forma propia de un sorteo: "dd/mm/aaaa NN NN NN NN NN C" (sin fecha, solo la combinación).
QString TextoSorteo(const Sorteo& sorteo);
// El fichero entero: un sorteo por línea con CR LF; el lector lo vuelve a leer igual.
QByteArray TextoSorteos(const Sorteos& sorteos);

// Ruta de "SORTIVEX_SORTEOS.txt" en la carpeta de datos.
QString RutaHistorico();
// Lee el histórico guardado; sin fichero, vacío y correcto.
LecturaSorteos CargarHistorico(const QString& ruta);
// Escribe el histórico entero de una vez (QSaveFile): un fallo deja el anterior intacto.
bool GuardarHistorico(const QString& ruta, const Sorteos& sorteos, QString* error = nullptr);

// El periodo que usan las demás órdenes.
struct PeriodoHistorico {
    enum class Tipo { Todos, Ultimos, Desde };
    Tipo tipo = Tipo::Todos;
    int ultimos = 52;
    QDate desde;

    bool operator==(const PeriodoHistorico&) const = default;
};
// Los sorteos del periodo, en el orden del histórico (más reciente primero). "Desde" deja fuera los
// sorteos sin fecha.
Sorteos SorteosDelPeriodo(const Sorteos& historico, const PeriodoHistorico& periodo);
// "Todos los sorteos", "Últimos 52 sorteos", "Desde el 01/01/2024".
QString TextoPeriodo(const PeriodoHistorico& periodo);
