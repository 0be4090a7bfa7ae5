// The overlay on a Wayland desktop, through the compositor's XWayland, in
// front of a native Wayland window: taps beside the panel reach that window
// before and after a tap on a die, and the keyboard stays with it.
#include "Overlay.h"
#include "Poll.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <memory>

Q_DECLARE_METATYPE(TDesktop)

namespace {
// weston-eventdemo draws a red rectangle in the middle of its window.
constexpr QRgb EventDemoRed = 0xFFFF0000;
} // namespace

class TestWayland : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    void cleanup() { EndRun(Run); }

    void TapsAndKeysReachTheWaylandWindowBeneath_data() {
        QTest::addColumn<TDesktop>("Desktop");
        for (const TDesktop Desktop : {TDesktop::MutterWayland, TDesktop::KWinWayland})
            QTest::newRow(DesktopName(Desktop)) << Desktop;
    }

    void TapsAndKeysReachTheWaylandWindowBeneath() {
        QFETCH(TDesktop, Desktop);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));

        // A native Wayland window beneath where Panel1 will be, logging every
        // button and key it receives (its output is a pipe: line-buffered).
        TProgram Beneath(X, QStringLiteral("stdbuf"),
                         {QStringLiteral("-oL"), QStringLiteral("weston-eventdemo"),
                          QStringLiteral("--width=1200"), QStringLiteral("--height=700"),
                          QStringLiteral("--log-button"), QStringLiteral("--log-key")},
                         TProgram::TClient::Wayland);
        QVERIFY(Beneath.Start());
        const QPoint Middle(640, 400);
        QVERIFY2(
            WaitFor([&] { return Run->Screen().pixel(Middle) == EventDemoRed; }, StartDeadlineMs),
            "weston-eventdemo does not show");

        QVERIFY(Run->Start());
        QVERIFY2(Run->Vexo.Errors().contains(QLatin1String("through XWayland")),
                 qPrintable(Run->Vexo.Errors()));
        const QPoint P1 = Run->Panel1Start();
        const QPoint Beside = P1 + QPoint(40, Layout::Panel1Size.height() + 20);
        const QRegularExpression Pressed(QStringLiteral("^button .*state: pressed"));

        QVERIFY(X.Click(Beside));
        QVERIFY2(Beneath.ReadLineMatching(Pressed, ReactionDeadlineMs),
                 "a tap beside Panel1 does not reach the Wayland window");

        const QPoint Die = P1 + Layout::LoneDie;
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        QVERIFY2(WaitFor([&] { return FaceShown(Run->Screen(), Die) != 1; }),
                 "the die does not roll");
        QVERIFY(Panel1ShownAt(Run->Screen(), P1));

        // The keyboard stayed with the Wayland window.
        QVERIFY(X.Input({QStringLiteral("key"), QStringLiteral("a")}));
        QVERIFY2(Beneath.ReadLineMatching(
                     QRegularExpression(QStringLiteral("^key .*unicode: 97, state: pressed")),
                     ReactionDeadlineMs),
                 "a key pressed after the tap on the die does not reach the Wayland window");
        QVERIFY(X.Click(Beside));
        QVERIFY2(Beneath.ReadLineMatching(Pressed, ReactionDeadlineMs),
                 "after a tap on the die, a tap beside Panel1 does not reach the Wayland window");
        // The Wayland window, raised by the taps, stays behind Panel1.
        QVERIFY(Panel1ShownAt(Run->Screen(), P1));
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_e2e_wayland.moc"
