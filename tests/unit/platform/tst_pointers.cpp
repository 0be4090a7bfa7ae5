// The pointer rules on bare windows of ours: clicks, double clicks, fingers
// and drags by the mouse, a pen and a touch screen, entered as the platform
// plugins deliver them (the X11 one makes no mouse events of its own from a
// pen) at times the test chooses, on a laptop with a board to its right.
#include "InjectedTouch.h"
#include "MouseSequence.h"
#include "PointerInput.h"
#include "platform/controls/Control.h"
#include "platform/controls/Panel.h"
#include "platform/input/PointerDrag.h"
#include "platform/input/Pointers.h"

#include <QtGui/QAccessible>
#include <QtGui/QPointingDevice>
#include <QtGui/QScreen>
#include <QtGui/QStyleHints>
#include <QtGui/qpa/qwindowsysteminterface_p.h>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace {
using TState = QEventPoint::State;

// The desktop of LaptopAndBoard.json: the laptop, primary (Qt's offscreen
// platform adds the screens in their names' order, the first primary), and
// the taller board to its right; below the laptop lies an area that no screen
// shows.
const QRect Laptop(0, 0, 1280, 800);
const QRect Board(1280, 0, 1920, 1080);

// Presses of one pointer this far apart in time are a double click, or are
// not, on every platform.
constexpr std::uint64_t Quick = 100;
constexpr std::uint64_t ASecond = 1000;

// What the controls raise, in order: "Left down", "Left click",
// "Left double", "Left down right" (a press of the right button), "Left down
// middle".
class TRaised {
public:
    // OnMouseDown also does Action, as a handler that drags its window does.
    void Watch(TControl *Control, std::function<void()> Action = {}) {
        Control->OnMouseDown = [this, Action](QObject *Sender, TMouseButton Button, TShiftState,
                                              int, int) {
            static const QHash<TMouseButton, QString> Which{
                {TMouseButton::mbLeft, " down"},
                {TMouseButton::mbRight, " down right"},
                {TMouseButton::mbMiddle, " down middle"}};
            Events << Sender->objectName() + Which.value(Button);
            if (Action)
                Action();
        };
        Control->OnClick = [this](QObject *Sender) { Events << Sender->objectName() + " click"; };
        Control->OnDblClick = [this](QObject *Sender) {
            Events << Sender->objectName() + " double";
        };
    }

    // The events in order, separated by commas.
    QString Text() const { return Events.join(", "); }
    void Clear() { Events.clear(); }

private:
    QStringList Events;
};

// A bare window of ours: a frameless panel at a place of the desktop, 300 x 150,
// with controls of 120 x 120 side by side, named as given.
class TBareWindow {
public:
    TBareWindow(TRaised &Raised, const QString &Name, QPoint At,
                const QStringList &Controls = {QStringLiteral("Left"), QStringLiteral("Right")}) {
        Window.setObjectName(Name);
        Window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        Window.setGeometry(QRect(At, QSize(300, 150)));
        Raised.Watch(&Window);
        for (int Index = 0; Index < Controls.size(); ++Index) {
            auto *Control = new TControl(&Window);
            Control->setObjectName(Controls[Index]);
            Control->setGeometry(10 + Index * 160, 10, 120, 120);
            Raised.Watch(Control);
        }
    }

    bool Show() {
        Window.show();
        return QTest::qWaitForWindowExposed(&Window);
    }

    TControl *Control(const QString &Name) { return Window.findChild<TControl *>(Name); }
    // The middle of a control, on the screen.
    QPoint Middle(const QString &Name) {
        TControl *Found = Control(Name);
        return Found->mapToGlobal(Found->rect().center());
    }

    TPanel Window;
};

// A window of ours that the pointer drags: 165 x 95 with a grip bar along its
// top, which drags it, as its body does. Made a panel window of a form, it
// lands wholly on a screen when dropped and zooms when pinched.
class TDraggedWindow {
public:
    enum TShape { Bare, PanelOfAForm };

    TDraggedWindow(TRaised &Raised, const QString &Name, QPoint At, TShape Shape = Bare) {
        Window.setObjectName(Name);
        Window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        // As a form makes its panels windows: laid out first.
        Window.setGeometry(QRect(At, QSize(165, 95)));
        if (Shape == PanelOfAForm)
            Window.BecomePanelWindow(Form);
        Grip = new TControl(&Window);
        Grip->setObjectName(Name + "Grip");
        Grip->setGeometry(0, 0, 165, 20);
        Raised.Watch(Grip, [this] { Grip->DragMove(); });
        Raised.Watch(&Window, [this] { Window.DragMove(); });
    }

    bool Show() {
        Window.show();
        return QTest::qWaitForWindowExposed(&Window);
    }

    // The grip bar 20 pixels from the window's left and 10 from its top.
    QPoint GripPoint() const { return Window.pos() + QPoint(20, 10); }

    QWidget Form;
    TPanel Window;
    TControl *Grip;
};

QString KindName(TPointerKind Kind) {
    switch (Kind) {
    case TPointerKind::Mouse:
        return QStringLiteral("mouse");
    case TPointerKind::Pen:
        return QStringLiteral("pen");
    case TPointerKind::Touch:
        return QStringLiteral("touch");
    }
    return {};
}

// Where the second press of a pair lands, from the first.
enum class TSecond { SameSpot, Nearby, BeyondTheDistance, OtherControl };

int DoubleClickDistance(TPointerKind Kind) {
    const QStyleHints *Hints = QGuiApplication::styleHints();
    return Kind == TPointerKind::Touch ? Hints->touchDoubleTapDistance()
                                       : Hints->mouseDoubleClickDistance();
}
} // namespace

Q_DECLARE_METATYPE(TSecond)

class TestPointers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), Laptop);
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), Board);
        const int Interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QVERIFY(int(Quick) < Interval && Interval < int(ASecond));
        // Taps nearby and beyond the distance both stay on the control.
        for (TPointerKind Kind : {TPointerKind::Mouse, TPointerKind::Touch}) {
            QVERIFY(DoubleClickDistance(Kind) >= 2);
            QVERIFY(DoubleClickDistance(Kind) + 8 < 60);
        }
    }

    // A click is a press and a release of the primary button or a finger over
    // one control; a press always raises OnMouseDown.
    void ClickIsAPressAndReleaseOverOneControl_data() {
        QTest::addColumn<TPointerKind>("Kind");
        QTest::addColumn<Qt::MouseButton>("Button");
        QTest::addColumn<QString>("ReleasedOver");
        QTest::addColumn<QString>("Raised");
        for (TPointerKind Kind : {TPointerKind::Mouse, TPointerKind::Pen, TPointerKind::Touch}) {
            const QString Name = KindName(Kind);
            QTest::addRow("%s, released over the control", qPrintable(Name))
                << Kind << Qt::LeftButton << "Left" << QString("Left down, Left click");
            QTest::addRow("%s, released outside every window", qPrintable(Name))
                << Kind << Qt::LeftButton << "" << QString("Left down");
            QTest::addRow("%s, released over another control", qPrintable(Name))
                << Kind << Qt::LeftButton << "Right" << QString("Left down");
        }
        QTest::newRow("mouse, right button")
            << TPointerKind::Mouse << Qt::RightButton << "Left" << QString("Left down right");
        QTest::newRow("mouse, middle button")
            << TPointerKind::Mouse << Qt::MiddleButton << "Left" << QString("Left down middle");
    }
    void ClickIsAPressAndReleaseOverOneControl() {
        QFETCH(TPointerKind, Kind);
        QFETCH(Qt::MouseButton, Button);
        QFETCH(QString, ReleasedOver);
        QFETCH(QString, Raised);
        TRaised Log;
        TBareWindow Bare(Log, "Window", {100, 100});
        QVERIFY(Bare.Show());
        const QPoint Released =
            ReleasedOver.isEmpty() ? QPoint(1000, 700) : Bare.Middle(ReleasedOver);
        std::uint64_t Time = FreshMouseTime();
        Input.Press(Kind, &Bare.Window, Bare.Middle("Left"), Time, 1, Button);
        Input.Move(Kind, &Bare.Window, Released, Time += 16, 1, Button);
        Input.Release(Kind, &Bare.Window, Released, Time += 16, 1, Button);
        QCOMPARE(Log.Text(), Raised);
    }

    // Two presses of one device on one control, within the platform's
    // double-click time and distance, are a double click: OnDblClick once and
    // OnClick once. Qt's own flag counts for nothing: it also marks the
    // presses it makes from a pen a second apart.
    void DoubleClickIsTwoQuickPressesOfOneDeviceOnOneControl_data() {
        QTest::addColumn<TPointerKind>("First");
        QTest::addColumn<TPointerKind>("Second");
        QTest::addColumn<TSecond>("Where");
        QTest::addColumn<std::uint64_t>("Interval");
        QTest::addColumn<QString>("Raised");
        const QString Double("Left down, Left click, Left double, Left down");
        const QString TwoClicks("Left down, Left click, Left down, Left click");
        const QString OneEach("Left down, Left click, Right down, Right click");
        for (TPointerKind Kind : {TPointerKind::Mouse, TPointerKind::Pen, TPointerKind::Touch}) {
            const QByteArray Name = KindName(Kind).toUtf8();
            QTest::addRow("%s, quick, same spot", Name.data())
                << Kind << Kind << TSecond::SameSpot << Quick << Double;
            QTest::addRow("%s, quick, a little aside", Name.data())
                << Kind << Kind << TSecond::Nearby << Quick << Double;
            QTest::addRow("%s, a second apart", Name.data())
                << Kind << Kind << TSecond::SameSpot << ASecond << TwoClicks;
            QTest::addRow("%s, quick, beyond the distance", Name.data())
                << Kind << Kind << TSecond::BeyondTheDistance << Quick << TwoClicks;
            QTest::addRow("%s, quick, on another control", Name.data())
                << Kind << Kind << TSecond::OtherControl << Quick << OneEach;
        }
        QTest::newRow("mouse then pen, quick")
            << TPointerKind::Mouse << TPointerKind::Pen << TSecond::SameSpot << Quick << TwoClicks;
        QTest::newRow("pen then touch, quick")
            << TPointerKind::Pen << TPointerKind::Touch << TSecond::SameSpot << Quick << TwoClicks;
    }
    void DoubleClickIsTwoQuickPressesOfOneDeviceOnOneControl() {
        QFETCH(TPointerKind, First);
        QFETCH(TPointerKind, Second);
        QFETCH(TSecond, Where);
        QFETCH(std::uint64_t, Interval);
        QFETCH(QString, Raised);
        TRaised Log;
        TBareWindow Bare(Log, "Window", {100, 100});
        QVERIFY(Bare.Show());
        const QPoint Spot = Bare.Middle("Left");
        QPoint Then = Spot;
        switch (Where) {
        case TSecond::SameSpot:
            break;
        case TSecond::Nearby:
            Then += QPoint(1, 1);
            break;
        case TSecond::BeyondTheDistance:
            Then += QPoint(DoubleClickDistance(Second) + 8, 0);
            break;
        case TSecond::OtherControl:
            Then = Bare.Middle("Right");
            break;
        }
        // A touch screen's taps are new contacts, each with a new id.
        const std::uint64_t Start = FreshMouseTime();
        Input.Tap(First, &Bare.Window, Spot, Start, 1);
        Input.Tap(Second, &Bare.Window, Then, Start + Interval, 2);
        QCOMPARE(Log.Text(), Raised);
    }

    // The press after a double click starts afresh.
    void ThreeQuickTapsAreADoubleClickAndASingleOne_data() {
        QTest::addColumn<TPointerKind>("Kind");
        for (TPointerKind Kind : {TPointerKind::Mouse, TPointerKind::Pen, TPointerKind::Touch})
            QTest::newRow(qPrintable(KindName(Kind))) << Kind;
    }
    void ThreeQuickTapsAreADoubleClickAndASingleOne() {
        QFETCH(TPointerKind, Kind);
        TRaised Log;
        TBareWindow Bare(Log, "Window", {100, 100});
        QVERIFY(Bare.Show());
        const std::uint64_t Start = FreshMouseTime();
        for (int Tap = 0; Tap < 3; ++Tap)
            Input.Tap(Kind, &Bare.Window, Bare.Middle("Left"), Start + Tap * Quick, 1 + Tap);
        QCOMPARE(Log.Text(),
                 QString("Left down, Left click, Left double, Left down, Left down, Left click"));
    }

    // A finger resting on one control takes no tap on another, whether the
    // platform hands the tap to the window under it or, as it may, to the
    // resting finger's window.
    void EachFingerStaysWithTheControlItPressed_data() {
        QTest::addColumn<QString>("TappedWindow");
        QTest::addColumn<QString>("DeliveredTo");
        QTest::newRow("the other control of the window") << "First"
                                                         << "First";
        QTest::newRow("a control of another window") << "Second"
                                                     << "Second";
        QTest::newRow("a control of another window, handed to the first") << "Second"
                                                                          << "First";
    }
    void EachFingerStaysWithTheControlItPressed() {
        QFETCH(QString, TappedWindow);
        QFETCH(QString, DeliveredTo);
        TRaised Log;
        TBareWindow First(Log, "First", {100, 100}, {"FirstLeft", "FirstRight"});
        TBareWindow Second(Log, "Second", {700, 400}, {"SecondLeft", "SecondRight"});
        QVERIFY(First.Show());
        QVERIFY(Second.Show());
        TBareWindow &Tapped = TappedWindow == "First" ? First : Second;
        QWidget *Delivered = DeliveredTo == "First" ? &First.Window : &Second.Window;
        const QString Target = TappedWindow + "Right";
        std::uint64_t Time = FreshMouseTime();
        Input.Press(TPointerKind::Touch, &First.Window, First.Middle("FirstLeft"), Time, 11);
        Input.Move(TPointerKind::Touch, &First.Window, First.Middle("FirstLeft") + QPoint(2, 1),
                   Time += 16, 11);
        Input.Tap(TPointerKind::Touch, Delivered, Tapped.Middle(Target), Time += 100, 12);
        QCOMPARE(Log.Text(), "FirstLeft down, " + Target + " down, " + Target + " click");
        Input.Release(TPointerKind::Touch, &First.Window, First.Middle("FirstLeft"), Time += 100,
                      11);
        QCOMPARE(Log.Text(),
                 "FirstLeft down, " + Target + " down, " + Target + " click, FirstLeft click");
    }

    // Two pupils, each at a window of their own.
    void TwoFingersOnTwoWindowsEachClickTheirOwn_data() {
        QTest::addColumn<bool>("OneFrame");
        QTest::addColumn<bool>("FirstLiftedFirst");
        QTest::newRow("pressed in one frame") << true << true;
        QTest::newRow("one after the other, the first lifted first") << false << true;
        QTest::newRow("one after the other, the second lifted first") << false << false;
    }
    void TwoFingersOnTwoWindowsEachClickTheirOwn() {
        QFETCH(bool, OneFrame);
        QFETCH(bool, FirstLiftedFirst);
        TRaised Log;
        TBareWindow First(Log, "First", {100, 100}, {"A"});
        TBareWindow Second(Log, "Second", {1500, 600}, {"B"});
        QVERIFY(First.Show());
        QVERIFY(Second.Show());
        const QPoint A = First.Middle("A");
        const QPoint B = Second.Middle("B");
        std::uint64_t Time = FreshMouseTime();
        if (OneFrame) {
            Input.Touch(&First.Window, Time, {{21, TState::Pressed, A}, {22, TState::Pressed, B}});
        } else {
            Input.Press(TPointerKind::Touch, &First.Window, A, Time, 21);
            Input.Press(TPointerKind::Touch, &Second.Window, B, Time += 30, 22);
        }
        if (FirstLiftedFirst) {
            Input.Release(TPointerKind::Touch, &First.Window, A, Time += 50, 21);
            Input.Release(TPointerKind::Touch, &Second.Window, B, Time += 50, 22);
        } else {
            Input.Release(TPointerKind::Touch, &Second.Window, B, Time += 50, 22);
            Input.Release(TPointerKind::Touch, &First.Window, A, Time += 50, 21);
        }
        // Fingers pressed in one frame are pressed in no particular order.
        const QString Lifted = FirstLiftedFirst ? "A click, B click" : "B click, A click";
        if (OneFrame && Log.Text().startsWith("B down"))
            QCOMPARE(Log.Text(), "B down, A down, " + Lifted);
        else
            QCOMPARE(Log.Text(), "A down, B down, " + Lifted);
    }

    // The system takes the touches away (a gesture of its own, a palm): every
    // finger lets go with no click, a window being dragged stays where it was
    // brought, and the same fingers tap again afterwards as new.
    void TouchCancelLetsEveryFingerGoWithNoClick() {
        TRaised Log;
        TBareWindow Bare(Log, "Window", {100, 100}, {"A", "B"});
        TDraggedWindow Dragged(Log, "Dragged", {600, 400});
        QVERIFY(Bare.Show());
        QVERIFY(Dragged.Show());
        const QPoint Grip = Dragged.GripPoint();
        std::uint64_t Time = FreshMouseTime();
        Input.Press(TPointerKind::Touch, &Bare.Window, Bare.Middle("A"), Time, 31);
        Input.Press(TPointerKind::Touch, &Bare.Window, Bare.Middle("B"), Time += 16, 32);
        Input.Press(TPointerKind::Touch, &Dragged.Window, Grip, Time += 16, 33);
        Input.Slide(TPointerKind::Touch, &Dragged.Window, Grip, Grip + QPoint(120, 60), Time, 33);
        Input.CancelTouches(&Bare.Window, Time += 16);
        QCOMPARE(Log.Text(), QString("A down, B down, DraggedGrip down"));
        QCOMPARE(Dragged.Window.pos(), QPoint(720, 460));

        Log.Clear();
        Input.Tap(TPointerKind::Touch, &Bare.Window, Bare.Middle("A"), Time += 1000, 31);
        Input.Tap(TPointerKind::Touch, &Bare.Window, Bare.Middle("B"), Time += 1000, 32);
        QCOMPARE(Log.Text(), QString("A down, A click, B down, B click"));
        // A finger that slides elsewhere moves nothing of the old drag.
        Input.Press(TPointerKind::Touch, &Bare.Window, Bare.Middle("A"), Time += 1000, 34);
        Input.Slide(TPointerKind::Touch, &Bare.Window, Bare.Middle("A"), QPoint(500, 700), Time,
                    34);
        Input.Release(TPointerKind::Touch, &Bare.Window, QPoint(500, 700), Time += 16, 34);
        QCOMPARE(Dragged.Window.pos(), QPoint(720, 460));
    }

    // A finger pressed where no control of ours lies, handed to one of our
    // windows (as a platform hands every finger of a touch screen to the
    // window of its first), presses nothing; the same finger id then taps a
    // control as any new finger does.
    void FingerPressedOutsideOurWindowsPressesNothing_data() {
        QTest::addColumn<bool>("Resting");
        QTest::addColumn<bool>("SlidOntoAControl");
        QTest::newRow("alone") << false << false;
        QTest::newRow("alone, slid onto a control") << false << true;
        QTest::newRow("while a finger rests on a control") << true << false;
        QTest::newRow("while a finger rests on a control, slid onto a control") << true << true;
    }
    void FingerPressedOutsideOurWindowsPressesNothing() {
        QFETCH(bool, Resting);
        QFETCH(bool, SlidOntoAControl);
        TRaised Log;
        TBareWindow Bare(Log, "Window", {100, 100});
        QVERIFY(Bare.Show());
        const QPoint Outside(900, 600);
        std::uint64_t Time = FreshMouseTime();
        if (Resting)
            Input.Press(TPointerKind::Touch, &Bare.Window, Bare.Middle("Right"), Time, 41);
        Input.Press(TPointerKind::Touch, &Bare.Window, Outside, Time += 16, 42);
        const QPoint Lifted = SlidOntoAControl ? Bare.Middle("Left") : Outside;
        Input.Move(TPointerKind::Touch, &Bare.Window, Lifted, Time += 16, 42);
        Input.Release(TPointerKind::Touch, &Bare.Window, Lifted, Time += 16, 42);
        if (Resting)
            Input.Release(TPointerKind::Touch, &Bare.Window, Bare.Middle("Right"), Time += 16, 41);
        const QString RaisedByTheFingers = Log.Text();

        Log.Clear();
        Input.Tap(TPointerKind::Touch, &Bare.Window, Bare.Middle("Left"), Time += 1000, 42);
        QCOMPARE(Log.Text(), QString("Left down, Left click"));
        QCOMPARE(RaisedByTheFingers, Resting ? QString("Right down, Right click") : QString());
    }

    // A control whose press drags its window: the window follows the pointer
    // from where it was grabbed, and stays where it is released.
    void DraggedWindowFollowsThePointerFromWhereItWasGrabbed_data() {
        QTest::addColumn<TPointerKind>("Kind");
        for (TPointerKind Kind : {TPointerKind::Mouse, TPointerKind::Pen, TPointerKind::Touch})
            QTest::newRow(qPrintable(KindName(Kind))) << Kind;
    }
    void DraggedWindowFollowsThePointerFromWhereItWasGrabbed() {
        QFETCH(TPointerKind, Kind);
        TRaised Log;
        TDraggedWindow Dragged(Log, "Dragged", {400, 300});
        QVERIFY(Dragged.Show());
        std::uint64_t Time = FreshMouseTime();
        const QPoint Grip(420, 310);
        Input.Press(Kind, &Dragged.Window, Grip, Time, 51);
        Input.Move(Kind, &Dragged.Window, Grip + QPoint(-30, 20), Time += 16, 51);
        QCOMPARE(Dragged.Window.pos(), QPoint(370, 320));
        Input.Slide(Kind, &Dragged.Window, Grip + QPoint(-30, 20), QPoint(270, 510), Time, 51);
        QCOMPARE(Dragged.Window.pos(), QPoint(250, 500));
        Input.Release(Kind, &Dragged.Window, QPoint(270, 510), Time += 16, 51);
        QCOMPARE(Dragged.Window.pos(), QPoint(250, 500));
        // Moves without a press move nothing.
        if (Kind == TPointerKind::Mouse) {
            Input.Move(TPointerKind::Mouse, &Dragged.Window, QPoint(600, 600), Time += 16, 0,
                       Qt::NoButton);
            QCOMPARE(Dragged.Window.pos(), QPoint(250, 500));
        }
        QVERIFY(Log.Text().startsWith("DraggedGrip down"));
    }

    // A window manager under load may report a place asked for earlier once
    // Qt has been asked for the next: the window is asked again for the
    // pointer's place, once for each motion of the pointer.
    void LateReportOfAnEarlierPlaceIsMendedDuringADrag() {
        TRaised Log;
        TDraggedWindow Dragged(Log, "Dragged", {400, 300});
        QVERIFY(Dragged.Show());
        QWindow *Native = Dragged.Window.windowHandle();
        std::uint64_t Time = FreshMouseTime();
        const QPoint Grip(420, 310);
        Input.Press(TPointerKind::Mouse, &Dragged.Window, Grip, Time, 0);
        Input.Move(TPointerKind::Mouse, &Dragged.Window, Grip + QPoint(40, 30), Time += 16, 0);
        QCOMPARE(Dragged.Window.pos(), QPoint(440, 330));
        const auto ReportedAt = [&](QPoint Place) {
            QWindowSystemInterface::handleGeometryChange<
                QWindowSystemInterface::SynchronousDelivery>(Native,
                                                             QRect(Place, Dragged.Window.size()));
            QCoreApplication::processEvents();
        };
        ReportedAt({400, 300});
        QCOMPARE(Dragged.Window.pos(), QPoint(440, 330));
        // A window manager keeping it there is not asked again until the
        // pointer moves.
        ReportedAt({410, 305});
        QCOMPARE(Dragged.Window.pos(), QPoint(410, 305));
        Input.Move(TPointerKind::Mouse, &Dragged.Window, Grip + QPoint(50, 30), Time += 16, 0);
        QCOMPARE(Dragged.Window.pos(), QPoint(450, 330));
        ReportedAt({410, 305});
        QCOMPARE(Dragged.Window.pos(), QPoint(450, 330));
        Input.Release(TPointerKind::Mouse, &Dragged.Window, Grip + QPoint(50, 30), Time += 16, 0);
        // Once dropped, the window manager has the last word.
        ReportedAt({300, 200});
        QCOMPARE(Dragged.Window.pos(), QPoint(300, 200));
    }

    // A drag moves a window as a caption drag does: the move takes the
    // pointer until it is released, and its release is no click, even where
    // it was pressed.
    void DragEndsWithNoClick_data() {
        QTest::addColumn<TPointerKind>("Kind");
        QTest::addColumn<QPoint>("Travel");
        for (TPointerKind Kind : {TPointerKind::Mouse, TPointerKind::Pen, TPointerKind::Touch}) {
            const QByteArray Name = KindName(Kind).toUtf8();
            QTest::addRow("%s, moved", Name.data()) << Kind << QPoint(200, 100);
            QTest::addRow("%s, released where pressed", Name.data()) << Kind << QPoint(0, 0);
        }
    }
    void DragEndsWithNoClick() {
        QFETCH(TPointerKind, Kind);
        QFETCH(QPoint, Travel);
        TRaised Log;
        TDraggedWindow Dragged(Log, "Dragged", {400, 300});
        QVERIFY(Dragged.Show());
        std::uint64_t Time = FreshMouseTime();
        const QPoint Grip(420, 310);
        Input.Press(Kind, &Dragged.Window, Grip, Time, 52);
        if (!Travel.isNull())
            Input.Slide(Kind, &Dragged.Window, Grip, Grip + Travel, Time, 52);
        Input.Release(Kind, &Dragged.Window, Grip + Travel, Time += 16, 52);
        QCOMPARE(Dragged.Window.pos(), QPoint(400, 300) + Travel);
        QCOMPARE(Log.Text(), QString("DraggedGrip down"));
    }

    void TwoFingersDragTwoWindowsAtOnce() {
        TRaised Log;
        TDraggedWindow Left(Log, "Left", {100, 100});
        TDraggedWindow Right(Log, "Right", {1500, 200});
        QVERIFY(Left.Show());
        QVERIFY(Right.Show());
        std::uint64_t Time = FreshMouseTime();
        Input.Press(TPointerKind::Touch, &Left.Window, QPoint(120, 110), Time, 61);
        Input.Press(TPointerKind::Touch, &Right.Window, QPoint(1520, 210), Time += 8, 62);
        for (int Part = 1; Part <= 5; ++Part) {
            Input.Move(TPointerKind::Touch, &Left.Window, QPoint(120, 110) + QPoint(60, 40) * Part,
                       Time += 16, 61);
            Input.Move(TPointerKind::Touch, &Right.Window,
                       QPoint(1520, 210) + QPoint(-50, 80) * Part, Time += 1, 62);
        }
        Input.Release(TPointerKind::Touch, &Left.Window, QPoint(420, 310), Time += 16, 61);
        Input.Release(TPointerKind::Touch, &Right.Window, QPoint(1270, 610), Time += 16, 62);
        QCOMPARE(Left.Window.pos(), QPoint(400, 300));
        QCOMPARE(Right.Window.pos(), QPoint(1250, 600));
    }

    // The grabbed point follows the pointer as far as a screen shows it: up
    // to the desktop's edges, and not into the area below the laptop that no
    // screen shows. A bare window stays where it is released.
    void GrabbedPointStaysOnTheScreens_data() {
        QTest::addColumn<TPointerKind>("Kind");
        QTest::addColumn<QPoint>("Pointer");
        QTest::addColumn<QPoint>("Placed");
        // The window at 400, 300, grabbed at 420, 310.
        QTest::newRow("onto the board")
            << TPointerKind::Mouse << QPoint(2000, 900) << QPoint(1980, 890);
        QTest::newRow("above the top")
            << TPointerKind::Mouse << QPoint(420, -150) << QPoint(400, -10);
        QTest::newRow("left of the laptop")
            << TPointerKind::Mouse << QPoint(-300, 400) << QPoint(-20, 390);
        QTest::newRow("below the laptop")
            << TPointerKind::Mouse << QPoint(600, 1000) << QPoint(580, 789);
        QTest::newRow("below the laptop, nearer the board")
            << TPointerKind::Mouse << QPoint(1250, 1000) << QPoint(1260, 990);
        QTest::newRow("past the board's right edge")
            << TPointerKind::Mouse << QPoint(3400, 500) << QPoint(3179, 490);
        QTest::newRow("past the board's bottom")
            << TPointerKind::Mouse << QPoint(2000, 1300) << QPoint(1980, 1069);
        QTest::newRow("pen, below the laptop")
            << TPointerKind::Pen << QPoint(600, 1000) << QPoint(580, 789);
        QTest::newRow("finger, below the laptop")
            << TPointerKind::Touch << QPoint(600, 1000) << QPoint(580, 789);
        QTest::newRow("finger, past the board's right edge")
            << TPointerKind::Touch << QPoint(3400, 500) << QPoint(3179, 490);
    }
    void GrabbedPointStaysOnTheScreens() {
        QFETCH(TPointerKind, Kind);
        QFETCH(QPoint, Pointer);
        QFETCH(QPoint, Placed);
        TRaised Log;
        TDraggedWindow Dragged(Log, "Dragged", {400, 300});
        QVERIFY(Dragged.Show());
        std::uint64_t Time = FreshMouseTime();
        Input.Press(Kind, &Dragged.Window, QPoint(420, 310), Time, 71);
        Input.Slide(Kind, &Dragged.Window, QPoint(420, 310), Pointer, Time, 71);
        QCOMPARE(Dragged.Window.pos(), Placed);
        Input.Release(Kind, &Dragged.Window, Pointer, Time += 16, 71);
        QCOMPARE(Dragged.Window.pos(), Placed);
    }

    // A panel window dropped across a screen's edge comes to lie wholly on
    // the screen it was dropped on, the one under the pointer.
    void DroppedPanelLiesWhollyOnTheScreenOfThePointer_data() {
        QTest::addColumn<TPointerKind>("Kind");
        QTest::addColumn<QPoint>("Pointer");
        QTest::addColumn<QPoint>("Placed");
        // The panel, 165 x 95, at 400, 300, grabbed at 420, 310.
        QTest::newRow("wholly on the board")
            << TPointerKind::Mouse << QPoint(2000, 900) << QPoint(1980, 890);
        QTest::newRow("across the laptop's edge, on the board")
            << TPointerKind::Mouse << QPoint(1290, 400) << QPoint(1280, 390);
        QTest::newRow("across the laptop's edge, on the laptop")
            << TPointerKind::Mouse << QPoint(1270, 400) << QPoint(1115, 390);
        QTest::newRow("hanging below the laptop")
            << TPointerKind::Mouse << QPoint(600, 790) << QPoint(580, 705);
        QTest::newRow("past the board's right edge")
            << TPointerKind::Mouse << QPoint(3190, 500) << QPoint(3035, 490);
        QTest::newRow("at the board's bottom")
            << TPointerKind::Mouse << QPoint(2000, 1075) << QPoint(1980, 985);
        QTest::newRow("finger, across the laptop's edge, on the board")
            << TPointerKind::Touch << QPoint(1290, 400) << QPoint(1280, 390);
        QTest::newRow("pen, past the board's right edge")
            << TPointerKind::Pen << QPoint(3190, 500) << QPoint(3035, 490);
    }
    void DroppedPanelLiesWhollyOnTheScreenOfThePointer() {
        QFETCH(TPointerKind, Kind);
        QFETCH(QPoint, Pointer);
        QFETCH(QPoint, Placed);
        TRaised Log;
        TDraggedWindow Panel(Log, "Panel", {400, 300}, TDraggedWindow::PanelOfAForm);
        QVERIFY(Panel.Show());
        std::uint64_t Time = FreshMouseTime();
        Input.Press(Kind, &Panel.Window, QPoint(420, 310), Time, 81);
        Input.Slide(Kind, &Panel.Window, QPoint(420, 310), Pointer, Time, 81);
        QCOMPARE(Panel.Window.pos(), Pointer - QPoint(20, 10));
        Input.Release(Kind, &Panel.Window, Pointer, Time += 16, 81);
        QCOMPARE(Panel.Window.geometry(), QRect(Placed, QSize(165, 95)));
    }

    // A second finger on a dragged panel pinches it: spread, it grows a
    // step, pinched, it shrinks one; lifted, the first finger drags on.
    void SecondFingerOnADraggedPanelPinchesIt() {
        TRaised Log;
        TDraggedWindow Panel(Log, "Panel", {400, 300}, TDraggedWindow::PanelOfAForm);
        QVERIFY(Panel.Show());
        std::uint64_t Time = FreshMouseTime();
        const QPoint Grip(420, 310);
        Input.Press(TPointerKind::Touch, &Panel.Window, Grip, Time, 91);
        Input.Press(TPointerKind::Touch, &Panel.Window, QPoint(500, 360), Time += 50, 92);
        QCOMPARE(Panel.Window.geometry(), QRect(400, 300, 165, 95));
        // The fingers 94 pixels apart, then 211, 328 and 166.
        Input.Move(TPointerKind::Touch, &Panel.Window, QPoint(600, 420), Time += 16, 92);
        QCOMPARE(Panel.Window.size(), QSize(330, 190));
        Input.Move(TPointerKind::Touch, &Panel.Window, QPoint(700, 480), Time += 16, 92);
        QCOMPARE(Panel.Window.size(), QSize(495, 285));
        Input.Move(TPointerKind::Touch, &Panel.Window, QPoint(560, 400), Time += 16, 92);
        QCOMPARE(Panel.Window.size(), QSize(330, 190));
        QVERIFY(Laptop.contains(Panel.Window.geometry()));
        // The grip grows with its panel.
        QCOMPARE(Panel.Grip->size(), QSize(330, 40));

        Input.Release(TPointerKind::Touch, &Panel.Window, QPoint(560, 400), Time += 16, 92);
        const QPoint Before = Panel.Window.pos();
        Input.Slide(TPointerKind::Touch, &Panel.Window, Grip, Grip + QPoint(50, 30), Time, 91);
        QCOMPARE(Panel.Window.pos(), Before + QPoint(50, 30));
        Input.Release(TPointerKind::Touch, &Panel.Window, Grip + QPoint(50, 30), Time += 16, 91);
        QCOMPARE(Panel.Window.size(), QSize(330, 190));
    }

    // A finger that pressed a control which is deleted before the finger
    // lifts ends its drag all the same: the same finger id, a new contact
    // later, moves nothing.
    void FingerOfADeletedControlLeavesNoDragBehind_data() {
        QTest::addColumn<bool>("PressesAControl");
        QTest::newRow("pressed again on a control") << true;
        QTest::newRow("pressed again outside our windows") << false;
    }
    void FingerOfADeletedControlLeavesNoDragBehind() {
        QFETCH(bool, PressesAControl);
        TRaised Log;
        TDraggedWindow Dragged(Log, "Dragged", {400, 300});
        TBareWindow Bare(Log, "Window", {100, 500});
        QVERIFY(Dragged.Show());
        QVERIFY(Bare.Show());
        std::uint64_t Time = FreshMouseTime();
        const QPoint Grip = Dragged.GripPoint();
        Input.Press(TPointerKind::Touch, &Dragged.Window, Grip, Time, 101);
        Input.Slide(TPointerKind::Touch, &Dragged.Window, Grip, Grip + QPoint(40, 20), Time, 101);
        QCOMPARE(Dragged.Window.pos(), QPoint(440, 320));
        delete Dragged.Grip;
        Input.Release(TPointerKind::Touch, &Dragged.Window, Grip + QPoint(40, 20), Time += 16, 101);

        const QPoint Pressed = PressesAControl ? Bare.Middle("Left") : QPoint(900, 100);
        Input.Press(TPointerKind::Touch, &Bare.Window, Pressed, Time += 1000, 101);
        Input.Slide(TPointerKind::Touch, &Bare.Window, Pressed, Pressed + QPoint(150, 90), Time,
                    101);
        Input.Release(TPointerKind::Touch, &Bare.Window, Pressed + QPoint(150, 90), Time += 16,
                      101);
        QCOMPARE(Dragged.Window.pos(), QPoint(440, 320));
    }

    // What a pinch tells its window may end the drag (an error box's own
    // loop delivers the finger's release meanwhile): the call still has all
    // it was given, and the drag ends once.
    void PinchStepMayEndTheDragItReports() {
        QWidget Window;
        Window.setGeometry(400, 300, 165, 95);
        TPointerDrags Drags;
        const TPointer First{nullptr, 111};
        const TPointer Second{nullptr, 112};
        const std::array<int, 8> Given{1, 2, 3, 4, 5, 6, 7, 8};
        std::array<int, 8> Seen{};
        int Drops = 0;
        TDragEnds FirstEnds;
        FirstEnds.Pinched = [Given, &Drags, &Seen, First](int, QPoint) {
            Drags.Cancel(First);
            Seen = Given;
        };
        FirstEnds.Dropped = [&Drops](QPoint) { ++Drops; };
        Drags.Start(&Window, First, QPoint(420, 310), std::move(FirstEnds));
        Drags.Start(&Window, Second, QPoint(500, 360), {});
        Drags.Follow(Second, QPoint(700, 480));
        QCOMPARE(Seen, Given);
        QCOMPARE(Drops, 0);
        // The second finger, left alone, drags on.
        Drags.Follow(Second, QPoint(710, 490));
        QCOMPARE(Window.pos(), QPoint(410, 310));
    }

    // A press by a switch or a screen reader is a press like any other: what
    // it opens belongs to the screen of the control pressed, not to that of
    // the pointer's last press.
    void PressByAssistiveTechnologyIsTheLastPress() {
        TRaised Log;
        TBareWindow OnLaptop(Log, "OnLaptop", {100, 100});
        TBareWindow OnBoard(Log, "OnBoard", {1500, 300});
        QVERIFY(OnLaptop.Show());
        QVERIFY(OnBoard.Show());
        Input.Tap(TPointerKind::Mouse, &OnLaptop.Window, OnLaptop.Middle("Left"), FreshMouseTime());
        QCOMPARE(TPointers::Installed()->LastPressedWindow(), &OnLaptop.Window);
        QAccessibleInterface *Switched =
            QAccessible::queryAccessibleInterface(OnBoard.Control("Right"));
        QVERIFY(Switched && Switched->actionInterface());
        Switched->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Log.Text(), QString("Left down, Left click, Right click"));
        QCOMPARE(TPointers::Installed()->LastPressedWindow(), &OnBoard.Window);
    }

    // What the program knew of a device goes with it: a touch screen
    // unplugged and another plugged in at once (which the allocator may put
    // at the very same address) starts afresh, its first tap on the same spot
    // a click of its own, not the second press of a double click.
    void UnpluggedDeviceTakesItsPressesAlong() {
        TRaised Log;
        TBareWindow Bare(Log, "Window", {100, 100});
        QVERIFY(Bare.Show());
        const QPoint Spot = Bare.Middle("Left");
        const std::uint64_t Start = FreshMouseTime();
        const auto Tap = [&](QPointingDevice *Device, std::uint64_t Time) {
            using TSync = QWindowSystemInterface::SynchronousDelivery;
            QWindow *Window = Bare.Window.windowHandle();
            QWindowSystemInterface::handleTouchEvent<TSync>(
                Window, Time, Device, QList{Finger(1, TState::Pressed, QPointF(Spot))});
            QWindowSystemInterface::handleTouchEvent<TSync>(
                Window, Time + 40, Device, QList{Finger(1, TState::Released, QPointF(Spot))});
        };
        const auto PlugTouchScreen = [] {
            auto *Device = new QPointingDevice(
                QStringLiteral("board"), 4711, QInputDevice::DeviceType::TouchScreen,
                QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
            QWindowSystemInterface::registerInputDevice(Device);
            return Device;
        };
        QPointingDevice *Unplugged = PlugTouchScreen();
        Tap(Unplugged, Start);
        delete Unplugged;
        std::unique_ptr<QPointingDevice> Plugged(PlugTouchScreen());
        Tap(Plugged.get(), Start + Quick);
        QCOMPARE(Log.Text(), QString("Left down, Left click, Left down, Left click"));
    }

private:
    TPointerInput Input;
};

int main(int Argc, char **Argv) {
    // A laptop with a board to its right, of another size.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" VEXO_SOURCE_DIR "/tests/unit/platform/LaptopAndBoard.json");
    QApplication Application(Argc, Argv);
    // What the X11 plugin does: it makes no mouse events from a pen, Qt does.
    QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(false);
    TestPointers Test;
    return QTest::qExec(&Test, Argc, Argv);
}

#include "tst_pointers.moc"
