// Ejecuta el programa sortivex-cli construido y comprueba su salida, su estado y su línea JSON.
#include "EjecucionCli.h"
#include "Entorno.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

using Ejecucion = EjecucionCli;

// Runs the program with LC_ALL and LANG both set to 'idioma' on top of the inherited environment.
// Because LC_ALL overrides every other LC_ variable, the child sees exactly the chosen locale. The
// default is Spanish, so tests that pass another locale check that the output does not depend on
// it. The prepared QProcess is then handed to EjecutarCli with the arguments.
Ejecucion Ejecutar(const QStringList& argumentos, const QString& idioma = QStringLiteral("es_ES.UTF-8")) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LC_ALL"), idioma);
    entorno.insert(QStringLiteral("LANG"), idioma);
    proceso.setProcessEnvironment(entorno);
    return EjecutarCli(proceso, argumentos);
}

// Con la salida estándar en 'fichero' (añadiendo al final si 'anadir').
Ejecucion EjecutarConSalida(const QStringList& argumentos, const QString& fichero, bool anadir = false) {
    // The locale is not forced here, so the child inherits the test's own environment. Truncate
    // starts the file empty; Append keeps what the file already holds, which salidaQueEsEntrada
    // relies on to detect any write to an input file.
    QProcess proceso;
    proceso.setStandardOutputFile(fichero, anadir ? QIODevice::Append : QIODevice::Truncate);
    return EjecutarCli(proceso, argumentos);
}

// An unreadable or missing file yields an empty array, so such a file compares equal to an empty
// one.
QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// SORTIVEX_DATOS_PRUEBA must expand to a string literal, because it is joined to "/" by literal
// concatenation at compile time.
QString Dato(const QString& nombre) {
    return QStringLiteral(SORTIVEX_DATOS_PRUEBA "/") + nombre;
}

} // namespace

// Each private slot is one test case, and a slot ending in _data supplies the rows for the slot of
// the same name. The field 'entorno' provides 'carpeta', the folder used by the tests that write
// files.
class tst_cli : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void version() {
        const Ejecucion e = Ejecutar({QStringLiteral("--version")});
        QCOMPARE(e.estado, 0);
        // The trimmed output must be exactly the title, so nothing else may be printed besides
        // surrounding whitespace.
        QCOMPARE(e.salida.trimmed(), TituloPrograma());
    }

    // La ayuda nombra cada orden y cada opción.
    void ayuda() {
        const Ejecucion e = Ejecutar({QStringLiteral("--help")});
        QCOMPARE(e.estado, 0);
        // Each name is looked up as a substring anywhere in the help text, so the order and layout
        // of the help are not checked.
        for (const char* palabra :
             {"calcular", "escrutar", "garantias", "--fichero", "--salida", "--ciclos-max", "--segundos-max",
              "--ganadora", "--numeros", "--aciertos", "--help", "--version"})
            QVERIFY2(e.salida.contains(QLatin1String(palabra)), palabra);
    }

    // Several rows name files such as "a.txt" or "b.xml" that are not in the test data. Status 2
    // is still expected, so these calls must be rejected while the arguments are checked, before
    // any file is opened. A missing base gives status 1 with Mensaje(30) in rechazosDeCalcular.
    void llamadasMalHechas_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("sin nada") << QStringList{};
        QTest::newRow("orden desconocida") << QStringList{"sumar", "a.txt"};
        QTest::newRow("escrutar sin ganadora") << QStringList{"escrutar", Dato("cli_escrutar.txt")};
        QTest::newRow("garantías sin fichero") << QStringList{"garantias"};
        QTest::newRow("dos ficheros") << QStringList{"garantias", "a.txt", "b.txt"};
        QTest::newRow("aciertos 6") << QStringList{"garantias", "a.txt", "--aciertos", "6"};
        QTest::newRow("número 55 en la lista") << QStringList{"garantias", "a.txt", "--numeros", "1,55"};
        // --ganadora belongs to escrutar, so passing it to calcular is a usage error and not an
        // option that is silently ignored.
        QTest::newRow("opción de otra orden")
            << QStringList{"calcular", "b.xml", "--ganadora", "1 2 3 4 5 6"};
        QTest::newRow("ciclos a cero") << QStringList{"calcular", "b.xml", "--ciclos-max", "0"};
        QTest::newRow("segundos que no son número")
            << QStringList{"calcular", "b.xml", "--segundos-max=pronto"};
        QTest::newRow("opción sin valor") << QStringList{"calcular", "b.xml", "--salida"};
        // --version is accepted only on its own; any further argument turns it into a usage error.
        QTest::newRow("version con más cosas") << QStringList{"--version", "calcular"};
    }
    // Una llamada mal hecha muestra el uso y sale con 2, sin tocar ningún fichero.
    void llamadasMalHechas() {
        QFETCH(QStringList, argumentos);
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, 2);
        QVERIFY(e.errores.contains(QStringLiteral("Uso: sortivex-cli")));
        // Status 2, the usage text on standard error and an empty standard output together mark a
        // usage error.
        QVERIFY(e.salida.isEmpty());
    }

    void escrutar() {
        // The winning line is unsorted and zero-padded, so the parser must accept both forms.
        // Worked check: the listed counts 2+1+1+1+1+1 add up to the 7 bets. Importe 10,50 / 7
        // gives 1,50 per bet. Reintegros 4 counts the bets whose key matched: 2 at (5+1), 1 at
        // (2+1) and 1 at (1+1).
        const Ejecucion e =
            Ejecutar({"escrutar", "--ganadora", "05 04 03 02 01 6", Dato("cli_escrutar.txt")});
        QCOMPARE(e.estado, 0);
        QCOMPARE(e.errores, QString());
        // Lines end in CR LF and amounts use a decimal comma; the comparison is exact, byte for
        // byte.
        QCOMPARE(e.salida, QStringLiteral("Boletos : 2\r\n"
                                          "Apuestas: 7\r\n"
                                          "Importe : 10,50\r\n"
                                          "Categ. 1ª (5+1) : 2\r\n"
                                          "Categ. 2ª (5+0) : -\r\n"
                                          "Categ. 3ª (4+1) : -\r\n"
                                          "Categ. 4ª (4+0) : 1\r\n"
                                          "Categ. 5ª (3+1) : -\r\n"
                                          "Categ. 6ª (3+0) : 1\r\n"
                                          "Categ. 7ª (2+1) : 1\r\n"
                                          "Categ. 8ª (2+0) : -\r\n"
                                          "-----------------\r\n"
                                          "Sin premio (1+1): 1\r\n"
                                          "Sin premio (1+0): -\r\n"
                                          "Sin premio (0+1): -\r\n"
                                          "Sin premio (0+0): 1\r\n"
                                          "-----------------\r\n"
                                          "Reintegros (x+1): 4\r\n"));
    }

    void rechazosDeEscrutar_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");
        // The row name says four numbers, but the string holds five tokens, which is one short of
        // five numbers plus a key.
        QTest::newRow("ganadora de cuatro números")
            << QStringList{"escrutar", "--ganadora", "1 2 3 4 6", Dato("cli_escrutar.txt")} << Mensaje(62);
        QTest::newRow("ganadora con la clave 12")
            << QStringList{"escrutar", "--ganadora", "1 2 3 4 5 12", Dato("cli_escrutar.txt")} << Mensaje(62);
        QTest::newRow("fichero con un 55")
            << QStringList{"escrutar", "--ganadora", "1 2 3 4 5 6", Dato("cli_mal.txt")}
            << Mensaje(1) + QStringLiteral(" ( Apuestas con números fuera del intervalo 1-54 (Apuesta 2))");
        QTest::newRow("fichero que no existe")
            << QStringList{"escrutar", "--ganadora", "1 2 3 4 5 6", Dato("no_existe.txt")} << Mensaje(1);
        // Only the opening of the warning is checked; the format description that follows is not
        // compared.
        QTest::newRow("fichero de líneas cortas: 0 apuestas")
            << QStringList{"escrutar", "--ganadora", "1 2 3 4 5 6", Dato("cli_sin_apuestas.txt")}
            << QStringLiteral("AVISO: Se han importado 0 apuestas.\nEl fichero ha de estar en formato: ");
        // garantias reports a bad bet file the same way, with status 1 and Mensaje(1).
        QTest::newRow("garantías de un fichero con un 55")
            << QStringList{"garantias", Dato("cli_mal.txt")} << Mensaje(1);
    }
    // Un rechazo o un fichero que falla: el mensaje del programa en la salida de error y estado 1.
    void rechazosDeEscrutar() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, 1);
        // startsWith lets detail follow the expected message. The error text is printed when the
        // check fails.
        QVERIFY2(e.errores.startsWith(mensaje), qPrintable(e.errores));
        QVERIFY(e.salida.isEmpty());
    }

    // Dos apuestas que comparten cuatro números, sobre los seis números que usa el fichero.
    void garantias() {
        // Worked example: the six numbers allow C(6,5) = 6 possible draws of five, and the two
        // bets are two of them. That gives 2/6, printed as 033,333% with a padded integer part,
        // three decimals and a comma.
        const Ejecucion e = Ejecutar({"garantias", Dato("cli_garantias.txt")});
        QCOMPARE(e.estado, 0);
        QCOMPARE(
            e.salida,
            QStringLiteral("033,333% 5 si 5  1-1 de 5, 1-1 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
                           "100,000% 4 si 5  2-2 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
                           "100,000% 3 si 5\r\n100,000% 2 si 5\r\n100,000% 1 si 5\r\n100,000% 0 si 5\r\n"));
    }

    // Las cifras de los textos van en español sea cual sea el idioma del sistema; el JSON, sin formato.
    void cifrasEnEspanolConCualquierIdioma_data() {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("inglés") << QStringLiteral("en_US.UTF-8");
    }
    void cifrasEnEspanolConCualquierIdioma() {
        QFETCH(QString, idioma);
        // The same garantias prefix must appear under the C and en_US locales, so the number
        // format is fixed by the program and not by the locale.
        const Ejecucion g = Ejecutar({"garantias", Dato("cli_garantias.txt")}, idioma);
        QCOMPARE(g.estado, 0);
        QVERIFY2(g.salida.startsWith(QStringLiteral("033,333% 5 si 5")), qPrintable(g.salida));
        const Ejecucion e =
            Ejecutar({"escrutar", "--ganadora", "05 04 03 02 01 6", Dato("cli_escrutar.txt")}, idioma);
        QCOMPARE(e.estado, 0);
        // The amount must use a comma followed by exactly two decimals, whatever the locale.
        QVERIFY2(QRegularExpression(QStringLiteral("Importe : \\d+,\\d\\d\r\n")).match(e.salida).hasMatch(),
                 qPrintable(e.salida));
        const Ejecucion c = Ejecutar({"calcular", Dato("cli_base_simple.xml")}, idioma);
        QCOMPARE(c.estado, 0);
        // isDouble requires "iniciales" to be a JSON number, not a string formatted for the
        // locale.
        QVERIFY(c.json().value(QStringLiteral("iniciales")).isDouble());
    }

    void garantiasConOpciones_data() {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<QString>("primeraLinea");
        QTest::addColumn<int>("lineas");
        // Con "si 4" solo se ven las filas 4..0 y cada porcentaje acaba en "si 4".
        QTest::newRow("si 4 sobre siete números")
            << QStringList{"--numeros", "1-7", "--aciertos", "4"} << QStringLiteral("% 4 si 4") << 5;
        // "--aciertos=0" checks the name=value form. It yields the six rows from 5 down to 0, each
        // ending in "si 0".
        QTest::newRow("Todas") << QStringList{"--aciertos=0"} << QStringLiteral("% 5 si 0") << 6;
    }
    void garantiasConOpciones() {
        QFETCH(QStringList, opciones);
        QFETCH(QString, primeraLinea);
        QFETCH(int, lineas);
        const Ejecucion e = Ejecutar(QStringList{"garantias", Dato("cli_garantias.txt")} + opciones);
        QCOMPARE(e.estado, 0);
        // SkipEmptyParts drops the empty piece after the last CR LF, so only real lines are
        // counted.
        const QStringList partes = e.salida.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(partes.size(), lineas);
        QVERIFY2(partes.first().contains(primeraLinea), qPrintable(partes.first()));
    }

    // Con menos de cinco números no hay sistema: es una llamada mal hecha, con su motivo, y no "000,000%".
    void garantiasConMenosDeCincoNumeros_data() {
        QTest::addColumn<QString>("numeros");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("tres números") << QStringLiteral("1,2,3") << QStringLiteral("(se han dado 3)");
        // The range 1-4 plus a repeated 2 leaves 4 distinct numbers, so duplicates are counted
        // once.
        QTest::newRow("cuatro, uno repetido en un tramo")
            << QStringLiteral("1-4 2") << QStringLiteral("(se han dado 4)");
    }
    void garantiasConMenosDeCincoNumeros() {
        QFETCH(QString, numeros);
        QFETCH(QString, motivo);
        const Ejecucion e = Ejecutar({"garantias", Dato("cli_garantias.txt"), "--numeros", numeros});
        QCOMPARE(e.estado, 2);
        QVERIFY(e.salida.isEmpty());
        QVERIFY2(e.errores.contains(QStringLiteral("--numeros necesita al menos 5 números ") + motivo),
                 qPrintable(e.errores));
        QVERIFY(e.errores.contains(QStringLiteral("Uso: sortivex-cli")));
    }

    // Base de diez números y las claves 3 y 7 "Al directo", sin filtros y sin reducción.
    void calcularSinReduccion() {
        // Worked numbers: ten numbers give C(10,5) = 252 bets, and the two keys double this to 504
        // lines. All 252 bets with key 03 come first, so index 251 is the last combination and
        // index 252 starts again with key 07.
        const Ejecucion e = Ejecutar({"calcular", Dato("cli_base_simple.xml")});
        QCOMPARE(e.estado, 0);
        const QStringList lineas = e.salida.split(QStringLiteral("\r\n"));
        QCOMPARE(lineas.size(), 505); // 504 apuestas y el trozo vacío tras el último CR LF
        QCOMPARE(lineas.first(), QStringLiteral("01 02 03 04 05 03"));
        QCOMPARE(lineas[251], QStringLiteral("06 07 08 09 10 03"));
        QCOMPARE(lineas[252], QStringLiteral("01 02 03 04 05 07"));
        const QJsonObject j = e.json();
        QCOMPARE(j.value("iniciales").toInteger(), 252);
        QCOMPARE(j.value("condicionadas").toInteger(), 252);
        QCOMPARE(j.value("reducidas").toInteger(), 252);
        QCOMPARE(j.value("multiplicador").toInteger(), 2);
        QCOMPARE(j.value("total_reducidas").toInteger(), 504);
        // One zero per filter; nothing is removed because the base has no filters.
        QCOMPARE(j.value("eliminadas_por_filtro").toArray(), QJsonArray({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(j.value("sistema_completo").toBool(), true);
        QCOMPARE(j.value("ciclos").toInteger(), 0);
    }

    // Con --fichero: la base pasa a "Desde fichero", las claves 3 y 5 se unifican en la 0 (pregunta
    // respondida Sí), la repetida se quita y las apuestas salen en orden con clave 0 en secuencia.
    void calcularDesdeFichero() {
        // With --salida, the bets go to that file and standard output stays empty, while the
        // import summary appears on standard error.
        const QString salida = entorno.carpeta.filePath(QStringLiteral("desde-fichero.txt"));
        const Ejecucion e = Ejecutar({"calcular", Dato("cli_base_simple.xml"), "--fichero",
                                      Dato("cli_importar.txt"), "--salida", salida});
        QCOMPARE(e.estado, 0);
        QCOMPARE(e.salida, QString());
        QVERIFY(e.errores.contains(QStringLiteral("2 números claves diferentes")));
        QVERIFY(e.errores.contains(QStringLiteral("TOTAL apuestas repetidas: 1")));
        QFile fichero(salida);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        QCOMPARE(fichero.readAll(),
                 QByteArray("01 02 03 04 05 00\r\n05 06 07 08 09 00\r\n10 20 30 40 50 00\r\n"));
        const QJsonObject j = e.json();
        // Merging the keys into 0 leaves a single key, so the multiplier is 1 and the three
        // imported bets are also the total.
        QCOMPARE(j.value("iniciales").toInteger(), 2002); // C(14, 5): los números del fichero
        QCOMPARE(j.value("condicionadas").toInteger(), 3);
        QCOMPARE(j.value("reducidas").toInteger(), 3);
        QCOMPARE(j.value("multiplicador").toInteger(), 1);
        QCOMPARE(j.value("total_reducidas").toInteger(), 3);
        QCOMPARE(j.value("sistema_completo").toBool(), false);
    }

    // Con ciclos que no acaban nunca solos, el límite de segundos para la reducción y queda el mejor ciclo.
    void calcularParaPorTiempo() {
        // A cycle limit that is never reached makes the 0.3-second limit the one that stops the
        // reduction. At least one cycle must have finished, and the output lines must match
        // total_reducidas exactly.
        const Ejecucion e = Ejecutar({"calcular", Dato("cli_base_porcentaje.xml"), "--ciclos-max",
                                      "1000000000", "--segundos-max", "0.3"});
        QCOMPARE(e.estado, 0);
        const QJsonObject j = e.json();
        QVERIFY(j.value("ciclos").toInteger() >= 1);
        QVERIFY(j.value("reducidas").toInteger() > 0);
        QCOMPARE(e.salida.count(QStringLiteral("\r\n")), j.value("total_reducidas").toInteger());
    }

    void rechazosDeCalcular_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cuatro números marcados")
            << QStringList{"calcular", Dato("cli_base_cuatro.xml")} << Mensaje(9);
        QTest::newRow("base que no existe") << QStringList{"calcular", Dato("no_existe.xml")} << Mensaje(30);
        QTest::newRow("base que no es XML") << QStringList{"calcular", Dato("cli_mal.txt")} << Mensaje(31);
        QTest::newRow("fichero de apuestas con un 55")
            << QStringList{"calcular", Dato("cli_base_simple.xml"), "--fichero", Dato("cli_mal.txt")}
            << Mensaje(1);
        QTest::newRow("salida en una carpeta que no existe")
            << QStringList{"calcular", Dato("cli_base_simple.xml"), "--salida", "/no/existe/x.txt"}
            << Mensaje(7);
    }
    void rechazosDeCalcular() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        const Ejecucion e = Ejecutar(argumentos);
        QCOMPARE(e.estado, 1);
        QVERIFY2(e.errores.startsWith(mensaje), qPrintable(e.errores));
        QVERIFY(e.salida.isEmpty());
        // On failure the JSON line is either not produced or empty.
        QVERIFY(e.json().isEmpty());
    }

    // Lo que no llega a la salida (disco lleno) es un fallo: estado 1 y el mensaje de escritura.
    void salidaLlena_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("calcular") << QStringList{"calcular", Dato("cli_base_simple.xml")} << Mensaje(7);
        QTest::newRow("escrutar") << QStringList{"escrutar", "--ganadora", "1 2 3 4 5 6",
                                                 Dato("cli_escrutar.txt")}
                                  << Mensaje(28);
        QTest::newRow("garantías") << QStringList{"garantias", Dato("cli_garantias.txt")} << Mensaje(28);
        QTest::newRow("ayuda") << QStringList{"--help"} << Mensaje(28);
        QTest::newRow("versión") << QStringList{"--version"} << Mensaje(28);
        QTest::newRow("historico importar")
            << QStringList{"historico", "importar", Dato("cli_sorteos.txt"), "--sorteos",
                           entorno.carpeta.filePath(QStringLiteral("sorteos.txt"))}
            << Mensaje(28);
        QTest::newRow("--salida en un dispositivo lleno")
            << QStringList{"calcular", Dato("cli_base_simple.xml"), "--salida", "/dev/full"} << Mensaje(7);
    }
    void salidaLlena() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensaje);
        // If /dev/full is missing or is a regular file, writes would not fail, so the case is
        // skipped rather than reported as a failure.
        if (!QFileInfo(QStringLiteral("/dev/full")).exists() ||
            QFileInfo(QStringLiteral("/dev/full")).isFile())
            QSKIP("sin el dispositivo /dev/full");
        // Standard output goes to /dev/full in every row; the last row also sends --salida there.
        const Ejecucion e = EjecutarConSalida(argumentos, QStringLiteral("/dev/full"));
        QCOMPARE(e.estado, 1);
        // The message must be followed by " (", which opens the detail of the failed write.
        QVERIFY2(e.errores.startsWith(mensaje + QStringLiteral(" (")), qPrintable(e.errores));
        QVERIFY(e.json().isEmpty());
        // Escribir en un dispositivo no lo reemplaza por un fichero (un fichero temporal renombrado lo
        // haría).
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    // La salida nunca es una de las entradas, tampoco por otro camino o un enlace: estado 2 y nada cambia.
    void salidaQueEsEntrada_data() {
        // Relative names in the rows are resolved inside the test folder by salidaQueEsEntrada.
        // porSalidaEstandar makes standard output append to the input file instead of passing
        // --salida.
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("porSalidaEstandar");
        QTest::newRow("--salida es la base")
            << QStringList{"calcular", "B.xml", "--salida", "B.xml"} << false;
        QTest::newRow("--salida es la base por otro camino")
            << QStringList{"calcular", "B.xml", "--salida", "sub/../B.xml"} << false;
        QTest::newRow("--salida es un enlace a la base")
            << QStringList{"calcular", "B.xml", "--salida", "enlace.xml"} << false;
        QTest::newRow("--salida es el fichero de apuestas")
            << QStringList{"calcular", "B.xml", "--fichero", "A.txt", "--salida", "A.txt"} << false;
        QTest::newRow("la salida estándar va al final de la base")
            << QStringList{"calcular", "B.xml"} << true;
        QTest::newRow("la salida estándar va al final de las apuestas que se escrutan")
            << QStringList{"escrutar", "--ganadora", "1 2 3 4 5 6", "A.txt"} << true;
        QTest::newRow("historico: la salida estándar va al final de las apuestas")
            << QStringList{"historico", "escrutar", "A.txt", "--sorteos", "B.xml"} << true;
    }
    void salidaQueEsEntrada() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, porSalidaEstandar);
        const QDir carpeta(entorno.carpeta.path());
        // The "sub" folder must exist so that "sub/../B.xml" resolves through it to B.xml.
        carpeta.mkpath(QStringLiteral("sub"));
        // Files left by the previous row are removed first, because QFile::copy and QFile::link
        // fail when the destination already exists.
        for (const char* nombre : {"B.xml", "A.txt", "enlace.xml"})
            QFile::remove(carpeta.filePath(QLatin1String(nombre)));
        QVERIFY(QFile::copy(Dato("cli_base_simple.xml"), carpeta.filePath("B.xml")));
        QVERIFY(QFile::copy(Dato("cli_importar.txt"), carpeta.filePath("A.txt")));
        QVERIFY(QFile::link(carpeta.filePath("B.xml"), carpeta.filePath("enlace.xml")));
        // Both inputs are read before the run so that any change, including appended bytes, can be
        // detected afterwards.
        const QByteArray base = Contenido(carpeta.filePath("B.xml"));
        const QByteArray apuestas = Contenido(carpeta.filePath("A.txt"));
        QStringList rutas;
        // Any argument with a dot that does not start with '-' is treated as a file name and
        // placed in the folder. For example, "sub/../B.xml" becomes the folder path plus
        // sub/../B.xml, while "1 2 3 4 5 6" and the options stay as given.
        for (const QString& a : argumentos)
            rutas << (a.contains(QLatin1Char('.')) && !a.startsWith(QLatin1Char('-')) ? carpeta.filePath(a)
                                                                                      : a);
        // calcular reads B.xml as its base. Both escrutar rows read bets from A.txt, so that is
        // where standard output is pointed.
        const QString destino =
            carpeta.filePath(argumentos[0] == QStringLiteral("calcular") ? "B.xml" : "A.txt");
        // Append mode keeps the input intact unless the program writes, so equal contents
        // afterwards show that nothing was written.
        const Ejecucion e = porSalidaEstandar ? EjecutarConSalida(rutas, destino, true) : Ejecutar(rutas);
        QCOMPARE(e.estado, 2);
        QVERIFY2(e.errores.contains(QStringLiteral("no se escribe encima")), qPrintable(e.errores));
        QCOMPARE(Contenido(carpeta.filePath("B.xml")), base);
        QCOMPARE(Contenido(carpeta.filePath("A.txt")), apuestas);
    }
};

// Creates a QCoreApplication without a GUI and runs every private slot as a test.
QTEST_GUILESS_MAIN(tst_cli)
#include "tst_cli.moc"
