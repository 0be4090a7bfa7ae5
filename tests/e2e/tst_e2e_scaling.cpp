// The desktop's scaling, as a 4K board or a laptop at 150 % has it: every
// picture drawn afresh at the device's pixels. At scale 2 Panel1 shows
// exactly what scale 1 shows zoomed twice; at every scale, fractional ones
// too, each face is drawn at its size, not the 64-pixel face resampled; a
// panel dragged between screens of two scales is drawn again at each.
#include "FaceMeasure.h"
#include "LaptopAndBoard.h"
#include "Overlay.h"
#include "OverlayLayout.h"
#include "Poll.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {
// The grip bar between Panel1's pictures im2ds and im2de.
const QPoint Panel1Grip(46, 12);

// A name for a picture saved beside the test, from the test and its data row.
QString SavedName(const QString &What) {
    QString Case = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        Case += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    Case.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("-"));
    return QStringLiteral("%1-%2.png").arg(What, Case);
}

// What the window shows once it has been Size for a while and has stopped
// changing; null when it never does.
QImage SettledWindow(const TOverlayRun &Run, TXSession::TWindow Window, QSize Size) {
    QImage Shown;
    WaitFor([&] {
        const QRect Now = Run.Session.Geometry(Window);
        if (Now.size() != Size)
            return false;
        QImage Before = Run.Screen().copy(Now);
        QTest::qWait(150);
        Shown = Run.Screen().copy(Now);
        return Shown == Before;
    });
    return Shown;
}

// RxDice1's face in Panel1's window at Scale, as the screen shows it.
QImage LoneFace(const TOverlayRun &Run, double Scale) {
    const QPoint Window = Run.Session.Geometry(Run.Panel1).topLeft();
    return Run.Screen().copy(Layout::Scaled(Layout::LoneFace, Scale).translated(Window));
}

// Waits until RxDice1's face in Panel1 looks drawn at Scale; otherwise Why
// says why not, and the face is saved beside the test.
bool FaceLooksDrawn(const TOverlayRun &Run, double Scale, QString &Why) {
    QImage Face;
    const bool Drawn = WaitFor([&] {
        Face = LoneFace(Run, Scale);
        Why = FaceDrawingFault(Face, Scale);
        return Why.isEmpty();
    });
    if (!Drawn)
        Face.save(SavedName(QStringLiteral("face")));
    return Drawn;
}

// The laptop at 150 %, the board at 100 %, as a desktop's session sets them.
TSessionSetup LaptopAtOneAndAHalf(TSessionSetup Setup = LaptopAndBoard()) {
    Setup.Variables = {QStringLiteral("QT_SCREEN_SCALE_FACTORS=DUMMY0=1.5;DUMMY1=1")};
    return Setup;
}

// The program's mapped window other than Panel1 and the about window: Panel2,
// at any scale.
std::optional<TXSession::TWindow> OtherPanel(const TOverlayRun &Run) {
    for (const TXSession::TWindow Window : Run.Session.ClientWindows(Run.Vexo.Pid()))
        if (Window != Run.Panel1 && Run.Session.Mapped(Window) &&
            Run.Session.NetWmName(Window) != AboutTitle)
            return Window;
    return std::nullopt;
}

// The die at scale 1: face 1 on the die's white.
QImage FaceOneAtScaleOne() {
    return DieImage(1).copy(QRect(QPoint(1, 1), Layout::LoneFace.size()));
}
} // namespace

class TestScaling : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;
    // Panel1's window at scale 1, by zoom.
    QHash<int, QImage> AtScaleOne;

    // The program started with the laptop at 150 %, Panel1 on the laptop.
    // False, with the test failed, when it does not come up there.
    bool LaunchOnTheLaptopAtOneAndAHalf() {
        Run = std::make_unique<TOverlayRun>(LaptopAtOneAndAHalf());
        const TXSession &X = Run->Session;
        [&] {
            QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
            QVERIFY(Run->Launch());
            QVERIFY(WaitFor([&] { return Laptop.contains(X.Geometry(Run->Panel1)); }));
        }();
        return !QTest::currentTestFailed();
    }

    // Panel1, How ("dropped on") the board at 100 %, lies wholly on it at its
    // size there, the face drawn at scale 1. False, with the test failed,
    // when not.
    bool Panel1ShowsOnTheBoardAtScaleOne(const char *How) {
        const TXSession &X = Run->Session;
        [&] {
            QVERIFY2(WaitFor([&] {
                         const QRect Now = X.Geometry(Run->Panel1);
                         return Board.contains(Now) && Now.size() == Layout::Panel1Size;
                     }),
                     qPrintable(QStringLiteral("Panel1's window is %1 %2 the board at 1; "
                                               "wanted %3x%4 wholly on it")
                                    .arg(Describe(X.Geometry(Run->Panel1)), QLatin1String(How))
                                    .arg(Layout::Panel1Size.width())
                                    .arg(Layout::Panel1Size.height())));
            QVERIFY2(WaitFor([&] { return LoneFace(*Run, 1) == FaceOneAtScaleOne(); }),
                     qPrintable(QStringLiteral("%1 the board at 1, the face is not the "
                                               "64-pixel face")
                                    .arg(QLatin1String(How))));
        }();
        return !QTest::currentTestFailed();
    }

    // Panel1 at scale 1 zoomed 2 and 4 times, from one run, kept for every
    // case that compares with it.
    void TakePanel1AtScaleOne() {
        TOverlayRun One;
        QVERIFY2(One.Session.StartError().isEmpty(), qPrintable(One.Session.StartError()));
        QVERIFY(One.Start());
        const TXSession &X = One.Session;
        for (const auto &[Steps, Zoom] : {std::pair{1, 2}, std::pair{2, 4}}) {
            const int Before = Zoom - Steps;
            QVERIFY(X.CtrlWheel(X.Geometry(One.Panel1).topLeft() + Panel1Grip * Before, Steps));
            const QImage Shown = SettledWindow(One, One.Panel1, Layout::Panel1Size * Zoom);
            QVERIFY2(!Shown.isNull(), "Panel1 at scale 1 does not zoom");
            Shown.save(QStringLiteral("panel1-scale-1-zoom-%1.png").arg(Zoom));
            AtScaleOne.insert(Zoom, Shown);
        }
        QCOMPARE(One.Vexo.SanitizerReport(), QString());
    }

private slots:
    void cleanup() { EndRun(Run); }

    void ScaleTwoShowsWhatScaleOneShowsZoomedTwice_data() {
        QTest::addColumn<QStringList>("Variables");
        QTest::addColumn<QString>("Resources");
        QTest::addColumn<int>("Zoom");
        const QStringList ScaleFactor{QStringLiteral("QT_SCALE_FACTOR=2")};
        QTest::newRow("QT_SCALE_FACTOR=2, zoom 1") << ScaleFactor << QString() << 1;
        // As GNOME sets it on X11 at 200 %.
        QTest::newRow("Xft.dpi 192, zoom 1")
            << QStringList() << QStringLiteral("Xft.dpi: 192") << 1;
        QTest::newRow("QT_SCALE_FACTOR=2, zoom 2") << ScaleFactor << QString() << 2;
    }

    void ScaleTwoShowsWhatScaleOneShowsZoomedTwice() {
        QFETCH(QStringList, Variables);
        QFETCH(QString, Resources);
        QFETCH(int, Zoom);
        if (AtScaleOne.isEmpty())
            TakePanel1AtScaleOne();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(AtScaleOne.contains(Zoom * 2), "no picture of Panel1 at scale 1 to compare with");
        TSessionSetup Setup;
        Setup.Variables = Variables;
        Setup.Resources = Resources;
        Run = std::make_unique<TOverlayRun>(Setup);
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Launch());

        const QSize AtZoomOne = Layout::Panel1Size * 2;
        QVERIFY2(WaitFor([&] { return X.Geometry(Run->Panel1).size() == AtZoomOne; }),
                 qPrintable(QStringLiteral("Panel1's window is %1 at scale 2; wanted %2x%3")
                                .arg(Describe(X.Geometry(Run->Panel1)))
                                .arg(AtZoomOne.width())
                                .arg(AtZoomOne.height())));
        if (Zoom > 1)
            QVERIFY(X.CtrlWheel(X.Geometry(Run->Panel1).topLeft() + Panel1Grip * 2, Zoom - 1));
        const QImage Wanted = AtScaleOne.value(Zoom * 2);
        QImage Shown = SettledWindow(*Run, Run->Panel1, Wanted.size());
        QVERIFY2(!Shown.isNull(), qPrintable(QStringLiteral("Panel1's window is %1; wanted %2x%3")
                                                 .arg(Describe(X.Geometry(Run->Panel1)))
                                                 .arg(Wanted.width())
                                                 .arg(Wanted.height())));
        Shown.save(SavedName(QStringLiteral("panel1")));
        int Differing = 0;
        for (int Y = 0; Y < Wanted.height(); ++Y)
            for (int Col = 0; Col < Wanted.width(); ++Col)
                Differing += Shown.pixel(Col, Y) != Wanted.pixel(Col, Y);
        QVERIFY2(Differing == 0,
                 qPrintable(QStringLiteral("%1 of Panel1's %2 pixels differ from scale 1 at zoom "
                                           "%3 (both saved beside the test)")
                                .arg(Differing)
                                .arg(Wanted.width() * Wanted.height())
                                .arg(Zoom * 2)));
    }

    // The still face, then every face that shows while the die rolls, at
    // the fractional scales of Windows and GNOME and at a whole one.
    void EachFaceIsDrawnAtTheScreensScale_data() {
        QTest::addColumn<double>("Scale");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.75") << 1.75;
        QTest::newRow("2") << 2.0;
    }

    void EachFaceIsDrawnAtTheScreensScale() {
        QFETCH(double, Scale);
        TSessionSetup Setup;
        Setup.Variables = {QStringLiteral("QT_SCALE_FACTOR=") + QString::number(Scale)};
        Run = std::make_unique<TOverlayRun>(Setup);
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Launch());
        QVERIFY(!SettledWindow(*Run, Run->Panel1, X.Geometry(Run->Panel1).size()).isNull());
        Run->Screen().save(SavedName(QStringLiteral("screen")));
        QString Why;
        QVERIFY2(FaceLooksDrawn(*Run, Scale, Why), qPrintable(QStringLiteral("face 1: ") + Why));

        const QRect Die = Layout::Scaled(OverlayLayout::Stored("RxDice1"), Scale)
                              .translated(X.Geometry(Run->Panel1).topLeft());
        QVERIFY(X.Click(Die.center()));
        QList<QImage> Seen{LoneFace(*Run, Scale)};
        QElapsedTimer Watch;
        Watch.start();
        while (Watch.elapsed() < 1500 && Seen.size() < 6) {
            const QImage Face = LoneFace(*Run, Scale);
            if (Seen.contains(Face))
                continue;
            Seen.append(Face);
            const QString Fault = FaceDrawingFault(Face, Scale);
            if (!Fault.isEmpty())
                Face.save(SavedName(QStringLiteral("rolled-face")));
            QVERIFY2(Fault.isEmpty(),
                     qPrintable(QStringLiteral("a rolled face (saved beside the test): ") + Fault));
        }
        QVERIFY2(Seen.size() >= 4, qPrintable(QStringLiteral("only %1 faces show while the die "
                                                             "rolls")
                                                  .arg(Seen.size())));
    }

    // The laptop at 150 % takes a lower mode: Panel1, against its right
    // edge, stays wholly on it to the device's pixel, 248x142 as before (the
    // window manager takes Qt's 248x143 in steps of 2).
    void PanelStaysWhollyOnALowerModeAtOneAndAHalf_data() {
        QTest::addColumn<QSize>("Mode");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("640x480") << QSize(640, 480);
    }

    void PanelStaysWhollyOnALowerModeAtOneAndAHalf() {
        QFETCH(QSize, Mode);
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        Run = std::make_unique<TOverlayRun>(LaptopAtOneAndAHalf());
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Launch());
        const QSize Shown(248, 142);
        QVERIFY(WaitFor([&] { return X.Geometry(Run->Panel1) == QRect(QPoint(1032, 5), Shown); }));
        const QString ModeName = QStringLiteral("%1x%2").arg(Mode.width()).arg(Mode.height());
        QVERIFY(
            X.Run(QStringLiteral("xrandr"), {QStringLiteral("--output"), QStringLiteral("DUMMY0"),
                                             QStringLiteral("--mode"), ModeName}));
        const QRect Smaller(QPoint(0, 0), Mode);
        const QRect Wanted(QPoint(Mode.width() - Shown.width(), 5), Shown);
        QVERIFY2(WaitFor([&] { return X.Geometry(Run->Panel1) == Wanted; }),
                 qPrintable(QStringLiteral("Panel1's window is %1 on the laptop %2; wanted %3")
                                .arg(Describe(X.Geometry(Run->Panel1)), Describe(Smaller),
                                     Describe(Wanted))));
    }

    // The board unplugged and plugged back above or to the left of the
    // laptop at 150 %: the laptop moves away, and the panels, where they
    // were, now lie on the board at 100 %, where they take its size.
    void PanelsLeftOnTheBoardTakeItsSize_data() {
        QTest::addColumn<QString>("Place");
        QTest::newRow("above") << QStringLiteral("--above");
        QTest::newRow("to the left") << QStringLiteral("--left-of");
    }

    void PanelsLeftOnTheBoardTakeItsSize() {
        QFETCH(QString, Place);
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        Run = std::make_unique<TOverlayRun>(LaptopAtOneAndAHalf());
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Launch());
        QVERIFY(WaitFor([&] { return X.Geometry(Run->Panel1).size() == QSize(248, 142); }));
        const QPoint Panel1At = X.Geometry(Run->Panel1).topLeft();
        QVERIFY(X.Click(Panel1At + Layout::PictureCentre("im2ds") * 3 / 2));
        std::optional<TXSession::TWindow> Panel2;
        QVERIFY(WaitFor([&] {
            return (Panel2 = OtherPanel(*Run)) && X.Geometry(*Panel2).size() == QSize(108, 142);
        }));
        const QPoint Panel2At = X.Geometry(*Panel2).topLeft();

        QVERIFY(
            X.Run(QStringLiteral("xrandr"),
                  {QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--off")}));
        QVERIFY(WaitFor([&] { return X.ScreenSize() == Laptop.size(); }));
        QVERIFY(
            X.Run(QStringLiteral("xrandr"),
                  {QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--mode"),
                   QStringLiteral("1920x1080b"), Place, QStringLiteral("DUMMY0")}));
        const QRect BoardNow(0, 0, 1920, 1080);
        QVERIFY(WaitFor([&] {
            return std::any_of(
                X.Monitors().cbegin(), X.Monitors().cend(),
                [&](const TXSession::TMonitor &Monitor) { return Monitor.Geometry == BoardNow; });
        }));
        const QRect Panel1Wanted(Panel1At, Layout::Panel1Size);
        const QRect Panel2Wanted(Panel2At, Layout::Panel2Size);
        QVERIFY2(WaitFor([&] { return X.Geometry(Run->Panel1) == Panel1Wanted; }),
                 qPrintable(QStringLiteral("Panel1's window is %1 on the board; wanted %2")
                                .arg(Describe(X.Geometry(Run->Panel1)), Describe(Panel1Wanted))));
        QVERIFY2(WaitFor([&] { return X.Geometry(*Panel2) == Panel2Wanted; }),
                 qPrintable(QStringLiteral("Panel2's window is %1 on the board; wanted %2")
                                .arg(Describe(X.Geometry(*Panel2)), Describe(Panel2Wanted))));
    }

    // The laptop at 150 % and 800x600 with the board below it: Panel1,
    // zoomed once, dropped by its grip near the laptop's bottom-right corner
    // lands wholly on the laptop, not hanging over the board.
    void DropAtOneAndAHalfLandsWhollyOnTheLaptop() {
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        TSessionSetup Setup(QSize(800, 600));
        Setup.Outputs = {{QStringLiteral("DUMMY1"),
                          Board.size(),
                          {QStringLiteral("--below"), QStringLiteral("DUMMY0")},
                          false}};
        Run = std::make_unique<TOverlayRun>(LaptopAtOneAndAHalf(Setup));
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Launch());
        QVERIFY(WaitFor([&] { return X.Geometry(Run->Panel1).size() == QSize(248, 142); }));
        const QSize Zoomed(494, 284);
        QVERIFY(X.CtrlWheel(X.Geometry(Run->Panel1).topLeft() + Panel1Grip * 3 / 2, 1));
        QVERIFY(WaitFor([&] { return X.Geometry(Run->Panel1).size() == Zoomed; }));
        const QPoint Grab = X.Geometry(Run->Panel1).topLeft() + Panel1Grip * 3;
        QVERIFY(X.Drag(Grab, QPoint(799, 477), 6, 1, [](QPoint) { return true; }));
        const QRect LaptopNow(0, 0, 800, 600);
        QVERIFY2(WaitFor([&] {
                     const QRect Now = X.Geometry(Run->Panel1);
                     return Now.size() == Zoomed && LaptopNow.contains(Now);
                 }),
                 qPrintable(QStringLiteral("Panel1's window is %1 dropped on the laptop %2; "
                                           "wanted 494x284 wholly on it")
                                .arg(Describe(X.Geometry(Run->Panel1)), Describe(LaptopNow))));
    }

    // The laptop at 150 %, the board at 100 %: Panel1 goes from one to the
    // other and back, drawn at each one's scale.
    void DragBetweenScreensOfTwoScalesRedrawsAtEach() {
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        if (!LaunchOnTheLaptopAtOneAndAHalf())
            return;
        const TXSession &X = Run->Session;
        QString Why;
        QVERIFY2(FaceLooksDrawn(*Run, 1.5, Why),
                 qPrintable(QStringLiteral("on the laptop at 1.5: ") + Why));

        // The panel keeps the point it was grabbed by under the pointer, in
        // the pixels of the screen it is on.
        const auto DragTo = [&](QPoint Pointer, double FromScale) {
            const QPoint Grab = X.Geometry(Run->Panel1).topLeft() + Panel1Grip * FromScale;
            return X.Drag(Grab, Pointer, 6, 1,
                          [&](QPoint Now) { return X.Geometry(Run->Panel1).contains(Now); });
        };
        QVERIFY2(DragTo(QPoint(2000, 400), 1.5), "Panel1 does not follow the pointer to the board");
        if (!Panel1ShowsOnTheBoardAtScaleOne("dropped on"))
            return;

        QVERIFY2(DragTo(QPoint(400, 300), 1), "Panel1 does not follow the pointer to the laptop");
        QVERIFY2(WaitFor([&] { return Laptop.contains(X.Geometry(Run->Panel1)); }),
                 qPrintable(QStringLiteral("Panel1's window is %1 dropped on the laptop")
                                .arg(Describe(X.Geometry(Run->Panel1)))));
        QVERIFY2(FaceLooksDrawn(*Run, 1.5, Why),
                 qPrintable(QStringLiteral("back on the laptop at 1.5: ") + Why));
    }

    // The window manager, not a drag, takes Panel1 from the laptop at 150 %
    // to the board at 100 % and back, as a desktop's shortcut that sends a
    // window to the other screen does: no drop places it, and on each screen
    // it has that screen's size for its own.
    void MovedByTheWindowManagerTakesEachScreensSize() {
        if (::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        if (!LaunchOnTheLaptopAtOneAndAHalf())
            return;
        const TXSession &X = Run->Session;
        const QSize OnTheLaptop = X.Geometry(Run->Panel1).size();
        const auto MoveTo = [&](QPoint To) {
            return X.Run(QStringLiteral("xdotool"),
                         {QStringLiteral("windowmove"), QString::number(Run->Panel1),
                          QString::number(To.x()), QString::number(To.y())});
        };

        QVERIFY(MoveTo(QPoint(2000, 400)));
        if (!Panel1ShowsOnTheBoardAtScaleOne("moved onto"))
            return;

        QVERIFY(MoveTo(QPoint(400, 300)));
        QVERIFY2(WaitFor([&] {
                     const QRect Now = X.Geometry(Run->Panel1);
                     return Laptop.contains(Now) && Now.size() == OnTheLaptop;
                 }),
                 qPrintable(QStringLiteral("Panel1's window is %1 moved back onto the laptop; "
                                           "wanted the %2x%3 it started with")
                                .arg(Describe(X.Geometry(Run->Panel1)))
                                .arg(OnTheLaptop.width())
                                .arg(OnTheLaptop.height())));
        QString Why;
        QVERIFY2(FaceLooksDrawn(*Run, 1.5, Why),
                 qPrintable(QStringLiteral("moved back onto the laptop at 1.5: ") + Why));
    }
};

QTEST_GUILESS_MAIN(TestScaling)
#include "tst_e2e_scaling.moc"
