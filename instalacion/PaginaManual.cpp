// Compone la página de manual de sortivex-cli a partir de su propia ayuda (--help): la sinopsis sale del
// bloque "Uso:", y cada apartado de la ayuda ("Órdenes:", "Estado de salida:", "Entorno:", ...) pasa a
// una sección de la página. Así la página no puede decir otra cosa que la ayuda: una opción nueva en
// --help sale en la página en la siguiente compilación.
//
// Uso: pagina-manual --programa EJECUTABLE --plantilla PLANTILLA.1 --salida PAGINA.1
//
// La plantilla lleva el nombre, la descripción, los ejemplos, ...; las líneas
// ".\" GENERADO: SINOPSIS" y ".\" GENERADO: APARTADOS" se sustituyen por lo que se saca de la ayuda.
//
// Forma de la ayuda que se entiende (cualquier otra línea hace fallar la compilación):
//   - "Uso: programa ..." y sus líneas siguientes, hasta una línea en blanco: la sinopsis;
//   - "Apartado:" sin sangría: empieza un apartado;
//   - dentro de un apartado, con dos espacios de sangría, una entrada ("orden ARGUMENTO  Qué hace"), y
//     con cuatro, una entrada que depende de la anterior (sus opciones); el término y su texto van
//     separados por dos espacios o más; las líneas con más sangría siguen el texto de la entrada;
//   - cualquier otra línea sin sangría es un párrafo del apartado en curso.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

QTextStream& Error() {
    static QTextStream salida(stderr);
    return salida;
}

// Texto corrido para troff: barras, guiones de opción y un punto o un apóstrofo al principio de línea.
QString Escapar(QString texto) {
    texto.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    texto.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (texto.startsWith(QLatin1Char('.')) || texto.startsWith(QLatin1Char('\''))) texto.prepend("\\&");
    return texto;
}

// Un término de la ayuda: lo que se escribe tal cual, en negrita; lo que el usuario cambia por lo suyo
// (BASE.xml, N, "NN NN NN NN NN C", ...), en cursiva.
QString Termino(const QString& termino) {
    static const QRegularExpression pieza(QStringLiteral("\"[^\"]*\"|\\S+"));
    QString resultado;
    qsizetype hasta = 0;
    for (auto it = pieza.globalMatch(termino); it.hasNext();) {
        const auto m = it.next();
        resultado += Escapar(termino.mid(hasta, m.capturedStart() - hasta));
        const QString texto = m.captured();
        const QChar primera = texto.front();
        const bool variable = (primera.isUpper() && !texto.contains(QLatin1Char('_'))) ||
                              primera == QLatin1Char('"') || primera == QLatin1Char('[');
        resultado += (variable ? QStringLiteral("\\fI") : QStringLiteral("\\fB")) + Escapar(texto) +
                     QStringLiteral("\\fR");
        hasta = m.capturedEnd();
    }
    return resultado;
}

int Sangria(const QString& linea) {
    int n = 0;
    while (n < linea.size() && linea[n] == QLatin1Char(' '))
        ++n;
    return n;
}

struct Pagina {
    QStringList sinopsis;
    QStringList apartados;
    QString error;
};

Pagina Convertir(const QString& ayuda) {
    Pagina p;
    const QStringList lineas = ayuda.split(QLatin1Char('\n'));
    static const QRegularExpression separacion(QStringLiteral("\\S {2,}\\S"));
    QStringList& t = p.apartados;
    bool enUso = false;
    bool enApartado = false;
    bool dentro = false; // abierto un .RS con las entradas de cuatro espacios
    bool hayEntrada = false;
    bool enParrafo = false;
    auto cerrarDentro = [&] {
        if (dentro) t << QStringLiteral(".RE");
        dentro = false;
    };
    for (int i = 0; i < lineas.size(); ++i) {
        const QString linea = lineas[i].trimmed().isEmpty() ? QString() : lineas[i];
        const int sangria = Sangria(linea);
        if (linea.isEmpty()) {
            enUso = false;
            enParrafo = false;
            hayEntrada = false;
            continue;
        }
        if (linea.startsWith(QStringLiteral("Uso: ")) || enUso) {
            // Las líneas siguientes del uso van alineadas bajo "Uso: ".
            if (enUso && sangria < 5) {
                p.error = QStringLiteral("línea %1 del uso sin sangría: %2").arg(i + 1).arg(linea);
                return p;
            }
            enUso = true;
            p.sinopsis << Escapar(linea.mid(5));
            continue;
        }
        if (sangria == 0) {
            cerrarDentro();
            hayEntrada = false;
            if (linea.endsWith(QLatin1Char(':')) && !linea.contains(QStringLiteral(": "))) {
                enApartado = true;
                enParrafo = false;
                t << QStringLiteral(".SH ") + linea.chopped(1).toUpper();
            } else if (enApartado) {
                // Las líneas seguidas sin sangría son un mismo párrafo.
                if (!enParrafo) t << QStringLiteral(".PP");
                t << Escapar(linea);
                enParrafo = true;
                continue;
            }
            // Lo que va antes del primer apartado (la presentación del programa) ya lo dice la plantilla.
            continue;
        }
        enParrafo = false;
        if (!enApartado) {
            p.error = QStringLiteral("línea %1 con sangría fuera de un apartado: %2").arg(i + 1).arg(linea);
            return p;
        }
        if (sangria == 2 || sangria == 4) {
            if (sangria == 2) cerrarDentro();
            if (sangria == 4 && !dentro) {
                if (!hayEntrada) {
                    p.error = QStringLiteral("línea %1: una opción sin su orden: %2").arg(i + 1).arg(linea);
                    return p;
                }
                t << QStringLiteral(".RS");
                dentro = true;
            }
            const QString entrada = linea.mid(sangria);
            const auto corte = separacion.match(entrada);
            const QString termino = corte.hasMatch() ? entrada.left(corte.capturedStart() + 1) : entrada;
            const QString texto = corte.hasMatch() ? entrada.mid(corte.capturedEnd() - 1) : QString();
            t << QStringLiteral(".TP") << Termino(termino);
            if (!texto.isEmpty()) t << Escapar(texto);
            hayEntrada = true;
            continue;
        }
        if (sangria >= 6 && hayEntrada) {
            t << Escapar(linea.trimmed());
            continue;
        }
        p.error = QStringLiteral("línea %1 con una sangría que no es de entrada ni de texto: %2")
                      .arg(i + 1)
                      .arg(linea);
        return p;
    }
    cerrarDentro();
    if (p.sinopsis.isEmpty())
        p.error = QStringLiteral("la ayuda no tiene \"Uso:\"");
    else if (t.isEmpty())
        p.error = QStringLiteral("la ayuda no tiene ningún apartado");
    return p;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QString programa, plantilla, salida;
    const QStringList argumentos = app.arguments().mid(1);
    for (int i = 0; i + 1 < argumentos.size(); i += 2) {
        if (argumentos[i] == QStringLiteral("--programa"))
            programa = argumentos[i + 1];
        else if (argumentos[i] == QStringLiteral("--plantilla"))
            plantilla = argumentos[i + 1];
        else if (argumentos[i] == QStringLiteral("--salida"))
            salida = argumentos[i + 1];
    }
    if (programa.isEmpty() || plantilla.isEmpty() || salida.isEmpty()) {
        Error() << "Uso: pagina-manual --programa EJECUTABLE --plantilla PLANTILLA.1 --salida PAGINA.1\n";
        return 2;
    }

    QProcess proceso;
    proceso.start(programa, {QStringLiteral("--help")});
    if (!proceso.waitForFinished(60000) || proceso.exitStatus() != QProcess::NormalExit ||
        proceso.exitCode() != 0) {
        Error() << programa << " --help no ha terminado bien: " << proceso.readAllStandardError() << "\n";
        return 1;
    }
    const Pagina pagina = Convertir(QString::fromUtf8(proceso.readAllStandardOutput()));
    if (!pagina.error.isEmpty()) {
        Error() << "La ayuda de " << programa << " no tiene la forma esperada: " << pagina.error << "\n";
        return 1;
    }

    QFile entrada(plantilla);
    if (!entrada.open(QIODevice::ReadOnly)) {
        Error() << "No se puede leer " << plantilla << "\n";
        return 1;
    }
    QStringList texto;
    int sustituidas = 0;
    for (const QString& linea : QString::fromUtf8(entrada.readAll()).split(QLatin1Char('\n'))) {
        if (linea == QStringLiteral(".\\\" GENERADO: SINOPSIS")) {
            texto << QStringLiteral(".nf") << pagina.sinopsis << QStringLiteral(".fi");
            ++sustituidas;
        } else if (linea == QStringLiteral(".\\\" GENERADO: APARTADOS")) {
            texto << pagina.apartados;
            ++sustituidas;
        } else {
            texto << linea;
        }
    }
    if (sustituidas != 2) {
        Error() << plantilla << " necesita una línea GENERADO: SINOPSIS y otra GENERADO: APARTADOS\n";
        return 1;
    }
    QSaveFile fichero(salida);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(texto.join(QLatin1Char('\n')).toUtf8()) < 0 ||
        !fichero.commit()) {
        Error() << "No se puede escribir " << salida << "\n";
        return 1;
    }
    return 0;
}
