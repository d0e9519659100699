// sortivex-cli: el motor sin ventanas, para guiones y comprobaciones.
#include "Argumentos.h"
#include "Consola.h"
#include "OrdenHistorico.h"
#include "Ordenes.h"
#include "nucleo/Formato.h"
#include "nucleo/Version.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Las cifras de los textos, en español como en el programa; el JSON va con números sin formato.
    Formato::fijarIdiomaEspanol();
    QCoreApplication::setApplicationName(QStringLiteral("sortivex"));
    // "historico" lleva sus propias acciones y opciones.
    const QStringList argumentos = app.arguments().mid(1);
    if (!argumentos.isEmpty() && argumentos.first() == QStringLiteral("historico") &&
        !argumentos.contains(QStringLiteral("--help")) && !argumentos.contains(QStringLiteral("-h"))) {
        BarraConsola barra;
        return OrdenHistorico(argumentos.mid(1), barra);
    }
    const LecturaArgumentos lectura = LeerArgumentos(argumentos);
    if (!lectura.valida) {
        QTextStream(stderr) << "sortivex-cli: " << lectura.error << "\n" << TextoUso();
        return 2;
    }
    const Orden& orden = lectura.orden;
    BarraConsola barra;
    switch (orden.tipo) {
    case Orden::Tipo::Ayuda:
        QTextStream(stdout) << TextoAyuda();
        return 0;
    case Orden::Tipo::Version:
        QTextStream(stdout) << TituloPrograma() << Qt::endl;
        return 0;
    case Orden::Tipo::Garantias:
        return OrdenGarantias(orden, barra);
    case Orden::Tipo::Escrutar:
        return OrdenEscrutar(orden, barra);
    case Orden::Tipo::Calcular:
        return OrdenCalcular(orden, barra);
    }
    return 2;
}
