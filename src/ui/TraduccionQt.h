// La traducción de Qt al español (qtbase_es): los diálogos y botones estándar de Qt (los de fichero, los
// "Aceptar" y "Cancelar" de los cuadros) hablan la lengua del programa.
#pragma once

// Instala la traducción en la aplicación; false si el fichero no está (paquete qt6-translations-l10n).
bool CargarTraduccionQt();
