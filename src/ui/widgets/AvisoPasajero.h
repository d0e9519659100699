// Mensaje corto sobre el borde de abajo de una ventana que se va solo a los pocos segundos: dice, sin
// parar al jugador, dónde ha quedado un fichero. La ventana principal usa su línea de estado.
#pragma once

#include <QLabel>
#include <QTimer>

class AvisoPasajero : public QLabel {
    Q_OBJECT
  public:
    // Muestra 'texto' en 'ventana' durante 'milisegundos' (el aviso anterior, si lo hay, se sustituye).
    static AvisoPasajero* Mostrar(QWidget* ventana, const QString& texto, int milisegundos = Duracion);
    // "Guardado en <ruta>", con la ruta como la escribe el sistema.
    static QString TextoGuardado(const QString& ruta);
    static constexpr int Duracion = 8000;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    explicit AvisoPasajero(QWidget* ventana);
    void colocar();
    QTimer reloj_;
};
