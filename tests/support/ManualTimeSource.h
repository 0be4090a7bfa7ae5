#pragma once
#include "platform/kernel/TimeSource.h"

#include <map>
#include <utility>

// A clock that moves only when told: Advance runs every callback that falls due,
// in order of due time, each one with the clock set to its due time. Installs
// itself as the current source for its lifetime.
class TManualTimeSource : public TTimeSource {
public:
    TManualTimeSource();
    ~TManualTimeSource() override;

    std::uint64_t Milliseconds() const override { return Now; }
    TTimerId Schedule(std::uint32_t Delay, std::function<void()> Callback) override;
    void Cancel(TTimerId Id) override;

    // While set, every wait is refused as Qt refuses one when the system
    // gives no more timers: Schedule returns 0 and nothing is pending.
    void SetRefusing(bool Value) { Refusing = Value; }
    // Sets the low 32 bits that GetTickCount reads.
    void SetTickCount(std::uint32_t Tick);
    void Advance(std::uint64_t Milliseconds);
    // Advances to the next due callback and runs it; false when none is pending.
    bool RunNext();
    std::size_t PendingCount() const { return Pending.size(); }

private:
    std::uint64_t Now = 1000;
    TTimerId NextId = 1;
    bool Refusing = false;
    // Ordered by (due time, id): equal due times fire in scheduling order.
    std::map<std::pair<std::uint64_t, TTimerId>, std::function<void()>> Pending;
};
