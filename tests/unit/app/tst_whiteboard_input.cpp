// A whiteboard's input on the real overlay: the mouse, a pen and several
// fingers at once, entered as a platform plugin delivers them (the X11 one
// makes no mouse events of its own from a pen) with times the test chooses.
#include "InjectedTouch.h"
#include "ManualTimeSource.h"
#include "MouseSequence.h"
#include "OverlayLayout.h"
#include "ProgramFixture.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QPointingDevice>
#include <QtGui/QScreen>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

namespace {
using TSync = QWindowSystemInterface::SynchronousDelivery;

enum class TKind { Mouse, Pen, Touch, TouchIdZero };

QPointingDevice *Pen() {
    static QPointingDevice *Device = [] {
        auto *Created = new QPointingDevice(
            QStringLiteral("board pen"), 4242, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        QWindowSystemInterface::registerInputDevice(Created);
        return Created;
    }();
    return Device;
}

// Where a control's point At lies in its window and on the screen.
struct TPlace {
    QWindow *Window;
    QPointF Local;
    QPointF Screen;
};

TPlace PlaceOf(QWidget *Control, QPoint At) {
    QWidget *Window = Control->window();
    return TPlace{Window->windowHandle(), QPointF(Control->mapTo(Window, At)),
                  QPointF(Control->mapToGlobal(At))};
}

TPlace Moved(TPlace Place, QPoint By) {
    return TPlace{Place.Window, Place.Local + By, Place.Screen + By};
}

// Tablet events have no synchronous form: delivered at once all the same.
void PenEvent(QWindow *Window, std::uint64_t Time, const QPointingDevice *Device, QPointF Local,
              QPointF Screen, Qt::MouseButtons Buttons, qreal Pressure, int XTilt, int YTilt,
              qreal TangentialPressure, qreal Rotation, int Z, Qt::KeyboardModifiers Keys) {
    QWindowSystemInterface::handleTabletEvent(Window, Time, Device, Local, Screen, Buttons,
                                              Pressure, XTilt, YTilt, TangentialPressure, Rotation,
                                              Z, Keys);
    QWindowSystemInterface::flushWindowSystemEvents();
}

QMap<int, QWindowSystemInterface::TouchPoint> &FingersDown() {
    static QMap<int, QWindowSystemInterface::TouchPoint> Down;
    return Down;
}

// As a platform plugin does, every touch event lists every finger down, the
// ones that did not move as stationary.
void Touch(const TPlace &Place, int Id, QEventPoint::State State, std::uint64_t Time) {
    auto &Down = FingersDown();
    QList<QWindowSystemInterface::TouchPoint> Points;
    for (auto Other = Down.begin(); Other != Down.end(); ++Other) {
        if (Other.key() == Id)
            continue;
        Other->state = QEventPoint::State::Stationary;
        Points << *Other;
    }
    const QWindowSystemInterface::TouchPoint Point = Finger(Id, State, Place.Screen);
    Points << Point;
    if (State == QEventPoint::State::Released)
        Down.remove(Id);
    else
        Down.insert(Id, Point);
    QWindowSystemInterface::handleTouchEvent<TSync>(Place.Window, Time, TouchScreen(), Points);
}

void CancelTouches(QWindow *Window, std::uint64_t Time) {
    FingersDown().clear();
    QWindowSystemInterface::handleTouchCancelEvent<TSync>(Window, Time, TouchScreen());
}

// One step of a pointer (a press, a move with the button or tip down, a
// release), as the device Kind's platform plugin reports it.
void Step(TKind Kind, QEventPoint::State State, const TPlace &Place, int Id, std::uint64_t Time) {
    const bool Down = State != QEventPoint::State::Released;
    switch (Kind) {
    case TKind::Mouse: {
        const QEvent::Type Type = State == QEventPoint::State::Pressed ? QEvent::MouseButtonPress
                                  : Down                               ? QEvent::MouseMove
                                                                       : QEvent::MouseButtonRelease;
        QWindowSystemInterface::handleMouseEvent<TSync>(
            Place.Window, Time, QPointingDevice::primaryPointingDevice(), Place.Local, Place.Screen,
            Down ? Qt::LeftButton : Qt::NoButton,
            Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Type);
        break;
    }
    case TKind::Pen:
        PenEvent(Place.Window, Time, Pen(), Place.Local, Place.Screen,
                 Down ? Qt::LeftButton : Qt::NoButton, Down ? 0.8 : 0, 0, 0, 0, 0, 0,
                 Qt::NoModifier);
        break;
    case TKind::Touch:
    case TKind::TouchIdZero:
        Touch(Place, Id, State, Time);
        break;
    }
}

void Press(TKind Kind, const TPlace &Place, int Id, std::uint64_t Time) {
    Step(Kind, QEventPoint::State::Pressed, Place, Id, Time);
}

void Move(TKind Kind, const TPlace &Place, int Id, std::uint64_t Time) {
    Step(Kind, QEventPoint::State::Updated, Place, Id, Time);
}

void Release(TKind Kind, const TPlace &Place, int Id, std::uint64_t Time) {
    Step(Kind, QEventPoint::State::Released, Place, Id, Time);
}

void TapAt(TKind Kind, const TPlace &Place, int Id, std::uint64_t Time) {
    Press(Kind, Place, Id, Time);
    Release(Kind, Place, Id, Time + 40);
}

// The middle of a die, and a white or blue part of each panel that is
// neither a picture nor a die (in one-die and separate modes).
QPoint DieCentre() {
    const QSize Die = TOverlayLayout::Stored().Bounds(QStringLiteral("RxDice1")).size();
    return QPoint(Die.width() / 2, Die.height() / 2);
}
constexpr QPoint Panel1Body(20, 60);
constexpr QPoint Panel1Bar(30, 25);
constexpr QPoint Panel2Bar(30, 12);
constexpr QPoint Panel2Body(1, 60);
} // namespace

class TestWhiteboardInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // What the X11 plugin does: it makes no mouse events from a pen, Qt does.
        QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(false);
        fmDe->Show();
        QVERIFY(QTest::qWaitForWindowExposed(fmDe->Panel1));
        QCOMPARE(fmDe->Panel1->childAt(Panel1Body), nullptr);
        QCOMPARE(fmDe->Panel1->childAt(fmDe->Shape1->mapToParent(Panel1Bar)), fmDe->Shape1);
        QCOMPARE(fmDe->Panel2->childAt(fmDe->Shape2->mapToParent(Panel2Bar)), fmDe->Shape2);
        QCOMPARE(fmDe->Panel2->childAt(Panel2Body), nullptr);
    }
    void init() {
        Time = std::make_unique<TManualTimeSource>();
        fmDe->im1dClick(fmDe->im1d);
        // Where FormCreate puts them.
        const QRect Panel1 = TOverlayLayout::Stored().Bounds(QStringLiteral("Panel1"));
        fmDe->Panel1->move(QGuiApplication::primaryScreen()->geometry().width() - Panel1.width(),
                           Panel1.top());
        fmDe->Panel2->move(TOverlayLayout::Stored().Bounds(QStringLiteral("Panel2")).topLeft());
    }
    void cleanup() {
        fmDe->im1dClick(fmDe->im1d);
        Time->Advance(1000);
        Time.reset();
    }

    // Two taps on a die: the second is a double click only when it comes
    // within the double-click time; then the die toggles once, else twice.
    void SecondTapIsADoubleClickOnlyWhenItTrulyIsOne_data() {
        QTest::addColumn<TKind>("Kind");
        QTest::addColumn<int>("SecondId");
        QTest::addColumn<int>("Interval");
        QTest::addColumn<bool>("RollingAfter");
        const int Quick = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2;
        const int Slow = 1000;
        QTest::newRow("mouse, quick") << TKind::Mouse << 0 << Quick << true;
        QTest::newRow("mouse, a second apart") << TKind::Mouse << 0 << Slow << false;
        QTest::newRow("pen, quick") << TKind::Pen << 0 << Quick << true;
        QTest::newRow("pen, a second apart") << TKind::Pen << 0 << Slow << false;
        QTest::newRow("touch with fresh ids, quick") << TKind::Touch << 8 << Quick << true;
        QTest::newRow("touch with fresh ids, a second apart") << TKind::Touch << 8 << Slow << false;
        QTest::newRow("touch numbered 0, quick") << TKind::TouchIdZero << 0 << Quick << true;
        QTest::newRow("touch numbered 0, a second apart")
            << TKind::TouchIdZero << 0 << Slow << false;
    }
    void SecondTapIsADoubleClickOnlyWhenItTrulyIsOne() {
        QFETCH(TKind, Kind);
        QFETCH(int, SecondId);
        QFETCH(int, Interval);
        QFETCH(bool, RollingAfter);
        const TPlace Die = PlaceOf(fmDe->RxDice1, DieCentre());
        const std::uint64_t Start = FreshMouseTime();
        TapAt(Kind, Die, 0, Start);
        QVERIFY(fmDe->RxDice1->Rotate());
        TapAt(Kind, Die, SecondId, Start + std::uint64_t(Interval));
        QCOMPARE(fmDe->RxDice1->Rotate(), RollingAfter);
        // A third tap a second later always acts.
        TapAt(Kind, Die, SecondId + 1, Start + std::uint64_t(Interval) + 1000);
        QCOMPARE(fmDe->RxDice1->Rotate(), !RollingAfter);
    }

    // Two pupils, one at each side of the board.
    void TwoFingersRollTwoDice_data() {
        QTest::addColumn<bool>("Overlapping");
        QTest::newRow("in the same frame") << false;
        QTest::newRow("one pressed while the other is down") << true;
    }
    void TwoFingersRollTwoDice() {
        QFETCH(bool, Overlapping);
        fmDe->im2dsClick(fmDe->im2ds);
        const TPlace Right = PlaceOf(fmDe->RxDice1, DieCentre());
        const TPlace Left = PlaceOf(fmDe->RxDice3, DieCentre());
        const std::uint64_t Start = FreshMouseTime();
        Touch(Right, 1, QEventPoint::State::Pressed, Start);
        Touch(Left, 2, QEventPoint::State::Pressed, Start + (Overlapping ? 30 : 0));
        Touch(Right, 1, QEventPoint::State::Released, Start + 50);
        QVERIFY(fmDe->RxDice1->Rotate());
        Touch(Left, 2, QEventPoint::State::Released, Start + (Overlapping ? 90 : 50));
        QVERIFY(fmDe->RxDice3->Rotate());
        QVERIFY(fmDe->RxDice1->Rotate());
    }

    void TwoPanelsDraggedAtOnce() {
        fmDe->im2dsClick(fmDe->im2ds);
        const QPoint Panel1Start = fmDe->Panel1->pos();
        const QPoint Panel2Start = fmDe->Panel2->pos();
        const TPlace A = PlaceOf(fmDe->Panel1, Panel1Body);
        const TPlace B = PlaceOf(fmDe->Shape2, Panel2Bar);
        const QPoint TravelA(-300, 200);
        const QPoint TravelB(250, 150);
        std::uint64_t Time = FreshMouseTime();
        Touch(A, 11, QEventPoint::State::Pressed, Time);
        Touch(B, 12, QEventPoint::State::Pressed, Time);
        for (int Step = 1; Step <= 5; ++Step) {
            Time += 16;
            Touch(Moved(A, TravelA * Step / 5), 11, QEventPoint::State::Updated, Time);
            Touch(Moved(B, TravelB * Step / 5), 12, QEventPoint::State::Updated, Time);
        }
        Touch(Moved(A, TravelA), 11, QEventPoint::State::Released, Time + 16);
        Touch(Moved(B, TravelB), 12, QEventPoint::State::Released, Time + 16);
        QCOMPARE(fmDe->Panel1->pos(), Panel1Start + TravelA);
        QCOMPARE(fmDe->Panel2->pos(), Panel2Start + TravelB);
        QVERIFY(!fmDe->RxDice1->Rotate());
        QVERIFY(!fmDe->RxDice3->Rotate());
    }

    // A finger resting on a panel blocks no other finger, on either panel.
    void RestingFingerBlocksNoTap() {
        fmDe->im2dsClick(fmDe->im2ds);
        const QPoint Panel1Start = fmDe->Panel1->pos();
        const TPlace Resting = PlaceOf(fmDe->Panel1, Panel1Body);
        std::uint64_t Time = FreshMouseTime();
        Touch(Resting, 21, QEventPoint::State::Pressed, Time);
        TapAt(TKind::Touch, PlaceOf(fmDe->RxDice3, DieCentre()), 22, Time += 100);
        QVERIFY(fmDe->RxDice3->Rotate());
        TapAt(TKind::Touch, PlaceOf(fmDe->RxDice1, DieCentre()), 23, Time += 1000);
        QVERIFY(fmDe->RxDice1->Rotate());
        Touch(Resting, 21, QEventPoint::State::Released, Time += 100);
        QCOMPARE(fmDe->Panel1->pos(), Panel1Start);
    }

    // The system takes a finger away (a gesture of its own, a palm): the panel
    // stays where the drag had brought it.
    void CancelledTouchEndsItsDragWhereItIs() {
        const QPoint Start = fmDe->Panel1->pos();
        const TPlace Grip = PlaceOf(fmDe->Shape1, Panel1Bar);
        std::uint64_t Time = FreshMouseTime();
        Touch(Grip, 31, QEventPoint::State::Pressed, Time);
        Touch(Moved(Grip, {-120, 40}), 31, QEventPoint::State::Updated, Time += 16);
        CancelTouches(Grip.Window, Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-120, 40));
        // A new finger elsewhere moves nothing of the old drag.
        TapAt(TKind::Touch, PlaceOf(fmDe->RxDice1, DieCentre()), 32, Time += 100);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-120, 40));
        QVERIFY(fmDe->RxDice1->Rotate());
    }

    // The pen drags as the mouse does, from where it grabbed the panel; the
    // grabbed point stays on the screen.
    void PenAndMouseDragAPanel_data() {
        QTest::addColumn<TKind>("Kind");
        QTest::newRow("pen") << TKind::Pen;
        QTest::newRow("mouse") << TKind::Mouse;
    }
    void PenAndMouseDragAPanel() {
        QFETCH(TKind, Kind);
        const QPoint Start = fmDe->Panel1->pos();
        const TPlace Grip = PlaceOf(fmDe->Shape1, Panel1Bar);
        std::uint64_t Time = FreshMouseTime();
        Press(Kind, Grip, 0, Time);
        Move(Kind, Moved(Grip, {-200, 100}), 0, Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-200, 100));
        // Past the top edge: the panel goes only as far as the pointer stays on it.
        const int Above = int(Grip.Screen.y()) + 100 + 50;
        Move(Kind, Moved(Grip, {-200, -Above}), 0, Time += 16);
        QCOMPARE(fmDe->Panel1->pos().y(), Start.y() - int(Grip.Screen.y()));
        Release(Kind, Moved(Grip, {-200, 100}), 0, Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-200, 100));
        QVERIFY(!fmDe->RxDice1->Rotate());
    }

    // A panel moves when it is dragged by its body or its grip bar, and only
    // then: a press on a die or a picture drags nothing, whatever follows.
    void OnlyBodiesAndGripBarsDragAPanel_data() {
        QTest::addColumn<QString>("Pressed");
        QTest::addColumn<QPoint>("At");
        QTest::addColumn<TKind>("Kind");
        QTest::addColumn<QString>("Dragged");
        QTest::newRow("Panel1's body") << "Panel1" << Panel1Body << TKind::Mouse << "Panel1";
        QTest::newRow("Panel1's grip bar") << "Shape1" << Panel1Bar << TKind::Mouse << "Panel1";
        QTest::newRow("Panel2's body") << "Panel2" << Panel2Body << TKind::Mouse << "Panel2";
        QTest::newRow("Panel2's grip bar") << "Shape2" << Panel2Bar << TKind::Touch << "Panel2";
        QTest::newRow("Panel1's die") << "RxDice1" << DieCentre() << TKind::Mouse << "";
        QTest::newRow("Panel1's die, a finger") << "RxDice1" << DieCentre() << TKind::Touch << "";
        QTest::newRow("Panel2's die, the pen") << "RxDice3" << DieCentre() << TKind::Pen << "";
        for (const char *Picture : {"im2ds", "im2de", "im1d", "imHelp"})
            QTest::newRow(Picture) << Picture << QPoint(10, 10) << TKind::Mouse << "";
    }
    void OnlyBodiesAndGripBarsDragAPanel() {
        QFETCH(QString, Pressed);
        QFETCH(QPoint, At);
        QFETCH(TKind, Kind);
        QFETCH(QString, Dragged);
        fmDe->im2dsClick(fmDe->im2ds);
        const QPoint Panel1Start = fmDe->Panel1->pos();
        const QPoint Panel2Start = fmDe->Panel2->pos();
        QWidget *Control = OverlayControl(Pressed);
        const TPlace Grabbed = PlaceOf(Control, At);
        // Towards the middle of the screen, from either panel.
        const QPoint Travel(Control->window() == fmDe->Panel2 ? 150 : -150, 120);
        std::uint64_t Time = FreshMouseTime();
        Press(Kind, Grabbed, 41, Time);
        for (int Part = 1; Part <= 5; ++Part)
            Move(Kind, Moved(Grabbed, Travel * Part / 5), 41, Time += 16);
        Release(Kind, Moved(Grabbed, Travel), 41, Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Panel1Start + (Dragged == "Panel1" ? Travel : QPoint()));
        QCOMPARE(fmDe->Panel2->pos(), Panel2Start + (Dragged == "Panel2" ? Travel : QPoint()));
        // Released away from where it was pressed, the press clicked nothing.
        QVERIFY(!fmDe->RxDice1->Rotate());
        QVERIFY(!fmDe->RxDice3->Rotate());
        QVERIFY(fmDe->Panel2->Visible());
        QVERIFY(!FormPropos->isVisible());
    }

private:
    std::unique_ptr<TManualTimeSource> Time;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestWhiteboardInput>(Argc, Argv);
}

#include "tst_whiteboard_input.moc"
