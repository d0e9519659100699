// Informes de texto de la ventana principal: totales (SORTIVEX_RESUMEN.txt), resumen de la base y sus
// filtros (SORTIVEX_INFORME.txt) y el informe detallado de apuestas. Se escriben en Carpetas::datos()
// y se abren con Interaccion::abrirDocumento.
#pragma once

#include <QString>

class Interaccion;
class Progreso;
class QIODevice;
class Sesion;

QString NombreInformeEliminadas(); // "SORTIVEX_RESUMEN.txt"
QString NombreInformeResumen();    // "SORTIVEX_INFORME.txt"
QString NombreInformeApuestas();   // "SORTIVEX_DETALLE.txt"

// Textos de los informes tal como se escriben (cada línea con CR LF, más un CR LF final).
QString TextoInformeEliminadas(const Sesion& sesion);
QString TextoInformeResumen(const Sesion& sesion);
QString TextoInformeApuestas(const Sesion& sesion);
// El informe detallado se escribe por bloques, cediendo y avanzando el porcentaje de 'progreso';
// false si la escritura falla.
bool EscribirInformeApuestas(QIODevice& destino, const Sesion& sesion, Progreso& progreso);

// Las órdenes: escriben el fichero con QSaveFile y lo abren; Mensaje(8) si algo falla.
bool InformeEliminadas(const Sesion& sesion, Interaccion& interaccion);
// 'anexo' (líneas con CR LF) va al final del resumen: el histórico de sorteos, si lo hay.
bool InformeResumen(const Sesion& sesion, Interaccion& interaccion, const QString& anexo = {});
// cmdImprimirInformeApuestas: Mensaje(2) sin reducidas; aviso con dos o más claves marcadas.
// Antes de escribir pone el título "Guardando por favor espere ..." en 'progreso'.
bool InformeApuestas(const Sesion& sesion, Interaccion& interaccion, Progreso& progreso);
bool InformeApuestas(const Sesion& sesion, Interaccion& interaccion);
// Aviso del informe detallado con varias claves.
QString AvisoInformeUnaClave();
