#include "OptimizacionSesion.h"

#include "Sesion.h"
#include "reduccion/AsignarClaves.h"
#include "reduccion/Biblioteca.h"
#include "reduccion/Reduccion.h"

#include <algorithm>

bool SePuedeOptimizar(const Sesion& s) {
    const int n = static_cast<int>(s.NumerosBase.size());
    // Las entradas tienen que ser las de la reducción: si el jugador cambió algo, el problema ya es otro.
    return s.reducidasDeReduccion && s.selloEntradas() == s.selloDeLaReduccion && !s.CalculoEnCurso &&
           n >= 5 && s.apuestasReducidas > 0 && s.SistemaCondicionado.filas() > 0 &&
           s.SistemaReducido.filas() >= s.apuestasReducidas && s.opciones.tipo > 0;
}

OpcionesOptimizacion OpcionesDeSesion(const Sesion& s) {
    const ParametrosReduccion p = LeerParametros(s.opciones);
    OpcionesOptimizacion o;
    o.tipo = p.tipo;
    o.maximizarCobertura = p.modoNumeroApuestas || p.exactas;
    const std::int64_t c = s.SistemaCondicionado.filas();
    // La reducción para cuando cubiertas·100/c llega a p: hacen falta ⌈p·c/100⌉.
    if (p.porcentaje < 100) o.requeridas = (std::max(p.porcentaje, 0) * c + 99) / 100;
    return o;
}

TablaApuestas InicioDeSesion(const Sesion& s) {
    const auto& base = s.NumerosBase;
    // Las primeras apuestasReducidas filas son las apuestas distintas ("Al directo" las repite por
    // clave detrás), pasadas a forma índice.
    std::uint8_t posicion[55] = {};
    for (std::size_t i = 0; i < base.size(); ++i)
        posicion[base[i]] = static_cast<std::uint8_t>(i + 1);
    const std::int64_t filas = std::min(s.apuestasReducidas, s.SistemaReducido.filas());
    TablaApuestas inicio(5, filas);
    for (std::int64_t i = 1; i <= filas; ++i)
        for (int k = 1; k <= 5; ++k)
            inicio.celda(i, k) = posicion[std::min<int>(s.SistemaReducido.celda(i, k), 54)];
    return inicio;
}

std::int64_t CubiertasDeSesion(const Sesion& s) {
    return ContarCubiertas(s.SistemaCondicionado, static_cast<int>(s.NumerosBase.size()), InicioDeSesion(s),
                           LeerParametros(s.opciones).tipo);
}

ResultadoOptimizacion OptimizarSesion(Sesion& s, double segundos, std::int64_t pasos,
                                      ObservadorOptimizacion& observador) {
    OpcionesOptimizacion o = OpcionesDeSesion(s);
    o.segundos = segundos;
    o.pasos = pasos;
    const auto& base = s.NumerosBase;
    const TablaApuestas inicio = InicioDeSesion(s);

    // CalculoEnCurso impide cerrar el programa a mitad; se baja también si la búsqueda falla.
    struct EnCurso {
        Sesion& s;
        explicit EnCurso(Sesion& sesion) : s(sesion) { s.CalculoEnCurso = true; }
        ~EnCurso() { s.CalculoEnCurso = false; }
    };
    ResultadoOptimizacion r;
    {
        const EnCurso enCurso(s);
        r = OptimizarDesdeBiblioteca(s.SistemaCondicionado, static_cast<int>(base.size()), inicio, o,
                                     s.aleatorio, observador);
    }
    if (!r.mejorada) return r;

    TablaApuestas reducido(6, r.apuestas.filas());
    for (std::int64_t i = 1; i <= r.apuestas.filas(); ++i)
        for (int k = 1; k <= 5; ++k)
            reducido.celda(i, k) = base[static_cast<std::size_t>(r.apuestas.celda(i, k) - 1)];
    s.SistemaReducido = std::move(reducido);
    s.apuestasReducidas = s.SistemaReducido.filas();
    const TipoClave tipo =
        s.origen == OrigenBase::DesdeFichero ? TipoClave::Secuencial : s.opciones.tipoClave;
    AsignarClaves(s.SistemaReducido, s.ClavesBase(), tipo, s.aleatorio);
    s.BaseGuardada = false;
    return r;
}
