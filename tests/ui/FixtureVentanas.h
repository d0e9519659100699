// Entorno de las pruebas de ventanas: plataforma offscreen, carpeta de datos temporal, idioma español y un
// vigilante que cierra (y anota) cualquier ventana modal que la prueba no esperaba, para no colgarse.
#pragma once

#include "Entorno.h"
#include "TraduccionQt.h"
#include "nucleo/Progreso.h"
#include "proceso/frmVentanaProceso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"
#include "widgets/ImagenBoton.h"
#include "widgets/VentanaModal.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

// Lo que pide el marco de la ventana: botón de cerrar si lleva su bandera o si no personaliza los botones.
inline bool BotonCerrarALaVista(const QWidget& ventana) {
    const Qt::WindowFlags banderas = ventana.windowFlags();
    return banderas.testFlag(Qt::WindowCloseButtonHint) || !banderas.testFlag(Qt::CustomizeWindowHint);
}

class VigilanteModales : public QObject {
  public:
    VigilanteModales() {
        temporizador_.setInterval(25);
        connect(&temporizador_, &QTimer::timeout, this, &VigilanteModales::revisar);
        temporizador_.start();
    }
    // Nombres de objeto de las ventanas modales que pueden aparecer (la ventana de proceso, por ejemplo).
    QStringList permitidas;
    QStringList inesperadas;
    // Se llama con cada ventana modal permitida que está a la vista (para pulsar en ella).
    std::function<void(QWidget*)> alVerPermitida;

  private:
    void revisar() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != ultima_) {
            ultima_ = modal;
            abierta_.start();
        }
        if (!modal) return;
        // Toda ventana secundaria pide un marco sin botón de cerrar o sabe cerrarse desde él; y como muchos
        // gestores de ventanas lo dibujan igual, el marco y Escape hacen lo que su "&Volver".
        if (auto* ventana = qobject_cast<VentanaModal*>(modal); ventana && !revisadas_.contains(ventana)) {
            revisadas_ << ventana;
            const QString clase = QString::fromLatin1(ventana->metaObject()->className());
            if (ventana->cierreDesactivado() && BotonCerrarALaVista(*ventana))
                inesperadas << clase +
                                   QStringLiteral(" pide que no se pueda cerrar y enseña el botón de cerrar");
            if (ventana->cierreDesactivado() && !ventana->cierraComoVolver())
                inesperadas << clase + QStringLiteral(
                                           " no hace nada con el botón de cerrar del marco ni con Escape");
        }
        if (permitidas.contains(modal->objectName())) {
            if (alVerPermitida) alVerPermitida(modal);
            // Una reducción que no acaba sola (ciclos encendidos) no debe colgar la prueba.
            auto* proceso = qobject_cast<frmVentanaProceso*>(modal);
            if (proceso && abierta_.elapsed() > 20000 && !proceso->Detener()) {
                inesperadas << QStringLiteral("la reducción sigue tras 20 s: se detiene");
                QTest::mouseClick(proceso->cmdDETENER, Qt::LeftButton);
            }
            return;
        }
        QString descripcion = QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" ") +
                              modal->windowTitle();
        if (auto* caja = qobject_cast<QMessageBox*>(modal))
            descripcion += QStringLiteral(": ") + caja->text();
        inesperadas << descripcion;
        if (auto* dialogo = qobject_cast<QDialog*>(modal))
            dialogo->done(QDialog::Rejected);
        else
            modal->close();
    }
    QTimer temporizador_;
    QList<QWidget*> revisadas_;
    QWidget* ultima_ = nullptr;
    QElapsedTimer abierta_;
};

// Un cuadro de texto guarda los saltos de línea como "\n": así se compara con los textos CR LF del motor.
inline QString SaltosDeCuadro(QString texto) {
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Con SORTIVEX_CAPTURAS apuntando a una carpeta, guarda allí una captura de la ventana para mirarla.
inline void CapturarSiSePide(QWidget& ventana, const char* nombre) {
    const QString carpeta = qEnvironmentVariable("SORTIVEX_CAPTURAS");
    if (!carpeta.isEmpty()) ventana.grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre)));
}

// Igual para un fichero que escribe la ventana (un PDF, por ejemplo).
inline void CopiarSiSePide(const QString& ruta, const char* nombre) {
    const QString carpeta = qEnvironmentVariable("SORTIVEX_CAPTURAS");
    if (carpeta.isEmpty()) return;
    const QString destino = QDir(carpeta).filePath(QString::fromLatin1(nombre));
    QFile::remove(destino);
    QFile::copy(ruta, destino);
}

// Un cálculo pequeño de verdad: números 1..numeros, las claves dadas y una reducción del tipo dado sin
// ciclos. Devuelve el estado del cálculo.
inline ResultadoCalculo::Estado CalculoPequeno(Sesion& sesion, int numeros, std::initializer_list<int> claves,
                                               int tipo) {
    for (int n = 1; n <= numeros; ++n)
        sesion.numeroMarcado[static_cast<std::size_t>(n)] = true;
    for (const int c : claves)
        sesion.claveMarcada[static_cast<std::size_t>(c)] = true;
    sesion.opciones.tipo = tipo;
    sesion.opciones.ciclos = false;
    ProgresoNulo nulo;
    return Calcular(sesion, nulo).estado;
}

// main() de una prueba de ventanas: fuerza la plataforma offscreen antes de crear la aplicación y carga la
// traducción de Qt como el programa.
#define SORTIVEX_PRUEBA_VENTANAS(Clase)                                                                      \
    int main(int argc, char* argv[]) {                                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");         \
        QApplication app(argc, argv);                                                                        \
        CargarTraduccionQt();                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        Clase prueba;                                                                                        \
        return QTest::qExec(&prueba, argc, argv);                                                            \
    }
