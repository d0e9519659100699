// Arranque común de las herramientas del manual: sin pantalla, y sin los avisos de la plataforma
// sin pantalla.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace sinpantalla {
// La plataforma sin pantalla avisa de lo que no sabe hacer (tamaños de ventana, carpeta de ejecución):
// no son fallos y solo ensucian la salida de la compilación.
inline QtMessageHandler manejadorPrevio = nullptr;
inline void FiltrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtWarningMsg && (texto.contains(QLatin1String("propagateSizeHints")) ||
                                 texto.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    manejadorPrevio(tipo, contexto, texto);
}
} // namespace sinpantalla

// Antes de crear la aplicación.
inline void PrepararSinPantalla() {
    sinpantalla::manejadorPrevio = qInstallMessageHandler(sinpantalla::FiltrarAvisos);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
