// A laptop of 1024x768, primary, that Qt scales by 150 % (as a desktop's
// session sets QT_SCREEN_SCALE_FACTORS), the board beside it at 100 %
// (laptop-at-one-and-a-half.json; the offscreen platform makes the screen
// whose name comes first its primary). Qt counts the laptop 683 of its pixels
// wide, half a pixel more than it shows: each panel's window lies wholly on
// the laptop in the device's pixels, its size the layout's times 1.5.
#include "ManualTimeSource.h"
#include "ProgramClock.h"
#include "ProgramFixture.h"
#include "platform/windows/PanelWindow.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QScopeGuard>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

namespace {
const QRect LaptopPixels(0, 0, 1024, 768);

// The panel's window as the window system is asked for it, in the device's
// pixels.
QRect Shown(QWidget *Panel) {
    return Panel->windowHandle()->handle()->geometry();
}

// The offscreen platform's screens, as its configuration file gives them;
// changed, they change as a platform reports it, the device's pixels with
// them.
using TConfigure = void (*)(const QJsonObject &, QPlatformNativeInterface *);
using TConfiguration = QJsonObject (*)(QPlatformNativeInterface *);

QJsonObject Configuration() {
    QPlatformNativeInterface *Platform = QGuiApplication::platformNativeInterface();
    return reinterpret_cast<TConfiguration>(
        Platform->nativeResourceForIntegration("configuration"))(Platform);
}

void Configure(const QJsonObject &Configuration) {
    QPlatformNativeInterface *Platform = QGuiApplication::platformNativeInterface();
    reinterpret_cast<TConfigure>(Platform->nativeResourceForIntegration("setConfiguration"))(
        Configuration, Platform);
    QCoreApplication::processEvents();
}

// The same screens with the laptop's mode changed to Mode.
QJsonObject WithLaptopMode(QJsonObject Configuration, QSize Mode) {
    QJsonArray Screens = Configuration[QStringLiteral("screens")].toArray();
    for (qsizetype Index = 0; Index < Screens.size(); ++Index) {
        QJsonObject Screen = Screens[Index].toObject();
        if (Screen[QStringLiteral("name")] == QStringLiteral("Laptop")) {
            Screen[QStringLiteral("width")] = Mode.width();
            Screen[QStringLiteral("height")] = Mode.height();
            Screens[Index] = Screen;
        }
    }
    Configuration[QStringLiteral("screens")] = Screens;
    return Configuration;
}
} // namespace

class TestFractionalScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("Laptop"));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
        ShowOverlay();
        Panel1Start = fmDe->Panel1->pos();
    }
    // Each case starts with Panel1 where it started, against the right edge.
    void init() {
        Time = std::make_unique<TManualTimeSource>();
        fmDe->Panel1->move(Panel1Start);
    }
    void cleanup() {
        fmDe->Panel1->PanelWindow()->ZoomBy(-TPanelWindow::MaxZoom, fmDe->Panel1->pos());
        StopEveryDie(Time);
    }

    // Against the laptop's right edge, not a pixel past it: 248x143 at 776.
    void Panel1StartsWhollyOnTheLaptop() { QCOMPARE(Shown(fmDe->Panel1), QRect(776, 5, 248, 143)); }

    // Zoomed at the right edge, each step stays wholly on the laptop, at the
    // layout's size times the zoom times 1.5.
    void ZoomStaysWhollyOnTheLaptop_data() {
        QTest::addColumn<int>("Steps");
        QTest::addColumn<QSize>("Size");
        QTest::newRow("twice") << 1 << QSize(495, 285);
        QTest::newRow("three times") << 2 << QSize(743, 428);
        QTest::newRow("four times") << 3 << QSize(990, 570);
    }
    void ZoomStaysWhollyOnTheLaptop() {
        QFETCH(int, Steps);
        QFETCH(QSize, Size);
        TPanel *Panel = fmDe->Panel1;
        Panel->PanelWindow()->ZoomBy(Steps, Panel->geometry().topRight());
        QCOMPARE(Shown(Panel).size(), Size);
        QVERIFY2(
            LaptopPixels.contains(Shown(Panel)),
            qPrintable(
                QStringLiteral("%1, %2").arg(Shown(Panel).right()).arg(Shown(Panel).bottom())));
    }

    // The laptop takes a lower mode: Panel1, against its right edge, stays
    // wholly on it.
    void LowerModeKeepsPanel1WhollyOnTheLaptop() {
        const QJsonObject Before = Configuration();
        const auto Restore = qScopeGuard([&] {
            Configure(Before);
            Time->Advance(1000);
        });
        QCOMPARE(Shown(fmDe->Panel1), QRect(776, 5, 248, 143));
        Configure(WithLaptopMode(Before, QSize(640, 480)));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 427, 320));
        QCOMPARE(Shown(fmDe->Panel1), QRect(392, 5, 248, 143));
        Time->Advance(1000);
        QCOMPARE(Shown(fmDe->Panel1), QRect(392, 5, 248, 143));
    }

    // Panel2, shown for the first time at the laptop's top-left corner.
    void Panel2ShowsAtTheLaptopsScale() {
        fmDe->im2dsClick(fmDe->im2ds);
        QVERIFY(QTest::qWaitForWindowExposed(fmDe->Panel2));
        QCOMPARE(Shown(fmDe->Panel2).size(), QSize(108, 143));
        QVERIFY(LaptopPixels.contains(Shown(fmDe->Panel2)));
    }

private:
    std::unique_ptr<TManualTimeSource> Time;
    QPoint Panel1Start;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestFractionalScale>(Argc, Argv);
}

#include "tst_fractional_scale.moc"
