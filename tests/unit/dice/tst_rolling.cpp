// Starting and stopping a roll, its pace, and what failing handlers and an
// early destruction leave behind. The clock moves only when the test says so.
#include "RollLog.h"

#include "ManualTimeSource.h"
#include "dice/RXDice.h"

#include <QtTest/QtTest>

#include <memory>
#include <stdexcept>

// Each test declares the manual clock before the die, so the die and its timer go first at the end
// of the test. Expected log lines pair a time with an event, the time counted from the log's
// creation. No test sets the interval unless that is its subject, so the expected multiples of 60
// rest on a new die's default.
class TestRolling : public QObject {
    Q_OBJECT

private slots:
    void StartRaisesOnStartThenFirstFaceOneIntervalLater();
    void EveryTickShowsAnotherFaceAndRaisesOnChangeOnce();
    void StopCompletesAfterOneMoreFaceAndReleasesTheTimer();
    void StopTakenBackBeforeTheTickKeepsRollingWithoutAPause();
    void WritingTheHeldRotateDoesNothing_data();
    void WritingTheHeldRotateDoesNothing();
    void OnChangeClearingRotateEndsTheRollAtThatTick();
    void IntervalZeroStallsRollingAndStoppingUntilRewritten();
    void IntervalWrittenWhileRollingChangesThePaceFromTheNextWait();
    void IntervalWrittenOnAStillDieIsUsedByTheNextRoll();
    void ThrowingOnStartReachesTheWriterAndLeavesNoTimer();
    void ThrowingOnChangeDoesNotStopTheRoll();
    void DestroyingARollingDieRaisesNoStopAndLeavesNoWait_data();
    void DestroyingARollingDieRaisesNoStopAndLeavesNoWait();
};

void TestRolling::StartRaisesOnStartThenFirstFaceOneIntervalLater() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);

    Die.SetRotate(true);
    QVERIFY(Die.Rotate());
    QVERIFY(Die.RollTimer());
    QCOMPARE(Log.Lines, QStringList{"0 start"});
    // One short of the 60 interval: the face must still be the initial 1, and the next single step
    // brings the first tick.
    Clock.Advance(59);
    QCOMPARE(Log.Lines, QStringList{"0 start"});
    QCOMPARE(Die.Value(), TRxDiceValue(1));
    Clock.Advance(1);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face"}));
    QVERIFY(Die.Value() != 1);
}

void TestRolling::EveryTickShowsAnotherFaceAndRaisesOnChangeOnce() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    // OnChange holds one handler, so the log's own is kept and called from the replacement;
    // without that the face lines would be missing.
    const TNotifyEvent Record = Die.OnChange;
    int Before = Die.Value();
    int Repeats = 0;
    Die.OnChange = [&](QObject *Sender) {
        Record(Sender);
        // Before starts as the face shown ahead of the first tick, so that tick is checked for a
        // repeat too.
        Repeats += Die.Value() == Before;
        Before = Die.Value();
    };

    Clock.Advance(60 * 200);
    QStringList Expected{"0 start"};
    for (int Tick = 1; Tick <= 200; ++Tick)
        Expected << QString::number(60 * Tick) + " face";
    QCOMPARE(Log.Lines, Expected);
    QCOMPARE(Repeats, 0);
}

void TestRolling::StopCompletesAfterOneMoreFaceAndReleasesTheTimer() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    // Time 90 is 30 into the second wait, so the closing face is due at 120: 29 more steps reach
    // 119, and one more completes the stop.
    Clock.Advance(90);

    Die.SetRotate(false);
    QVERIFY(!Die.Rotate());
    // Rotate reads false at once, but the timer must live on until the last face has been shown.
    QVERIFY(Die.RollTimer());
    Clock.Advance(29);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face"}));
    Clock.Advance(1);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face", "120 face", "120 stop"}));
    QVERIFY(!Die.RollTimer());
    QCOMPARE(Clock.PendingCount(), 0u);
    Clock.Advance(6000);
    QCOMPARE(Log.Lines.size(), 4);
}

void TestRolling::StopTakenBackBeforeTheTickKeepsRollingWithoutAPause() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    Clock.Advance(90);
    const TRxTimer *Timer = Die.RollTimer();

    Die.SetRotate(false);
    Clock.Advance(10);
    Die.SetRotate(true);
    // The same timer carries on with its wait. Taken back at 100, the roll ticks at 120 as already
    // due, not at 160; OnStart is raised again, and no stop is logged.
    QCOMPARE(Die.RollTimer(), Timer);
    Clock.Advance(80);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face", "100 start", "120 face", "180 face"}));
    QVERIFY(Die.Rotate());
}

void TestRolling::WritingTheHeldRotateDoesNothing_data() {
    QTest::addColumn<bool>("Rolling");
    QTest::newRow("true on a rolling die") << true;
    QTest::newRow("false on a still die") << false;
}

void TestRolling::WritingTheHeldRotateDoesNothing() {
    QFETCH(bool, Rolling);
    TManualTimeSource Clock;
    TRxDice Die;
    if (Rolling)
        Die.SetRotate(true);
    // Attached only after the roll began, so the log has no start line and stays empty until the
    // first face.
    TRollLog Log(Die, Clock);
    Clock.Advance(30);

    Die.SetRotate(Rolling);
    QCOMPARE(Die.Rotate(), Rolling);
    QCOMPARE(Die.RollTimer() != nullptr, Rolling);
    QCOMPARE(Log.Lines, QStringList());
    // The wait in progress is not started afresh.
    Clock.Advance(30);
    // 30 and 30 make the 60 of the original wait; a wait begun again at the second write would end
    // at 90.
    QCOMPARE(Log.Lines, Rolling ? QStringList{"60 face"} : QStringList());
    QCOMPARE(Clock.PendingCount(), Rolling ? 1u : 0u);
}

void TestRolling::OnChangeClearingRotateEndsTheRollAtThatTick() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    const TNotifyEvent Record = Die.OnChange;
    int Faces = 0;
    Die.OnChange = [&](QObject *Sender) {
        Record(Sender);
        // Cleared from inside the second face's handler, Rotate is seen in that same tick: the
        // stop comes at 120, with no further face at 180.
        if (++Faces == 2)
            Die.SetRotate(false);
    };

    Clock.Advance(600);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face", "120 face", "120 stop"}));
    QCOMPARE(Clock.PendingCount(), 0u);
}

void TestRolling::IntervalZeroStallsRollingAndStoppingUntilRewritten() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    Clock.Advance(30);
    // Zero cancels even the wait already running, which was due at 60.
    Die.SetInterval(0);
    Clock.Advance(10000);
    QCOMPARE(Log.Lines, QStringList{"0 start"});

    // A stop completes only on a tick, so with no interval it stays pending and the timer is kept.
    Die.SetRotate(false);
    Clock.Advance(10000);
    QCOMPARE(Log.Lines, QStringList{"0 start"});
    QVERIFY(Die.RollTimer());

    // The clock stands at 30 + 10000 + 10000 = 20030. A full new wait starts here, not the 30 left
    // of the old one, so the face and the stop both fall at 20090.
    Die.SetInterval(60);
    Clock.Advance(59);
    QCOMPARE(Log.Lines, QStringList{"0 start"});
    Clock.Advance(1);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "20090 face", "20090 stop"}));
    QVERIFY(!Die.RollTimer());
    QCOMPARE(Clock.PendingCount(), 0u);
}

void TestRolling::IntervalWrittenWhileRollingChangesThePaceFromTheNextWait() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    Clock.Advance(30);
    // Written at 30, the new interval leaves the running wait alone: faces come at 60, then 160
    // and 260.
    Die.SetInterval(100);
    QCOMPARE(Die.Interval(), 100u);
    Clock.Advance(230);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face", "160 face", "260 face"}));
}

void TestRolling::IntervalWrittenOnAStillDieIsUsedByTheNextRoll() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetInterval(250);
    QCOMPARE(Die.Interval(), 250u);
    QVERIFY(!Die.RollTimer());
    QCOMPARE(Clock.PendingCount(), 0u);

    Die.SetRotate(true);
    Clock.Advance(500);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "250 face", "500 face"}));
}

void TestRolling::ThrowingOnStartReachesTheWriterAndLeavesNoTimer() {
    TManualTimeSource Clock;
    TRxDice Die;
    int Faces = 0;
    Die.OnChange = [&](QObject *) { ++Faces; };
    Die.OnStart = [](QObject *) { throw std::runtime_error("start refused on purpose"); };

    // The handler's exception leaves through SetRotate with Rotate already true but no timer made.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Die.SetRotate(true));
    QVERIFY(Die.Rotate());
    QVERIFY(!Die.RollTimer());
    QCOMPARE(Clock.PendingCount(), 0u);
    Clock.Advance(600);
    QCOMPARE(Faces, 0);

    // The die is not stuck: once its handler behaves it rolls again.
    TRollLog Log(Die, Clock);
    // Rotate is still true after the failed start, and writing the held value does nothing, so it
    // must go to false before true can start a roll.
    Die.SetRotate(false);
    Die.SetRotate(true);
    Clock.Advance(60);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face"}));
}

void TestRolling::ThrowingOnChangeDoesNotStopTheRoll() {
    TManualTimeSource Clock;
    TRxDice Die;
    TRollLog Log(Die, Clock);
    Die.SetRotate(true);
    const TNotifyEvent Record = Die.OnChange;
    Die.OnChange = [&](QObject *Sender) {
        Record(Sender);
        // Two lines are the start and the first face, so the throw comes once, at 60, after that
        // face is recorded. It does not escape Advance, and the ticks at 120 and 180 follow.
        if (Log.Lines.size() == 2)
            throw std::runtime_error("face handler failed on purpose");
    };

    Clock.Advance(180);
    QCOMPARE(Log.Lines, (QStringList{"0 start", "60 face", "120 face", "180 face"}));
    QVERIFY(Die.Rotate());
    QCOMPARE(Clock.PendingCount(), 1u);
}

void TestRolling::DestroyingARollingDieRaisesNoStopAndLeavesNoWait_data() {
    QTest::addColumn<bool>("StopAsked");
    QTest::newRow("rolling") << false;
    QTest::newRow("stop asked, last face not yet shown") << true;
}

void TestRolling::DestroyingARollingDieRaisesNoStopAndLeavesNoWait() {
    QFETCH(bool, StopAsked);
    TManualTimeSource Clock;
    // Declared ahead of the die because the OnStop handler refers to it and could run for as long
    // as the die exists.
    int Stops = 0;
    auto Die = std::make_unique<TRxDice>();
    Die->OnStop = [&](QObject *) { ++Stops; };
    Die->SetRotate(true);
    Clock.Advance(90);
    if (StopAsked)
        Die->SetRotate(false);

    Die.reset();
    QCOMPARE(Stops, 0);
    QCOMPARE(Clock.PendingCount(), 0u);
    // Runs well past 120, when the next tick was due, to show that nothing of the destroyed die is
    // called late.
    Clock.Advance(600);
    QCOMPARE(Stops, 0);
}

// The die is a widget, so the application object this macro creates must exist before a test
// constructs one.
QTEST_MAIN(TestRolling)
#include "tst_rolling.moc"
