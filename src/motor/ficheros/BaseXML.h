// La BASE en XML: marcas, combinación ganadora, fichero ASCII, filtros y opciones de reducción.
// Nueva, abrir y guardar, con la bandera BaseGuardada de la sesión.
#pragma once

#include <QString>
#include <vector>

class ArbolXML;
class Interaccion;
class Sesion;

// Texto del documento, una línea por entrada con CR LF; los valores de atributo van escapados.
QString EscribirBaseXML(const Sesion& sesion);

// Ruta con la extensión ".xml": si los seis últimos caracteres del nombre llevan un ".", se corta
// en el último; después se añade ".xml".
QString RutaBaseXML(const QString& rutaElegida);

// "Guardar Base en XML": diálogo con el nombre actual (o "Sin guardar.xml"), escritura con QSaveFile.
// Devuelve true si quedó guardada; si falla, Mensaje(28) y nada cambia (ni el fichero anterior).
bool GuardarBaseXML(Sesion& sesion, Interaccion& interaccion);
// Lo mismo en 'ruta' sin diálogo ni retoque de la extensión.
bool GuardarBaseXMLEnRuta(Sesion& sesion, const QString& ruta, Interaccion& interaccion);

// "Abrir Base en XML": Mensaje(10) si no está guardada, diálogo y CargarBaseXML. false si se abandonó.
bool AbrirBaseXML(Sesion& sesion, Interaccion& interaccion);
// Abre 'ruta' sin preguntas ni diálogo: reinicia los filtros, aplica lo que el fichero trae y muestra
// los errores (Mensaje(31)) y el aviso de base ASCII (Mensajes 59 y 60). BaseGuardada queda a true.
void CargarBaseXML(Sesion& sesion, const QString& ruta, Interaccion& interaccion);

// Lee los hijos de un elemento Filtros en los interruptores y en AjustesFiltros.
void LeerFiltrosXML(const ArbolXML& arbol, const std::vector<int>& hijos, Sesion& sesion);

// Añade "sección : descripción" y CR LF a 'errores' cuando la descripción no está vacía.
void AnotarErrorXML(QString& errores, const QString& descripcion, const QString& seccion);

// Salir del programa: nunca mientras corre un cálculo o una importación; sin guardar, Mensaje(39) y
// solo Sí deja salir.
bool ConfirmarSalida(const Sesion& sesion, Interaccion& interaccion);

// "Nueva Base en XML": Mensaje(58) si no está guardada; después deja marcas, filtros, interruptores,
// contadores y nombres de fichero como al empezar. false si el jugador dijo No.
bool NuevaBase(Sesion& sesion, Interaccion& interaccion);
