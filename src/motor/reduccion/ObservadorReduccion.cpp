/*
 * Fixed progress texts, plus a screenless observer that raises Detener once its cycle or time
 * limit is reached. Nothing here lowers it again.
 */
#include "ObservadorReduccion.h"

QString TextoReduciendo() {
    return QStringLiteral("Reduciendo...");
}
QString TextoAnalizandoCiclo() {
    return QStringLiteral("Analizando ...");
}
QString TextoAjustandoApuestas() {
    return QStringLiteral("Ajustando Apuestas ...");
}
QString TooltipCiclo(std::int64_t ciclo) {
    return QStringLiteral("Obtenida en el ciclo: ") + QString::number(ciclo);
}

ObservadorLimitado::ObservadorLimitado(std::int64_t ciclosMax, double segundosMax)
    : ciclosMax_(ciclosMax), segundosMax_(segundosMax) {
    reloj_.start();
}

// Both limits are checked at every yield, and a negative limit is skipped. A limit of 1.5 seconds
// becomes 1500 ms.
bool ObservadorLimitado::ceder() {
    if (ciclosMax_ >= 0 && ciclos >= ciclosMax_) Detener = true;
    if (segundosMax_ >= 0 && reloj_.elapsed() >= static_cast<qint64>(segundosMax_ * 1000.0)) Detener = true;
    return Detener;
}

void ObservadorLimitado::cicloTerminado(std::int64_t ciclo) {
    // Storing the count lets ceder apply the same cycle limit.
    ciclos = ciclo;
    if (ciclosMax_ >= 0 && ciclo >= ciclosMax_) Detener = true;
}
