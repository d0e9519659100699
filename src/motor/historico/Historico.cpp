#include "Historico.h"

#include "nucleo/Carpetas.h"
#include "nucleo/Combinatoria.h"

#include "nucleo/FicheroNormal.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace {

const QString FormatoFecha = QStringLiteral("dd/MM/yyyy");

// Fecha al principio de la línea y lo que queda detrás; sin fecha, la línea entera.
QDate FechaDelante(const QString& linea, qsizetype& resto) {
    static const QRegularExpression fecha(
        QStringLiteral("^(?:(\\d{1,2})/(\\d{1,2})/(\\d{4})|(\\d{4})-(\\d{1,2})-(\\d{1,2}))(?=[\\s;,]|$)"));
    resto = 0;
    const QRegularExpressionMatch m = fecha.match(linea);
    if (!m.hasMatch()) return {};
    resto = m.capturedLength();
    if (m.capturedLength(1) > 0)
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
}

// Una línea ya sin espacios a los lados; false si no es un sorteo.
bool LeerLinea(QString linea, Sorteo& sorteo) {
    // Las exportaciones CSV entrecomillan los campos.
    linea.remove(QLatin1Char('"'));
    linea = linea.trimmed();
    qsizetype resto = 0;
    sorteo.fecha = FechaDelante(linea, resto);
    if (resto > 0 && !sorteo.fecha.isValid()) return false;
    static const QRegularExpression separadores(QStringLiteral("[\\s;,*+-]+"));
    const QStringList piezas = linea.mid(resto).split(separadores, Qt::SkipEmptyParts);
    if (piezas.size() != 6) return false;
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = piezas[i].toInt(&ok, 10);
        if (!ok) return false;
    }
    std::sort(v.begin(), v.begin() + 5);
    for (int i = 0; i < 5; ++i)
        if (v[i] < 1 || v[i] > NumerosJuego || (i > 0 && v[i] == v[i - 1])) return false;
    if (v[5] < 0 || v[5] > 9) return false;
    for (int i = 0; i < 6; ++i)
        sorteo.combinacion[i] = static_cast<std::uint8_t>(v[i]);
    return true;
}

// Identidad de un sorteo para los repetidos: día juliano (0 sin fecha), números y clave.
quint64 Clave(const Sorteo& s) {
    quint64 k = s.fecha.isValid() ? static_cast<quint64>(s.fecha.toJulianDay()) : 0;
    for (const std::uint8_t x : s.combinacion)
        k = (k << 6) | x;
    return k;
}

} // namespace

QDate LeerFechaSorteo(const QString& texto) {
    const QString limpio = texto.trimmed();
    qsizetype resto = 0;
    const QDate fecha = FechaDelante(limpio, resto);
    return resto == limpio.size() ? fecha : QDate();
}

LecturaSorteos LeerSorteos(const QByteArray& texto) {
    LecturaSorteos r;
    QString todo = QString::fromUtf8(texto);
    if (todo.startsWith(QChar(0xFEFF))) todo.remove(0, 1);
    // Fin de línea CR LF, LF o CR.
    todo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    todo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lineas = todo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString linea = lineas[i].trimmed();
        if (linea.isEmpty()) continue;
        Sorteo s;
        if (LeerLinea(linea, s)) {
            r.sorteos.push_back(s);
        } else {
            ++r.lineasNoValidas;
            if (std::ssize(r.lineasMalas) < LineasMalasAnotadas)
                r.lineasMalas.push_back(static_cast<int>(i + 1));
        }
    }
    return r;
}

LecturaSorteos LeerFicheroSorteos(const QString& ruta) {
    // Un histórico de todos los sorteos ocupa unos cientos de KB: un fichero de más de 8 MB, una tubería
    // o un dispositivo no se leen (podrían bloquear o no acabar nunca).
    const LecturaAcotada lectura = LeerFicheroAcotado(ruta, 8 << 20);
    if (!lectura.correcta()) {
        LecturaSorteos r;
        r.correcto = false;
        r.error = lectura.error;
        return r;
    }
    return LeerSorteos(lectura.datos);
}

void OrdenarSorteos(Sorteos& sorteos) {
    std::stable_sort(sorteos.begin(), sorteos.end(), [](const Sorteo& a, const Sorteo& b) {
        if (a.fecha.isValid() != b.fecha.isValid()) return a.fecha.isValid();
        return a.fecha > b.fecha;
    });
}

ResultadoMezcla MezclarSorteos(Sorteos& historico, const Sorteos& llegados) {
    ResultadoMezcla r;
    QSet<quint64> vistos;
    vistos.reserve(historico.size() + llegados.size());
    for (const Sorteo& s : historico)
        vistos.insert(Clave(s));
    for (const Sorteo& s : llegados) {
        const quint64 k = Clave(s);
        if (vistos.contains(k)) {
            ++r.repetidos;
            continue;
        }
        vistos.insert(k);
        historico.push_back(s);
        ++r.nuevos;
    }
    OrdenarSorteos(historico);
    return r;
}

QString TextoImportacion(const LecturaSorteos& lectura, const ResultadoMezcla& m) {
    QString t = QStringLiteral("%1 nuevos, %2 repetidos, %3 líneas no válidas")
                    .arg(m.nuevos)
                    .arg(m.repetidos)
                    .arg(lectura.lineasNoValidas);
    if (!lectura.lineasMalas.empty()) {
        QStringList lineas;
        for (const int n : lectura.lineasMalas)
            lineas << QString::number(n);
        const bool hayMas = lectura.lineasNoValidas > static_cast<int>(lectura.lineasMalas.size());
        t += QStringLiteral(" (líneas ") + lineas.join(QStringLiteral(", ")) +
             (hayMas ? QStringLiteral(" ...") : QString()) + QLatin1Char(')');
    }
    return t;
}

QString TextoSorteo(const Sorteo& s) {
    QString t;
    if (s.fecha.isValid()) t = s.fecha.toString(FormatoFecha) + QLatin1Char(' ');
    for (int i = 0; i < 5; ++i)
        t += QStringLiteral("%1 ").arg(s.combinacion[i], 2, 10, QLatin1Char('0'));
    return t + QString::number(s.combinacion[5]);
}

QByteArray TextoSorteos(const Sorteos& sorteos) {
    QByteArray t;
    t.reserve(static_cast<qsizetype>(sorteos.size()) * 30);
    for (const Sorteo& s : sorteos)
        t += TextoSorteo(s).toUtf8() + "\r\n";
    return t;
}

QString RutaHistorico() {
    return Carpetas::fichero(QStringLiteral("SORTIVEX_SORTEOS.txt"));
}

LecturaSorteos CargarHistorico(const QString& ruta) {
    if (!QFile::exists(ruta)) return {};
    LecturaSorteos r = LeerFicheroSorteos(ruta);
    OrdenarSorteos(r.sorteos);
    return r;
}

bool GuardarHistorico(const QString& ruta, const Sorteos& sorteos, QString* error) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(TextoSorteos(sorteos)) < 0 || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

Sorteos SorteosDelPeriodo(const Sorteos& historico, const PeriodoHistorico& periodo) {
    switch (periodo.tipo) {
    case PeriodoHistorico::Tipo::Ultimos: {
        const std::size_t n = static_cast<std::size_t>(std::max(0, periodo.ultimos));
        return Sorteos(historico.begin(), historico.begin() + std::min(n, historico.size()));
    }
    case PeriodoHistorico::Tipo::Desde: {
        Sorteos r;
        for (const Sorteo& s : historico)
            if (s.fecha.isValid() && s.fecha >= periodo.desde) r.push_back(s);
        return r;
    }
    case PeriodoHistorico::Tipo::Todos:
        break;
    }
    return historico;
}

QString TextoPeriodo(const PeriodoHistorico& periodo) {
    switch (periodo.tipo) {
    case PeriodoHistorico::Tipo::Ultimos:
        return QStringLiteral("Últimos %1 sorteos").arg(periodo.ultimos);
    case PeriodoHistorico::Tipo::Desde:
        return QStringLiteral("Desde el ") + periodo.desde.toString(FormatoFecha);
    case PeriodoHistorico::Tipo::Todos:
        break;
    }
    return QStringLiteral("Todos los sorteos");
}
