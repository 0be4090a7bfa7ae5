/*
 * Chains single-shot waits into a periodic timer: Arm schedules Fire, which calls the handler and
 * then arms again. Property writes go through Rearm, which arms or cancels.
 */
#include "RxTimer.h"

#include "ExceptionGuard.h"

#include <QtCore/QPointer>

TRxTimer::TRxTimer(QObject *Owner) : QObject(Owner) {}

TRxTimer::~TRxTimer() {
    Disarm();
}

void TRxTimer::SetOnTimer(TNotifyEvent Value) {
    Handler = std::move(Value);
    Rearm();
}

void TRxTimer::SetInterval(std::uint32_t Value) {
    IntervalMs = Value;
    Rearm();
}

void TRxTimer::SetEnabled(bool Value) {
    IsEnabled = Value;
    Rearm();
}

void TRxTimer::Rearm() {
    if (IsEnabled && IntervalMs != 0 && Handler)
        Arm();
    else
        Disarm();
}

void TRxTimer::Arm() {
    if (PendingWait != 0 || Firing || !IsEnabled || IntervalMs == 0 || !Handler)
        return;
    // Kept because Disarm must cancel the id at the source that issued it, even if another has
    // been installed since.
    WaitSource = &TTimeSource::Current();
    PendingWait = WaitSource->Schedule(IntervalMs, [this] { Fire(); });
}

void TRxTimer::Disarm() {
    if (PendingWait == 0)
        return;
    WaitSource->Cancel(PendingWait);
    PendingWait = 0;
}

void TRxTimer::Fire() {
    PendingWait = 0;
    // Makes Arm return at once, so a property written by the handler starts no second wait.
    Firing = true;
    QPointer<TRxTimer> Alive(this);
    // A copy: the handler may replace itself or release this timer.
    const TNotifyEvent Call = Handler;
    RunGuarded([&] { Call(this); });
    if (!Alive)
        return;
    Firing = false;
    Arm();
}
