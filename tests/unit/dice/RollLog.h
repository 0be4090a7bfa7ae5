#pragma once
#include "ManualTimeSource.h"
#include "dice/RXDice.h"

#include <QtCore/QStringList>

// What a die reports while it rolls, one line per event: the milliseconds since
// the log was made, the event, and anything out of place at that moment (a
// start that does not read Rotate true, a stop that still has its timer, an
// event raised by someone else).
class TRollLog {
public:
    TRollLog(TRxDice &Die, const TManualTimeSource &Clock)
        : Die(Die), Clock(Clock), Start(Clock.Milliseconds()) {
        Die.OnStart = [this](QObject *Sender) {
            Add(Sender, "start", this->Die.Rotate() ? "" : " while Rotate false");
        };
        Die.OnChange = [this](QObject *Sender) { Add(Sender, "face", ""); };
        Die.OnStop = [this](QObject *Sender) {
            Add(Sender, "stop",
                QString(this->Die.RollTimer() ? " with a timer" : "") +
                    (this->Die.Rotate() ? " while Rotate true" : ""));
        };
    }

    QStringList Lines;

private:
    void Add(QObject *Sender, const char *Event, const QString &OutOfPlace) {
        Lines << QString::number(Clock.Milliseconds() - Start) + ' ' + Event + OutOfPlace +
                     (Sender == &Die ? "" : " from another sender");
    }

    TRxDice &Die;
    const TManualTimeSource &Clock;
    std::uint64_t Start;
};
