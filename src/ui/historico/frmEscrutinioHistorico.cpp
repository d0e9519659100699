/*
 * Scrutinises a bet table against a list of draws once, in the constructor, and keeps the result
 * in resultado_. That result feeds the text summary, the category chart and both exports. The
 * exports also read sorteos_ and periodo_, so every output describes the same draws. Each export
 * asks for a path through Interaccion, writes the file, and reports either the error or the
 * written file through that same object. Each returns whether a file was written.
 */
#include "frmEscrutinioHistorico.h"

#include "GraficoCategorias.h"
#include "impresion/InformePdf.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Progreso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

frmEscrutinioHistorico::frmEscrutinioHistorico(const TablaApuestas& apuestas, const Sorteos& sorteos,
                                               const QString& periodo, Interaccion& interaccion,
                                               QWidget* padre)
    : VentanaModal(padre), interaccion_(interaccion), sorteos_(sorteos), periodo_(periodo) {
    setObjectName(QStringLiteral("frmEscrutinioHistorico"));
    setWindowTitle(QStringLiteral("Escrutinio contra el histórico"));
    DesactivarCerrar(true);
    // The scrutiny runs synchronously with a null progress, so the constructor does not return
    // until it is done. It uses the member sorteos_, the same list the PDF table indexes by
    // position.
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
    // The summary comes with CRLF line ends, which are turned into LF for the editor.
    txtResumen->setPlainText(QString(TextoResumenHistorico(resultado_, sorteos_))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // With line wrap off, the minimum width lets a line of 62 characters of this font show without
    // horizontal scrolling. The minimum height fits 26 lines.
    txtResumen->setMinimumWidth(QFontMetrics(letra).horizontalAdvance(QString(62, QLatin1Char('x'))));
    txtResumen->setMinimumHeight(QFontMetrics(letra).lineSpacing() * 26);
    cuerpo->addWidget(txtResumen);
    grafico = new GraficoCategorias(this);
    grafico->setObjectName(QStringLiteral("grafico"));
    grafico->mostrar(resultado_);
    // The stretch factor of 1 gives all extra width to the chart rather than the summary.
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
    cerrarComo(cmdVolver);
    resize(980, 520);
}

// Returns false when the user cancels (empty path) or when writing fails. In that case the error
// has already been shown.
bool frmEscrutinioHistorico::ExportarTexto() {
    const QString ruta = interaccion_.guardarFicheroConNombre(QStringLiteral("Guardar informe del histórico"),
                                                              QStringLiteral("Ficheros de texto (*.txt)"),
                                                              QStringLiteral("SORTIVEX_HISTORICO.txt"));
    if (ruta.isEmpty()) return false;
    QSaveFile f(ruta);
    // The period goes first as its own line with a CRLF ending, and the whole text is encoded as
    // UTF-8.
    const QByteArray texto = (QStringLiteral("Periodo : ") + periodo_ + QStringLiteral("\r\n") +
                              TextoInformeHistorico(resultado_, sorteos_))
                                 .toUtf8();
    // Short-circuit order: a failed open skips the write and commit. Because of QSaveFile, an
    // existing file at the path is replaced only by a successful commit.
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) < 0 || !f.commit()) {
        interaccion_.error(QStringLiteral("No se puede guardar el informe (") + f.errorString() +
                           QStringLiteral(")"));
        return false;
    }
    interaccion_.ficheroEscrito(ruta);
    return true;
}

// Returns an empty string, or the error reported by terminar.
QString frmEscrutinioHistorico::EscribirPDF(const QString& ruta) const {
    InformePdf informe(ruta, QStringLiteral("ESCRUTINIO CONTRA EL HISTÓRICO"));
    informe.linea(QStringLiteral("Periodo: ") + periodo_);
    informe.apartado(QStringLiteral("Resumen"));
    // SkipEmptyParts drops the blank lines of the summary, so the PDF shows no empty rows.
    for (const QString& linea :
         TextoResumenHistorico(resultado_, sorteos_).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        informe.linea(linea, true);
    informe.apartado(QStringLiteral("Mejor categoría de cada sorteo"));
    // The chart is drawn by the same Dibujar used on screen, on the PDF's painter and within the
    // frame given to the lambda.
    informe.dibujo(60, [this](QPainter& pintor, const QRect& marco) {
        GraficoCategorias::Dibujar(pintor, marco, resultado_);
    });
    informe.apartado(QStringLiteral("Sorteos"));
    // Nine widths, one for each cell a row gets: date, five numbers, key, best category and prize
    // count.
    informe.empezarTabla(CabecerasConNumeros(QStringLiteral("Fecha"),
                                             {QStringLiteral("Clave"), QStringLiteral("Mejor categoría"),
                                              QStringLiteral("Premiadas")}),
                         {28, 11, 11, 11, 11, 11, 18, 36, 30});
    // The bound checks both sizes, so a result longer than the draw list never indexes past
    // sorteos_. Row s of the result describes sorteos_[s].
    for (int s = 0; s < resultado_.sorteos() && s < static_cast<int>(sorteos_.size()); ++s) {
        const Sorteo& sorteo = sorteos_[static_cast<std::size_t>(s)];
        // A draw without a valid date shows "-".
        QStringList celdas{sorteo.fecha.isValid() ? Formato::fecha(sorteo.fecha) : QStringLiteral("-")};
        for (int c = 0; c < 5; ++c)
            celdas << CeldaNumero(sorteo.combinacion[c]);
        const int mejor = resultado_.mejorCategoria(s);
        // Position 5 of the combination fills the key column and is written with QString::number,
        // not CeldaNumero.
        celdas << QString::number(sorteo.combinacion[5])
               << (mejor < 0 ? QStringLiteral("-") : QStringLiteral("%1ª").arg(mejor + 1))
               << Formato::cuenta(resultado_.premiadas(s));
        informe.fila(celdas);
    }
    return informe.terminar();
}

// Follows the same flow as ExportarTexto, but the path comes from PedirRutaPdf and the writing is
// done by EscribirPDF.
bool frmEscrutinioHistorico::ExportarPDF() {
    const QString ruta = PedirRutaPdf(interaccion_, QStringLiteral("Guardar informe del histórico en PDF"),
                                      QStringLiteral("SORTIVEX_HISTORICO.pdf"));
    if (ruta.isEmpty()) return false;
    const QString error = EscribirPDF(ruta);
    if (!error.isEmpty()) {
        interaccion_.error(QStringLiteral("No se puede guardar el informe (") + error + QStringLiteral(")"));
        return false;
    }
    interaccion_.ficheroEscrito(ruta);
    return true;
}
