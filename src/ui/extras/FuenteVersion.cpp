/*
 * Adapts the size- and time-bounded download to the version source interface, turning each way the
 * download ends into exactly one RespuestaVersion handed to the caller's callback.
 */
#include "FuenteVersion.h"

#include "ficheros/VersionRemota.h"

#include <utility>

FuenteVersionRed::FuenteVersionRed(int milisegundosMaximo) {
    limites_.milisegundos = milisegundosMaximo;
    limites_.bytes = TamanoMaximoVersion;
}

void FuenteVersionRed::pedir(const QUrl& url, AlAcabar alAcabar) {
    descarga_.pedir(url, limites_, [alAcabar = std::move(alAcabar)](const DescargaSorteos& descarga) {
        switch (descarga.estado) {
        case DescargaSorteos::Estado::Hecha:
            alAcabar({descarga.datos, 0, false});
            return;
        // An oversized document yields no data, error number zero and only the demasiado flag set.
        case DescargaSorteos::Estado::Demasiado:
            alAcabar({{}, 0, true});
            return;
        // Every other ending passes on the download's network error number, with no data.
        default:
            alAcabar({{}, descarga.numeroRed, false});
            return;
        }
    });
}
