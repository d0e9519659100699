// El sello de las entradas de "Calcular": cualquier cambio de números, claves, origen, filtros
// encendidos o sus ajustes, u opciones de reducción apaga "Optimizar" (ya no optimizaría el sistema
// condicionado de ahora) y dejarlo todo como estaba lo vuelve a encender, porque las apuestas vuelven a ser
// de esa reducción.
#include "Entorno.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"

#include <QTest>
#include <functional>

using Cambio = std::function<void(Sesion&)>;
Q_DECLARE_METATYPE(Cambio)

class tst_selloEntradas : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    ProgresoNulo progreso;

  private Q_SLOTS:
    void cambiarUnaEntrada_data() {
        QTest::addColumn<Cambio>("cambio");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("encender Sumas apaga Optimizar")
            << Cambio([](Sesion& s) { s.filtroEncendido[FiltroSumas] = true; }) << false;
        QTest::newRow("apagar Pares e Impares lo apaga")
            << Cambio([](Sesion& s) { s.filtroEncendido[FiltroParesImpares] = false; }) << false;
        QTest::newRow("cambiar un ajuste de un filtro encendido lo apaga")
            << Cambio([](Sesion& s) { s.ajustesFiltros.ParesActivos[2] = 0; }) << false;
        QTest::newRow("los ajustes de un filtro apagado no cuentan")
            << Cambio([](Sesion& s) { s.ajustesFiltros.Decenas[0][1] = 1; }) << true;
        QTest::newRow("marcar otro número lo apaga")
            << Cambio([](Sesion& s) { s.numeroMarcado[40] = true; }) << false;
        QTest::newRow("marcar otra clave lo apaga")
            << Cambio([](Sesion& s) { s.claveMarcada[5] = true; }) << false;
        QTest::newRow("pasar a Desde fichero lo apaga")
            << Cambio([](Sesion& s) { s.origen = OrigenBase::DesdeFichero; }) << false;
        QTest::newRow("cambiar el tipo de reducción lo apaga")
            << Cambio([](Sesion& s) { s.opciones.tipo = 2; }) << false;
        QTest::newRow("cambiar el porcentaje lo apaga")
            << Cambio([](Sesion& s) { s.opciones.porcentaje = QStringLiteral("95"); }) << false;
        QTest::newRow("el bloque de grupos que enseña su ventana no cuenta")
            << Cambio([](Sesion& s) { s.ajustesFiltros.BloqueGrupos = 3; }) << true;
    }
    void cambiarUnaEntrada() {
        QFETCH(Cambio, cambio);
        QFETCH(bool, sigue);
        Sesion s;
        for (int v = 1; v <= 11; ++v)
            s.numeroMarcado[static_cast<std::size_t>(v * 3)] = true;
        s.claveMarcada[2] = true;
        s.opciones.tipo = 1;
        s.opciones.ciclos = false;
        // Pares e Impares encendido dejando pasar todas las cuentas.
        s.filtroEncendido[FiltroParesImpares] = true;
        s.ajustesFiltros.ParesActivos.fill(1);
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QVERIFY(SePuedeOptimizar(s));

        const Sesion antes = s;
        cambio(s);
        QCOMPARE(SePuedeOptimizar(s), sigue);
        // Como estaba: las apuestas vuelven a ser las de esa reducción.
        s = antes;
        QVERIFY(SePuedeOptimizar(s));
    }

    // Desde fichero, importar otras apuestas (aunque sean tantas como antes) cambia el sello.
    void otrasApuestasImportadas() {
        Sesion s;
        s.origen = OrigenBase::DesdeFichero;
        s.SistemaImportado = TablaApuestas(5, 2);
        const SelloEntradas sello = s.selloEntradas();
        s.SistemaImportado.celda(2, 5) = 9;
        QVERIFY(!(s.selloEntradas() == sello));
    }
};

QTEST_GUILESS_MAIN(tst_selloEntradas)
#include "tst_selloEntradas.moc"
