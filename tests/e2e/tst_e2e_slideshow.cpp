// The teacher presents with Impress's slideshow, full screen and holding the
// keyboard, and the dice are needed on top of it: Panel1 is drawn above the
// running slideshow whichever started first, a tap on its die rolls it, a
// drag moves it and Ctrl with the wheel zooms it, all leaving the keyboard
// and the full screen with the slideshow, whose slides still turn with the
// arrow keys; the about window opens above the slideshow too, follows a drag
// by its caption bar and, closed with a tap on its close box, gives the
// keyboard back to it; Panel2, for two pupils, opens above the slideshow
// too, its die rolling and the panel following a drag; the panel stays above
// after the slide turns, after the slideshow ends and starts again and after
// Alt+Tab away and back; and with the laptop beside the board, it is above
// the office's presenter console on the laptop and, dragged onto the board,
// above the slideshow there. On a Wayland desktop the same holds above a
// native Wayland slideshow, the program going through the desktop's XWayland.
#include "LaptopAndBoard.h"
#include "Overlay.h"
#include "Poll.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(TDesktop)

namespace {
// The slides, each one colour from edge to edge, at the screen's own shape
// (16:10) so that a slide fills the screen.
constexpr QRgb FirstSlide = 0xFFC00000;
constexpr QRgb SecondSlide = 0xFF00C000;
// The middle of the presenter console's picture of the slide shown, on the
// laptop's 1280x800.
constexpr QPoint ConsoleCurrentSlide(400, 400);

// The deck and the office's profile, copied into the test's folder: the
// office writes a lock file beside the document and fills the profile.
const QString Sources = QStringLiteral(VEXO_E2E_DIR "/slideshow/");

bool CopyFile(const QString &Name, const QString &To) {
    return QDir().mkpath(QFileInfo(To).path()) && QFile::copy(Sources + Name, To);
}
} // namespace

class TestSlideshow : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;
    std::unique_ptr<TProgram> Office;
    // The deck's folder, one for each row: the office's lock file and
    // profile stay behind it.
    std::unique_ptr<QTemporaryDir> Folder;

    // A full-screen window of the office, running its slideshow.
    std::optional<TXSession::TWindow> FullScreenWindow() const {
        const TXSession &X = Run->Session;
        for (const TXSession::TWindow Window : X.ClientWindows())
            if (X.Geometry(Window) == ShowScreen() &&
                X.AtomsOf(Window, "_NET_WM_STATE")
                    .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")))
                return Window;
        return std::nullopt;
    }

    // The window of the running slideshow: full screen and holding the
    // keyboard.
    std::optional<TXSession::TWindow> Slideshow() const {
        const auto Window = FullScreenWindow();
        if (Window && Run->Session.ActiveWindow() == *Window)
            return Window;
        return std::nullopt;
    }

    // The office's full-screen window on the laptop beside the board: its
    // presenter console.
    std::optional<TXSession::TWindow> PresenterConsole() const {
        const TXSession &X = Run->Session;
        for (const TXSession::TWindow Window : X.ClientWindows())
            if (X.Geometry(Window) == Laptop &&
                X.AtomsOf(Window, "_NET_WM_STATE")
                    .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")))
                return Window;
        return std::nullopt;
    }

    // Where a slide shows, away from the panels and from the pointer.
    QPoint SlidePoint() const { return ShowScreen().center() + QPoint(-200, 100); }

    // The screen the slideshow fills: the board beside the laptop when there
    // is one, as the office chooses by default.
    QRect ShowScreen() const {
        for (const TXSession::TMonitor &Monitor : Run->Session.Monitors())
            if (Monitor.Geometry == Board)
                return Board;
        return Run->Session.PrimaryScreen();
    }

    bool Shows(QRgb Slide) const { return Run->Screen().pixel(SlidePoint()) == Slide; }

    // Presses Key until the slideshow shows Slide: the office sometimes lets a
    // first key go by.
    bool PressUntilShown(const char *Key, QRgb Slide) const {
        return WaitFor(
            [&] {
                return Run->Session.Input({QStringLiteral("key"), QString::fromLatin1(Key)}) &&
                       WaitFor([&] { return Shows(Slide); }, 1000);
            },
            ReactionDeadlineMs);
    }

    // Opens the deck and starts its slideshow with F5, as a teacher does.
    bool StartSlideshow() {
        [&] {
            const QString Document = Folder->filePath(QStringLiteral("deck.fodp"));
            QVERIFY(CopyFile(QStringLiteral("deck.fodp"), Document));
            const QString Settings = QStringLiteral("registrymodifications.xcu");
            QVERIFY(
                CopyFile(Settings, Folder->filePath(QStringLiteral("profile/user/") + Settings)));
            Office = std::make_unique<TProgram>(
                Run->Session, QStringLiteral("soffice"),
                QStringList{QStringLiteral("--norestore"),
                            QStringLiteral("-env:UserInstallation=file://") +
                                Folder->filePath(QStringLiteral("profile")),
                            Document});
            QVERIFY(Office->Start());
            QVERIFY2(StartShow(), "the slideshow does not start");
        }();
        return !QTest::currentTestFailed();
    }

    // F5 until the slideshow runs, the first press going to the document as
    // soon as it has the keyboard. mutter may keep a slideshow started again
    // under the document, asking for attention, as it does any window it
    // takes for one opened behind the user's back: the teacher then picks
    // it. Under load the office sometimes leaves a slideshow unpainted: the
    // teacher ends it and starts it again.
    bool StartShow() const {
        const TXSession &X = Run->Session;
        return WaitFor(
            [&] {
                if (!FullScreenWindow()) {
                    X.Input({QStringLiteral("key"), QStringLiteral("F5")});
                    WaitFor([&] { return FullScreenWindow().has_value(); }, 3000);
                }
                const auto Window = FullScreenWindow();
                if (!Window)
                    return false;
                if (!Slideshow())
                    X.Run(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QString::number(*Window)});
                if (WaitFor([&] { return Slideshow() && Shows(FirstSlide); }, 3000))
                    return true;
                if (Slideshow())
                    X.Input({QStringLiteral("key"), QStringLiteral("Escape")});
                WaitFor([&] { return !FullScreenWindow(); }, 3000);
                return false;
            },
            2 * StartDeadlineMs);
    }

    // Alt+Tab, as a teacher presses it.
    bool AltTab() const {
        const TXSession &X = Run->Session;
        return X.Input({QStringLiteral("keydown"), QStringLiteral("alt")}) &&
               X.Input({QStringLiteral("key"), QStringLiteral("Tab")}) &&
               X.Input({QStringLiteral("keyup"), QStringLiteral("alt")});
    }

    // A tap on the about picture of Panel1 at P1 opens the about window: it is
    // drawn above the slideshow, Panel1 still above too, and dragged by its
    // caption bar it follows; a tap on its close box closes it. Tap taps
    // where it is told.
    bool AboutOpensAboveAndCloses(QPoint P1, const std::function<bool()> &PanelAbove,
                                  const std::function<bool(QPoint)> &Tap) {
        [&] {
            const TXSession &X = Run->Session;
            QVERIFY(Tap(P1 + Layout::PictureCentre("imHelp")));
            const auto About = Run->Vexo.WaitForWindow(AboutTitle, StartDeadlineMs);
            QVERIFY(About);
            QVERIFY2(WaitFor([&] {
                         const QImage Screen = Run->Screen();
                         return PanelAbove() &&
                                ::Shows(Screen, X.Geometry(*About).topLeft() + QPoint(45, 155),
                                        Resource(QStringLiteral("im1d.bmp")));
                     }),
                     "the about window is not drawn above the slideshow");
            // The pointer reaches it there: dragged by its caption bar, it follows.
            QVERIFY(
                WaitFor([&] { return X.CardinalsOf(*About, "_NET_FRAME_EXTENTS").size() == 4; }));
            const QRect Framed = X.FrameGeometry(*About);
            const QPoint Caption(40, (X.Geometry(*About).top() - Framed.top()) / 2);
            const QPoint CaptionFrom = Framed.topLeft() + Caption;
            const QPoint CaptionTo = CaptionFrom - QPoint(0, 100);
            const QPoint FirstStep = CaptionFrom + (CaptionTo - CaptionFrom) / 4;
            QVERIFY2(X.Drag(CaptionFrom, CaptionTo, 4, 1,
                            [&](QPoint Pointer) {
                                // openbox starts a move on the first motion and
                                // follows from the next.
                                return Pointer == FirstStep ||
                                       X.FrameGeometry(*About).topLeft() == Pointer - Caption;
                            }),
                     "the about window does not follow a drag over the slideshow");
            // A tap on its close box, the caption bar's last control on the
            // right, closes it. Each desktop's theme draws that box with its
            // middle some 11 to 18 pixels in from the frame's right edge. KWin,
            // when busy, sometimes lets the first tap right after a move go by
            // (the box lights up under the pointer, and nothing closes): the
            // teacher taps again, on a window still there.
            const QRect Dragged = X.FrameGeometry(*About);
            const QPoint CloseBox(Dragged.right() - 14, Dragged.top() + Caption.y());
            QVERIFY2(WaitFor([&] {
                         return !X.Mapped(*About) ||
                                (Tap(CloseBox) && WaitFor([&] { return !X.Mapped(*About); }, 2000));
                     }),
                     "a tap on the close box does not close the about window");
        }();
        return !QTest::currentTestFailed();
    }

    // Whether a dragged window at At is where the pointer wants it, Wanted,
    // to within Slack pixels. Under load, XWayland under KWin can report the
    // pointer over a moving window a pixel away from where it is, and stay a
    // pixel off for the rest of the drag (188 where the pointer is at 189):
    // the window follows the pointer it is told of.
    static bool FollowsPointer(QPoint At, QPoint Wanted, int Slack) {
        return (At - Wanted).manhattanLength() <= Slack;
    }

    // A tap on Panel1's picture of separate dice, Panel1 at P1, opens
    // Panel2 above the slideshow in a window of its own: a tap on its die
    // rolls it, and dragged by its grip bar it follows and stays above where
    // it is let go; a tap on the one-die picture closes it again. Tap taps
    // where it is told, Leave takes the pointer off the panels, and Keeps
    // says whether the slideshow still has all it had. The panel follows the
    // pointer to within Slack pixels (FollowsPointer).
    bool Panel2OpensAbove(QPoint P1, const std::function<bool(QPoint)> &Tap,
                          const std::function<bool()> &Leave, const std::function<bool()> &Keeps,
                          int Slack = 0) {
        [&] {
            const TXSession &X = Run->Session;
            QVERIFY(Tap(P1 + Layout::PictureCentre("im2ds")));
            // At its place, where GNOME's top bar leaves it room.
            std::optional<TXSession::TWindow> Panel2;
            QVERIFY(WaitFor([&] { return (Panel2 = Run->Panel2()).has_value(); }));
            QPoint P2 = X.Geometry(*Panel2).topLeft();
            QVERIFY2(WaitFor([&] { return Panel2ShownAt(Run->Screen(), P2); }),
                     qPrintable(QStringLiteral("Panel2 is not drawn above the slideshow at ") +
                                Describe(X.Geometry(*Panel2))));
            QVERIFY2(Keeps(), "Panel2 took the keyboard or the full screen");
            const QPoint DieMiddle = P2 + Layout::Panel2Die + QPoint(33, 33);
            QVERIFY(Tap(DieMiddle));
            QVERIFY(WaitFor([&] { return FaceShown(Run->Screen(), P2 + Layout::Panel2Die) != 0; }));
            QString Why;
            QVERIFY2(WatchRolling([&] { return Run->Screen(); }, P2 + Layout::Panel2Die, Why),
                     qPrintable(Why));
            QVERIFY(Tap(DieMiddle));
            const QPoint Grab(36, 13);
            const QPoint Moved = P2 + QPoint(200, 300);
            QVERIFY2(
                X.Drag(P2 + Grab, Moved + Grab, 4, 1,
                       [&](QPoint Pointer) {
                           return FollowsPointer(X.Geometry(*Panel2).topLeft(), Pointer - Grab,
                                                 Slack);
                       }),
                qPrintable(
                    QStringLiteral("Panel2's window is %1").arg(Describe(X.Geometry(*Panel2)))));
            P2 = X.Geometry(*Panel2).topLeft();
            QVERIFY(Leave());
            QVERIFY2(WaitFor([&] { return Panel2ShownAt(Run->Screen(), P2); }),
                     "Panel2 is not above the slideshow where it was dropped");
            QVERIFY2(Keeps(), "a tap or a drag on Panel2 took the keyboard or the full screen");
            QVERIFY(Tap(P1 + Layout::PictureCentre("im1d")));
            QVERIFY(WaitFor([&] { return !Run->Panel2(); }));
        }();
        return !QTest::currentTestFailed();
    }

    // Ctrl and the mouse wheel over Panel1 at P1 zoom it to twice its size
    // above the slideshow, around the pointer, and back again to where it
    // was. Keeps says whether the slideshow still has all it had.
    bool Panel1ZoomsAbove(QPoint P1, const std::function<bool()> &Keeps) {
        [&] {
            const TXSession &X = Run->Session;
            const QPoint Pointer = P1 + QPoint(20, 60);
            const QRect Zoomed(Pointer - QPoint(40, 120), QSize(330, 190));
            QVERIFY(X.CtrlWheel(Pointer, 1));
            QVERIFY2(WaitFor([&] {
                         return X.Geometry(Run->Panel1) == Zoomed &&
                                Run->Screen().pixel(Zoomed.topLeft() + QPoint(92, 24)) ==
                                    Layout::GripBarBlue;
                     }),
                     qPrintable(QStringLiteral("Panel1 zoomed is %1, not drawn twice its size "
                                               "above the slideshow at %2")
                                    .arg(Describe(X.Geometry(Run->Panel1)), Describe(Zoomed))));
            QVERIFY2(Keeps(), "the zoom took the keyboard or the full screen");
            QVERIFY(X.CtrlWheel(Pointer, -1));
            QVERIFY2(
                WaitFor([&] { return X.Geometry(Run->Panel1) == QRect(P1, Layout::Panel1Size); }),
                qPrintable(QStringLiteral("Panel1 zoomed back is %1")
                               .arg(Describe(X.Geometry(Run->Panel1)))));
            QVERIFY2(Keeps(), "the zoom took the keyboard or the full screen");
        }();
        return !QTest::currentTestFailed();
    }

private slots:
    void cleanup() {
        Office.reset();
        if (Run)
            QCOMPARE(Run->Vexo.SanitizerReport(), QString());
        Run.reset();
    }

    void PanelStaysAboveTheSlideshow_data() {
        QTest::addColumn<TDesktop>("Desktop");
        QTest::addColumn<bool>("DiceFirst");
        QTest::newRow("openbox, dice first") << TDesktop::Openbox << true;
        QTest::newRow("openbox, slideshow first") << TDesktop::Openbox << false;
        QTest::newRow("openbox with picom, dice first") << TDesktop::OpenboxPicom << true;
        QTest::newRow("kwin_x11, dice first") << TDesktop::KWin << true;
        QTest::newRow("kwin_x11, slideshow first") << TDesktop::KWin << false;
        QTest::newRow("mutter, slideshow first") << TDesktop::Mutter << false;
        QTest::newRow("xfwm4, dice first") << TDesktop::Xfwm4 << true;
        QTest::newRow("gnome-shell, slideshow first") << TDesktop::GnomeShell << false;
    }

    void PanelStaysAboveTheSlideshow() {
        QFETCH(TDesktop, Desktop);
        QFETCH(bool, DiceFirst);
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        if (DiceFirst) {
            QVERIFY(Run->Start());
            QVERIFY(StartSlideshow());
        } else {
            QVERIFY(StartSlideshow());
            QVERIFY(Run->Start());
        }
        QPoint P1 = Run->Panel1Start();
        const TXSession::TWindow Show = *Slideshow();
        const auto PanelAbove = [&] {
            const QImage Screen = Run->Screen();
            return Panel1ShownAt(Screen, P1) &&
                   Screen.pixel(P1 + QPoint(46, 12)) == Layout::GripBarBlue;
        };
        // What the slideshow keeps through everything the teacher does with
        // the dice.
        const auto SlideshowKeepsAll = [&] {
            return X.ActiveWindow() == Show &&
                   X.AtomsOf(Show, "_NET_WM_STATE")
                       .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")) &&
                   X.Geometry(Show) == ShowScreen();
        };
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not drawn above the slideshow");
        QVERIFY(SlideshowKeepsAll());

        // A tap on the die rolls it; a second one stops it.
        QPoint Die = P1 + Layout::LoneDie;
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        QString Why;
        QVERIFY2(WatchRolling([&] { return Run->Screen(); }, Die, Why), qPrintable(Why));
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        QVERIFY2(SlideshowKeepsAll(), "the tap took the keyboard or the full screen");

        // Dragged by its white body, the panel follows the pointer over the
        // slide and stays above it where it is let go: beside the middle of
        // the screen, where the about window opens, for mutter stacks a
        // dialog above the window it belongs to, covering it where they meet.
        const QPoint Grab(5, 60);
        const QPoint Moved = P1 - QPoint(300, -200);
        const bool Followed = X.Drag(P1 + Grab, Moved + Grab, 3, 1, [&](QPoint Pointer) {
            return X.Geometry(Run->Panel1).topLeft() == Pointer - Grab;
        });
        QVERIFY2(
            Followed,
            qPrintable(
                QStringLiteral("Panel1's window is %1").arg(Describe(X.Geometry(Run->Panel1)))));
        P1 = Moved;
        Die = P1 + Layout::LoneDie;
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the slideshow where it was dropped");
        QVERIFY2(SlideshowKeepsAll(), "the drag took the keyboard or the full screen");
        QVERIFY(Panel1ZoomsAbove(P1, SlideshowKeepsAll));
        QVERIFY(WaitFor(PanelAbove));

        // The about window opens above the slideshow, Panel1 with it; closed,
        // it gives the keyboard back to the slideshow.
        QVERIFY(AboutOpensAboveAndCloses(P1, PanelAbove, [&](QPoint At) { return X.Click(At); }));
        QVERIFY2(WaitFor(SlideshowKeepsAll), "the slideshow does not get the keyboard back");
        QVERIFY(WaitFor(PanelAbove));

        QVERIFY(Panel2OpensAbove(
            P1, [&](QPoint At) { return X.Click(At); }, [] { return true; }, SlideshowKeepsAll));
        QVERIFY(WaitFor(PanelAbove));

        // The slide turns with the arrow key, the panel staying above.
        QVERIFY2(PressUntilShown("Right", SecondSlide), "the slide does not turn");
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the next slide");
        QVERIFY(SlideshowKeepsAll());

        // The slideshow ends and starts again: the panel is above the new one.
        QVERIFY(WaitFor([&] {
            return X.Input({QStringLiteral("key"), QStringLiteral("Escape")}) &&
                   WaitFor([&] { return !Slideshow(); }, 3000);
        }));
        QVERIFY2(StartShow(), "the slideshow does not start again");
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the slideshow started again");

        // Alt+Tab to the document and back to the slideshow: the panel is
        // above it again. GNOME's switcher goes by application, and offers
        // the dice first after a tap (the desktops test follows it there).
        if (Desktop != TDesktop::Mutter && Desktop != TDesktop::GnomeShell) {
            QVERIFY2(
                WaitFor([&] { return AltTab() && WaitFor([&] { return !Slideshow(); }, 1000); }),
                "Alt+Tab does not leave the slideshow");
            QVERIFY2(WaitFor([&] {
                         return AltTab() && WaitFor([&] { return Slideshow().has_value(); }, 1000);
                     }),
                     "Alt+Tab does not come back to the slideshow");
            QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the slideshow after Alt+Tab");
        }
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        // Right after the window manager activates a new full-screen window,
        // the press of a tap may reach the program twice (the second time
        // replayed from the manager's grab), which Qt takes for a double
        // click: a teacher then taps again.
        QVERIFY2(WaitFor(
                     [&] {
                         return WatchRolling([&] { return Run->Screen(); }, Die, Why) ||
                                !X.Click(Die + QPoint(33, 33));
                     },
                     StartDeadlineMs),
                 qPrintable(Why));
        QVERIFY(Slideshow());
    }

    void PanelDraggedOntoTheBoardIsAboveTheSlideshowThere_data() {
        QTest::addColumn<TDesktop>("Desktop");
        QTest::newRow("openbox") << TDesktop::Openbox;
        QTest::newRow("kwin_x11") << TDesktop::KWin;
        QTest::newRow("mutter") << TDesktop::Mutter;
        QTest::newRow("xfwm4") << TDesktop::Xfwm4;
        QTest::newRow("gnome-shell") << TDesktop::GnomeShell;
        QTest::newRow("openbox with picom") << TDesktop::OpenboxPicom;
    }

    // The laptop beside the board, the slideshow full screen on the board and
    // the office's presenter console full screen on the laptop, as the office
    // shows them on a second screen by default: Panel1, above the console on
    // the laptop, dragged from there onto the board, is above the slideshow
    // there; the slideshow keeps the keyboard and the console, untouched,
    // follows its slides.
    void PanelDraggedOntoTheBoardIsAboveTheSlideshowThere() {
        QFETCH(TDesktop, Desktop);
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
        TSessionSetup Setup = LaptopAndBoard();
        Setup.Desktop = Desktop;
        Run = std::make_unique<TOverlayRun>(Setup);
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        if (Desktop == TDesktop::Mutter || Desktop == TDesktop::GnomeShell) {
            // mutter, GNOME Shell's too, sets each monitor to its preferred
            // mode as it starts, which a board's EDID makes its own size and
            // the dummy driver makes the laptop's for every output: the
            // teacher sets the board back as GNOME's display settings would.
            QVERIFY(X.Run(QStringLiteral("xrandr"),
                          {QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                           QStringLiteral("--mode"), QStringLiteral("1920x1080"),
                           QStringLiteral("--right-of"), QStringLiteral("DUMMY0")}));
            QVERIFY(WaitFor([&] { return ShowScreen() == Board; }));
        }
        QVERIFY(Run->Start());
        QVERIFY(StartSlideshow());
        const auto Console = PresenterConsole();
        QVERIFY2(Console, "the office shows no presenter console on the laptop");
        const auto ConsoleShows = [&](QRgb Slide) {
            return X.Geometry(*Console) == Laptop &&
                   Run->Screen().pixel(ConsoleCurrentSlide) == Slide;
        };
        QVERIFY(WaitFor([&] { return ConsoleShows(FirstSlide); }));

        const QPoint From = Run->Panel1Start();
        QVERIFY2(WaitFor([&] { return Panel1ShownAt(Run->Screen(), From); }),
                 "Panel1 is not drawn above the presenter console on the laptop");
        const QPoint Grab(5, 60);
        const QPoint To = Board.topLeft() + QPoint(900, 200);
        QVERIFY(X.Drag(From + Grab, To + Grab, 6, 1, [&](QPoint Pointer) {
            return X.Geometry(Run->Panel1).topLeft() == Pointer - Grab;
        }));
        QVERIFY2(WaitFor([&] { return X.Geometry(Run->Panel1).topLeft() == To; }),
                 qPrintable(Describe(X.Geometry(Run->Panel1))));
        QVERIFY2(WaitFor([&] { return Panel1ShownAt(Run->Screen(), To); }),
                 "Panel1 is not drawn above the slideshow on the board");
        const QPoint Die = To + Layout::LoneDie;
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        QString Why;
        QVERIFY2(WatchRolling([&] { return Run->Screen(); }, Die, Why), qPrintable(Why));
        QVERIFY2(Slideshow(), "the tap took the keyboard from the slideshow");

        QVERIFY2(PressUntilShown("Right", SecondSlide), "the slide does not turn");
        QVERIFY2(WaitFor([&] { return ConsoleShows(SecondSlide); }),
                 "the presenter console does not follow the slideshow");
        QVERIFY(Panel1ShownAt(Run->Screen(), To));
        QVERIFY(Slideshow());
    }

    void PanelStaysAboveAWaylandFullScreenWindow_data() {
        QTest::addColumn<TDesktop>("Desktop");
        QTest::addColumn<bool>("DiceFirst");
        QTest::newRow("mutter --wayland, dice first") << TDesktop::MutterWayland << true;
        QTest::newRow("mutter --wayland, slideshow first") << TDesktop::MutterWayland << false;
        QTest::newRow("kwin_wayland, dice first") << TDesktop::KWinWayland << true;
        QTest::newRow("kwin_wayland, slideshow first") << TDesktop::KWinWayland << false;
        QTest::newRow("gnome-shell --wayland, slideshow first")
            << TDesktop::GnomeShellWayland << false;
    }

    // On a Wayland desktop the slideshow is a native Wayland window, full
    // screen and holding the keyboard, and the program reaches the desktop
    // through its XWayland: Panel1 is drawn above the slideshow, a tap rolls
    // its die, a drag moves it, and the slideshow keeps the keyboard
    // throughout, its slides turning with the arrow keys; ended and started
    // again, the slideshow has Panel1 above it still.
    void PanelStaysAboveAWaylandFullScreenWindow() {
        QFETCH(TDesktop, Desktop);
        QFETCH(bool, DiceFirst);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        // Alt+Tab goes to the document and back on KWin: mutter keeps a
        // slideshow started from a document under it, as on X11.
        const bool AltTabs = Desktop == TDesktop::KWinWayland;
        const int PointerSlack = Desktop == TDesktop::KWinWayland ? 1 : 0;
        TProgram Show(X, Sources + QStringLiteral("wayland_slideshow.py"),
                      AltTabs ? QStringList{QStringLiteral("--document")} : QStringList{},
                      TProgram::TClient::Wayland);
        Show.AddEnvironment(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
        // Everything the slideshow has said so far.
        QStringList Said;
        const auto Hear = [&] {
            while (const std::optional<QString> Line = Show.ReadLine(0))
                Said << *Line;
        };
        const auto SaidSince = [&](qsizetype From, const QString &Line) {
            Hear();
            return Said.indexOf(Line, From) >= 0;
        };
        // It has the keyboard while it last said "focus in".
        const auto HasKeyboard = [&] {
            Hear();
            return Said.lastIndexOf(QStringLiteral("focus in")) >
                   Said.lastIndexOf(QStringLiteral("focus out"));
        };
        const auto Showing = [&] {
            return HasKeyboard() && SaidSince(0, QStringLiteral("full screen")) &&
                   Shows(FirstSlide);
        };
        const auto StartShow = [&] {
            QVERIFY(Show.Start());
            QVERIFY2(WaitFor(Showing, StartDeadlineMs),
                     qPrintable(QStringLiteral("the slideshow does not show full screen with the "
                                               "keyboard: ") +
                                Said.join(QStringLiteral(", ")) + Show.Errors()));
        };
        // Escape ends the slideshow and F5 starts it again, each pressed
        // again if the first press goes by.
        const auto ShowAgain = [&] {
            const auto PressUntilSaid = [&](const char *Key, const QString &Line) {
                return WaitFor([&] {
                    const qsizetype From = Said.size();
                    return X.Input({QStringLiteral("key"), QString::fromLatin1(Key)}) &&
                           WaitFor([&] { return SaidSince(From, Line); }, 1000);
                });
            };
            QVERIFY2(PressUntilSaid("Escape", QStringLiteral("windowed")),
                     "Escape does not end the slideshow");
            QVERIFY2(PressUntilSaid("F5", QStringLiteral("full screen")),
                     "F5 does not start the slideshow again");
            QVERIFY(WaitFor([&] { return HasKeyboard() && Shows(FirstSlide); }));
        };
        if (DiceFirst) {
            QVERIFY(Run->Start());
            StartShow();
        } else {
            StartShow();
            QVERIFY(Run->Launch());
        }
        if (QTest::currentTestFailed())
            return;
        QPoint P1 = Run->Panel1Start();
        const auto PanelAbove = [&] {
            const QImage Screen = Run->Screen();
            return Panel1ShownAt(Screen, P1) &&
                   Screen.pixel(P1 + QPoint(46, 12)) == Layout::GripBarBlue;
        };
        // The compositor draws the pointer into its output: it is taken off
        // the die after a tap, to the slide's corner, away from the panel,
        // the about window and the point where the slide is seen; the die is
        // seen without it before it is watched.
        const auto Leave = [&] {
            const QPoint Corner = ShowScreen().bottomLeft() + QPoint(40, -40);
            return X.Input({QStringLiteral("mousemove"), QString::number(Corner.x()),
                            QString::number(Corner.y())});
        };
        const auto TapAndLeave = [&](QPoint At) { return X.Click(At) && Leave(); };
        const auto Tap = [&](QPoint At) {
            return TapAndLeave(At) &&
                   WaitFor([&] { return FaceShown(Run->Screen(), P1 + Layout::LoneDie) != 0; });
        };
        QString Why;
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not drawn above the Wayland slideshow");
        // The program's one window through XWayland, in the taskbar and the
        // window list alike.
        QVERIFY2(WaitFor([&] { return X.ClientWindows() == QList{Run->Panel1}; }),
                 qPrintable(QStringLiteral("XWayland's managed windows are %1 windows")
                                .arg(X.ClientWindows().size())));
        const qsizetype SaidBeforeTaps = Said.size();

        QPoint Die = P1 + Layout::LoneDie;
        QVERIFY(Tap(Die + QPoint(33, 33)));
        QVERIFY2(WatchRolling([&] { return Run->Screen(); }, Die, Why), qPrintable(Why));
        QVERIFY(Tap(Die + QPoint(33, 33)));

        const QPoint Grab(5, 60);
        const QPoint Moved = P1 - QPoint(300, -200);
        QVERIFY2(
            X.Drag(P1 + Grab, Moved + Grab, 3, 1,
                   [&](QPoint Pointer) {
                       return FollowsPointer(X.Geometry(Run->Panel1).topLeft(), Pointer - Grab,
                                             PointerSlack);
                   }),
            qPrintable(
                QStringLiteral("Panel1's window is %1").arg(Describe(X.Geometry(Run->Panel1)))));
        P1 = X.Geometry(Run->Panel1).topLeft();
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the slideshow where it was dropped");
        // Ctrl with the wheel cannot zoom a panel here: a Wayland desktop
        // tells XWayland which keys are held only while one of its windows
        // has the keyboard, and the slideshow has it.
        QVERIFY2(HasKeyboard() && !SaidSince(SaidBeforeTaps, QStringLiteral("focus out")),
                 qPrintable(QStringLiteral("a tap or the drag took the keyboard: ") +
                            Said.join(QStringLiteral(", "))));

        QVERIFY(Panel2OpensAbove(
            P1, TapAndLeave, Leave,
            [&] {
                return HasKeyboard() && !SaidSince(SaidBeforeTaps, QStringLiteral("focus out"));
            },
            PointerSlack));
        QVERIFY(WaitFor(PanelAbove));

        // The about window opens above the slideshow, and closed it gives
        // the keyboard back to it.
        QVERIFY(AboutOpensAboveAndCloses(P1, PanelAbove, TapAndLeave));
        QVERIFY2(WaitFor(HasKeyboard), "the slideshow does not get the keyboard back");
        QVERIFY(WaitFor(PanelAbove));

        QVERIFY2(PressUntilShown("Right", SecondSlide),
                 qPrintable(QStringLiteral("the slide does not turn: ") +
                            (Hear(), Said.join(QStringLiteral(", ")))));
        QVERIFY2(HasKeyboard(), qPrintable(QStringLiteral("the slideshow lost the keyboard: ") +
                                           Said.join(QStringLiteral(", "))));
        QVERIFY2(!SaidSince(SaidBeforeTaps, QStringLiteral("button 1")),
                 "a tap on the panel or the about window reached the slideshow");
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the next slide");

        ShowAgain();
        QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the slideshow started again");

        // Alt+Tab to the document and back to the slideshow, still full
        // screen: the panel is above it again.
        if (AltTabs) {
            QVERIFY2(
                WaitFor([&] { return AltTab() && WaitFor([&] { return !HasKeyboard(); }, 1000); }),
                "Alt+Tab does not leave the slideshow");
            QVERIFY2(WaitFor([&] { return AltTab() && WaitFor(HasKeyboard, 1000); }),
                     "Alt+Tab does not come back to the slideshow");
            QVERIFY(Said.lastIndexOf(QStringLiteral("full screen")) >
                    Said.lastIndexOf(QStringLiteral("windowed")));
            QVERIFY2(WaitFor(PanelAbove), "Panel1 is not above the slideshow after Alt+Tab");
        }
    }
};

QTEST_GUILESS_MAIN(TestSlideshow)
#include "tst_e2e_slideshow.moc"
