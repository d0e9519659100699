// Cierre de todas las ventanas secundarias: el botón de cerrar del marco (y Alt+F4, que llega igual) y
// Escape hacen lo que su "&Volver"; muchos gestores de ventanas dibujan ese botón aunque se pida que no.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "evaluacion/frmAnalisis.h"
#include "evaluacion/frmEscrutar.h"
#include "evaluacion/frmGarantiasTOTAL.h"
#include "evaluacion/frmGeneradorApuestas.h"
#include "extras/frmAutor.h"
#include "extras/frmComprobarVersion.h"
#include "filtros/frmAciertos.h"
#include "filtros/frmFiltroGRURELACIONADOS.h"
#include "historico/EstadoHistorico.h"
#include "historico/frmEscrutinioHistorico.h"
#include "historico/frmHistorico.h"
#include "impresion/ConfigImpresion.h"
#include "impresion/frmGraficoAyudaReverso.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Carpetas.h"
#include "sesion/Sesion.h"
#include "sistemas/frmSistemasPropios.h"

#include <QFile>
#include <QPushButton>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<VentanaModal*()>)

class PruebaCierreVentanas : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    Sesion sesion;
    InteraccionFalsa interaccion;
    EstadoHistorico historico;
    TablaApuestas apuestas{6, 0};

  private Q_SLOTS:
    void cleanup() {
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
        QVERIFY2(interaccion.mostrados.isEmpty(), qPrintable(interaccion.ultimo()));
    }

    void comoVolver_data() {
        using Fabrica = std::function<VentanaModal*()>;
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<bool>("escape");
        const QList<QPair<const char*, Fabrica>> ventanas = {
            {"Generador", [this] { return new frmGeneradorApuestas(sesion, interaccion); }},
            {"Panel de Impresión", [this] { return new frmImprimir(sesion, interaccion); }},
            {"Garantías", [this] { return new frmGarantiasTOTAL(sesion, interaccion); }},
            {"Escrutador", [this] { return new frmEscrutar(sesion, interaccion); }},
            {"Histórico", [this] { return new frmHistorico(historico, interaccion); }},
            {"Escrutinio contra el histórico",
             [this] { return new frmEscrutinioHistorico(apuestas, {}, QString(), interaccion); }},
            {"Análisis", [this] { return new frmAnalisis(sesion, interaccion); }},
            {"Sistemas Propios", [this] { return new frmSistemasPropios(sesion, interaccion); }},
            {"Comprobar versión",
             [] { return new frmComprobarVersion(QStringLiteral("https://x.example")); }},
            {"Autor", [] { return new frmAutor; }},
            {"Aciertos", [] { return new frmAciertos; }},
            {"Gráfico del reverso", [] { return new frmGraficoAyudaReverso; }},
            {"Grupos Relacionados", [this] { return new frmFiltroGRURELACIONADOS(sesion, interaccion); }},
        };
        for (const auto& [nombre, fabrica] : ventanas) {
            QTest::addRow("%s se cierra con el botón del marco", nombre) << fabrica << false;
            // Los filtros dejan Escape a sus cajas de cifras: ahí no cierra ninguno.
            if (QByteArray(nombre) != "Grupos Relacionados")
                QTest::addRow("%s se cierra con Escape", nombre) << fabrica << true;
        }
    }
    void comoVolver() {
        QFETCH(std::function<VentanaModal*()>, fabrica);
        QFETCH(bool, escape);
        std::unique_ptr<VentanaModal> ventana(fabrica());
        if (ventana->objectName().isEmpty())
            ventana->setObjectName(QString::fromLatin1(ventana->metaObject()->className()));
        vigilante.permitidas = {ventana->objectName()};
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
        QVERIFY(ventana->cierraComoVolver());
        if (escape)
            QTest::keyClick(ventana.get(), Qt::Key_Escape);
        else
            ventana->close();
        QVERIFY(!ventana->isVisible());
        // "&Volver" acepta la ventana; un simple rechazo de QDialog no.
        QCOMPARE(ventana->result(), int(QDialog::Accepted));
    }

    // Lo que hace "&Volver" en el panel de impresión (guardar sus ajustes) pasa también desde el marco.
    void elMarcoGuardaComoVolver() {
        const QString ruta = Carpetas::fichero(NombreConfigImpresion());
        QFile::remove(ruta);
        frmImprimir ventana(sesion, interaccion);
        ventana.show();
        ventana.close();
        QVERIFY(QFile::exists(ruta));
    }

    // Con "&Volver" inactivo (mientras la ventana trabaja) el marco tampoco cierra, como él.
    void conVolverInactivoTampoco() {
        frmAciertos ventana;
        ventana.show();
        ventana.cmdVolver->setEnabled(false);
        QVERIFY(!ventana.close());
        QVERIFY(ventana.isVisible());
        ventana.cmdVolver->setEnabled(true);
        QVERIFY(ventana.close());
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaCierreVentanas)
#include "tst_cierreVentanas.moc"
