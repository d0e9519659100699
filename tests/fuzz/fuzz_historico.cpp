// Histórico de sorteos en memoria (rápido): cada sorteo leído está en rango, el fichero propio que se
// escribe con ellos (y con las líneas que no son sorteos) se vuelve a leer igual, y mezclar una mitad de la
// entrada en la otra cuenta cada sorteo que llega una vez y no pierde ninguno.
#include "ComunFuzz.h"
#include "historico/Historico.h"

#include <QSet>

namespace {

void ComprobarRangos(const Sorteos& sorteos) {
    for (const Sorteo& s : sorteos) {
        for (int j = 0; j < 5; ++j)
            COMPROBAR(s.combinacion[j] >= 1 && s.combinacion[j] <= 54 &&
                      (j == 0 || s.combinacion[j] > s.combinacion[j - 1]));
        COMPROBAR(s.combinacion[5] <= 9);
    }
}

bool Ordenados(const Sorteos& sorteos) {
    Sorteos copia = sorteos;
    OrdenarSorteos(copia);
    return copia == sorteos;
}

// Está 'buscado' en el histórico: igual, o la misma combinación con uno de los dos sin fecha.
bool Esta(const Sorteos& historico, const Sorteo& buscado) {
    for (const Sorteo& s : historico)
        if (s.combinacion == buscado.combinacion &&
            (s.fecha == buscado.fecha || !s.fecha.isValid() || !buscado.fecha.isValid()))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const QByteArray entrada = Entrada(datos, largo);
    const LecturaSorteos leidos = LeerSorteos(entrada);
    if (!leidos.correcto) {
        COMPROBAR(!leidos.error.isEmpty() && leidos.sorteos.empty());
        return 0;
    }
    ComprobarRangos(leidos.sorteos);
    COMPROBAR(leidos.lineasNoValidas == leidos.otrasLineas.size());
    Sorteos ordenados = leidos.sorteos;
    OrdenarSorteos(ordenados);
    const LecturaSorteos releidos = LeerSorteos(TextoSorteos(ordenados));
    COMPROBAR(releidos.lineasNoValidas == 0);
    COMPROBAR(releidos.sorteos == ordenados);
    // Guardado como el histórico, con las líneas que no son sorteos detrás: se vuelven a leer las mismas.
    // (Solo una primera línea que empieza por una marca de orden de bytes se lee de otra manera.)
    QByteArray guardado = TextoSorteos(ordenados);
    for (const QByteArray& linea : leidos.otrasLineas)
        guardado += linea + "\r\n";
    const LecturaSorteos conOtras = LeerSorteos(guardado);
    const bool conMarca = guardado.startsWith("\xEF\xBB\xBF") || guardado.startsWith("\xFF\xFE") ||
                          guardado.startsWith("\xFE\xFF");
    if (!conMarca) {
        COMPROBAR(conOtras.correcto);
        COMPROBAR(conOtras.sorteos == ordenados);
        COMPROBAR(conOtras.otrasLineas == leidos.otrasLineas);
    }

    // La primera mitad de los sorteos es el histórico y la segunda lo que llega.
    const std::size_t mitad = leidos.sorteos.size() / 2;
    Sorteos historico;
    MezclarSorteos(historico, Sorteos(leidos.sorteos.begin(), leidos.sorteos.begin() + mitad));
    const Sorteos antes = historico;
    const Sorteos llegados(leidos.sorteos.begin() + mitad, leidos.sorteos.end());
    const ResultadoMezcla m = MezclarSorteos(historico, llegados);
    COMPROBAR(m.nuevos + m.repetidos + static_cast<int>(m.conflictos.size()) ==
              static_cast<int>(llegados.size()));
    COMPROBAR(historico.size() == antes.size() + static_cast<std::size_t>(m.nuevos));
    COMPROBAR(Ordenados(historico));
    // Nada de lo que había se pierde (un sorteo sin fecha puede ganar la suya).
    for (const Sorteo& s : antes)
        COMPROBAR(Esta(historico, s));
    // Lo que llega está o choca con otro resultado de su fecha, que es el que se queda.
    QSet<qint64> conflictos;
    for (const ConflictoSorteo& c : m.conflictos) {
        COMPROBAR(c.llegado.fecha.isValid() && c.llegado.fecha == c.existente.fecha);
        COMPROBAR(std::find(historico.begin(), historico.end(), c.existente) != historico.end());
        conflictos.insert(c.llegado.fecha.toJulianDay());
    }
    for (const Sorteo& s : llegados)
        COMPROBAR(Esta(historico, s) || conflictos.contains(s.fecha.toJulianDay()));
    // Lo mismo otra vez ya no trae nada nuevo.
    COMPROBAR(MezclarSorteos(historico, llegados).nuevos == 0);
    return 0;
}
