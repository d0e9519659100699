#include "PanelFiltros.h"

#include "historico/FiltrosHistorico.h"
#include "nucleo/Formato.h"
#include "widgets/EtiquetaPulsable.h"
#include "widgets/ImagenBoton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

PanelFiltros::PanelFiltros(QWidget* padre) : QGroupBox(QStringLiteral("Filtros"), padre) {
    auto* capa = new QGridLayout(this);
    capa->setHorizontalSpacing(8);
    capa->setVerticalSpacing(7);
    // Row 0 holds only the headers over columns 2 and 3. Filter i goes on row i+1.
    auto* cabecera = new QLabel(QStringLiteral("Eliminadas"), this);
    cabecera->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecera->setStyleSheet(QStringLiteral("color: rgb(110, 80, 50);"));
    cabecera->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    capa->addWidget(cabecera, 0, 2);
    auto* cabeceraHistorico = new QLabel(QStringLiteral("Histórico"), this);
    cabeceraHistorico->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Copying the first header's stylesheet gives both headers the same brown.
    cabeceraHistorico->setStyleSheet(cabecera->styleSheet());
    cabeceraHistorico->setToolTip(QStringLiteral("Sorteos del histórico que habría dejado pasar el filtro"));
    capa->addWidget(cabeceraHistorico, 0, 3);
    // Historic labels start at "-". Their minimum width fits "100 %", so the column does not jump
    // when numbers arrive.
    auto etiquetaHistorico = [this](const QString& nombre) {
        auto* l = new QLabel(QStringLiteral("-"), this);
        l->setObjectName(nombre);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 8);
        return l;
    };
    for (int i = 0; i < NumeroFiltros; ++i) {
        chkFiltros[i] = new QCheckBox(this);
        chkFiltros[i]->setObjectName(QStringLiteral("chkFiltros(%1)").arg(i));
        chkFiltros[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        lblFiltro[i] = new EtiquetaPulsable(QString::fromUtf8(Descripcion(i).etiqueta), this);
        lblFiltro[i]->setObjectName(QStringLiteral("lblFiltro(%1)").arg(i));
        lblNumeroELiminadas[i] = new QLabel(QStringLiteral("-"), this);
        lblNumeroELiminadas[i]->setObjectName(QStringLiteral("lblNumeroELiminadas(%1)").arg(i));
        lblNumeroELiminadas[i]->setToolTip(QStringLiteral("Número de apuestas eliminadas por el filtro"));
        lblNumeroELiminadas[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width fits the sample "3.162.510" plus 8 pixels, so changing counts do not
        // resize the column.
        lblNumeroELiminadas[i]->setMinimumWidth(
            lblNumeroELiminadas[i]->fontMetrics().horizontalAdvance(QStringLiteral("3.162.510")) + 8);
        capa->setRowStretch(i + 1, 1); // las filas se reparten la altura del panel
        capa->addWidget(chkFiltros[i], i + 1, 0);
        capa->addWidget(lblFiltro[i], i + 1, 1);
        capa->addWidget(lblNumeroELiminadas[i], i + 1, 2);
        lblHistorico[i] = etiquetaHistorico(QStringLiteral("lblHistorico(%1)").arg(i));
        capa->addWidget(lblHistorico[i], i + 1, 3);
        // toggled also fires on programmatic changes. pintarInterruptores blocks it, so only user
        // changes reach interruptorCambiado.
        connect(chkFiltros[i], &QCheckBox::toggled, this,
                [this, i](bool encendido) { Q_EMIT interruptorCambiado(i, encendido); });
        connect(lblFiltro[i], &EtiquetaPulsable::pulsada, this, [this, i] { Q_EMIT rotuloPulsado(i); });
        // Hovering a label highlights it through resaltarRotulo, which also records the index for
        // rotuloResaltado.
        connect(lblFiltro[i], &EtiquetaPulsable::ratonEncima, this, [this, i] { resaltarRotulo(i); });
    }
    capa->setColumnStretch(1, 1);
    auto* rotuloTodos = new QLabel(QStringLiteral("Todos juntos"), this);
    rotuloTodos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    capa->addWidget(rotuloTodos, NumeroFiltros + 1, 1, 1, 2);
    lblHistoricoTodos = etiquetaHistorico(QStringLiteral("lblHistoricoTodos"));
    capa->addWidget(lblHistoricoTodos, NumeroFiltros + 1, 3);
    // Paints the historic column once with a default CuotasHistorico, so every historic label gets
    // its text and tooltip from the start.
    pintarHistorico(CuotasHistorico{});

    auto* pie = new QHBoxLayout;
    imgDesactivarFiltros =
        new ImagenBoton(QStringLiteral(":/iconos/desactivar-filtros.svg"),
                        QStringLiteral("Desactiva todos los filtros sin borrarlos"), 22, this);
    cmdVerResumenFiltros = new ImagenBoton(
        QStringLiteral(":/iconos/resumen.svg"),
        QStringLiteral("Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos"),
        22, this);
    cmdVerInformeEliminadas =
        new ImagenBoton(QStringLiteral(":/iconos/informe.svg"),
                        QStringLiteral("Ver informe de apuestas eliminadas en el Bloc de Notas"), 22, this);
    pie->addWidget(imgDesactivarFiltros);
    pie->addStretch();
    pie->addWidget(cmdVerResumenFiltros);
    pie->addWidget(cmdVerInformeEliminadas);
    capa->addLayout(pie, NumeroFiltros + 2, 0, 1, 4);
    connect(imgDesactivarFiltros, &ImagenBoton::pulsada, this, &PanelFiltros::desactivarPulsado);
    connect(cmdVerResumenFiltros, &ImagenBoton::pulsada, this, &PanelFiltros::verResumenPulsado);
    connect(cmdVerInformeEliminadas, &ImagenBoton::pulsada, this, &PanelFiltros::verInformePulsado);
    // Gives every label the black/grey stylesheet from the start. Without it the labels would lack
    // the grey rule used while disabled.
    resaltarRotulo(-1);
}

void PanelFiltros::pintarInterruptores(const std::array<bool, NumeroFiltros>& encendidos) {
    for (int i = 0; i < NumeroFiltros; ++i) {
        // The blocker lasts one iteration, so each switch's signals are restored right after its
        // setChecked.
        const QSignalBlocker bloqueo(chkFiltros[i]);
        chkFiltros[i]->setChecked(encendidos[i]);
    }
}

void PanelFiltros::pintarContadores(const std::array<std::int32_t, NumeroFiltros>& eliminadas,
                                    const std::array<bool, NumeroFiltros>& visibles) {
    for (int i = 0; i < NumeroFiltros; ++i)
        lblNumeroELiminadas[i]->setText(visibles[i] ? Formato::cuenta(eliminadas[i]) : QStringLiteral("-"));
}

void PanelFiltros::pintarHistorico(const CuotasHistorico& cuotas) {
    const QString sinHistorico = QStringLiteral("Sin histórico de sorteos (menú Utilidades)");
    // Index -1 selects lblHistoricoTodos and asks porcentaje and detalle for the combined value.
    // Indices 0 to NumeroFiltros-1 select each filter's label.
    for (int i = -1; i < NumeroFiltros; ++i) {
        QLabel* l = i < 0 ? lblHistoricoTodos : lblHistorico[i];
        l->setText(cuotas.porcentaje(i));
        // With zero draws the tooltip points to the Utilidades menu. Otherwise a "-" share gets no
        // tooltip and any other share gets detalle(i).
        l->setToolTip(cuotas.sorteos == 0                ? sinHistorico
                      : l->text() == QStringLiteral("-") ? QString()
                                                         : cuotas.detalle(i));
    }
}

void PanelFiltros::resaltarRotulo(int indice) {
    resaltado_ = indice;
    for (int i = 0; i < NumeroFiltros; ++i) {
        QFont letra = lblFiltro[i]->font();
        // Only the label with a matching index is underlined and pink. With -1, or any index
        // outside the range, none is.
        letra.setUnderline(i == indice);
        lblFiltro[i]->setFont(letra);
        // Apagado (durante un trabajo), el rótulo en gris como las casillas.
        lblFiltro[i]->setStyleSheet(
            i == indice ? QStringLiteral("color: rgb(255, 128, 128);")
                        : QStringLiteral("QLabel { color: black; } QLabel:disabled { color: gray; }"));
    }
}

// Only the switches, labels and the three buttons change. Counters and historic labels stay
// enabled.
void PanelFiltros::habilitar(bool habilitar) {
    for (int i = 0; i < NumeroFiltros; ++i) {
        chkFiltros[i]->setEnabled(habilitar);
        lblFiltro[i]->setEnabled(habilitar);
    }
    imgDesactivarFiltros->setEnabled(habilitar);
    cmdVerResumenFiltros->setEnabled(habilitar);
    cmdVerInformeEliminadas->setEnabled(habilitar);
}
