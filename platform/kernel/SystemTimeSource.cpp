#include "SystemTimeSource.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimerEvent>

#include <chrono>

std::uint64_t TSystemTimeSource::Milliseconds() const {
    // Qt's monotonic clock counts from the system's start (on Linux and on
    // Windows alike), as a tick count should.
    QElapsedTimer Now;
    Now.start();
    return std::uint64_t(Now.msecsSinceReference());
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
