// La ventana principal con el teclado: las teclas de las órdenes (en el menú y en el tooltip de sus
// imágenes), las letras de acceso de los menús, la rejilla marcada con flechas y espacio, y los nombres
// que oye quien usa un lector de pantalla.
#include "FixturePrincipal.h"
#include "RejillaPrincipal.h"
#include "frmPrincipal.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"
#include "widgets/Celda.h"
#include "widgets/ColumnaClaves.h"
#include "widgets/CursorRejilla.h"
#include "widgets/ImagenBoton.h"
#include "widgets/RejillaNumeros.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <memory>

class PruebaPrincipalTeclado : public FixturePrincipal<> {
    Q_OBJECT

    QAction* accion(const QString& nombre) const {
        const std::pair<const char*, QAction*> acciones[] = {
            {"NuevaBase", ventana->accNuevaBase},
            {"AbrirBase", ventana->accAbrirBase},
            {"GuardarBase", ventana->accGuardarBase},
            {"Imprimir", ventana->accImprimir},
            {"Salir", ventana->accSalir},
            {"Manual", ventana->accManual},
            {"Calcular", ventana->accCalcular},
            {"Optimizar", ventana->accOptimizar},
        };
        for (const auto& [clave, a] : acciones)
            if (nombre == QLatin1String(clave)) return a;
        return nullptr;
    }

  private Q_SLOTS:
    void init() {
        abrirVentana();
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }
    void cleanup() { cerrarVentana(); }

    void atajos_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QKeySequence>("tecla");
        QTest::addColumn<bool>("encendida");
        const auto fila = [](const char* nombre, const char* orden, QKeySequence tecla,
                             bool encendida = true) {
            QTest::newRow(nombre) << QString::fromLatin1(orden) << tecla << encendida;
        };
        fila("Ctrl+N empieza una base nueva", "NuevaBase", QKeySequence(Qt::CTRL | Qt::Key_N));
        fila("Ctrl+O abre una base", "AbrirBase", QKeySequence(Qt::CTRL | Qt::Key_O));
        fila("Ctrl+S guarda la base", "GuardarBase", QKeySequence(Qt::CTRL | Qt::Key_S));
        fila("Ctrl+Mayús+S también guarda la base, pidiendo el nombre", "GuardarBase",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        fila("Ctrl+P imprime", "Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P));
        fila("Ctrl+Q sale", "Salir", QKeySequence(Qt::CTRL | Qt::Key_Q));
        fila("F1 abre el manual", "Manual", QKeySequence(Qt::Key_F1));
        fila("F5 calcula", "Calcular", QKeySequence(Qt::Key_F5));
        fila("F6 no optimiza sin una reducción que optimizar", "Optimizar", QKeySequence(Qt::Key_F6), false);
    }
    void atajos() {
        QFETCH(QString, orden);
        QFETCH(QKeySequence, tecla);
        QFETCH(bool, encendida);
        QAction* a = accion(orden);
        QVERIFY(a);
        QVERIFY(a->shortcuts().contains(tecla));
        QCOMPARE(a->isEnabled(), encendida);
        QSignalSpy disparada(a, &QAction::triggered);
        QTest::keySequence(ventana.get(), tecla);
        QCOMPARE(disparada.count(), encendida ? 1 : 0);
    }

    // Mientras dura un trabajo, ninguna tecla empieza otra cosa.
    void atajosApagadosDuranteUnTrabajo() {
        ventana->HabilitarOrdenes(false);
        QSignalSpy nueva(ventana->accNuevaBase, &QAction::triggered);
        QTest::keySequence(ventana.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(nueva.count(), 0);
        ventana->HabilitarOrdenes(true);
        QVERIFY(ventana->accNuevaBase->isEnabled());
        QVERIFY(!ventana->accOptimizar->isEnabled());
    }

    // Con la traducción de Qt, las teclas se escriben como en el menú: "Control+P".
    void teclaEnElTooltipDeLaImagen_data() {
        QTest::addColumn<QString>("imagen");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Calcular de la barra")
            << QStringLiteral("imgCalcular") << QStringLiteral("Calcular (F5)");
        QTest::newRow("Imprimir") << QStringLiteral("imgImprimir") << QStringLiteral("Imprimir (Control+P)");
        QTest::newRow("Ayuda") << QStringLiteral("imgAyuda") << QStringLiteral("Ayuda (F1)");
        QTest::newRow("abrir la base") << QStringLiteral("cmdAbrirBASE")
                                       << QStringLiteral("Abrir una BASE y filtros en XML (Control+O)");
        QTest::newRow("guardar la base") << QStringLiteral("cmdGuardarBASE")
                                         << QStringLiteral("Guardar una BASE y filtros en XML (Control+S)");
        QTest::newRow("inicializar la combinación")
            << QStringLiteral("imgINICombinacion")
            << QStringLiteral("Inicializa toda la combinación (filtros y números) (Control+N)");
    }
    void teclaEnElTooltipDeLaImagen() {
        QFETCH(QString, imagen);
        QFETCH(QString, tooltip);
        auto* boton = ventana->findChild<ImagenBoton*>(imagen);
        QVERIFY(boton);
        QCOMPARE(boton->toolTip(), tooltip);
        // El lector de pantalla dice lo que hace, sin la tecla.
        QCOMPARE(boton->accessibleName(), tooltip.left(tooltip.lastIndexOf(QStringLiteral(" ("))));
    }

    // Cada entrada de cada menú tiene una letra de acceso, distinta de las de sus vecinas.
    void letrasDeAccesoEnTodosLosMenus() {
        QSet<QChar> barra;
        for (QAction* menu : ventana->menuBar()->actions()) {
            const QString texto = menu->text();
            QVERIFY2(texto.count(QLatin1Char('&')) == 1, qPrintable(texto));
            const QChar letra = texto.at(texto.indexOf(QLatin1Char('&')) + 1).toLower();
            QVERIFY2(!barra.contains(letra), qPrintable(texto));
            barra.insert(letra);
            QSet<QChar> letras;
            for (QAction* entrada : menu->menu()->actions()) {
                if (entrada->isSeparator()) continue;
                const QString rotulo = QString(entrada->text()).replace(QStringLiteral("&&"), QString());
                QVERIFY2(rotulo.count(QLatin1Char('&')) == 1, qPrintable(rotulo));
                const QChar l = rotulo.at(rotulo.indexOf(QLatin1Char('&')) + 1).toLower();
                QVERIFY2(!letras.contains(l), qPrintable(rotulo));
                letras.insert(l);
            }
        }
        QCOMPARE(barra.size(), 4);
    }

    // Tabulador hasta la rejilla, flechas y espacio: se marcan los números como con el ratón, y el cursor
    // se ve en la celda donde está.
    void rejillaMarcadaConElTeclado() {
        ventana->rejilla->setFocus(Qt::TabFocusReason);
        QVERIFY(ventana->rejilla->hasFocus());
        auto* cursor = ventana->rejilla->findChild<CursorRejilla*>();
        QVERIFY(cursor);
        Celda* const* numero = ventana->rejilla->lblNumero.data();
        QCOMPARE(cursor->actual(), numero[0]); // empieza en el 1
        QVERIFY(numero[0]->conFoco());
        QTest::keyClick(ventana->rejilla, Qt::Key_Down);  // 2
        QTest::keyClick(ventana->rejilla, Qt::Key_Right); // 12
        QTest::keyClick(ventana->rejilla, Qt::Key_Space);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), (QList<int>{12}));
        QVERIFY(!sesion->BaseGuardada);
        QVERIFY(numero[11]->conFoco());
        QVERIFY(!numero[0]->conFoco());
        // Hacia arriba: el 11, el 10, y ahí se queda (encima están los conmutadores, no números).
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(ventana->rejilla, Qt::Key_Up);
        QCOMPARE(cursor->actual(), numero[9]);
        QTest::keyClick(ventana->rejilla, Qt::Key_Space);
        // Por la derecha hasta el final de la fila de los acabados en 0: el 50.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(ventana->rejilla, Qt::Key_Right);
        QCOMPARE(cursor->actual(), numero[49]);
        QTest::keyClick(ventana->rejilla, Qt::Key_Space);
        QTest::keyClick(ventana->rejilla, Qt::Key_Space); // y se desmarca
        QCOMPARE(NumerosMarcados(*sesion, *ventana), (QList<int>{10, 12}));
        CapturarSiSePide(*ventana, "principal-teclado.png");
        // Las claves, igual, en su columna.
        ventana->columnaClaves->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ventana->columnaClaves, Qt::Key_Down);
        QTest::keyClick(ventana->columnaClaves, Qt::Key_Space);
        QVERIFY(sesion->claveMarcada[1]);
        // Al salir el foco, el borde se va.
        ventana->cboNumeros->setFocus(Qt::TabFocusReason);
        QVERIFY(!numero[49]->conFoco());
    }

    // Con la base desde fichero las celdas están apagadas: el espacio no marca nada.
    void rejillaApagadaNoSeMarca() {
        ventana->rejilla->habilitarCeldas(false);
        ventana->rejilla->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ventana->rejilla, Qt::Key_Space);
        QCOMPARE(NumerosMarcados(*sesion, *ventana), QList<int>{});
    }

    void nombresParaElLectorDePantalla() {
        for (int n = 1; n <= 54; ++n)
            QCOMPARE(ventana->rejilla->lblNumero[static_cast<std::size_t>(n - 1)]->accessibleName(),
                     QString::number(n));
        for (int c = 0; c < 10; ++c)
            QCOMPARE(ventana->columnaClaves->lblClave[static_cast<std::size_t>(c)]->accessibleName(),
                     QString::number(c));
        for (const ImagenBoton* imagen : ventana->findChildren<ImagenBoton*>())
            QVERIFY2(!imagen->accessibleName().isEmpty(), qPrintable(imagen->objectName()));
        QCOMPARE(ventana->imgCalcular->accessibleName(), QStringLiteral("Calcular"));
        QCOMPARE(ventana->cmdGeneradorApuestas->accessibleName(),
                 QStringLiteral("Genera X apuestas al azar"));
    }

    // El mensaje de manual ausente lleva su espacio antes del paréntesis.
    void mensajeDeManualAusente() {
        QCOMPARE(Mensaje(40),
                 QStringLiteral("ERROR: FICHERO DE AYUDA (ayudaSORTIVEX.pdf) NO ENCONTRADO O ERRONEO"));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaPrincipalTeclado)
#include "tst_frmPrincipalTeclado.moc"
