// What a user sees when the program starts: one borderless, always-on-top
// window over the whole screen of which only Panel1 shows, drawn from the
// committed pictures; and what happens when there is no display at all.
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
    void cleanup() {
        if (Run)
            QCOMPARE(Run->Vexo.SanitizerReport(), QString());
        Run.reset();
    }

    void OverlayCoversTheScreenShowingOnlyPanel1_data() {
        QTest::addColumn<QSize>("ScreenSize");
        QTest::newRow("landscape 1280x800") << QSize(1280, 800);
        QTest::newRow("portrait 800x1280") << QSize(800, 1280);
    }

    void OverlayCoversTheScreenShowingOnlyPanel1() {
        QFETCH(QSize, ScreenSize);
        Run = std::make_unique<TOverlayRun>(ScreenSize);
        QVERIFY2(Run->Session.StartError().isEmpty(), qPrintable(Run->Session.StartError()));
        const QImage Desktop = Run->Screen();
        QVERIFY(Run->Start());

        const TXSession &X = Run->Session;
        QCOMPARE(X.ClientWindows(Run->Vexo.Pid()), QList<TXSession::TWindow>{Run->Overlay});
        const QString Title = QString::fromUtf8("Vexo - Dés");
        QCOMPARE(X.NetWmName(Run->Overlay), Title);
        QCOMPARE(X.WmName(Run->Overlay), Title);
        QCOMPARE(X.Geometry(Run->Overlay), QRect(QPoint(0, 0), ScreenSize));
        // No title bar or border from the window manager.
        QCOMPARE(X.FrameGeometry(Run->Overlay), QRect(QPoint(0, 0), ScreenSize));
        QVERIFY2(X.AtomsOf(Run->Overlay, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE"),
                 qPrintable(X.AtomsOf(Run->Overlay, "_NET_WM_STATE").join(' ')));

        const QRect Panel1(Run->Panel1Start(), Layout::Panel1Size);
        QCOMPARE(X.BoundingShape(Run->Overlay), QRegion(Panel1));
        QCOMPARE(X.InputShape(Run->Overlay), QRegion(Panel1));
        // Outside Panel1 the desktop shows as it was before the program started.
        const QImage Screen = Run->Screen();
        for (int Y = 0; Y < ScreenSize.height(); ++Y)
            for (int X0 = 0; X0 < ScreenSize.width(); ++X0)
                if (!Panel1.contains(X0, Y) && Screen.pixel(X0, Y) != Desktop.pixel(X0, Y))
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
