/*
 * Works out where the results file comes from, and turns a finished download into a merge into the
 * history file plus a message for the player. DireccionSorteos tries four sources in a fixed order
 * and returns the first one that is not blank. ActualizarHistorico first maps each failed download
 * state to a cause. Only a successful download is parsed, checked for plausibility and handed to
 * CambiarHistorico. Every failure path ends with "nothing changed", except a merge error, which is
 * returned as CambiarHistorico wrote it.
 */
#include "ActualizacionSorteos.h"

#include "nucleo/Carpetas.h"
#include "nucleo/FicheroNormal.h"
#include "nucleo/Formato.h"
#include "nucleo/Version.h"

#include <QFile>

// Solo este fichero lleva la dirección de la compilación: cambiarla no recompila el resto.
#ifndef SORTIVEX_URL_SORTEOS
#define SORTIVEX_URL_SORTEOS ""
#endif

QString RutaAjusteSorteos() {
    return Carpetas::fichero(QStringLiteral("config_sorteos.txt"));
}

QString DireccionSorteos() {
    QString direccion = qEnvironmentVariable("SORTIVEX_URL_SORTEOS").trimmed();
    // The settings file is read only when the environment variable is empty or blank. If the
    // bounded read is not correct, the address stays empty and the next source is tried. Only the
    // first line of the file is kept, trimmed.
    if (direccion.isEmpty() && QFile::exists(RutaAjusteSorteos())) {
        const LecturaAcotada ajuste = LeerFicheroAcotado(RutaAjusteSorteos(), 4096);
        if (ajuste.correcta())
            direccion = QString::fromUtf8(ajuste.datos).section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    // Without a build-time value the macro is an empty string, so this falls through to the
    // program's web address.
    if (direccion.isEmpty()) direccion = QStringLiteral(SORTIVEX_URL_SORTEOS).trimmed();
    if (direccion.isEmpty()) direccion = DireccionWebPrograma() + QStringLiteral("/sorteos/el-gordo.csv");
    return direccion;
}

ResultadoActualizacion ActualizarHistorico(const QString& ruta, const QString& direccion,
                                           const DescargaSorteos& descarga) {
    ResultadoActualizacion r;
    const QString nada = QStringLiteral(" No se ha cambiado nada.");
    QString causa;
    // Only failure states fill 'causa'. Hecha leaves it empty, and that empty value is what the
    // checks below test.
    switch (descarga.estado) {
    case DescargaSorteos::Estado::Hecha:
        break;
    case DescargaSorteos::Estado::SinConexion:
        causa = QStringLiteral("no hay conexión con %1 (%2).").arg(direccion, descarga.detalle);
        break;
    case DescargaSorteos::Estado::NoEncontrada:
        causa = QStringLiteral("%1 no está en el servidor (%2).").arg(direccion, descarga.detalle);
        break;
    case DescargaSorteos::Estado::Demasiado:
        causa = QStringLiteral("lo que envía %1 pasa de %2: no es un fichero de resultados.")
                    .arg(direccion, Formato::tamano(LimitesSorteos.bytes));
        break;
    case DescargaSorteos::Estado::TiempoAgotado:
        causa = QStringLiteral("%1 no ha respondido en %2 segundos.")
                    .arg(direccion)
                    .arg(LimitesSorteos.milisegundos / 1000);
        break;
    case DescargaSorteos::Estado::DireccionNoValida:
        causa = QStringLiteral("la dirección %1 no es una dirección web (http o https).").arg(direccion);
        break;
    }
    if (causa.isEmpty()) {
        // Example: 3 draws read with 4 invalid lines is rejected, while 3 draws with 3 invalid
        // lines is accepted.
        const LecturaSorteos lectura = LeerSorteos(descarga.datos);
        // Una página de error o cualquier otro texto trae más líneas que no son sorteos que sorteos.
        if (!lectura.correcto || lectura.sorteos.empty() ||
            lectura.lineasNoValidas > static_cast<int>(lectura.sorteos.size()))
            causa = QStringLiteral("lo que ha llegado de %1 no es un fichero de resultados.").arg(direccion);
        if (causa.isEmpty()) {
            const ResultadoCambioHistorico cambio = CambiarHistorico(ruta, {lectura.sorteos, {}});
            // On a merge failure the text is the merge error alone, with no "nothing changed"
            // suffix, and 'correcto' stays false.
            if (!cambio.correcto) {
                r.texto = cambio.error;
                return r;
            }
            r.correcto = true;
            r.mezcla = cambio.mezcla;
            r.texto =
                QStringLiteral("Sorteos de %1: ").arg(direccion) + TextoImportacion(lectura, cambio.mezcla);
            return r;
        }
    }
    r.texto = QStringLiteral("No se han podido actualizar los sorteos: ") + causa + nada;
    return r;
}
