// Todo lo que el programa dice o pregunta al jugador pasa por aquí; las pruebas usan una versión falsa.
#pragma once

#include <QString>
#include <optional>

enum class TipoMensaje { Error, Aviso, Pregunta, Informacion };

class Interaccion {
  public:
    virtual ~Interaccion() = default;

    virtual void error(const QString& texto) = 0;
    virtual void aviso(const QString& texto) = 0;
    // Un trabajo que salió bien y lo que hizo; quien no lo sobrescribe lo muestra como aviso.
    virtual void informacion(const QString& texto) { aviso(texto); }
    // Pregunta Sí/No con No por defecto; true solo con Sí.
    virtual bool pregunta(const QString& texto) = 0;

    // Diálogos de fichero: devuelven la ruta elegida o vacío si se cancela. 'filtros' va en la forma de
    // los diálogos de Qt ("Descripción (*.TXT);;Otra (*.*)"). 'indiceFiltro' entra con el filtro
    // inicial (desde 1) y sale con el elegido.
    virtual QString abrirFichero(const QString& titulo, const QString& filtros,
                                 int* indiceFiltro = nullptr) = 0;
    virtual QString guardarFichero(const QString& titulo, const QString& filtros,
                                   int* indiceFiltro = nullptr) = 0;
    // Como guardarFichero, proponiendo un nombre de fichero; quien no lo sobrescribe no lo propone.
    virtual QString guardarFicheroConNombre(const QString& titulo, const QString& filtros,
                                            const QString& nombrePropuesto, int* indiceFiltro = nullptr) {
        Q_UNUSED(nombrePropuesto);
        return guardarFichero(titulo, filtros, indiceFiltro);
    }

    // Pide un número entero entre 'minimo' y 'maximo' proponiendo 'valor'; nullopt si se cancela. Quien
    // no lo sobrescribe acepta lo propuesto.
    virtual std::optional<int> pedirNumero(const QString& texto, int valor, int minimo, int maximo) {
        Q_UNUSED(texto);
        Q_UNUSED(minimo);
        Q_UNUSED(maximo);
        return valor;
    }

    // Abre un documento o una dirección con la aplicación por defecto; false si nadie responde.
    virtual bool abrirDocumento(const QString& rutaOUrl) = 0;

    // Muestra un mensaje del tipo dado; para preguntas devuelve la respuesta.
    bool mostrar(TipoMensaje tipo, const QString& texto) {
        switch (tipo) {
        case TipoMensaje::Error:
            error(texto);
            return true;
        case TipoMensaje::Aviso:
            aviso(texto);
            return true;
        case TipoMensaje::Pregunta:
            return pregunta(texto);
        case TipoMensaje::Informacion:
            informacion(texto);
            return true;
        }
        return false;
    }
};
