/*
 * Runs a whole "Calcular". It checks the marks, builds the full or imported system in index form,
 * filters it and compacts what remains into SistemaCondicionado. It then either reduces that
 * system through the session's own Reduccion or copies it unchanged into number form. Finally it
 * assigns keys. The steps report through EtapasCalculo, so a caller can swap the reduction stage,
 * and reductions report through an observer that ties a Progreso to cycle and time limits. Each
 * outcome returns a ResultadoCalculo, and any std::exception becomes an Error result rather than
 * escaping.
 */
#include "Calculo.h"

#include "Sesion.h"
#include "filtros/PasadaFiltros.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "reduccion/AsignarClaves.h"
#include "reduccion/ObservadorReduccion.h"
#include "reduccion/Reduccion.h"

#include <exception>
#include <new>

QString AvisoSinClave() {
    return QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 1 NUMERO CLAVE");
}

QString ErrorNumeroExacto() {
    return QStringLiteral("ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS Y DICHO NUMERO SUPERA EL "
                          "SISTEMA CONDICIONADO GENERADO, CAMBIE EL NUMERO");
}

// Compares the percentage as text, so only the exact string "100" with tipo 0 and without
// number-of-bets mode skips the reduction.
bool HayQueReducir(const Sesion& s) {
    return s.opciones.porcentaje != QStringLiteral("100") || s.opciones.tipo != 0 ||
           s.opciones.modoNumeroApuestas;
}

namespace {

// SistemaReducido en forma número a partir de una tabla en forma índice, con la clave a 0.
void PasarAFormaNumero(const TablaApuestas& indices, const std::vector<std::uint8_t>& base,
                       TablaApuestas& numeros) {
    // Each 5-column index row becomes a 6-column number row through base[index−1], with the key
    // column set to 0; e.g. base {3,7,12,20,33,41} and row 1 2 3 4 6 give 3 7 12 20 41 0. Indices
    // must lie in 1..base.size().
    const std::int64_t filas = indices.filas();
    numeros = TablaApuestas(6, filas);
    const std::uint8_t* o = indices.datos().data();
    std::uint8_t* d = numeros.datos().data();
    for (std::int64_t i = 0; i < filas; ++i, o += 5, d += 6) {
        for (int c = 0; c < 5; ++c)
            d[c] = base[o[c] - 1];
        d[5] = 0;
    }
}

// SistemaImportado (forma número) a forma índice sobre NumerosBase.
TablaApuestas PasarAFormaIndice(const TablaApuestas& importado, const std::vector<std::uint8_t>& base) {
    // Inverts the base: posicion[number] is its 1-based place in base, and numbers outside the
    // base stay 0; e.g. base {3,7,…} gives posicion[7]=2.
    std::uint8_t posicion[NumerosJuego + 1] = {};
    for (std::size_t i = 0; i < base.size(); ++i)
        posicion[base[i]] = static_cast<std::uint8_t>(i + 1);
    TablaApuestas indices(5, importado.filas());
    const std::uint8_t* o = importado.datos().data();
    std::uint8_t* d = indices.datos().data();
    // The imported table may have more than 5 columns, such as a key column, so the row step uses
    // its own width and only the first 5 cells are converted.
    const int columnasOrigen = importado.columnas();
    for (std::int64_t i = 0; i < importado.filas(); ++i, o += columnasOrigen, d += 5)
        for (int c = 0; c < 5; ++c)
            d[c] = posicion[o[c]];
    return indices;
}

ResultadoCalculo Rechazo(TipoMensaje tipo, const QString& texto) {
    ResultadoCalculo r;
    r.estado = ResultadoCalculo::Estado::Rechazado;
    r.tipo = tipo;
    r.mensaje = texto;
    return r;
}

} // namespace

namespace {

// Observador con límites que pasa además la barra y la cesión a un Progreso cualquiera.
class ObservadorDeProgreso : public ObservadorLimitado {
  public:
    ObservadorDeProgreso(Progreso& progreso, std::int64_t ciclosMax, double segundosMax)
        : ObservadorLimitado(ciclosMax, segundosMax), progreso_(progreso) {}
    // A cancel from the Progreso raises the inherited Detener flag first, so a user stop and the
    // cycle or time limits end the reduction through the same check.
    bool ceder() override {
        if (progreso_.ceder()) Detener = true;
        return ObservadorLimitado::ceder();
    }
    void titulo(const QString& texto) override { progreso_.titulo(texto); }
    void porcentaje(int valor) override { progreso_.porcentaje(valor); }

  private:
    Progreso& progreso_;
};

} // namespace

// Writes the session's reduced table and count from a single reduction run; the count comes from
// the rows of the moved table, which is empty if no cycle finished.
ResultadoReduccion ReducirSesion(Sesion& s, ObservadorReduccion& observador) {
    Reduccion reduccion(s.SistemaCondicionado, s.NumerosBase, s.SistemaCompleto, s.opciones, s.aleatorio,
                        observador);
    reduccion.ejecutar();
    // Moves the table out of the Reduccion; the local object is not read for it again, only for
    // its cycle counters.
    s.SistemaReducido = reduccion.tomarSistemaReducido();
    s.apuestasReducidas = s.SistemaReducido.filas();
    ResultadoReduccion r;
    r.ciclos = reduccion.cicloActual();
    r.cicloMejor = reduccion.cicloMejor();
    r.detenida = reduccion.detenida();
    return r;
}

void EtapasCalculo::reducir(Sesion& s, Progreso& progreso) {
    // With the defaults this stop happens after 50 cycles or 60 seconds; the observer lives only
    // while this reduction runs.
    ObservadorDeProgreso observador(progreso, ciclosMax, segundosMax);
    ultimaReduccion = ReducirSesion(s, observador);
}

ResultadoCalculo Calcular(Sesion& s, Progreso& progreso) {
    EtapasCalculo etapas;
    return Calcular(s, progreso, etapas);
}

ResultadoCalculo Calcular(Sesion& s, Progreso& progreso, EtapasCalculo& etapas) {
    const int n = s.numerosMarcados();
    // Both checks come before any session state changes, so a rejected call leaves the session as
    // it was.
    if (n < 5) return Rechazo(TipoMensaje::Aviso, Mensaje(9));
    if (s.clavesMarcadas() == 0) return Rechazo(TipoMensaje::Aviso, AvisoSinClave());

    // From here every return clears CalculoEnCurso again, including the rejections and the
    // exception path.
    s.CalculoEnCurso = true;
    s.BaseGuardada = false;
    s.ReiniciarContadores();
    ResultadoCalculo resultado;
    try {
        s.NumerosBase = s.LeerNumerosBase();
        s.ReiniciarContadoresFiltros();
        etapas.iniciado(s);
        progreso.titulo(QStringLiteral("Analizando ..."));
        progreso.ceder();

        TablaApuestas sistema;
        // Starting from scratch builds all C(n,5) bets; otherwise the imported bets are renumbered
        // as positions in NumerosBase.
        if (s.origen == OrigenBase::DesdeCero)
            GenerarSistemaTotal(n, sistema, &progreso);
        else
            sistema = PasarAFormaIndice(s.SistemaImportado, s.NumerosBase);
        const std::int64_t filas = sistema.filas();
        // One flag per row, which PasadaFiltros sets for each row it removes; its total is the
        // count of removed rows.
        std::vector<std::uint8_t> eliminadas(static_cast<std::size_t>(filas), 0);
        const std::int32_t eliminadasTotal =
            PasadaFiltros(sistema, s.NumerosBase, s.ajustesFiltros, s.filtroEncendido, eliminadas,
                          s.EliminadasPorFiltro, progreso);
        // Only a from-scratch system with nothing filtered is complete. In that case the greedy
        // reduction gives every row the same coverage by formula instead of scanning neighbours.
        s.SistemaCompleto = s.origen == OrigenBase::DesdeCero && eliminadasTotal == 0;

        const std::int64_t condicionadas = filas - eliminadasTotal;
        s.apuestasCondicionadas = condicionadas;
        s.contadorFiltroVisible = s.filtroEncendido;
        etapas.filtrado(s);

        if (condicionadas == 0) {
            s.CalculoEnCurso = false;
            return Rechazo(TipoMensaje::Error, Mensaje(12));
        }
        // The count comes from the option text; text that does not parse reads as 0 and so never
        // triggers this rejection.
        if (s.opciones.apuestasExactas && condicionadas < s.opciones.numeroApuestas.trimmed().toLongLong()) {
            s.CalculoEnCurso = false;
            ResultadoCalculo r = Rechazo(TipoMensaje::Error, ErrorNumeroExacto());
            r.focoNumeroApuestas = true;
            return r;
        }

        // Compactación: las filas que quedan, en su orden, renumeradas desde 1.
        TablaApuestas condicionado = CompactarSistema(sistema, eliminadas, condicionadas);
        // Frees the full table before the reduction, which may need a lot of memory.
        sistema.vaciar();
        s.SistemaCondicionado = std::move(condicionado);

        if (HayQueReducir(s)) {
            resultado.huboReduccion = true;
            etapas.reducir(s, progreso);
            // These two values record that the reduced bets came from a reduction with these
            // entries; SePuedeOptimizar later compares them.
            s.reducidasDeReduccion = s.apuestasReducidas > 0;
            s.selloDeLaReduccion = s.selloEntradas();
        } else {
            PasarAFormaNumero(s.SistemaCondicionado, s.NumerosBase, s.SistemaReducido);
            s.apuestasReducidas = condicionadas;
        }

        // Keys are assigned only when there are bets, since a stopped reduction can leave the
        // table empty.
        if (s.apuestasReducidas > 0) {
            // Con base de fichero el multiplicador es 1: las claves van siempre en secuencia.
            const TipoClave tipo =
                s.origen == OrigenBase::DesdeFichero ? TipoClave::Secuencial : s.opciones.tipoClave;
            AsignarClaves(s.SistemaReducido, s.ClavesBase(), tipo, s.aleatorio);
        }
    } catch (const std::exception& e) {
        s.apuestasCondicionadas = 0;
        s.apuestasReducidas = 0;
        s.CalculoEnCurso = false;
        resultado.estado = ResultadoCalculo::Estado::Error;
        resultado.tipo = TipoMensaje::Error;
        resultado.mensaje = QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what());
        return resultado;
    }
    s.CalculoEnCurso = false;
    return resultado;
}
