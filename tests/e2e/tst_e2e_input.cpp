// What the user's pointer does on the overlay: clicks beside the panels reach
// the window beneath and taps on them leave the focus where it is, the
// panels' windows follow a drag, the mode pictures rearrange the dice and
// show or hide Panel2's window, and a tap on a die sets it rolling and stops
// it.
#include "Overlay.h"
#include "Poll.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>

#include <memory>

namespace {
QString ClickLine(QPoint At) {
    return QStringLiteral("click %1 %2").arg(At.x()).arg(At.y());
}

// The die's picture, for comparing what it shows from one moment to the next.
QImage DieArea(const TOverlayRun &Run, QPoint DieTopLeft) {
    return Run.Screen().copy(QRect(DieTopLeft, Layout::DieSize));
}

// Whether the die shows the same picture throughout Milliseconds.
bool StaysStill(const TOverlayRun &Run, QPoint DieTopLeft, int Milliseconds) {
    const QImage First = DieArea(Run, DieTopLeft);
    QElapsedTimer Watch;
    Watch.start();
    while (Watch.elapsed() < Milliseconds) {
        QTest::qWait(40);
        if (DieArea(Run, DieTopLeft) != First)
            return false;
    }
    return true;
}
} // namespace

class TestInput : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    void cleanup() { EndRun(Run); }

    void ClicksPassThroughExceptOnThePanel_data() {
        QTest::addColumn<bool>("BeneathFirst");
        QTest::newRow("window beneath mapped before the overlay") << true;
        QTest::newRow("window beneath mapped after the overlay") << false;
    }

    void ClicksPassThroughExceptOnThePanel() {
        QFETCH(bool, BeneathFirst);
        Run = std::make_unique<TOverlayRun>();
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        const QSize Size = X.ScreenSize();
        // Large but not the whole screen: openbox lifts a focused undecorated
        // window that fills the screen above every other, as a full-screen one.
        TWindowBeneath Beneath(X);
        const QPoint Outside(Size.width() / 2, Size.height() / 2);
        std::optional<TXSession::TWindow> BeneathWindow;
        const auto MapBeneath = [&] {
            BeneathWindow = Beneath.Open();
            QVERIFY(BeneathWindow);
            QVERIFY(WaitFor([&] { return Run->Screen().pixel(Outside) == RecorderGreen; }));
            QVERIFY(X.Run(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                           QString::number(*BeneathWindow)}));
        };
        if (BeneathFirst)
            MapBeneath();
        QVERIFY(Run->Start());
        if (!BeneathFirst)
            MapBeneath();
        if (QTest::currentTestFailed())
            return;

        // A click beside Panel1 reaches the window beneath, which repaints
        // itself all over, raised by the window manager: Panel1 stays in front
        // of it.
        QVERIFY(X.Click(Outside));
        QCOMPARE(Beneath.ReadLine(ReactionDeadlineMs).value_or(QString()), ClickLine(Outside));
        QVERIFY(WaitFor([&] { return Run->Screen().pixel(Outside) == RecorderYellow; }));
        QVERIFY(Panel1ShownAt(Run->Screen(), Run->Panel1Start()));
        const QList<TXSession::TWindow> Stack = X.StackingOrder();
        QVERIFY(Stack.indexOf(Run->Panel1) > Stack.indexOf(*BeneathWindow));
        QCOMPARE(X.ActiveWindow(), *BeneathWindow);

        // A click on Panel1's white body stays with the overlay, and the
        // focus with the window beneath: the next click it hears of is the
        // one after it.
        QVERIFY(X.Click(Run->Panel1Start() + QPoint(5, 60)));
        QVERIFY(X.Click(Run->Panel1Start() + Layout::PictureCentre("im1d")));
        const QPoint Elsewhere(Size.width() / 4, Size.height() * 3 / 4);
        QVERIFY(X.Click(Elsewhere));
        QCOMPARE(Beneath.ReadLine(ReactionDeadlineMs).value_or(QString()), ClickLine(Elsewhere));
        QVERIFY(Panel1ShownAt(Run->Screen(), Run->Panel1Start()));
        QCOMPARE(X.ActiveWindow(), *BeneathWindow);
    }

    void DragMovesPanel1_data() {
        QTest::addColumn<QPoint>("Grab");
        QTest::addColumn<int>("Button");
        QTest::newRow("white body, left button") << QPoint(5, 60) << 1;
        QTest::newRow("grip bar under the pictures") << QPoint(30, 25) << 1;
        QTest::newRow("grip bar between two pictures") << QPoint(46, 12) << 1;
        QTest::newRow("white body, right button") << QPoint(160, 80) << 3;
    }

    void DragMovesPanel1() {
        QFETCH(QPoint, Grab);
        QFETCH(int, Button);
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const QPoint Start = Run->Panel1Start();
        const QPoint Target(400, 300);
        QVERIFY(Run->Session.Drag(Start + Grab, Target + Grab, 5, Button, [&](QPoint Pointer) {
            return Panel1ShownAt(Run->Screen(), Pointer - Grab);
        }));
        const QRect Moved(Target, Layout::Panel1Size);
        QVERIFY(WaitFor([&] { return Run->Session.Geometry(Run->Panel1) == Moved; }));
        const QImage Screen = Run->Screen();
        QVERIFY(Panel1ShownAt(Screen, Target));
        QVERIFY(Shows(Screen, Target + Layout::LoneDie, DieImage(1)));
        QVERIFY(!Panel1ShownAt(Screen, Start));
    }

    void DragFromAPictureOrADieLeavesPanel1_data() {
        QTest::addColumn<QPoint>("Grab");
        QTest::newRow("die") << QPoint(83, 60);
        QTest::newRow("picture im1d") << QPoint(103, 13);
    }

    void DragFromAPictureOrADieLeavesPanel1() {
        QFETCH(QPoint, Grab);
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const QPoint Start = Run->Panel1Start();
        QVERIFY(
            Run->Session.Drag(Start + Grab, QPoint(300, 400), 5, 1, [](QPoint) { return true; }));
        // The mode change shows that the program has handled the drag before it.
        QVERIFY(Run->TapPicture("im2de"));
        QVERIFY(
            WaitFor([&] { return FaceShown(Run->Screen(), Start + Layout::RightOfTwoDice) == 1; }));
        QVERIFY(Panel1ShownAt(Run->Screen(), Start));
        QCOMPARE(Run->Session.Geometry(Run->Panel1), QRect(Start, Layout::Panel1Size));
    }

    void ModePicturesArrangeDiceAndPanels() {
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const TXSession &X = Run->Session;
        const QPoint P1 = Run->Panel1Start();
        const QRect Panel1(P1, Layout::Panel1Size);
        const auto BodyWhite = [&](const QImage &Screen, int FromX, int ToX) {
            for (int Y = Layout::GripBarHeight; Y < Layout::Panel1Size.height() - 1; ++Y)
                for (int X0 = FromX; X0 <= ToX; ++X0)
                    if (Screen.pixel(P1 + QPoint(X0, Y)) != 0xFFFFFFFF)
                        return false;
            return true;
        };
        // Panel2's window while it is shown, and where.
        const auto Panel2At = [&](QPoint TopLeft) {
            return WaitFor([&] {
                const auto Panel2 = Run->Panel2();
                return Panel2 && X.Geometry(*Panel2) == QRect(TopLeft, Layout::Panel2Size);
            });
        };
        const auto OnlyPanel1 = [&] {
            return WaitFor([&] {
                return X.ViewableWindowsOf(Run->Vexo.Pid()) ==
                       QList<TXSession::TWindow>{Run->Panel1};
            });
        };

        // Two dice side by side, 11 pixels apart.
        QVERIFY(Run->TapPicture("im2de"));
        QVERIFY(WaitFor([&] {
            const QImage Screen = Run->Screen();
            return FaceShown(Screen, P1 + Layout::LeftOfTwoDice) == 1 &&
                   FaceShown(Screen, P1 + Layout::RightOfTwoDice) == 1 &&
                   BodyWhite(Screen, 1, 10) && BodyWhite(Screen, 77, 87) &&
                   BodyWhite(Screen, 154, 163);
        }));
        QVERIFY(OnlyPanel1());
        QCOMPARE(X.Geometry(Run->Panel1), Panel1);

        // Separate dice: Panel2 in a window of its own at the top-left
        // corner, one die in Panel1.
        QVERIFY(Run->TapPicture("im2ds"));
        QVERIFY(WaitFor([&] {
            const QImage Screen = Run->Screen();
            return Panel2ShownAt(Screen, Layout::Panel2Start) &&
                   FaceShown(Screen, P1 + Layout::LoneDie) == 1 && BodyWhite(Screen, 1, 49) &&
                   BodyWhite(Screen, 116, 163);
        }));
        QVERIFY(Panel2At(Layout::Panel2Start));
        const TXSession::TWindow Panel2 = *Run->Panel2();
        QCOMPARE(X.ViewableWindowsOf(Run->Vexo.Pid()).size(), 2);
        QCOMPARE(X.Geometry(Run->Panel1), Panel1);
        // It belongs to Panel1's window: no taskbar entry of its own, and like
        // Panel1 always on top, never taking the keyboard, all of it taking
        // taps.
        QCOMPARE(X.TransientFor(Panel2), std::optional<TXSession::TWindow>(Run->Panel1));
        const QStringList State = X.AtomsOf(Panel2, "_NET_WM_STATE");
        QVERIFY2(State.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")) &&
                     State.contains(QLatin1String("_NET_WM_STATE_ABOVE")),
                 qPrintable(State.join(' ')));
        QCOMPARE(X.WantsInput(Panel2), std::optional<bool>(false));
        QCOMPARE(X.FrameGeometry(Panel2), QRect(Layout::Panel2Start, Layout::Panel2Size));
        QCOMPARE(X.InputShape(Panel2), QRegion(QRect(Layout::Panel2Start, Layout::Panel2Size)));

        // Panel2 dragged by its grip bar, then hidden and shown again: it
        // comes back where it was left.
        const QPoint Grab(36, 13);
        const QPoint Left(300, 400);
        QVERIFY(X.Drag(Layout::Panel2Start + Grab, Left + Grab, 4, 1, [&](QPoint Pointer) {
            return Panel2ShownAt(Run->Screen(), Pointer - Grab);
        }));
        QVERIFY(Panel2At(Left));
        QCOMPARE(X.Geometry(Run->Panel1), Panel1);

        QVERIFY(Run->TapPicture("im1d"));
        QVERIFY(OnlyPanel1());
        QVERIFY(WaitFor([&] { return !Panel2ShownAt(Run->Screen(), Left); }));
        QCOMPARE(FaceShown(Run->Screen(), P1 + Layout::LoneDie), 1);

        QVERIFY(Run->TapPicture("im2ds"));
        QVERIFY(Panel2At(Left));
        QVERIFY(WaitFor([&] { return Panel2ShownAt(Run->Screen(), Left); }));
    }

    // A double tap is one tap: it starts the die, and the second press of it
    // does not stop it again.
    void TapOnADieRollsItAndALaterTapStopsIt_data() {
        QTest::addColumn<int>("Presses");
        QTest::newRow("single tap") << 1;
        QTest::newRow("double tap") << 2;
    }

    void TapOnADieRollsItAndALaterTapStopsIt() {
        QFETCH(int, Presses);
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const QPoint Die = Run->Panel1Start() + Layout::LoneDie;
        const QPoint DieCentre = Die + QPoint(33, 33);

        QVERIFY(Run->Session.Input({QStringLiteral("mousemove"), QString::number(DieCentre.x()),
                                    QString::number(DieCentre.y()), QStringLiteral("click"),
                                    QStringLiteral("--repeat"), QString::number(Presses),
                                    QStringLiteral("--delay"), QStringLiteral("80"),
                                    QStringLiteral("1")}));
        // Rolling, watched for a second as a user would before tapping again
        // (a quicker second tap would make a double tap): the face keeps
        // changing, and every picture on the way is one of the six faces.
        QString Why;
        QVERIFY2(WatchRolling([&] { return Run->Screen(); }, Die, Why), qPrintable(Why));

        QVERIFY(Run->Session.Click(DieCentre));
        QVERIFY2(WaitFor([&] { return StaysStill(*Run, Die, 300); }), "the die does not stop");
        QVERIFY(StaysStill(*Run, Die, 1000));
        QVERIFY(FaceShown(Run->Screen(), Die) != 0);
    }
};

QTEST_GUILESS_MAIN(TestInput)
#include "tst_e2e_input.moc"
