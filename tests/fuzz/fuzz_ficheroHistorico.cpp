// El histórico como fichero (lento: disco y bloqueo, por eso aparte y pequeño): leer el fichero da lo mismo
// que leer sus bytes, y añadirle un sorteo bajo el bloqueo conserva sus sorteos y sus otras líneas, o no lo
// toca si no se puede leer.
#include "ComunFuzz.h"
#include "historico/Historico.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const QByteArray entrada = Entrada(datos, largo);
    const QString ruta = FicheroFuzz("SORTIVEX_SORTEOS.txt", entrada);
    const LecturaSorteos deFichero = LeerFicheroSorteos(ruta);
    const LecturaSorteos deMemoria = LeerSorteos(entrada);
    COMPROBAR(deFichero.correcto == deMemoria.correcto);
    COMPROBAR(deFichero.sorteos == deMemoria.sorteos);
    COMPROBAR(deFichero.lineasMalas == deMemoria.lineasMalas);
    COMPROBAR(deFichero.otrasLineas == deMemoria.otrasLineas);

    const LecturaSorteos antes = CargarHistorico(ruta);
    const Sorteo nuevo{QDate(2031, 1, 5), {1, 2, 3, 4, 5, 0}};
    const ResultadoCambioHistorico r = CambiarHistorico(ruta, {{nuevo}, {}});
    COMPROBAR(r.correcto == antes.correcto);
    if (!r.correcto) {
        QFile f(ruta);
        COMPROBAR(f.open(QIODevice::ReadOnly) && f.readAll() == entrada);
        return 0;
    }
    const LecturaSorteos despues = CargarHistorico(ruta);
    COMPROBAR(despues.correcto);
    for (const Sorteo& s : antes.sorteos)
        COMPROBAR(std::find(despues.sorteos.begin(), despues.sorteos.end(), s) != despues.sorteos.end());
    COMPROBAR(std::find(despues.sorteos.begin(), despues.sorteos.end(), nuevo) != despues.sorteos.end() ||
              r.mezcla.conflictos.size() == 1);
    // Las otras líneas siguen, en su orden (si se reescribe, detrás de al menos un sorteo).
    COMPROBAR(despues.otrasLineas == antes.otrasLineas);
    return 0;
}
