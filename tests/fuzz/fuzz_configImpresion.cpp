// "config_imp.txt": cualquier contenido da una orientación 0 o 1, y lo que se escribe de los ajustes leídos
// se vuelve a leer igual.
#include "ComunFuzz.h"
#include "impresion/ConfigImpresion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const AjustesImpresion ajustes =
        LeerConfigImpresion(FicheroFuzz("config_imp.txt", Entrada(datos, largo)));
    COMPROBAR(ajustes.orientacion == 0 || ajustes.orientacion == 1);
    const AjustesImpresion releidos =
        LeerConfigImpresion(FicheroFuzz("config_imp_2.txt", TextoConfigImpresion(ajustes)));
    COMPROBAR(releidos == ajustes);
    return 0;
}
