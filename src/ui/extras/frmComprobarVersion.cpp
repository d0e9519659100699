/*
 * Shows the running version and, on "Comprobar", asks a FuenteVersion for the version document at
 * a fixed path under the web address. The answer, or the connection failure, is turned into a
 * ComprobacionVersion and shown in two read-only boxes: state, coloured green only when up to
 * date, and news. The comprobando_ flag together with the disabled button blocks a second request
 * until Mostrar clears them. The source is owned by the window; with none given, a network source
 * is used.
 */
#include "frmComprobarVersion.h"

#include "evaluacion/EstiloEvaluacion.h"
#include "ficheros/VersionRemota.h"
#include "nucleo/Version.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// State text colours: green for an up-to-date version, red for any other result.
const QColor Rojo(0xC0, 0, 0);
const QColor VerdeOscuro(0, 0x80, 0);

// Read-only box where Tab moves focus instead of inserting a tab.
QPlainTextEdit* CajaLectura(QWidget* padre) {
    auto* caja = new QPlainTextEdit(padre);
    caja->setReadOnly(true);
    caja->setTabChangesFocus(true);
    return caja;
}

} // namespace

frmComprobarVersion::frmComprobarVersion(const QString& direccionWeb, std::unique_ptr<FuenteVersion> fuente,
                                         QWidget* padre)
    : VentanaModal(padre), direccionWeb_(direccionWeb), fuente_(std::move(fuente)) {
    // A null source means the real network one, with its default 15000 ms time limit.
    if (!fuente_) fuente_ = std::make_unique<FuenteVersionRed>();
    setObjectName(QStringLiteral("frmComprobarVersion"));
    setWindowTitle(QStringLiteral("Comprobar versión"));
    // The style sheet is built from objectName(), so the name must be set first.
    setStyleSheet(EstiloEvaluacion(objectName()));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(12, 12, 12, 12);
    capa->setSpacing(6);

    auto* arriba = new QHBoxLayout;
    auto* version = new QVBoxLayout;
    version->addWidget(RotuloNegrita(QStringLiteral("Versión Actual"), this));
    txtVersion = new QLineEdit(VersionPrograma(), this);
    txtVersion->setObjectName(QStringLiteral("txtVersion"));
    txtVersion->setReadOnly(true);
    txtVersion->setAlignment(Qt::AlignCenter);
    txtVersion->setFixedWidth(140);
    version->addWidget(txtVersion);
    arriba->addLayout(version);
    arriba->addStretch();

    auto* comprobar = new QVBoxLayout;
    lblComprobando = new QLabel(QStringLiteral("Comprobando ..."), this);
    lblComprobando->setObjectName(QStringLiteral("lblComprobando"));
    lblComprobando->setAlignment(Qt::AlignCenter);
    // Oculto no deja hueco distinto: la ventana no salta al aparecer.
    QSizePolicy politica = lblComprobando->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    lblComprobando->setSizePolicy(politica);
    lblComprobando->hide();
    comprobar->addWidget(lblComprobando);
    cmdComprobar = new QPushButton(QStringLiteral("Comprobar"), this);
    cmdComprobar->setObjectName(QStringLiteral("cmdComprobar"));
    // Neither button becomes the default button when it has focus, so Enter in the window does not
    // press it.
    cmdComprobar->setAutoDefault(false);
    cmdComprobar->setMinimumWidth(120);
    comprobar->addWidget(cmdComprobar);
    arriba->addLayout(comprobar);
    capa->addLayout(arriba);

    capa->addWidget(RotuloNegrita(QStringLiteral("Estado"), this));
    txtEstado = CajaLectura(this);
    txtEstado->setObjectName(QStringLiteral("txtEstado"));
    // Exactly four text lines high, plus 12 px for the frame and margins.
    txtEstado->setFixedHeight(txtEstado->fontMetrics().lineSpacing() * 4 + 12);
    capa->addWidget(txtEstado);

    capa->addWidget(RotuloNegrita(QStringLiteral("Novedades"), this));
    txtNovedades = CajaLectura(this);
    txtNovedades->setObjectName(QStringLiteral("txtNovedades"));
    txtNovedades->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNovedades->setMinimumHeight(140);
    // Stretch factor 1: the news box takes any extra height when the window grows.
    capa->addWidget(txtNovedades, 1);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);
    cmdVolver->setMinimumWidth(100);
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);

    resize(440, 400);
    connect(cmdComprobar, &QPushButton::clicked, this, &frmComprobarVersion::Comprobar);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    // The window's own close request acts as the Volver button.
    cerrarComo(cmdVolver);
}

// La fuente muere con la ventana: una petición pendiente se abandona al volver.
frmComprobarVersion::~frmComprobarVersion() = default;

// Appends a slash only when missing, so the address with or without a trailing slash gives the
// same document address.
QUrl frmComprobarVersion::DireccionDocumento(const QString& direccionWeb) {
    QString direccion = direccionWeb;
    if (!direccion.endsWith(QLatin1Char('/'))) direccion += QLatin1Char('/');
    return QUrl(direccion + QStringLiteral("xml/ventorelversion.xml"));
}

void frmComprobarVersion::Comprobar() {
    // A click while a request is pending does nothing.
    if (comprobando_) return;
    comprobando_ = true;
    // All the "checking" state is set before calling pedir, because the callback may run before
    // pedir returns and Mostrar must then find it set.
    txtEstado->clear();
    txtNovedades->clear();
    cmdComprobar->setEnabled(false);
    lblComprobando->show();
    // The callback captures this; the source dies with the window and, by its contract, drops a
    // pending request without calling back.
    fuente_->pedir(DireccionDocumento(direccionWeb_), [this](const RespuestaVersion& respuesta) {
        // A non-zero error number shows the connection failure; otherwise the received bytes are
        // checked against the version shown in txtVersion.
        if (respuesta.error != 0)
            Mostrar(FalloConexionVersion(respuesta.error));
        else
            Mostrar(ComprobarDocumentoVersion(respuesta.datos, txtVersion->text(), direccionWeb_));
    });
}

// Any state other than AlDia is shown in red; then the window leaves its checking state so another
// check can start.
void frmComprobarVersion::Mostrar(const ComprobacionVersion& resultado) {
    colorEstado_ = resultado.estado == EstadoVersion::AlDia ? VerdeOscuro : Rojo;
    txtEstado->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; }").arg(colorEstado_.name()));
    txtEstado->setPlainText(resultado.texto);
    txtNovedades->setPlainText(resultado.novedades);
    lblComprobando->hide();
    cmdComprobar->setEnabled(true);
    comprobando_ = false;
}
