// Los diálogos de fichero del programa: listas de filtros, títulos y el estado que comparten
// (RutaElegida e IndiceFiltroDialogo en la sesión).
#pragma once

#include <QString>

class Interaccion;
class Sesion;

// Listas de filtros en la forma del programa: descripción y patrón, cada uno seguido de "|".
QString FiltrosDialogoAscii();
QString FiltrosDialogoBase();
// La misma lista en la forma de los diálogos de Qt ("Ficheros de Apuestas (*.TXT);;...").
QString FiltrosQt(const QString& lista);

QString TituloAbrirAscii();  // "Abrir Fichero"
QString TituloAbrirBase();   // "Abrir una BASE de SORTIVEX en XML"
QString TituloGuardarBase(); // "Guardar una BASE de SORTIVEX en XML"
QString TituloGuardarApuestas();

// Diálogo de apertura con el filtro IndiceFiltroDialogo preseleccionado. Guarda la ruta en
// RutaElegida y, si hay fichero, el filtro elegido en IndiceFiltroDialogo. Vacío si se cancela.
QString AbrirFicheroDialogo(Sesion& sesion, Interaccion& interaccion, const QString& lista,
                            const QString& titulo);
// Igual para guardar, proponiendo 'nombrePropuesto'.
QString GuardarFicheroDialogo(Sesion& sesion, Interaccion& interaccion, const QString& lista,
                              const QString& nombrePropuesto, const QString& titulo);

// Nombre de fichero de una ruta: lo que sigue a la última "/" o "\".
QString NombreDeRuta(const QString& ruta);

// Escribe 'datos' en 'ruta' con QSaveFile: o queda el fichero entero o queda el anterior.
// Devuelve vacío si todo fue bien, o la descripción del fallo.
// A un dispositivo o una tubería se escribe directamente, sin fichero temporal que los reemplace.
QString EscribirFicheroSeguro(const QString& ruta, const QByteArray& datos);
// Lo mismo copiando 'origen' por trozos, sin tenerlo entero en memoria.
QString CopiarFicheroSeguro(const QString& origen, const QString& destino);
