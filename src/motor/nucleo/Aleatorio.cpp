/*
 * Seeds the session's generator from the high-resolution clock, XOR-folding the tick count's upper
 * 32 bits into the lower ones.
 */
#include "Aleatorio.h"

#include <chrono>

void Aleatorio::sembrarConReloj() {
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generador_.seed(static_cast<std::uint32_t>(ahora ^ (ahora >> 32)));
}
