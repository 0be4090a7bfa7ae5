// The periodic timer on a clock that moves only when the test says so: when it
// calls, how often, and what survives a handler that throws or frees it.
#include "ManualTimeSource.h"
#include "platform/kernel/ExceptionGuard.h"
#include "platform/kernel/RxTimer.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Milliseconds since the test started at each call of the handler.
class TCallLog {
public:
    explicit TCallLog(const TManualTimeSource &Clock) : Clock(Clock), Start(Clock.Milliseconds()) {}

    TNotifyEvent Handler() {
        return [this](QObject *) { Calls.push_back(Clock.Milliseconds() - Start); };
    }

    std::vector<std::uint64_t> Calls;

private:
    const TManualTimeSource &Clock;
    std::uint64_t Start;
};

using TTimes = std::vector<std::uint64_t>;

} // namespace

class TestRxTimer : public QObject {
    Q_OBJECT

private slots:
    void NewTimerWaitsForAHandler();
    void CallsEveryIntervalAfterThePreviousCallReturned();
    void IntervalWrittenDuringAWaitAppliesFromTheNextWait_data();
    void IntervalWrittenDuringAWaitAppliesFromTheNextWait();
    void IntervalZeroMakesNoCallsUntilANonZeroOne();
    void DisablingStopsAndEnablingResumesAfterAFullInterval();
    void HandlerMayDeleteItsOwnTimer();
    void DeletedTimerMakesNoFurtherCall();
    void ThrowingHandlerDoesNotStopTheTimer();
    void WaitThatCannotStartIsAnError();
    void NextWaitThatCannotStartIsReported();
};

void TestRxTimer::NewTimerWaitsForAHandler() {
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    TRxTimer Timer(nullptr);
    QCOMPARE(Timer.Interval(), 1000u);
    QVERIFY(Timer.Enabled());

    Clock.Advance(5000);
    QCOMPARE(Clock.PendingCount(), 0u);

    Timer.SetOnTimer(Log.Handler());
    Clock.Advance(999);
    QVERIFY(Log.Calls.empty());
    Clock.Advance(1);
    QCOMPARE(Log.Calls, (TTimes{6000}));

    // Taking the handler away silences it.
    Timer.SetOnTimer(nullptr);
    Clock.Advance(5000);
    QCOMPARE(Log.Calls, (TTimes{6000}));
    QCOMPARE(Clock.PendingCount(), 0u);
}

void TestRxTimer::CallsEveryIntervalAfterThePreviousCallReturned() {
    TManualTimeSource Clock;
    const std::uint64_t Start = Clock.Milliseconds();
    TTimes Calls;
    TRxTimer Timer(nullptr);
    Timer.SetInterval(100);
    // Each call keeps the main thread busy for 25 ms: the next wait starts after it.
    Timer.SetOnTimer([&](QObject *Sender) {
        QCOMPARE(Sender, &Timer);
        Calls.push_back(Clock.Milliseconds() - Start);
        QCOMPARE(Clock.PendingCount(), 0u);
        Clock.Advance(25);
    });
    for (int Call = 0; Call < 3; ++Call)
        QVERIFY(Clock.RunNext());
    QCOMPARE(Calls, (TTimes{100, 225, 350}));
    QCOMPARE(Clock.PendingCount(), 1u);
}

void TestRxTimer::IntervalWrittenDuringAWaitAppliesFromTheNextWait_data() {
    QTest::addColumn<int>("CallsBefore");
    QTest::newRow("first wait") << 0;
    QTest::newRow("wait after a call") << 1;
}

void TestRxTimer::IntervalWrittenDuringAWaitAppliesFromTheNextWait() {
    QFETCH(int, CallsBefore);
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    TRxTimer Timer(nullptr);
    Timer.SetInterval(100);
    Timer.SetOnTimer(Log.Handler());
    Clock.Advance(100 * std::uint64_t(CallsBefore));
    const std::uint64_t WaitEnd = 100 * std::uint64_t(CallsBefore + 1);

    Clock.Advance(30);
    Timer.SetInterval(40);
    Clock.Advance(70);
    QCOMPARE(Log.Calls.size(), std::size_t(CallsBefore + 1));
    QCOMPARE(Log.Calls.back(), WaitEnd);
    Clock.Advance(80);
    QCOMPARE(Log.Calls.back(), WaitEnd + 80);
    QCOMPARE(Log.Calls.size(), std::size_t(CallsBefore + 3));

    // Writing the same interval again does not restart the wait in progress.
    Clock.Advance(20);
    Timer.SetInterval(40);
    Clock.Advance(20);
    QCOMPARE(Log.Calls.back(), WaitEnd + 120);
}

void TestRxTimer::IntervalZeroMakesNoCallsUntilANonZeroOne() {
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    TRxTimer Timer(nullptr);
    Timer.SetInterval(0);
    Timer.SetOnTimer(Log.Handler());
    Clock.Advance(10000);
    QVERIFY(Log.Calls.empty());
    QCOMPARE(Clock.PendingCount(), 0u);

    Timer.SetInterval(50);
    Clock.Advance(100);
    QCOMPARE(Log.Calls, (TTimes{10050, 10100}));

    // Zero written during a wait cancels that wait too.
    Clock.Advance(10);
    Timer.SetInterval(0);
    Clock.Advance(1000);
    QCOMPARE(Log.Calls, (TTimes{10050, 10100}));
}

void TestRxTimer::DisablingStopsAndEnablingResumesAfterAFullInterval() {
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    TRxTimer Timer(nullptr);
    Timer.SetInterval(100);
    Timer.SetOnTimer(Log.Handler());
    Clock.Advance(150);
    Timer.SetEnabled(false);
    QVERIFY(!Timer.Enabled());
    Clock.Advance(1000);
    QCOMPARE(Log.Calls, (TTimes{100}));
    QCOMPARE(Clock.PendingCount(), 0u);

    Timer.SetEnabled(true);
    Clock.Advance(99);
    QCOMPARE(Log.Calls, (TTimes{100}));
    Clock.Advance(1);
    QCOMPARE(Log.Calls, (TTimes{100, 1250}));
}

void TestRxTimer::HandlerMayDeleteItsOwnTimer() {
    TManualTimeSource Clock;
    int Calls = 0;
    auto *Timer = new TRxTimer(nullptr);
    Timer->SetInterval(60);
    Timer->SetOnTimer([&](QObject *Sender) {
        ++Calls;
        delete static_cast<TRxTimer *>(Sender);
    });
    Clock.Advance(60);
    QCOMPARE(Calls, 1);
    QCOMPARE(Clock.PendingCount(), 0u);
    Clock.Advance(600);
    QCOMPARE(Calls, 1);
}

void TestRxTimer::DeletedTimerMakesNoFurtherCall() {
    TManualTimeSource Clock;
    int Calls = 0;
    {
        // Released with its owner, as a die releases its timer.
        QObject Owner;
        auto *Timer = new TRxTimer(&Owner);
        Timer->SetInterval(60);
        Timer->SetOnTimer([&](QObject *) { ++Calls; });
        Clock.Advance(90);
        QCOMPARE(Calls, 1);
    }
    QCOMPARE(Clock.PendingCount(), 0u);
    Clock.Advance(600);
    QCOMPARE(Calls, 1);
}

void TestRxTimer::ThrowingHandlerDoesNotStopTheTimer() {
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    const TNotifyEvent Record = Log.Handler();
    TRxTimer Timer(nullptr);
    Timer.SetInterval(60);
    Timer.SetOnTimer([&](QObject *Sender) {
        Record(Sender);
        if (Log.Calls.size() == 1)
            throw std::runtime_error("tick failed on purpose");
        if (Log.Calls.size() == 2)
            throw 42; // not even a std::exception
    });
    Clock.Advance(180);
    QCOMPARE(Log.Calls, (TTimes{60, 120, 180}));
    QCOMPARE(Clock.PendingCount(), 1u);
}

// The system gives no more timers: the property write that would start the
// wait fails with an error, which reaches the handler that wrote it; once
// timers are given again, the next write starts it.
void TestRxTimer::WaitThatCannotStartIsAnError() {
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    TRxTimer Timer(nullptr);
    Timer.SetInterval(60);
    Clock.SetRefusing(true);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Timer.SetOnTimer(Log.Handler()));
    Clock.SetRefusing(false);
    Clock.Advance(600);
    QVERIFY(Log.Calls.empty());

    Timer.SetEnabled(true);
    Clock.Advance(60);
    QCOMPARE(Log.Calls, (TTimes{660}));
}

// Refused after a call, the next wait cannot be started by anyone's write: the
// error is reported as one from a handler is, and the timer stops.
void TestRxTimer::NextWaitThatCannotStartIsReported() {
    TManualTimeSource Clock;
    TCallLog Log(Clock);
    QStringList Reported;
    SetExceptionReport([&](const std::exception *Error) {
        Reported << (Error ? QString::fromUtf8(Error->what()) : QString());
    });
    const auto Restore = qScopeGuard([] { SetExceptionReport(nullptr); });
    TRxTimer Timer(nullptr);
    Timer.SetInterval(60);
    Timer.SetOnTimer(Log.Handler());
    Clock.Advance(60);
    Clock.SetRefusing(true);
    Clock.Advance(60);
    QCOMPARE(Log.Calls, (TTimes{60, 120}));
    QCOMPARE(Reported,
             QStringList{QString::fromUtf8("Le minuteur du système ne peut pas démarrer")});
    Clock.SetRefusing(false);
    Clock.Advance(600);
    QCOMPARE(Log.Calls, (TTimes{60, 120}));
}

QTEST_GUILESS_MAIN(TestRxTimer)
#include "tst_rxtimer.moc"
