#pragma once
#include <cstdint>
#include <functional>

// Where time comes from: a monotonic millisecond clock and single-shot
// callbacks on the main thread. The program uses the system's; tests install a
// TManualTimeSource and step it without sleeping.
class TTimeSource {
public:
    using TTimerId = int;

    virtual ~TTimeSource() = default;
    virtual std::uint64_t Milliseconds() const = 0;
    // Calls Callback once, on the main thread, Delay ms from now. Returns 0,
    // with nothing scheduled, when the system gives no timer (as Qt's
    // startTimer does).
    virtual TTimerId Schedule(std::uint32_t Delay, std::function<void()> Callback) = 0;
    virtual void Cancel(TTimerId Id) = 0;

    static TTimeSource &Current();
    // Installs Source (nullptr: back to the system's). The caller keeps ownership.
    static void SetCurrent(TTimeSource *Source);
};
