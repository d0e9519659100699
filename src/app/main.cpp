// Programa de escritorio: crea la sesión y la ventana principal.
#include "InteraccionVentana.h"
#include "Recursos.h"
#include "TraduccionQt.h"
#include "frmPrincipal.h"
#include "nucleo/Formato.h"
#include "sesion/Sesion.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Todo el programa habla español: también las cifras y las fechas.
    Formato::fijarIdiomaEspanol();
    // Y los diálogos de Qt (ficheros, botones estándar); sin el fichero de traducción quedan en inglés.
    CargarTraduccionQt();
    QApplication::setApplicationName(QStringLiteral("sortivex"));
    QApplication::setApplicationDisplayName(QStringLiteral("SORTIVEX"));
    // El escritorio une las ventanas con la entrada del menú (sortivex.desktop) y su icono.
    QGuiApplication::setDesktopFileName(QStringLiteral("sortivex"));
    CargarRecursos();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/iconos/calcular.svg")));

    Sesion sesion;
    InteraccionVentana interaccion;
    frmPrincipal ventana(sesion, interaccion);
    interaccion.ponerPadre(&ventana);
    // Centrada en la pantalla.
    if (const QScreen* pantalla = ventana.screen()) {
        QRect marco = ventana.frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        ventana.move(marco.topLeft());
    }
    ventana.show();
    return app.exec();
}
