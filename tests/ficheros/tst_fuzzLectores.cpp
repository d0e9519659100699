// Entradas aleatorias y mutadas para los dos lectores: solo se comprueba que terminan con un resultado
// o con un mensaje, sin colgarse ni romper nada.
#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/BaseXML.h"
#include "ficheros/LecturaApuestas.h"
#include "nucleo/Aleatorio.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Progreso.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QTest>

namespace {

// Scales the fraction by n and truncates; for example, 0.5 with n = 6 gives 3.
int Entero(Aleatorio& a, int n) {
    return static_cast<int>(a.fraccion() * n);
}

// Takes the data by value, so the valid sample stays intact, and applies 1 to 6 edits, each at a
// position inside the current data: overwrite a byte, delete up to 8 bytes, insert a fragment,
// truncate, or duplicate a slice of up to 40 bytes.
QByteArray Mutar(QByteArray datos, Aleatorio& a, const QList<QByteArray>& trozos) {
    const int cambios = 1 + Entero(a, 6);
    // Stops once the data is empty, since no position would be in range.
    for (int c = 0; c < cambios && !datos.isEmpty(); ++c) {
        const qsizetype pos = Entero(a, static_cast<int>(datos.size()));
        switch (Entero(a, 5)) {
        case 0:
            datos[pos] = static_cast<char>(Entero(a, 256));
            break;
        case 1:
            datos.remove(pos, 1 + Entero(a, 8));
            break;
        case 2:
            datos.insert(pos, trozos[Entero(a, static_cast<int>(trozos.size()))]);
            break;
        case 3:
            // At position 0 this empties the data and ends the loop.
            datos.truncate(pos);
            break;
        default:
            // mid stops at the end, so the copied slice may be shorter than asked.
            datos.insert(pos, datos.mid(Entero(a, static_cast<int>(datos.size())), 1 + Entero(a, 40)));
            break;
        }
    }
    return datos;
}

} // namespace

class tst_fuzzLectores : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    // Every case reuses fuzz.dat, truncating it first; an empty path is returned if it cannot be
    // opened.
    QString escribir(const QByteArray& datos) {
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("fuzz.dat"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(datos);
        return ruta;
    }

  private Q_SLOTS:
    void lectorDeApuestas() {
        Aleatorio a;
        // A fixed seed makes every run produce the same cases, so a failure can be reproduced.
        a.reiniciar(20261212);
        // Line ends, separators, edge numbers, a NUL and a lone 0xFF byte.
        const QList<QByteArray> trozos = {"\r",        "\n",
                                          "\r\n",      " ",
                                          "*",         "+",
                                          "-",         ",",
                                          "99",        "00",
                                          "7",         QByteArray(1, '\0'),
                                          "\xff",      "01 02 03 04 05 06",
                                          "0102030405"};
        // Mixes spaced, packed and unpadded bets, and one line with seven numbers.
        const QByteArray valido =
            "01 02 03 04 05 06\r\n07 12 33 41 54 09\r\n010203040506\r\n1 2 3 4 5 6 7\r\n";
        int correctos = 0, fallidos = 0;
        // Every third case is up to 199 random bytes and the rest are mutations; odd cases read
        // through a file and even ones from memory, so both paths get both kinds of input.
        for (int caso = 0; caso < 3000; ++caso) {
            QByteArray datos;
            if (caso % 3 == 0) {
                const int largo = Entero(a, 200);
                for (int i = 0; i < largo; ++i)
                    datos += static_cast<char>(Entero(a, 256));
            } else {
                datos = Mutar(valido, a, trozos);
            }
            ProgresoNulo progreso;
            const ResultadoLectura r = (caso % 2) ? LeerFicheroApuestas(escribir(datos), progreso)
                                                  : LeerApuestas(datos.constData(), datos.size(), progreso);
            if (r.correcto) {
                ++correctos;
                // The count is bounded by size / 12 + 1; for example, 18 bytes allow at most 2
                // bets.
                QVERIFY(r.apuestas() <= datos.size() / 12 + 1);
                for (std::int64_t f = 1; f <= r.apuestas(); ++f) {
                    const std::uint8_t* b = r.TablaLectura.fila(f);
                    // Rows start at 1: five strictly rising numbers from 1 to 54, then a sixth
                    // value of at most 9.
                    QVERIFY(b[0] >= 1 && b[0] < b[1] && b[1] < b[2] && b[2] < b[3] && b[3] < b[4] &&
                            b[4] <= 54);
                    QVERIFY(b[5] <= 9);
                }
            } else {
                ++fallidos;
                // Every failure reports zero bets and a message that starts with Mensaje(1)
                // followed by " (".
                QVERIFY(r.mensajeError().startsWith(Mensaje(1) + QStringLiteral(" (")));
                QCOMPARE(r.apuestas(), 0);
            }
        }
        // Both outcomes must happen more than 100 times, so the mutations neither always nor never
        // break the input.
        QVERIFY(correctos > 100);
        QVERIFY(fallidos > 100);
    }

    void lectorDeBases() {
        Aleatorio a;
        a.reiniciar(5489);
        Sesion modelo;
        // Values away from the defaults give the valid XML content in the marked numbers, filters
        // and each settings table.
        modelo.numeroMarcado[3] = modelo.numeroMarcado[30] = true;
        modelo.filtroEncendido.fill(true);
        modelo.ajustesFiltros.AciertosGrupo[0][2] = 1;
        modelo.ajustesFiltros.NumerosGrupo[0][9] = 1;
        modelo.ajustesFiltros.NumerosSubgrupo[0][5] = 1;
        modelo.ajustesFiltros.AciertosCondicion[0][0][1] = 1;
        const QByteArray valido = EscribirBaseXML(modelo).toUtf8();
        // Broken tags, entities, a self-referencing entity in a DOCTYPE, an unclosed CDATA, an
        // opened attribute, an oversized number, a NUL and a lone UTF-8 lead byte.
        const QList<QByteArray> trozos = {"<",
                                          ">",
                                          "'",
                                          "&",
                                          "&amp;",
                                          "&x;",
                                          "</a>",
                                          "<a>",
                                          "<!DOCTYPE x [<!ENTITY e \"&e;\">]>",
                                          "<![CDATA[",
                                          "valores='",
                                          "999",
                                          "-",
                                          QByteArray(1, '\0'),
                                          "\xc3"};
        for (int caso = 0; caso < 1500; ++caso) {
            const QByteArray datos = Mutar(valido, a, trozos);
            Sesion s;
            InteraccionFalsa ui;
            CargarBaseXML(s, escribir(datos), ui);
            // Set after every load, even a failed one, and the loader must never ask a question.
            QVERIFY(s.BaseGuardada);
            for (const auto& m : ui.mostrados)
                QVERIFY(m.tipo != TipoMensaje::Pregunta);
            // Nada fuera de rango llega a los ajustes.
            for (const auto& c : s.ajustesFiltros.AciertosGrupo)
                for (const std::uint8_t b : c)
                    QVERIFY(b <= 1);
            // The loaded winning combination and option type must stay within their ranges.
            QVERIFY(s.CombinacionGanadora[5] <= 9);
            QVERIFY(s.opciones.tipo >= 0 && s.opciones.tipo <= 3);
        }
    }
};

QTEST_GUILESS_MAIN(tst_fuzzLectores)
#include "tst_fuzzLectores.moc"
