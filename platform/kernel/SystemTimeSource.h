#pragma once
#include "TimeSource.h"

#include <QtCore/QObject>

#include <unordered_map>

// Qt's timers: one single-shot timer per pending callback, fired from the main
// thread's event loop. Nothing runs while nothing is scheduled.
class TSystemTimeSource : public QObject, public TTimeSource {
public:
    std::uint64_t Milliseconds() const override;
    TTimerId Schedule(std::uint32_t Delay, std::function<void()> Callback) override;
    void Cancel(TTimerId Id) override;

protected:
    void timerEvent(QTimerEvent *Event) override;

private:
    std::unordered_map<int, std::function<void()>> Pending;
};
