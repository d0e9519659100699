// Cuentas con separador de miles y dinero ("15,00 Euros") según el idioma del usuario.
#pragma once

#include <QString>
#include <cstdint>

namespace Formato {
QString cuenta(std::int64_t valor);
// Importe de 'apuestas' apuestas a 1,50: dos decimales y " Euros".
QString dinero(std::int64_t apuestas);
// Lee una cuenta mostrada con separadores; 0 si no es un número.
std::int64_t leerCuenta(const QString& texto);
} // namespace Formato
