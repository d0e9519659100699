#include "BibliotecaConsola.h"

#include "Argumentos.h"
#include "Consola.h"
#include "SalidaSegura.h"
#include "disenos/Biblioteca.h"
#include "nucleo/Formato.h"
#include "nucleo/Mensaje.h"
#include "reduccion/OpcionesReduccion.h"

#include <QTextStream>

int OrdenBiblioteca(const Orden& orden, BarraConsola& barra) {
    QString texto;
    QTextStream salida(&texto);
    salida << QStringLiteral("Garantía  Números  Biblioteca     Cota    Voraz  Método\n");
    int hechas = 0;
    int total = 0;
    for (int tipo = 1; tipo <= 3; ++tipo)
        if (orden.aciertos == 5 || orden.aciertos == 5 - tipo)
            total += MaximoBiblioteca(tipo) - MinimoBiblioteca(tipo) + 1;
    barra.titulo(QStringLiteral("Comprobando la biblioteca ..."));
    for (int tipo = 1; tipo <= 3; ++tipo) {
        if (orden.aciertos != 5 && orden.aciertos != 5 - tipo) continue;
        for (int n = MinimoBiblioteca(tipo); n <= MaximoBiblioteca(tipo); ++n) {
            // Sin diseño comprobado, "-".
            const std::optional<DisenoBiblioteca> diseno = DisenoCompletoDeBiblioteca(tipo, n);
            const QString biblioteca =
                diseno ? Formato::cuenta(diseno->apuestas.filas()) : QStringLiteral("-");
            // Un diseño guardado del voraz es el voraz mismo: los más grandes no se vuelven a calcular.
            const std::int64_t voraz = diseno && diseno->metodo == "voraz"
                                           ? diseno->apuestas.filas()
                                           : VorazSistemaCompleto(tipo, n).filas();
            salida << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                          .arg(TextoTipoReduccion(tipo), -8)
                          .arg(n, 7)
                          .arg(biblioteca, 10)
                          .arg(Formato::cuenta(CotaConteo(tipo, n)), 7)
                          .arg(Formato::cuenta(voraz), 7)
                          .arg(diseno ? TextoMetodo(*diseno) : QStringLiteral("-"));
            barra.porcentaje(100 * ++hechas / total);
        }
    }
    salida.flush();
    barra.borrar();
    QString error;
    if (EscribirSalidaEstandar(texto.toUtf8(), error)) return 0;
    InteraccionConsola interaccion(barra);
    interaccion.error(Mensaje(28) + QStringLiteral(" (No se puede escribir en la salida estándar: ") + error +
                      QLatin1Char(')'));
    return 1;
}
