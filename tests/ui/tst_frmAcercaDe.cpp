// "Acerca de ...": se abre desde la principal, muestra versión, fecha y enlace, abre la web al pulsar el
// enlace (callando si nadie la abre), anima las estrellas mientras está a la vista y se cierra desde el
// marco.
#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "extras/CampoEstrellas.h"
#include "extras/frmAcercaDe.h"
#include "frmPrincipal.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"
#include "widgets/EtiquetaPulsable.h"

#include <QLabel>
#include <algorithm>

class PruebaAcercaDe : public QObject {
    Q_OBJECT
    EntornoPruebas entorno;
    VigilanteModales vigilante;

  private Q_SLOTS:
    void cleanup() {
        vigilante.alVerPermitida = nullptr;
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
    }

    void seAbreDesdeLaPrincipalAnimaYSeCierraDesdeElMarco() {
        Sesion sesion;
        InteraccionFalsa interaccion;
        interaccion.abrirDocumentoResponde = false;
        frmPrincipal principal(sesion, interaccion);
        principal.show();
        vigilante.permitidas = {QStringLiteral("frmAcercaDe")};
        frmAcercaDe* vista = nullptr;
        bool animaba = false, seMovio = false, cerrada = false;
        vigilante.alVerPermitida = [&](QWidget* w) {
            auto* ventana = qobject_cast<frmAcercaDe*>(w);
            if (!ventana || vista) return;
            vista = ventana;
            QCOMPARE(ventana->windowTitle(), QStringLiteral("Acerca de ..."));
            QCOMPARE(ventana->lblPrograma->text(), QStringLiteral("SORTIVEX ") + VersionPrograma());
            QCOMPARE(ventana->lblFecha->text(), frmAcercaDe::FechaPublicacion());
            QVERIFY(!ventana->imgIcono->pixmap().isNull());
            QCOMPARE(ventana->lblLinkVentorel->text(), frmPrincipal::DireccionWeb());
            QCOMPARE(ventana->lblLinkVentorel->toolTip(),
                     QStringLiteral("Ir a https://www.sortivex.example"));
            QCOMPARE(ventana->lblLinkVentorel->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(ventana->lblLinkVentorel, Qt::LeftButton);

            animaba = ventana->animando();
            const auto antes = ventana->campo().estrellas();
            // Se espera al primer paso del temporizador, con un plazo holgado para máquinas cargadas.
            seMovio = QTest::qWaitFor(
                [&] {
                    const auto& despues = ventana->campo().estrellas();
                    return std::any_of(despues.begin(), despues.end(), [&](const Estrella& e) {
                        return e.x != antes[static_cast<std::size_t>(&e - despues.data())].x;
                    });
                },
                20000);
            // Sin botón propio: la caja de cierre del marco la cierra.
            QVERIFY(!ventana->cierreDesactivado());
            cerrada = ventana->close();
        };
        principal.accAcercaDe->trigger();
        QVERIFY(vista);
        QVERIFY(animaba);
        QVERIFY(seMovio);
        QVERIFY(cerrada);
        QCOMPARE(interaccion.documentosAbiertos, QStringList{QStringLiteral("https://www.sortivex.example")});
        // La web que no se abre se dice, con la dirección para copiarla.
        QCOMPARE(interaccion.mostrados.size(), 1);
        QCOMPARE(interaccion.ultimo(), AvisoWebSinNavegador());
        QCOMPARE(interaccion.copiables, QStringList{QStringLiteral("https://www.sortivex.example")});
    }

    void laAnimacionParaAlOcultarse() {
        InteraccionFalsa interaccion;
        frmAcercaDe ventana(frmPrincipal::DireccionWeb(), interaccion);
        QVERIFY(!ventana.animando());
        ventana.show();
        QVERIFY(ventana.animando());
        ventana.hide();
        QVERIFY(!ventana.animando());
    }

    void estrellasQueCruzanYVuelvenAEntrar() {
        const double ancho = 200, alto = 100;
        CampoEstrellas campo(ancho, alto, 7u);
        QCOMPARE(int(campo.estrellas().size()), 151);
        auto dentro = [&](const Estrella& e) {
            return e.x >= -ancho && e.x <= ancho && e.y >= 0 && e.y < alto && e.tamano >= 0 && e.tamano < 3;
        };
        QVERIFY(std::all_of(campo.estrellas().begin(), campo.estrellas().end(),
                            [&](const Estrella& e) { return dentro(e) && e.x <= 0; }));
        // Un paso: las que están lejos a la izquierda adelantan 10 más su tamaño / 4.
        const auto inicio = campo.estrellas();
        campo.avanzar();
        for (std::size_t i = 0; i < inicio.size(); ++i) {
            const Estrella& a = inicio[i];
            const double esperada = a.x + (a.x < -5 ? 10 : 0) + a.tamano / 4;
            QCOMPARE(campo.estrellas()[i].x, esperada);
            QCOMPARE(campo.estrellas()[i].y, a.y);
        }
        // Con muchos pasos todas han cruzado alguna vez y siguen dentro de sus márgenes.
        int renacidas = 0;
        for (int paso = 0; paso < 4000; ++paso) {
            const auto antes = campo.estrellas();
            campo.avanzar();
            for (std::size_t i = 0; i < antes.size(); ++i)
                if (campo.estrellas()[i].x < antes[i].x) ++renacidas;
        }
        QVERIFY(renacidas > 0);
        QVERIFY(std::all_of(campo.estrellas().begin(), campo.estrellas().end(), dentro));
    }
};

SORTIVEX_PRUEBA_VENTANAS(PruebaAcercaDe)
#include "tst_frmAcercaDe.moc"
