// Interacción de pruebas: anota cada texto y devuelve respuestas y rutas preparadas de antemano.
#pragma once

#include "nucleo/Interaccion.h"

#include <QList>
#include <QPair>
#include <QStringList>

class InteraccionFalsa : public Interaccion {
  public:
    struct Mostrado {
        TipoMensaje tipo;
        QString texto;
    };
    QList<Mostrado> mostrados;
    QList<bool> respuestas;        // respuestas a las preguntas, en orden; sin más, falla la prueba
    QStringList rutas;             // rutas que devuelven los diálogos de fichero, en orden
    QStringList nombresPropuestos; // nombre que propuso cada diálogo de guardar
    QStringList documentosAbiertos;
    bool abrirDocumentoResponde = true;
    // Respuestas a las peticiones de número, en orden (nullopt = cancelar); sin más, lo propuesto.
    QList<std::optional<int>> numeros;
    QStringList numerosPedidos; // texto y valor propuesto de cada petición

    void error(const QString& texto) override { mostrados.append({TipoMensaje::Error, texto}); }
    void aviso(const QString& texto) override { mostrados.append({TipoMensaje::Aviso, texto}); }
    void informacion(const QString& texto) override { mostrados.append({TipoMensaje::Informacion, texto}); }
    bool pregunta(const QString& texto) override;
    QString abrirFichero(const QString&, const QString&, int*) override;
    QString guardarFichero(const QString&, const QString&, int*) override;
    QString guardarFicheroConNombre(const QString& titulo, const QString& filtros, const QString& nombre,
                                    int* indice) override {
        nombresPropuestos.append(nombre);
        return guardarFichero(titulo, filtros, indice);
    }
    std::optional<int> pedirNumero(const QString& texto, int valor, int, int) override {
        numerosPedidos.append(texto + QStringLiteral(" [") + QString::number(valor) + QStringLiteral("]"));
        return numeros.isEmpty() ? std::optional<int>(valor) : numeros.takeFirst();
    }
    bool abrirDocumento(const QString& ruta) override {
        documentosAbiertos.append(ruta);
        return abrirDocumentoResponde;
    }

    QString ultimo() const { return mostrados.isEmpty() ? QString() : mostrados.last().texto; }
    void limpiar() { mostrados.clear(); }
};
