// The about window as the user meets it: one fixed window, centred when it
// first opens, drawn with its red frame, title and legend pictures; closed it
// only hides, gives the keyboard back to the window that had it, and comes
// back where the user left it.
#include "Overlay.h"
#include "Poll.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <memory>

namespace {
constexpr QSize AboutClientSize(244, 283);

// _MOTIF_WM_HINTS: flags, then the functions and decorations it offers.
constexpr long MotifFunctions = 1, MotifDecorations = 2;
constexpr long MotifAll = 1;
constexpr long FunctionMinimise = 8, FunctionMaximise = 16;
constexpr long DecorationMinimise = 32, DecorationMaximise = 64;

// Whether a _MOTIF_WM_HINTS field (functions or decorations) leaves out Bits.
bool LeavesOut(long Field, long Bits) {
    // With the "all" bit set, the other bits name what is taken away.
    return (Field & MotifAll) ? (Field & Bits) == Bits : (Field & Bits) == 0;
}

int DarkPixels(const QImage &Screen, QRect Area) {
    int Dark = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (qGray(Screen.pixel(X, Y)) < 96)
                ++Dark;
    return Dark;
}
} // namespace

Q_DECLARE_METATYPE(TDesktop)

class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

    // The program's mapped windows other than its panels'.
    QList<TXSession::TWindow> AboutWindows() const {
        QList<TXSession::TWindow> Others;
        for (const TXSession::TWindow Window : Run->Session.ClientWindows(Run->Vexo.Pid()))
            if (Window != Run->Panel1 && Window != Run->Panel2() && Run->Session.Mapped(Window))
                Others.append(Window);
        return Others;
    }

    // Taps the help picture and waits until the about window is mapped and
    // drawn (its legend shows); 0 when it does not come.
    // Off the picture's centre, a second tap soon after the first is not taken
    // for the end of a double click, which would rightly act only once.
    TXSession::TWindow OpenAbout(QPoint OffCentre = QPoint()) const {
        if (!Run->Session.Click(Run->Panel1Start() + Layout::PictureCentre("imHelp") + OffCentre))
            return 0;
        TXSession::TWindow About = 0;
        WaitFor([&] {
            const QList<TXSession::TWindow> Others = AboutWindows();
            About = Others.isEmpty() ? 0 : Others.front();
            return About != 0 &&
                   Shows(Run->Screen(), Run->Session.Geometry(About).topLeft() + QPoint(45, 155),
                         Resource(QStringLiteral("im1d.bmp")));
        });
        return About;
    }

private slots:
    void cleanup() { EndRun(Run); }

    // With the desktop's own panel along an edge (Xfce's, at the top),
    // the about window is centred in the area left to windows, never under
    // the panel.
    void CentredBesideTheDesktopsPanel() {
        TSessionSetup Setup{QSize(1280, 800), TDesktop::Xfwm4};
        Setup.TaskList = true;
        Run = std::make_unique<TOverlayRun>(Setup);
        QVERIFY(Run->Start());
        const TXSession &X = Run->Session;
        const QRect Area = X.WorkArea();
        QVERIFY2(Area.height() < 800, "the desktop's panel keeps no strip of the screen");
        const TXSession::TWindow About = OpenAbout();
        QVERIFY2(About != 0, "no about window is drawn");
        QVERIFY(WaitFor([&] { return X.CardinalsOf(About, "_NET_FRAME_EXTENTS").size() == 4; }));
        const QRect Frame = X.FrameGeometry(About);
        const QPoint Centred = Area.topLeft() + QPoint((Area.width() - Frame.width()) / 2,
                                                       (Area.height() - Frame.height()) / 2);
        QVERIFY2((Frame.topLeft() - Centred).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame at (%1, %2), centred in the work area would be "
                                           "(%3, %4)")
                                .arg(Frame.x())
                                .arg(Frame.y())
                                .arg(Centred.x())
                                .arg(Centred.y())));
    }

    void HelpPictureOpensOneFixedCentredWindow() {
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const TXSession &X = Run->Session;
        const TXSession::TWindow About = OpenAbout();
        QVERIFY2(About != 0, "no about window is drawn");

        QCOMPARE(X.NetWmName(About), AboutTitle);
        QCOMPARE(X.WmName(About), AboutTitle);
        // No taskbar entry of its own: it belongs to Panel1's window. An
        // ordinary window, it takes the keyboard when it opens.
        QCOMPARE(X.TransientFor(About), std::optional<TXSession::TWindow>(Run->Panel1));
        QVERIFY(!X.OverrideRedirect(About));
        QVERIFY(WaitFor([&] { return X.ActiveWindow() == About; }));

        // A second tap brings no second window. The mode change after it shows
        // that the program has handled the tap.
        QVERIFY(Run->TapPicture("imHelp"));
        QVERIFY(Run->TapPicture("im2de"));
        QVERIFY(WaitFor([&] {
            return FaceShown(Run->Screen(), Run->Panel1Start() + Layout::RightOfTwoDice) == 1;
        }));
        QCOMPARE(AboutWindows(), QList<TXSession::TWindow>{About});

        // Fixed size, no minimise or maximise.
        const QRect Client = X.Geometry(About);
        QCOMPARE(Client.size(), AboutClientSize);
        const auto Hints = X.NormalHints(About);
        QVERIFY(Hints.has_value());
        QCOMPARE(Hints->Min, AboutClientSize);
        QCOMPARE(Hints->Max, AboutClientSize);
        const QList<long> Motif = X.CardinalsOf(About, "_MOTIF_WM_HINTS");
        QVERIFY2(Motif.size() >= 3 && (Motif[0] & MotifFunctions) && (Motif[0] & MotifDecorations),
                 "no _MOTIF_WM_HINTS say what the window offers");
        QVERIFY(LeavesOut(Motif[1], FunctionMinimise | FunctionMaximise));
        QVERIFY(LeavesOut(Motif[2], DecorationMinimise | DecorationMaximise));
        const QStringList Allowed = X.AtomsOf(About, "_NET_WM_ALLOWED_ACTIONS");
        for (const char *Action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT"})
            QVERIFY2(!Allowed.contains(QLatin1String(Action)), Action);

        // The outer frame is centred on the screen.
        QVERIFY(WaitFor([&] { return X.CardinalsOf(About, "_NET_FRAME_EXTENTS").size() == 4; }));
        const QRect Frame = X.FrameGeometry(About);
        const QSize Screen = X.ScreenSize();
        const QPoint Centred((Screen.width() - Frame.width()) / 2,
                             (Screen.height() - Frame.height()) / 2);
        QVERIFY2((Frame.topLeft() - Centred).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame at (%1, %2), centred would be (%3, %4)")
                                .arg(Frame.x())
                                .arg(Frame.y())
                                .arg(Centred.x())
                                .arg(Centred.y())));

        // What it shows: the red rounded frame, the title and the legend.
        const QImage Shot = Run->Screen();
        const auto At = [&](int X0, int Y) { return Shot.pixel(Client.topLeft() + QPoint(X0, Y)); };
        for (int X0 = 40; X0 <= 200; ++X0) {
            QCOMPARE(At(X0, 8), 0xFFFF0000u);
            QCOMPARE(At(X0, 272), 0xFFFF0000u);
        }
        for (int Y = 40; Y <= 240; ++Y) {
            QCOMPARE(At(8, Y), 0xFFFF0000u);
            QCOMPARE(At(232, Y), 0xFFFF0000u);
        }
        QCOMPARE(At(8, 8), 0xFFFFFFFFu);
        QVERIFY(DarkPixels(Shot, QRect(Client.topLeft() + QPoint(16, 24), QSize(68, 19))) >= 30);
        QVERIFY(
            Shows(Shot, Client.topLeft() + QPoint(45, 155), Resource(QStringLiteral("im1d.bmp"))));
        QVERIFY(
            Shows(Shot, Client.topLeft() + QPoint(24, 191), Resource(QStringLiteral("im2de.bmp"))));
        QVERIFY(
            Shows(Shot, Client.topLeft() + QPoint(24, 227), Resource(QStringLiteral("im2ds.bmp"))));
    }

    // Started on a desktop set to another language, the program speaks it: the
    // title the window manager shows, and the frame widened to hold the
    // language's longer lines.
    void DesktopsLanguageTitlesTheWindow_data() {
        QTest::addColumn<QString>("Languages");
        QTest::addColumn<QString>("Title");
        QTest::addColumn<int>("LeastWidth");
        QTest::newRow("de") << "de"
                            << "Über..." << 244;
        // Spanish and Portuguese lines run some 15 pixels past the French ones.
        QTest::newRow("es") << "es"
                            << "Acerca de..." << 250;
        QTest::newRow("ja, then pt_BR") << "ja:pt_BR"
                                        << "Sobre..." << 250;
    }
    void DesktopsLanguageTitlesTheWindow() {
        QFETCH(QString, Languages);
        QFETCH(QString, Title);
        QFETCH(int, LeastWidth);
        Run = std::make_unique<TOverlayRun>();
        Run->Vexo.AddEnvironment(QStringLiteral("LANGUAGE"), Languages);
        QVERIFY(Run->Start());
        const TXSession::TWindow About = OpenAbout();
        QVERIFY2(About != 0, "no about window is drawn");
        QCOMPARE(Run->Session.NetWmName(About), Title);
        const QSize Client = Run->Session.Geometry(About).size();
        QCOMPARE(Client.height(), AboutClientSize.height());
        QVERIFY2(Client.width() >= LeastWidth, qPrintable(QString::number(Client.width())));
    }

    void ClosedItHidesAndComesBackWhereItWasLeft() {
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const TXSession &X = Run->Session;
        const TXSession::TWindow About = OpenAbout();
        QVERIFY2(About != 0, "no about window is drawn");
        QVERIFY(WaitFor([&] { return X.CardinalsOf(About, "_NET_FRAME_EXTENTS").size() == 4; }));

        // Dragged by its caption bar.
        const QRect Centred = X.FrameGeometry(About);
        const int CaptionHeight = X.Geometry(About).top() - Centred.top();
        QVERIFY(CaptionHeight > 0);
        const QPoint Grab(40, CaptionHeight / 2);
        const QPoint Left(60, 90);
        const QPoint From = Centred.topLeft() + Grab;
        const QPoint FirstStep = From + (Left + Grab - From) * 1 / 4;
        QVERIFY(X.Drag(From, Left + Grab, 4, 1, [&](QPoint Pointer) {
            // openbox starts a move on the first motion and follows from the next.
            return Pointer == FirstStep || X.FrameGeometry(About).topLeft() == Pointer - Grab;
        }));

        QVERIFY(X.Run(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(About)}));
        QVERIFY(WaitFor([&] { return AboutWindows().isEmpty(); }));
        // The program goes on, its overlay still there.
        QVERIFY(Run->Vexo.Running());
        QVERIFY(X.Mapped(Run->Panel1));
        QVERIFY(Panel1ShownAt(Run->Screen(), Run->Panel1Start()));

        // Shown again at once: one about window, where it was left.
        const TXSession::TWindow Again = OpenAbout(QPoint(7, 7));
        QVERIFY2(Again != 0, "the help picture does not show the about window again");
        QCOMPARE(AboutWindows(), QList<TXSession::TWindow>{Again});
        QVERIFY(WaitFor([&] { return X.CardinalsOf(Again, "_NET_FRAME_EXTENTS").size() == 4; }));
        QCOMPARE(X.FrameGeometry(Again).topLeft(), Left);
    }
    void ClosedItGivesTheKeyboardBack_data() {
        QTest::addColumn<TDesktop>("Desktop");
        for (const TDesktop Desktop :
             {TDesktop::Openbox, TDesktop::KWin, TDesktop::Mutter, TDesktop::Xfwm4})
            QTest::newRow(DesktopName(Desktop)) << Desktop;
    }

    // The teacher types into a window, opens the about window, which takes
    // the keyboard, and closes it: the keys reach the window typed into
    // again, never the panel the about window belongs to, which refuses them.
    void ClosedItGivesTheKeyboardBack() {
        QFETCH(TDesktop, Desktop);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Start());
        TWindowBeneath Typed(X);
        const auto TypedWindow = Typed.Open();
        QVERIFY(TypedWindow);
        QVERIFY(X.Activate(*TypedWindow));

        const TXSession::TWindow About = OpenAbout();
        QVERIFY2(About != 0, "no about window is drawn");
        QVERIFY(WaitFor([&] { return X.ActiveWindow() == About; }));
        QVERIFY(X.Run(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(About)}));
        QVERIFY2(
            WaitFor([&] { return X.ActiveWindow() == *TypedWindow; }),
            qPrintable(QStringLiteral("the keyboard is with window %1").arg(X.ActiveWindow())));
        const QRegularExpression Line(QStringLiteral("^key a$"));
        QVERIFY2(WaitFor([&] {
                     return X.Input({QStringLiteral("key"), QStringLiteral("a")}) &&
                            Typed.ReadLineMatching(Line, 300);
                 }),
                 "a key does not reach the window typed into before");
    }
};

QTEST_GUILESS_MAIN(TestAbout)
#include "tst_e2e_about.moc"
