// Órdenes de la ventana principal que abren otras ventanas, el manual o la web, cada una en un único
// método y tras sus comprobaciones. Las de ficheros están en frmPrincipalFicheros.cpp.
#include "evaluacion/frmAnalisis.h"
#include "evaluacion/frmEscrutar.h"
#include "evaluacion/frmGarantiasTOTAL.h"
#include "evaluacion/frmGeneradorApuestas.h"
#include "extras/frmAcercaDe.h"
#include "extras/frmAutor.h"
#include "extras/frmComprobarVersion.h"
#include "filtros/PanelFiltros.h"
#include "filtros/frmFiltroALTOSBAJOS.h"
#include "filtros/frmFiltroDECENAS.h"
#include "filtros/frmFiltroDISTANCIAS.h"
#include "filtros/frmFiltroGRUPOS.h"
#include "filtros/frmFiltroGRURELACIONADOS.h"
#include "filtros/frmFiltroPARESIMPARES.h"
#include "filtros/frmFiltroPOSICIONES.h"
#include "filtros/frmFiltroSEGUIDOS.h"
#include "filtros/frmFiltroSUMAS.h"
#include "filtros/frmFiltroTERMINACIONES.h"
#include "frmPrincipal.h"
#include "historico/EstadoHistorico.h"
#include "impresion/ConfigImpresion.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Version.h"
#include "sesion/Sesion.h"
#include "sistemas/frmSistemasPropios.h"

#include <QDir>
#include <QLineEdit>
#include <memory>

QString frmPrincipal::DireccionWeb() {
    return DireccionWebPrograma();
}

// When there are no reduced bets it shows message 2 itself, so on false a caller only has to
// return.
bool frmPrincipal::HayReducidas() {
    if (sesion_.apuestasReducidas > 0) return true;
    interaccion_.error(Mensaje(2));
    return false;
}

void frmPrincipal::Ayuda() {
    // Sin manual no se pide al escritorio que abra nada. Con manual y sin visor, el jugador sabe dónde
    // está para abrirlo a mano.
    const QString manual = Carpetas::ayuda();
    if (manual.isEmpty())
        interaccion_.error(Mensaje(40));
    else if (!interaccion_.abrirDocumento(manual))
        interaccion_.avisoConCopia(AvisoAyudaSinVisor(), QDir::toNativeSeparators(manual));
}

// If no browser opens the address, the same address is offered for copying so it can be pasted by
// hand.
void frmPrincipal::Web() {
    if (!interaccion_.abrirDocumento(DireccionWeb()))
        interaccion_.avisoConCopia(AvisoWebSinNavegador(), DireccionWeb());
}

void frmPrincipal::Garantias() {
    if (!HayReducidas()) return;
    frmGarantiasTOTAL ventana(sesion_, interaccion_, this);
    ventana.exec();
}

// Opens without the HayReducidas check. It gets the session's total and the history pointer, which
// is null until ConectarHistorico has run.
void frmPrincipal::Escrutador() {
    frmEscrutar ventana(sesion_, interaccion_, this);
    ventana.ApuestasATRATAR = sesion_.totalReducidas();
    ventana.historico = historico;
    ventana.exec();
}

void frmPrincipal::Analisis() {
    // Sin apuestas, el análisis abre con el histórico si hay sorteos en el periodo.
    const bool hayHistorico = historico && !historico->delPeriodo().empty();
    // Example: 0 reduced bets and 5 draws in the period give true inside the brackets, so
    // HayReducidas is never asked and the window opens. With 0 reduced and no draws, HayReducidas
    // shows message 2 and returns. With reduced bets, HayReducidas returns true.
    if (!(hayHistorico && sesion_.apuestasReducidas == 0) && !HayReducidas()) return;
    frmAnalisis ventana(sesion_, interaccion_, this);
    ventana.historico = historico;
    ventana.publicApuestasAnalizar = static_cast<std::int32_t>(sesion_.totalReducidas());
    // The connection lasts only while the dialog lives. Marks changed in the analysis reach
    // MarcasCambiadas while it is modal.
    connect(&ventana, &frmAnalisis::marcasCambiadas, this, &frmPrincipal::MarcasCambiadas);
    ventana.exec();
}

void frmPrincipal::ImprimirCombinacion() {
    if (!HayReducidas()) return;
    frmImprimir ventana(sesion_, interaccion_, this);
    ventana.publicFormOrigen = 0;
    ventana.publicApuestasImprimir = static_cast<std::int32_t>(sesion_.totalReducidas());
    ventana.exec();
}

void frmPrincipal::SistemasPropios() {
    frmSistemasPropios ventana(sesion_, interaccion_, this);
    ventana.exec();
}

void frmPrincipal::GeneradorApuestas() {
    frmGeneradorApuestas ventana(sesion_, interaccion_, this);
    ventana.exec();
}

void frmPrincipal::ComprobarVersion() {
    frmComprobarVersion ventana(DireccionWeb(), {}, this);
    ventana.exec();
}

void frmPrincipal::AcercaDe() {
    frmAcercaDe ventana(DireccionWeb(), interaccion_, this);
    ventana.exec();
}

void frmPrincipal::MostrarAutor() {
    frmAutor ventana(this);
    ventana.exec();
}

// Turns the filter index into its dialog. An unknown index returns without opening anything and
// without calling FiltrosCambiados.
void frmPrincipal::MostrarDialogoFiltro(int indice) {
    std::unique_ptr<DialogoFiltro> dialogo;
    switch (indice) {
    case FiltroAltosBajos:
        dialogo = std::make_unique<frmFiltroALTOSBAJOS>(sesion_, interaccion_, this);
        break;
    case FiltroDecenas:
        dialogo = std::make_unique<frmFiltroDECENAS>(sesion_, interaccion_, this);
        break;
    case FiltroDistancias:
        dialogo = std::make_unique<frmFiltroDISTANCIAS>(sesion_, interaccion_, this);
        break;
    case FiltroGrupos:
        dialogo = std::make_unique<frmFiltroGRUPOS>(sesion_, interaccion_, this);
        break;
    case FiltroParesImpares:
        dialogo = std::make_unique<frmFiltroPARESIMPARES>(sesion_, interaccion_, this);
        break;
    case FiltroSeguidos:
        dialogo = std::make_unique<frmFiltroSEGUIDOS>(sesion_, interaccion_, this);
        break;
    case FiltroSumas:
        dialogo = std::make_unique<frmFiltroSUMAS>(sesion_, interaccion_, this);
        break;
    case FiltroTerminaciones:
        dialogo = std::make_unique<frmFiltroTERMINACIONES>(sesion_, interaccion_, this);
        break;
    case FiltroGruposRelacionados:
        dialogo = std::make_unique<frmFiltroGRURELACIONADOS>(sesion_, interaccion_, this);
        break;
    case FiltroPosiciones:
        dialogo = std::make_unique<frmFiltroPOSICIONES>(sesion_, interaccion_, this);
        break;
    default:
        return;
    }
    // The result of exec is ignored: FiltrosCambiados runs whether the dialog was accepted or
    // cancelled.
    dialogo->exec();
    FiltrosCambiados();
}

void frmPrincipal::LeerConfiguracionImpresion() {
    // Replaces the session's print settings with those read from the file named by
    // NombreConfigImpresion inside Carpetas' folder.
    sesion_.impresion = LeerConfigImpresion(Carpetas::fichero(NombreConfigImpresion()));
}
