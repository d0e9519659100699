// El histórico de sorteos: lectura de un fichero de resultados, mezcla sin repetidos, el fichero propio
// "SORTIVEX_SORTEOS.txt" (más reciente primero), su cambio bajo bloqueo para los dos programas, y el periodo
// que usan los filtros, el escrutinio y el análisis.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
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
    // Falla si el fichero no se puede abrir o no es texto (bytes nulos que no son UTF-16); las líneas malas
    // no impiden leer las demás.
    bool correcto = true;
    QString error;
    Sorteos sorteos; // en el orden del fichero
    int lineasNoValidas = 0;
    std::vector<int> lineasMalas; // números de línea (desde 1) de las primeras no válidas
    // Las líneas no vacías que no son sorteos, tal como estaban (sin el fin de línea): el histórico las
    // conserva al guardarse.
    QByteArrayList otrasLineas;
    // Al cargar el histórico: sorteos del fichero que ya estaban (el mismo sorteo dos veces).
    int repetidos = 0;
};

// Lee un texto de sorteos: uno por línea, con fecha delante opcional ("dd/mm/aaaa" o "aaaa-mm-dd"), cinco
// números distintos 1..54 y la clave 0..9, separados por espacios, tabuladores, ";", ",", "-", "+" o "*".
// Las líneas vacías no cuentan; las demás que no son un sorteo (una cabecera CSV) se saltan y se cuentan.
// Un texto en UTF-16 se lee pasado a UTF-8 (sus otras líneas también).
LecturaSorteos LeerSorteos(const QByteArray& texto);
LecturaSorteos LeerFicheroSorteos(const QString& ruta);

// La fecha de una orden o un campo: "dd/mm/aaaa" o "aaaa-mm-dd"; nula si no es válida.
QDate LeerFechaSorteo(const QString& texto);

// Orden del histórico: por fecha, más reciente primero; los sorteos sin fecha al final, en su orden.
void OrdenarSorteos(Sorteos& sorteos);

// Un sorteo que llega con una fecha en la que el histórico ya tiene otro resultado.
struct ConflictoSorteo {
    Sorteo llegado;
    Sorteo existente; // el que se queda
};

struct ResultadoMezcla {
    int nuevos = 0;
    int repetidos = 0;
    std::vector<ConflictoSorteo> conflictos;
};
// Añade a 'historico' los sorteos de 'llegados' que no estén ya y lo deja ordenado. Un sorteo es el mismo
// con los mismos números y clave y la misma fecha, o sin fecha en uno de los dos (se queda el fechado: un
// sorteo sin fecha del histórico toma la del que llega). Otro resultado en una fecha que ya está es un
// conflicto: se queda el del histórico. Los repetidos dentro de 'llegados' también cuentan.
ResultadoMezcla MezclarSorteos(Sorteos& historico, const Sorteos& llegados);

// "N sorteos nuevos, M repetidos, K líneas no válidas", con los números de las primeras líneas no válidas
// y, si los hay, "C en conflicto" con sus líneas.
QString TextoImportacion(const LecturaSorteos& lectura, const ResultadoMezcla& mezcla);
// "1 sorteo", "2 sorteos"; con 'adjetivo' concuerda también ("1 sorteo nuevo", "2 sorteos nuevos").
QString ContarSorteos(qsizetype n, const QString& adjetivo = {});

// Forma propia de un sorteo: "dd/mm/aaaa NN NN NN NN NN C" (sin fecha, solo la combinación).
QString TextoSorteo(const Sorteo& sorteo);
// El fichero entero: un sorteo por línea con CR LF; el lector lo vuelve a leer igual.
QByteArray TextoSorteos(const Sorteos& sorteos);

// Ruta de "SORTIVEX_SORTEOS.txt" en la carpeta de datos.
QString RutaHistorico();
// El fichero de bloqueo que está junto al histórico mientras un programa lo cambia.
QString RutaBloqueoHistorico(const QString& ruta);
// Lee el histórico guardado, ordenado y sin el mismo sorteo dos veces; sin fichero, vacío y correcto.
LecturaSorteos CargarHistorico(const QString& ruta);
// Escribe el histórico entero de una vez (QSaveFile): los sorteos y detrás las otras líneas, en su orden. Un
// fallo deja el anterior intacto. Solo para quien ya tiene el bloqueo: lo demás usa CambiarHistorico.
bool GuardarHistorico(const QString& ruta, const Sorteos& sorteos, const QByteArrayList& otrasLineas = {},
                      QString* error = nullptr);

// Un cambio del histórico guardado: sorteos que se añaden (mezclados) y sorteos que se quitan (iguales en
// fecha, números y clave).
struct CambioHistorico {
    Sorteos anadir;
    Sorteos quitar;
};
struct ResultadoCambioHistorico {
    bool correcto = false;
    QString error; // por qué no se cambió nada, con la ruta
    ResultadoMezcla mezcla;
    int quitados = 0;
    LecturaSorteos historico; // como ha quedado en el fichero (o como estaba, si no se cambió)
};
// Carga, cambia y guarda el histórico de 'ruta' bajo un bloqueo junto al fichero (que espera a otro programa
// unos segundos y recupera el de un programa que ya no existe), releyéndolo bajo el bloqueo: dos programas a
// la vez conservan los dos sus sorteos. Un histórico que no se lee entero no se escribe nunca; las líneas que
// no son sorteos se conservan. Sin nada que cambiar, no escribe.
ResultadoCambioHistorico CambiarHistorico(const QString& ruta, const CambioHistorico& cambio);
// Los sorteos publicados que se instalan con el programa ("el-gordo-2005-2026.csv"): la variable de entorno
// SORTIVEX_SORTEOS_INCLUIDOS si está definida; si no, junto al programa o en su carpeta de datos instalada.
QString RutaSorteosIncluidos();
// Los sorteos incluidos de 'ruta' (sin contar su cabecera como línea no válida); un error claro si faltan.
LecturaSorteos LeerSorteosIncluidos(const QString& ruta);
// Empieza el histórico de 'ruta' con los sorteos incluidos si aún no existe el fichero, una sola vez: un
// histórico que existe (aunque esté vacío porque el jugador lo vació) no se toca. Es la misma mezcla bajo
// bloqueo que una importación; mezcla.nuevos dice cuántos entraron. Sin sorteos incluidos no hace nada.
ResultadoCambioHistorico SembrarHistorico(const QString& ruta, const QString& incluidos);
// "El histórico conserva K líneas que no son sorteos": vacío si no hay ninguna.
QString TextoOtrasLineas(const LecturaSorteos& historico);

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

// El periodo elegido entre una sesión y otra: "config_historico.txt" en la carpeta de datos.
QString RutaPeriodo();
// El periodo guardado; sin fichero o con uno que no se entiende, todos los sorteos.
PeriodoHistorico CargarPeriodo(const QString& ruta);
bool GuardarPeriodo(const QString& ruta, const PeriodoHistorico& periodo);
