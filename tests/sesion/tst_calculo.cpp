/*
 * Tests Calcular and HayQueReducir on a Sesion built by hand with numbers and keys marked.
 * Rejected inputs must leave the session as it was, while accepted ones fill the initial,
 * conditioned and reduced counts and tables. The cases cover a single bet, the full 54-number
 * game, the key multiplier, filters that remove every bet and an exact bet count above the
 * conditioned size. Every Calcular call shares the same ProgresoNulo member.
 */
#include "Entorno.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"

#include <QTest>

namespace {
// Only sets flags to true; it never clears marks already present in the session.
void Marcar(Sesion& s, std::initializer_list<int> numeros, std::initializer_list<int> claves) {
    for (int n : numeros)
        s.numeroMarcado[n] = true;
    for (int c : claves)
        s.claveMarcada[c] = true;
}
} // namespace

class tst_calculo : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    ProgresoNulo progreso;

  private Q_SLOTS:
    void rechazos_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<int>("claves");
        QTest::addColumn<QString>("mensaje");
        // Four numbers and no numbers get the same message 9, while six numbers without a key get
        // the missing-key warning.
        QTest::newRow("cuatro números") << 4 << 1 << Mensaje(9);
        QTest::newRow("ningún número") << 0 << 0 << Mensaje(9);
        QTest::newRow("sin número clave") << 6 << 0 << AvisoSinClave();
    }
    // Un rechazo no cambia nada de la sesión.
    void rechazos() {
        QFETCH(int, numeros);
        QFETCH(int, claves);
        QFETCH(QString, mensaje);
        Sesion s;
        // Numbers are marked from 1 and keys from index 0, so claves = 1 marks key 0.
        for (int n = 1; n <= numeros; ++n)
            s.numeroMarcado[n] = true;
        for (int c = 0; c < claves; ++c)
            s.claveMarcada[c] = true;
        // A value set before the call, so the test can check that a rejection leaves the reduced
        // count untouched.
        s.apuestasReducidas = 7;
        const ResultadoCalculo r = Calcular(s, progreso);
        QCOMPARE(r.estado, ResultadoCalculo::Estado::Rechazado);
        QCOMPARE(r.tipo, TipoMensaje::Aviso);
        QCOMPARE(r.mensaje, mensaje);
        // After a rejection BaseGuardada is true, whereas a successful calculation leaves it false
        // (see cincoNumerosYUnaClave).
        QVERIFY(s.BaseGuardada);
        QVERIFY(!s.CalculoEnCurso);
        QCOMPARE(s.apuestasReducidas, std::int64_t(7));
    }

    void cincoNumerosYUnaClave() {
        Sesion s;
        Marcar(s, {3, 14, 25, 36, 47}, {6});
        const ResultadoCalculo r = Calcular(s, progreso);
        QCOMPARE(r.estado, ResultadoCalculo::Estado::Hecho);
        QVERIFY(!r.huboReduccion);
        QCOMPARE(s.apuestasIniciales, std::int64_t(1));
        QCOMPARE(s.apuestasCondicionadas, std::int64_t(1));
        QCOMPARE(s.apuestasReducidas, std::int64_t(1));
        // The reduced row holds the five marked numbers followed by the key 6.
        QCOMPARE(s.SistemaReducido.datos(), (std::vector<std::uint8_t>{3, 14, 25, 36, 47, 6}));
        // The conditioned table stores positions 1..5 within the base rather than the marked
        // numbers themselves.
        QCOMPARE(s.SistemaCondicionado.datos(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
        QVERIFY(s.SistemaCompleto);
        QVERIFY(!s.BaseGuardada);
        QVERIFY(!s.CalculoEnCurso);
    }

    void sistemaCompletoDe54() {
        Sesion s;
        for (int n = 1; n <= 54; ++n)
            s.numeroMarcado[n] = true;
        s.claveMarcada[0] = true;
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QCOMPARE(s.apuestasCondicionadas, std::int64_t(ApuestasJuego));
        QCOMPARE(s.apuestasReducidas, std::int64_t(ApuestasJuego));
        QVERIFY(s.SistemaCompleto);
        // Rows are 1-based, so fila(ApuestasJuego) is the last one: 50..54 with key 0 in the sixth
        // column.
        const std::uint8_t* ultima = s.SistemaReducido.fila(ApuestasJuego);
        QCOMPARE(std::vector<std::uint8_t>(ultima, ultima + 6),
                 (std::vector<std::uint8_t>{50, 51, 52, 53, 54, 0}));
    }

    void hayQueReducir_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<bool>("modoNumero");
        QTest::addColumn<bool>("reduce");
        // Per the row names, tipo 0 stands for 5 (n) and tipo 1 for 4 (n-1). Only 5 at exactly the
        // text "100", outside bet-count mode, avoids reducing; "0100" reduces because the
        // comparison is on the text.
        QTest::newRow("5 (n) al 100 % no reduce") << 0 << "100" << false << false;
        QTest::newRow("4 (n-1) al 100 % reduce") << 1 << "100" << false << true;
        QTest::newRow("5 (n) al 99 % reduce") << 0 << "99" << false << true;
        QTest::newRow("5 (n) con 0100 reduce (el texto no es 100)") << 0 << "0100" << false << true;
        QTest::newRow("5 (n) en modo número de apuestas reduce") << 0 << "100" << true << true;
    }
    void hayQueReducir() {
        QFETCH(int, tipo);
        QFETCH(QString, porcentaje);
        QFETCH(bool, modoNumero);
        QFETCH(bool, reduce);
        Sesion s;
        s.opciones.tipo = tipo;
        s.opciones.porcentaje = porcentaje;
        s.opciones.modoNumeroApuestas = modoNumero;
        QCOMPARE(HayQueReducir(s), reduce);
    }

    void multiplicadores_data() {
        QTest::addColumn<int>("tipoClave");
        QTest::addColumn<bool>("desdeFichero");
        QTest::addColumn<int>("multiplicador");
        // Only tipoClave 0 multiplies by the three marked keys. Tipos 1 and 2, and any base read
        // from a file, keep a multiplier of 1.
        QTest::newRow("tres claves al directo") << 0 << false << 3;
        QTest::newRow("tres claves aleatorias") << 1 << false << 1;
        QTest::newRow("tres claves secuenciales") << 2 << false << 1;
        QTest::newRow("base de fichero") << 0 << true << 1;
    }
    void multiplicadores() {
        QFETCH(int, tipoClave);
        QFETCH(bool, desdeFichero);
        QFETCH(int, multiplicador);
        Sesion s;
        Marcar(s, {1, 2, 3, 4, 5, 6}, {1, 4, 8});
        s.opciones.tipoClave = static_cast<TipoClave>(tipoClave);
        if (desdeFichero) {
            s.origen = OrigenBase::DesdeFichero;
            // Two imported bets of five numbers, which become the two conditioned bets checked
            // below.
            const std::uint8_t apuestas[] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 6};
            s.SistemaImportado.datos().assign(std::begin(apuestas), std::end(apuestas));
        }
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QCOMPARE(s.multiplicadorClave(), multiplicador);
        // The reduced table holds every bet times the multiplier, so its row count equals
        // totalReducidas().
        QCOMPARE(s.totalReducidas(), s.apuestasReducidas * multiplicador);
        QCOMPARE(s.SistemaReducido.filas(), s.totalReducidas());
        QCOMPARE(s.SistemaCompleto, !desdeFichero);
        // Six marked numbers give six initial bets in both origins, but a file base conditions
        // only its own two imported rows.
        QCOMPARE(s.apuestasIniciales, std::int64_t(6));
        QCOMPARE(s.apuestasCondicionadas, desdeFichero ? std::int64_t(2) : std::int64_t(6));
    }

    // Los filtros lo quitan todo: error 12, y las tablas del cálculo anterior se conservan.
    void ningunaApuestaTrasLosFiltros() {
        Sesion s;
        Marcar(s, {1, 2, 3, 4, 5, 6}, {2});
        // A first successful run leaves tables behind, so the later rejection can be checked
        // against them.
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        const TablaApuestas condicionadoAnterior = s.SistemaCondicionado;
        const TablaApuestas reducidoAnterior = s.SistemaReducido;
        s.filtroEncendido[FiltroParesImpares] = true;
        s.ajustesFiltros.ParesActivos[5] = 1; // cinco pares: imposible con 1..6
        s.filtroEncendido[FiltroSumas] = true;
        // A sum window of exactly 15, which no bet reaches because the even/odd filter has already
        // removed all six.
        s.ajustesFiltros.SumaMinima[0] = 15;
        s.ajustesFiltros.SumaMaxima[0] = 15;
        const ResultadoCalculo r = Calcular(s, progreso);
        QCOMPARE(r.estado, ResultadoCalculo::Estado::Rechazado);
        QCOMPARE(r.tipo, TipoMensaje::Error);
        QCOMPARE(r.mensaje, Mensaje(12));
        QCOMPARE(s.apuestasCondicionadas, std::int64_t(0));
        QCOMPARE(s.apuestasReducidas, std::int64_t(0));
        // The even/odd filter removes all six bets, leaving none for the sum filter to count. Its
        // counter is still shown because it is switched on, unlike the decades filter, which is
        // off.
        QCOMPARE(s.EliminadasPorFiltro[FiltroParesImpares], 6);
        QCOMPARE(s.EliminadasPorFiltro[FiltroSumas], 0);
        QVERIFY(s.contadorFiltroVisible[FiltroSumas]);
        QVERIFY(!s.contadorFiltroVisible[FiltroDecenas]);
        QVERIFY(!s.SistemaCompleto);
        // The rejection restores nothing and overwrites nothing: the tables equal the copies taken
        // after the first run.
        QCOMPARE(s.SistemaCondicionado, condicionadoAnterior);
        QCOMPARE(s.SistemaReducido, reducidoAnterior);
        QVERIFY(!s.CalculoEnCurso);
    }

    // Six numbers condition to six bets, so asking for exactly seven must be rejected.
    void numeroExactoMayorQueElCondicionado() {
        Sesion s;
        Marcar(s, {1, 2, 3, 4, 5, 6}, {2});
        s.opciones.modoNumeroApuestas = true;
        s.opciones.apuestasExactas = true;
        s.opciones.numeroApuestas = QStringLiteral("7");
        const ResultadoCalculo r = Calcular(s, progreso);
        QCOMPARE(r.estado, ResultadoCalculo::Estado::Rechazado);
        QCOMPARE(r.mensaje, ErrorNumeroExacto());
        // The result asks for focus on the bet-count field, the input that caused the rejection.
        QVERIFY(r.focoNumeroApuestas);
        QVERIFY(!s.CalculoEnCurso);
        // The conditioned count was already computed before the rejection and stays in the
        // session.
        QCOMPARE(s.apuestasCondicionadas, std::int64_t(6));
    }
};

QTEST_GUILESS_MAIN(tst_calculo)
#include "tst_calculo.moc"
