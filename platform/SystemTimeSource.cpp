#include "SystemTimeSource.h"

#include <QtCore/QTimerEvent>

#include <chrono>
#include <ctime>

std::uint64_t TSystemTimeSource::Milliseconds() const {
    // CLOCK_MONOTONIC counts from boot on Linux, as a tick count should.
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return std::uint64_t(Now.tv_sec) * 1000u + std::uint64_t(Now.tv_nsec) / 1000000u;
}

TTimeSource::TTimerId TSystemTimeSource::Schedule(std::uint32_t Delay,
                                                  std::function<void()> Callback) {
    // A precise timer keeps a rolling die's pace even; coarse timers may drift
    // by 5 % of the interval.
    const int Id = startTimer(std::chrono::milliseconds(Delay), Qt::PreciseTimer);
    if (Id != 0)
        Pending.emplace(Id, std::move(Callback));
    return Id;
}

void TSystemTimeSource::Cancel(TTimerId Id) {
    if (Pending.erase(Id) != 0)
        killTimer(Id);
}

void TSystemTimeSource::timerEvent(QTimerEvent *Event) {
    const auto Found = Pending.find(Event->timerId());
    if (Found == Pending.end())
        return;
    killTimer(Event->timerId());
    // Moved out first: the callback may schedule, cancel or release its owner.
    auto Callback = std::move(Found->second);
    Pending.erase(Found);
    Callback();
}
