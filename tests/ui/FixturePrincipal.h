// Base de las pruebas de la ventana principal: entorno, vigilante de ventanas modales, sesión, una
// interacción falsa (o una derivada que anote más) y la ventana a la vista. Al acabar cada prueba, ni
// ventanas modales inesperadas ni respuestas preparadas sin preguntar.
#pragma once

#include "FixtureVentanas.h"
#include "InteraccionFalsa.h"
#include "frmPrincipal.h"
#include "sesion/Sesion.h"

#include <QCheckBox>
#include <QComboBox>
#include <memory>

template <class InteraccionPrueba = InteraccionFalsa> class FixturePrincipal : public QObject {
  protected:
    EntornoPruebas entorno;
    VigilanteModales vigilante;
    std::unique_ptr<Sesion> sesion;
    std::unique_ptr<InteraccionPrueba> interaccion;
    std::unique_ptr<frmPrincipal> ventana;

    // Sesión e interacción nuevas y la ventana a la vista; 'permitidas', las ventanas modales que la prueba
    // espera (por su nombre de objeto).
    void abrirVentana(const QStringList& permitidas = {}) {
        sesion = std::make_unique<Sesion>();
        interaccion = std::make_unique<InteraccionPrueba>();
        ventana = std::make_unique<frmPrincipal>(*sesion, *interaccion);
        ventana->show();
        vigilante.permitidas = permitidas;
        vigilante.alVerPermitida = nullptr;
    }
    void cerrarVentana() {
        sesion->BaseGuardada = true; // que el cierre no pregunte
        sesion->CalculoEnCurso = false;
        ventana.reset();
        QVERIFY2(vigilante.inesperadas.isEmpty(), qPrintable(vigilante.inesperadas.join(QLatin1Char('\n'))));
        QVERIFY2(interaccion->respuestas.isEmpty(), "quedaron respuestas sin preguntar");
    }

    // Clic sobre la casilla (el centro de una casilla ancha cae fuera de su zona sensible).
    static void pulsarCasilla(QCheckBox* casilla) {
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    }
    // Elegir en un desplegable como el jugador: la entrada y su señal "activated".
    static void elegirCombo(QComboBox* combo, const QString& texto) {
        combo->setCurrentIndex(combo->findText(texto));
        Q_EMIT combo->activated(combo->currentIndex());
    }
};
