// El histórico de sorteos mientras el programa está abierto: los sorteos de "SORTIVEX_SORTEOS.txt" y el
// periodo elegido, compartidos por el panel de filtros, el escrutador y el análisis.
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

    // Lee el fichero de la carpeta de datos; un fichero que no se puede leer deja el histórico vacío.
    void cargar();
    // Cambia los sorteos y los guarda; false (con el error ya mostrado) si no se pudo guardar, y entonces
    // los sorteos no cambian.
    bool cambiarSorteos(const Sorteos& sorteos, Interaccion& interaccion);
    void cambiarPeriodo(const PeriodoHistorico& periodo);

  Q_SIGNALS:
    void cambiado();

  private:
    Sorteos sorteos_;
    PeriodoHistorico periodo_;
};
