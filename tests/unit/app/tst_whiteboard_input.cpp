// A whiteboard's input on the real overlay: the mouse, a pen and several
// fingers at once, entered as a platform plugin delivers them (the X11 one
// makes no mouse events of its own from a pen) with times the test chooses.
#include "ManualTimeSource.h"
#include "MouseSequence.h"
#include "OverlayLayout.h"
#include "PointerInput.h"
#include "ProgramClock.h"
#include "ProgramFixture.h"

#include <QtGui/QScreen>
#include <QtGui/QStyleHints>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

namespace {
using OverlayLayout::Stored;

// Where a control's point At lies on the screen, and the window it is in.
struct TPlace {
    QWidget *Window;
    QPoint Screen;
};

TPlace PlaceOf(QWidget *Control, QPoint At) {
    return TPlace{Control->window(), Control->mapToGlobal(At)};
}

// The middle of a die, and a white or blue part of each panel that is
// neither a picture nor a die (in one-die and separate modes).
QPoint DieCentre() {
    const QSize Die = Stored("RxDice1").size();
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
        ShowOverlay();
        QCOMPARE(fmDe->Panel1->childAt(Panel1Body), nullptr);
        QCOMPARE(fmDe->Panel1->childAt(fmDe->Shape1->mapToParent(Panel1Bar)), fmDe->Shape1);
        QCOMPARE(fmDe->Panel2->childAt(fmDe->Shape2->mapToParent(Panel2Bar)), fmDe->Shape2);
        QCOMPARE(fmDe->Panel2->childAt(Panel2Body), nullptr);
    }
    void init() {
        Time = std::make_unique<TManualTimeSource>();
        fmDe->im1dClick(fmDe->im1d);
        // Where FormCreate puts them.
        const QRect Panel1 = Stored("Panel1");
        fmDe->Panel1->move(QGuiApplication::primaryScreen()->geometry().width() - Panel1.width(),
                           Panel1.top());
        fmDe->Panel2->move(Stored("Panel2").topLeft());
    }
    void cleanup() { StopEveryDie(Time); }

    // Two taps on a die: the second is a double click only when it comes
    // within the double-click time; then the die toggles once, else twice.
    void SecondTapIsADoubleClickOnlyWhenItTrulyIsOne_data() {
        QTest::addColumn<TPointerKind>("Kind");
        QTest::addColumn<int>("SecondId");
        QTest::addColumn<int>("Interval");
        QTest::addColumn<bool>("RollingAfter");
        const int Quick = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2;
        const int Slow = 1000;
        QTest::newRow("mouse, quick") << TPointerKind::Mouse << 0 << Quick << true;
        QTest::newRow("mouse, a second apart") << TPointerKind::Mouse << 0 << Slow << false;
        QTest::newRow("pen, quick") << TPointerKind::Pen << 0 << Quick << true;
        QTest::newRow("pen, a second apart") << TPointerKind::Pen << 0 << Slow << false;
        QTest::newRow("touch with fresh ids, quick") << TPointerKind::Touch << 8 << Quick << true;
        QTest::newRow("touch with fresh ids, a second apart")
            << TPointerKind::Touch << 8 << Slow << false;
        QTest::newRow("touch numbered 0, quick") << TPointerKind::Touch << 0 << Quick << true;
        QTest::newRow("touch numbered 0, a second apart")
            << TPointerKind::Touch << 0 << Slow << false;
    }
    void SecondTapIsADoubleClickOnlyWhenItTrulyIsOne() {
        QFETCH(TPointerKind, Kind);
        QFETCH(int, SecondId);
        QFETCH(int, Interval);
        QFETCH(bool, RollingAfter);
        const TPlace Die = PlaceOf(fmDe->RxDice1, DieCentre());
        const std::uint64_t Start = FreshMouseTime();
        Input.Tap(Kind, Die.Window, Die.Screen, Start, 0);
        QVERIFY(fmDe->RxDice1->Rotate());
        Input.Tap(Kind, Die.Window, Die.Screen, Start + std::uint64_t(Interval), SecondId);
        QCOMPARE(fmDe->RxDice1->Rotate(), RollingAfter);
        // A third tap a second later always acts.
        Input.Tap(Kind, Die.Window, Die.Screen, Start + std::uint64_t(Interval) + 1000,
                  SecondId + 1);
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
        Input.Press(TPointerKind::Touch, Right.Window, Right.Screen, Start, 1);
        Input.Press(TPointerKind::Touch, Left.Window, Left.Screen, Start + (Overlapping ? 30 : 0),
                    2);
        Input.Release(TPointerKind::Touch, Right.Window, Right.Screen, Start + 50, 1);
        QVERIFY(fmDe->RxDice1->Rotate());
        Input.Release(TPointerKind::Touch, Left.Window, Left.Screen,
                      Start + (Overlapping ? 90 : 50), 2);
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
        Input.Press(TPointerKind::Touch, A.Window, A.Screen, Time, 11);
        Input.Press(TPointerKind::Touch, B.Window, B.Screen, Time, 12);
        for (int Step = 1; Step <= 5; ++Step) {
            Time += 16;
            Input.Move(TPointerKind::Touch, A.Window, A.Screen + TravelA * Step / 5, Time, 11);
            Input.Move(TPointerKind::Touch, B.Window, B.Screen + TravelB * Step / 5, Time, 12);
        }
        Input.Release(TPointerKind::Touch, A.Window, A.Screen + TravelA, Time + 16, 11);
        Input.Release(TPointerKind::Touch, B.Window, B.Screen + TravelB, Time + 16, 12);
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
        Input.Press(TPointerKind::Touch, Resting.Window, Resting.Screen, Time, 21);
        const TPlace Third = PlaceOf(fmDe->RxDice3, DieCentre());
        Input.Tap(TPointerKind::Touch, Third.Window, Third.Screen, Time += 100, 22);
        QVERIFY(fmDe->RxDice3->Rotate());
        const TPlace First = PlaceOf(fmDe->RxDice1, DieCentre());
        Input.Tap(TPointerKind::Touch, First.Window, First.Screen, Time += 1000, 23);
        QVERIFY(fmDe->RxDice1->Rotate());
        Input.Release(TPointerKind::Touch, Resting.Window, Resting.Screen, Time += 100, 21);
        QCOMPARE(fmDe->Panel1->pos(), Panel1Start);
    }

    // The system takes a finger away (a gesture of its own, a palm): the panel
    // stays where the drag had brought it.
    void CancelledTouchEndsItsDragWhereItIs() {
        const QPoint Start = fmDe->Panel1->pos();
        const TPlace Grip = PlaceOf(fmDe->Shape1, Panel1Bar);
        std::uint64_t Time = FreshMouseTime();
        Input.Press(TPointerKind::Touch, Grip.Window, Grip.Screen, Time, 31);
        Input.Move(TPointerKind::Touch, Grip.Window, Grip.Screen + QPoint(-120, 40), Time += 16,
                   31);
        Input.CancelTouches(Grip.Window, Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-120, 40));
        // A new finger elsewhere moves nothing of the old drag.
        const TPlace Die = PlaceOf(fmDe->RxDice1, DieCentre());
        Input.Tap(TPointerKind::Touch, Die.Window, Die.Screen, Time += 100, 32);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-120, 40));
        QVERIFY(fmDe->RxDice1->Rotate());
    }

    // The pen drags as the mouse does, from where it grabbed the panel; the
    // grabbed point stays on the screen.
    void PenAndMouseDragAPanel_data() {
        QTest::addColumn<TPointerKind>("Kind");
        QTest::newRow("pen") << TPointerKind::Pen;
        QTest::newRow("mouse") << TPointerKind::Mouse;
    }
    void PenAndMouseDragAPanel() {
        QFETCH(TPointerKind, Kind);
        const QPoint Start = fmDe->Panel1->pos();
        const TPlace Grip = PlaceOf(fmDe->Shape1, Panel1Bar);
        std::uint64_t Time = FreshMouseTime();
        Input.Press(Kind, Grip.Window, Grip.Screen, Time);
        Input.Move(Kind, Grip.Window, Grip.Screen + QPoint(-200, 100), Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-200, 100));
        // Past the top edge: the panel goes only as far as the pointer stays on it.
        const int Above = Grip.Screen.y() + 100 + 50;
        Input.Move(Kind, Grip.Window, Grip.Screen + QPoint(-200, -Above), Time += 16);
        QCOMPARE(fmDe->Panel1->pos().y(), Start.y() - Grip.Screen.y());
        Input.Release(Kind, Grip.Window, Grip.Screen + QPoint(-200, 100), Time += 16);
        QCOMPARE(fmDe->Panel1->pos(), Start + QPoint(-200, 100));
        QVERIFY(!fmDe->RxDice1->Rotate());
    }

    // A panel moves when it is dragged by its body or its grip bar, and only
    // then: a press on a die or a picture drags nothing, whatever follows.
    void OnlyBodiesAndGripBarsDragAPanel_data() {
        QTest::addColumn<QString>("Pressed");
        QTest::addColumn<QPoint>("At");
        QTest::addColumn<TPointerKind>("Kind");
        QTest::addColumn<QString>("Dragged");
        QTest::newRow("Panel1's body") << "Panel1" << Panel1Body << TPointerKind::Mouse << "Panel1";
        QTest::newRow("Panel1's grip bar")
            << "Shape1" << Panel1Bar << TPointerKind::Mouse << "Panel1";
        QTest::newRow("Panel2's body") << "Panel2" << Panel2Body << TPointerKind::Mouse << "Panel2";
        QTest::newRow("Panel2's grip bar")
            << "Shape2" << Panel2Bar << TPointerKind::Touch << "Panel2";
        QTest::newRow("Panel1's die") << "RxDice1" << DieCentre() << TPointerKind::Mouse << "";
        QTest::newRow("Panel1's die, a finger")
            << "RxDice1" << DieCentre() << TPointerKind::Touch << "";
        QTest::newRow("Panel2's die, the pen")
            << "RxDice3" << DieCentre() << TPointerKind::Pen << "";
        for (const char *Picture : {"im2ds", "im2de", "im1d", "imHelp"})
            QTest::newRow(Picture) << Picture << QPoint(10, 10) << TPointerKind::Mouse << "";
    }
    void OnlyBodiesAndGripBarsDragAPanel() {
        QFETCH(QString, Pressed);
        QFETCH(QPoint, At);
        QFETCH(TPointerKind, Kind);
        QFETCH(QString, Dragged);
        fmDe->im2dsClick(fmDe->im2ds);
        const QPoint Panel1Start = fmDe->Panel1->pos();
        const QPoint Panel2Start = fmDe->Panel2->pos();
        QWidget *Control = OverlayControl(Pressed);
        const TPlace Grabbed = PlaceOf(Control, At);
        // Towards the middle of the screen, from either panel.
        const QPoint Travel(Control->window() == fmDe->Panel2 ? 150 : -150, 120);
        std::uint64_t Time = FreshMouseTime();
        Input.Press(Kind, Grabbed.Window, Grabbed.Screen, Time, 41);
        Input.Slide(Kind, Grabbed.Window, Grabbed.Screen, Grabbed.Screen + Travel, Time, 41);
        Input.Release(Kind, Grabbed.Window, Grabbed.Screen + Travel, Time += 16, 41);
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
    TPointerInput Input;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestWhiteboardInput>(Argc, Argv);
}

#include "tst_whiteboard_input.moc"
