// Escritura a través de un fichero provisional (los PDF de QPrinter): el destino solo cambia al confirmar,
// de una vez, y un fallo en cualquier punto lo deja como estaba y no deja provisionales.
#include "Entorno.h"
#include "ficheros/FicheroProvisional.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

class tst_ficheroProvisional : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

    QString ruta(const QString& nombre) const { return QDir(entorno.carpeta.path()).filePath(nombre); }
    static void escribir(const QString& ruta, const QByteArray& datos) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(datos), datos.size());
    }
    static QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se puede leer)");
    }
    QStringList provisionales() const {
        return QDir(entorno.carpeta.path())
            .entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    }

  private Q_SLOTS:
    void cleanup() { QCOMPARE(provisionales(), QStringList()); }

    // Confirmado: lo escrito queda con el nombre elegido, nuevo o en lugar del anterior (con sus permisos).
    void confirmarPoneLoEscritoEnSuSitio_data() {
        QTest::addColumn<bool>("existia");
        QTest::newRow("fichero nuevo") << false;
        QTest::newRow("en lugar de uno que ya existía") << true;
    }
    void confirmarPoneLoEscritoEnSuSitio() {
        QFETCH(bool, existia);
        const QString destino = ruta(QStringLiteral("confirmado %1.pdf").arg(existia));
        const auto permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                              QFileDevice::WriteUser | QFileDevice::ReadGroup;
        if (existia) {
            escribir(destino, "anterior");
            QVERIFY(QFile::setPermissions(destino, permisos));
        }
        FicheroProvisional provisional(destino);
        QVERIFY2(!provisional.ruta().isEmpty(), qPrintable(provisional.fallo()));
        QCOMPARE(QFileInfo(provisional.ruta()).absolutePath(), QFileInfo(destino).absolutePath());
        escribir(provisional.ruta(), "nuevo");
        QCOMPARE(leer(destino), existia ? QByteArray("anterior") : QByteArray("(no se puede leer)"));
        QCOMPARE(provisional.confirmar(), QString());
        QCOMPARE(leer(destino), QByteArray("nuevo"));
        if (existia) QCOMPARE(QFile::permissions(destino), permisos);
    }

    // Sin confirmar (la escritura falló a medias), el anterior sigue entero.
    void sinConfirmarQuedaElAnterior() {
        const QString destino = ruta(QStringLiteral("a medias.pdf"));
        escribir(destino, "anterior");
        {
            FicheroProvisional provisional(destino);
            escribir(provisional.ruta(), "medio PD");
        }
        QCOMPARE(leer(destino), QByteArray("anterior"));
    }

    // Un provisional que quedó de otra vez no se pisa: se elige otro nombre.
    void noPisaUnProvisionalQueYaEstaba() {
        const QString destino = ruta(QStringLiteral("otro.pdf"));
        QString primero;
        {
            FicheroProvisional provisional(destino);
            primero = provisional.ruta();
        }
        escribir(primero, "de otra vez");
        {
            FicheroProvisional provisional(destino);
            QVERIFY(!provisional.ruta().isEmpty());
            QVERIFY(provisional.ruta() != primero);
        }
        QCOMPARE(leer(primero), QByteArray("de otra vez"));
        QVERIFY(QFile::remove(primero));
    }

    // Fallos: la carpeta no existe (no se puede ni empezar) o el nombre es el de una carpeta (falla al
    // confirmar); el motivo llega y nada cambia.
    void fallos() {
        FicheroProvisional sinCarpeta(ruta(QStringLiteral("no/existe/informe.pdf")));
        QVERIFY(sinCarpeta.ruta().isEmpty());
        QVERIFY(!sinCarpeta.fallo().isEmpty());
        QCOMPARE(sinCarpeta.confirmar(), sinCarpeta.fallo());
        QVERIFY(!QFileInfo::exists(ruta(QStringLiteral("no"))));

        const QString carpeta = ruta(QStringLiteral("carpeta.pdf"));
        QVERIFY(QDir().mkpath(carpeta));
        FicheroProvisional provisional(carpeta);
        escribir(provisional.ruta(), "nuevo");
        QVERIFY(!provisional.confirmar().isEmpty());
        QVERIFY(QFileInfo(carpeta).isDir());
    }

    // Un enlace sigue siendo enlace y cambia el fichero al que apunta; una tubería no se toca.
    void enlacesYFicherosEspeciales() {
        const QString apuntado = ruta(QStringLiteral("apuntado.pdf"));
        const QString enlace = ruta(QStringLiteral("enlace.pdf"));
        escribir(apuntado, "anterior");
        QVERIFY(QFile::link(apuntado, enlace));
        FicheroProvisional provisional(enlace);
        escribir(provisional.ruta(), "nuevo");
        QCOMPARE(provisional.confirmar(), QString());
        QVERIFY(QFileInfo(enlace).isSymLink());
        QCOMPARE(leer(apuntado), QByteArray("nuevo"));

        const QString tuberia = ruta(QStringLiteral("tuberia.pdf"));
        QCOMPARE(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
        FicheroProvisional especial(tuberia);
        QVERIFY(especial.ruta().isEmpty());
        QVERIFY(!especial.confirmar().isEmpty());
        QVERIFY(!QFileInfo(tuberia).isFile());
        QVERIFY(QFileInfo::exists(tuberia));
    }
};

QTEST_GUILESS_MAIN(tst_ficheroProvisional)
#include "tst_ficheroProvisional.moc"
