#include "EstadoHistorico.h"

#include "nucleo/Interaccion.h"

EstadoHistorico::EstadoHistorico(QObject* padre) : QObject(padre) {}

void EstadoHistorico::cargar() {
    sorteos_ = CargarHistorico(RutaHistorico()).sorteos;
    Q_EMIT cambiado();
}

bool EstadoHistorico::cambiarSorteos(const Sorteos& sorteos, Interaccion& interaccion) {
    QString error;
    if (!GuardarHistorico(RutaHistorico(), sorteos, &error)) {
        interaccion.error(QStringLiteral("No se puede guardar el histórico de sorteos (") + error +
                          QStringLiteral(")"));
        return false;
    }
    sorteos_ = sorteos;
    Q_EMIT cambiado();
    return true;
}

void EstadoHistorico::cambiarPeriodo(const PeriodoHistorico& periodo) {
    if (periodo == periodo_) return;
    periodo_ = periodo;
    Q_EMIT cambiado();
}
