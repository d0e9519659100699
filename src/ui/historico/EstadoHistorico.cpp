#include "EstadoHistorico.h"

#include "nucleo/Interaccion.h"

EstadoHistorico::EstadoHistorico(QObject* padre) : QObject(padre) {}

void EstadoHistorico::cargar() {
    periodo_ = CargarPeriodo(RutaPeriodo());
    releer();
}

void EstadoHistorico::releer() {
    const QString ruta = RutaHistorico();
    // La primera vez, sin fichero propio, empieza con los sorteos publicados que trae el programa. Si no se
    // puede, el histórico se ve vacío y se intenta en la próxima lectura.
    SembrarHistorico(ruta, RutaSorteosIncluidos());
    const LecturaSorteos lectura = CargarHistorico(ruta);
    errorLectura_.clear();
    if (!lectura.correcto)
        errorLectura_ = QStringLiteral("No se puede leer el histórico de sorteos %1 (%2). Se abre solo para "
                                       "consultar: no se guardará ningún cambio en él.")
                            .arg(ruta, lectura.error);
    tomar(lectura);
}

void EstadoHistorico::tomar(const LecturaSorteos& lectura) {
    sorteos_ = lectura.sorteos;
    otrasLineas_ = lectura.otrasLineas.size();
    Q_EMIT cambiado();
}

bool EstadoHistorico::cambiar(const CambioHistorico& cambio, Interaccion& interaccion,
                              ResultadoCambioHistorico* resultado) {
    if (soloLectura()) {
        interaccion.error(errorLectura_);
        return false;
    }
    const ResultadoCambioHistorico r = CambiarHistorico(RutaHistorico(), cambio);
    if (resultado) *resultado = r;
    if (!r.correcto) {
        interaccion.error(r.error);
        return false;
    }
    tomar(r.historico);
    return true;
}

void EstadoHistorico::cambiarPeriodo(const PeriodoHistorico& periodo) {
    if (periodo == periodo_) return;
    periodo_ = periodo;
    // Si no se puede guardar, el periodo vale para esta sesión: no merece un aviso.
    GuardarPeriodo(RutaPeriodo(), periodo_);
    Q_EMIT cambiado();
}
