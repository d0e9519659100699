// sortivex-cli: el motor sin ventanas, para guiones y comprobaciones.
#include "nucleo/Version.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream salida(stdout);
    if (args.size() == 2 && args[1] == QStringLiteral("--version")) {
        salida << TituloPrograma() << Qt::endl;
        return 0;
    }
    QTextStream(stderr) << "Uso: sortivex-cli --help | --version" << Qt::endl;
    return 2;
}
