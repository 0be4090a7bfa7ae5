// The faces a rolling die draws, over a long replayable run: never the face
// already showing, each of the five others equally likely.
#include "ManualTimeSource.h"
#include "dice/RXDice.h"
#include "platform/kernel/Random.h"

#include <QtTest/QtTest>

#include <array>
#include <vector>

namespace {
constexpr int Rolls = 36000;
}

class TestRollFace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ConsecutiveFacesAreNeverEqual();
    void EachOtherFaceFollowsOneTimeInFive();
    void FacesComeUpEvenlyOverManyRolls();
    void ConstructingADieReseedsTheGenerator();

private:
    // Follows[a][b]: how many times face b came right after face a.
    std::array<std::array<int, 7>, 7> Follows{};
    std::array<int, 7> Shown{};
};

void TestRollFace::initTestCase() {
    TManualTimeSource Clock;
    TRxDice Die;
    // After the die's construction, which reseeds from the clock.
    RandSeed(20240611u);
    int Before = Die.Value();
    Die.OnChange = [&](QObject *) {
        ++Follows[std::size_t(Before)][Die.Value()];
        ++Shown[Die.Value()];
        Before = Die.Value();
    };
    Die.SetRotate(true);
    for (int Roll = 1; Roll < Rolls; ++Roll)
        QVERIFY(Clock.RunNext());
    Die.SetRotate(false);
    QVERIFY(Clock.RunNext());
    QVERIFY(!Die.RollTimer());
    int Counted = 0;
    for (int Face = 1; Face <= 6; ++Face)
        Counted += Shown[std::size_t(Face)];
    QCOMPARE(Counted, Rolls);
}

void TestRollFace::ConsecutiveFacesAreNeverEqual() {
    for (std::size_t Face = 1; Face <= 6; ++Face)
        QVERIFY2(
            Follows[Face][Face] == 0,
            qPrintable(QString("face %1 repeated %2 times").arg(Face).arg(Follows[Face][Face])));
}

void TestRollFace::EachOtherFaceFollowsOneTimeInFive() {
    for (std::size_t Face = 1; Face <= 6; ++Face) {
        int From = 0;
        for (std::size_t Next = 1; Next <= 6; ++Next)
            From += Follows[Face][Next];
        QVERIFY(From > 5000);
        for (std::size_t Next = 1; Next <= 6; ++Next) {
            if (Next == Face)
                continue;
            // Some five standard deviations at this sample size; a face
            // favoured or slighted by a sixth of its chance lies well outside.
            const double Share = double(Follows[Face][Next]) / From;
            QVERIFY2(qAbs(Share - 0.2) < 0.025,
                     qPrintable(QString("%1 after %2: %3").arg(Next).arg(Face).arg(Share)));
        }
    }
}

void TestRollFace::FacesComeUpEvenlyOverManyRolls() {
    const double Expected = Rolls / 6.0;
    double ChiSquare = 0;
    for (std::size_t Face = 1; Face <= 6; ++Face)
        ChiSquare += (Shown[Face] - Expected) * (Shown[Face] - Expected) / Expected;
    // 5 degrees of freedom: exceeded by chance once in a thousand runs.
    QVERIFY2(ChiSquare < 20.52, qPrintable(QString::number(ChiSquare)));
}

void TestRollFace::ConstructingADieReseedsTheGenerator() {
    auto Draws = [] {
        std::vector<int> Values;
        for (int Draw = 0; Draw < 64; ++Draw)
            Values.push_back(Random(6));
        return Values;
    };
    RandSeed(99);
    const std::vector<int> Seeded = Draws();
    RandSeed(99);
    TRxDice Die;
    QVERIFY(Draws() != Seeded);
}

QTEST_MAIN(TestRollFace)
#include "tst_rollface.moc"
