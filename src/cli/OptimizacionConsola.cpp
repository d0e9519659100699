#include "OptimizacionConsola.h"

#include "Argumentos.h"
#include "Consola.h"
#include "Ordenes.h"
#include "SalidaSegura.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "reduccion/AsignarClaves.h"
#include "reduccion/Biblioteca.h"
#include "sesion/OptimizacionSesion.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <set>

namespace {

QString ErrorFueraDeLaLista() {
    return QStringLiteral("ERROR: EL FICHERO TIENE APUESTAS CON NUMEROS QUE NO ESTAN EN LA LISTA");
}

QString TextoOptimizando() {
    return QStringLiteral("Optimizando...");
}

// La barra avanza con el tiempo gastado del presupuesto (o con los pasos, si no hay tiempo).
class ObservadorConsola : public ObservadorOptimizacion {
  public:
    ObservadorConsola(BarraConsola& barra, double segundos) : barra_(barra), segundos_(segundos) {
        reloj_.start();
        barra_.titulo(TextoOptimizando());
    }
    bool ceder() override {
        if (segundos_ > 0)
            barra_.porcentaje(static_cast<int>(static_cast<double>(reloj_.elapsed()) / (segundos_ * 10.0)));
        return false;
    }

  private:
    BarraConsola& barra_;
    double segundos_;
    QElapsedTimer reloj_;
};

} // namespace

ResultadoOptimizacion OptimizarConsola(Sesion& sesion, double segundos, std::int64_t pasos,
                                       BarraConsola& barra) {
    ObservadorConsola observador(barra, segundos);
    ResultadoOptimizacion r = OptimizarSesion(sesion, segundos, pasos, observador);
    barra.borrar();
    return r;
}

QString JsonOptimizacion(const ResultadoOptimizacion& r) {
    return QStringLiteral(
               "\"optimizacion\": {\"antes\": %1, \"despues\": %2, \"segundos\": %3, \"cubiertas\": %4}")
        .arg(r.antes)
        .arg(r.despues)
        .arg(QString::number(r.segundos, 'f', 3))
        .arg(r.cubiertasDespues);
}

int OrdenOptimizar(const Orden& orden, BarraConsola& barra) {
    InteraccionConsola interaccion(barra);
    ResultadoLectura lectura;
    if (!LeerApuestasConsola(orden.fichero, barra, interaccion, lectura)) return 1;

    const std::vector<std::uint8_t> numeros = NumerosDeLaOrden(orden, lectura);
    std::uint8_t posicion[NumerosJuego + 1] = {};
    for (std::size_t i = 0; i < numeros.size(); ++i)
        posicion[numeros[i]] = static_cast<std::uint8_t>(i + 1);

    // Las apuestas distintas, en forma índice sobre los números; todas tienen que ser de esos números.
    const TablaApuestas& leidas = lectura.TablaLectura;
    std::set<std::array<std::uint8_t, 5>> distintas;
    TablaApuestas inicio(5);
    for (std::int64_t i = 1; i <= leidas.filas(); ++i) {
        std::array<std::uint8_t, 5> fila{};
        for (int k = 0; k < 5; ++k) {
            fila[static_cast<std::size_t>(k)] = posicion[leidas.celda(i, k + 1)];
            if (fila[static_cast<std::size_t>(k)] == 0) {
                interaccion.error(ErrorFueraDeLaLista());
                return 1;
            }
        }
        if (distintas.insert(fila).second) inicio.anadirFila(fila.data());
    }
    const int n = static_cast<int>(numeros.size());
    TablaApuestas sistema;
    GenerarSistemaTotal(n, sistema);

    OpcionesOptimizacion o;
    o.tipo = 5 - orden.aciertos;
    o.segundos = orden.optimizarSegundos;
    o.pasos = orden.optimizarPasos;
    Aleatorio aleatorio;
    ObservadorConsola observador(barra, o.segundos);
    const ResultadoOptimizacion r = OptimizarDesdeBiblioteca(sistema, n, inicio, o, aleatorio, observador);
    barra.borrar();

    // Las claves del fichero: "Al directo" si cada apuesta venía con todas ellas, si no en secuencia.
    std::vector<std::uint8_t> claves;
    for (int c = 0; c < ClavesJuego; ++c)
        if (lectura.AparicionesClave[static_cast<std::size_t>(c)] > 0)
            claves.push_back(static_cast<std::uint8_t>(c));
    const bool alDirecto =
        claves.size() > 1 && leidas.filas() == inicio.filas() * static_cast<std::int64_t>(claves.size());
    TablaApuestas salida(6, r.apuestas.filas());
    for (std::int64_t i = 1; i <= r.apuestas.filas(); ++i)
        for (int k = 1; k <= 5; ++k)
            salida.celda(i, k) = numeros[static_cast<std::size_t>(r.apuestas.celda(i, k) - 1)];
    AsignarClaves(salida, claves, alDirecto ? TipoClave::AlDirecto : TipoClave::Secuencial, aleatorio);

    if (orden.salida.isEmpty()) {
        QByteArray texto;
        AnadirTextoApuestas(salida, 1, salida.filas(), texto);
        QString error;
        if (!EscribirSalidaEstandar(texto, error)) {
            interaccion.error(Mensaje(7) + QStringLiteral(" (No se puede escribir en la salida estándar: ") +
                              error + QLatin1Char(')'));
            return 1;
        }
    } else {
        ProgresoConsola progreso(barra);
        progreso.titulo(QStringLiteral("Guardando ..."));
        const QString fallo = EscribirApuestas(orden.salida, salida, progreso);
        barra.borrar();
        if (!fallo.isEmpty()) {
            interaccion.error(Mensaje(7) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
            return 1;
        }
    }
    EscribirError(barra, QStringLiteral("{\"apuestas\":%1, \"numeros\":%2, \"aciertos\":%3, %4}")
                             .arg(salida.filas())
                             .arg(n)
                             .arg(orden.aciertos)
                             .arg(JsonOptimizacion(r)));
    return 0;
}
