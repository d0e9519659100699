#include "frmEscrutinioHistorico.h"

#include "GraficoCategorias.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Progreso.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QVBoxLayout>

frmEscrutinioHistorico::frmEscrutinioHistorico(const TablaApuestas& apuestas, const Sorteos& sorteos,
                                               const QString& periodo, Interaccion& interaccion,
                                               QWidget* padre)
    : VentanaModal(padre), interaccion_(interaccion), sorteos_(sorteos), periodo_(periodo) {
    setObjectName(QStringLiteral("frmEscrutinioHistorico"));
    setWindowTitle(QStringLiteral("Escrutinio contra el histórico"));
    DesactivarCerrar(true);
    ProgresoNulo progreso;
    resultado_ = EscrutarHistorico(apuestas, sorteos_, progreso);

    auto* capa = new QVBoxLayout(this);
    lblPeriodo = new QLabel(QStringLiteral("Periodo: ") + periodo_, this);
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    capa->addWidget(lblPeriodo);
    auto* cuerpo = new QHBoxLayout;
    txtResumen = new QPlainTextEdit(this);
    txtResumen->setObjectName(QStringLiteral("txtResumen"));
    txtResumen->setReadOnly(true);
    txtResumen->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont letra(QStringLiteral("Courier New"), 9);
    letra.setStyleHint(QFont::Monospace);
    txtResumen->setFont(letra);
    txtResumen->setPlainText(QString(TextoResumenHistorico(resultado_, sorteos_))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtResumen->setMinimumWidth(QFontMetrics(letra).horizontalAdvance(QString(62, QLatin1Char('x'))));
    txtResumen->setMinimumHeight(QFontMetrics(letra).lineSpacing() * 26);
    cuerpo->addWidget(txtResumen);
    grafico = new GraficoCategorias(this);
    grafico->setObjectName(QStringLiteral("grafico"));
    grafico->mostrar(resultado_);
    cuerpo->addWidget(grafico, 1);
    capa->addLayout(cuerpo, 1);

    auto* pie = new QHBoxLayout;
    auto boton = [this](const QString& texto, const char* nombre) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    cmdTexto = boton(QStringLiteral("&Texto ..."), "cmdTexto");
    cmdTexto->setToolTip(QStringLiteral("Guarda el informe con todos los sorteos en un fichero de texto"));
    cmdPDF = boton(QStringLiteral("&PDF ..."), "cmdPDF");
    cmdPDF->setToolTip(QStringLiteral("Guarda el informe y el gráfico en un fichero PDF"));
    cmdVolver = boton(QStringLiteral("&Volver"), "cmdVolver");
    cmdVolver->setMinimumWidth(100);
    pie->addWidget(cmdTexto);
    pie->addWidget(cmdPDF);
    pie->addStretch();
    pie->addWidget(cmdVolver);
    capa->addLayout(pie);
    connect(cmdTexto, &QPushButton::clicked, this, &frmEscrutinioHistorico::ExportarTexto);
    connect(cmdPDF, &QPushButton::clicked, this, &frmEscrutinioHistorico::ExportarPDF);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    resize(980, 520);
}

bool frmEscrutinioHistorico::ExportarTexto() {
    const QString ruta = interaccion_.guardarFicheroConNombre(QStringLiteral("Guardar informe del histórico"),
                                                              QStringLiteral("Ficheros de texto (*.txt)"),
                                                              QStringLiteral("SORTIVEX_HISTORICO.txt"));
    if (ruta.isEmpty()) return false;
    QSaveFile f(ruta);
    const QByteArray texto = (QStringLiteral("Periodo : ") + periodo_ + QStringLiteral("\r\n") +
                              TextoInformeHistorico(resultado_, sorteos_))
                                 .toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) < 0 || !f.commit()) {
        interaccion_.error(QStringLiteral("No se puede guardar el informe (") + f.errorString() +
                           QStringLiteral(")"));
        return false;
    }
    return true;
}

QString frmEscrutinioHistorico::EscribirPDF(const QString& ruta) const {
    // Se escribe aparte y se mueve al final: un fallo a medias no deja un PDF cortado con el nombre elegido.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    {
        QPdfWriter pdf(&f);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(QStringLiteral("SORTIVEX - Escrutinio contra el histórico"));
        QPainter pintor(&pdf);
        if (!pintor.isActive()) return QStringLiteral("no se puede crear el PDF");
        const QRect pagina(QPoint(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
        QFont letra(QStringLiteral("Courier New"), 9);
        letra.setStyleHint(QFont::Monospace);
        pintor.setFont(letra);
        const QString titulo = QStringLiteral("ESCRUTINIO CONTRA EL HISTÓRICO\nPeriodo: ") + periodo_;
        const int altoTitulo = pintor.fontMetrics().lineSpacing() * 3;
        pintor.drawText(QRect(pagina.left(), pagina.top(), pagina.width(), altoTitulo), Qt::AlignLeft,
                        titulo);
        const QRect marcoGrafico(pagina.left(), pagina.top() + altoTitulo, pagina.width(),
                                 pagina.height() / 4);
        GraficoCategorias::Dibujar(pintor, marcoGrafico, resultado_);
        // El texto, en páginas: QTextDocument reparte las líneas.
        QTextDocument documento;
        documento.setDefaultFont(letra);
        documento.setPlainText(QString(TextoInformeHistorico(resultado_, sorteos_))
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        documento.setPageSize(QSizeF(pagina.width(), pagina.height()));
        const int arriba = marcoGrafico.bottom() + pintor.fontMetrics().lineSpacing();
        // Primera página: debajo del gráfico; las demás, enteras.
        double desplazamiento = 0;
        int disponible = pagina.height() - arriba;
        int y = arriba;
        const double total = documento.size().height();
        while (desplazamiento < total) {
            pintor.save();
            pintor.translate(0, y - desplazamiento);
            documento.drawContents(&pintor, QRectF(0, desplazamiento, pagina.width(), disponible));
            pintor.restore();
            desplazamiento += disponible;
            if (desplazamiento < total) {
                pdf.newPage();
                y = 0;
                disponible = pagina.height();
            }
        }
    }
    if (!f.commit()) return f.errorString();
    return {};
}

bool frmEscrutinioHistorico::ExportarPDF() {
    const QString ruta = interaccion_.guardarFicheroConNombre(
        QStringLiteral("Guardar informe del histórico en PDF"), QStringLiteral("Documentos PDF (*.pdf)"),
        QStringLiteral("SORTIVEX_HISTORICO.pdf"));
    if (ruta.isEmpty()) return false;
    const QString error = EscribirPDF(ruta);
    if (!error.isEmpty()) {
        interaccion_.error(QStringLiteral("No se puede guardar el informe (") + error + QStringLiteral(")"));
        return false;
    }
    return true;
}
