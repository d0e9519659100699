/*
 * Implements the desktop side of Interaccion with Qt dialogs: message boxes titled "SORTIVEX", a
 * yes/no question, a whole-number prompt, open and save file dialogs, and opening documents. Every
 * dialog gets its parent from PadreDialogo, so it stacks over whatever modal dialog is already up.
 * File dialogs first pass the caller's filter string through FiltrosQt. They then report the
 * chosen filter back as a 1-based index. Text files go to AbrirFicheroTexto and everything else
 * goes to the desktop.
 */
#include "InteraccionVentana.h"

#include "frmVisorTexto.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The active modal widget comes first, so a box opened from inside another dialog sits above it
// rather than behind. Otherwise padre_ is used, then the active window, which may be null and then
// gives a top-level box.
QWidget* PadreDialogo(QWidget* padre) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return padre ? padre : QApplication::activeWindow();
}

// Only "txt" and "asc" count, compared in lower case, so "INFORME.TXT" is a text file.
bool EsFicheroTexto(const QFileInfo& info) {
    const QString extension = info.suffix().toLower();
    return extension == QStringLiteral("txt") || extension == QStringLiteral("asc");
}

// Shared by error, aviso and informacion: a blocking box with a single Ok button, carrying the
// object name that style sheets can select.
void Cuadro(QWidget* padre, QMessageBox::Icon icono, const QString& texto) {
    QMessageBox caja(icono, QStringLiteral("SORTIVEX"), texto, QMessageBox::Ok, PadreDialogo(padre));
    caja.setObjectName(QStringLiteral("cuadroSORTIVEX"));
    caja.exec();
}

} // namespace

void InteraccionVentana::error(const QString& texto) {
    Cuadro(padre_, QMessageBox::Critical, texto);
}

void InteraccionVentana::aviso(const QString& texto) {
    Cuadro(padre_, QMessageBox::Warning, texto);
}

void InteraccionVentana::informacion(const QString& texto) {
    Cuadro(padre_, QMessageBox::Information, texto);
}

// No is both the default and the escape button, so Enter or Esc without a choice returns false.
bool InteraccionVentana::pregunta(const QString& texto) {
    QMessageBox caja(QMessageBox::Question, QStringLiteral("SORTIVEX"), texto,
                     QMessageBox::Yes | QMessageBox::No, PadreDialogo(padre_));
    caja.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    caja.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    caja.setObjectName(QStringLiteral("cuadroSORTIVEX"));
    caja.setDefaultButton(QMessageBox::No);
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

std::optional<int> InteraccionVentana::pedirNumero(const QString& texto, int valor, int minimo, int maximo) {
    QInputDialog caja(PadreDialogo(padre_));
    caja.setObjectName(QStringLiteral("cuadroSORTIVEX"));
    caja.setWindowTitle(QStringLiteral("SORTIVEX"));
    caja.setLabelText(texto);
    caja.setInputMode(QInputDialog::IntInput);
    caja.setIntRange(minimo, maximo);
    caja.setIntValue(valor);
    caja.setOkButtonText(QStringLiteral("&Aceptar"));
    caja.setCancelButtonText(QStringLiteral("&Cancelar"));
    if (caja.exec() != QDialog::Accepted) return std::nullopt;
    return caja.intValue();
}

// Example: "Texto (*.TXT)|*.TXT;*.ASC|" splits into ["Texto (*.TXT)", "*.TXT;*.ASC", ""]. It gives
// one pair, and the result is "Texto (*.TXT *.txt *.ASC *.asc)". Any '|' in the string selects the
// pipe form.
QStringList InteraccionVentana::FiltrosQt(const QString& filtros) {
    // Pares descripción y patrones: de la lista "Desc|*.TXT|" o de la forma de Qt "Desc (*.TXT);;...".
    QList<QPair<QString, QStringList>> entradas;
    if (filtros.contains(QLatin1Char('|'))) {
        const QStringList partes = filtros.split(QLatin1Char('|'));
        // Only complete pairs are taken, so a trailing empty piece or an odd leftover description
        // is dropped.
        for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
            entradas.append({partes[i].trimmed(), partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    } else {
        for (const QString& entrada : filtros.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
            const qsizetype abre = entrada.indexOf(QLatin1Char('('));
            const qsizetype cierra = entrada.lastIndexOf(QLatin1Char(')'));
            // lastIndexOf returns -1 when there is no ')', so this also skips entries with an
            // opening parenthesis but no closing one.
            if (abre < 0 || cierra < abre) continue;
            entradas.append({entrada.trimmed(),
                             entrada.mid(abre + 1, cierra - abre - 1)
                                 .split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts)});
        }
    }
    QStringList lista;
    for (const auto& [descripcion, piezas] : entradas) {
        QStringList patrones;
        for (QString patron : piezas) {
            patron = patron.trimmed();
            // En Linux "*.*" dejaría fuera los ficheros sin punto y las extensiones distinguen mayúsculas.
            if (patron == QStringLiteral("*.*")) {
                patrones << QStringLiteral("*");
                continue;
            }
            patrones << patron;
            // A pattern that is already lower case is not duplicated.
            if (patron.toLower() != patron) patrones << patron.toLower();
        }
        // A pair with an empty description or no patterns yields no filter at all.
        if (descripcion.isEmpty() || patrones.isEmpty()) continue;
        QString nombre = descripcion;
        // Removes the description's own pattern list so it is not repeated. "Texto (*.TXT)"
        // becomes "Texto" before the rebuilt list is appended.
        const qsizetype parentesis = nombre.indexOf(QLatin1Char('('));
        if (parentesis >= 0) nombre = nombre.left(parentesis).trimmed();
        lista << nombre + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return lista;
}

QString InteraccionVentana::dialogoFichero(bool guardar, const QString& titulo, const QString& filtros,
                                           int* indiceFiltro, const QString& nombrePropuesto) {
    const QStringList lista = FiltrosQt(filtros);
    QFileDialog dialogo(PadreDialogo(padre_), titulo);
    dialogo.setObjectName(QStringLiteral("dialogoFichero"));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!lista.isEmpty()) {
        dialogo.setNameFilters(lista);
        // indiceFiltro is 1-based. A null pointer selects the first filter, and an out-of-range
        // value leaves Qt's default selection.
        const int indice = indiceFiltro ? *indiceFiltro : 1;
        if (indice >= 1 && indice <= lista.size()) dialogo.selectNameFilter(lista[indice - 1]);
    }
    if (!nombrePropuesto.isEmpty()) dialogo.selectFile(nombrePropuesto);
    // Cancelling returns an empty string and leaves *indiceFiltro unchanged.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    // If the selected filter is not in the list, indexOf gives -1 and the caller receives 0.
    if (indiceFiltro) *indiceFiltro = static_cast<int>(lista.indexOf(dialogo.selectedNameFilter())) + 1;
    return dialogo.selectedFiles().constFirst();
}

QString InteraccionVentana::abrirFichero(const QString& titulo, const QString& filtros, int* indiceFiltro) {
    return dialogoFichero(false, titulo, filtros, indiceFiltro);
}

QString InteraccionVentana::guardarFichero(const QString& titulo, const QString& filtros, int* indiceFiltro) {
    return dialogoFichero(true, titulo, filtros, indiceFiltro);
}

QString InteraccionVentana::guardarFicheroConNombre(const QString& titulo, const QString& filtros,
                                                    const QString& nombrePropuesto, int* indiceFiltro) {
    return dialogoFichero(true, titulo, filtros, indiceFiltro, nombrePropuesto);
}

// Strings with "://" are parsed as URLs and anything else as a local path. A local path that is
// not an existing regular file returns false without reaching the desktop.
bool InteraccionVentana::abrirDocumento(const QString& rutaOUrl) {
    if (rutaOUrl.isEmpty()) return false;
    const QUrl url =
        rutaOUrl.contains(QStringLiteral("://")) ? QUrl(rutaOUrl) : QUrl::fromLocalFile(rutaOUrl);
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        if (!info.isFile()) return false;
        // Un texto se ve aunque el escritorio no tenga con qué abrirlo; nunca pasa por una línea de órdenes.
        if (EsFicheroTexto(info)) return AbrirFicheroTexto(info.absoluteFilePath(), PadreDialogo(padre_));
    }
    return QDesktopServices::openUrl(url);
}
