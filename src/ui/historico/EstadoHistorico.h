// El histórico de sorteos mientras el programa está abierto: los sorteos de "SORTIVEX_SORTEOS.txt" y el
// periodo elegido, compartidos por el panel de filtros, el escrutador y el análisis. Los cambios van al
// fichero por CambiarHistorico (bajo bloqueo); un histórico que no se pudo leer queda en solo lectura.
#pragma once

#include "historico/Historico.h"

#include <QObject>

class Interaccion;

class EstadoHistorico : public QObject {
    Q_OBJECT
  public:
    explicit EstadoHistorico(QObject* padre = nullptr);

    const Sorteos& sorteos() const { return sorteos_; }
    const PeriodoHistorico& periodo() const { return periodo_; }
    Sorteos delPeriodo() const { return SorteosDelPeriodo(sorteos_, periodo_); }
    // Líneas del fichero que no son sorteos (se conservan al guardar).
    qsizetype otrasLineas() const { return otrasLineas_; }
    // Por qué el histórico está en solo lectura; vacío si se leyó bien.
    const QString& errorLectura() const { return errorLectura_; }
    bool soloLectura() const { return !errorLectura_.isEmpty(); }

    // Lee el fichero de la carpeta de datos y el periodo guardado.
    void cargar();
    // Vuelve a leer los sorteos (otro programa puede haberlos cambiado).
    void releer();
    // Aplica el cambio al fichero (bajo bloqueo, releyéndolo antes) y toma lo que ha quedado en él. Nada si
    // el histórico está en solo lectura; false (con el error ya mostrado) si no se pudo cambiar.
    bool cambiar(const CambioHistorico& cambio, Interaccion& interaccion,
                 ResultadoCambioHistorico* resultado = nullptr);
    // Cambia el periodo y lo guarda para la próxima vez.
    void cambiarPeriodo(const PeriodoHistorico& periodo);

  Q_SIGNALS:
    void cambiado();

  private:
    void tomar(const LecturaSorteos& lectura);

    Sorteos sorteos_;
    qsizetype otrasLineas_ = 0;
    QString errorLectura_;
    PeriodoHistorico periodo_;
};
