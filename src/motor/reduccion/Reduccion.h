// Motor de reducción: del sistema condicionado a un sistema reducido que garantiza 5, 4, 3 o 2
// aciertos, con la familia voraz (por cuentas de cobertura) o el primer ajuste, ciclos en órdenes
// barajados y, si se pide, el ajuste a número exacto de apuestas.
#pragma once

#include "ObservadorReduccion.h"
#include "OpcionesReduccion.h"
#include "nucleo/TablaApuestas.h"

#include <QString>
#include <cstdint>
#include <vector>

class Aleatorio;
class Vecindario;

// Valor entero de un texto como lo lee el panel: espacios, signo y cifras iniciales; 0 si no hay.
std::int64_t ValorTexto(const QString& texto);

// Corrige los textos de las opciones antes de reducir: porcentaje vacío o > 100 pasa a "100"; número de
// apuestas vacío o <= 0 pasa a "1".
void NormalizarOpciones(OpcionesReduccion& opciones);

// Opciones ya leídas como números.
struct ParametrosReduccion {
    int tipo = 0;                    // 0..3
    int porcentaje = 100;            // p
    std::int32_t numeroApuestas = 1; // N
    bool modoNumeroApuestas = false;
    bool ciclos = false;
    bool aleatorio = false;
    bool exactas = false;
};
ParametrosReduccion LeerParametros(const OpcionesReduccion& opciones);

enum class FamiliaReduccion { Voraz, PrimerAjuste, PrimerAjustePorcentaje };
// Qué algoritmo corresponde a n números marcados con estos parámetros.
FamiliaReduccion ElegirFamilia(int n, const ParametrosReduccion& p);

class Reduccion {
  public:
    // 'condicionado' en forma índice (posiciones 1..n de 'numerosBase'). Las opciones se corrigen en su
    // sitio con NormalizarOpciones, así que la sesión ve los mismos textos que el panel.
    Reduccion(const TablaApuestas& condicionado, const std::vector<std::uint8_t>& numerosBase,
              bool sistemaCompleto, OpcionesReduccion& opciones, Aleatorio& aleatorio,
              ObservadorReduccion& observador);
    ~Reduccion();

    // Toda la reducción: preparación, algoritmo y, si procede, el ajuste a número exacto.
    void ejecutar();

    // Resultado: el mejor ciclo completado (forma número, clave 0); vacío si no acabó ninguno.
    const TablaApuestas& sistemaReducido() const { return reducido_; }
    TablaApuestas tomarSistemaReducido() { return std::move(reducido_); }
    std::int64_t apuestasReducidas() const { return reducido_.filas(); }
    std::int64_t cicloActual() const { return ciclo_; }
    std::int64_t cicloMejor() const { return cicloMejor_; }
    bool detenida() const { return detenida_; }
    const ParametrosReduccion& parametros() const { return par_; }

  private:
    void voraz();
    void primerAjuste();
    void primerAjustePorcentaje();

    void barajar();
    void registrar(const std::vector<std::int32_t>& elegidas, std::int64_t ciclo);
    void barra(int valor);
    void barraVacia();
    bool ceder();
    void terminarCiclo();
    std::int64_t tamanoVecindad(int cambios) const;

    const TablaApuestas& condicionado_;
    const std::vector<std::uint8_t>& base_;
    bool completo_;
    OpcionesReduccion& opciones_;
    Aleatorio& aleatorio_;
    ObservadorReduccion& obs_;

    ParametrosReduccion par_;
    int n_ = 0;
    std::int32_t c_ = 0;
    std::vector<std::int32_t> orden_; // OrdenApuestas, filas 0..c−1
    std::int64_t ciclo_ = 0;          // CicloActual
    std::int64_t mejorCuenta_ = 0;    // MejorReduccion
    std::int64_t cicloMejor_ = 0;
    TablaApuestas reducido_{6};
    bool hayResultado_ = false;
    bool detenida_ = false;
    int ultimaBarra_ = -1;
};
