// Cifras de los informes del histórico y de los errores de tamaño: cuentas con separador de miles
// (Formato::cuenta), dinero como el de las apuestas, "0,00 Euros" (Formato::euros), y tamaños en
// unidades que se leen ("8 MB", Formato::tamano).
#include "Entorno.h"
#include "historico/AnalisisHistorico.h"
#include "historico/EscrutinioHistorico.h"
#include "historico/FiltrosHistorico.h"
#include "historico/Historico.h"
#include "nucleo/FicheroNormal.h"
#include "nucleo/Formato.h"

#include <QFile>
#include <QTest>
#include <functional>

using Texto = std::function<QString()>;
// Lets QTest data columns hold a std::function, so each row builds its text only when cifras calls
// it for that row.
Q_DECLARE_METATYPE(Texto)

class tst_formatosInformes : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void cifras_data() {
        QTest::addColumn<Texto>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("dinero: un importe de siete cifras sin separador de miles")
            << Texto([] { return Formato::euros(2210880.0); }) << QStringLiteral("2210880,00 Euros");
        // The expected figure equals 3162510 × 1,5, and it is written in the same form as the
        // Formato::euros row above.
        QTest::newRow("dinero: el de las apuestas es el mismo")
            << Texto([] { return Formato::dinero(3162510); }) << QStringLiteral("4743765,00 Euros");
        // 8388608 is 8 × 1024 × 1024 and 1572864 is 1,5 × 1024 × 1024, so sizes count in powers of
        // 1024, and a whole value is shown without a decimal.
        QTest::newRow("tamaño: 8 MB justos")
            << Texto([] { return Formato::tamano(8388608); }) << QStringLiteral("8 MB");
        QTest::newRow("tamaño: con decimal")
            << Texto([] { return Formato::tamano(1572864); }) << QStringLiteral("1,5 MB");
        QTest::newRow("tamaño: KB") << Texto([] { return Formato::tamano(640 * 1024); })
                                    << QStringLiteral("640 KB");
        QTest::newRow("tamaño: bytes")
            << Texto([] { return Formato::tamano(300); }) << QStringLiteral("300 bytes");

        // 2210880 is 736960 × 3, the same amount the first row formats on its own.
        QTest::newRow("escrutinio del histórico: premios de 8ª en dinero") << Texto([] {
            ResultadoHistorico r;
            r.apuestas = 1000000;
            r.porSorteo.resize(1234);
            r.categorias[7] = 736960;
            return TextoResumenHistorico(r, Sorteos(1234));
        }) << QStringLiteral("  Categ. 8ª (2+0) : 2210880,00 Euros\r\n");
        // The Jugado figure equals 1000000 bets × 1234 draws × 1,5; porSorteo and the draw list
        // both hold 1234 entries, and the counts get thousands separators while the money does
        // not.
        QTest::newRow("escrutinio del histórico: sorteos y jugado") << Texto([] {
            ResultadoHistorico r;
            r.apuestas = 1000000;
            r.porSorteo.resize(1234);
            return TextoResumenHistorico(r, Sorteos(1234));
        }) << QStringLiteral("Sorteos : 1.234\r\nApuestas: 1.000.000\r\nJugado  : 1851000000,00 Euros\r\n");
        // 1001 of 1234 is 81,1 %, which is shown as the whole 81.
        QTest::newRow("cuotas de los filtros: sorteos por miles") << Texto([] {
            CuotasHistorico c;
            c.sorteos = 1234;
            c.pasanTodos = 1001;
            return TextoCuotasHistorico(c, {});
        }) << QStringLiteral("Todos juntos       : 81 % (1.001 de 1.234 sorteos)");
        QTest::newRow("importación: sorteos nuevos")
            << Texto([] { return ContarSorteos(1500, QStringLiteral("nuevo")); })
            << QStringLiteral("1.500 sorteos nuevos");
        // The report prints the value in cuentas.apuestas as the number of analysed draws.
        QTest::newRow("análisis del histórico: sorteos analizados") << Texto([] {
            AnalisisHistorico a;
            a.cuentas.apuestas = 1500;
            return TextoInformeAnalisisHistorico(a, QStringLiteral("Todos los sorteos"));
        }) << QStringLiteral("Sorteos analizados  : 1.500\r\n");
        // Writes 3000 bytes against a limit of 2048, which the message gives as 2 KB; if the file
        // cannot be opened, the empty text fails the check.
        QTest::newRow("fichero demasiado grande: en KB") << Texto([this] {
            QFile f(entorno.carpeta.filePath(QStringLiteral("grande.txt")));
            if (!f.open(QIODevice::WriteOnly)) return QString();
            f.write(QByteArray(3000, 'x'));
            f.close();
            return LeerFicheroAcotado(f.fileName(), 2048).error;
        }) << QStringLiteral("El fichero pasa de 2 KB");
    }
    void cifras() {
        QFETCH(Texto, texto);
        QFETCH(QString, esperado);
        const QString visto = texto();
        // The check is containment, not equality, so each expected string is a fragment of a
        // longer report; on failure the whole text is printed.
        QVERIFY2(visto.contains(esperado), qPrintable(visto));
    }
};

QTEST_GUILESS_MAIN(tst_formatosInformes)
#include "tst_formatosInformes.moc"
