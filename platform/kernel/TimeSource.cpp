/*
 * Hands out the installed time source or, with none installed, a system one made at its first use.
 */
#include "TimeSource.h"

#include "SystemTimeSource.h"

namespace {
TTimeSource *Installed = nullptr;

TTimeSource &SystemSource() {
    static TSystemTimeSource Source;
    return Source;
}
} // namespace

TTimeSource &TTimeSource::Current() {
    return Installed ? *Installed : SystemSource();
}

void TTimeSource::SetCurrent(TTimeSource *Source) {
    Installed = Source;
}
