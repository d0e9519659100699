/*
 * Sends all console text to stderr through a QTextStream that is flushed on each write.
 * BarraConsola redraws a single line in place, using a carriage return and the
 * erase-to-end-of-line escape, and draws nothing unless stderr is a terminal. EscribirError erases
 * that line before writing, so a message never lands on top of the bar. InteraccionConsola routes
 * errors and warnings through EscribirError and counts the errors.
 */
#include "Consola.h"

#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

void Escribir(const QString& texto) {
    QTextStream flujo(stderr);
    flujo << texto;
    flujo.flush();
}

// Los mensajes del programa usan CR LF entre líneas; en la consola basta el salto de línea.
QString ParaConsola(const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace

// Terminal detection happens once, at construction.
BarraConsola::BarraConsola() : activa_(isatty(fileno(stderr)) != 0) {
    reloj_.start();
}

void BarraConsola::titulo(const QString& texto) {
    if (texto == titulo_) return;
    titulo_ = texto;
    dibujar(true);
}

void BarraConsola::porcentaje(int valor) {
    valor = std::clamp(valor, 0, 100);
    if (valor == porcentaje_) return;
    porcentaje_ = valor;
    dibujar(valor == 100);
}

void BarraConsola::dibujar(bool forzar) {
    if (!activa_) return;
    // Como mucho unas diez veces por segundo: la barra no debe frenar al motor.
    if (!forzar && dibujada_ && reloj_.elapsed() < 100) return;
    reloj_.restart();
    constexpr int Ancho = 30;
    // porcentaje_ starts at -1, so a title drawn before any percentage shows 0. For 45 the bar
    // gets 45*30/100 = 13 '#' and 17 '.'.
    const int p = std::max(porcentaje_, 0);
    const int llenas = p * Ancho / 100;
    const QString linea = QStringLiteral("\r%1 [%2%3] %4%\x1b[K")
                              .arg(titulo_.isEmpty() ? QStringLiteral("Trabajando ...") : titulo_)
                              .arg(QString(llenas, QLatin1Char('#')))
                              .arg(QString(Ancho - llenas, QLatin1Char('.')))
                              .arg(p, 3);
    Escribir(linea);
    dibujada_ = true;
}

void BarraConsola::borrar() {
    if (!activa_ || !dibujada_) return;
    Escribir(QStringLiteral("\r\x1b[K"));
    dibujada_ = false;
}

void EscribirError(BarraConsola& barra, const QString& texto) {
    barra.borrar();
    Escribir(ParaConsola(texto) + QLatin1Char('\n'));
}

void InteraccionConsola::error(const QString& texto) {
    ++errores;
    EscribirError(barra_, texto);
}

void InteraccionConsola::aviso(const QString& texto) {
    EscribirError(barra_, texto);
}

bool InteraccionConsola::pregunta(const QString& texto) {
    // Every question is answered yes, and the question is left written with " Sí" appended.
    EscribirError(barra_, texto + QStringLiteral(" Sí"));
    return true;
}
