// Órdenes de la ventana principal que abren otras ventanas. Las marcadas "Hueco" las completan las
// partes del programa que las implementan; cada orden tiene un único método. Las de ficheros están en
// frmPrincipalFicheros.cpp.
#include "filtros/PanelFiltros.h"
#include "frmPrincipal.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Mensaje.h"
#include "sesion/Sesion.h"

#include <QLineEdit>

QString frmPrincipal::DireccionWeb() {
    return QStringLiteral("https://www.sortivex.es");
}

bool frmPrincipal::HayReducidas() {
    if (sesion_.apuestasReducidas > 0) return true;
    interaccion_.error(Mensaje(2));
    return false;
}

void frmPrincipal::Ayuda() {
    if (!interaccion_.abrirDocumento(Carpetas::ayuda())) interaccion_.error(Mensaje(40));
}

void frmPrincipal::Web() {
    // Si nadie abre la dirección, no se dice nada.
    interaccion_.abrirDocumento(DireccionWeb());
}

void frmPrincipal::Garantias() {
    if (!HayReducidas()) return;
    // Hueco: abrir frmGarantias (modal) sobre SistemaReducido.
}

void frmPrincipal::Escrutador() {
    // Hueco: abrir frmEscrutar con ApuestasATRATAR = sesion_.totalReducidas() (0 si no hay reducidas).
}

void frmPrincipal::Analisis() {
    if (!HayReducidas()) return;
    // Hueco: abrir frmAnalisis con publicApuestasAnalizar = sesion_.totalReducidas().
}

void frmPrincipal::ImprimirCombinacion() {
    if (!HayReducidas()) return;
    // Hueco: abrir la ventana de impresión con publicFormOrigen = 0 y
    // publicApuestasImprimir = sesion_.totalReducidas().
}

void frmPrincipal::SistemasPropios() {
    // Hueco: abrir la ventana de sistemas propios.
}

void frmPrincipal::GeneradorApuestas() {
    // Hueco: abrir el generador de apuestas al azar.
}

void frmPrincipal::ComprobarVersion() {
    // Hueco: abrir la ventana de comprobación de versión.
}

void frmPrincipal::AcercaDe() {
    // Hueco: abrir la ventana "Acerca de ...".
}

void frmPrincipal::MostrarAutor() {
    // Hueco: abrir la ventana del autor (clic derecho con Alt sobre "Azar").
}

void frmPrincipal::MostrarDialogoFiltro(int indice) {
    // Hueco: mostrar modal el diálogo del filtro 'indice' (frmFiltroALTOSBAJOS ... frmFiltroPOSICIONES).
    Q_UNUSED(indice);
}

void frmPrincipal::LeerConfiguracionImpresion() {
    // Hueco: leer "config_imp.txt" en sesion_.impresion.
}
