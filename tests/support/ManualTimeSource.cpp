/*
 * A clock held in Now and a map of waiting callbacks keyed by due time and id. Schedule and Cancel
 * only edit the map; Advance and RunNext take entries off its front and call them.
 */
#include "ManualTimeSource.h"

TManualTimeSource::TManualTimeSource() {
    TTimeSource::SetCurrent(this);
}

TManualTimeSource::~TManualTimeSource() {
    TTimeSource::SetCurrent(nullptr);
}

TTimeSource::TTimerId TManualTimeSource::Schedule(std::uint32_t Delay,
                                                  std::function<void()> Callback) {
    // Ids count up from 1, so 0 can't be mistaken for a pending callback.
    if (Refusing)
        return 0;
    const TTimerId Id = NextId++;
    Pending.emplace(std::make_pair(Now + Delay, Id), std::move(Callback));
    return Id;
}

void TManualTimeSource::Cancel(TTimerId Id) {
    for (auto Entry = Pending.begin(); Entry != Pending.end(); ++Entry) {
        if (Entry->first.second == Id) {
            Pending.erase(Entry);
            return;
        }
    }
}

// The clock enters the next 2^32 block, so it never runs backwards: from 1000, Tick 5 gives
// 0x100000005.
void TManualTimeSource::SetTickCount(std::uint32_t Tick) {
    // Keeps the pending due times relative to the clock.
    const std::uint64_t NewNow = (Now & ~std::uint64_t(0xFFFFFFFFu)) + 0x100000000ull + Tick;
    decltype(Pending) Moved;
    for (auto &[Key, Callback] : Pending)
        Moved.emplace(std::make_pair(Key.first - Now + NewNow, Key.second), std::move(Callback));
    Pending = std::move(Moved);
    Now = NewNow;
}

void TManualTimeSource::Advance(std::uint64_t Milliseconds) {
    const std::uint64_t Target = Now + Milliseconds;
    while (!Pending.empty() && Pending.begin()->first.first <= Target)
        RunNext();
    Now = Target;
}

bool TManualTimeSource::RunNext() {
    if (Pending.empty())
        return false;
    auto First = Pending.begin();
    Now = First->first.first;
    // Taken out before the call, since the callback may itself schedule or cancel.
    auto Callback = std::move(First->second);
    Pending.erase(First);
    Callback();
    return true;
}
