/*
 * Turns the command-line words of sortivex-cli, given without the program name, into an Orden, or
 * into the text of the first mistake found, inside a LecturaArgumentos. LeerArgumentos takes the
 * command from the first word and then walks the remaining words once. Words not starting with
 * "--" are collected as positional. Each option is checked against the Opciones table for its
 * command and for repetition, and gets its value after '=' through SepararValor or from the next
 * word; LeerListaNumeros parses --numeros. After the walk, per-command rules check the positional
 * words and the required options, and TextoUso and TextoAyuda hold the usage and help texts.
 */
#include "Argumentos.h"

#include "nucleo/Combinatoria.h"

#include <QRegularExpression>
#include <array>

namespace {

// One entry of the Opciones table: an option name and the command that accepts it. A name may
// appear once per command (--hilos for calcular and for optimizar), and LeerArgumentos prefers the
// entry whose command matches. conValor is false only for --json, which then must not be given
// with '='.
struct Opcion {
    const char* nombre;
    Orden::Tipo orden;
    bool conValor = true;
};

// Opciones con valor y la orden a la que pertenecen.
const Opcion Opciones[] = {
    {"--fichero", Orden::Tipo::Calcular},
    {"--salida", Orden::Tipo::Calcular},
    {"--ciclos-max", Orden::Tipo::Calcular},
    {"--segundos-max", Orden::Tipo::Calcular},
    {"--ganadora", Orden::Tipo::Escrutar},
    {"--numeros", Orden::Tipo::Garantias},
    {"--aciertos", Orden::Tipo::Garantias},
    // "Optimizar"
    {"--optimizar", Orden::Tipo::Calcular},
    {"--optimizar-pasos", Orden::Tipo::Calcular},
    {"--hilos", Orden::Tipo::Calcular},
    {"--sin-mejora", Orden::Tipo::Calcular},
    {"--hilos", Orden::Tipo::Optimizar},
    {"--sin-mejora", Orden::Tipo::Optimizar},
    {"--numeros", Orden::Tipo::Optimizar},
    {"--aciertos", Orden::Tipo::Optimizar},
    {"--segundos", Orden::Tipo::Optimizar},
    {"--pasos", Orden::Tipo::Optimizar},
    {"--salida", Orden::Tipo::Optimizar},
    // historico
    {"--sorteos", Orden::Tipo::Historico},
    {"--desde", Orden::Tipo::Historico},
    {"--ultimos", Orden::Tipo::Historico},
    {"--json", Orden::Tipo::Historico, false},
    {"--aciertos", Orden::Tipo::Biblioteca},
};

// The actions accepted after historico. The first positional word must be one of these, compared
// exactly, so case matters.
const QStringList AccionesHistorico{QStringLiteral("importar"), QStringLiteral("filtros"),
                                    QStringLiteral("escrutar"), QStringLiteral("incluidos"),
                                    QStringLiteral("actualizar")};
// Las acciones que cambian el histórico sin periodo; las dos últimas no leen ningún fichero.
const QStringList AccionesSinPeriodo{QStringLiteral("importar"), QStringLiteral("incluidos"),
                                     QStringLiteral("actualizar")};

// Builds a rejected reading, with valida left false and only error set. Every failure in
// LeerArgumentos returns through it.
LecturaArgumentos Mal(const QString& error) {
    LecturaArgumentos l;
    l.error = error;
    return l;
}

} // namespace

// Parses --numeros into an ascending set. Each piece between runs of spaces, commas or semicolons
// is either one number or a range a-b, each side one or two digits. Every value is marked in a
// table indexed by the number, and the table is then read upwards, so duplicates and overlaps
// collapse. Example: "5, 1-3;2" gives the pieces "5", "1-3" and "2", marks 1, 2, 3 and 5, and
// yields {1,2,3,5}. On false, numeros keeps its previous contents, because it is cleared only
// after every piece has passed.
bool LeerListaNumeros(const QString& texto, std::vector<std::uint8_t>& numeros) {
    static const QRegularExpression separadores(QStringLiteral("[\\s,;]+"));
    static const QRegularExpression tramo(QStringLiteral("^(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression numero(QStringLiteral("^\\d{1,2}$"));
    // Slot 0 is unused, so each number indexes its own slot. The range check below keeps every
    // index within 1..NumerosJuego.
    std::array<bool, NumerosJuego + 1> elegido{};
    const QStringList piezas = texto.split(separadores, Qt::SkipEmptyParts);
    // An empty text, or one made only of separators, is rejected.
    if (piezas.isEmpty()) return false;
    for (const QString& pieza : piezas) {
        int desde = 0;
        int hasta = 0;
        // Anything matching neither form is rejected, such as "007", "-3" or "1-2-3".
        if (const auto m = tramo.match(pieza); m.hasMatch()) {
            desde = m.captured(1).toInt();
            hasta = m.captured(2).toInt();
        } else if (numero.match(pieza).hasMatch()) {
            desde = hasta = pieza.toInt();
        } else {
            return false;
        }
        // Zero, values above NumerosJuego and reversed ranges such as "9-4" are refused. Requiring
        // desde <= hasta also keeps desde inside the table.
        if (desde < 1 || hasta > NumerosJuego || desde > hasta) return false;
        for (int v = desde; v <= hasta; ++v)
            elegido[v] = true;
    }
    numeros.clear();
    for (int v = 1; v <= NumerosJuego; ++v)
        if (elegido[v]) numeros.push_back(static_cast<std::uint8_t>(v));
    return true;
}

// Splits at the first '='. "--salida=a=b" gives option "--salida" and value "a=b", and "--salida="
// gives an empty value and true. With no '=' (index -1), or with '=' at position 0, it returns
// false and leaves both strings untouched.
bool SepararValor(QString& opcion, QString& valor) {
    const qsizetype igual = opcion.indexOf(QLatin1Char('='));
    if (igual <= 0) return false;
    valor = opcion.mid(igual + 1);
    opcion = opcion.left(igual);
    return true;
}

// Words are checked in the order they appear, and the first failure ends the reading, so only one
// error is reported. The result is valid only on the return paths that set valida.
LecturaArgumentos LeerArgumentos(const QStringList& argumentos) {
    LecturaArgumentos l;
    Orden& o = l.orden;
    // An empty list has no command to read.
    if (argumentos.isEmpty()) return Mal(QStringLiteral("falta la orden"));
    // Help takes precedence over everything else. It is searched for anywhere in the list, even
    // after "--" or as the value of an option, and before the command is checked.
    if (argumentos.contains(QStringLiteral("--help")) || argumentos.contains(QStringLiteral("-h"))) {
        o.tipo = Orden::Tipo::Ayuda;
        l.valida = true;
        return l;
    }
    QString primera = argumentos.first();
    // --version is recognised only as the first word and must stand alone. Anywhere else it is
    // reported as an unknown option.
    if (primera == QStringLiteral("--version")) {
        if (argumentos.size() != 1) return Mal(QStringLiteral("--version no lleva más argumentos"));
        o.tipo = Orden::Tipo::Version;
        l.valida = true;
        return l;
    }
    // The command must be the first word; garantias and historico are also accepted with their
    // accents.
    if (primera == QStringLiteral("calcular"))
        o.tipo = Orden::Tipo::Calcular;
    else if (primera == QStringLiteral("escrutar"))
        o.tipo = Orden::Tipo::Escrutar;
    else if (primera == QStringLiteral("garantias") || primera == QStringLiteral("garantías"))
        o.tipo = Orden::Tipo::Garantias;
    else if (primera == QStringLiteral("optimizar"))
        o.tipo = Orden::Tipo::Optimizar;
    else if (primera == QStringLiteral("historico") || primera == QStringLiteral("histórico"))
        o.tipo = Orden::Tipo::Historico;
    else if (primera == QStringLiteral("biblioteca"))
        o.tipo = Orden::Tipo::Biblioteca;
    else
        return Mal(QStringLiteral("orden desconocida: %1").arg(primera));

    // posicionales keeps the non-option words in order. vistas keeps the option names already
    // seen, without any "=value", and serves both the repetition check and the per-command rules
    // after the loop.
    QStringList posicionales;
    QStringList vistas;
    for (int i = 1; i < argumentos.size(); ++i) {
        QString arg = argumentos[i];
        // Words with a single dash, such as "-x" or "-", are positional too. "--" ends option
        // parsing, and every later word is positional even if it starts with "--".
        if (!arg.startsWith(QStringLiteral("--")) || arg == QStringLiteral("--")) {
            if (arg == QStringLiteral("--")) {
                posicionales += argumentos.mid(i + 1);
                break;
            }
            posicionales << arg;
            continue;
        }
        QString valor;
        // arg is cut down to the bare name here, so lookup, the repetition check and the messages
        // all use the name without its value.
        const bool conValor = SepararValor(arg, valor);
        const Opcion* opcion = nullptr;
        // The first entry with this name is kept unless a later one with the same name belongs to
        // the current command, which then replaces it. For "optimizar --hilos 4", the calcular
        // entry is found first and the optimizar entry overrides it. For "escrutar --hilos 4", the
        // calcular entry stays and the next check rejects it as belonging to another command.
        for (const Opcion& candidata : Opciones)
            if (arg == QLatin1String(candidata.nombre) && (!opcion || candidata.orden == o.tipo))
                opcion = &candidata;
        if (!opcion) return Mal(QStringLiteral("opción desconocida: %1").arg(arg));
        if (opcion->orden != o.tipo)
            return Mal(QStringLiteral("la opción %1 no es de la orden %2").arg(arg, primera));
        // Repetition is checked by bare name, so "--salida a --salida=b" is refused as well.
        if (vistas.contains(arg)) return Mal(QStringLiteral("la opción %1 está repetida").arg(arg));
        vistas << arg;
        // Flags take no value, neither after '=' nor from the next word; only --json sets a field.
        if (!opcion->conValor) {
            if (conValor) return Mal(QStringLiteral("la opción %1 no lleva valor").arg(arg));
            if (arg == QStringLiteral("--json")) o.json = true;
            continue;
        }
        // Without '=', the next word is taken as the value exactly as it is, even when it begins
        // with "--": "--salida --json" names an output file "--json". An option that is the last
        // word has no value and is refused.
        if (!conValor) {
            if (i + 1 >= argumentos.size()) return Mal(QStringLiteral("falta el valor de %1").arg(arg));
            valor = argumentos[++i];
        }

        // Dispatch here is by name only. The table check above has already tied the option to this
        // command, so a name shared by two commands fills the same field for both.
        if (arg == QStringLiteral("--fichero")) {
            o.apuestas = valor;
        } else if (arg == QStringLiteral("--salida")) {
            o.salida = valor;
        } else if (arg == QStringLiteral("--ciclos-max")) {
            bool ok = false;
            // ok is false for empty or non-integer text; zero and negative values are refused by
            // the range check.
            o.ciclosMax = valor.toLongLong(&ok);
            if (!ok || o.ciclosMax < 1)
                return Mal(QStringLiteral("--ciclos-max necesita un número entero mayor que 0"));
        } else if (arg == QStringLiteral("--segundos-max")) {
            bool ok = false;
            o.segundosMax = valor.toDouble(&ok);
            // The negated comparison also refuses NaN, and the upper bound refuses infinity and
            // very large values.
            if (!ok || !(o.segundosMax > 0) || o.segundosMax > 1e9)
                return Mal(QStringLiteral("--segundos-max necesita un número de segundos mayor que 0"));
        } else if (arg == QStringLiteral("--ganadora")) {
            o.ganadora = valor;
        } else if (arg == QStringLiteral("--numeros")) {
            if (!LeerListaNumeros(valor, o.numeros))
                return Mal(QStringLiteral("--numeros necesita una lista de números del 1 al 54"));
            o.hayNumeros = true;
        } else if (arg == QStringLiteral("--aciertos")) {
            bool ok = false;
            o.aciertos = valor.toInt(&ok);
            // The accepted range depends on the command: optimizar and biblioteca take 2 to 4, and
            // the other commands take 0 to 5.
            if (o.tipo == Orden::Tipo::Optimizar || o.tipo == Orden::Tipo::Biblioteca) {
                if (!ok || o.aciertos < 2 || o.aciertos > 4)
                    return Mal(QStringLiteral("--aciertos de %1 necesita 4, 3 o 2").arg(primera));
            } else if (!ok || o.aciertos < 0 || o.aciertos > 5) {
                return Mal(QStringLiteral("--aciertos necesita un número del 0 (Todas) al 5"));
            }
        } else if (arg == QStringLiteral("--optimizar") || arg == QStringLiteral("--segundos")) {
            bool ok = false;
            // --optimizar of calcular and --segundos of optimizar share this field. The table
            // gives each to a different command, so only one of them can appear. hayOptimizacion
            // records that a search was requested.
            o.optimizarSegundos = valor.toDouble(&ok);
            if (!ok || !(o.optimizarSegundos > 0) || o.optimizarSegundos > 1e9)
                return Mal(QStringLiteral("%1 necesita un número de segundos mayor que 0").arg(arg));
            o.hayOptimizacion = true;
        } else if (arg == QStringLiteral("--optimizar-pasos") || arg == QStringLiteral("--pasos")) {
            bool ok = false;
            // --optimizar-pasos of calcular and --pasos of optimizar share this field in the same
            // way.
            o.optimizarPasos = valor.toLongLong(&ok);
            if (!ok || o.optimizarPasos < 1)
                return Mal(QStringLiteral("%1 necesita un número entero mayor que 0").arg(arg));
            o.hayOptimizacion = true;
        } else if (arg == QStringLiteral("--sorteos")) {
            o.sorteos = valor;
        } else if (arg == QStringLiteral("--desde")) {
            // The period kind is set before the date is checked. Giving both --desde and --ultimos
            // is refused after the loop, not here. A date that LeerFechaSorteo cannot read leaves
            // an invalid date and is refused.
            o.periodo.tipo = PeriodoHistorico::Tipo::Desde;
            o.periodo.desde = LeerFechaSorteo(valor);
            if (!o.periodo.desde.isValid())
                return Mal(QStringLiteral("--desde necesita una fecha dd/mm/aaaa o aaaa-mm-dd"));
        } else if (arg == QStringLiteral("--ultimos")) {
            bool ok = false;
            // This overwrites any kind set by --desde, which is why the conflict check after the
            // loop uses vistas rather than periodo.tipo.
            o.periodo.tipo = PeriodoHistorico::Tipo::Ultimos;
            o.periodo.ultimos = valor.toInt(&ok);
            if (!ok || o.periodo.ultimos < 1)
                return Mal(QStringLiteral("--ultimos necesita un número entero mayor que 0"));
        } else if (arg == QStringLiteral("--hilos")) {
            bool ok = false;
            o.hilos = valor.toInt(&ok);
            // Only 1 to 256 can be given. The value 0, which Orden uses for one thread per core,
            // comes only from the default.
            if (!ok || o.hilos < 1 || o.hilos > 256)
                return Mal(QStringLiteral("--hilos necesita un número entero de 1 a 256"));
        } else if (arg == QStringLiteral("--sin-mejora")) {
            bool ok = false;
            // Only positive values can be given. The zero and negative meanings of sinMejora come
            // from the default or from the step rule after the loop.
            o.sinMejora = valor.toDouble(&ok);
            if (!ok || !(o.sinMejora > 0) || o.sinMejora > 1e9)
                return Mal(QStringLiteral("--sin-mejora necesita un número de segundos mayor que 0"));
        }
    }
    // The positional and per-command rules run only after every option has been read, so an option
    // error is reported before a missing action.
    if (o.tipo == Orden::Tipo::Historico) {
        // La acción es el primer argumento suelto; el fichero, el segundo.
        if (posicionales.isEmpty())
            return Mal(QStringLiteral(
                "falta la acción de historico (importar, incluidos, actualizar, filtros o escrutar)"));
        // The action is removed so that only the optional file remains in the list.
        o.accion = posicionales.takeFirst();
        if (!AccionesHistorico.contains(o.accion))
            return Mal(QStringLiteral("acción desconocida de historico: %1").arg(o.accion));
        if (vistas.contains(QStringLiteral("--desde")) && vistas.contains(QStringLiteral("--ultimos")))
            return Mal(QStringLiteral("--desde y --ultimos no van juntas: el periodo es uno"));
        // importar, incluidos and actualizar accept neither a period nor --json; --sorteos is
        // still allowed for them.
        if (AccionesSinPeriodo.contains(o.accion))
            for (const char* otra : {"--desde", "--ultimos", "--json"})
                if (vistas.contains(QLatin1String(otra)))
                    return Mal(QStringLiteral("la opción %1 no es de historico %2").arg(otra, o.accion));
        // From here on, primera names the command together with its action, so a missing-file
        // message reads "historico importar".
        primera = QStringLiteral("historico ") + o.accion;
        // These two actions take no file. Any positional word left over is an error, and none of
        // the later checks apply to them.
        if (o.accion == QStringLiteral("incluidos") || o.accion == QStringLiteral("actualizar")) {
            if (!posicionales.isEmpty())
                return Mal(QStringLiteral("sobran argumentos: %1").arg(posicionales.join(' ')));
            l.valida = true;
            return l;
        }
    }
    // biblioteca no lee ningún fichero.
    if (o.tipo == Orden::Tipo::Biblioteca) {
        // biblioteca also reads no file, so it returns before the single-file check as well.
        if (!posicionales.isEmpty())
            return Mal(QStringLiteral("sobran argumentos: %1").arg(posicionales.join(' ')));
        l.valida = true;
        return l;
    }
    // Every other command, and historico importar, filtros and escrutar, needs exactly one file.
    // The message for extra words skips the first one, which is taken as the file.
    if (posicionales.size() != 1)
        return Mal(posicionales.isEmpty()
                       ? QStringLiteral("falta el fichero de la orden %1").arg(primera)
                       : QStringLiteral("sobran argumentos: %1").arg(posicionales.mid(1).join(' ')));
    // For historico this is the word that followed the action.
    o.fichero = posicionales.first();
    // Required options are checked only after the file, so a missing file is reported first.
    if (o.tipo == Orden::Tipo::Escrutar && !vistas.contains(QStringLiteral("--ganadora")))
        return Mal(QStringLiteral("escrutar necesita --ganadora"));
    if (o.tipo == Orden::Tipo::Optimizar && !vistas.contains(QStringLiteral("--aciertos")))
        return Mal(QStringLiteral("optimizar necesita --aciertos"));
    // Con solo un número de pasos no hay límite de tiempo: así el resultado se puede repetir.
    if (o.hayOptimizacion && !vistas.contains(QStringLiteral("--optimizar")) &&
        !vistas.contains(QStringLiteral("--segundos")) && o.optimizarPasos > 0) {
        // -1 removes the time limit. Unless --sin-mejora was given, its limit is removed too,
        // which leaves the step count as the only stop.
        o.optimizarSegundos = -1;
        if (!vistas.contains(QStringLiteral("--sin-mejora"))) o.sinMejora = -1;
    }
    // Con menos de cinco números no hay ni una apuesta en el sistema: no hay garantías que contar.
    if (o.hayNumeros && o.numeros.size() < 5)
        return Mal(
            QStringLiteral("--numeros necesita al menos 5 números (se han dado %1)").arg(o.numeros.size()));
    // Every check has passed here; any field that was not given keeps its default from Orden.
    l.valida = true;
    return l;
}

// Only the usage lines; TextoAyuda repeats them inside the full help.
QString TextoUso() {
    return QStringLiteral(
        "Uso: sortivex-cli calcular BASE.xml [--fichero APUESTAS.txt] [--salida FICHERO]\n"
        "                          [--ciclos-max N] [--segundos-max S]\n"
        "                          [--optimizar SEGUNDOS] [--optimizar-pasos N] [--hilos N]\n"
        "                          [--sin-mejora S]\n"
        "     sortivex-cli escrutar --ganadora \"NN NN NN NN NN C\" APUESTAS.txt\n"
        "     sortivex-cli garantias APUESTAS.txt [--numeros LISTA] [--aciertos K]\n"
        "     sortivex-cli optimizar APUESTAS.txt --aciertos 4|3|2 [--numeros LISTA] [--segundos S]\n"
        "                          [--pasos N] [--hilos N] [--sin-mejora S] [--salida FICHERO]\n"
        "     sortivex-cli biblioteca [--aciertos 4|3|2]\n"
        "     sortivex-cli historico importar F [--sorteos F]\n"
        "     sortivex-cli historico incluidos | actualizar [--sorteos F]\n"
        "     sortivex-cli historico filtros BASE.xml [PERIODO] [--json] [--sorteos F]\n"
        "     sortivex-cli historico escrutar APUESTAS.txt [PERIODO] [--json]\n"
        "                          [--sorteos F]  (PERIODO: --desde FECHA | --ultimos N)\n"
        "     sortivex-cli --help | --version\n");
}

// Full help: a one-line description, then TextoUso, then each command with its options, the output
// formats, the exit statuses and the environment variables.
QString TextoAyuda() {
    return QStringLiteral("sortivex-cli: el motor de SORTIVEX sin ventanas, para guiones, trabajos por lotes "
                          "y comprobaciones.\n"
                          "\n") +
           TextoUso() +
           QStringLiteral(
               "\n"
               "Órdenes:\n"
               "  calcular BASE.xml       Abre la base XML como el programa con la base \"Desde cero\" "
               "(números,\n"
               "                          claves, filtros y opciones de reducción) y hace \"Calcular\": "
               "filtros,\n"
               "                          reducción, número exacto de apuestas y números clave. Escribe las\n"
               "                          apuestas reducidas, una por línea \"NN NN NN NN NN NN\" (la clave\n"
               "                          también con dos cifras, CR LF), y en la salida de error una línea\n"
               "                          JSON con los contadores.\n"
               "    --fichero APUESTAS.txt  Parte de un fichero de apuestas: la base pasa a \"Desde "
               "fichero\"\n"
               "                          (marcas borradas, clave \"Secuencial\") y se importa el fichero; "
               "si\n"
               "                          trae varias claves se responde Sí a unificarlas.\n"
               "    --salida FICHERO      Escribe las apuestas en FICHERO en vez de en la salida estándar.\n"
               "    --ciclos-max N        Detiene los ciclos de la reducción tras N ciclos (por defecto "
               "50).\n"
               "    --segundos-max S      Detiene los ciclos tras S segundos (por defecto 60). Queda el "
               "mejor\n"
               "                          ciclo terminado, como con el botón de parar.\n"
               "    --optimizar SEGUNDOS  Después de calcular, \"Optimizar\" durante SEGUNDOS: la misma "
               "garantía\n"
               "                          con menos apuestas (con \"NºApuestas\", más condicionadas "
               "cubiertas).\n"
               "                          La línea JSON lleva \"optimizacion\": antes, despues, cota (nadie\n"
               "                          baja de ella), segundos y cubiertas.\n"
               "    --optimizar-pasos N   Optimiza como mucho N pasos; sin --optimizar, sin límite de "
               "tiempo,\n"
               "                          para repetir el mismo resultado (con los mismos --hilos).\n"
               "    --hilos N             Hilos de la búsqueda (por defecto, uno por núcleo).\n"
               "    --sin-mejora S        Para tras S segundos sin encontrar nada mejor (por defecto 60;\n"
               "                          con solo --optimizar-pasos, nunca).\n"
               "\n"
               "  escrutar APUESTAS.txt   Escruta las apuestas del fichero e imprime el \"Resumen de "
               "Premios\"\n"
               "                          tal como lo muestra el escrutador.\n"
               "    --ganadora \"NN NN NN NN NN C\"  La combinación ganadora: cinco números del 1 al 54 y "
               "el\n"
               "                          número clave del 0 al 9 (obligatoria).\n"
               "\n"
               "  garantias APUESTAS.txt  Calcula la tabla de garantías de las apuestas del fichero sobre "
               "el\n"
               "                          SISTEMA TOTAL e imprime el texto resumen de la ventana de "
               "garantías.\n"
               "    --numeros LISTA       Números del sistema total: \"1,2,3\", \"1 2 3\" o tramos \"1-10\"\n"
               "                          (por defecto, los números que usa el fichero).\n"
               "    --aciertos K          5: \"si 5 Aciertos\" (por defecto), las combinaciones de cinco de "
               "los\n"
               "                          números; 1 a 4: \"si K Aciertos\", los sorteos con K de los "
               "números y\n"
               "                          el resto de fuera; 0: \"Todas\", los 3.162.510 sorteos posibles.\n"
               "\n"
               "  optimizar APUESTAS.txt  Mejora las apuestas del fichero sobre el sistema total de unos\n"
               "                          números: las mismas garantías con menos apuestas. Escribe las\n"
               "                          apuestas como calcular y una línea JSON en la salida de error.\n"
               "    --aciertos K          4: \"4 (n-1)\", 3: \"3 (n-2)\" o 2: \"2 (n-3)\" (obligatoria).\n"
               "    --numeros LISTA       Números del sistema (por defecto, los que usa el fichero).\n"
               "    --segundos S          Tiempo de búsqueda (por defecto 60).\n"
               "    --pasos N             Como mucho N pasos por hilo; sin --segundos, sin límite de\n"
               "                          tiempo ni de tramo sin mejora.\n"
               "    --hilos N, --sin-mejora S  Como en calcular.\n"
               "                          Un fichero que no cumple la garantía se completa antes con el\n"
               "                          voraz (\"anadidas\" en el JSON dice cuántas); uno mucho mayor que\n"
               "                          lo que da el voraz (el sistema entero) pasa antes por él.\n"
               "    --salida FICHERO      Escribe las apuestas en FICHERO.\n"
               "\n"
               "  biblioteca              Por garantía y número de números, las apuestas del diseño de la\n"
               "                          biblioteca, la cota inferior por conteo y las de la reducción sin\n"
               "                          ciclos.\n"
               "    --aciertos K          Solo 4: \"4 (n-1)\", 3: \"3 (n-2)\" o 2: \"2 (n-3)\".\n"
               "\n"
               "  historico importar F    Añade al histórico de sorteos (SORTIVEX_SORTEOS.txt en la carpeta "
               "de\n"
               "                          datos) los sorteos del fichero F, uno por línea: fecha opcional\n"
               "                          (dd/mm/aaaa o aaaa-mm-dd), cinco números y la clave. Dice cuántos\n"
               "                          son nuevos, cuántos repetidos (el mismo sorteo con fecha o sin "
               "ella),\n"
               "                          cuántos chocan con otro resultado de la misma fecha (se queda el "
               "del\n"
               "                          histórico) y cuántas líneas no valen. Las líneas del histórico que "
               "no\n"
               "                          son sorteos se conservan. Otro programa que lo esté cambiando a "
               "la\n"
               "                          vez se espera unos segundos; un histórico que no se puede leer no "
               "se\n"
               "                          toca (estado 1). Sin histórico aún, cualquier orden de "
               "historico lo\n"
               "                          empieza con los sorteos publicados que trae el programa.\n"
               "  historico incluidos     Añade al histórico los sorteos publicados que trae el programa\n"
               "                          (share/sortivex/el-gordo-2005-2026.csv) y lo dice como importar.\n"
               "  historico actualizar    Descarga el fichero de resultados (de SORTIVEX_URL_SORTEOS, de la\n"
               "                          primera línea de config_sorteos.txt en la carpeta de datos o de "
               "la\n"
               "                          web del programa seguida de /sorteos/el-gordo.csv; 15 s y 1 MB "
               "como\n"
               "                          mucho) y añade los sorteos nuevos; si no llega un fichero de\n"
               "                          resultados, no cambia nada y dice por qué (estado 1).\n"
               "  historico filtros BASE.xml  Cuántos sorteos del periodo deja pasar cada filtro encendido "
               "de la\n"
               "                          base, y todos juntos, con el bloque del resumen de filtros.\n"
               "  historico escrutar APUESTAS.txt  Escruta las apuestas contra cada sorteo del periodo e "
               "imprime\n"
               "                          la tabla de categorías.\n"
               "    --desde FECHA         El periodo empieza en FECHA (por defecto, todos los sorteos).\n"
               "    --ultimos N           El periodo son los N sorteos más recientes.\n"
               "    --json                Un objeto JSON. escrutar: {\"sorteos\": M, \"categorias\": "
               "{\"1\": c1,\n"
               "                          ..., \"8\": c8}, \"reintegros\": R}; filtros: {\"sorteos\": M, "
               "\"periodo\":\n"
               "                          \"...\", \"filtros\": [{\"filtro\": 1..10, \"nombre\": \"...\", "
               "\"pasan\": N},\n"
               "                          ...], \"todos_juntos\": N}.\n"
               "    --sorteos F           Usa el fichero de sorteos F en vez del histórico.\n"
               "\n"
               "  --help, -h              Muestra esta ayuda.\n"
               "  --version               Muestra la versión.\n"
               "\n"
               "Las opciones admiten también la forma --opcion=valor. Con la salida de error en un "
               "terminal, los\n"
               "trabajos largos muestran una barra de progreso. Las cifras de los textos van siempre en "
               "español\n"
               "(\"033,333%\", \"10,50\", \"8.568\"), sea cual sea el idioma del sistema; el JSON lleva los "
               "números\n"
               "sin formato.\n"
               "\n"
               "Estado de salida:\n"
               "  0                       Todo fue bien.\n"
               "  1                       El programa rechaza el trabajo (por ejemplo \"AVISO: DEBE "
               "SELECCIONAR\n"
               "                          MINIMO 5 NUMEROS\"), falla un fichero o la salida no se pudo "
               "escribir\n"
               "                          entera; el mensaje va a la salida de error.\n"
               "  2                       La llamada está mal hecha o la salida es uno de los ficheros de "
               "entrada;\n"
               "                          se muestra el uso.\n"
               "\n"
               "Entorno:\n"
               "  SORTIVEX_CARPETA        Carpeta de datos, la del histórico de sorteos "
               "SORTIVEX_SORTEOS.txt (por\n"
               "                          defecto ~/.local/share/sortivex).\n"
               "  SORTIVEX_URL_WEB        Dirección web del programa, en vez de la fijada al compilar.\n"
               "  SORTIVEX_URL_SORTEOS    Dirección del fichero de resultados de historico actualizar.\n"
               "  SORTIVEX_SORTEOS_INCLUIDOS  Fichero de los sorteos incluidos, en vez del instalado.\n");
}
