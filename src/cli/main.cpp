// sortivex-cli: el motor sin ventanas, para guiones y comprobaciones.
#include "Argumentos.h"
#include "BibliotecaConsola.h"
#include "Consola.h"
#include "OptimizacionConsola.h"
#include "OrdenHistorico.h"
#include "Ordenes.h"
#include "SalidaSegura.h"
#include "nucleo/Formato.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"

#include <QCoreApplication>
#include <QTextStream>
#include <new>

namespace {
// La ayuda y la versión también fallan si no llegan a la salida estándar.
int EscribirTexto(const QString& texto) {
    QString error;
    if (EscribirSalidaEstandar(texto.toUtf8(), error)) return 0;
    QTextStream(stderr) << Mensaje(28) << " (No se puede escribir en la salida estándar: " << error << ")\n";
    return 1;
}
int EjecutarOrden(const Orden& orden);
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Las cifras de los textos, en español como en el programa; el JSON va con números sin formato.
    Formato::fijarIdiomaEspanol();
    QCoreApplication::setApplicationName(QStringLiteral("sortivex"));
    const LecturaArgumentos lectura = LeerArgumentos(app.arguments().mid(1));
    if (!lectura.valida) {
        QTextStream(stderr) << "sortivex-cli: " << lectura.error << "\n" << TextoUso();
        return 2;
    }
    const Orden& orden = lectura.orden;
    // Escribir las apuestas sobre la base o sobre el fichero de apuestas los destruiría.
    if (const QString choque = SalidaQueEsEntrada(orden); !choque.isEmpty()) {
        QTextStream(stderr) << "sortivex-cli: " << choque << "\n" << TextoUso();
        return 2;
    }
    // Sin memoria en una orden: un error claro y estado 1, no un aborto.
    try {
        return EjecutarOrden(orden);
    } catch (const std::bad_alloc&) {
        QTextStream(stderr) << "ERROR: NO HAY MEMORIA SUFICIENTE\n";
        return 1;
    }
}

namespace {
int EjecutarOrden(const Orden& orden) {
    BarraConsola barra;
    switch (orden.tipo) {
    case Orden::Tipo::Ayuda:
        return EscribirTexto(TextoAyuda());
    case Orden::Tipo::Version:
        return EscribirTexto(TituloPrograma() + QLatin1Char('\n'));
    case Orden::Tipo::Garantias:
        return OrdenGarantias(orden, barra);
    case Orden::Tipo::Escrutar:
        return OrdenEscrutar(orden, barra);
    case Orden::Tipo::Calcular:
        return OrdenCalcular(orden, barra);
    case Orden::Tipo::Optimizar:
        return OrdenOptimizar(orden, barra);
    case Orden::Tipo::Historico:
        return OrdenHistorico(orden, barra);
    case Orden::Tipo::Biblioteca:
        return OrdenBiblioteca(orden, barra);
    }
    return 2;
}
} // namespace
