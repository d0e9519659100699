// Construcción de los paneles y menús de la ventana principal.
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "nucleo/Version.h"
#include "reduccion/OpcionesReduccion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/Contador.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/FiltroTeclas.h"
#include "widgets/ImagenBoton.h"
#include "widgets/PanelEspera.h"
#include "widgets/RejillaNumeros.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <utility>

namespace {

// Builds a resource path from a bare name. For example, "calcular" gives ":/iconos/calcular.svg".
QString Icono(const char* nombre) {
    return QStringLiteral(":/iconos/") + QString::fromLatin1(nombre) + QStringLiteral(".svg");
}

// A caption aligned right and centred vertically, so that in a grid the captions end flush against
// their fields.
QLabel* Rotulo(const QString& texto, QWidget* padre) {
    auto* rotulo = new QLabel(texto, padre);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return rotulo;
}

} // namespace

// Creates the four menus of the bar and their actions, in display order, and sets the shortcuts at
// the end. PonerAtajosEnImagenes reads those shortcuts, so it has to run after this.
// ConectarHistorico looks for accSistemasPropios in mnuUtilidades.
void frmPrincipal::CrearMenus() {
    // Cada entrada con su letra de acceso; las órdenes principales, con su tecla.
    mnuArchivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    accNuevaBase = mnuArchivo->addAction(QStringLiteral("&Nueva Base en XML"));
    accAbrirBase = mnuArchivo->addAction(QStringLiteral("&Abrir Base en XML"));
    accGuardarBase = mnuArchivo->addAction(QStringLiteral("&Guardar Base en XML"));
    mnuArchivo->addSeparator();
    accGuardarAscii = mnuArchivo->addAction(QStringLiteral("Guardar &modo ASCII"));
    mnuArchivo->addSeparator();
    accSalir = mnuArchivo->addAction(QStringLiteral("&Salir"));

    mnuDesarrollos = menuBar()->addMenu(QStringLiteral("&Desarrollos"));
    // Un menú no dice nada de una entrada apagada en la línea de estado: su motivo va en su tooltip.
    mnuDesarrollos->setToolTipsVisible(true);
    // The icons come from Icono(), so a name such as "calcular" resolves inside the :/iconos/
    // resource folder.
    accCalcular =
        mnuDesarrollos->addAction(QIcon(Icono("calcular")), QStringLiteral("&Calcular Combinación"));
    accOptimizar =
        mnuDesarrollos->addAction(QIcon(Icono("optimizar")), QStringLiteral("&Optimizar Combinación"));
    accImprimir =
        mnuDesarrollos->addAction(QIcon(Icono("imprimir")), QStringLiteral("&Imprimir Combinación"));
    mnuDesarrollos->addSeparator();
    accAnalisis = mnuDesarrollos->addAction(QIcon(Icono("analisis")), QStringLiteral("&Análisis"));
    accGarantias =
        mnuDesarrollos->addAction(QIcon(Icono("garantias")), QStringLiteral("&Garantías y Premios"));

    // The order of Utilidades matters: the history action is later inserted right after Sistemas
    // Propios, that is, just before the separator added below.
    mnuUtilidades = menuBar()->addMenu(QStringLiteral("&Utilidades"));
    accEscrutador = mnuUtilidades->addAction(QIcon(Icono("escrutador")), QStringLiteral("&Escrutador"));
    accGenerador = mnuUtilidades->addAction(QStringLiteral("&Generador de Apuestas"));
    accSistemasPropios =
        mnuUtilidades->addAction(QIcon(Icono("sistemas")), QStringLiteral("&Sistemas Propios"));
    // This separator splits the tools from the report entries, and ConectarHistorico inserts its
    // action in front of it.
    mnuUtilidades->addSeparator();
    accVerResumen =
        mnuUtilidades->addAction(QIcon(Icono("resumen")), QStringLiteral("Ver &Resumen de Filtros"));
    accVerInforme = mnuUtilidades->addAction(QIcon(Icono("informe")),
                                             QStringLiteral("Ver &Informe de Apuestas Eliminadas"));

    // In "A&yuda" the access letter is y, because A is already taken by Archivo.
    mnuAyuda = menuBar()->addMenu(QStringLiteral("A&yuda"));
    accManual = mnuAyuda->addAction(QIcon(Icono("ayuda")), QStringLiteral("&Manual"));
    // Un "&" de la dirección se escribiría como letra de acceso: se dobla.
    accWeb = mnuAyuda->addAction(QStringLiteral("&Web: ") +
                                 QString(DireccionWeb()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    mnuAyuda->addSeparator();
    accComprobarVersion = mnuAyuda->addAction(QStringLiteral("&Comprobar Versión"));
    mnuAyuda->addSeparator();
    accAcercaDe = mnuAyuda->addAction(QStringLiteral("&Acerca de ..."));

    // QKeySequence::New and Open follow the platform's standard keys, not a fixed combination.
    accNuevaBase->setShortcut(QKeySequence::New);
    accAbrirBase->setShortcut(QKeySequence::Open);
    // "Guardar Base en XML" siempre pide el nombre (propone el de ahora): es a la vez guardar y guardar
    // como, así que responde a las dos teclas.
    accGuardarBase->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // Ctrl+P prints the combination, and Ctrl+Q quits.
    accImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    accSalir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    accManual->setShortcut(QKeySequence(Qt::Key_F1));
    // "Calcular" y "Optimizar", una al lado de la otra, en F5 y F6.
    accCalcular->setShortcut(QKeySequence(Qt::Key_F5));
    accOptimizar->setShortcut(QKeySequence(Qt::Key_F6));
}

// Needs CrearMenus and all the panels that create these images (CrearBarra, CrearLineaBase,
// CrearPanelContadores) to have run first, because it dereferences every pointer in the table. One
// image can share an action: both Calcular images take accCalcular's key.
void frmPrincipal::PonerAtajosEnImagenes() {
    // La tecla de cada orden, también en el tooltip de sus imágenes.
    const std::pair<ImagenBoton*, QAction*> parejas[] = {
        {imgCalcular, accCalcular},
        {imgIconoCalcular, accCalcular},
        {imgIconoOptimizar, accOptimizar},
        {imgImprimir, accImprimir},
        {imgAyuda, accManual},
        {cmdAbrirBASE, accAbrirBase},
        {cmdGuardarBASE, accGuardarBase},
        {imgINICombinacion, accNuevaBase},
    };
    // QAction::shortcut() returns only the first key. For Guardar Base, which has two keys, the
    // tooltip shows Ctrl+S.
    for (const auto& [imagen, accion] : parejas)
        imagen->ponerAtajo(accion->shortcut());
    // Los botones de una letra o un signo se leen por lo que hacen.
    cmdGeneradorApuestas->setAccessibleName(cmdGeneradorApuestas->toolTip());
    cmdPorcentaje->setAccessibleName(cmdPorcentaje->toolTip());
}

// Builds the top bar: six image buttons on the left, a stretch, the brand label and the help image
// at the right edge. The bar is imgEscrutador's parent, where ConectarHistorico later inserts the
// history image just after Escrutador.
QWidget* frmPrincipal::CrearBarra() {
    auto* barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("fraBarra"));
    auto* capa = new QHBoxLayout(barra);
    capa->setContentsMargins(6, 2, 6, 2);
    capa->setSpacing(6);
    // Creates an image of size 34 inside the bar, gives it its object name and appends it to the
    // layout. The order of the calls is the left-to-right order on screen.
    auto imagen = [&](const char* icono, const QString& tooltip, const char* nombre) {
        auto* img = new ImagenBoton(Icono(icono), tooltip, 34, barra);
        img->setObjectName(QString::fromLatin1(nombre));
        capa->addWidget(img);
        return img;
    };
    imgCalcular = imagen("calcular", QStringLiteral("Calcular"), "imgCalcular");
    imgGarantias = imagen("garantias", QStringLiteral("Garantías"), "imgGarantias");
    imgEscrutador = imagen("escrutador", QStringLiteral("Escrutador"), "imgEscrutador");
    imgAnalisis = imagen("analisis", QStringLiteral("Análisis"), "imgAnalisis");
    imgSistemasPropios = imagen("sistemas", QStringLiteral("Sistemas Propios"), "imgSistemasPropios");
    imgImprimir = imagen("imprimir", QStringLiteral("Imprimir"), "imgImprimir");
    // The stretch takes up the free width, so the brand and Ayuda stay on the right whatever the
    // window's width.
    capa->addStretch();
    auto* marca = new QLabel(QStringLiteral("SORTIVEX"), barra);
    QFont letra = marca->font();
    letra.setBold(true);
    // 1.6 times the default point size. PercentageSpacing 115 spaces the letters 15% wider than
    // normal (100).
    letra.setPointSizeF(letra.pointSizeF() * 1.6);
    letra.setLetterSpacing(QFont::PercentageSpacing, 115);
    marca->setFont(letra);
    marca->setStyleSheet(QStringLiteral("color: rgb(170, 80, 20);"));
    capa->addWidget(marca);
    capa->addSpacing(12);
    imgAyuda = imagen("ayuda", QStringLiteral("Ayuda"), "imgAyuda");
    return barra;
}

// The Base group holds two exclusive choices (from scratch / from file), the read-only XML name
// with its three image buttons, and the ASCII file line at the end.
QWidget* frmPrincipal::CrearLineaBase() {
    auto* linea = new QGroupBox(QStringLiteral("Base"), this);
    auto* capa = new QHBoxLayout(linea);
    capa->setSpacing(6);
    optBase[0] = new QRadioButton(QStringLiteral("Desde cero ..."), linea);
    optBase[1] = new QRadioButton(QStringLiteral("Desde fichero"), linea);
    // The ids 0 and 1 match the optBase index, so the group's id names the chosen option.
    auto* grupo = new QButtonGroup(linea);
    for (int i = 0; i < 2; ++i) {
        optBase[i]->setObjectName(QStringLiteral("optBase(%1)").arg(i));
        grupo->addButton(optBase[i], i);
        capa->addWidget(optBase[i]);
    }
    // Starts on "Desde cero ...". This setting precedes any signal connection, since none is made
    // here.
    optBase[0]->setChecked(true);
    capa->addSpacing(8);
    txtFicheroBASE = new QLineEdit(QStringLiteral("Sin guardar.xml"), linea);
    txtFicheroBASE->setObjectName(QStringLiteral("txtFicheroBASE"));
    // Read-only: the user cannot type a name here; the field only shows it.
    txtFicheroBASE->setReadOnly(true);
    // Minimum width of 26 'x' characters in the current font. txtFicheroASCII copies this width
    // further down, so both fields measure the same.
    txtFicheroBASE->setMinimumWidth(txtFicheroBASE->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 26);
    capa->addWidget(txtFicheroBASE, 1);
    cmdAbrirBASE =
        new ImagenBoton(Icono("abrir"), QStringLiteral("Abrir una BASE y filtros en XML"), 22, linea);
    cmdGuardarBASE =
        new ImagenBoton(Icono("guardar"), QStringLiteral("Guardar una BASE y filtros en XML"), 22, linea);
    imgINICombinacion = new ImagenBoton(
        Icono("nueva"), QStringLiteral("Inicializa toda la combinación (filtros y números)"), 22, linea);
    cmdAbrirBASE->setObjectName(QStringLiteral("cmdAbrirBASE"));
    cmdGuardarBASE->setObjectName(QStringLiteral("cmdGuardarBASE"));
    imgINICombinacion->setObjectName(QStringLiteral("imgINICombinacion"));
    capa->addWidget(cmdAbrirBASE);
    capa->addWidget(cmdGuardarBASE);
    capa->addWidget(imgINICombinacion);
    capa->addSpacing(12);
    lblFichero = new QLabel(QStringLiteral("Fichero :"), linea);
    txtFicheroASCII = new QLineEdit(linea);
    txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII->setReadOnly(true);
    txtFicheroASCII->setMinimumWidth(txtFicheroBASE->minimumWidth());
    cmdDesdeFichero = new QPushButton(QStringLiteral("Ascii"), linea);
    cmdDesdeFichero->setObjectName(QStringLiteral("cmdDesdeFichero"));
    cmdDesdeFichero->setToolTip(QStringLiteral("Abrir una combinación en ASCII"));
    cmdDesdeFichero->setIcon(QIcon(Icono("ascii")));
    // Solo se ven con "Desde fichero"; su sitio se guarda para que la línea no salte.
    for (QWidget* w : {static_cast<QWidget*>(lblFichero), static_cast<QWidget*>(txtFicheroASCII),
                       static_cast<QWidget*>(cmdDesdeFichero)}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    // Added after their size policy is changed, in label, field, button order. The field takes the
    // spare width with factor 1, like txtFicheroBASE.
    capa->addWidget(lblFichero);
    capa->addWidget(txtFicheroASCII, 1);
    capa->addWidget(cmdDesdeFichero);
    return linea;
}

// The Numbers panel: a centred bold header that starts at "0 Números", the number grid and the key
// column side by side, and a footer with the combo and two buttons.
QGroupBox* frmPrincipal::CrearPanelNumeros() {
    fraNumeros = new QGroupBox(QStringLiteral("Números"), this);
    auto* capa = new QVBoxLayout(fraNumeros);
    lblTipoCombinacion = new QLabel(QStringLiteral("0 Números"), fraNumeros);
    lblTipoCombinacion->setObjectName(QStringLiteral("lblTipoCombinacion"));
    QFont letra = lblTipoCombinacion->font();
    letra.setBold(true);
    lblTipoCombinacion->setFont(letra);
    lblTipoCombinacion->setAlignment(Qt::AlignCenter);
    capa->addWidget(lblTipoCombinacion);

    auto* rejillas = new QHBoxLayout;
    rejilla = new RejillaNumeros(fraNumeros);
    columnaClaves = new ColumnaClaves(fraNumeros);
    // Apagadas (durante un trabajo, o con la base desde fichero) las celdas sin marcar se ven apagadas.
    for (Celda* celda : rejilla->lblNumero)
        celda->atenuarApagada(true);
    for (Celda* celda : columnaClaves->lblClave)
        celda->atenuarApagada(true);
    // AlignTop and factor 0 keep the grids at their own height when the other panels make the row
    // taller.
    rejillas->addWidget(rejilla, 0, Qt::AlignTop);
    rejillas->addSpacing(10);
    rejillas->addWidget(columnaClaves, 0, Qt::AlignTop);
    capa->addLayout(rejillas);

    auto* pie = new QHBoxLayout;
    cboNumeros = new QComboBox(fraNumeros);
    cboNumeros->setObjectName(QStringLiteral("cboNumeros"));
    cmdAlazar = new QPushButton(QStringLiteral("Azar"), fraNumeros);
    cmdAlazar->setObjectName(QStringLiteral("cmdAlazar"));
    cmdAlazar->setToolTip(QStringLiteral("Genera X números al azar"));
    cmdGeneradorApuestas = new QPushButton(QStringLiteral("G"), fraNumeros);
    cmdGeneradorApuestas->setObjectName(QStringLiteral("cmdGeneradorApuestas"));
    cmdGeneradorApuestas->setToolTip(QStringLiteral("Genera X apuestas al azar"));
    // Width equals the height of its size hint plus 6, so the one-letter button comes out almost
    // square. cmdPorcentaje uses the same rule.
    cmdGeneradorApuestas->setFixedWidth(cmdGeneradorApuestas->sizeHint().height() + 6);
    // The stretches on both sides centre the combo and the two buttons.
    pie->addStretch();
    pie->addWidget(cboNumeros);
    pie->addWidget(cmdAlazar);
    pie->addWidget(cmdGeneradorApuestas);
    pie->addStretch();
    capa->addLayout(pie);
    // The last stretch keeps the contents at the top of the group.
    capa->addStretch();
    return fraNumeros;
}

// A five-column grid. Row 0 holds the reduction type and the key type. Rows 1 and 2 hold the
// NºApuestas/Porcentaje choices with their fields, and the check boxes in columns 3-4. Row 3 holds
// the exact-bets box across all columns.
QGroupBox* frmPrincipal::CrearPanelOpciones() {
    fraOpciones = new QGroupBox(QStringLiteral("Opciones de reducción"), this);
    auto* capa = new QGridLayout(fraOpciones);
    capa->setHorizontalSpacing(6);
    capa->setVerticalSpacing(4);

    cboTipoReduccion = new QComboBox(fraOpciones);
    cboTipoReduccion->setObjectName(QStringLiteral("cboTipoReduccion"));
    // Types 0..3 are added in order, so the combo's index equals the t passed to
    // TextoTipoReduccion.
    for (int t = 0; t < 4; ++t)
        cboTipoReduccion->addItem(TextoTipoReduccion(t));
    capa->addWidget(Rotulo(QStringLiteral("Tipo :"), fraOpciones), 0, 0);
    capa->addWidget(cboTipoReduccion, 0, 1);
    cboTipoReduccionCLAVE = new QComboBox(fraOpciones);
    cboTipoReduccionCLAVE->setObjectName(QStringLiteral("cboTipoReduccionCLAVE"));
    // Index 0..2 in the combo follows this list: AlDirecto, Aleatorio, Secuencial.
    for (TipoClave t : {TipoClave::AlDirecto, TipoClave::Aleatorio, TipoClave::Secuencial})
        cboTipoReduccionCLAVE->addItem(TextoTipoClave(t));
    capa->addWidget(Rotulo(QStringLiteral("Nº Clave :"), fraOpciones), 0, 2);
    capa->addWidget(cboTipoReduccionCLAVE, 0, 3, 1, 2);

    auto* grupo = new QButtonGroup(fraOpciones);
    optTipo[0] = new QRadioButton(QStringLiteral("NºApuestas"), fraOpciones);
    optTipo[1] = new QRadioButton(QStringLiteral("Porcentaje"), fraOpciones);
    for (int i = 0; i < 2; ++i) {
        optTipo[i]->setObjectName(QStringLiteral("optTipo(%1)").arg(i));
        // As in optBase, the group's ids 0 and 1 match the index in optTipo.
        grupo->addButton(optTipo[i], i);
    }
    txtNUApuestas = new QLineEdit(QStringLiteral("1"), fraOpciones);
    txtNUApuestas->setObjectName(QStringLiteral("txtNUApuestas"));
    // At most 7 digits, up to 9999999. The width is measured on 8 zeros plus 12, so the largest
    // value fits without scrolling.
    txtNUApuestas->setMaxLength(7);
    txtNUApuestas->setAlignment(Qt::AlignRight);
    txtNUApuestas->setFixedWidth(txtNUApuestas->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) +
                                 12);
    new FiltroTeclas(txtNUApuestas, 1);
    txtPorcentaje = new QLineEdit(QStringLiteral("100"), fraOpciones);
    txtPorcentaje->setObjectName(QStringLiteral("txtPorcentaje"));
    // Three characters are exactly enough for "100". The validator below also refuses "0" and a
    // leading zero such as "05".
    txtPorcentaje->setMaxLength(3);
    txtPorcentaje->setAlignment(Qt::AlignRight);
    txtPorcentaje->setFixedWidth(txtPorcentaje->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    new FiltroTeclas(txtPorcentaje, 1);
    // Además de cifras, solo 1..100 (vacía mientras se escribe): 150 no llega a escribirse.
    txtPorcentaje->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("100|[1-9][0-9]?|")), txtPorcentaje));
    // "%" puts the field back to 100, according to its tooltip.
    cmdPorcentaje = new QPushButton(QStringLiteral("%"), fraOpciones);
    cmdPorcentaje->setObjectName(QStringLiteral("cmdPorcentaje"));
    cmdPorcentaje->setToolTip(QStringLiteral("Inicializa a 100 el %"));
    cmdPorcentaje->setFixedWidth(cmdPorcentaje->sizeHint().height() + 6);
    // NºApuestas spans columns 0-1 with its field in column 2. Porcentaje goes on the next row,
    // with its field and button kept together in column 2.
    capa->addWidget(optTipo[0], 1, 0, 1, 2);
    capa->addWidget(txtNUApuestas, 1, 2, Qt::AlignLeft);
    capa->addWidget(optTipo[1], 2, 0, 1, 2);
    auto* porcentaje = new QHBoxLayout;
    porcentaje->addWidget(txtPorcentaje);
    porcentaje->addWidget(cmdPorcentaje);
    porcentaje->addStretch();
    capa->addLayout(porcentaje, 2, 2);

    chkActivarCiclos = new QCheckBox(QStringLiteral("Ciclos"), fraOpciones);
    chkActivarCiclos->setObjectName(QStringLiteral("chkActivarCiclos"));
    chkActivarCiclos->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
    chkAleatorio = new QCheckBox(QStringLiteral("Aleatorio"), fraOpciones);
    chkAleatorio->setObjectName(QStringLiteral("chkAleatorio"));
    chkAleatorio->setToolTip(QStringLiteral("Activa y desactiva el modo aleatorio"));
    chkApuestasExactas = new QCheckBox(QStringLiteral("Generar Nº Apuestas Exactas"), fraOpciones);
    chkApuestasExactas->setObjectName(QStringLiteral("chkApuestasExactas"));
    chkApuestasExactas->setToolTip(QStringLiteral("Genera número exacto de apuestas al reducir"));
    // The check boxes fill columns 3-4 of rows 1 and 2. "Generar Nº Apuestas Exactas" takes row 3
    // across all five columns.
    capa->addWidget(chkActivarCiclos, 1, 3, 1, 2);
    capa->addWidget(chkAleatorio, 2, 3, 1, 2);
    capa->addWidget(chkApuestasExactas, 3, 0, 1, 5);
    // Only column 4 stretches, so extra width goes to the right and does not spread the fields
    // apart.
    capa->setColumnStretch(4, 1);
    return fraOpciones;
}

// The Bets panel: three rows of "count x key = total", then a footer with the Calcular and
// Optimizar frames and three image buttons.
QGroupBox* frmPrincipal::CrearPanelContadores() {
    fraContadores = new QGroupBox(QStringLiteral("Apuestas"), this);
    auto* capa = new QGridLayout(fraContadores);
    capa->setHorizontalSpacing(6);
    capa->setVerticalSpacing(4);
    // Builds one row: caption, count, "x", key, "=", total. The pointers are taken by reference,
    // so each call assigns the window's members named in that row.
    auto fila = [&](int r, const QString& rotulo, Contador*& cuenta, QLabel*& clave, Contador*& total,
                    const char* nCuenta, const char* nClave, const char* nTotal) {
        capa->addWidget(Rotulo(rotulo, fraContadores), r, 0);
        cuenta = new Contador(fraContadores);
        cuenta->setObjectName(QString::fromLatin1(nCuenta));
        capa->addWidget(cuenta, r, 1);
        capa->addWidget(new QLabel(QStringLiteral("x"), fraContadores), r, 2, Qt::AlignCenter);
        clave = new QLabel(QStringLiteral("0"), fraContadores);
        clave->setObjectName(QString::fromLatin1(nClave));
        clave->setAlignment(Qt::AlignCenter);
        // Minimum width of "10" plus 6, so going from a one-digit to a two-digit key does not move
        // the "=" and the total.
        clave->setMinimumWidth(clave->fontMetrics().horizontalAdvance(QStringLiteral("10")) + 6);
        capa->addWidget(clave, r, 3);
        capa->addWidget(new QLabel(QStringLiteral("="), fraContadores), r, 4, Qt::AlignCenter);
        total = new Contador(fraContadores);
        total->setObjectName(QString::fromLatin1(nTotal));
        capa->addWidget(total, r, 5);
    };
    // Rows 0, 1 and 2 are initial, conditioned and reduced, each with its three members and the
    // object names that identify them.
    fila(0, QStringLiteral("Apu. Iniciales :"), txtApuestasIniciales, lblCLAVEInicialesAUX,
         txtTOTALInicialesAUX, "txtApuestasIniciales", "lblCLAVEInicialesAUX", "txtTOTALInicialesAUX");
    fila(1, QStringLiteral("Apu. Condicionadas :"), txtApuestasCondicionadas, lblCLAVECondicionadasAUX,
         txtTOTALCondicionadasAUX, "txtApuestasCondicionadas", "lblCLAVECondicionadasAUX",
         "txtTOTALCondicionadasAUX");
    fila(2, QStringLiteral("Apu. Reducidas :"), txtApuestasReducidas, lblCLAVEReducidasAUX,
         txtTOTALReducidasAUX, "txtApuestasReducidas", "lblCLAVEReducidasAUX", "txtTOTALReducidasAUX");

    auto* pie = new QHBoxLayout;
    // The frame groups the icon and the clickable label. installEventFilter on this window hands
    // the frame's events to frmPrincipal::eventFilter.
    fraCalcular = new QFrame(fraContadores);
    fraCalcular->setObjectName(QStringLiteral("fraCalcular"));
    auto* capaCalcular = new QHBoxLayout(fraCalcular);
    capaCalcular->setContentsMargins(4, 2, 10, 2);
    imgIconoCalcular = new ImagenBoton(Icono("calcular"), QStringLiteral("Calcular"), 22, fraCalcular);
    lblCalcular = new EtiquetaPulsable(QStringLiteral("   Calcular"), fraCalcular);
    lblCalcular->setObjectName(QStringLiteral("lblCalcular"));
    QFont letra = lblCalcular->font();
    letra.setBold(true);
    lblCalcular->setFont(letra);
    capaCalcular->addWidget(imgIconoCalcular);
    capaCalcular->addWidget(lblCalcular);
    fraCalcular->installEventFilter(this);
    pie->addWidget(fraCalcular);
    // "Optimizar", con el mismo aspecto que "Calcular".
    fraOptimizar = new QFrame(fraContadores);
    fraOptimizar->setObjectName(QStringLiteral("fraOptimizar"));
    auto* capaOptimizar = new QHBoxLayout(fraOptimizar);
    capaOptimizar->setContentsMargins(4, 2, 10, 2);
    imgIconoOptimizar =
        new ImagenBoton(Icono("optimizar"), QStringLiteral("Optimizar: la misma garantía con menos apuestas"),
                        22, fraOptimizar);
    // Two leading spaces against three in "   Calcular".
    lblOptimizar = new EtiquetaPulsable(QStringLiteral("  Optimizar"), fraOptimizar);
    lblOptimizar->setObjectName(QStringLiteral("lblOptimizar"));
    // Reuses the bold font of lblCalcular, so both orders look the same.
    lblOptimizar->setFont(letra);
    capaOptimizar->addWidget(imgIconoOptimizar);
    capaOptimizar->addWidget(lblOptimizar);
    // Same filter as fraCalcular. The motive behind a disabled Optimizar is shown through
    // fraOptimizar's tooltip and MostrarMotivoOptimizar.
    fraOptimizar->installEventFilter(this);
    pie->addWidget(fraOptimizar);
    // The stretch pushes the three file buttons to the right end of the footer.
    pie->addStretch();
    cmdGuardarReduccion = new ImagenBoton(
        Icono("guardar"), QStringLiteral("Guardar las apuestas en Modo ASCII"), 22, fraContadores);
    cmdImprimirInformeApuestas = new ImagenBoton(
        Icono("imprimir"), QStringLiteral("Imprimir informe de apuestas detallado"), 22, fraContadores);
    cmdVerenBlocdeNotas = new ImagenBoton(
        Icono("bloc"), QStringLiteral("Ver las apuestas en el Bloc de Notas"), 22, fraContadores);
    cmdGuardarReduccion->setObjectName(QStringLiteral("cmdGuardarReduccion"));
    cmdImprimirInformeApuestas->setObjectName(QStringLiteral("cmdImprimirInformeApuestas"));
    cmdVerenBlocdeNotas->setObjectName(QStringLiteral("cmdVerenBlocdeNotas"));
    pie->addWidget(cmdGuardarReduccion);
    pie->addWidget(cmdImprimirInformeApuestas);
    pie->addWidget(cmdVerenBlocdeNotas);
    // Row 3 stays empty and takes the extra height, so the footer in row 4 sits at the bottom of
    // the group.
    capa->setRowStretch(3, 1);
    // The footer spans all six columns of the counter rows.
    capa->addLayout(pie, 4, 0, 1, 6);
    return fraContadores;
}
