// Cuentas con separador de miles y dinero ("15,00 Euros") con las convenciones españolas, que los dos
// programas fijan al arrancar sea cual sea el idioma del escritorio.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace Formato {
QString cuenta(std::int64_t valor);
// Importe de 'apuestas' apuestas a 1,50: dos decimales y " Euros".
QString dinero(std::int64_t apuestas);
// Un importe en euros como el de las apuestas: "2210880,00 Euros" (coma decimal, sin separador de miles).
QString euros(double importe);
// Un tamaño de fichero para leerlo: "8 MB", "1,5 MB", "640 KB", "300 bytes".
QString tamano(std::int64_t bytes);
// Lee una cuenta mostrada con separadores; 0 si no es un número.
std::int64_t leerCuenta(const QString& texto);
// Fecha corta "dd/mm/aaaa".
QString fecha(const QDate& dia);
// Español de España como idioma por defecto de todo el programa ("8.568", "10,50", "13/12/2026").
void fijarIdiomaEspanol();
} // namespace Formato
