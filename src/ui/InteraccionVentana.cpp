#include "InteraccionVentana.h"

#include "frmVisorTexto.h"
#include "widgets/AvisoPasajero.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QWidget* PadreDialogo(QWidget* padre) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return padre ? padre : QApplication::activeWindow();
}

bool EsFicheroTexto(const QFileInfo& info) {
    const QString extension = info.suffix().toLower();
    return extension == QStringLiteral("txt") || extension == QStringLiteral("asc");
}

} // namespace

// Los rótulos traducidos ("Fecha de modificación") son más largos que los ingleses: en el diálogo de Qt
// cada columna toma el ancho de su contenido y el nombre se queda con el resto, en un diálogo que cabe.
// Un diálogo del escritorio (nativo) no tiene esta lista y se deja como está.
void InteraccionVentana::ColumnasEnteras(QFileDialog& dialogo) {
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!lista) return;
    QHeaderView* cabecera = lista->header();
    cabecera->setStretchLastSection(false);
    cabecera->setMinimumSectionSize(cabecera->fontMetrics().horizontalAdvance(QStringLiteral("Nombre")) + 24);
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int columna = 1; columna < cabecera->count(); ++columna)
        cabecera->setSectionResizeMode(columna, QHeaderView::ResizeToContents);
    dialogo.resize(dialogo.sizeHint().expandedTo(QSize(860, 500)));
}

namespace {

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

std::optional<Interaccion::Presupuesto> InteraccionVentana::pedirPresupuesto(const QString& texto,
                                                                             Presupuesto valor) {
    QDialog caja(PadreDialogo(padre_));
    caja.setObjectName(QStringLiteral("cuadroPresupuesto"));
    caja.setWindowTitle(QStringLiteral("Optimizar"));
    auto* capa = new QVBoxLayout(&caja);
    auto* rotulo = new QLabel(texto, &caja);
    rotulo->setWordWrap(true);
    capa->addWidget(rotulo);
    auto* campos = new QFormLayout;
    auto* segundos = new QSpinBox(&caja);
    segundos->setObjectName(QStringLiteral("spnSegundos"));
    segundos->setRange(1, 86400);
    segundos->setValue(valor.segundos);
    campos->addRow(QStringLiteral("Segundos de búsqueda :"), segundos);
    auto* sinMejora = new QSpinBox(&caja);
    sinMejora->setObjectName(QStringLiteral("spnSinMejora"));
    sinMejora->setRange(0, 86400);
    sinMejora->setSpecialValueText(QStringLiteral("Nunca"));
    sinMejora->setValue(valor.sinMejora);
    campos->addRow(QStringLiteral("Parar tras segundos sin mejora :"), sinMejora);
    capa->addLayout(campos);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &caja);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    QObject::connect(botones, &QDialogButtonBox::accepted, &caja, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &caja, &QDialog::reject);
    capa->addWidget(botones);
    // Del tamaño de lo que lleva: el texto se parte en líneas de un ancho razonable.
    rotulo->setMinimumWidth(rotulo->fontMetrics().averageCharWidth() * 50);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    if (caja.exec() != QDialog::Accepted) return std::nullopt;
    return Presupuesto{segundos->value(), sinMejora->value()};
}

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

QStringList InteraccionVentana::FiltrosQt(const QString& filtros) {
    // Pares descripción y patrones: de la lista "Desc|*.TXT|" o de la forma de Qt "Desc (*.TXT);;...".
    QList<QPair<QString, QStringList>> entradas;
    if (filtros.contains(QLatin1Char('|'))) {
        const QStringList partes = filtros.split(QLatin1Char('|'));
        for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
            entradas.append({partes[i].trimmed(), partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    } else {
        for (const QString& entrada : filtros.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
            const qsizetype abre = entrada.indexOf(QLatin1Char('('));
            const qsizetype cierra = entrada.lastIndexOf(QLatin1Char(')'));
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
            if (patron.toLower() != patron) patrones << patron.toLower();
        }
        if (descripcion.isEmpty() || patrones.isEmpty()) continue;
        QString nombre = descripcion;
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
        const int indice = indiceFiltro ? *indiceFiltro : 1;
        if (indice >= 1 && indice <= lista.size()) dialogo.selectNameFilter(lista[indice - 1]);
    }
    if (!nombrePropuesto.isEmpty()) dialogo.selectFile(nombrePropuesto);
    ColumnasEnteras(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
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

void InteraccionVentana::avisoConCopia(const QString& texto, const QString& copiable) {
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("SORTIVEX"), texto, QMessageBox::Ok,
                     PadreDialogo(padre_));
    caja.setObjectName(QStringLiteral("cuadroSORTIVEX"));
    caja.setInformativeText(copiable);
    caja.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* copiar = caja.addButton(QStringLiteral("&Copiar"), QMessageBox::ActionRole);
    copiar->setObjectName(QStringLiteral("cmdCopiar"));
    // Copiar no cierra el cuadro (un botón de QMessageBox lo cerraría): el jugador ve que se copió.
    QObject::disconnect(copiar, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(copiar, &QAbstractButton::clicked, copiar, [copiar, copiable] {
        QApplication::clipboard()->setText(copiable);
        copiar->setText(QStringLiteral("Copiado"));
    });
    caja.setDefaultButton(QMessageBox::Ok);
    caja.exec();
}

void InteraccionVentana::ficheroEscrito(const QString& ruta) {
    const QString texto = AvisoPasajero::TextoGuardado(ruta);
    QWidget* ventana = PadreDialogo(padre_);
    if (auto* principal = qobject_cast<QMainWindow*>(ventana))
        principal->statusBar()->showMessage(texto, AvisoPasajero::Duracion);
    else
        AvisoPasajero::Mostrar(ventana, texto);
}
