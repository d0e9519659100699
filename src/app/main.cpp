// Programa de escritorio: crea la sesión y la ventana principal.
#include "nucleo/Version.h"
#include "sesion/Sesion.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sortivex"));
    Sesion sesion;
    QMainWindow ventana;
    ventana.setWindowTitle(TituloPrograma());
    ventana.resize(800, 600);
    ventana.show();
    return app.exec();
}
