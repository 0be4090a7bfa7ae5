#pragma once
// The running program (see ProgramFixture.h) as its test functions find and
// leave it: the overlay shown once, a clock of the test's own in each
// function, every die stopped as each ends.
#include "ManualTimeSource.h"
#include "f80.h"

#include <QtTest/QTest>

#include <cstddef>
#include <memory>

// Before the first test function: the overlay shown as the program shows it.
inline void ShowOverlay() {
    fmDe->Show();
    QVERIFY(QTest::qWaitForWindowExposed(fmDe->Panel1));
}

// After each test function: every die stopped and its last tick run before
// the clock the timers wait on goes away, leaving nothing waiting on it.
inline void StopEveryDie(std::unique_ptr<TManualTimeSource> &Time) {
    fmDe->im1dClick(fmDe->im1d);
    Time->Advance(1000);
    const std::size_t Waiting = Time->PendingCount();
    Time.reset();
    QCOMPARE(Waiting, std::size_t(0));
}
