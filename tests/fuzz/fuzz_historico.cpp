// Histórico de sorteos: leer el fichero da lo mismo que leer sus bytes; cada sorteo leído está en rango, y
// el fichero propio que se escribe con ellos (y con las líneas que no son sorteos) se vuelve a leer igual.
#include "ComunFuzz.h"
#include "historico/Historico.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const QByteArray entrada = Entrada(datos, largo);
    const LecturaSorteos deFichero = LeerFicheroSorteos(FicheroFuzz("sorteos.txt", entrada));
    const LecturaSorteos deMemoria = LeerSorteos(entrada);
    COMPROBAR(deFichero.correcto);
    COMPROBAR(deFichero.sorteos == deMemoria.sorteos);
    COMPROBAR(deFichero.lineasNoValidas == deMemoria.lineasNoValidas);
    COMPROBAR(deFichero.lineasMalas == deMemoria.lineasMalas);
    for (const Sorteo& s : deFichero.sorteos) {
        for (int j = 0; j < 5; ++j)
            COMPROBAR(s.combinacion[j] >= 1 && s.combinacion[j] <= 54 &&
                      (j == 0 || s.combinacion[j] > s.combinacion[j - 1]));
        COMPROBAR(s.combinacion[5] <= 9);
    }
    Sorteos ordenados = deFichero.sorteos;
    OrdenarSorteos(ordenados);
    const LecturaSorteos releidos = LeerSorteos(TextoSorteos(ordenados));
    COMPROBAR(releidos.lineasNoValidas == 0);
    COMPROBAR(releidos.sorteos == ordenados);
    // Guardado como el histórico, con las líneas que no son sorteos detrás: se vuelven a leer las mismas.
    // (Solo una línea que empieza por la marca de orden de bytes y queda la primera pierde la marca.)
    QByteArray guardado = TextoSorteos(ordenados);
    for (const QByteArray& linea : deFichero.otrasLineas)
        guardado += linea + "\r\n";
    const LecturaSorteos conOtras = LeerSorteos(guardado);
    COMPROBAR(conOtras.sorteos == ordenados);
    if (!guardado.startsWith("\xEF\xBB\xBF")) COMPROBAR(conOtras.otrasLineas == deFichero.otrasLineas);
    return 0;
}
