// La Interaccion de escritorio: cuadros de mensaje "SORTIVEX", diálogos de fichero y documentos por defecto.
#pragma once

#include "nucleo/Interaccion.h"

#include <QStringList>

class QWidget;

class InteraccionVentana : public Interaccion {
  public:
    explicit InteraccionVentana(QWidget* padre = nullptr) : padre_(padre) {}
    void ponerPadre(QWidget* padre) { padre_ = padre; }

    void error(const QString& texto) override;
    void aviso(const QString& texto) override;
    void informacion(const QString& texto) override;
    bool pregunta(const QString& texto) override;
    QString abrirFichero(const QString& titulo, const QString& filtros, int* indiceFiltro = nullptr) override;
    QString guardarFichero(const QString& titulo, const QString& filtros,
                           int* indiceFiltro = nullptr) override;
    QString guardarFicheroConNombre(const QString& titulo, const QString& filtros,
                                    const QString& nombrePropuesto, int* indiceFiltro = nullptr) override;
    // Cuadro "SORTIVEX" con una caja de número.
    std::optional<int> pedirNumero(const QString& texto, int valor, int minimo, int maximo) override;
    // Los ficheros de texto (informes, apuestas) van a AbrirFicheroTexto; lo demás, al escritorio.
    bool abrirDocumento(const QString& rutaOUrl) override;

    // "Desc (*.TXT)|*.TXT|..." o "Desc (*.TXT);;..." a la lista de filtros de Qt, uno por entrada.
    static QStringList FiltrosQt(const QString& filtros);

  private:
    QString dialogoFichero(bool guardar, const QString& titulo, const QString& filtros, int* indiceFiltro,
                           const QString& nombrePropuesto = {});
    QWidget* padre_;
};
