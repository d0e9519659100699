// Salidas de la línea de órdenes: la barra de progreso en la salida de error (solo si es un terminal),
// los mensajes del programa y la Interaccion de consola.
#pragma once

#include "nucleo/Interaccion.h"
#include "nucleo/Progreso.h"

#include <QElapsedTimer>
#include <QString>

// Una línea "Título [#####.....]  45%" que se redibuja en la salida de error; callada si esa salida no es
// un terminal. Antes de escribir cualquier otra cosa en la salida de error hay que borrarla.
class BarraConsola {
  public:
    BarraConsola();
    bool activa() const { return activa_; }
    void titulo(const QString& texto);
    void porcentaje(int valor);
    // Borra la línea dibujada, si la hay.
    void borrar();

  private:
    void dibujar(bool forzar);
    bool activa_ = false;
    bool dibujada_ = false;
    QString titulo_;
    int porcentaje_ = -1;
    QElapsedTimer reloj_;
};

// Escribe una línea en la salida de error (borrando antes la barra).
void EscribirError(BarraConsola& barra, const QString& texto);

// Progreso de consola para trabajos que no se detienen: solo dibuja la barra.
class ProgresoConsola : public Progreso {
  public:
    explicit ProgresoConsola(BarraConsola& barra) : barra_(barra) {}
    void titulo(const QString& texto) override { barra_.titulo(texto); }
    void porcentaje(int valor) override { barra_.porcentaje(valor); }

  private:
    BarraConsola& barra_;
};

// Interacción sin ventanas: errores y avisos a la salida de error; las preguntas (unificar claves) se
// responden Sí y se dejan escritas; no hay diálogos de fichero ni documentos que abrir.
class InteraccionConsola : public Interaccion {
  public:
    explicit InteraccionConsola(BarraConsola& barra) : barra_(barra) {}
    void error(const QString& texto) override;
    void aviso(const QString& texto) override;
    bool pregunta(const QString& texto) override;
    QString abrirFichero(const QString&, const QString&, int*) override { return {}; }
    QString guardarFichero(const QString&, const QString&, int*) override { return {}; }
    bool abrirDocumento(const QString&) override { return false; }

    int errores = 0;

  private:
    BarraConsola& barra_;
};
