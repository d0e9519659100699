/*
 * Imports an ASCII bets file into the session. LeerFicheroApuestas reads the rows. Their numbers
 * and keys set the session marks, and the player is asked to unify keys when more than one is
 * used. Duplicates are removed with a presence flag per rank. Every five-number combination is
 * then walked in lexicographic order to rebuild SistemaImportado (5 columns) and SistemaReducido
 * (6 columns). Every early exit and any std::exception goes through DejarSinImportar, so
 * CalculoEnCurso is cleared on every path.
 */
#include "ImportarAscii.h"

#include "DialogosFichero.h"
#include "LecturaApuestas.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <exception>

namespace {

// Rows between calls to progreso.ceder() in the duplicate scan and the rebuild.
constexpr std::int64_t CadaCuantasFilas = 10000;

void LimpiarMarcas(Sesion& s) {
    s.numeroMarcado.fill(false);
    s.claveMarcada.fill(false);
}

// Salida sin nada importado: ni tabla, ni marcas, ni nombre de fichero.
void DejarSinImportar(Sesion& s) {
    // An empty 5-column table, the same shape a successful import produces.
    s.SistemaImportado = TablaApuestas(5);
    LimpiarMarcas(s);
    s.NumerosBase.clear();
    s.ficheroAscii.clear();
    s.apuestasIniciales = 0;
    s.apuestasCondicionadas = 0;
    s.CalculoEnCurso = false;
}

} // namespace

// The two lines of the question are joined with CR LF.
QString PreguntaUnificarClaves(int claves) {
    return QStringLiteral("SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.") +
           QStringLiteral("\r\n") + QStringLiteral("La combinación importada tiene ") +
           QString::number(claves) +
           QStringLiteral(" números claves diferentes y serán cambiados todos al número clave 0, ¿ DESEA "
                          "CONTINUAR DE TODAS FORMAS ?");
}

QString AvisoRepetidas(std::int64_t repetidas) {
    return QStringLiteral(
               "AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas") +
           QStringLiteral("\r\n") + QStringLiteral("TOTAL apuestas repetidas: ") + QString::number(repetidas);
}

QString ElegirFicheroAscii(Sesion& s, Interaccion& interaccion) {
    // Filter 1 is forced before every dialog, so the last filter the player chose is not reused
    // here.
    s.IndiceFiltroDialogo = 1;
    return AbrirFicheroDialogo(s, interaccion, FiltrosDialogoAscii(), TituloAbrirAscii());
}

ResultadoImportacion ImportarFicheroAscii(Sesion& s, Interaccion& interaccion, Progreso& progreso) {
    const QString ruta = ElegirFicheroAscii(s, interaccion);
    if (ruta.isEmpty()) return {};
    return ImportarRutaAscii(s, ruta, interaccion, progreso);
}

ResultadoImportacion ImportarRutaAscii(Sesion& s, const QString& ruta, Interaccion& interaccion,
                                       Progreso& progreso) {
    ResultadoImportacion resultado;
    s.CalculoEnCurso = true;
    s.ReiniciarContadoresFiltros();
    LimpiarMarcas(s);
    s.ficheroAscii = ruta;
    s.SistemaImportado = TablaApuestas(5);
    // Lo reducido de un cálculo anterior deja de valer: SistemaReducido se rehace abajo.
    s.apuestasReducidas = 0;

    try {
        ResultadoLectura lectura =
            LeerFicheroApuestas(ruta, progreso, [&s](std::int64_t cuenta) { s.apuestasIniciales = cuenta; });
        if (!lectura.correcto) {
            DejarSinImportar(s);
            interaccion.error(lectura.mensajeError());
            resultado.estado = ResultadoImportacion::Estado::Error;
            return resultado;
        }
        if (lectura.limiteAlcanzado) interaccion.aviso(AvisoLimiteLectura());

        const std::int64_t m = lectura.apuestas();
        s.apuestasIniciales = m;
        if (m == 0) {
            DejarSinImportar(s);
            interaccion.aviso(Mensaje(6));
            resultado.estado = ResultadoImportacion::Estado::SinApuestas;
            return resultado;
        }

        for (int n = 1; n <= NumerosJuego; ++n)
            s.numeroMarcado[n] = lectura.AparicionesNumero[n] > 0;
        int clavesUsadas = 0;
        for (int c = 0; c < ClavesJuego; ++c)
            clavesUsadas += lectura.AparicionesClave[c] > 0 ? 1 : 0;
        // With several keys, the player's Yes marks only key 0, and every other key mark stays
        // cleared by LimpiarMarcas.
        if (clavesUsadas > 1) {
            if (!interaccion.pregunta(PreguntaUnificarClaves(clavesUsadas))) {
                DejarSinImportar(s);
                resultado.estado = ResultadoImportacion::Estado::Rechazado;
                return resultado;
            }
            s.claveMarcada[0] = true;
        } else {
            for (int c = 0; c < ClavesJuego; ++c)
                s.claveMarcada[c] = lectura.AparicionesClave[c] > 0;
        }
        s.NumerosBase = s.LeerNumerosBase();

        // Repetidas: una marca por rango; recorrer los rangos en orden da además el orden lexicográfico.
        progreso.titulo(QStringLiteral("Analizando ..."));
        // One flag per rank. Ranks start at 1, so slot 0 stays unused; the +1 makes room for the
        // last rank.
        std::vector<std::uint8_t> presente(static_cast<std::size_t>(ApuestasJuego) + 1, 0);
        std::int64_t unicas = 0;
        std::int64_t repetidas = 0;
        for (std::int64_t r = 1; r <= m; ++r) {
            if (r % CadaCuantasFilas == 0) progreso.ceder();
            std::uint8_t& marca =
                presente[static_cast<std::size_t>(RangoApuesta(lectura.TablaLectura.fila(r)))];
            // The first time a rank is seen it is kept; later times only raise the duplicate
            // count.
            if (marca) {
                ++repetidas;
            } else {
                marca = 1;
                ++unicas;
            }
        }
        // Only the presence flags are needed from here on.
        lectura.TablaLectura.vaciar();

        s.apuestasIniciales = unicas;
        if (repetidas > 0) interaccion.aviso(AvisoRepetidas(repetidas));

        // Both tables are sized to exactly 'unicas' rows, and the walk writes one row per set
        // flag, so di and dr stay inside them.
        TablaApuestas importado(5, unicas);
        TablaApuestas reducido(6, unicas);
        std::uint8_t* di = importado.datos().data();
        std::uint8_t* dr = reducido.datos().data();
        std::int32_t rango = 0;
        // Each number starts one above the previous one, and 'a' stops at 50 so b..e still fit up
        // to 54.
        for (int a = 1; a <= 50; ++a)
            for (int b = a + 1; b <= 51; ++b)
                for (int c = b + 1; c <= 52; ++c)
                    for (int d = c + 1; d <= 53; ++d) {
                        // The inner loop adds 54 - d ranks, so this yields when that step crosses
                        // a multiple of 10,000. Example: at rango 9998 with d = 50, 9998 / 10000 =
                        // 0 and 10002 / 10000 = 1, so it yields.
                        if (rango / CadaCuantasFilas != (rango + (54 - d)) / CadaCuantasFilas)
                            progreso.ceder();
                        for (int e = d + 1; e <= 54; ++e) {
                            // rango is incremented before it is tested, so the first combination
                            // is rank 1, matching the unused slot 0.
                            if (!presente[static_cast<std::size_t>(++rango)]) continue;
                            const std::uint8_t fila[5] = {
                                static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                                static_cast<std::uint8_t>(e)};
                            for (int k = 0; k < 5; ++k)
                                di[k] = dr[k] = fila[k];
                            // The reduced table's sixth column starts at 0 for every row.
                            dr[5] = 0;
                            di += 5;
                            dr += 6;
                        }
                    }
        s.SistemaImportado = std::move(importado);
        s.SistemaReducido = std::move(reducido);

        // No filter has run yet, so every unique bet counts as having passed.
        s.apuestasCondicionadas = s.apuestasIniciales;
        s.CalculoEnCurso = false;
        resultado.estado = ResultadoImportacion::Estado::Importado;
        resultado.apuestas = unicas;
        resultado.repetidas = repetidas;
        return resultado;
    } catch (const std::exception& e) {
        DejarSinImportar(s);
        interaccion.error(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what()));
        resultado.estado = ResultadoImportacion::Estado::Error;
        return resultado;
    }
}
