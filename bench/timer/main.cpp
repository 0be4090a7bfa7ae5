// bench-tick-period [SECONDS]: the period of a TRxTimer at Interval 60 on the
// system's time source, first with a handler that returns at once, then with
// one that blocks the main thread for 100 ms on every 20th call. Each phase
// lasts SECONDS (30 by default). Before them, the delay to the first call of a
// new timer set up as a die sets up its own: its Interval as it is created,
// then handler, Interval and Enabled.
#include "PeriodStats.h"
#include "platform/kernel/RxTimer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {
using TClock = std::chrono::steady_clock;

constexpr std::uint32_t IntervalMs = 60;
constexpr int BlockEvery = 20;
constexpr auto BlockFor = std::chrono::milliseconds(100);
// A period this short would mean ticks queued up while the thread was blocked.
constexpr double BurstBelowMs = 30;

struct TPhase {
    bool Blocking = false;
    std::vector<TClock::time_point> Calls;
};

double Ms(TClock::duration Span) {
    return std::chrono::duration<double, std::milli>(Span).count();
}

void PrintStats(const char *What, const TPeriodStats &Stats) {
    std::printf("  %-34s n=%-4d min=%7.2f  median=%7.2f  p99=%7.2f  max=%7.2f ms\n", What,
                Stats.Count, Stats.Min, Stats.Median, Stats.P99, Stats.Max);
}

double FirstCallDelayMs() {
    QEventLoop Loop;
    const TClock::time_point Start = TClock::now();
    TClock::time_point FirstCall = Start;
    TRxTimer Timer(nullptr);
    Timer.SetInterval(IntervalMs);
    Timer.SetOnTimer([&](QObject *) {
        FirstCall = TClock::now();
        Timer.SetEnabled(false);
        Loop.quit();
    });
    Timer.SetInterval(IntervalMs);
    Timer.SetEnabled(true);
    Loop.exec();
    return Ms(FirstCall - Start);
}

void Report(const TPhase &Phase) {
    // Call I blocked when I % BlockEvery == BlockEvery - 1; Period I runs from
    // call I to call I + 1.
    std::vector<double> All, Plain, Spanning, After;
    int Bursts = 0;
    for (std::size_t I = 0; I + 1 < Phase.Calls.size(); ++I) {
        const double Period = Ms(Phase.Calls[I + 1] - Phase.Calls[I]);
        All.push_back(Period);
        if (Period < BurstBelowMs)
            ++Bursts;
        const bool Blocked = Phase.Blocking && I % BlockEvery == BlockEvery - 1;
        const bool FollowsBlock = Phase.Blocking && I % BlockEvery == 0 && I > 0;
        if (Blocked)
            Spanning.push_back(Period);
        else
            Plain.push_back(Period);
        if (FollowsBlock)
            After.push_back(Period);
    }
    std::printf("%s (Interval %u ms):\n",
                Phase.Blocking ? "blocking 100 ms every 20th call" : "idle", IntervalMs);
    PrintStats("every period", StatsOf(All));
    if (Phase.Blocking) {
        PrintStats("periods without a block", StatsOf(Plain));
        PrintStats("periods spanning a block", StatsOf(Spanning));
        PrintStats("first period after a block", StatsOf(After));
    }
    std::printf("  periods < %.0f ms: %d\n", BurstBelowMs, Bursts);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication Program(argc, argv);
    const int Seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const auto PhaseLength = std::chrono::seconds(Seconds > 0 ? Seconds : 30);

    const double FirstCall = FirstCallDelayMs();

    TPhase Phases[2];
    Phases[1].Blocking = true;
    int Current = 0;
    TClock::time_point PhaseStart = TClock::now();

    TRxTimer Timer(nullptr);
    Timer.SetInterval(IntervalMs);
    Timer.SetOnTimer([&](QObject *) {
        const TClock::time_point Now = TClock::now();
        if (Now - PhaseStart >= PhaseLength) {
            if (++Current == 2) {
                Timer.SetEnabled(false);
                QCoreApplication::quit();
                return;
            }
            PhaseStart = Now;
        }
        TPhase &Phase = Phases[Current];
        Phase.Calls.push_back(Now);
        if (Phase.Blocking && Phase.Calls.size() % BlockEvery == 0)
            std::this_thread::sleep_for(BlockFor);
    });
    QCoreApplication::exec();

    std::printf("first call of a new timer set up as a die does (Interval %u): %.2f ms after the "
                "start\n",
                IntervalMs, FirstCall);
    Report(Phases[0]);
    Report(Phases[1]);
    return 0;
}
