// The automatic stop: it counts the time since the roll started on the 32-bit
// system tick count, which wraps after about 49.7 days of uptime.
#include "RollLog.h"

#include "ManualTimeSource.h"
#include "dice/RXDice.h"

#include <QtTest/QtTest>

namespace {
constexpr std::uint32_t Bit31 = 0x80000000u;
}

// A roll ends in two steps: the tick that finds the limit reached clears Rotate, and the tick
// after it shows one more face and then reports the stop.
class TestAutoStop : public QObject {
    Q_OBJECT

private slots:
    void FirstTickAtOrPastTheLimitClearsRotate_data();
    void FirstTickAtOrPastTheLimitClearsRotate();
    void ZeroNeverStops();
    void LimitWrittenWhileRollingIsReadAtTheNextTick();
    void RestartCountsFromTheNewStart();
};

void TestAutoStop::FirstTickAtOrPastTheLimitClearsRotate_data() {
    QTest::addColumn<std::uint32_t>("StartTick");
    QTest::addColumn<std::uint32_t>("Interval");
    QTest::addColumn<std::uint32_t>("Limit");
    QTest::addColumn<int>("ClearingTick");

    // Tick 16 comes at 960 ms, short of the limit; tick 17, at 1020 ms, clears.
    QTest::newRow("one second at 60 ms") << 1000u << 60u << 1000u << 17;
    QTest::newRow("limit met exactly at the first tick") << 1000u << 60u << 60u << 1;
    QTest::newRow("limit one past the first tick") << 1000u << 60u << 61u << 2;
    QTest::newRow("tick count crosses 2^31 during the roll") << Bit31 - 100 << 60u << 1000u << 17;
    // Tick 2 takes the count from 2^32 - 40 to 20, and unsigned subtraction still gives 120 ms.
    QTest::newRow("tick count wraps to 0 during the roll") << 0u - 100u << 60u << 1000u << 17;
    QTest::newRow("limit of 2^31 is not reached at the first tick")
        << 1000u << Bit31 / 4 << Bit31 << 4;
    // Ticks are 2^30 ms apart, so the third meets 3 * 2^30 exactly; a signed comparison would take
    // that limit for negative.
    QTest::newRow("limit above 2^31 across 2^31 and the wrap")
        << 0u - 256u << Bit31 / 2 << 3 * (Bit31 / 2) << 3;
}

void TestAutoStop::FirstTickAtOrPastTheLimitClearsRotate() {
    QFETCH(std::uint32_t, StartTick);
    QFETCH(std::uint32_t, Interval);
    QFETCH(std::uint32_t, Limit);
    QFETCH(int, ClearingTick);
    TManualTimeSource Clock;
    Clock.SetTickCount(StartTick);
    TRxDice Die;
    Die.SetInterval(Interval);
    Die.SetAutoStopInterval(Limit);
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);

    for (int Tick = 1; Tick < ClearingTick; ++Tick) {
        QVERIFY(Clock.RunNext());
        QVERIFY2(Die.Rotate(), qPrintable(QString("stopped at tick %1").arg(Tick)));
    }
    QVERIFY(Clock.RunNext());
    QVERIFY2(!Die.Rotate(), "still rolling at the tick that reaches the limit");
    // One start line and a face for each tick: 18 lines when ClearingTick is 17, and no stop yet.
    QCOMPARE(Log.Lines.size(), ClearingTick + 1);
    QVERIFY(Die.RollTimer());

    QVERIFY(Clock.RunNext());
    // In 64 bits because the last row gives 2^30 * 4 = 2^32, which 32 bits would turn into 0.
    const QString StopAt = QString::number(std::uint64_t(Interval) * (ClearingTick + 1));
    QCOMPARE(Log.Lines.mid(ClearingTick + 1), (QStringList{StopAt + " face", StopAt + " stop"}));
    QCOMPARE(Clock.PendingCount(), 0u);
}

void TestAutoStop::ZeroNeverStops() {
    TManualTimeSource Clock;
    Clock.SetTickCount(Bit31 - 10);
    TRxDice Die;
    // Each tick adds 2^32 - 1 ms, so the 32-bit elapsed time reads 0xFFFFFFFF, 0xFFFFFFFE, then
    // 0xFFFFFFFD, enough to reach almost any other limit.
    Die.SetInterval(0xFFFFFFFFu);
    Die.SetRotate(true);
    for (int Tick = 1; Tick <= 3; ++Tick) {
        QVERIFY(Clock.RunNext());
        QVERIFY2(Die.Rotate(), qPrintable(QString("stopped at tick %1").arg(Tick)));
    }
}

void TestAutoStop::LimitWrittenWhileRollingIsReadAtTheNextTick() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    Clock.Advance(610);
    Die.SetAutoStopInterval(500);
    // The new limit has already passed at 610 ms, but only the tick at 660 ms acts on it.
    Clock.Advance(50);
    QVERIFY(!Die.Rotate());
    Clock.Advance(60);
    QCOMPARE(Log.Lines.mid(Log.Lines.size() - 3),
             (QStringList{"660 face", "720 face", "720 stop"}));
}

void TestAutoStop::RestartCountsFromTheNewStart() {
    TManualTimeSource Clock;
    TRxDice Die;
    Die.SetAutoStopInterval(1000);
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    Clock.Advance(500);
    Die.SetRotate(false);
    Clock.Advance(10);
    Die.SetRotate(true);

    // The first tick 1000 ms or more after the restart at 510 ms is at 1560 ms.
    Clock.Advance(1550 - 510);
    // The restart comes before the tick due at 540 ms, so ticks stay on multiples of 60 from the
    // first start: 1500 is 990 ms after the restart, 1560 is 1050. Counting from the first start
    // would have cleared Rotate at 1020 ms.
    QVERIFY(Die.Rotate());
    Clock.Advance(10);
    QVERIFY(!Die.Rotate());
    Clock.Advance(60);
    QCOMPARE(Log.Lines.mid(Log.Lines.size() - 2), (QStringList{"1620 face", "1620 stop"}));
}

QTEST_MAIN(TestAutoStop)
#include "tst_autostop.moc"
