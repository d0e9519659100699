// Base de los diez diálogos de filtro: el aspecto común, las piezas repetidas (cajas de aciertos con su
// "M", figuras, cajas numéricas) y el cierre, que por "&Volver" y por el marco pasa por las mismas
// comprobaciones; si una falla se enseña su error y el diálogo sigue abierto.
#pragma once

#include "filtros/AjustesFiltros.h"
#include "widgets/VentanaModal.h"

#include <QList>
#include <array>

class Interaccion;
class Sesion;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class DialogoFiltro : public VentanaModal {
    Q_OBJECT
  public:
    DialogoFiltro(Sesion& sesion, Interaccion& interaccion, int indiceFiltro, QWidget* padre = nullptr);

    QPushButton* cmdVolver = nullptr;

  public Q_SLOTS:
    // "&Volver": comprobaciones, lo que se guarda al cerrar y cierre.
    void volver();

  protected:
    // Texto del error que impide cerrar, o vacío.
    virtual QString comprobarCierre() { return {}; }
    // Lo que se guarda al cerrar (tras pasar las comprobaciones).
    virtual void guardarAlCerrar() {}
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

    AjustesFiltros& ajustes();
    void encenderFiltro();
    // Edita un conjunto con el selector de aciertos, reescribe su caja y enciende el filtro.
    void editarAciertos(ConjuntoAciertos& conjunto, QLineEdit* caja, int minimo = 0, int maximo = 5);

    QLineEdit* crearCajaAciertos(const QString& nombre);
    QPushButton* crearBoton(const QString& texto, const QString& nombre);
    // Caja de solo cifras (Retroceso y Escape también) con pitido; cada tecla que cambia el contenido
    // (y Escape) enciende el filtro.
    QLineEdit* crearCajaNumerica(const QString& nombre, int longitud);
    // Marco "FIGURAS" con las siete filas "1." ... "7."; cada clic enciende el filtro.
    QGroupBox* crearFiguras(std::array<QCheckBox*, 7>& casillas);
    static void pintarFiguras(const std::array<QCheckBox*, 7>& casillas, const ConjuntoFiguras& figuras);
    static void leerFiguras(const std::array<QCheckBox*, 7>& casillas, ConjuntoFiguras& figuras);
    // Pie con "&Volver" a la derecha (y lo que se le pase a la izquierda).
    QLayout* crearPie(QWidget* izquierda = nullptr);

    Sesion& sesion_;
    Interaccion& interaccion_;
    int indice_;

  private:
    bool descargar();
    QList<QObject*> cajasNumericas_;
};
