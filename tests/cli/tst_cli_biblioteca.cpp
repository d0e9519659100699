// sortivex-cli biblioteca: una fila por garantía y número de números con la cuenta de la biblioteca, la
// cota por conteo, la del voraz y el método; y optimizar sobre un sistema entero, que parte de la biblioteca.
#include "EjecucionCli.h"
#include "Entorno.h"
#include "disenos/Biblioteca.h"
#include "nucleo/Combinatoria.h"
#include "nucleo/Formato.h"

#include <QTemporaryDir>
#include <QTest>

class tst_cli_biblioteca : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    // "3 (n-2)": 48 filas, de 7 a 54 números, con la cuenta de la biblioteca que lleva el programa,
    // cota <= biblioteca <= voraz, el voraz de 15 números es la reducción de siempre (16), y el método del
    // diseño al final.
    void listaTresAciertos() {
        const EjecucionCli e =
            EjecutarCli({QStringLiteral("biblioteca"), QStringLiteral("--aciertos"), QStringLiteral("3")});
        QCOMPARE(e.estado, 0);
        const QStringList lineas = e.salida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 49);
        QVERIFY(lineas[0].startsWith(QStringLiteral("Garantía")));
        QVERIFY(lineas[0].endsWith(QStringLiteral("Método")));
        for (int n = 7; n <= 54; ++n) {
            const QStringList campos = lineas[n - 6].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // El método puede llevar espacios ("partes 26+24").
            QVERIFY2(campos.size() >= 7, qPrintable(lineas[n - 6]));
            QCOMPARE(campos.mid(6).join(QLatin1Char(' ')), TextoMetodo(*DisenoCompletoDeBiblioteca(2, n)));
            QCOMPARE(campos[0] + QLatin1Char(' ') + campos[1], QStringLiteral("3 (n-2)"));
            QCOMPARE(campos[2].toInt(), n);
            // Cifras españolas, con punto de millar.
            const int biblioteca = int(Formato::leerCuenta(campos[3])),
                      cota = int(Formato::leerCuenta(campos[4])), voraz = int(Formato::leerCuenta(campos[5]));
            QCOMPARE(biblioteca, static_cast<int>(DisenoDeBiblioteca(2, n)->filas()));
            QCOMPARE(cota, static_cast<int>(CotaConteo(2, n)));
            QVERIFY2(cota <= biblioteca && biblioteca <= voraz, qPrintable(lineas[n - 6]));
            if (n == 15) QCOMPARE(voraz, 16);
        }
    }

    void llamadasMalHechas_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("cinco aciertos") << QStringList{"biblioteca", "--aciertos", "5"};
        QTest::newRow("un fichero de más") << QStringList{"biblioteca", "apuestas.txt"};
        QTest::newRow("una opción de otra orden") << QStringList{"biblioteca", "--segundos", "3"};
    }
    void llamadasMalHechas() {
        QFETCH(QStringList, argumentos);
        const EjecucionCli e = EjecutarCli(argumentos);
        QCOMPARE(e.estado, 2);
        QVERIFY(e.errores.contains(QStringLiteral("Uso:")));
    }

    void laAyudaLaNombra() {
        const EjecucionCli e = EjecutarCli({QStringLiteral("--help")});
        QCOMPARE(e.estado, 0);
        QVERIFY(e.salida.contains(QStringLiteral("sortivex-cli biblioteca [--aciertos 4|3|2]")));
    }

    // El sistema entero de 12 números como fichero (792 apuestas): sin un solo paso de búsqueda sale el
    // diseño de la biblioteca.
    void optimizarUnSistemaEnteroParteDeLaBiblioteca() {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("entero.txt"));
        TablaApuestas total;
        GenerarSistemaTotal(12, total);
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (std::int64_t i = 1; i <= total.filas(); ++i)
            f.write(QStringLiteral("%1 %2 %3 %4 %5 01\r\n")
                        .arg(total.celda(i, 1) + 10)
                        .arg(total.celda(i, 2) + 10)
                        .arg(total.celda(i, 3) + 10)
                        .arg(total.celda(i, 4) + 10)
                        .arg(total.celda(i, 5) + 10)
                        .toLatin1());
        f.close();
        const EjecucionCli lista =
            EjecutarCli({QStringLiteral("biblioteca"), QStringLiteral("--aciertos"), QStringLiteral("3")});
        QCOMPARE(lista.estado, 0);
        const QStringList fila =
            lista.salida.split(QLatin1Char('\n'))[12 - 6].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(fila[2], QStringLiteral("12"));
        const EjecucionCli e =
            EjecutarCli({QStringLiteral("optimizar"), fichero, QStringLiteral("--aciertos"),
                         QStringLiteral("3"), QStringLiteral("--pasos"), QStringLiteral("1")});
        QCOMPARE(e.estado, 0);
        const QJsonObject o = e.json()[QStringLiteral("optimizacion")].toObject();
        QCOMPARE(o[QStringLiteral("antes")].toInt(), 792);
        QVERIFY(o[QStringLiteral("despues")].toInt() <= DisenoDeBiblioteca(2, 12)->filas());
        QCOMPARE(e.json()[QStringLiteral("apuestas")].toInt(), o[QStringLiteral("despues")].toInt());
    }
};

QTEST_GUILESS_MAIN(tst_cli_biblioteca)
#include "tst_cli_biblioteca.moc"
