// Where a panel's window goes on the classroom's screens: the laptop and the
// board beside it, a screen unplugged or changed, a zoom too large for the
// screen it is on.
#include "platform/windows/ScreenFit.h"

#include <QtTest/QTest>

namespace {
// The laptop's screen, primary, and the board to its right.
const QRect Laptop(0, 0, 1280, 800);
// The board is 280 pixels taller than the laptop, so the area with x below 1280 and y from 800 to
// 1079 belongs to no screen. Several rows below place a panel or the pointer there.
const QRect Board(1280, 0, 1920, 1080);
// Sizes at zoom 1. A window's size is this times its zoom, so zoom 3 gives 495x285 and zoom 4
// gives 660x380.
const QSize Panel1(165, 95);
const QSize Panel2(72, 95);
constexpr int MaxZoom = 4;
} // namespace

Q_DECLARE_METATYPE(TPanelPlace)
Q_DECLARE_METATYPE(TScreenArea)

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    // After the screens changed: a panel wholly on a screen stays; any other
    // goes wholly onto the screen that shows the most of it (or the nearest),
    // at a lower zoom where its own no longer fits.
    void PanelsLandWhollyOnAScreen_data() {
        QTest::addColumn<TPanelPlace>("Panel");
        QTest::addColumn<QSize>("Layout");
        QTest::addColumn<QList<QRect>>("Screens");
        QTest::addColumn<TPanelPlace>("Placed");
        const QList<QRect> Both{Laptop, Board};
        const QList<QRect> LaptopOnly{Laptop};
        QTest::newRow("on the laptop, board still there")
            << TPanelPlace{{400, 300, 165, 95}, 1} << Panel1 << Both
            << TPanelPlace{{400, 300, 165, 95}, 1};
        QTest::newRow("on the board, board still there")
            << TPanelPlace{{2000, 500, 495, 285}, 3} << Panel1 << Both
            << TPanelPlace{{2000, 500, 495, 285}, 3};
        QTest::newRow("board unplugged: to the laptop's right edge")
            << TPanelPlace{{2000, 500, 165, 95}, 1} << Panel1 << LaptopOnly
            << TPanelPlace{{1115, 500, 165, 95}, 1};
        QTest::newRow("board unplugged: zoomed panel at the bottom")
            << TPanelPlace{{2500, 900, 660, 380}, 4} << Panel1 << LaptopOnly
            << TPanelPlace{{620, 420, 660, 380}, 4};
        QTest::newRow("straddling the two screens: onto the one with more of it")
            << TPanelPlace{{1200, 100, 165, 95}, 1} << Panel1 << Both
            << TPanelPlace{{1280, 100, 165, 95}, 1};
        QTest::newRow("straddling, more on the laptop")
            << TPanelPlace{{1180, 100, 165, 95}, 1} << Panel1 << Both
            << TPanelPlace{{1115, 100, 165, 95}, 1};
        QTest::newRow("in the area below the laptop that no screen shows")
            << TPanelPlace{{300, 900, 72, 95}, 1} << Panel2 << Both
            << TPanelPlace{{300, 705, 72, 95}, 1};
        QTest::newRow("a smaller screen: a zoom that no longer fits is lowered")
            << TPanelPlace{{100, 100, 660, 380}, 4} << Panel1 << QList<QRect>{{0, 0, 640, 480}}
            << TPanelPlace{{100, 100, 495, 285}, 3};
        QTest::newRow("a screen too small for any zoom: its top-left corner on it")
            << TPanelPlace{{50, 50, 330, 190}, 2} << Panel1 << QList<QRect>{{0, 0, 160, 90}}
            << TPanelPlace{{0, 0, 165, 95}, 1};
        QTest::newRow("the primary not at the desktop's corner")
            << TPanelPlace{{0, 0, 165, 95}, 1} << Panel1 << QList<QRect>{{1920, 0, 1280, 800}}
            << TPanelPlace{{1920, 0, 165, 95}, 1};
        QTest::newRow("the screen turned upright")
            << TPanelPlace{{1000, 3, 165, 95}, 1} << Panel1 << QList<QRect>{{0, 0, 800, 1280}}
            << TPanelPlace{{635, 3, 165, 95}, 1};
        QTest::newRow("no screen at all: nothing moves")
            << TPanelPlace{{1000, 3, 165, 95}, 1} << Panel1 << QList<QRect>{}
            << TPanelPlace{{1000, 3, 165, 95}, 1};
    }
    void PanelsLandWhollyOnAScreen() {
        QFETCH(TPanelPlace, Panel);
        QFETCH(QSize, Layout);
        QFETCH(QList<QRect>, Screens);
        QFETCH(TPanelPlace, Placed);
        const TPanelPlace Got = PlacedOnScreens(
            Panel, Layout, QList<TScreenArea>(Screens.cbegin(), Screens.cend()), MaxZoom);
        QCOMPARE(Got.Bounds, Placed.Bounds);
        QCOMPARE(Got.Zoom, Placed.Zoom);
    }

    // A laptop at 150 %: Qt counts its width rounded (1024 pixels are 683 of
    // Qt's, half a pixel more than they show), and the panel goes wholly onto
    // the device's pixels, rounded towards the inside; its window there is
    // 165x95 times 1.5, rounded: 248x143.
    void PanelsLieWhollyOnAScaledScreensPixels_data() {
        QTest::addColumn<TPanelPlace>("Panel");
        QTest::addColumn<TScreenArea>("Screen");
        QTest::addColumn<QRect>("Shown");
        const TScreenArea Laptop1024({0, 0, 683, 512}, {0, 0, 1024, 768}, 1.5);
        QTest::newRow("1024x768: against the right edge, not a pixel past it")
            << TPanelPlace{{518, 3, 165, 95}, 1} << Laptop1024 << QRect(776, 5, 248, 143);
        QTest::newRow("640x480: the same")
            << TPanelPlace{{262, 3, 165, 95}, 1}
            << TScreenArea({0, 0, 427, 320}, {0, 0, 640, 480}, 1.5) << QRect(392, 5, 248, 143);
        // Qt's pixels reach every other device pixel: 625 is not one of them.
        QTest::newRow("1024x768: as near the bottom edge as can be")
            << TPanelPlace{{100, 417, 165, 95}, 1} << Laptop1024 << QRect(150, 624, 248, 143);
        QTest::newRow("already wholly on it: unmoved")
            << TPanelPlace{{300, 200, 165, 95}, 1} << Laptop1024 << QRect(450, 300, 248, 143);
        // 800x600 with the board below: zoomed once, dropped by its grip near
        // the bottom-right corner, partly over the board.
        QTest::newRow("800x600, zoomed once: into the bottom-right corner")
            << TPanelPlace{{440, 294, 330, 190}, 2}
            << TScreenArea({0, 0, 533, 400}, {0, 0, 800, 600}, 1.5) << QRect(305, 315, 495, 285);
        // A laptop at 150 % right of the board, at x 1920 of the device.
        QTest::newRow("a screen away from the desktop's corner")
            << TPanelPlace{{2500, 3, 165, 95}, 1}
            << TScreenArea({1920, 0, 683, 512}, {1920, 0, 1024, 768}, 1.5)
            << QRect(2696, 5, 248, 143);
    }
    void PanelsLieWhollyOnAScaledScreensPixels() {
        QFETCH(TPanelPlace, Panel);
        QFETCH(TScreenArea, Screen);
        QFETCH(QRect, Shown);
        const TPanelPlace Placed = PlacedOnScreens(Panel, Panel1, {Screen}, MaxZoom);
        QCOMPARE(OnDevice(Placed.Bounds, Screen), Shown);
        QCOMPARE(Placed.Zoom, Panel.Zoom);
    }

    // The largest zoom is the one that fits the screen the panel is on.
    void LargestZoomFitsThatScreen_data() {
        QTest::addColumn<QSize>("Layout");
        QTest::addColumn<QRect>("Screen");
        QTest::addColumn<int>("Largest");
        // Seven times the width and eight times the height would fit, so here MaxZoom is what
        // limits the result.
        QTest::newRow("laptop") << Panel1 << Laptop << 4;
        QTest::newRow("board") << Panel1 << Board << 4;
        // The width decides: 3 x 165 = 495 fits in 500, while the height alone would allow 4.
        QTest::newRow("a 500x400 screen") << Panel1 << QRect(0, 0, 500, 400) << 3;
        QTest::newRow("a 400x1000 screen, upright") << Panel1 << QRect(0, 0, 400, 1000) << 2;
        // Not even zoom 1 fits, and the result is still 1, not 0.
        QTest::newRow("smaller than the panel") << Panel1 << QRect(0, 0, 100, 100) << 1;
        // The height decides: 2 x 95 = 190 fits in 200, while the width would allow 8.
        QTest::newRow("Panel2 on a 640x200 screen") << Panel2 << QRect(0, 0, 640, 200) << 2;
    }
    void LargestZoomFitsThatScreen() {
        QFETCH(QSize, Layout);
        QFETCH(QRect, Screen);
        QFETCH(int, Largest);
        QCOMPARE(LargestZoomOn(Layout, Screen, MaxZoom), Largest);
    }

    // A dragged panel's grabbed point stays where a screen shows it.
    void PointerKeptOnTheScreens_data() {
        QTest::addColumn<QPoint>("At");
        QTest::addColumn<QPoint>("Kept");
        QTest::newRow("on the laptop") << QPoint(640, 400) << QPoint(640, 400);
        QTest::newRow("on the board") << QPoint(2000, 1000) << QPoint(2000, 1000);
        // The laptop's last row is 799, since its 800 rows start at 0. It is 201 pixels away and
        // the board 680.
        QTest::newRow("below the laptop, beside the board")
            << QPoint(600, 1000) << QPoint(600, 799);
        // The same height, but now the board is 10 pixels away, so the pointer moves sideways.
        QTest::newRow("below the laptop, near the board")
            << QPoint(1270, 1000) << QPoint(1280, 1000);
        // The last column of the board is 1280 + 1920 - 1 = 3199.
        QTest::newRow("past the board's right edge") << QPoint(3500, 50) << QPoint(3199, 50);
        QTest::newRow("above both") << QPoint(100, -40) << QPoint(100, 0);
    }
    void PointerKeptOnTheScreens() {
        QFETCH(QPoint, At);
        QFETCH(QPoint, Kept);
        QCOMPARE(NearestOnScreens(At, {Laptop, Board}), Kept);
    }

    void ScreenOfAWindow_data() {
        QTest::addColumn<QRect>("Window");
        QTest::addColumn<QRect>("Screen");
        QTest::newRow("wholly on the board") << QRect(1500, 10, 165, 95) << Board;
        QTest::newRow("mostly on the laptop") << QRect(1180, 10, 165, 95) << Laptop;
        QTest::newRow("mostly on the board") << QRect(1200, 10, 165, 95) << Board;
        QTest::newRow("in no screen, nearest the laptop") << QRect(100, 850, 72, 95) << Laptop;
        // The window starts left of the board, but the board's bottom is about 120 pixels above it
        // and the laptop's about 400.
        QTest::newRow("in no screen, nearest the board") << QRect(1250, 1200, 72, 95) << Board;
    }
    void ScreenOfAWindow() {
        QFETCH(QRect, Window);
        QFETCH(QRect, Screen);
        QCOMPARE(ScreenOf(Window, {Laptop, Board}), Screen);
    }
};

// No application object is made: the functions under test get their screens as plain rectangles.
QTEST_APPLESS_MAIN(TestScreenFit)

#include "tst_screen_fit.moc"
