#pragma once
#include "NotifyEvent.h"
#include "TimeSource.h"

#include <QtCore/QObject>

#include <cstdint>

// A periodic timer whose calls never overlap and never pile up: each wait of
// Interval ms starts only after the previous call has returned, so a busy main
// thread slows the ticks down instead of queueing them. Every call runs on the
// main thread. The handler may release the timer that is calling it. A wait
// that the system cannot start is an error: thrown to the property write that
// asked for it, reported after a call.
class TRxTimer : public QObject {
public:
    explicit TRxTimer(QObject *Owner);
    ~TRxTimer() override;

    const TNotifyEvent &OnTimer() const { return Handler; }
    void SetOnTimer(TNotifyEvent Value);
    std::uint32_t Interval() const { return IntervalMs; }
    // Applies from the next wait; a wait in progress runs to its end.
    void SetInterval(std::uint32_t Value);
    bool Enabled() const { return IsEnabled; }
    void SetEnabled(bool Value);

private:
    void Arm();
    void Disarm();
    void Fire();
    // Applies a property write: starts waiting once the timer can call, stops
    // when it no longer can; a wait in progress runs to its end.
    void Rearm();

    TNotifyEvent Handler;
    std::uint32_t IntervalMs = 1000;
    bool IsEnabled = true;
    bool Firing = false;
    TTimeSource *WaitSource = nullptr;
    TTimeSource::TTimerId PendingWait = 0;
};
