// La biblioteca de diseños: cada diseño que lleva el programa cubre su sistema completo (contado
// también aparte, por vecindades), el cargador rechaza lo que no cubre o está mal escrito, y "Optimizar"
// parte del diseño, puesto sobre los números del jugador, cuando tiene menos apuestas.
#include "Entorno.h"
#include "disenos/Biblioteca.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Progreso.h"
#include "reduccion/OpcionesReduccion.h"
#include "sesion/Calculo.h"
#include "sesion/OptimizacionSesion.h"
#include "sesion/Sesion.h"

#include <QTest>

namespace {

class SinParar : public ObservadorOptimizacion {
  public:
    bool ceder() override { return false; }
};

TablaApuestas Total(int n) {
    TablaApuestas t;
    GenerarSistemaTotal(n, t);
    return t;
}

// La línea "1 10 ..." de un texto hecho con el voraz.
QByteArray TextoDiez() {
    return LineaDiseno({1, 10, VorazSistemaCompleto(1, 10), {}, {}}) + '\n';
}

} // namespace

class tst_biblioteca : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void cadaDisenoCubre_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("n");
        for (int tipo = 1; tipo <= 3; ++tipo)
            for (int n = MinimoBiblioteca(tipo); n <= MaximoBiblioteca(tipo); ++n)
                QTest::addRow("«%s» con %d números", qPrintable(TextoTipoReduccion(tipo)), n) << tipo << n;
    }
    // Toda entrada pedida tiene diseño, no baja de la cota y cubre contando por vecindades.
    void cadaDisenoCubre() {
        QFETCH(int, tipo);
        QFETCH(int, n);
        const std::optional<TablaApuestas> d = DisenoDeBiblioteca(tipo, n);
        QVERIFY(d.has_value());
        QVERIFY(d->filas() >= CotaConteo(tipo, n));
        QCOMPARE(ContarCubiertas(Total(n), n, *d, tipo), Binomial(n, 5));
    }

    void lineaDeIdaYVuelta() {
        const TablaApuestas voraz = VorazSistemaCompleto(2, 12);
        const LecturaBiblioteca l =
            LeerBiblioteca("# comentario\n" + LineaDiseno({2, 12, voraz, {}, {}}) + "\n");
        QCOMPARE(l.otras, QList<QByteArray>{"# comentario"});
        QCOMPARE(l.disenos.size(), std::size_t(1));
        QCOMPARE(l.disenos[0].apuestas.filas(), voraz.filas());
        QCOMPARE(DescubiertasSistemaCompleto(l.disenos[0].apuestas, 12, 2), std::int64_t(0));
    }

    void cargadorRechaza_data() {
        QTest::addColumn<QByteArray>("texto");
        const QByteArray bueno = TextoDiez();
        QTest::newRow("el diseño bueno se acepta") << bueno;
        // Sin su primera apuesta ya no cubre.
        TablaApuestas menos = VorazSistemaCompleto(1, 10);
        menos.datos().erase(menos.datos().begin(), menos.datos().begin() + 5);
        QTest::newRow("un diseño al que le falta una apuesta no cubre")
            << LineaDiseno({1, 10, menos, {}, {}});
        QByteArray cuenta = bueno;
        cuenta.replace("1 10 21 ", "1 10 22 ");
        QTest::newRow("la cuenta no coincide con las apuestas") << cuenta;
        QByteArray cifra = bueno;
        cifra[8] = '!';
        QTest::newRow("una cifra que no es de base 36") << cifra;
        QTest::newRow("un rango fuera del sistema") << QByteArray("1 10 1 zz\n");
        QTest::newRow("una cuenta enorme") << QByteArray("1 10 4611686018427387904 00\n");
        QTest::newRow("otro tipo") << QByteArray(bueno).replace(0, 1, "2");
    }
    void cargadorRechaza() {
        QFETCH(QByteArray, texto);
        const bool bueno = QByteArray(QTest::currentDataTag()).startsWith("el diseño bueno");
        QCOMPARE(DisenoVerificado(texto, 1, 10).has_value(), bueno);
    }

    // make biblioteca escribe con esto: solo un diseño más pequeño y que cubre entra, y las líneas que no
    // son diseños se quedan.
    void sustituirSoloPorUnoMasPequeno() {
        const QByteArray texto = "# comentario\nlínea que no es un diseño\n" + TextoDiez();
        const TablaApuestas mejor = *DisenoDeBiblioteca(1, 10);
        QVERIFY(mejor.filas() < 21);
        const std::optional<QByteArray> nuevo = TextoConDiseno(texto, {1, 10, mejor, {}, {}});
        QVERIFY(nuevo.has_value());
        QVERIFY(nuevo->startsWith("# comentario\nlínea que no es un diseño\n"));
        QCOMPARE(DisenoVerificado(*nuevo, 1, 10)->filas(), mejor.filas());
        // Ni uno igual ni uno mayor, ni uno que no cubre.
        QVERIFY(!TextoConDiseno(*nuevo, {1, 10, mejor, {}, {}}));
        QVERIFY(!TextoConDiseno(*nuevo, {1, 10, VorazSistemaCompleto(1, 10), {}, {}}));
        TablaApuestas menos = mejor;
        menos.redimensionar(mejor.filas() - 1);
        QVERIFY(!TextoConDiseno(*nuevo, {1, 10, menos, {}, {}}));
        // Otro (tipo, n) se añade sin tocar el que había.
        const std::optional<QByteArray> otro =
            TextoConDiseno(*nuevo, {2, 12, VorazSistemaCompleto(2, 12), {}, {}});
        QVERIFY(otro.has_value());
        QCOMPARE(DisenoVerificado(*otro, 1, 10)->filas(), mejor.filas());
        QVERIFY(DisenoVerificado(*otro, 2, 12).has_value());
    }

    // "4 (n-1)" con 15 números que no son 1..15: la reducción da 130 y "Optimizar", sin un solo paso de
    // búsqueda, deja el diseño de la biblioteca sobre los números del jugador.
    void inicioDesdeLaBibliotecaEnUnSistemaCompleto() {
        Sesion s;
        for (int v = 1; v <= 15; ++v)
            s.numeroMarcado[static_cast<std::size_t>(v * 3 + 3)] = true;
        s.claveMarcada[4] = true;
        s.opciones.tipo = 1;
        s.opciones.ciclos = false;
        ProgresoNulo progreso;
        QCOMPARE(Calcular(s, progreso).estado, ResultadoCalculo::Estado::Hecho);
        QCOMPARE(s.apuestasReducidas, std::int64_t(130));
        const std::optional<TablaApuestas> d = DisenoDeBiblioteca(1, 15);
        QVERIFY(d && d->filas() < 130);

        SinParar obs;
        const ResultadoOptimizacion r = OptimizarSesion(s, PresupuestoOptimizacion{-1, 0}, obs);
        QVERIFY(r.mejorada);
        QCOMPARE(r.antes, std::int64_t(130));
        QVERIFY(r.despues <= d->filas());
        QCOMPARE(s.apuestasReducidas, r.despues);
        for (std::int64_t i = 1; i <= s.apuestasReducidas; ++i)
            for (int k = 1; k <= 5; ++k)
                QVERIFY(s.SistemaReducido.celda(i, k) % 3 == 0 && s.SistemaReducido.celda(i, k) >= 6);
        const TrabajoOptimizacion despues = TrabajoDeSesion(s, {});
        QCOMPARE(ContarCubiertas(despues.condicionado, 15, despues.inicio, 1), Binomial(15, 5));
    }

    // Filtrado: se quedan las apuestas condicionadas del diseño y el voraz cubre lo que falte.
    void inicioDesdeLaBibliotecaEnUnSistemaFiltrado() {
        const TablaApuestas total = Total(16);
        TablaApuestas condicionado(5);
        for (std::int64_t i = 1; i <= total.filas(); ++i)
            if (i % 7 != 0) condicionado.anadirFila(total.fila(i));
        OpcionesOptimizacion o;
        o.tipo = 1;
        ProgresoNulo progreso;
        const std::optional<TablaApuestas> inicio =
            InicioDesdeBiblioteca(condicionado, 16, condicionado, o, progreso);
        QVERIFY(inicio.has_value());
        QCOMPARE(ContarCubiertas(condicionado, 16, *inicio, 1), condicionado.filas());
        QVERIFY(inicio->filas() < condicionado.filas() / 10);
        // Con "NºApuestas" o sin todo el porcentaje no hay inicio desde la biblioteca.
        o.maximizarCobertura = true;
        QVERIFY(!InicioDesdeBiblioteca(condicionado, 16, condicionado, o, progreso));
        o.maximizarCobertura = false;
        o.requeridas = condicionado.filas() - 1;
        QVERIFY(!InicioDesdeBiblioteca(condicionado, 16, condicionado, o, progreso));
    }

    // Sin diseño en la biblioteca ("3 (n-2)" con 41 números y una biblioteca vacía), el sistema entero
    // como inicio pasa por el voraz; un inicio que ya es el del voraz se queda como está. Con el diseño de
    // la biblioteca del programa no hace falta el voraz.
    void fueraDeLaBibliotecaPasaPorElVoraz() {
        const TablaApuestas total = Total(41);
        OpcionesOptimizacion o;
        o.tipo = 2;
        ProgresoNulo progreso;
        const std::optional<TablaApuestas> voraz =
            InicioDesdeVoraz(total, 41, total, o, progreso, QByteArray());
        QVERIFY(voraz.has_value());
        QCOMPARE(*voraz, VorazSistemaCompleto(2, 41));
        QCOMPARE(ContarCubiertas(total, 41, *voraz, 2), total.filas());
        QVERIFY(!InicioDesdeVoraz(total, 41, *voraz, o, progreso, QByteArray()));
        QVERIFY(!InicioDesdeVoraz(total, 41, total, o, progreso));
    }

    // Un sistema completo de cualquier tamaño sale de la biblioteca sin un paso de búsqueda: el sistema
    // entero de 54 números con "4 (n-1)" da el diseño (una receta fijando un número) comprobado.
    void sistemaEnteroDeCincuentaYCuatro() {
        const TablaApuestas total = Total(54);
        OpcionesOptimizacion o;
        o.tipo = 1;
        o.pasos = 0;
        o.segundos = -1;
        SinParar obs;
        const ResultadoOptimizacion r = OptimizarDesdeBiblioteca(total, 54, total, o, obs);
        QVERIFY(r.mejorada);
        QCOMPARE(r.despues, DisenoDeBiblioteca(1, 54)->filas());
        QCOMPARE(r.cubiertasDespues, total.filas());
        QCOMPARE(ContarCubiertas(total, 54, r.apuestas, 1), total.filas());
    }
};

QTEST_GUILESS_MAIN(tst_biblioteca)
#include "tst_biblioteca.moc"
