// A die's state: what a new die holds, the size it takes, and what writing its
// value does.
#include "DicePictures.h"

#include "dice/RXDice.h"

#include <QtTest/QtTest>

#include <stdexcept>
#include <vector>

namespace {

// Records every size the die gives itself, intermediate ones included.
class TSizeRecordingDice : public TRxDice {
public:
    using TRxDice::TRxDice;

    // Records before calling the base, so sizes the base sets from within this call come after the
    // one that caused them. Calls made by the base constructor do not land here, since the
    // override is not in force yet.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override {
        Sizes.push_back(QSize(AWidth, AHeight));
        TRxDice::SetBounds(ALeft, ATop, AWidth, AHeight);
    }

    std::vector<QSize> Sizes;
};

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
public:
    // Qt drops a filter object when it is destroyed, so the counter needs no removal; paints
    // delivered before this point are not counted.
    explicit TPaintCounter(QWidget &Watched) { Watched.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *Event) override {
        // Adds 1 for a paint and 0 otherwise; returning false lets the widget handle the event as
        // usual.
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

// The face as the die paints it, inside its one-pixel frame.
QImage Face(TRxDice &Die) {
    // grab() renders the widget anew, so this works for a die that was never shown, unlike
    // ShownPixels, which reads the screen.
    return Die.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(1, 1, 64, 64);
}

} // namespace

class TestDiceState : public QObject {
    Q_OBJECT

private slots:
    void NewDieShowsFaceOneStill();
    void SizeRule_data();
    void SizeRule();
    void HiddenDieSwitchedToAutoSizeIsSquaredFirst();
    void NewValueLoadsItsFaceThenRaisesOnChangeOnce();
    void HeldValueRaisesNothingAndPaintsNothing();
    void RepaintOfTheDieLeavesTheWindowBeneathAlone();
    void ValueOutsideOneToSixIsRefused_data();
    void ValueOutsideOneToSixIsRefused();
};

void TestDiceState::NewDieShowsFaceOneStill() {
    TRxDice Die;
    QCOMPARE(QSize(Die.Width(), Die.Height()), QSize(66, 66));
    QCOMPARE(Die.Value(), TRxDiceValue(1));
    QCOMPARE(Face(Die), ExpectedFace(1, Die.Color()));
    QCOMPARE(Die.Interval(), 60u);
    QCOMPARE(Die.AutoStopInterval(), 0u);
    QVERIFY(!Die.Rotate());
    QVERIFY(!Die.RollTimer());
    QVERIFY(!Die.ShowFocus());
    QVERIFY(Die.AutoSize());
    QVERIFY(!Die.TabStop());
    QVERIFY(Die.ParentColor());
}

// A die given 100 x 80, in a shown or a hidden window; then AutoSize is
// written again with the value it holds.
void TestDiceState::SizeRule_data() {
    QTest::addColumn<bool>("Shown");
    QTest::addColumn<bool>("AutoSize");
    QTest::addColumn<QSize>("AfterBounds");
    QTest::addColumn<QSize>("AfterAutoSizeWrite");

    // A shown die applies the rule at once: 66 x 66 with AutoSize, else a square of the shorter
    // side, min(100, 80) = 80. A hidden die keeps 100 x 80 until AutoSize is written.
    QTest::newRow("shown, AutoSize true") << true << true << QSize(66, 66) << QSize(66, 66);
    QTest::newRow("shown, AutoSize false") << true << false << QSize(80, 80) << QSize(80, 80);
    QTest::newRow("hidden, AutoSize true") << false << true << QSize(100, 80) << QSize(66, 66);
    QTest::newRow("hidden, AutoSize false") << false << false << QSize(100, 80) << QSize(80, 80);
}

void TestDiceState::SizeRule() {
    QFETCH(bool, Shown);
    QFETCH(bool, AutoSize);
    QFETCH(QSize, AfterBounds);
    QFETCH(QSize, AfterAutoSizeWrite);
    QWidget Window;
    Window.resize(300, 300);
    auto *Die = new TRxDice(&Window);
    // A new die already has AutoSize on, so only the false rows write it.
    if (!AutoSize)
        Die->SetAutoSize(false);
    if (Shown) {
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
    }

    Die->SetBounds(7, 9, 100, 80);
    QCOMPARE(Die->geometry(), QRect(QPoint(7, 9), AfterBounds));
    // Writing the same value still sizes a hidden die, so SetAutoSize must not return early when
    // the value is unchanged.
    Die->SetAutoSize(AutoSize);
    QCOMPARE(Die->geometry(), QRect(QPoint(7, 9), AfterAutoSizeWrite));
}

void TestDiceState::HiddenDieSwitchedToAutoSizeIsSquaredFirst() {
    TSizeRecordingDice Die;
    Die.SetAutoSize(false);
    Die.SetBounds(0, 0, 100, 80);
    // Leaves only the sizes that come from the switch to AutoSize.
    Die.Sizes.clear();

    Die.SetAutoSize(true);
    QCOMPARE(Die.Sizes, (std::vector<QSize>{{80, 80}, {66, 66}}));
    QCOMPARE(QSize(Die.Width(), Die.Height()), QSize(66, 66));
}

void TestDiceState::NewValueLoadsItsFaceThenRaisesOnChangeOnce() {
    TRxDice Die;
    QStringList Changes;
    // The face is grabbed inside the handler, so the text shows what the die held when OnChange
    // ran; one entry in the list means one call.
    Die.OnChange = [&](QObject *Sender) {
        Changes << QString("value %1, face %2, from %3")
                       .arg(Die.Value())
                       .arg(Face(Die) == ExpectedFace(4, Die.Color()) ? "DICE4" : "other")
                       .arg(Sender == &Die ? "the die" : "elsewhere");
    };
    Die.SetValue(4);
    QCOMPARE(Changes, QStringList{"value 4, face DICE4, from the die"});
}

void TestDiceState::HeldValueRaisesNothingAndPaintsNothing() {
    QWidget Window;
    auto *Die = new TRxDice(&Window);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    int Changes = 0;
    Die->OnChange = [&](QObject *) { ++Changes; };
    // Showing the window can leave paints pending; they have to run before the counter is
    // installed or they would be counted.
    QCoreApplication::processEvents();
    TPaintCounter Counter(*Die);

    // 1 is the value a new die holds.
    Die->SetValue(1);
    QCoreApplication::processEvents();
    QCOMPARE(Changes, 0);
    QCOMPARE(Counter.Paints, 0);

    // The counter does see the repaint a real change asks for.
    Die->SetValue(2);
    QCoreApplication::processEvents();
    QCOMPARE(Counter.Paints, 1);
    QCOMPARE(Changes, 1);
}

// The die covers all of itself, so a repaint of it (sixteen a second while it
// rolls) does not paint the window beneath first.
void TestDiceState::RepaintOfTheDieLeavesTheWindowBeneathAlone() {
    QWidget Window;
    auto *Die = new TRxDice(&Window);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QCoreApplication::processEvents();
    TPaintCounter Beneath(Window);
    TPaintCounter OnTheDie(*Die);

    // Both counters start after the paints from showing have run, so what they count comes from
    // this call.
    Die->Invalidate();
    QCoreApplication::processEvents();
    QCOMPARE(OnTheDie.Paints, 1);
    QCOMPARE(Beneath.Paints, 0);
}

void TestDiceState::ValueOutsideOneToSixIsRefused_data() {
    QTest::addColumn<int>("Written");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    // 257 and 260 leave 1 and 4 in the low byte, both valid faces, so the range has to be checked
    // on the full int before any narrowing.
    QTest::newRow("257, which is 1 in a byte") << 257;
    QTest::newRow("260, which is 4 in a byte") << 260;
}

void TestDiceState::ValueOutsideOneToSixIsRefused() {
    QFETCH(int, Written);
    TRxDice Die;
    // Set before the handler so that this change is not counted, and neither 1 nor 4, so a refused
    // value kept as its low byte would show.
    Die.SetValue(3);
    int Changes = 0;
    Die.OnChange = [&](QObject *) { ++Changes; };

    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Die.SetValue(Written));
    QCOMPARE(Die.Value(), TRxDiceValue(3));
    QCOMPARE(Face(Die), ExpectedFace(3, Die.Color()));
    QCOMPARE(Changes, 0);
}

QTEST_MAIN(TestDiceState)
#include "tst_dice_state.moc"
