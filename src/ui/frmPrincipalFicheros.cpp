// Órdenes de ficheros de la ventana principal: base XML, importación y guardado en ASCII, vista en el
// editor de textos e informes. El motor hace el trabajo y pregunta lo que haga falta; la ventana apaga
// sus órdenes mientras dura, enseña el progreso y vuelve a pintar lo que quedó en la sesión.
#include "ProgresoVentana.h"
#include "ficheros/BaseXML.h"
#include "ficheros/GuardarApuestas.h"
#include "ficheros/ImportarAscii.h"
#include "ficheros/Informes.h"
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "sesion/Sesion.h"
#include "widgets/Contador.h"
#include "widgets/PanelEspera.h"

#include <QCoreApplication>
#include <optional>

namespace {

// Mientras vive, la ventana está ocupada; se libera por cualquier salida (también por una excepción).
class Ocupada {
  public:
    explicit Ocupada(frmPrincipal& ventana) : ventana_(ventana) { ventana_.EmpezarTrabajo(); }
    ~Ocupada() { ventana_.AcabarTrabajo(); }
    Ocupada(const Ocupada&) = delete;
    Ocupada& operator=(const Ocupada&) = delete;

  private:
    frmPrincipal& ventana_;
};

} // namespace

void frmPrincipal::EmpezarTrabajo() {
    sesion_.CalculoEnCurso = true;
    HabilitarOrdenes(false);
}

void frmPrincipal::AcabarTrabajo() {
    panelEspera->ocultar();
    // Antes de volver a encender las órdenes: "Optimizar" mira si hay un trabajo en curso.
    sesion_.CalculoEnCurso = false;
    HabilitarOrdenes(true);
}

void frmPrincipal::NuevaBase() {
    if (::NuevaBase(sesion_, interaccion_)) RefrescarDesdeSesion();
}

void frmPrincipal::AbrirBaseXML() {
    if (sesion_.CalculoEnCurso) return;
    if (::AbrirBaseXML(sesion_, interaccion_)) RefrescarDesdeSesion();
}

void frmPrincipal::GuardarBaseXML() {
    if (sesion_.CalculoEnCurso) return;
    LeerOpciones();
    if (::GuardarBaseXML(sesion_, interaccion_)) PintarFicheros();
}

void frmPrincipal::ImportarAscii() {
    if (sesion_.CalculoEnCurso) return;
    const QString ruta = ElegirFicheroAscii(sesion_, interaccion_);
    if (ruta.isEmpty()) return;
    {
        Ocupada ocupada(*this);
        bool analizando = false;
        ProgresoVentana progreso;
        // Mientras lee, la cuenta de apuestas leídas en cifras; la rejilla y el nombre ya son los nuevos.
        progreso.alCeder = [this, &analizando] {
            PintarRejilla();
            PintarFicheros();
            panelFiltros->pintarContadores(sesion_.EliminadasPorFiltro, sesion_.contadorFiltroVisible);
            if (!analizando) txtApuestasIniciales->setText(QString::number(sesion_.apuestasIniciales));
        };
        progreso.alTitulo = [this, &analizando](const QString& titulo) {
            analizando = true;
            PintarRejilla();
            PintarContadores();
            panelEspera->mostrar(titulo);
            panelEspera->arrancarColores();
        };
        ImportarRutaAscii(sesion_, ruta, interaccion_, progreso);
    }
    RefrescarDesdeSesion();
}

namespace {

// Progreso de un guardado: el panel con su barra aparece cuando el motor empieza a escribir (después
// de sus preguntas y del diálogo), y con él la ventana queda ocupada.
struct ProgresoGuardado {
    explicit ProgresoGuardado(frmPrincipal& ventana) {
        progreso.alTitulo = [this, &ventana](const QString& titulo) {
            if (!ocupada) ocupada.emplace(ventana);
            ventana.panelEspera->mostrar(titulo, true);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        progreso.alPorcentaje = [&ventana](int valor) { ventana.panelEspera->ponerPorcentaje(valor); };
    }
    ProgresoGuardado(const ProgresoGuardado&) = delete;
    ProgresoGuardado& operator=(const ProgresoGuardado&) = delete;
    ProgresoVentana progreso;
    std::optional<Ocupada> ocupada;
};

} // namespace

void frmPrincipal::GuardarModoAscii() {
    if (sesion_.CalculoEnCurso) return;
    ProgresoGuardado guardado(*this);
    GuardarReduccionAscii(sesion_, interaccion_, guardado.progreso);
}

void frmPrincipal::VerEnBlocDeNotas() {
    if (sesion_.CalculoEnCurso) return;
    ProgresoGuardado guardado(*this);
    VerApuestasEnBlocDeNotas(sesion_, interaccion_, guardado.progreso);
}

void frmPrincipal::ImprimirInformeApuestas() {
    if (sesion_.CalculoEnCurso) return;
    ProgresoGuardado guardado(*this);
    InformeApuestas(sesion_, interaccion_, guardado.progreso);
}

void frmPrincipal::VerResumenFiltros() {
    if (sesion_.CalculoEnCurso) return;
    InformeResumen(sesion_, interaccion_, TextoResumenHistorico());
}

void frmPrincipal::VerInformeEliminadas() {
    if (sesion_.CalculoEnCurso) return;
    InformeEliminadas(sesion_, interaccion_);
}
