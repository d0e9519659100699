// La Interaccion de escritorio: listas de filtros a la forma de Qt, cuadros de mensaje y diálogo de guardar.
#include "FixtureVentanas.h"
#include "InteraccionVentana.h"
#include "nucleo/Mensaje.h"
#include "widgets/AvisoPasajero.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeView>

class PruebaInteraccionVentana : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;

  private Q_SLOTS:
    void filtrosQt_data() {
        QTest::addColumn<QString>("filtros");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("la lista de apuestas admite mayúsculas y minúsculas y todos los ficheros")
            << QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos "
                              "los archivos (*.*)|*.*|")
            << QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                           QStringLiteral("Ficheros de Apuestas (*.ASC *.asc)"),
                           QStringLiteral("Todos los archivos (*)")};
        QTest::newRow("una descripción sin patrón entre paréntesis lo recibe")
            << QStringLiteral("Base XML|*.xml") << QStringList{QStringLiteral("Base XML (*.xml)")};
        QTest::newRow("la forma de Qt que pasa el motor da la misma lista")
            << QStringLiteral(
                   "Ficheros de Apuestas (*.TXT);;Ficheros de Apuestas (*.ASC);;Todos los archivos (*.*)")
            << QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                           QStringLiteral("Ficheros de Apuestas (*.ASC *.asc)"),
                           QStringLiteral("Todos los archivos (*)")};
        QTest::newRow("una lista vacía no da filtros") << QString() << QStringList{};
    }
    void filtrosQt() {
        QFETCH(QString, filtros);
        QFETCH(QStringList, esperados);
        QCOMPARE(InteraccionVentana::FiltrosQt(filtros), esperados);
    }

    void cuadrosDeMensaje_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("icono");
        QTest::newRow("el error lleva el icono de error")
            << int(TipoMensaje::Error) << int(QMessageBox::Critical);
        QTest::newRow("el aviso lleva la exclamación")
            << int(TipoMensaje::Aviso) << int(QMessageBox::Warning);
        QTest::newRow("la información lleva su icono")
            << int(TipoMensaje::Informacion) << int(QMessageBox::Information);
        QTest::newRow("la pregunta lleva la interrogación y No por defecto")
            << int(TipoMensaje::Pregunta) << int(QMessageBox::Question);
    }
    void cuadrosDeMensaje() {
        QFETCH(int, tipo);
        QFETCH(int, icono);
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("cuadroSORTIVEX")};
        QString titulo, texto;
        int iconoVisto = -1;
        bool noPorDefecto = false;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* caja = qobject_cast<QMessageBox*>(modal);
            if (!caja || !titulo.isEmpty()) return;
            titulo = caja->windowTitle();
            texto = caja->text();
            iconoVisto = caja->icon();
            noPorDefecto =
                static_cast<QAbstractButton*>(caja->defaultButton()) == caja->button(QMessageBox::No);
            QTest::keyClick(caja, Qt::Key_Return); // Intro elige el botón por defecto
        };
        InteraccionVentana interaccion;
        const bool respuesta = interaccion.mostrar(static_cast<TipoMensaje>(tipo), QStringLiteral("TEXTO"));
        QVERIFY(vigilante.inesperadas.isEmpty());
        QCOMPARE(titulo, QStringLiteral("SORTIVEX"));
        QCOMPARE(texto, QStringLiteral("TEXTO"));
        QCOMPARE(iconoVisto, icono);
        if (static_cast<TipoMensaje>(tipo) == TipoMensaje::Pregunta) {
            QVERIFY(noPorDefecto);
            QVERIFY(!respuesta);
        }
    }

    // El presupuesto de "Optimizar": un diálogo titulado "Optimizar", de su tamaño, con los segundos de
    // búsqueda y los de sin mejora (0 = "Nunca").
    void presupuestoDeOptimizar() {
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("cuadroPresupuesto")};
        QString titulo;
        bool ajustada = false;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            if (!titulo.isEmpty()) return;
            titulo = modal->windowTitle();
            ajustada = modal->size() == modal->sizeHint();
            CapturarSiSePide(*modal, "presupuesto-optimizar.png");
            auto* sinMejora = modal->findChild<QSpinBox*>(QStringLiteral("spnSinMejora"));
            sinMejora->setValue(0);
            QCOMPARE(sinMejora->text(), QStringLiteral("Nunca"));
            modal->findChild<QSpinBox*>(QStringLiteral("spnSegundos"))->setValue(90);
            QTest::keyClick(modal, Qt::Key_Return);
        };
        InteraccionVentana interaccion;
        const auto pedido = interaccion.pedirPresupuesto(QStringLiteral("TEXTO"), {60, 30});
        QVERIFY(vigilante.inesperadas.isEmpty());
        QCOMPARE(titulo, QStringLiteral("Optimizar"));
        QVERIFY(ajustada);
        QVERIFY(pedido.has_value());
        QCOMPARE(pedido->segundos, 90);
        QCOMPARE(pedido->sinMejora, 0);
    }

    void guardarProponeElNombre() {
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("dialogoFichero")};
        QString titulo, propuesto, filtroVisto;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(modal);
            if (!dialogo) return;
            titulo = dialogo->windowTitle();
            propuesto = dialogo->selectedFiles().value(0);
            filtroVisto = dialogo->selectedNameFilter();
            dialogo->reject();
        };
        InteraccionVentana interaccion;
        int indice = 1;
        const QString ruta = interaccion.guardarFicheroConNombre(
            QStringLiteral("Guardar una BASE de SORTIVEX en XML"), QStringLiteral("Fichero BASE (*.XML)"),
            QStringLiteral("Sin guardar.xml"), &indice);
        QCOMPARE(filtroVisto, QStringLiteral("Fichero BASE (*.XML *.xml)"));
        QVERIFY(vigilante.inesperadas.isEmpty());
        QVERIFY(ruta.isEmpty());
        QCOMPARE(titulo, QStringLiteral("Guardar una BASE de SORTIVEX en XML"));
        QVERIFY2(propuesto.endsWith(QStringLiteral("/Sin guardar.xml")), qPrintable(propuesto));
    }

    // Los botones estándar de Qt salen en español: la traducción de Qt está instalada y cargada (sin el
    // paquete qt6-translations-l10n esta prueba falla).
    void botonesEstandarEnEspanol() {
        QVERIFY(CargarTraduccionQt());
        QMessageBox caja(QMessageBox::Question, QStringLiteral("SORTIVEX"), QStringLiteral("TEXTO"),
                         QMessageBox::Ok | QMessageBox::Cancel);
        const auto sinAcceso = [](QString texto) { return texto.remove(QLatin1Char('&')); };
        QCOMPARE(sinAcceso(caja.button(QMessageBox::Ok)->text()), QStringLiteral("Aceptar"));
        QCOMPARE(sinAcceso(caja.button(QMessageBox::Cancel)->text()), QStringLiteral("Cancelar"));
    }

    // En el diálogo de fichero de Qt, cada columna de la lista cabe entera con su rótulo traducido.
    void dialogoDeFicheroConColumnasEnteras() {
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("dialogoFichero")};
        QStringList cortadas;
        int columnas = 0;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(modal);
            if (!dialogo) return;
            if (auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                QHeaderView* cabecera = lista->header();
                columnas = cabecera->count();
                for (int c = 0; c < cabecera->count(); ++c) {
                    const QString rotulo = cabecera->model()->headerData(c, Qt::Horizontal).toString();
                    if (cabecera->sectionSize(c) < cabecera->sectionSizeHint(c)) cortadas << rotulo;
                }
            }
            dialogo->reject();
        };
        InteraccionVentana interaccion;
        interaccion.abrirFichero(QStringLiteral("Abrir"), QStringLiteral("Fichero BASE (*.XML)"));
        QVERIFY(vigilante.inesperadas.isEmpty());
        QCOMPARE(columnas, 4);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral(", "))));
    }

    // "Copiar" deja la ruta en el portapapeles sin cerrar el cuadro; la ruta se ve aparte del texto.
    void avisoConCopiaCopiaSinCerrar() {
        VigilanteModales vigilante;
        vigilante.permitidas = {QStringLiteral("cuadroSORTIVEX")};
        const QString ruta = QStringLiteral("/usr/share/sortivex/ayudaSORTIVEX.pdf");
        QString aparte, copiado;
        bool seguiaAbierto = false;
        vigilante.alVerPermitida = [&](QWidget* modal) {
            auto* caja = qobject_cast<QMessageBox*>(modal);
            if (!caja || !aparte.isEmpty()) return;
            aparte = caja->informativeText();
            if (auto* copiar = caja->findChild<QPushButton*>(QStringLiteral("cmdCopiar"))) copiar->click();
            copiado = QApplication::clipboard()->text();
            seguiaAbierto = caja->isVisible();
            caja->button(QMessageBox::Ok)->click();
        };
        InteraccionVentana interaccion;
        interaccion.avisoConCopia(AvisoAyudaSinVisor(), ruta);
        QVERIFY(vigilante.inesperadas.isEmpty());
        QCOMPARE(aparte, ruta);
        QCOMPARE(copiado, ruta);
        QVERIFY(seguiaAbierto);
    }

    // El fichero escrito se nombra en la línea de estado de la principal o, si hay otra ventana delante,
    // en un aviso pasajero sobre ella.
    void ficheroEscritoEnLaLineaDeEstadoOEnLaVentanaDelante() {
        QMainWindow principal;
        principal.statusBar();
        principal.show();
        InteraccionVentana interaccion(&principal);
        const QString ruta = entorno.carpeta.filePath(QStringLiteral("Apuestas.txt"));
        const QString texto = QStringLiteral("Guardado en ") + QDir::toNativeSeparators(ruta);
        interaccion.ficheroEscrito(ruta);
        QCOMPARE(principal.statusBar()->currentMessage(), texto);

        QDialog delante(&principal);
        delante.setModal(true);
        delante.resize(420, 300);
        delante.show();
        QCOMPARE(QApplication::activeModalWidget(), &delante);
        interaccion.ficheroEscrito(ruta);
        auto* aviso = delante.findChild<AvisoPasajero*>();
        QVERIFY(aviso);
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->toolTip(), texto);
        QVERIFY(delante.rect().contains(aviso->geometry()));
    }

    void abrirDocumentoInexistente() {
        InteraccionVentana interaccion;
        QVERIFY(!interaccion.abrirDocumento(QString()));
        QVERIFY(!interaccion.abrirDocumento(entorno.carpeta.filePath(QStringLiteral("ayudaSORTIVEX.pdf"))));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaInteraccionVentana)
#include "tst_InteraccionVentana.moc"
