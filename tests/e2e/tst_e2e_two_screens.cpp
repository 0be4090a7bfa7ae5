// The teacher's laptop driving the classroom's board as a second screen, on
// Xorg's dummy driver: the laptop 1280x800 (DUMMY0), the board 1920x1080
// (DUMMY1) beside it. A panel goes from one to the other and zooms there,
// comes back when the board is unplugged, and starts on the primary one
// wherever that is on the desktop.
#include "LaptopAndBoard.h"
#include "Overlay.h"
#include "Poll.h"

#include <QtTest/QTest>

#include <algorithm>
#include <memory>

#include <unistd.h>

namespace {
// The grip bars, between Panel1's pictures im2ds and im2de and in the middle
// of Panel2's.
const QPoint Panel1Grip(46, 12);
const QPoint Panel2Grip(36, 13);

// What happens to Panel2 once it is shown again.
enum TNext { Dragged, Zoomed, LaptopLowered, BoardBackThenPrimary };
} // namespace

class TestTwoScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

    // Starts the program on two screens and shows Panel2 (separate dice):
    // false, with the test failed, when either does not come up.
    bool StartWithBothPanels(TSessionSetup Setup, TXSession::TWindow &Panel2) {
        Run = std::make_unique<TOverlayRun>(std::move(Setup));
        const TXSession &X = Run->Session;
        [&] {
            QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
            QVERIFY(Run->Start());
            QVERIFY(Run->TapPicture("im2ds"));
            QVERIFY(WaitFor([&] { return Run->Panel2().has_value(); }));
            Panel2 = *Run->Panel2();
            QVERIFY(WaitFor([&] { return Panel2ShownAt(Run->Screen(), Layout::Panel2Start); }));
        }();
        return !QTest::currentTestFailed();
    }

    // Drags the panel in Window by Grab (a point of it at zoom 1) so that its
    // top-left corner is dropped at To; the panel follows the pointer all the
    // way. False, with the test failed, when it is not where it was dropped.
    bool DragPanel(TXSession::TWindow Window, QPoint Grab, QPoint To, const char *Name) {
        const TXSession &X = Run->Session;
        const QRect Before = X.Geometry(Window);
        const bool Followed = X.Drag(Before.topLeft() + Grab, To + Grab, 6, 1, [&](QPoint Pointer) {
            return X.Geometry(Window).topLeft() == Pointer - Grab;
        });
        const QRect Dropped(To, Before.size());
        [&] {
            QVERIFY2(WaitFor([&] { return X.Geometry(Window) == Dropped; }),
                     qPrintable(QStringLiteral("%1's window is %2 after a drop at %3")
                                    .arg(QLatin1String(Name), Describe(X.Geometry(Window)),
                                         Describe(Dropped))));
            QVERIFY2(Followed, "the panel does not follow the pointer all the way");
        }();
        return !QTest::currentTestFailed();
    }

private slots:
    void init() {
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
    }

    void cleanup() { EndRun(Run); }

    void DragFromTheLaptopLandsOnTheBoardAndZoomsThere_data() {
        QTest::addColumn<bool>("SeparateDice");
        QTest::addColumn<QPoint>("Drop");
        // Near the board's bottom-right corner, where the zoomed panel has to
        // give way to stay on it.
        QTest::newRow("Panel1") << false << QPoint(2900, 700);
        QTest::newRow("Panel2, in separate-dice mode") << true << QPoint(3000, 900);
    }

    void DragFromTheLaptopLandsOnTheBoardAndZoomsThere() {
        QFETCH(bool, SeparateDice);
        QFETCH(QPoint, Drop);
        TXSession::TWindow Panel2 = 0;
        if (SeparateDice) {
            if (!StartWithBothPanels(LaptopAndBoard(), Panel2))
                return;
        } else {
            Run = std::make_unique<TOverlayRun>(LaptopAndBoard());
            QVERIFY2(Run->Session.StartError().isEmpty(), qPrintable(Run->Session.StartError()));
            QVERIFY(Run->Start());
        }
        const TXSession &X = Run->Session;
        QCOMPARE(Run->Panel1Start(), QPoint(Laptop.right() + 1 - Layout::Panel1Size.width(), 3));
        const TXSession::TWindow Panel = SeparateDice ? Panel2 : Run->Panel1;
        const QPoint Grip = SeparateDice ? Panel2Grip : Panel1Grip;
        const QSize Size = SeparateDice ? Layout::Panel2Size : Layout::Panel1Size;
        const char *Name = SeparateDice ? "Panel2" : "Panel1";

        if (!DragPanel(Panel, Grip, Drop, Name))
            return;
        QVERIFY(WaitFor([&] {
            const QImage Screen = Run->Screen();
            return SeparateDice ? Panel2ShownAt(Screen, Drop) : Panel1ShownAt(Screen, Drop);
        }));

        // Three steps up to four times the size, the board being large
        // enough for that.
        QVERIFY(X.CtrlWheel(Drop + Grip, 3));
        const QSize Zoomed = Size * 4;
        QVERIFY2(
            WaitFor([&] {
                const QRect Now = X.Geometry(Panel);
                return Now.size() == Zoomed && Board.contains(Now);
            }),
            qPrintable(QStringLiteral("%1's window is %2 on the board %3 after three zoom "
                                      "steps; wanted %4x%5 wholly on it")
                           .arg(QLatin1String(Name), Describe(X.Geometry(Panel)), Describe(Board))
                           .arg(Zoomed.width())
                           .arg(Zoomed.height())));
    }

    // The board goes away with both panels on it, Panel1 zoomed: both come
    // back wholly onto the laptop, as near as they can to where they were,
    // and still answer a tap. Lowered to 640x480 as well, the laptop can no
    // longer hold Panel1 at its zoom.
    void UnpluggingTheBoardBringsEveryPanelBack_data() {
        QTest::addColumn<QStringList>("Unplug");
        QTest::addColumn<QRect>("LaptopAfter");
        QTest::addColumn<int>("Panel1Zoom");
        QTest::addColumn<QPoint>("Panel2After");
        QTest::newRow("board unplugged")
            << QStringList{QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                           QStringLiteral("--off")}
            << Laptop << 4 << QPoint(1280 - 72, 500);
        QTest::newRow("board unplugged, laptop lowered to 640x480")
            << QStringList{QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                           QStringLiteral("--off"),    QStringLiteral("--output"),
                           QStringLiteral("DUMMY0"),   QStringLiteral("--mode"),
                           QStringLiteral("640x480")}
            << QRect(0, 0, 640, 480) << 3 << QPoint(640 - 72, 480 - 95);
    }

    void UnpluggingTheBoardBringsEveryPanelBack() {
        QFETCH(QStringList, Unplug);
        QFETCH(QRect, LaptopAfter);
        QFETCH(int, Panel1Zoom);
        QFETCH(QPoint, Panel2After);
        TXSession::TWindow Panel2 = 0;
        if (!StartWithBothPanels(LaptopAndBoard(), Panel2))
            return;
        const TXSession &X = Run->Session;
        if (!DragPanel(Panel2, Panel2Grip, QPoint(1600, 500), "Panel2") ||
            !DragPanel(Run->Panel1, Panel1Grip, QPoint(2900, 700), "Panel1"))
            return;
        QVERIFY(X.CtrlWheel(QPoint(2900, 700) + Panel1Grip, 3));
        QVERIFY(WaitFor([&] {
            const QRect Now = X.Geometry(Run->Panel1);
            return Now.size() == Layout::Panel1Size * 4 && Board.contains(Now);
        }));

        QVERIFY(X.Run(QStringLiteral("xrandr"), Unplug));
        QVERIFY(WaitFor([&] { return X.ScreenSize() == LaptopAfter.size(); }));
        const QSize Panel1After = Layout::Panel1Size * Panel1Zoom;
        // From the board on its right, the nearest place on the laptop is
        // against its right edge.
        QVERIFY2(WaitFor([&] {
                     const QRect Now = X.Geometry(Run->Panel1);
                     return Now.size() == Panel1After && LaptopAfter.contains(Now) &&
                            Now.right() == LaptopAfter.right();
                 }),
                 qPrintable(QStringLiteral("Panel1's window is %1 on the laptop %2; wanted "
                                           "%3x%4 wholly on it, against its right edge")
                                .arg(Describe(X.Geometry(Run->Panel1)), Describe(LaptopAfter))
                                .arg(Panel1After.width())
                                .arg(Panel1After.height())));
        const QRect Panel2Wanted(Panel2After, Layout::Panel2Size);
        QVERIFY2(WaitFor([&] { return X.Geometry(Panel2) == Panel2Wanted; }),
                 qPrintable(QStringLiteral("Panel2's window is %1 on the laptop %2; wanted %3")
                                .arg(Describe(X.Geometry(Panel2)), Describe(LaptopAfter),
                                     Describe(Panel2Wanted))));
        QVERIFY(WaitFor([&] { return Panel2ShownAt(Run->Screen(), Panel2After); }));

        const QPoint Die = Panel2After + Layout::Panel2Die;
        QVERIFY(X.Click(Die + QPoint(Layout::DieSize.width() / 2, Layout::DieSize.height() / 2)));
        QString Why;
        QVERIFY2(WatchRolling([&] { return Run->Screen(); }, Die, Why), qPrintable(Why));
    }

    // Panel2 hidden on the board (one-die mode) while the board is unplugged
    // comes back onto the laptop as a shown one does; shown again, it is
    // dragged, zoomed and kept on the laptop from where it shows, not from
    // the desktop's corner.
    void HiddenPanel2ComesBackAndMovesFromWhereItShows_data() {
        QTest::addColumn<int>("Next");
        QTest::addColumn<QRect>("After");
        // Grabbed 36, 13 from its corner at 1208, 500 and dropped at 600, 400.
        QTest::newRow("dragged") << int(Dragged) << QRect(564, 387, 72, 95);
        // One step about the grabbed point, kept on the laptop: 72 pixels
        // from its right edge.
        QTest::newRow("zoomed") << int(Zoomed) << QRect(1136, 487, 144, 190);
        QTest::newRow("laptop lowered to 800x600")
            << int(LaptopLowered) << QRect(800 - 72, 500, 72, 95);
        // The board plugged back to the laptop's right, then made primary: a
        // switch of primary that moves no screen moves no panel.
        QTest::newRow("board back, then primary")
            << int(BoardBackThenPrimary) << QRect(1280 - 72, 500, 72, 95);
    }

    void HiddenPanel2ComesBackAndMovesFromWhereItShows() {
        QFETCH(int, Next);
        QFETCH(QRect, After);
        TXSession::TWindow Panel2 = 0;
        if (!StartWithBothPanels(LaptopAndBoard(), Panel2))
            return;
        const TXSession &X = Run->Session;
        if (!DragPanel(Panel2, Panel2Grip, QPoint(1600, 500), "Panel2"))
            return;
        QVERIFY(Run->TapPicture("im1d"));
        QVERIFY(WaitFor([&] { return !X.Mapped(Panel2); }));
        QVERIFY(
            X.Run(QStringLiteral("xrandr"),
                  {QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--off")}));
        QVERIFY(WaitFor([&] { return X.ScreenSize() == Laptop.size(); }));
        QVERIFY(Run->TapPicture("im2ds"));
        const QPoint Back(1280 - 72, 500);
        QVERIFY(WaitFor([&] { return Run->Panel2() && Panel2ShownAt(Run->Screen(), Back); }));
        Panel2 = *Run->Panel2();
        QCOMPARE(X.Geometry(Panel2), QRect(Back, Layout::Panel2Size));

        switch (TNext(Next)) {
        case Dragged:
            QVERIFY(X.Drag(Back + Panel2Grip, QPoint(600, 400), 6, 1, [&](QPoint Pointer) {
                return X.Geometry(Panel2).topLeft() == Pointer - Panel2Grip;
            }));
            break;
        case Zoomed:
            QVERIFY(X.CtrlWheel(Back + Panel2Grip, 1));
            break;
        case LaptopLowered:
            QVERIFY(X.Run(QStringLiteral("xrandr"),
                          {QStringLiteral("--output"), QStringLiteral("DUMMY0"),
                           QStringLiteral("--mode"), QStringLiteral("800x600")}));
            break;
        case BoardBackThenPrimary:
            // Each change apart from the last, past the moment the panels are
            // placed once the screens are still: changes closer together are
            // one change, placed on the layout it ends with.
            QTest::qWait(1000);
            QVERIFY(X.Run(QStringLiteral("xrandr"),
                          {QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                           QStringLiteral("--mode"), QStringLiteral("1920x1080"),
                           QStringLiteral("--right-of"), QStringLiteral("DUMMY0")}));
            QVERIFY(WaitFor([&] { return X.ScreenSize() == QSize(1280 + 1920, 1080); }));
            QTest::qWait(1000);
            QVERIFY(X.Run(QStringLiteral("xrandr"),
                          {QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                           QStringLiteral("--primary")}));
            QTest::qWait(1000);
            break;
        }
        QVERIFY2(WaitFor([&] { return X.Geometry(Panel2) == After; }),
                 qPrintable(QStringLiteral("Panel2's window is %1; wanted %2")
                                .arg(Describe(X.Geometry(Panel2)), Describe(After))));
    }

    // One xrandr call moves the laptop to 1920,280 and the board to the
    // desktop's corner; xrandr sets one monitor after the other, and between
    // the two no screen shows the panels. Both lie wholly on the board before
    // and after, and end where they were.
    void LayoutSetInStepsLeavesThePanelsWhereTheyWere() {
        TXSession::TWindow Panel2 = 0;
        if (!StartWithBothPanels(LaptopAndBoard(), Panel2))
            return;
        const TXSession &X = Run->Session;
        const QRect Panel1At = X.Geometry(Run->Panel1);
        const QRect Panel2At = X.Geometry(Panel2);
        QVERIFY(
            X.Run(QStringLiteral("xrandr"),
                  {QStringLiteral("--output"), QStringLiteral("DUMMY0"), QStringLiteral("--pos"),
                   QStringLiteral("1920x280"), QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                   QStringLiteral("--pos"), QStringLiteral("0x0")}));
        QVERIFY(WaitFor([&] {
            const QList<TXSession::TMonitor> Monitors = X.Monitors();
            return std::any_of(Monitors.cbegin(), Monitors.cend(),
                               [](const TXSession::TMonitor &Monitor) {
                                   return Monitor.Geometry == QRect(1920, 280, 1280, 800);
                               });
        }));
        QVERIFY2(
            WaitFor([&] {
                return X.Geometry(Run->Panel1) == Panel1At && X.Geometry(Panel2) == Panel2At;
            }),
            qPrintable(QStringLiteral("Panel1's window is %1, Panel2's %2; wanted %3 and %4")
                           .arg(Describe(X.Geometry(Run->Panel1)), Describe(X.Geometry(Panel2)),
                                Describe(Panel1At), Describe(Panel2At))));
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Run->Screen(), Panel1At.topLeft()); }));
    }

    // Panel1 at the primary screen's top-right corner and Panel2 at its
    // top-left, wherever the primary screen is on the desktop.
    void PanelsStartAtThePrimaryScreensCorners_data() {
        QTest::addColumn<QStringList>("BoardPlace");
        QTest::addColumn<bool>("BoardPrimary");
        QTest::addColumn<QRect>("Primary");
        const QStringList LeftOf{QStringLiteral("--left-of"), QStringLiteral("DUMMY0")};
        const QStringList RightOf{QStringLiteral("--right-of"), QStringLiteral("DUMMY0")};
        QTest::newRow("board as primary, left of the laptop")
            << LeftOf << true << QRect(0, 0, 1920, 1080);
        QTest::newRow("board as primary, right of the laptop")
            << RightOf << true << QRect(1280, 0, 1920, 1080);
        QTest::newRow("laptop as primary, right of the board")
            << LeftOf << false << QRect(1920, 0, 1280, 800);
    }

    void PanelsStartAtThePrimaryScreensCorners() {
        QFETCH(QStringList, BoardPlace);
        QFETCH(bool, BoardPrimary);
        QFETCH(QRect, Primary);
        Run = std::make_unique<TOverlayRun>(LaptopAndBoard(BoardPlace, BoardPrimary));
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QCOMPARE(X.PrimaryScreen(), Primary);
        QVERIFY(Run->Launch());

        const QRect Panel1(Primary.right() + 1 - Layout::Panel1Size.width(), Primary.top() + 3,
                           Layout::Panel1Size.width(), Layout::Panel1Size.height());
        QVERIFY2(WaitFor([&] { return X.Geometry(Run->Panel1) == Panel1; }),
                 qPrintable(QStringLiteral("Panel1's window is %1 with the primary screen %2; "
                                           "wanted %3")
                                .arg(Describe(X.Geometry(Run->Panel1)), Describe(Primary),
                                     Describe(Panel1))));
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Run->Screen(), Panel1.topLeft()); }));

        QVERIFY(Run->TapPicture("im2ds", Panel1.topLeft()));
        const QRect Panel2(Primary.topLeft() + Layout::Panel2Start, Layout::Panel2Size);
        QVERIFY2(WaitFor([&] {
                     const auto Shown = Run->Panel2();
                     return Shown && X.Geometry(*Shown) == Panel2;
                 }),
                 qPrintable(QStringLiteral("Panel2's window is %1 with the primary screen %2; "
                                           "wanted %3")
                                .arg(Run->Panel2() ? Describe(X.Geometry(*Run->Panel2()))
                                                   : QStringLiteral("not shown"),
                                     Describe(Primary), Describe(Panel2))));
        QVERIFY(WaitFor([&] { return Panel2ShownAt(Run->Screen(), Panel2.topLeft()); }));
    }
};

QTEST_GUILESS_MAIN(TestTwoScreens)
#include "tst_e2e_two_screens.moc"
