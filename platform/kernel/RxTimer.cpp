#include "RxTimer.h"

#include "ExceptionGuard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include <stdexcept>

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
    WaitSource = &TTimeSource::Current();
    PendingWait = WaitSource->Schedule(IntervalMs, [this] { Fire(); });
    // Without a word the die would stand still as if rolling.
    if (PendingWait == 0)
        throw std::runtime_error(
            QCoreApplication::translate("TRxTimer", "Le minuteur du système ne peut pas démarrer")
                .toStdString());
}

void TRxTimer::Disarm() {
    if (PendingWait == 0)
        return;
    WaitSource->Cancel(PendingWait);
    PendingWait = 0;
}

void TRxTimer::Fire() {
    PendingWait = 0;
    Firing = true;
    QPointer<TRxTimer> Alive(this);
    // A copy: the handler may replace itself or release this timer.
    const TNotifyEvent Call = Handler;
    RunGuarded([&] { Call(this); });
    if (!Alive)
        return;
    Firing = false;
    // No handler of the program's is running to hear that the next wait
    // cannot start: reported here, the timer stopped.
    RunGuarded([&] { Arm(); });
}
