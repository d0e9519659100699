/*
 * Shows a text file read-only in a fixed-pitch font, in one of two modes chosen by cargar. Files
 * up to BytesEnMemoria bytes are read whole into datos_ and shown decoded in the editor, while
 * larger ones go to the paged view and only their path is kept. paginado_ records the mode and
 * decides how texto() and guardarEn() get the content and whether the copy button works.
 * AbrirFicheroTexto first tries the desktop's default handler and only builds a self-deleting
 * viewer when that fails.
 */
#include "frmVisorTexto.h"

#include "InteraccionVentana.h"
#include "ficheros/DialogosFichero.h"
#include "nucleo/Mensaje.h"
#include "widgets/AvisoPasajero.h"
#include "widgets/VistaPaginada.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>
#include <QVBoxLayout>

frmVisorTexto::frmVisorTexto(QWidget* padre)
    : QDialog(padre), editor_(new QPlainTextEdit(this)), vista_(new VistaPaginada(this)) {
    setWindowTitle(QStringLiteral("SORTIVEX"));
    editor_->setReadOnly(true);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // La letra fija del sistema; si la plataforma no la da de paso fijo, se pide una "monospace".
    QFont letra = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(letra).fixedPitch()) {
        letra.setFamilies(
            {QStringLiteral("monospace"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier New")});
        letra.setStyleHint(QFont::Monospace);
        letra.setFixedPitch(true);
    }
    // Both widgets get the same font, so switching between editor and paged view does not change
    // how the text looks.
    editor_->setFont(letra);
    vista_->setFont(letra);
    vista_->setObjectName(QStringLiteral("vistaPaginada"));
    // The paged view stays hidden until cargar picks paged mode for a large file.
    vista_->hide();
    // Read-only but still selectable, so copiar can take a mouse or keyboard selection.
    editor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* copiar = botones->addButton(QStringLiteral("&Copiar"), QDialogButtonBox::ActionRole);
    QPushButton* guardar =
        botones->addButton(QStringLiteral("&Guardar como ..."), QDialogButtonBox::ActionRole);
    QPushButton* cerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    copiar->setObjectName(QStringLiteral("cmdCopiar"));
    guardar->setObjectName(QStringLiteral("cmdGuardarComo"));
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    // Kept so cargar can disable and re-enable copying when it switches mode.
    copiar_ = copiar;
    connect(copiar, &QPushButton::clicked, this, &frmVisorTexto::copiar);
    connect(guardar, &QPushButton::clicked, this, &frmVisorTexto::guardarComo);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(editor_);
    disposicion->addWidget(vista_);
    disposicion->addWidget(botones);
    resize(760, 560);
}

bool frmVisorTexto::cargar(const QString& ruta) {
    const QFileInfo info(ruta);
    // Directories are rejected before their size is looked at.
    if (info.isDir()) return false;
    // The test is strictly greater: a file of exactly 2,097,152 bytes still loads into the editor,
    // while one of 3 MiB goes to the paged view.
    if (info.size() > BytesEnMemoria) {
        // Cargado entero, un fichero de millones de líneas tardaría segundos y ocuparía gigas.
        if (!vista_->abrir(ruta)) return false;
        paginado_ = true;
        // In paged mode guardarEn reads from ruta_, so old bytes are cleared to avoid keeping a
        // previous file in memory.
        datos_.clear();
        editor_->clear();
        editor_->hide();
        vista_->show();
        // copiar only reads the editor, which is empty in this mode.
        copiar_->setEnabled(false);
        copiar_->setToolTip(QStringLiteral("Es demasiado grande para copiarlo: use \"Guardar como ...\""));
        ruta_ = ruta;
        setWindowTitle(QStringLiteral("SORTIVEX - ") + NombreDeRuta(ruta));
        return true;
    }
    QFile fichero(ruta);
    // If opening fails, nothing has been switched yet, so the previous content stays shown.
    if (!fichero.open(QIODevice::ReadOnly)) return false;
    paginado_ = false;
    vista_->hide();
    editor_->show();
    copiar_->setEnabled(true);
    copiar_->setToolTip(QString());
    // The raw bytes are kept so guardarEn can write them back unchanged, whatever decoding is used
    // for display.
    datos_ = fichero.readAll();
    ruta_ = ruta;
    // Texto en UTF-8; los ficheros antiguos de un byte se leen como Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(datos_);
    // A single invalid UTF-8 sequence makes the whole file decode as Latin-1, which maps every
    // byte to a character and cannot fail.
    if (utf8.hasError()) texto = QString::fromLatin1(datos_);
    // CRLF must be folded first; otherwise "a\r\nb" would become "a\n\nb". After both steps
    // "a\r\nb\rc" reads "a\nb\nc".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    editor_->setPlainText(texto);
    setWindowTitle(QStringLiteral("SORTIVEX - ") + NombreDeRuta(ruta));
    return true;
}

QString frmVisorTexto::texto() const {
    if (!paginado_) return editor_->toPlainText();
    // Paged mode indexes the whole file before reading every line, so this costs a full pass over
    // the disk file.
    vista_->indexarTodo();
    return vista_->leerLineas(0, vista_->lineas()).join(QLatin1Char('\n'));
}

void frmVisorTexto::copiar() {
    // QTextCursor marks line breaks in a selection with U+2029, which is turned back into LF
    // before copying.
    const QString seleccion = editor_->textCursor().selectedText();
    QString texto = seleccion.isEmpty() ? editor_->toPlainText() : seleccion;
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QApplication::clipboard()->setText(texto);
}

// Returns an empty string on success, otherwise the error text of the failing step.
QString frmVisorTexto::guardarEn(const QString& destino) const {
    // Se guarda tal cual se leyó: mismos bytes y mismos finales de línea.
    if (!paginado_) return EscribirFicheroSeguro(destino, datos_);
    // Por trozos, sin tenerlo entero en memoria.
    QFile origen(ruta_);
    if (!origen.open(QIODevice::ReadOnly)) return origen.errorString();
    QSaveFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly)) return salida.errorString();
    while (!origen.atEnd()) {
        // The file is copied in 1 MiB chunks, so memory use does not grow with file size.
        const QByteArray trozo = origen.read(1024 * 1024);
        if (trozo.isEmpty() && origen.error() != QFileDevice::NoError) {
            // Cancelling makes sure a partial copy never replaces the destination.
            salida.cancelWriting();
            return origen.errorString();
        }
        if (salida.write(trozo) != trozo.size()) {
            // The error text is taken before the write is cancelled.
            const QString error = salida.errorString();
            salida.cancelWriting();
            return error;
        }
    }
    // Only here is the destination replaced.
    if (!salida.commit()) return salida.errorString();
    return {};
}

void frmVisorTexto::guardarComo() {
    QFileDialog dialogo(this, QStringLiteral("Guardar como"));
    dialogo.setObjectName(QStringLiteral("dialogoFichero"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(
        InteraccionVentana::FiltrosQt(QStringLiteral("Ficheros de texto (*.txt);;Todos los archivos (*.*)")));
    // Suggests the name of the file being shown.
    dialogo.selectFile(NombreDeRuta(ruta_));
    InteraccionVentana::ColumnasEnteras(dialogo);
    // A cancelled dialog or an empty selection returns without writing anything.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const QString destino = dialogo.selectedFiles().constFirst();
    const QString error = guardarEn(destino);
    if (!error.isEmpty())
        QMessageBox::critical(this, QStringLiteral("SORTIVEX"),
                              Mensaje(28) + QStringLiteral(" (") + error + QLatin1Char(')'));
    else
        AvisoPasajero::Mostrar(this, AvisoPasajero::TextoGuardado(destino));
}

bool AbrirFicheroTexto(const QString& ruta, QWidget* padre) {
    // If the desktop accepts the file, no viewer is created at all.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(ruta))) return true;
    auto* visor = new frmVisorTexto(padre);
    // The viewer is not modal and the function returns right away, so it deletes itself when
    // closed.
    visor->setAttribute(Qt::WA_DeleteOnClose);
    if (!visor->cargar(ruta)) {
        // A viewer that failed to load was never shown, so it is deleted here directly.
        delete visor;
        return false;
    }
    visor->show();
    return true;
}
