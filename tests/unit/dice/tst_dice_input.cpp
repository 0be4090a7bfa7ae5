// Taps on a die and the keyboard focus they may give it.
#include "DicePictures.h"

#include "MouseSequence.h"
#include "dice/RXDice.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

namespace {

const QPoint DieAt(10, 20);
const QPoint Inside(33, 33);

// An active window with a die and a text box that holds the focus at first.
struct TFocusWindow {
    TFocusWindow() {
        Window.resize(200, 200);
        Die = new TRxDice(&Window);
        Die->SetBounds(DieAt.x(), DieAt.y(), 66, 66);
        Die->SetColor(clWhite);
        Other = new QLineEdit(&Window);
        Other->setGeometry(100, 20, 80, 24);
    }

    bool Activate() {
        Window.show();
        if (!QTest::qWaitForWindowActive(&Window))
            return false;
        Other->setFocus();
        return QApplication::focusWidget() == Other;
    }

    QImage DiePixels() { return ShownPixels(Window, Die->geometry()); }

    QWidget Window;
    TRxDice *Die;
    QLineEdit *Other;
};

struct TTaps {
    int Clicks = 0;
    int DoubleClicks = 0;
};

void CountTaps(TRxDice &Die, TTaps &Taps) {
    Die.OnClick = [&Taps](QObject *) { ++Taps.Clicks; };
    Die.OnDblClick = [&Taps](QObject *) { ++Taps.DoubleClicks; };
}

// The pixels of the ring one pixel inside the die's edge.
bool OnFocusRing(int X, int Y, QSize Size) {
    const bool InRing = X >= 1 && Y >= 1 && X <= Size.width() - 2 && Y <= Size.height() - 2;
    const bool InInterior = X >= 2 && Y >= 2 && X <= Size.width() - 3 && Y <= Size.height() - 3;
    return InRing && !InInterior;
}

} // namespace

class TestDiceInput : public QObject {
    Q_OBJECT

private slots:
    void PressAndReleaseInsideRaiseOnClickOnce();
    void ReleaseOutsideRaisesNoClick();
    void DoubleClickRaisesOneClickAndOneDoubleClick_data();
    void DoubleClickRaisesOneClickAndOneDoubleClick();
    void LeftPressFocusesOnlyAFocusableDie_data();
    void LeftPressFocusesOnlyAFocusableDie();
    void FocusRectangleIsDottedOnePixelInsideTheEdge();
};

void TestDiceInput::PressAndReleaseInsideRaiseOnClickOnce() {
    TRxDice Die;
    TTaps Taps;
    CountTaps(Die, Taps);
    QTest::mousePress(&Die, Qt::LeftButton, {}, Inside);
    QCOMPARE(Taps.Clicks, 0);
    QTest::mouseRelease(&Die, Qt::LeftButton, {}, QPoint(60, 5));
    QCOMPARE(Taps.Clicks, 1);
    QCOMPARE(Taps.DoubleClicks, 0);
}

void TestDiceInput::ReleaseOutsideRaisesNoClick() {
    TRxDice Die;
    TTaps Taps;
    CountTaps(Die, Taps);
    QTest::mousePress(&Die, Qt::LeftButton, {}, Inside);
    QTest::mouseRelease(&Die, Qt::LeftButton, {}, QPoint(66, 33));
    QCOMPARE(Taps.Clicks, 0);

    // The press is spent: a later release inside does not make a click of it.
    QTest::mouseRelease(&Die, Qt::LeftButton, {}, Inside);
    QCOMPARE(Taps.Clicks, 0);
}

// Qt delivers a system double click as press, release, press, double click,
// release; the second press may be missing when it went to another widget.
void TestDiceInput::DoubleClickRaisesOneClickAndOneDoubleClick_data() {
    QTest::addColumn<bool>("SecondPress");
    QTest::newRow("second press delivered") << true;
    QTest::newRow("double click alone") << false;
}

void TestDiceInput::DoubleClickRaisesOneClickAndOneDoubleClick() {
    QFETCH(bool, SecondPress);
    TRxDice Die;
    TTaps Taps;
    CountTaps(Die, Taps);

    SendDoubleClick(&Die, Inside, SecondPress);
    QCOMPARE(Taps.Clicks, 1);
    QCOMPARE(Taps.DoubleClicks, 1);
}

void TestDiceInput::LeftPressFocusesOnlyAFocusableDie_data() {
    QTest::addColumn<bool>("TabStop");
    QTest::addColumn<bool>("ShowFocus");
    QTest::addColumn<Qt::MouseButton>("Button");
    QTest::addColumn<bool>("Focused");

    QTest::newRow("TabStop false") << false << false << Qt::LeftButton << false;
    QTest::newRow("TabStop false, ShowFocus true") << false << true << Qt::LeftButton << false;
    QTest::newRow("TabStop true, right press") << true << true << Qt::RightButton << false;
    QTest::newRow("TabStop true, ShowFocus false") << true << false << Qt::LeftButton << true;
    QTest::newRow("TabStop and ShowFocus true") << true << true << Qt::LeftButton << true;
}

void TestDiceInput::LeftPressFocusesOnlyAFocusableDie() {
    QFETCH(bool, TabStop);
    QFETCH(bool, ShowFocus);
    QFETCH(Qt::MouseButton, Button);
    QFETCH(bool, Focused);
    TFocusWindow Shown;
    Shown.Die->SetTabStop(TabStop);
    Shown.Die->SetShowFocus(ShowFocus);
    QVERIFY(Shown.Activate());
    const QImage Before = Shown.DiePixels();

    QTest::mousePress(Shown.Die, Button, {}, Inside);
    QTest::mouseRelease(Shown.Die, Button, {}, Inside);
    QCOMPARE(QApplication::focusWidget() == Shown.Die, Focused);
    const bool RingExpected = Focused && ShowFocus;
    QCOMPARE(Shown.DiePixels() != Before, RingExpected);
}

void TestDiceInput::FocusRectangleIsDottedOnePixelInsideTheEdge() {
    TFocusWindow Shown;
    Shown.Die->SetTabStop(true);
    Shown.Die->SetShowFocus(true);
    QVERIFY(Shown.Activate());
    const QImage Before = Shown.DiePixels();

    QTest::mousePress(Shown.Die, Qt::LeftButton, {}, Inside);
    const QImage Focused = Shown.DiePixels();
    QTest::mouseRelease(Shown.Die, Qt::LeftButton, {}, Inside);

    // Only the ring changes, each changed pixel inverted; along row 1 every
    // other pixel, starting at the corner.
    QString Row1;
    for (int Y = 0; Y < Before.height(); ++Y) {
        for (int X = 0; X < Before.width(); ++X) {
            const QRgb Was = Before.pixel(X, Y);
            const QRgb Now = Focused.pixel(X, Y);
            if (Y == 1 && X >= 1 && X <= 64)
                Row1 += Now == Was ? '-' : 'x';
            if (Now == Was)
                continue;
            QVERIFY2(OnFocusRing(X, Y, Before.size()),
                     qPrintable(QString("pixel (%1, %2) changed").arg(X).arg(Y)));
            QCOMPARE(Now & 0xFFFFFFu, ~Was & 0xFFFFFFu);
        }
    }
    QCOMPARE(Row1, QString("x-").repeated(32));

    // The focus moves on: the die is repainted without its rectangle.
    Shown.Other->setFocus();
    QCOMPARE(Shown.DiePixels(), Before);

    // And comes back with it.
    Shown.Die->setFocus();
    QCOMPARE(Shown.DiePixels(), Focused);
}

QTEST_MAIN(TestDiceInput)
#include "tst_dice_input.moc"
