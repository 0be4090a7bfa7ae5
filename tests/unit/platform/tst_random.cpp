// The process-wide random source that every roll draws from.
#include "platform/kernel/Random.h"

#include <QtTest/QtTest>

#include <array>
#include <vector>

namespace {

std::vector<int> Draws(int Range, int Count) {
    std::vector<int> Values;
    for (int Draw = 0; Draw < Count; ++Draw)
        Values.push_back(Random(Range));
    return Values;
}

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void SameSeedReplaysTheSameSequence();
    void DrawsForSixCoverZeroToFiveEvenly();
    void RangeOfOneAlwaysGivesZero();
};

void TestRandom::SameSeedReplaysTheSameSequence() {
    RandSeed(2024);
    const std::vector<int> First = Draws(6, 200);
    RandSeed(7);
    const std::vector<int> Other = Draws(6, 200);
    RandSeed(2024);
    QCOMPARE(Draws(6, 200), First);
    QVERIFY(Other != First);

    // Reseeding from the clock leaves the replayed sequence.
    RandSeed(2024);
    Randomize();
    QVERIFY(Draws(6, 200) != First);
    // A fixed seed given after a reseed from the clock, before any draw,
    // holds: the clock's reading is not applied on top of it.
    Randomize();
    RandSeed(2024);
    QCOMPARE(Draws(6, 200), First);
}

void TestRandom::DrawsForSixCoverZeroToFiveEvenly() {
    constexpr int Count = 60000;
    RandSeed(12345);
    std::array<int, 6> Seen{};
    for (int Value : Draws(6, Count)) {
        QVERIFY2(Value >= 0 && Value <= 5, qPrintable(QString::number(Value)));
        ++Seen[std::size_t(Value)];
    }
    const double Expected = Count / 6.0;
    double ChiSquare = 0;
    for (int Times : Seen)
        ChiSquare += (Times - Expected) * (Times - Expected) / Expected;
    // 5 degrees of freedom: exceeded by chance once in a thousand runs.
    QVERIFY2(ChiSquare < 20.52, qPrintable(QString::number(ChiSquare)));
}

void TestRandom::RangeOfOneAlwaysGivesZero() {
    RandSeed(1);
    QCOMPARE(Draws(1, 100), std::vector<int>(100, 0));
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
