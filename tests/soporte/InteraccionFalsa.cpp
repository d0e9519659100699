/*
 * Test double that records each question and answers it from the queued replies, failing the test
 * when the queue is empty; both file dialogs take queued paths in order, then return empty paths.
 */
#include "InteraccionFalsa.h"

#include <QTest>

bool InteraccionFalsa::pregunta(const QString& texto) {
    mostrados.append({TipoMensaje::Pregunta, texto});
    if (respuestas.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("Pregunta no esperada: ") + texto), __FILE__, __LINE__);
        return false;
    }
    return respuestas.takeFirst();
}

QString InteraccionFalsa::abrirFichero(const QString&, const QString&, int*) {
    return rutas.isEmpty() ? QString() : rutas.takeFirst();
}

QString InteraccionFalsa::guardarFichero(const QString&, const QString&, int*) {
    return rutas.isEmpty() ? QString() : rutas.takeFirst();
}
