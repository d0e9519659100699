// sortivex-cli historico: importar, filtros y escrutar sobre históricos sintéticos escritos por la prueba.
#include "EjecucionCli.h"
#include "Entorno.h"
#include "SorteosPrueba.h"
#include "evaluacion/Escrutinio.h"
#include "nucleo/Progreso.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

using Ejecucion = EjecucionCli;

Ejecucion Ejecutar(const QStringList& argumentos) {
    return EjecutarCli(QStringList{QStringLiteral("historico")} + argumentos, 60000);
}

bool Escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
}

} // namespace

class tst_cliHistorico : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    QString ruta(const char* nombre) const { return entorno.carpeta.filePath(QString::fromUtf8(nombre)); }

  private Q_SLOTS:
    // Importar dos veces: la segunda solo trae repetidos; el histórico queda en la carpeta de datos.
    void importar() {
        const Sorteos sorteos = SorteosAlAzar(30, 4);
        QByteArray texto = "FECHA;N1;N2;N3;N4;N5;CLAVE\r\n" + TextoSorteos(sorteos) + "1 2 3 4 5 10\r\n";
        QVERIFY(Escribir(ruta("resultados.csv"), texto));
        Ejecucion e = Ejecutar({QStringLiteral("importar"), ruta("resultados.csv")});
        QCOMPARE(e.estado, 0);
        QCOMPARE(e.salida, QStringLiteral("30 nuevos, 0 repetidos, 2 líneas no válidas (líneas 1, 32)\r\n"));
        e = Ejecutar({QStringLiteral("importar"), ruta("resultados.csv")});
        QCOMPARE(e.salida, QStringLiteral("0 nuevos, 30 repetidos, 2 líneas no válidas (líneas 1, 32)\r\n"));
        QCOMPARE(CargarHistorico(RutaHistorico()).sorteos, sorteos);

        e = Ejecutar({QStringLiteral("importar"), ruta("no-existe.txt")});
        QCOMPARE(e.estado, 1);
        QVERIFY(!e.errores.isEmpty());
    }

    // El JSON suma, sorteo a sorteo del periodo, lo que da el escrutador.
    void escrutarJson_data() {
        QTest::addColumn<QStringList>("periodo");
        QTest::addColumn<int>("sorteos");
        QTest::newRow("todos") << QStringList{} << 200;
        QTest::newRow("los 52 últimos") << QStringList{"--ultimos", "52"} << 52;
        QTest::newRow("desde una fecha") << QStringList{"--desde", "2026-01-01"} << 50;
    }
    void escrutarJson() {
        QFETCH(QStringList, periodo);
        QFETCH(int, sorteos);
        const Sorteos historico = SorteosAlAzar(200, 8);
        QVERIFY(Escribir(ruta("sorteos.txt"), TextoSorteos(historico)));
        TablaApuestas apuestas(6);
        QByteArray texto;
        for (const Sorteo& s : SorteosAlAzar(300, 9)) {
            apuestas.anadirFila(s.combinacion.data());
            texto += QStringLiteral("%1 %2 %3 %4 %5 %6\r\n")
                         .arg(s.combinacion[0])
                         .arg(s.combinacion[1])
                         .arg(s.combinacion[2])
                         .arg(s.combinacion[3])
                         .arg(s.combinacion[4])
                         .arg(s.combinacion[5])
                         .toUtf8();
        }
        QVERIFY(Escribir(ruta("apuestas.txt"), texto));
        const Ejecucion e =
            Ejecutar(QStringList{QStringLiteral("escrutar"), ruta("apuestas.txt"), QStringLiteral("--json"),
                                 QStringLiteral("--sorteos"), ruta("sorteos.txt")} +
                     periodo);
        QCOMPARE(e.estado, 0);
        const QJsonObject json = QJsonDocument::fromJson(e.salida.toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("sorteos")).toInt(), sorteos);
        std::array<std::int64_t, 12> suma{};
        std::int64_t reintegros = 0;
        ProgresoNulo progreso;
        for (int s = 0; s < sorteos; ++s) {
            ResultadoEscrutinio r;
            Escrutar(apuestas, historico[static_cast<std::size_t>(s)].combinacion, r, progreso);
            for (int k = 0; k < 12; ++k)
                suma[k] += r.categorias[k];
            reintegros += r.reintegros;
        }
        const QJsonObject categorias = json.value(QStringLiteral("categorias")).toObject();
        QCOMPARE(categorias.size(), 8);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(categorias.value(QString::number(k + 1)).toInteger(), suma[k]);
        QCOMPARE(json.value(QStringLiteral("reintegros")).toInteger(), reintegros);
    }

    // La tabla de filtros de una base: una línea por filtro encendido y la de todos juntos.
    void filtros() {
        QVERIFY(Escribir(ruta("sorteos.txt"), TextoSorteos(SorteosAlAzar(100, 2))));
        const Ejecucion e = Ejecutar({QStringLiteral("filtros"),
                                      QStringLiteral(SORTIVEX_DATOS_PRUEBA "/cli_base_filtros.xml"),
                                      QStringLiteral("--sorteos"), ruta("sorteos.txt"),
                                      QStringLiteral("--ultimos"), QStringLiteral("40")});
        QCOMPARE(e.estado, 0);
        QVERIFY2(e.salida.startsWith(QStringLiteral("Sorteos: 40 (Últimos 40 sorteos)\r\n")),
                 qPrintable(e.salida));
        QVERIFY2(e.salida.contains(QStringLiteral(" de 40 sorteos\r\n")), qPrintable(e.salida));
        QVERIFY(e.salida.contains(QStringLiteral("Todos juntos")));
    }

    void malHechas_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        QTest::newRow("sin acción") << QStringList{} << 2;
        QTest::newRow("acción desconocida") << QStringList{"borrar", "a.txt"} << 2;
        QTest::newRow("sin fichero") << QStringList{"escrutar"} << 2;
        QTest::newRow("fecha imposible") << QStringList{"escrutar", "a.txt", "--desde", "31/02/2024"} << 2;
        QTest::newRow("dos periodos")
            << QStringList{"escrutar", "a.txt", "--desde", "01/01/2024", "--ultimos", "5"} << 2;
        QTest::newRow("últimos 0") << QStringList{"escrutar", "a.txt", "--ultimos", "0"} << 2;
        QTest::newRow("json en filtros") << QStringList{"filtros", "b.xml", "--json"} << 2;
        QTest::newRow("periodo al importar") << QStringList{"importar", "a.txt", "--ultimos", "5"} << 2;
    }
    void malHechas() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, estado);
        QVERIFY(e.errores.contains(QStringLiteral("Uso:")));
    }

    // Sin histórico no hay nada que escrutar: error, no una tabla vacía.
    void sinHistorico() {
        QFile::remove(RutaHistorico());
        QVERIFY(Escribir(ruta("apuestas.txt"), "01 02 03 04 05 06\r\n"));
        const Ejecucion e = Ejecutar({QStringLiteral("escrutar"), ruta("apuestas.txt")});
        QCOMPARE(e.estado, 1);
        QVERIFY2(e.errores.contains(QStringLiteral("No hay sorteos en el histórico")), qPrintable(e.errores));
        QVERIFY(e.salida.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_cliHistorico)
#include "tst_cliHistorico.moc"
