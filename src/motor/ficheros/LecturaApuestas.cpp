/*
 * Parses a text file of bets into a six-column TablaApuestas, one bet per line: five strictly
 * ascending numbers from 1 to NumerosJuego, then a key from 0 to 9. It also counts how often each
 * number and each key appears. LeerFicheroApuestas checks the path, maps or reads the file,
 * narrows UTF-16 text to one byte per character, and passes the bytes to Lectura. Lectura looks at
 * the first line to choose between compact and separated parsing, then grows the table, yields to
 * Progreso, and stops at ApuestasJuego bets. Any bad line ends the read with a freshly reset
 * result that carries the error text.
 */
#include "LecturaApuestas.h"

#include "nucleo/Combinatoria.h"
#include "nucleo/FicheroNormal.h"
#include "nucleo/Formato.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

constexpr std::int64_t CadaCuantas = 8000;
// Yields after this many bytes (4 MiB) even when no bets are stored, so runs of skipped lines
// still let the interface respond.
constexpr std::int64_t BytesEntreCesiones = 4 << 20;
// El fichero más largo que tiene sentido: todas las apuestas del juego, cada línea con holgura para
// blancos de más ("01 02 03 04 05 06" y CR LF son 19 caracteres), a dos bytes por carácter.
constexpr qint64 MaximoUtf16 = 2 + qint64(ApuestasJuego) * 24 * 2;
// UTF-16 input is decoded in 1 MiB chunks.
constexpr qint64 TrozoUtf16 = 1 << 20;

QString TextoFueraIntervalo() {
    return QStringLiteral("Apuestas con números fuera del intervalo 1-54 (Apuesta ");
}
QString TextoNoAscendente() {
    return QStringLiteral("Apuestas con números no en orden ascendente (Apuesta ");
}
QString TextoClave() {
    return QStringLiteral("Apuestas con número clave fuera del intervalo 0-9 (Apuesta ");
}
QString TextoMenosDe5() {
    return QStringLiteral("Apuesta con menos de 5 números (Apuesta ");
}
QString TextoMenosDe6() {
    return QStringLiteral("Apuesta con menos de 6 números (Apuesta ");
}

// Compact mode treats commas as separators; separated mode does not, so "01,02" stays one piece
// there and is rejected as not numeric.
bool EsSeparadorCompacto(char c) {
    return c == '*' || c == '-' || c == ',' || c == '+' || c == ' ';
}
bool EsBlancoSeparado(char c) {
    return c == ' ' || c == '*' || c == '+' || c == '-';
}

// Número entero de una pieza de cifras; -1 si no es un número. Las cifras de más no desbordan.
int Entero(const char* p, std::int64_t largo) {
    if (largo <= 0) return -1;
    int valor = 0;
    for (std::int64_t i = 0; i < largo; ++i) {
        const char c = p[i];
        if (c < '0' || c > '9') return -1;
        valor = std::min(valor * 10 + (c - '0'), 100000);
    }
    return valor;
}

class Lectura {
  public:
    Lectura(const char* datos, std::int64_t largo, Progreso& progreso,
            const std::function<void(std::int64_t)>& alAvanzar)
        : p_(datos), fin_(datos + largo), progreso_(progreso), alAvanzar_(alAvanzar) {}

    ResultadoLectura leer() {
        // La marca de UTF-8 que ponen algunos editores no es parte de la primera línea.
        if (fin_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        const std::int64_t largo = fin_ - p_;
        if (largo == 0) return falloLectura(QStringLiteral("El fichero está vacío"));
        // 14 bytes es la línea más corta con CR LF; si hay más apuestas, la tabla crece.
        capacidad_ = std::min<std::int64_t>(largo / 14 + 2, ApuestasJuego);
        r_.TablaLectura = TablaApuestas(6, capacidad_);

        const char* ini = p_;
        const char* finLinea = p_;
        const char* guardado = p_;
        // Reads the first line and then rewinds. A first line with any space makes the whole file
        // be parsed in separated mode.
        siguienteLinea(ini, finLinea);
        compacto_ = std::find(ini, finLinea, ' ') == finLinea;
        p_ = guardado;

        const char* ultimaCesion = p_;
        while (siguienteLinea(ini, finLinea)) {
            if (p_ - ultimaCesion >= BytesEntreCesiones) {
                progreso_.ceder();
                ultimaCesion = p_;
            }
            const int estado = compacto_ ? lineaCompacta(ini, finLinea) : lineaSeparada(ini, finLinea);
            // The helper that failed has already reset r_ and set its text, so it is returned as
            // it is.
            if (estado < 0) return std::move(r_);
            if (estado == 0) continue;
            // i_ is the row just stored, so alAvanzar receives 8000, 16000 and so on.
            if (i_ % CadaCuantas == 0) {
                if (alAvanzar_) alAvanzar_(i_);
                progreso_.ceder();
                ultimaCesion = p_;
            }
            ++i_;
            // Storing bet number ApuestasJuego pushes i_ one past the limit. The flag is set and
            // the remaining lines are ignored.
            if (i_ > ApuestasJuego) {
                r_.limiteAlcanzado = true;
                break;
            }
        }
        // i_ is one past the last stored row, so the table is trimmed to the exact count.
        r_.TablaLectura.redimensionar(i_ - 1);
        r_.correcto = true;
        return std::move(r_);
    }

  private:
    // A line ends at CR, LF or CR LF, and a lone CR counts as one break. A final line with no
    // terminator is still returned, and a trailing terminator does not produce an extra empty
    // line.
    bool siguienteLinea(const char*& ini, const char*& finLinea) {
        if (p_ >= fin_) return false;
        ini = p_;
        const char* q = p_;
        while (q < fin_ && *q != '\r' && *q != '\n')
            ++q;
        finLinea = q;
        if (q < fin_) q += (*q == '\r' && q + 1 < fin_ && q[1] == '\n') ? 2 : 1;
        p_ = q;
        return true;
    }

    ResultadoLectura falloLectura(const QString& descripcion) {
        r_ = ResultadoLectura{};
        r_.descripcion = descripcion;
        return std::move(r_);
    }
    // The detail ends with the current bet number, for example "... (Apuesta 12)".
    int falloComprobacion(const QString& texto) {
        r_ = ResultadoLectura{};
        r_.detalle = texto + QString::number(i_) + QLatin1Char(')');
        return -1;
    }
    int noNumerico() {
        r_ = ResultadoLectura{};
        r_.descripcion = QStringLiteral("Dato no numérico en la apuesta ") + QString::number(i_);
        return -1;
    }

    // Rows are numbered from 1. When i_ passes the capacity, the table doubles to at least 1024
    // rows, but never beyond ApuestasJuego.
    std::uint8_t* filaNueva() {
        if (i_ > capacidad_) {
            capacidad_ = std::min<std::int64_t>(std::max<std::int64_t>(capacidad_ * 2, 1024), ApuestasJuego);
            r_.TablaLectura.redimensionar(capacidad_);
        }
        return r_.TablaLectura.fila(i_);
    }

    // Guarda el número j (0..4) de la apuesta; -1 si la comprobación falla.
    int numero(std::uint8_t* fila, int j, int valor, int& anterior) {
        if (valor < 0) return noNumerico();
        if (valor < 1 || valor > NumerosJuego) return falloComprobacion(TextoFueraIntervalo());
        if (valor <= anterior) return falloComprobacion(TextoNoAscendente());
        fila[j] = static_cast<std::uint8_t>(valor);
        anterior = valor;
        return 1;
    }
    int clave(std::uint8_t* fila, int valor) {
        if (valor < 0) return noNumerico();
        if (valor > 9) return falloComprobacion(TextoClave());
        fila[5] = static_cast<std::uint8_t>(valor);
        contar(fila);
        return 1;
    }
    // Number counts are indexed by the number's value, and key counts by the key's value.
    void contar(const std::uint8_t* fila) {
        for (int j = 0; j < 5; ++j)
            ++r_.AparicionesNumero[fila[j]];
        ++r_.AparicionesClave[fila[5]];
    }

    // 1 = apuesta guardada, 0 = línea saltada, -1 = fallo.
    int lineaCompacta(const char* ini, const char* finLinea) {
        char d[12];
        int n = 0;
        for (const char* c = ini; c < finLinea && n < 12; ++c)
            if (!EsSeparadorCompacto(*c)) d[n++] = *c;
        if (n < 12) return 0;
        std::uint8_t* fila = filaNueva();
        int anterior = 0;
        for (int j = 0; j < 5; ++j)
            if (numero(fila, j, Entero(d + 2 * j, 2), anterior) < 0) return -1;
        return clave(fila, Entero(d + 10, 2));
    }

    // Lines shorter than 12 characters are skipped. Otherwise the line is split into up to six
    // pieces, and anything after the sixth piece is ignored. Fewer than five pieces, or a missing
    // sixth piece, ends the read with an error.
    int lineaSeparada(const char* ini, const char* finLinea) {
        if (finLinea - ini < 12) return 0;
        const char* pieza[6];
        std::int64_t largoPieza[6];
        int piezas = 0;
        for (const char* c = ini; c < finLinea && piezas < 6;) {
            while (c < finLinea && EsBlancoSeparado(*c))
                ++c;
            if (c >= finLinea) break;
            const char* comienzo = c;
            while (c < finLinea && !EsBlancoSeparado(*c))
                ++c;
            pieza[piezas] = comienzo;
            largoPieza[piezas] = c - comienzo;
            ++piezas;
        }
        if (piezas < 5) return falloComprobacion(TextoMenosDe5());
        std::uint8_t* fila = filaNueva();
        int anterior = 0;
        for (int j = 0; j < 5; ++j)
            if (numero(fila, j, Entero(pieza[j], largoPieza[j]), anterior) < 0) return -1;
        if (piezas < 6) return falloComprobacion(TextoMenosDe6());
        return clave(fila, Entero(pieza[5], largoPieza[5]));
    }

    const char* p_;
    const char* fin_;
    Progreso& progreso_;
    const std::function<void(std::int64_t)>& alAvanzar_;
    ResultadoLectura r_;
    std::int64_t capacidad_ = 0;
    std::int64_t i_ = 1;
    bool compacto_ = true;
};

} // namespace

QString ResultadoLectura::mensajeError() const {
    return Mensaje(1) + QStringLiteral(" (") + descripcion + QLatin1Char(' ') + detalle + QLatin1Char(')');
}

QString AvisoLimiteLectura() {
    return Mensaje(3) + QString::number(ApuestasJuego) + Mensaje(4);
}

ResultadoLectura LeerApuestas(const char* datos, std::int64_t largo, Progreso& progreso,
                              const std::function<void(std::int64_t)>& alAvanzar) {
    return Lectura(datos, largo, progreso, alAvanzar).leer();
}

ResultadoLectura LeerFicheroApuestas(const QString& ruta, Progreso& progreso,
                                     const std::function<void(std::int64_t)>& alAvanzar) {
    ResultadoLectura fallo;
    // Una tubería o un dispositivo no se abren: podrían bloquear o no acabar nunca.
    fallo.descripcion = ComprobarFicheroNormal(ruta);
    if (!fallo.descripcion.isEmpty()) return fallo;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        fallo.descripcion = QStringLiteral("No se puede leer el fichero: ") + fichero.errorString();
        return fallo;
    }
    // Se lee como mucho lo que el fichero decía medir al abrirlo.
    const qint64 largo = fichero.size();
    // An empty file goes to the parser, which reports it as empty.
    if (largo <= 0) return LeerApuestas(nullptr, 0, progreso, alAvanzar);
    const uchar* mapa = fichero.map(0, largo);
    QByteArray cabeza;
    if (mapa) {
        cabeza = QByteArray::fromRawData(reinterpret_cast<const char*>(mapa), std::min<qint64>(largo, 2));
    } else {
        cabeza = fichero.peek(2);
    }
    // Looks for a two-byte UTF-16 byte-order mark in either byte order.
    const bool utf16 = cabeza.size() == 2 && ((uchar(cabeza[0]) == 0xFF && uchar(cabeza[1]) == 0xFE) ||
                                              (uchar(cabeza[0]) == 0xFE && uchar(cabeza[1]) == 0xFF));
    // Mapped text that is not UTF-16 is parsed straight from the mapping, without a copy.
    if (mapa && !utf16) return LeerApuestas(reinterpret_cast<const char*>(mapa), largo, progreso, alAvanzar);
    if (utf16 && largo > MaximoUtf16) {
        fallo.descripcion = QStringLiteral("El fichero en UTF-16 pasa de %1, el tamaño de %2 apuestas")
                                .arg(Formato::tamano(MaximoUtf16), Formato::cuenta(ApuestasJuego));
        return fallo;
    }
    QByteArray datos;
    if (utf16) {
        // Texto de dos bytes por carácter (con su marca): se pasa a un byte por carácter a trozos, sin
        // copias enteras del fichero.
        QStringDecoder decodificador(uchar(cabeza[0]) == 0xFF ? QStringDecoder::Utf16LE
                                                              : QStringDecoder::Utf16BE);
        datos.reserve(static_cast<qsizetype>(largo / 2));
        fichero.unsetError();
        // Starts after the 2-byte mark. The decoder keeps its state between calls, so a character
        // split across two chunks still decodes correctly.
        for (qint64 desde = 2; desde < largo; desde += TrozoUtf16) {
            const qint64 trozo = std::min(TrozoUtf16, largo - desde);
            QByteArray leido;
            if (mapa) {
                leido = QByteArray::fromRawData(reinterpret_cast<const char*>(mapa + desde), trozo);
            } else {
                if (desde == 2) fichero.seek(2);
                leido = fichero.read(trozo);
                if (fichero.error() != QFileDevice::NoError || leido.isEmpty()) break;
            }
            datos += QString(decodificador.decode(leido)).toLatin1();
        }
        if (datos.isEmpty()) datos = QByteArray("\r\n"); // solo la marca: un fichero sin apuestas
    } else {
        fichero.unsetError();
        // Reads at most the size measured when the file was opened.
        datos = fichero.read(largo);
    }
    if (fichero.error() != QFileDevice::NoError) {
        fallo.descripcion = QStringLiteral("No se puede leer el fichero: ") + fichero.errorString();
        return fallo;
    }
    return LeerApuestas(datos.constData(), datos.size(), progreso, alAvanzar);
}

// Appends rows desde to hasta, inclusive and numbered from 1, as 19-byte lines: six two-digit
// fields separated by spaces, with CR LF after the last. A missing sixth column is written as 00.
// Example: 3 14 25 36 47 with key 5 gives "03 14 25 36 47 05" followed by CR LF.
void AnadirTextoApuestas(const TablaApuestas& tabla, std::int64_t desde, std::int64_t hasta,
                         QByteArray& texto) {
    const int columnas = tabla.columnas();
    const qsizetype inicio = texto.size();
    texto.resize(inicio + static_cast<qsizetype>(hasta - desde + 1) * 19);
    char* d = texto.data() + inicio;
    for (std::int64_t r = desde; r <= hasta; ++r) {
        const std::uint8_t* fila = tabla.fila(r);
        for (int c = 0; c < 6; ++c) {
            // Only the last two decimal digits of each value are written.
            const int v = c < columnas ? fila[c] : 0;
            *d++ = static_cast<char>('0' + (v / 10) % 10);
            *d++ = static_cast<char>('0' + v % 10);
            *d++ = c < 5 ? ' ' : '\r';
        }
        *d++ = '\n';
    }
}
