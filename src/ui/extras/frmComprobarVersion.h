// Ventana "Comprobar versión": pide a la web del programa el documento de la última versión y dice si
// hay una nueva, con sus novedades. La petición no bloquea: la ventana sigue viva y "&Volver" la abandona.
#pragma once

#include "FuenteVersion.h"
#include "widgets/VentanaModal.h"

#include <QColor>
#include <QUrl>
#include <memory>

struct ComprobacionVersion;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmComprobarVersion : public VentanaModal {
    Q_OBJECT
  public:
    // Sin fuente, la petición sale a la red.
    frmComprobarVersion(const QString& direccionWeb, std::unique_ptr<FuenteVersion> fuente = {},
                        QWidget* padre = nullptr);
    ~frmComprobarVersion() override;

    void Comprobar();
    bool comprobando() const { return comprobando_; }
    QColor colorEstado() const { return colorEstado_; }

    // Dirección del documento de versión dentro de la web del programa.
    static QUrl DireccionDocumento(const QString& direccionWeb);

    QLineEdit* txtVersion = nullptr;
    QLabel* lblComprobando = nullptr;
    QPushButton* cmdComprobar = nullptr;
    QPlainTextEdit* txtEstado = nullptr;
    QPlainTextEdit* txtNovedades = nullptr;
    QPushButton* cmdVolver = nullptr;

  private:
    void Mostrar(const ComprobacionVersion& resultado);

    QString direccionWeb_;
    std::unique_ptr<FuenteVersion> fuente_;
    bool comprobando_ = false;
    QColor colorEstado_;
};
