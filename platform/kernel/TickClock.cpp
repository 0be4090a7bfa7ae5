/*
 * Cuts the current source's 64-bit millisecond count to its low 32 bits.
 */
#include "TickClock.h"

#include "TimeSource.h"

std::uint32_t GetTickCount() {
    return static_cast<std::uint32_t>(TTimeSource::Current().Milliseconds());
}
