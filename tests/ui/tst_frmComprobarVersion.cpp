// Ventana de versión con una fuente falsa (nunca sale a la red): textos y colores de cada respuesta, la
// ventana viva y el botón apagado mientras espera, y "&Volver" que abandona una petición pendiente.
// También la fuente de verdad contra un servidor HTTP local: documento, conexión rechazada, silencio y tope.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "extras/FuenteVersion.h"
#include "extras/frmComprobarVersion.h"
#include "ficheros/VersionRemota.h"
#include "frmPrincipal.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

namespace {

// Base address handed to the window; the window appends the path of the version file to it, as the
// first test checks.
const QString Web = QStringLiteral("https://www.sortivex.example");

// Guarda la petición; la prueba decide cuándo contesta (o contesta en el acto si ya tiene respuesta).
class FuenteFalsa : public FuenteVersion {
  public:
    // Both references point at fields of the test object, so the test still sees the requests and
    // the destruction after the window has taken ownership of the source and deleted it.
    FuenteFalsa(QList<QUrl>& pedidas, bool& destruida) : pedidas_(pedidas), destruida_(destruida) {}
    // Lets a test check that deleting the window also released its source.
    ~FuenteFalsa() override { destruida_ = true; }
    // Records every URL; when a ready answer is set, the callback runs inside pedir, before the
    // call returns, and otherwise it is kept in pendiente until contestar.
    void pedir(const QUrl& url, AlAcabar alAcabar) override {
        pedidas_.append(url);
        if (enElActo) {
            alAcabar(*enElActo);
            return;
        }
        pendiente = std::move(alAcabar);
    }
    // std::exchange empties pendiente before the stored callback runs, so a request started from
    // inside that callback can store its own callback without it being overwritten.
    void contestar(const RespuestaVersion& respuesta) { std::exchange(pendiente, nullptr)(respuesta); }

    // When set, every request gets this answer at once instead of waiting.
    std::optional<RespuestaVersion> enElActo;
    AlAcabar pendiente;

  private:
    QList<QUrl>& pedidas_;
    bool& destruida_;
};

// Inserts the version and the news text raw into the XML, so an entity such as &#10; in the news
// reaches the parser unchanged and can become a line break.
QByteArray Documento(const char* version, const char* novedades) {
    return QByteArray("<V><G><PROGRAMA nombre=\"SORTIVEX\" version=\"") + version +
           "\"/><NOVEDADES texto=\"" + novedades + "\"/></G></V>";
}

// Servidor HTTP mínimo: a cada conexión le da 'respuesta' (o nada, si está vacía) y la cierra.
class ServidorLocal : public QTcpServer {
  public:
    // Listens on the loopback address; callado accepts connections and never answers, and estado
    // lets a test return an HTTP error status with the same body.
    explicit ServidorLocal(QByteArray cuerpo, bool callado = false, QByteArray estado = "200 OK") {
        connect(this, &QTcpServer::newConnection, this, [this, cuerpo, callado, estado] {
            // The socket is taken from the queue even when silent, so the connection stays open
            // and the client has to rely on its own time limit.
            QTcpSocket* conexion = nextPendingConnection();
            if (callado) return;
            connect(conexion, &QTcpSocket::readyRead, conexion, [conexion, cuerpo, estado] {
                // The request is read and discarded: every request gets the same reply.
                conexion->readAll();
                // Content-Length is the full body size, so for the 4 MiB body the header announces
                // everything even when the client stops reading early.
                conexion->write("HTTP/1.1 " + estado +
                                "\r\nContent-Type: text/xml\r\nConnection: close\r\n"
                                "Content-Length: " +
                                QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
                // Matches the Connection: close header; Qt writes any pending data before the
                // socket closes.
                conexion->disconnectFromHost();
            });
        });
        // With no port given, the system picks a free one, and direccion reads it back through
        // serverPort.
        listen(QHostAddress::LocalHost);
    }
    QUrl direccion() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/xml/ventorelversion.xml").arg(serverPort()));
    }
};

// Sends one request through a real source and waits up to 10 seconds; an error of -1 means no
// answer arrived and -2 means the callback ran more than once, so either case fails the caller's
// comparison.
RespuestaVersion Traer(FuenteVersion& fuente, const QUrl& url) {
    std::optional<RespuestaVersion> recibida;
    int llamadas = 0;
    fuente.pedir(url, [&](const RespuestaVersion& r) {
        recibida = r;
        ++llamadas;
    });
    if (!QTest::qWaitFor([&] { return recibida.has_value(); }, 10000)) return {{}, -1};
    // A short extra wait lets a late second callback be counted before the result is returned.
    QTest::qWait(50);
    return llamadas == 1 ? *recibida : RespuestaVersion{{}, -2};
}

} // namespace

// Version window tests: fake sources drive the window's texts and states, and real network sources
// are checked against a local HTTP server.
class PruebaComprobarVersion : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    // Shared with each fake source created, and cleared in init, so every test starts with no
    // requests and no destruction recorded.
    QList<QUrl> pedidas;
    bool destruida = false;

    // The window owns the fake source; the raw pointer returned through the reference lets the
    // test answer requests, and it is only valid while the window lives.
    std::unique_ptr<frmComprobarVersion> crear(FuenteFalsa*& fuente) {
        auto propia = std::make_unique<FuenteFalsa>(pedidas, destruida);
        fuente = propia.get();
        auto ventana = std::make_unique<frmComprobarVersion>(Web, std::move(propia));
        ventana->show();
        return ventana;
    }

  private Q_SLOTS:
    void init() {
        pedidas.clear();
        destruida = false;
        vigilante.permitidas.clear();
        vigilante.alVerPermitida = nullptr;
    }
    void cleanup() {
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    // Each row takes raw data and a network error code and gives the expected status text, news
    // text and status colour.
    void esperaSinBloquearYMuestraLaRespuesta_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("novedades");
        QTest::addColumn<QColor>("color");
        const QColor rojo(0xC0, 0, 0);
        QTest::newRow("hay una versión nueva: rojo, su número y las novedades en dos líneas")
            << Documento("2.0.0", "Uno&#10;Dos") << 0
            << QStringLiteral("Existe una nueva versión disponible\nNueva versión: 2.0.0\n"
                              "Consulte más información en https://www.sortivex.example")
            << QStringLiteral("Uno\nDos") << rojo;
        // The document carries the build's own version number, so the window must report that the
        // program is already up to date.
        QTest::newRow("ya es la última: verde oscuro")
            << Documento(SORTIVEX_VERSION, "Nada") << 0
            << QStringLiteral("Usted ya tiene la última versión.\nNo hay nueva versión disponible.")
            << QStringLiteral("Nada") << QColor(0, 0x80, 0);
        // The 3 in parentheses is the numeric value of QNetworkReply::HostNotFoundError.
        QTest::newRow("sin conexión: el número de error de la red")
            << QByteArray() << int(QNetworkReply::HostNotFoundError)
            << QStringLiteral(
                   "No ha sido posible comprobar la versión.\nError de conexión a internet (3).\nNo se "
                   "encuentra el servidor: no hay conexión a internet o la dirección no existe.")
            << QString() << rojo;
        // The network succeeds but the content is not the expected XML; here the number in
        // parentheses comes from the reader, not from the network.
        QTest::newRow("una página que no es XML: el código del lector")
            << QByteArray("<html><p>Error</html>") << 0
            << QStringLiteral("No ha sido posible comprobar la versión.\nError de conexión (3).") << QString()
            << rojo;
    }
    void esperaSinBloquearYMuestraLaRespuesta() {
        QFETCH(QByteArray, datos);
        QFETCH(int, error);
        QFETCH(QString, estado);
        QFETCH(QString, novedades);
        QFETCH(QColor, color);
        FuenteFalsa* fuente = nullptr;
        auto ventana = crear(fuente);
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Comprobar versión"));
        QCOMPARE(ventana->txtVersion->text(), VersionPrograma());
        QVERIFY(ventana->txtVersion->isReadOnly());
        QVERIFY(ventana->txtEstado->isReadOnly() && ventana->txtNovedades->isReadOnly());
        QVERIFY(ventana->lblComprobando->isHidden());
        // Lo que quede de una comprobación anterior se borra al empezar la siguiente.
        ventana->txtEstado->setPlainText(QStringLiteral("anterior"));
        ventana->txtNovedades->setPlainText(QStringLiteral("anterior"));

        QTest::mouseClick(ventana->cmdComprobar, Qt::LeftButton);
        // Exactly one request, to the base address with the version file path appended.
        QCOMPARE(pedidas,
                 (QList<QUrl>{QUrl(QStringLiteral("https://www.sortivex.example/xml/ventorelversion.xml"))}));
        QVERIFY(ventana->comprobando());
        QVERIFY(ventana->lblComprobando->isVisible());
        QCOMPARE(ventana->lblComprobando->text(), QStringLiteral("Comprobando ..."));
        QVERIFY(!ventana->cmdComprobar->isEnabled());
        QVERIFY(ventana->txtEstado->toPlainText().isEmpty() &&
                ventana->txtNovedades->toPlainText().isEmpty());
        // Un segundo clic mientras espera no pide otra vez.
        ventana->Comprobar();
        QCOMPARE(pedidas.size(), 1);

        // The answer arrives only after the click has returned, so the window must have waited
        // without blocking while its waiting state was checked.
        fuente->contestar({datos, error});
        QCOMPARE(ventana->txtEstado->toPlainText(), estado);
        QCOMPARE(ventana->txtNovedades->toPlainText(), novedades);
        QCOMPARE(ventana->colorEstado(), color);
        QVERIFY(ventana->lblComprobando->isHidden());
        QVERIFY(ventana->cmdComprobar->isEnabled());
        QVERIFY(!ventana->comprobando());
    }

    // The answer arrives inside pedir, before the click's request call returns; the window must
    // still end up idle, with the button enabled and the label hidden.
    void unaRespuestaEnElActoTambienVale() {
        FuenteFalsa* fuente = nullptr;
        auto ventana = crear(fuente);
        fuente->enElActo = RespuestaVersion{{}, int(QNetworkReply::ConnectionRefusedError)};
        QTest::mouseClick(ventana->cmdComprobar, Qt::LeftButton);
        QCOMPARE(
            SaltosDeCuadro(ventana->txtEstado->toPlainText()),
            QStringLiteral("No ha sido posible comprobar la versión.\nError de conexión a internet (1).\nEl "
                           "servidor rechazó la conexión."));
        QVERIFY(ventana->cmdComprobar->isEnabled());
        QVERIFY(ventana->lblComprobando->isHidden());
    }

    void volverAbandonaLaPeticionPendiente() {
        Sesion sesion;
        InteraccionFalsa interaccion;
        frmPrincipal principal(sesion, interaccion);
        principal.show();
        FuenteFalsa* fuente = nullptr;
        auto propia = std::make_unique<FuenteFalsa>(pedidas, destruida);
        fuente = propia.get();
        // The window is a child of the main window and runs under exec, so the callback below
        // fires while its modal loop is running.
        auto* ventana = new frmComprobarVersion(Web, std::move(propia), &principal);
        vigilante.permitidas = {QStringLiteral("frmComprobarVersion")};
        bool volvio = false;
        vigilante.alVerPermitida = [&](QWidget* w) {
            if (w != ventana || volvio) return;
            QTest::mouseClick(ventana->cmdComprobar, Qt::LeftButton);
            QVERIFY(ventana->cierreDesactivado());
            // Con la petición en marcha, el marco vuelve como "&Volver" y la abandona.
            QVERIFY(ventana->close());
            volvio = true;
        };
        ventana->exec();
        QVERIFY(volvio);
        // The request was never answered: its callback is still held by the fake source when the
        // window goes away.
        QCOMPARE(pedidas.size(), 1);
        QVERIFY(fuente->pendiente);
        // Deleting the window must also destroy the source it owns.
        delete ventana;
        QVERIFY(destruida);
    }

    // Opens the window through the main window's menu action and checks that it is modal and shows
    // the program version, then closes it with no message shown.
    void seAbreDesdeLaPrincipalYVuelve() {
        Sesion sesion;
        InteraccionFalsa interaccion;
        frmPrincipal principal(sesion, interaccion);
        principal.show();
        vigilante.permitidas = {QStringLiteral("frmComprobarVersion")};
        bool vista = false;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmComprobarVersion*>(w);
            if (!ventana || vista) return;
            vista = ventana->isModal() && ventana->txtVersion->text() == VersionPrograma();
            QTest::mouseClick(ventana->cmdVolver, Qt::LeftButton);
        };
        principal.accComprobarVersion->trigger();
        QVERIFY(vista);
        QVERIFY(interaccion.mostrados.isEmpty());
    }

    void fuenteDeRed_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("el servidor da el documento") << QStringLiteral("documento");
        QTest::newRow("nadie escucha en el puerto") << QStringLiteral("rechazada");
        QTest::newRow("el servidor no contesta y se agota el tiempo") << QStringLiteral("callado");
        QTest::newRow("una respuesta desmesurada se corta pasado el tope") << QStringLiteral("enorme");
    }
    void fuenteDeRed() {
        QFETCH(QString, caso);
        const QByteArray documento = Documento("1.2.3", "x");
        // The smaller value, used only for the silent server, lets the timeout case end quickly;
        // the other cases get 8000.
        FuenteVersionRed fuente(caso == QStringLiteral("callado") ? 300 : 8000);
        if (caso == QStringLiteral("rechazada")) {
            // Listening and then closing leaves a free port on which nothing listens, so the
            // connection is refused.
            QTcpServer libre;
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(libre.serverPort()));
            libre.close();
            const RespuestaVersion r = Traer(fuente, url);
            QCOMPARE(r.error, int(QNetworkReply::ConnectionRefusedError));
            return;
        }
        // 4 << 20 is 4194304 bytes, far above the version size limit.
        const QByteArray cuerpo = caso == QStringLiteral("enorme") ? QByteArray(4 << 20, 'x')
                                                                   : documento; // más que el búfer de lectura
        ServidorLocal servidor(cuerpo, caso == QStringLiteral("callado"));
        QVERIFY(servidor.isListening());
        const RespuestaVersion r = Traer(fuente, servidor.direccion());
        if (caso == QStringLiteral("documento")) {
            QCOMPARE(r.error, 0);
            QCOMPARE(r.datos, documento);
        } else if (caso == QStringLiteral("callado")) {
            QCOMPARE(r.error, int(QNetworkReply::TimeoutError));
        } else {
            QCOMPARE(r.error, 0);
            // The source stops once it passes TamanoMaximoVersion and reports no error; the data
            // is longer than the limit but shorter than the full body.
            QVERIFY(r.datos.size() > TamanoMaximoVersion);
            QVERIFY(r.datos.size() < cuerpo.size());
        }
    }

    // Un estado HTTP de error es un fallo de la comprobación aunque el cuerpo sea un documento válido:
    // la fuente da el error de la red y la ventana lo dice en rojo, sin novedades.
    void estadoHttpDeError_data() {
        QTest::addColumn<QByteArray>("estado");
        QTest::addColumn<int>("error");
        // Qt turns the 404 status into ContentNotFoundError and the 500 status into
        // InternalServerError.
        QTest::newRow("404") << QByteArray("404 Not Found") << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("500") << QByteArray("500 Internal Server Error")
                             << int(QNetworkReply::InternalServerError);
    }
    void estadoHttpDeError() {
        QFETCH(QByteArray, estado);
        QFETCH(int, error);
        // The body is a valid document with a higher version, so only the status code makes this a
        // failure.
        ServidorLocal servidor(Documento("9.9.9", "Falsa"), false, estado);
        QVERIFY(servidor.isListening());
        FuenteVersionRed fuente(8000);
        const RespuestaVersion r = Traer(fuente, servidor.direccion());
        QCOMPARE(r.error, error);
        // On an error status the body is not passed on.
        QVERIFY(r.datos.isEmpty());

        // The server ignores the path the window appends, so the server's root address can serve
        // as the window's base.
        const QString web = QStringLiteral("http://127.0.0.1:%1").arg(servidor.serverPort());
        vigilante.permitidas = {QStringLiteral("frmComprobarVersion")};
        frmComprobarVersion ventana(web, std::make_unique<FuenteVersionRed>(8000));
        ventana.show();
        QTest::mouseClick(ventana.cmdComprobar, Qt::LeftButton);
        // Unlike the fake sources, the real request finishes asynchronously, so the test waits
        // until the window leaves its checking state.
        QVERIFY(QTest::qWaitFor([&] { return !ventana.comprobando(); }, 10000));
        QCOMPARE(ventana.txtEstado->toPlainText(), SaltosDeCuadro(FalloConexionVersion(error).texto));
        QVERIFY(ventana.txtNovedades->toPlainText().isEmpty());
        QCOMPARE(ventana.colorEstado(), QColor(0xC0, 0, 0));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaComprobarVersion)
#include "tst_frmComprobarVersion.moc"
