// Starting from a shortcut: each option's effect on the panels' windows as
// the X server has them, on one screen and on the teacher's laptop with the
// board beside it (Xorg's dummy driver: DUMMY0 the laptop, DUMMY1 the board).
#include "LaptopAndBoard.h"
#include "Overlay.h"
#include "Poll.h"
#include "Version.h"

#include <QtTest/QTest>

#include <memory>

#include <unistd.h>

namespace {
// The first two run wherever the tests do; the last two need Xorg with the dummy driver, so
// OptionsPlaceTheStart skips them unless it runs as root.
enum class TScreens { Screen1280x800, Screen640x480, LaptopThenBoard, BoardPrimary };

// The switch has no default, so a compiler that checks enum switches can point out a value added
// to TScreens but not handled here. The return after it covers values outside the enum.
TSessionSetup SetupOf(TScreens Screens) {
    switch (Screens) {
    case TScreens::Screen1280x800:
        return TSessionSetup(QSize(1280, 800));
    case TScreens::Screen640x480:
        return TSessionSetup(QSize(640, 480));
    case TScreens::LaptopThenBoard:
        return LaptopAndBoard();
    case TScreens::BoardPrimary:
        return LaptopAndBoard({QStringLiteral("--right-of"), QStringLiteral("DUMMY0")}, true);
    }
    return TSessionSetup();
}

// Splits at spaces: "--zoom 4 --mode apart" becomes four arguments. Empty parts are dropped, so ""
// gives no argument at all instead of one empty one. There is no quoting, so an argument cannot
// itself hold a space.
QStringList Options(const char *Text) {
    return QString::fromLatin1(Text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const QString NoWarning;
// A null rectangle stands for a Panel2 that must not be mapped; the test asks isNull() before it
// looks for that panel.
const QRect NotShown;
} // namespace

// Lets a TScreens travel through a QTest data column, which stores its values as QVariant. It has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TScreens)

class TestCommandLine : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

    // The program's mapped window at Wanted, if any.
    std::optional<TXSession::TWindow> WindowAt(QRect Wanted) const {
        const TXSession &X = Run->Session;
        // Asks the X server afresh on each call, so it can be polled while the windows are still
        // being placed. Position and size must both match exactly.
        for (const TXSession::TWindow Window : X.ClientWindows(Run->Vexo.Pid()))
            if (X.Mapped(Window) && X.Geometry(Window) == Wanted)
                return Window;
        return std::nullopt;
    }

    // The places of the program's mapped windows, for the failure messages; empty when none is
    // mapped.
    QString Windows() const {
        QStringList Found;
        const TXSession &X = Run->Session;
        for (const TXSession::TWindow Window : X.ClientWindows(Run->Vexo.Pid()))
            if (X.Mapped(Window))
                Found << Describe(X.Geometry(Window));
        return Found.join(QStringLiteral(", "));
    }

private slots:
    // QTest calls this after each row, also after one that failed or was skipped before it made
    // its own run.
    void cleanup() { EndRun(Run); }

    // Panel1 touches the right edge of its screen and Panel2 starts 3 pixels from the left one,
    // both 3 pixels down. Sizes grow with the zoom: Panel1 is 165x95 at zoom 1 and 495x285 at zoom
    // 3, so on a 1280 wide screen its left edge moves from 1115 to 785.
    void OptionsPlaceTheStart_data() {
        QTest::addColumn<TScreens>("Screens");
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<QRect>("Panel1");
        QTest::addColumn<QRect>("Panel2");
        // Panel1's dice at zoom 1: 1 alone in the middle, 2 side by side.
        QTest::addColumn<int>("Dice");
        // The whole of the standard error expected, compared exactly, line end included.
        QTest::addColumn<QString>("Warning");
        using enum TScreens;
        const QRect Panel1Alone(1115, 3, 165, 95);
        QTest::newRow("no option")
            << Screen1280x800 << Options("") << Panel1Alone << NotShown << 1 << NoWarning;
        QTest::newRow("one die") << Screen1280x800 << Options("--mode one") << Panel1Alone
                                 << NotShown << 1 << NoWarning;
        QTest::newRow("two dice together") << Screen1280x800 << Options("--mode together")
                                           << Panel1Alone << NotShown << 2 << NoWarning;
        QTest::newRow("two dice apart") << Screen1280x800 << Options("--mode apart") << Panel1Alone
                                        << QRect(3, 3, 72, 95) << 1 << NoWarning;
        QTest::newRow("zoom 3") << Screen1280x800 << Options("--zoom 3") << QRect(785, 3, 495, 285)
                                << NotShown << 0 << NoWarning;
        QTest::newRow("zoom 4, two dice apart")
            << Screen1280x800 << Options("--zoom 4 --mode apart") << QRect(620, 3, 660, 380)
            << QRect(3, 3, 288, 380) << 0 << NoWarning;
        // At zoom 4 Panel1 would be 4 * 165 = 660 pixels wide, more than the screen's 640; at zoom
        // 3 it is 495, which leaves its left edge at 640 - 495 = 145.
        QTest::newRow("zoom 4 lowered to 3 on 640x480, both panels")
            << Screen640x480 << Options("--zoom 4 --mode apart") << QRect(145, 3, 495, 285)
            << QRect(3, 3, 216, 285) << 0 << NoWarning;
        // The board spans x from 1280 to 3200, right of the laptop: Panel1 starts at 3200 - 165 =
        // 3035, and in the zoom 3 row below Panel2 starts at 1280 + 3 = 1283.
        QTest::newRow("the board by its output's name")
            << LaptopThenBoard << Options("--screen DUMMY1") << QRect(3035, 3, 165, 95) << NotShown
            << 1 << NoWarning;
        QTest::newRow("the board's name in small letters")
            << LaptopThenBoard << Options("--screen dummy1") << QRect(3035, 3, 165, 95) << NotShown
            << 1 << NoWarning;
        QTest::newRow("the board by number, zoom 3, two dice apart")
            << LaptopThenBoard << Options("--screen 2 --zoom 3 --mode apart")
            << QRect(2705, 3, 495, 285) << QRect(1283, 3, 216, 285) << 0 << NoWarning;
        QTest::newRow("the primary by number")
            << LaptopThenBoard << Options("--screen 1 --mode together") << Panel1Alone << NotShown
            << 2 << NoWarning;
        // The laptop still starts at x 0, so the places are those of a single 1280x800 screen
        // although the number asked for is 2.
        QTest::newRow("counted from the primary: the board primary, 2 is the laptop")
            << BoardPrimary << Options("--screen 2 --mode apart") << Panel1Alone
            << QRect(3, 3, 72, 95) << 1 << NoWarning;
        const QString Screens =
            QStringLiteral("the screens are 1 \"DUMMY0\" (primary), 2 \"DUMMY1\": starting on "
                           "the primary screen.\n");
        QTest::newRow("an unknown name: a warning, and the primary")
            << LaptopThenBoard << Options("--screen HDMI-9") << Panel1Alone << NotShown << 1
            << QString::fromLatin1(Version::ProgramName) +
                   QStringLiteral(": there is no screen \"HDMI-9\"; ") + Screens;
        // Only the screen falls back: the zoom asked for still holds, 330x190 at 1280 - 330 = 950.
        QTest::newRow("a number past the screens: a warning, and the primary")
            << LaptopThenBoard << Options("--screen 3 --zoom 2") << QRect(950, 3, 330, 190)
            << NotShown << 0
            << QString::fromLatin1(Version::ProgramName) +
                   QStringLiteral(": there is no screen \"3\"; ") + Screens;
    }

    void OptionsPlaceTheStart() {
        QFETCH(TScreens, Screens);
        QFETCH(QStringList, Arguments);
        QFETCH(QRect, Panel1);
        QFETCH(QRect, Panel2);
        QFETCH(int, Dice);
        QFETCH(QString, Warning);
        // Comes before the run is made, so a skipped row sets up no session.
        if (Screens != TScreens::Screen1280x800 && Screens != TScreens::Screen640x480 &&
            ::geteuid() != 0)
            QSKIP("Xorg with the dummy driver runs here only as root");
        Run = std::make_unique<TOverlayRun>(SetupOf(Screens), Arguments);
        QVERIFY(Run->Launch());
        const TXSession &X = Run->Session;

        // Waits for the exact places, since a window may be mapped before it has its final
        // geometry.
        QVERIFY2(
            WaitFor([&] { return WindowAt(Panel1) && (Panel2.isNull() || WindowAt(Panel2)); },
                    StartDeadlineMs),
            qPrintable(QStringLiteral("the program's windows are %1; wanted Panel1 %2%3")
                           .arg(Windows(), Describe(Panel1),
                                Panel2.isNull() ? QString()
                                                : QStringLiteral(", Panel2 ") + Describe(Panel2))));
        // A failed wait has already left the function, so a window was found here a moment ago.
        const TXSession::TWindow Panel1Window = *WindowAt(Panel1);
        // Panel1 carries the taskbar entry in every mode; Panel2 belongs to it,
        // as when its picture shows it.
        QCOMPARE(Panel1Window, Run->Panel1);
        QList<TXSession::TWindow> Expected{Panel1Window};
        if (!Panel2.isNull()) {
            const TXSession::TWindow Panel2Window = *WindowAt(Panel2);
            QCOMPARE(X.TransientFor(Panel2Window), std::optional(Panel1Window));
            Expected << Panel2Window;
        }
        // The count shows that no further window is viewable, for instance a Panel2 in a row that
        // wants none; the loop after it checks that they are the very windows found above.
        QVERIFY(WaitFor(
            [&] { return X.ViewableWindowsOf(Run->Vexo.Pid()).size() == Expected.size(); }));
        for (const TXSession::TWindow Window : X.ViewableWindowsOf(Run->Vexo.Pid()))
            QVERIFY2(Expected.contains(Window), qPrintable(Windows()));

        // 0 marks the rows at a higher zoom, where only the windows' geometry is checked and not
        // the pictures.
        if (Dice != 0) {
            QVERIFY(WaitFor([&] { return Panel1ShownAt(Run->Screen(), Panel1.topLeft()); }));
            // One picture of the screen serves all the checks below, so they judge the same
            // moment.
            const QImage Screen = Run->Screen();
            if (Dice == 1) {
                QCOMPARE(FaceShown(Screen, Panel1.topLeft() + Layout::LoneDie), 1);
            } else {
                // Every die starts showing 1, so both places must show that face.
                QCOMPARE(FaceShown(Screen, Panel1.topLeft() + Layout::LeftOfTwoDice), 1);
                QCOMPARE(FaceShown(Screen, Panel1.topLeft() + Layout::RightOfTwoDice), 1);
            }
            if (!Panel2.isNull())
                QVERIFY(Panel2ShownAt(Screen, Panel2.topLeft()));
        }
        // Written before the first window, read as the pipe brings it.
        WaitFor([&] { return Run->Vexo.Errors() == Warning; });
        // Compares again what the wait polled for, whose result is ignored, so that a mismatch
        // reports both texts.
        QCOMPARE(Run->Vexo.Errors(), Warning);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_e2e_command_line.moc"
