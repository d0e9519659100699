// Ventana "Acerca de ...": icono, versión, fecha de publicación y enlace a la web sobre un campo de
// estrellas animado. Se cierra con la caja de cierre de su marco.
#pragma once

#include "CampoEstrellas.h"
#include "widgets/VentanaModal.h"

#include <QTimer>

class Interaccion;
class EtiquetaPulsable;
class QLabel;

class frmAcercaDe : public VentanaModal {
    Q_OBJECT
  public:
    frmAcercaDe(const QString& direccionWeb, Interaccion& interaccion, QWidget* padre = nullptr);

    // Fecha de publicación de esta versión del programa.
    static QString FechaPublicacion();

    const CampoEstrellas& campo() const { return campo_; }
    bool animando() const { return tmrEstrellas_.isActive(); }

    QLabel* imgIcono = nullptr;
    QLabel* lblPrograma = nullptr;
    QLabel* lblFecha = nullptr;
    EtiquetaPulsable* lblLinkVentorel = nullptr;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

  private:
    void AbrirWeb();
    void Avanzar();

    QString direccionWeb_;
    Interaccion& interaccion_;
    CampoEstrellas campo_;
    QTimer tmrEstrellas_;
};
