// Las apuestas reducidas como texto: "Guardar modo ASCII" (cmdGuardarReduccion) y su vista en el
// Bloc de Notas (cmdVerenBlocdeNotas). El texto es el que lee LeerFicheroApuestas.
#pragma once

#include <QString>

class Interaccion;
class Progreso;
class Sesion;
class TablaApuestas;

enum class ResultadoOrden { Hecho, Cancelado, Rechazado, Error };

// Nombre fijo del fichero de la vista en el Bloc de Notas, en Carpetas::datos().
QString NombreFicheroVistaApuestas(); // "SORTIVEX_APUESTAS.txt"

// Comprobaciones comunes: Mensaje(2) sin reducidas y Mensaje(41) por encima de 3.000.000.
// Devuelve Hecho cuando se puede seguir.
ResultadoOrden ComprobarApuestasReducidas(const Sesion& sesion, Interaccion& interaccion);

// Escribe las filas de 'tabla' en 'ruta' con QSaveFile, cediendo y avanzando el porcentaje de
// 'progreso'. Vacío si todo fue bien, o la descripción del fallo.
QString EscribirApuestas(const QString& ruta, const TablaApuestas& tabla, Progreso& progreso);

// "Guardar modo ASCII": comprobaciones, diálogo de guardar y escritura (Mensaje(7) si falla).
ResultadoOrden GuardarReduccionAscii(Sesion& sesion, Interaccion& interaccion, Progreso& progreso);
// Lo mismo en 'ruta', sin diálogo.
ResultadoOrden GuardarReduccionEnRuta(Sesion& sesion, const QString& ruta, Interaccion& interaccion,
                                      Progreso& progreso);
// cmdVerenBlocdeNotas: escribe el mismo texto en NombreFicheroVistaApuestas() y lo abre con
// Interaccion::abrirDocumento (Mensaje(8) si falla).
ResultadoOrden VerApuestasEnBlocDeNotas(Sesion& sesion, Interaccion& interaccion, Progreso& progreso);
