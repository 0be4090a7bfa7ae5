// What a user sees when the program starts: Panel1 alone, in a borderless,
// always-on-top window of its own that never takes the keyboard and carries
// the program's taskbar entry, drawn from the committed pictures; and what
// happens when there is no display at all.
#include "Overlay.h"
#include "Poll.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

#include <memory>

class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    void cleanup() { EndRun(Run); }

    void OnlyPanel1ShowsInAWindowOfItsOwn_data() {
        QTest::addColumn<QSize>("ScreenSize");
        QTest::newRow("landscape 1280x800") << QSize(1280, 800);
        QTest::newRow("portrait 800x1280") << QSize(800, 1280);
    }

    void OnlyPanel1ShowsInAWindowOfItsOwn() {
        QFETCH(QSize, ScreenSize);
        Run = std::make_unique<TOverlayRun>(ScreenSize);
        QVERIFY2(Run->Session.StartError().isEmpty(), qPrintable(Run->Session.StartError()));
        const QImage Desktop = Run->Screen();
        QVERIFY(Run->Start());

        // One window of the program is shown, managed, and none covers the
        // screen.
        const TXSession &X = Run->Session;
        const TXSession::TWindow Panel1 = Run->Panel1;
        QCOMPARE(X.ViewableWindowsOf(Run->Vexo.Pid()), QList<TXSession::TWindow>{Panel1});
        QCOMPARE(X.ClientWindows(Run->Vexo.Pid()), QList<TXSession::TWindow>{Panel1});
        QVERIFY(!X.OverrideRedirect(Panel1));

        // The program's taskbar entry: its name and its icon.
        QCOMPARE(X.NetWmName(Panel1), ProgramTitle);
        QCOMPARE(X.WmName(Panel1), ProgramTitle);
        QVERIFY(!X.AtomsOf(Panel1, "_NET_WM_STATE")
                     .contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
        const QImage Icon(QStringLiteral(VEXO_RESOURCES_DIR "/MAINICON.ico"), "ICO");
        QVERIFY(!Icon.isNull());
        const QList<long> NetIcon = X.CardinalsOf(Panel1, "_NET_WM_ICON");
        QVERIFY2(NetIcon.size() >= 2, "no _NET_WM_ICON");
        QCOMPARE(QSize(int(NetIcon[0]), int(NetIcon[1])), Icon.size());
        QCOMPARE(NetIcon.size(), 2 + Icon.width() * Icon.height());
        const QImage Argb = Icon.convertToFormat(QImage::Format_ARGB32);
        for (int Y = 0; Y < Argb.height(); ++Y)
            for (int X0 = 0; X0 < Argb.width(); ++X0)
                QCOMPARE(QRgb(NetIcon[2 + Y * Argb.width() + X0]), Argb.pixel(X0, Y));

        // Exactly Panel1's size and place, with no title bar or border from
        // the window manager, always on top, never taking the keyboard.
        const QRect Panel1Rect(Run->Panel1Start(), Layout::Panel1Size);
        QCOMPARE(X.Geometry(Panel1), Panel1Rect);
        QCOMPARE(X.FrameGeometry(Panel1), Panel1Rect);
        QVERIFY2(X.AtomsOf(Panel1, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE"),
                 qPrintable(X.AtomsOf(Panel1, "_NET_WM_STATE").join(' ')));
        QCOMPARE(X.WantsInput(Panel1), std::optional<bool>(false));
        QVERIFY(X.ActiveWindow() != Panel1);
        // All of it takes taps.
        QCOMPARE(X.BoundingShape(Panel1), QRegion(Panel1Rect));
        QCOMPARE(X.InputShape(Panel1), QRegion(Panel1Rect));

        // Outside Panel1 the desktop shows as it was before the program started.
        const QImage Screen = Run->Screen();
        for (int Y = 0; Y < ScreenSize.height(); ++Y)
            for (int X0 = 0; X0 < ScreenSize.width(); ++X0)
                if (!Panel1Rect.contains(X0, Y) && Screen.pixel(X0, Y) != Desktop.pixel(X0, Y))
                    QFAIL(qPrintable(
                        QStringLiteral("pixel (%1, %2) outside Panel1 is #%3")
                            .arg(X0)
                            .arg(Y)
                            .arg(Screen.pixel(X0, Y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    }

    void Panel1ShowsGripBarToolbarAndFaceOne() {
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());
        const QImage Screen = Run->Screen();
        const QPoint Panel = Run->Panel1Start();
        const auto At = [&](int X, int Y) { return Screen.pixel(Panel + QPoint(X, Y)); };
        const int Right = Layout::Panel1Size.width() - 1;
        const int Bottom = Layout::Panel1Size.height() - 1;
        const int BarBottom = Layout::GripBarHeight - 1;

        // The grip bar: blue inside a black outline, around and between the
        // pictures.
        for (int X = 0; X <= Right; ++X) {
            QCOMPARE(At(X, 0), 0xFF000000u);
            QCOMPARE(At(X, BarBottom), 0xFF000000u);
            if (X > 0 && X < Right)
                for (const int Y : {1, 2, 24, 25})
                    QCOMPARE(At(X, Y), Layout::GripBarBlue);
        }
        for (int Y = 0; Y <= BarBottom; ++Y) {
            QCOMPARE(At(0, Y), 0xFF000000u);
            QCOMPARE(At(Right, Y), 0xFF000000u);
            if (Y > 0 && Y < BarBottom)
                for (const int X :
                     {1, 2, 45, 46, 47, 90, 91, 92, 114, 115, 116, 138, 139, 140, 162, 163})
                    QCOMPARE(At(X, Y), Layout::GripBarBlue);
        }
        QVERIFY(Panel1ShownAt(Screen, Panel));

        // The white body with its bevel, and the die in the middle on face 1.
        QVERIFY(Shows(Screen, Panel + Layout::LoneDie, DieImage(1)));
        for (int Y = Layout::GripBarHeight; Y < Bottom; ++Y) {
            QCOMPARE(At(0, Y), 0xFFFFFFFFu);
            QCOMPARE(At(Right, Y), 0xFF808080u);
            for (int X = 1; X < Right; ++X)
                if (!QRect(Layout::LoneDie, Layout::DieSize).contains(X, Y))
                    QCOMPARE(At(X, Y), 0xFFFFFFFFu);
        }
        for (int X = 0; X <= Right; ++X)
            QCOMPARE(At(X, Bottom), 0xFF808080u);
    }

    // Task lists and window managers read the title from _NET_WM_NAME (UTF-8)
    // or from WM_NAME (Latin-1): both say "Vexo - Dés" whatever the locale,
    // a bare system's included, and the program has nothing to say about the
    // locale on its standard error.
    void TitleReadsRightInEveryLocale_data() {
        QTest::addColumn<QString>("Lang");
        QTest::newRow("LANG unset") << QString();
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("POSIX") << QStringLiteral("POSIX");
        QTest::newRow("French, not generated") << QStringLiteral("fr_FR.UTF-8");
        QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8");
    }

    void TitleReadsRightInEveryLocale() {
        QFETCH(QString, Lang);
        Run = std::make_unique<TOverlayRun>();
        for (const char *Name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "LANG"})
            Run->Vexo.RemoveEnvironment(QString::fromLatin1(Name));
        if (!Lang.isNull())
            Run->Vexo.AddEnvironment(QStringLiteral("LANG"), Lang);
        QVERIFY(Run->Start());
        QCOMPARE(Run->Session.NetWmName(Run->Panel1), ProgramTitle);
        QCOMPARE(Run->Session.WmName(Run->Panel1), ProgramTitle);
        QCOMPARE(Run->Vexo.Errors(), QString());
    }

    // Without a display nothing can be shown: one line says so and the
    // program fails, rather than crashing or aborting.
    void WithoutADisplayFailsWithOneLine() {
        int Unused = 90;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(Unused)) ||
               QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(Unused)))
            ++Unused;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        Env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(Unused));
        QProcess Vexo;
        Vexo.setProcessEnvironment(Env);
        Vexo.start(QStringLiteral(VEXO_DES), {});
        QVERIFY(Vexo.waitForFinished(StartDeadlineMs));
        const QString Errors = QString::fromUtf8(Vexo.readAllStandardError());
        QCOMPARE(Vexo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Vexo.exitCode(), 1);
        QVERIFY2(Errors.endsWith(QLatin1Char('\n')) && Errors.count(QLatin1Char('\n')) == 1 &&
                     Errors.trimmed().size() > 0,
                 qPrintable(Errors));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_e2e_startup.moc"
