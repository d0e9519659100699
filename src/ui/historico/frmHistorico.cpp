/*
 * Keeps a window over the shared draw history: a table of the stored draws, a box for entering one
 * draw by hand on the number grid and key column, a footer of actions, and the period the rest of
 * the program uses. The hand entry lives in numeros_ (indexed by the number itself, 1 to 54) and
 * clave_ (-1 when no key is marked); PulsarNumero and PulsarClave edit it and PintarMarcas copies
 * it onto the widgets. Adding, importing and deleting go through EstadoHistorico::cambiar and do
 * not repaint the table themselves: they rely on the cambiado signal connected to PintarTabla. The
 * web update instead writes through ActualizarHistorico and then calls releer.
 */
#include "frmHistorico.h"

#include "CampoFecha.h"
#include "DescargaAcotada.h"
#include "EstadoHistorico.h"
#include "historico/ActualizacionSorteos.h"
#include "nucleo/Formato.h"
#include "nucleo/Interaccion.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/RejillaNumeros.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Periodos de la lista, en su orden; el último toma la fecha de al lado.
const PeriodoHistorico Periodos[] = {
    {PeriodoHistorico::Tipo::Todos, 52, {}},
    {PeriodoHistorico::Tipo::Ultimos, 52, {}},
    {PeriodoHistorico::Tipo::Ultimos, 104, {}},
    {PeriodoHistorico::Tipo::Desde, 52, {}},
};

// Every footer and entry button is built here with autoDefault off, so focusing one does not make
// it the button that Enter presses.
QPushButton* Boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmHistorico::frmHistorico(EstadoHistorico& historico, Interaccion& interaccion, QWidget* padre)
    : VentanaModal(padre), historico_(historico), interaccion_(interaccion) {
    setObjectName(QStringLiteral("frmHistorico"));
    setWindowTitle(QStringLiteral("Histórico de sorteos"));
    DesactivarCerrar(true);

    auto* capa = new QGridLayout(this);
    // Un histórico que no se pudo leer se enseña, pero no se toca: aquí se dice por qué.
    lblSoloLectura = new QLabel(this);
    lblSoloLectura->setObjectName(QStringLiteral("lblSoloLectura"));
    lblSoloLectura->setWordWrap(true);
    lblSoloLectura->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    // Row 3 spanning both columns, under the summary; it is hidden unless the history is
    // read-only.
    capa->addWidget(lblSoloLectura, 3, 0, 1, 2);
    // Starts with no rows: PintarTabla sets the row count and fills the cells on every repaint.
    tblSorteos = new QTableWidget(0, 3, this);
    tblSorteos->setObjectName(QStringLiteral("tblSorteos"));
    tblSorteos->setHorizontalHeaderLabels(
        {QStringLiteral("Fecha"), QStringLiteral("Números"), QStringLiteral("Clave")});
    tblSorteos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once, which BorrarSeleccionados turns into one change that
    // removes them all.
    tblSorteos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are display only; a draw changes only through the buttons, which go through the
    // history.
    tblSorteos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSorteos->verticalHeader()->setVisible(false);
    tblSorteos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tblSorteos->setMinimumSize(360, 380);
    capa->addWidget(tblSorteos, 0, 0);

    auto* nuevo = new QGroupBox(QStringLiteral("Añadir un sorteo"), this);
    auto* capaNuevo = new QGridLayout(nuevo);
    capaNuevo->addWidget(new QLabel(QStringLiteral("Fecha:"), nuevo), 0, 0);
    // The new draw's date starts at today.
    txtFecha = new CampoFecha(QDate::currentDate(), nuevo);
    txtFecha->setObjectName(QStringLiteral("txtFecha"));
    capaNuevo->addWidget(txtFecha, 0, 1);
    auto* rejillas = new QHBoxLayout;
    rejilla = new RejillaNumeros(nuevo);
    rejilla->mostrarImagenes(false);
    // Un sorteo se marca número a número: las flechas de las filas no harían nada.
    rejilla->mostrarFilas(false);
    columnaClaves = new ColumnaClaves(nuevo);
    rejillas->addWidget(rejilla);
    rejillas->addWidget(columnaClaves);
    capaNuevo->addLayout(rejillas, 1, 0, 1, 2);
    cmdAnadir = Boton(QStringLiteral("&Añadir"), "cmdAnadir", nuevo);
    cmdAnadir->setToolTip(
        QStringLiteral("Añade al histórico el sorteo marcado: cinco números y el número clave"));
    capaNuevo->addWidget(cmdAnadir, 2, 1, Qt::AlignRight);
    capa->addWidget(nuevo, 0, 1);

    auto* pie = new QHBoxLayout;
    cmdImportar = Boton(QStringLiteral("&Importar ..."), "cmdImportar", this);
    cmdImportar->setToolTip(QStringLiteral("Añade los sorteos de un fichero de resultados (texto o CSV)"));
    cmdIncluidos = Boton(QStringLiteral("Añadir los sorteos incl&uidos"), "cmdIncluidos", this);
    cmdIncluidos->setToolTip(QStringLiteral(
        "Añade los resultados publicados que trae el programa; los que ya están no se repiten"));
    cmdActualizar = Boton(QStringLiteral("Ac&tualizar sorteos"), "cmdActualizar", this);
    cmdActualizar->setToolTip(
        QStringLiteral("Trae de la web el fichero de resultados y añade los sorteos nuevos"));
    cmdBorrar = Boton(QStringLiteral("&Borrar seleccionados"), "cmdBorrar", this);
    pie->addWidget(cmdImportar);
    pie->addWidget(cmdIncluidos);
    pie->addWidget(cmdActualizar);
    pie->addWidget(cmdBorrar);
    pie->addSpacing(16);
    pie->addWidget(new QLabel(QStringLiteral("Periodo:"), this));
    cboPeriodo = new QComboBox(this);
    cboPeriodo->setObjectName(QStringLiteral("cboPeriodo"));
    cboPeriodo->addItems({QStringLiteral("Todos los sorteos"), QStringLiteral("Últimos 52 sorteos"),
                          QStringLiteral("Últimos 104 sorteos"), QStringLiteral("Desde una fecha")});
    cboPeriodo->setToolTip(QStringLiteral("Sorteos que usan los filtros, el escrutador y el análisis"));
    pie->addWidget(cboPeriodo);
    // The start date starts one year back and is only enabled when the fourth period, "Desde una
    // fecha", is chosen.
    txtDesde = new CampoFecha(QDate::currentDate().addYears(-1), this);
    txtDesde->setObjectName(QStringLiteral("txtDesde"));
    pie->addWidget(txtDesde);
    pie->addStretch();
    cmdVolver = Boton(QStringLiteral("&Volver"), "cmdVolver", this);
    cmdVolver->setMinimumWidth(100);
    pie->addWidget(cmdVolver);
    capa->addLayout(pie, 1, 0, 1, 2);
    lblResumen = new QLabel(this);
    lblResumen->setObjectName(QStringLiteral("lblResumen"));
    capa->addWidget(lblResumen, 2, 0);
    lblActualizando = new QLabel(QStringLiteral("Actualizando ..."), this);
    lblActualizando->setObjectName(QStringLiteral("lblActualizando"));
    lblActualizando->hide();
    capa->addWidget(lblActualizando, 2, 1, Qt::AlignRight);
    // Parented to the window, so the download object is destroyed with it.
    descarga_ = new DescargaAcotada(this);

    // Lo que haya cambiado otro programa desde que se abrió SORTIVEX.
    historico_.releer();
    const bool soloLectura = historico_.soloLectura();
    lblSoloLectura->setText(historico_.errorLectura());
    lblSoloLectura->setVisible(soloLectura);
    // Only the buttons that change the history are disabled; the period, the table and Volver stay
    // usable in read-only mode.
    for (QPushButton* b : {cmdAnadir, cmdImportar, cmdIncluidos, cmdActualizar, cmdBorrar})
        b->setEnabled(!soloLectura);

    // El periodo que ya estaba elegido.
    const PeriodoHistorico& p = historico_.periodo();
    // Maps the stored period to a list item: Desde gives 3, Ultimos with 104 gives 2, any other
    // Ultimos gives 1, and anything else gives 0. For example, Ultimos 52 selects "Últimos 52
    // sorteos"; an Ultimos of 30 would also show as item 1.
    int item = 0;
    if (p.tipo == PeriodoHistorico::Tipo::Desde) {
        item = 3;
        txtDesde->setDate(p.desde);
    } else if (p.tipo == PeriodoHistorico::Tipo::Ultimos) {
        item = p.ultimos == 104 ? 2 : 1;
    }
    cboPeriodo->setCurrentIndex(item);
    txtDesde->setEnabled(item == 3);

    connect(rejilla, &RejillaNumeros::numeroPulsado, this, &frmHistorico::PulsarNumero);
    connect(columnaClaves, &ColumnaClaves::clavePulsada, this, &frmHistorico::PulsarClave);
    connect(cmdAnadir, &QPushButton::clicked, this, &frmHistorico::Anadir);
    connect(cmdImportar, &QPushButton::clicked, this, &frmHistorico::Importar);
    connect(cmdIncluidos, &QPushButton::clicked, this, &frmHistorico::AnadirIncluidos);
    connect(cmdActualizar, &QPushButton::clicked, this, &frmHistorico::ActualizarSorteos);
    connect(cmdBorrar, &QPushButton::clicked, this, &frmHistorico::BorrarSeleccionados);
    // activated fires only on a user choice, so setting the index above does not call
    // CambiarPeriodo; the date signal is connected after setDate for the same reason.
    connect(cboPeriodo, &QComboBox::activated, this, &frmHistorico::CambiarPeriodo);
    connect(txtDesde, &QDateEdit::dateChanged, this, &frmHistorico::CambiarPeriodo);
    connect(cmdVolver, &QPushButton::clicked, this, &VentanaModal::cerrar);
    cerrarComo(cmdVolver);
    connect(&historico_, &EstadoHistorico::cambiado, this, &frmHistorico::PintarTabla);
    // Paints the empty marks and the current table once, since no signal has fired yet.
    PintarMarcas();
    PintarTabla();
}

// Rebuilds every cell from historico_.sorteos() in its order, so row f is always draw f;
// BorrarSeleccionados depends on that.
void frmHistorico::PintarTabla() {
    const Sorteos& sorteos = historico_.sorteos();
    tblSorteos->setRowCount(static_cast<int>(sorteos.size()));
    for (int f = 0; f < static_cast<int>(sorteos.size()); ++f) {
        const Sorteo& s = sorteos[static_cast<std::size_t>(f)];
        QString numeros;
        // Numbers go zero-padded to two digits and the key plain: a combination 3, 17, 22, 40, 54
        // with key 7 shows "03 17 22 40 54" and "7".
        for (int i = 0; i < 5; ++i)
            numeros += QStringLiteral("%1 ").arg(s.combinacion[i], 2, 10, QLatin1Char('0'));
        const QString celdas[3] = {s.fecha.isValid() ? s.fecha.toString(QStringLiteral("dd/MM/yyyy"))
                                                     : QStringLiteral("-"),
                                   numeros.trimmed(), QString::number(s.combinacion[5])};
        for (int c = 0; c < 3; ++c) {
            auto* celda = new QTableWidgetItem(celdas[c]);
            celda->setTextAlignment(Qt::AlignCenter);
            tblSorteos->setItem(f, c, celda);
        }
    }
    tblSorteos->resizeColumnToContents(0);
    // The summary gives the total, the count inside the chosen period, and, only when there are
    // any, the kept lines that are not draws, with singular and plural wording.
    QString resumen = ContarSorteos(static_cast<qsizetype>(sorteos.size())) +
                      QStringLiteral(" en el histórico; %1 en el periodo elegido")
                          .arg(Formato::cuenta(static_cast<std::int64_t>(historico_.delPeriodo().size())));
    if (const qsizetype otras = historico_.otrasLineas(); otras > 0)
        resumen +=
            otras == 1
                ? QStringLiteral("; 1 línea que no es un sorteo (se conserva)")
                : QStringLiteral("; %1 líneas que no son sorteos (se conservan)").arg(Formato::cuenta(otras));
    lblResumen->setText(resumen);
}

void frmHistorico::PintarMarcas() {
    rejilla->pintar(numeros_);
    // Ten keys, 0 to 9, of which at most the one in clave_ is marked.
    std::array<bool, 10> claves{};
    if (clave_ >= 0) claves[static_cast<std::size_t>(clave_)] = true;
    columnaClaves->pintar(claves);
}

void frmHistorico::PulsarNumero(int numero) {
    // Counts the currently marked numbers to enforce the five-number limit below.
    const int marcados = static_cast<int>(std::count(numeros_.begin(), numeros_.end(), true));
    // Un sorteo tiene cinco números: el sexto no se marca.
    if (!numeros_[static_cast<std::size_t>(numero)] && marcados >= 5) {
        interaccion_.aviso(QStringLiteral("Ya hay cinco números marcados"));
        return;
    }
    // Toggles the mark; unmarking is always allowed, so with five marked the user can still remove
    // one.
    numeros_[static_cast<std::size_t>(numero)] = !numeros_[static_cast<std::size_t>(numero)];
    PintarMarcas();
}

void frmHistorico::PulsarClave(int clave) {
    // Pressing the marked key clears it; pressing another key replaces it, so at most one key is
    // ever marked.
    clave_ = clave_ == clave ? -1 : clave;
    PintarMarcas();
}

// Builds the draw from the marks: numbers go into combinacion[0..4] in ascending order, the key
// into combinacion[5].
void frmHistorico::Anadir() {
    Sorteo s;
    s.fecha = txtFecha->date();
    int n = 0;
    for (int v = 1; v <= 54; ++v)
        if (numeros_[static_cast<std::size_t>(v)])
            s.combinacion[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(v);
    // Both conditions are needed: exactly five numbers and a key; otherwise nothing is written and
    // the marks stay.
    if (n != 5 || clave_ < 0) {
        interaccion_.aviso(QStringLiteral("Marque cinco números y un número clave"));
        return;
    }
    s.combinacion[5] = static_cast<std::uint8_t>(clave_);
    ResultadoCambioHistorico r;
    // One draw to add and nothing to remove; when cambiar returns false, this method just returns
    // without a message of its own.
    if (!historico_.cambiar({{s}, {}}, interaccion_, &r)) return;
    // A conflict means the history already holds a different result for that date; the first one
    // found is shown and the marks are kept.
    if (!r.mezcla.conflictos.empty()) {
        interaccion_.aviso(QStringLiteral("El histórico ya tiene otro resultado del %1: %2")
                               .arg(s.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                    TextoSorteo(r.mezcla.conflictos.front().existente)));
        return;
    }
    if (r.mezcla.nuevos == 0) {
        interaccion_.aviso(QStringLiteral("Ese sorteo ya está en el histórico"));
        return;
    }
    // The marks are cleared only after a real addition, so a rejected draw can be corrected in
    // place.
    numeros_.fill(false);
    clave_ = -1;
    PintarMarcas();
}

void frmHistorico::Importar() {
    const QString ruta = interaccion_.abrirFichero(
        QStringLiteral("Importar sorteos"), QStringLiteral("Ficheros de sorteos (*.txt *.csv);;Todos (*.*)"));
    // An empty path means the file dialog was cancelled.
    if (ruta.isEmpty()) return;
    const LecturaSorteos lectura = LeerFicheroSorteos(ruta);
    if (!lectura.correcto) {
        interaccion_.error(QStringLiteral("No se puede leer el fichero ") + ruta + QStringLiteral(" (") +
                           lectura.error + QStringLiteral(")"));
        return;
    }
    Mezclar(lectura);
}

void frmHistorico::AnadirIncluidos() {
    const LecturaSorteos lectura = LeerSorteosIncluidos(RutaSorteosIncluidos());
    if (!lectura.correcto) {
        interaccion_.error(lectura.error);
        return;
    }
    Mezclar(lectura);
}

// Only one request at a time: while one is pending, further presses are ignored.
void frmHistorico::ActualizarSorteos() {
    if (descarga_->pidiendo()) return;
    // Sin esperar: la ventana sigue viva mientras llega (o no) la respuesta.
    cmdActualizar->setEnabled(false);
    lblActualizando->show();
    const QString direccion = DireccionSorteos();
    descarga_->pedir(QUrl(direccion), LimitesSorteos, [this, direccion](const DescargaSorteos& descarga) {
        // The button comes back only if the history is writable, matching the constructor's rule.
        cmdActualizar->setEnabled(!historico_.soloLectura());
        lblActualizando->hide();
        // The update is given the history file's path and writes to it itself, so on success
        // releer is needed to load the new draws into the state and refresh the table.
        const ResultadoActualizacion r = ActualizarHistorico(RutaHistorico(), direccion, descarga);
        if (!r.correcto) {
            interaccion_.error(r.texto);
            return;
        }
        historico_.releer();
        interaccion_.informacion(r.texto);
    });
}

// Shared by Importar and AnadirIncluidos: merges the read draws as additions and reports the
// result, with a note about non-draw lines on its own line when there is one.
void frmHistorico::Mezclar(const LecturaSorteos& lectura) {
    ResultadoCambioHistorico r;
    if (!historico_.cambiar({lectura.sorteos, {}}, interaccion_, &r)) return;
    QString texto = TextoImportacion(lectura, r.mezcla);
    if (const QString otras = TextoOtrasLineas(r.historico); !otras.isEmpty())
        texto += QStringLiteral("\r\n") + otras;
    interaccion_.informacion(texto);
}

void frmHistorico::BorrarSeleccionados() {
    QList<int> filas;
    // selectedRows gives one index per fully selected row, so a row counts once however many of
    // its cells are selected.
    for (const QModelIndex& i : tblSorteos->selectionModel()->selectedRows())
        filas << i.row();
    if (filas.isEmpty()) {
        interaccion_.aviso(QStringLiteral("Seleccione en la tabla los sorteos que quiere borrar"));
        return;
    }
    const QString pregunta = filas.size() == 1
                                 ? QStringLiteral("¿Borrar del histórico el sorteo seleccionado?")
                                 : QStringLiteral("¿Borrar del histórico los %1 sorteos seleccionados?")
                                       .arg(Formato::cuenta(filas.size()));
    if (!interaccion_.pregunta(pregunta)) return;
    // Se quitan esos sorteos, no esas filas: otro programa puede haber cambiado el fichero entretanto.
    CambioHistorico cambio;
    // Row numbers index historico_.sorteos() because PintarTabla fills rows in that order.
    for (const int f : filas)
        cambio.quitar.push_back(historico_.sorteos()[static_cast<std::size_t>(f)]);
    historico_.cambiar(cambio, interaccion_);
    // The selection is cleared because the remaining rows now hold other draws.
    tblSorteos->clearSelection();
}

void frmHistorico::CambiarPeriodo() {
    // max guards against -1, which currentIndex returns when nothing is selected; the index picks
    // the same position in Periodos, so item 2 gives Ultimos 104.
    const int item = std::max(0, cboPeriodo->currentIndex());
    PeriodoHistorico p = Periodos[item];
    // Only the Desde period takes the date; changing the date with another period chosen just
    // reapplies that period.
    if (p.tipo == PeriodoHistorico::Tipo::Desde) p.desde = txtDesde->date();
    txtDesde->setEnabled(item == 3);
    historico_.cambiarPeriodo(p);
    // Repainted so the summary shows the count for the new period.
    PintarTabla();
}
