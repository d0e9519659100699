#include "Entorno.h"
#include "InteraccionFalsa.h"
#include "ficheros/Informes.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"

#include <QFile>
#include <QTest>

class tst_informes : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray Fixture(const char* nombre) {
        return Leer(QStringLiteral(SORTIVEX_DATOS_PRUEBA "/ficheros/") + QLatin1String(nombre))
            .replace("{VERSION}", VersionPrograma().toUtf8());
    }
    // Marcas 1, 10 y 54, claves 2 y 5 "Al directo" (multiplicador 2).
    static Sesion Base() {
        Sesion s;
        s.numeroMarcado[1] = s.numeroMarcado[10] = s.numeroMarcado[54] = true;
        s.claveMarcada[2] = s.claveMarcada[5] = true;
        s.apuestasIniciales = 1234;
        s.apuestasCondicionadas = 1000;
        s.apuestasReducidas = 500;
        s.ficheroBase = QStringLiteral("/bases/prueba.xml");
        return s;
    }

  private Q_SLOTS:
    void informeEliminadas() {
        Sesion s = Base();
        s.filtroEncendido[FiltroDecenas] = s.filtroEncendido[FiltroSumas] = true;
        s.EliminadasPorFiltro[FiltroDecenas] = 200;
        s.EliminadasPorFiltro[FiltroSumas] = 34;
        InteraccionFalsa ui;
        QVERIFY(InformeEliminadas(s, ui));
        QVERIFY(ui.mostrados.isEmpty());
        const QString ruta = Carpetas::fichero(QStringLiteral("SORTIVEX_RESUMEN.txt"));
        QCOMPARE(ui.documentosAbiertos, QStringList{ruta});
        QCOMPARE(Leer(ruta), Fixture("informe_eliminadas.txt"));
    }

    void informeResumen() {
        Sesion s = Base();
        AjustesFiltros& a = s.ajustesFiltros;
        for (const int i : {FiltroAltosBajos, FiltroGrupos, FiltroParesImpares, FiltroSeguidos,
                            FiltroGruposRelacionados, FiltroPosiciones})
            s.filtroEncendido[static_cast<std::size_t>(i)] = true;
        a.Bajos[1] = a.Bajos[2] = 1;
        a.NumerosGrupo[1][3] = a.NumerosGrupo[1][4] = 1;
        a.AciertosGrupo[1][0] = a.AciertosGrupo[1][5] = 1;
        a.NumerosGrupo[2][9] = 1; // grupo 3 sin aciertos: no sale
        a.ParesActivos[0] = a.ParesActivos[3] = 1;
        a.NumerosSeguidos = {1, 0, 1, 0, 0, 1}; // la cuenta 0 no se lista
        a.FigurasSeguidos[2] = a.FigurasSeguidos[7] = 1;
        a.NumerosSubgrupo[0][3] = a.NumerosSubgrupo[0][4] = 1;
        a.NumerosSubgrupo[1][7] = 1;
        a.AciertosCondicion[0][0][1] = 1;
        a.AciertosCondicion[0][2][0] = a.AciertosCondicion[0][2][2] = 1;
        a.NumerosSubgrupo[8][54] = 1;
        a.NumerosBola[0][1] = a.NumerosBola[0][2] = 1;
        InteraccionFalsa ui;
        QVERIFY(InformeResumen(s, ui));
        const QString ruta = Carpetas::fichero(QStringLiteral("SORTIVEX_INFORME.txt"));
        QCOMPARE(ui.documentosAbiertos, QStringList{ruta});
        QCOMPARE(QString::fromUtf8(Leer(ruta)), QString::fromUtf8(Fixture("informe_resumen.txt")));
    }

    // Sin filtros termina tras la línea de claves (o las de la base desde fichero); sin claves "NUMEROS
    // CLAVE:".
    void resumenSinFiltros() {
        Sesion s;
        QString texto = TextoInformeResumen(s);
        QVERIFY(texto.endsWith(QStringLiteral("\r\nNUMEROS CLAVE:\r\n\r\n\r\n")));
        QVERIFY(texto.contains(QStringLiteral("Nombre combinación : Sin guardar.xml\r\n")));
        QVERIFY(texto.contains(QStringLiteral("Importe            : 0,00 Euros\r\n")));
        s.origen = OrigenBase::DesdeFichero;
        s.ficheroAscii = QStringLiteral("/datos/apuestas.txt");
        texto = TextoInformeResumen(s);
        QVERIFY(texto.endsWith(
            QStringLiteral("NUMEROS CLAVE:\r\n\r\nBase desde Fichero : /datos/apuestas.txt\r\n\r\n\r\n")));
    }

    void informeApuestas() {
        Sesion s;
        InteraccionFalsa ui;
        QVERIFY(!InformeApuestas(s, ui));
        QCOMPARE(ui.ultimo(), Mensaje(2));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Error);

        s.apuestasReducidas = 2;
        s.claveMarcada[1] = s.claveMarcada[2] = true;
        QVERIFY(!InformeApuestas(s, ui));
        QCOMPARE(ui.ultimo(),
                 QStringLiteral("AVISO: Este informe sólo se puede mostrar si la combinación tiene un "
                                "sólo número clave."));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Aviso);

        s.claveMarcada[2] = false;
        s.SistemaReducido = TablaApuestas(6, 2);
        s.SistemaReducido.datos() = {1, 2, 3, 4, 5, 1, 10, 21, 32, 43, 54, 1};
        ui.limpiar();
        QVERIFY(InformeApuestas(s, ui));
        QVERIFY(ui.mostrados.isEmpty());
        const QString texto = QString::fromUtf8(Leer(Carpetas::fichero(NombreInformeApuestas())));
        QVERIFY(texto.contains(QStringLiteral("Apuesta  N1 N2 N3 N4 N5  Clave   Suma  Suma Term.\r\n")));
        QVERIFY(texto.contains(QStringLiteral("      1  01 02 03 04 05      1     15          15\r\n")));
        QVERIFY(texto.contains(QStringLiteral("      2  10 21 32 43 54      1    160          10\r\n")));
        QVERIFY(texto.startsWith(QStringLiteral("INFORME DE APUESTAS\r\n")));
        QVERIFY(texto.endsWith(QStringLiteral("----\r\nSuma media         : 87,50\r\n\r\n")));
        QCOMPARE(texto, TextoInformeApuestas(s));
    }

    void visorQueNoResponde() {
        Sesion s;
        InteraccionFalsa ui;
        ui.abrirDocumentoResponde = false;
        QVERIFY(!InformeEliminadas(s, ui));
        QVERIFY(ui.ultimo().startsWith(Mensaje(8) + QStringLiteral(" (")));
        QCOMPARE(ui.mostrados.last().tipo, TipoMensaje::Error);
    }
};

QTEST_GUILESS_MAIN(tst_informes)
#include "tst_informes.moc"
