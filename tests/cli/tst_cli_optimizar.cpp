// sortivex-cli y "Optimizar": calcular con y sin --optimizar, la orden optimizar sobre un fichero y sus
// llamadas mal hechas. La garantía de lo que sale se cuenta aparte, apuesta contra apuesta.
#include "EjecucionCli.h"
#include "Entorno.h"
#include "nucleo/Combinatoria.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <array>

namespace {

using Ejecucion = EjecucionCli;

// A short name so the cases below call the shared CLI runner without spelling out EjecutarCli each
// time.
Ejecucion Ejecutar(const QStringList& argumentos) {
    return EjecutarCli(argumentos);
}

// Builds a fixture path by prefixing the data directory fixed at build time through
// SORTIVEX_DATOS_PRUEBA, so Dato("cli_escrutar.txt") gives that directory, a slash and the file
// name.
QString Dato(const QString& nombre) {
    return QStringLiteral(SORTIVEX_DATOS_PRUEBA "/") + nombre;
}

// Las apuestas de la salida: cinco números y la clave por línea.
std::vector<std::array<int, 6>> Apuestas(const QString& texto) {
    std::vector<std::array<int, 6>> apuestas;
    // Each CRLF-terminated line becomes one array: fields 0 to 4 are the five numbers and field 5
    // is the key. A line with fewer than six fields leaves the rest at zero, and a field that is
    // not a number reads as zero through toInt.
    for (const QString& linea : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList p = linea.split(QLatin1Char(' '));
        // Zero-initialised so a short line never leaves an undefined value in the key slot.
        std::array<int, 6> a{};
        for (int k = 0; k < 6 && k < p.size(); ++k)
            a[static_cast<std::size_t>(k)] = p[k].toInt();
        apuestas.push_back(a);
    }
    return apuestas;
}

// Combinaciones de cinco de 'numeros' que no comparten 4 con ninguna apuesta.
int SinCubrir(const std::vector<int>& numeros, const std::vector<std::array<int, 6>>& apuestas) {
    // The full system is generated over indices 1..n, where n is the size of numeros, and each
    // cell is then mapped through numeros (index minus one). With the eleven values in Numeros,
    // the 462 combinations are all five-number subsets of 3, 6, …, 33.
    TablaApuestas total;
    GenerarSistemaTotal(static_cast<int>(numeros.size()), total);
    int faltan = 0;
    for (std::int64_t i = 1; i <= total.filas(); ++i) {
        bool cubierta = false;
        for (const auto& a : apuestas) {
            int comunes = 0;
            // Counts how many of the combination's five numbers equal one of the bet's first five
            // fields; the key in field 5 is never compared.
            for (int k = 1; k <= 5; ++k)
                for (int j = 0; j < 5; ++j)
                    comunes += numeros[static_cast<std::size_t>(total.celda(i, k) - 1)] ==
                               a[static_cast<std::size_t>(j)];
            // Sharing four of the five numbers meets the "4 aciertos" guarantee, so the first bet
            // that does ends the search for this combination.
            if (comunes >= 4) {
                cubierta = true;
                break;
            }
        }
        // Adds one for each uncovered combination, so a result of zero means every combination is
        // covered, which is what the tests assert.
        faltan += !cubierta;
    }
    return faltan;
}

// Eleven multiples of three from 3 to 33. SinCubrir checks coverage over exactly these values, so
// any output compared against them must use the same numbers.
const std::vector<int> Numeros = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33};

} // namespace

class tst_cli_optimizar : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // Once números "4 (n-1)" sin ciclos y dos claves "Al directo": sin la opción no hay objeto
    // "optimizacion"; con ella, menos apuestas con la misma garantía, las dos claves y lo mismo dos veces.
    void calcularConYSinOptimizar() {
        const Ejecucion sin = Ejecutar({"calcular", Dato("cli_base_optimizar.xml")});
        QCOMPARE(sin.estado, 0);
        const QJsonObject js = sin.json();
        QVERIFY(!js.contains(QStringLiteral("optimizacion")));
        // Without optimisation the JSON has exactly eight top-level keys; the optimised run adds
        // "optimizacion".
        QCOMPARE(js.keys().size(), 8);
        const std::int64_t antes = js.value("reducidas").toInteger();

        const QStringList argumentos = {"calcular", Dato("cli_base_optimizar.xml"), "--optimizar-pasos",
                                        "20000"};
        const Ejecucion con = Ejecutar(argumentos);
        QCOMPARE(con.estado, 0);
        const QJsonObject j = con.json();
        const QJsonObject o = j.value("optimizacion").toObject();
        // "antes" must equal the reduced count of the unoptimised run, so the optimisation starts
        // from that same reduction.
        QCOMPARE(o.value("antes").toInteger(), antes);
        const std::int64_t despues = o.value("despues").toInteger();
        QVERIFY(despues < antes);
        QCOMPARE(j.value("reducidas").toInteger(), despues);
        // Two keys are marked, so every reduced combination is printed once per key. Both
        // total_reducidas and the number of output lines are therefore twice "despues".
        QCOMPARE(j.value("total_reducidas").toInteger(), 2 * despues);
        // 462 is C(11,5): every five-number combination of the eleven numbers stays covered after
        // optimising.
        QCOMPARE(o.value("cubiertas").toInteger(), 462);
        QVERIFY(o.value("segundos").toDouble() >= 0);
        const auto apuestas = Apuestas(con.salida);
        QCOMPARE(static_cast<std::int64_t>(apuestas.size()), 2 * despues);
        // Field 5 is the key: the first output line carries key 3 and the last one key 7.
        QCOMPARE(apuestas.front()[5], 3);
        QCOMPARE(apuestas.back()[5], 7);
        QCOMPARE(SinCubrir(Numeros, apuestas), 0);

        // A second run with the same arguments must print byte-identical bets, so a search with a
        // fixed step budget is expected to be deterministic.
        QCOMPARE(Ejecutar(argumentos).salida, con.salida);
    }

    // optimizar sobre el fichero que da calcular: la misma garantía con menos apuestas, y las claves
    // siguen "Al directo" porque cada apuesta venía con las dos.
    void optimizarFichero() {
        const Ejecucion calculo = Ejecutar({"calcular", Dato("cli_base_optimizar.xml")});
        const QString fichero = entorno.carpeta.filePath(QStringLiteral("reducidas.txt"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The calcular output is written unchanged, so each combination appears twice in the file,
        // once per key.
        f.write(calculo.salida.toUtf8());
        f.close();
        const QString salida = entorno.carpeta.filePath(QStringLiteral("optimizadas.txt"));
        const Ejecucion e =
            Ejecutar({"optimizar", fichero, "--aciertos", "4", "--pasos", "20000", "--salida", salida});
        QCOMPARE(e.estado, 0);
        // With --salida the bets go to the file, and standard output stays empty.
        QCOMPARE(e.salida, QString());
        QFile g(salida);
        QVERIFY(g.open(QIODevice::ReadOnly));
        const auto apuestas = Apuestas(QString::fromUtf8(g.readAll()));
        const QJsonObject j = e.json();
        const QJsonObject o = j.value("optimizacion").toObject();
        // "antes" counts distinct combinations (the reduced count of calcular), while "apuestas"
        // counts lines with their keys, hence the factor of two checked below.
        QCOMPARE(o.value("antes").toInteger(), calculo.json().value("reducidas").toInteger());
        QVERIFY(o.value("despues").toInteger() < o.value("antes").toInteger());
        QCOMPARE(j.value("apuestas").toInteger(), 2 * o.value("despues").toInteger());
        QCOMPARE(j.value("numeros").toInteger(), 11);
        QCOMPARE(static_cast<std::int64_t>(apuestas.size()), j.value("apuestas").toInteger());
        QCOMPARE(SinCubrir(Numeros, apuestas), 0);
    }

    // Tres apuestas de 13 números cubren 110 de 1.287: el voraz las completa antes de buscar y el JSON
    // dice cuántas añadió y la cota por conteo (1.287 entre 41). Con los mismos --hilos y --pasos sale
    // lo mismo.
    void completaUnInicioQueNoCumple() {
        const QString fichero = entorno.carpeta.filePath(QStringLiteral("tres.txt"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three bets on 1..13 with key 01, written in the same two-digit, CRLF format that the
        // program outputs.
        f.write("01 02 03 04 05 01\r\n06 07 08 09 10 01\r\n01 03 11 12 13 01\r\n");
        f.close();
        const QStringList argumentos = {"optimizar", fichero,   "--aciertos", "4",       "--numeros",
                                        "1-13",      "--pasos", "3000",       "--hilos", "2"};
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, 0);
        const QJsonObject o = e.json().value("optimizacion").toObject();
        QCOMPARE(o.value("antes").toInteger(), 3);
        // The three bets leave combinations uncovered, so the greedy pass must add bets before the
        // search starts.
        QVERIFY(o.value("anadidas").toInteger() > 0);
        // A bet covers itself plus 5 × 8 = 40 combinations that share four of its numbers when n
        // is 13. That gives 41, and 1287 / 41 ≈ 31.4 rounds up to 32.
        QCOMPARE(o.value("cota").toInteger(), 32);
        QCOMPARE(o.value("hilos").toInteger(), 2);
        // The step budget is per thread: 3000 steps × 2 threads give 6000.
        QCOMPARE(o.value("pasos").toInteger(), 6000);
        // "pasos" means the step budget, not the clock, ended the search.
        QCOMPARE(o.value("fin").toString(), QStringLiteral("pasos"));
        // 1,287 is C(13,5), so completion plus search reach full coverage.
        QCOMPARE(o.value("cubiertas").toInteger(), 1287);
        const auto apuestas = Apuestas(e.salida);
        QCOMPARE(static_cast<std::int64_t>(apuestas.size()), o.value("despues").toInteger());
        QCOMPARE(SinCubrir({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, apuestas), 0);
        // The same --hilos and --pasos must reproduce the output, even with two threads.
        QCOMPARE(Ejecutar(argumentos).salida, e.salida);
    }

    // El mayor --pasos con dos hilos no se desborda: busca hasta el tiempo dado, no cero pasos.
    void pasosSinDesbordar() {
        const QString fichero = entorno.carpeta.filePath(QStringLiteral("tres.txt"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01 02 03 04 05 01\r\n06 07 08 09 10 01\r\n01 03 11 12 13 01\r\n");
        f.close();
        // 9223372036854775807 is the largest int64, and twice that does not fit in one. The run is
        // expected to end on the one-second limit instead.
        const Ejecucion e = Ejecutar({"optimizar", fichero, "--aciertos", "4", "--numeros", "1-13", "--pasos",
                                      "9223372036854775807", "--hilos", "2", "--segundos", "1"});
        QCOMPARE(e.estado, 0);
        const QJsonObject o = e.json().value("optimizacion").toObject();
        // "presupuesto" names the time budget as the reason the search stopped.
        QCOMPARE(o.value("fin").toString(), QStringLiteral("presupuesto"));
        // A positive step count shows the search actually ran before time ran out.
        QVERIFY(o.value("pasos").toInteger() > 0);
    }

    void ayuda() {
        const Ejecucion e = Ejecutar({QStringLiteral("--help")});
        QCOMPARE(e.estado, 0);
        // Every option of both orders must appear in the --help text; the missing word becomes the
        // failure message.
        for (const char* palabra : {"optimizar APUESTAS.txt", "--optimizar SEGUNDOS", "--optimizar-pasos",
                                    "--segundos", "--pasos", "--hilos N", "--sin-mejora S"})
            QVERIFY2(e.salida.contains(QLatin1String(palabra)), palabra);
    }

    void rechazos_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        // Status 2 marks a usage error and status 1 a data error; rechazos tells them apart by the
        // stderr message.
        QTest::newRow("optimizar sin --aciertos") << QStringList{"optimizar", Dato("cli_escrutar.txt")} << 2;
        QTest::newRow("optimizar con 5 aciertos")
            << QStringList{"optimizar", Dato("cli_escrutar.txt"), "--aciertos", "5"} << 2;
        // The files b.xml and a.txt are never needed: these rows expect the option check to fail
        // with status 2 first.
        QTest::newRow("--optimizar a cero") << QStringList{"calcular", "b.xml", "--optimizar", "0"} << 2;
        QTest::newRow("--pasos es de optimizar") << QStringList{"calcular", "b.xml", "--pasos", "10"} << 2;
        QTest::newRow("--optimizar es de calcular")
            << QStringList{"optimizar", "a.txt", "--aciertos", "4", "--optimizar", "5"} << 2;
        QTest::newRow("--hilos a cero")
            << QStringList{"optimizar", "a.txt", "--aciertos", "4", "--hilos", "0"} << 2;
        QTest::newRow("--sin-mejora negativo")
            << QStringList{"calcular", "b.xml", "--optimizar", "5", "--sin-mejora", "-1"} << 2;
        // The bets in cli_escrutar.txt use numbers outside 1..5, so the run must stop with status
        // 1 and name them as not in the list.
        QTest::newRow("apuestas fuera de la lista")
            << QStringList{"optimizar", Dato("cli_escrutar.txt"), "--aciertos", "4", "--numeros", "1-5"} << 1;
    }
    void rechazos() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, estado);
        // No rejected call may print anything on standard output.
        QVERIFY(e.salida.isEmpty());
        if (estado == 2)
            QVERIFY(e.errores.contains(QStringLiteral("Uso: sortivex-cli")));
        else
            QVERIFY(e.errores.contains(QStringLiteral("NO ESTAN EN LA LISTA")));
    }
};

QTEST_GUILESS_MAIN(tst_cli_optimizar)
#include "tst_cli_optimizar.moc"
