// What a shown die puts on the screen: its face on its own colour inside a
// one-pixel frame, at its natural size or doubled.
#include "DicePictures.h"
#include "FaceColours.h"

#include "dice/RXDice.h"
#include "platform/controls/Panel.h"
#include "platform/graphics/Bitmap.h"
#include "platform/kernel/ExceptionGuard.h"
#include "platform/windows/PanelWindow.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>

#include <new>

namespace {

using FaceColours::Magenta;
const QPoint DieAt(10, 20);

// Forces the alpha to opaque before comparing, so only the colour decides.
bool HasMagenta(const QImage &Picture) {
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            if ((Picture.pixel(X, Y) | 0xFF000000u) == Magenta)
                return true;
    return false;
}

// The frame: the outermost ring of pixels.
bool FrameIs(const QImage &Shown, QRgb Expected) {
    // The last column and row, 65 for a die of 66; the four one-pixel strips overlap at the
    // corners.
    const int Right = Shown.width() - 1;
    const int Bottom = Shown.height() - 1;
    return AllPixels(Shown, QRect(0, 0, Right + 1, 1), Expected) &&
           AllPixels(Shown, QRect(0, Bottom, Right + 1, 1), Expected) &&
           AllPixels(Shown, QRect(0, 0, 1, Bottom + 1), Expected) &&
           AllPixels(Shown, QRect(Right, 0, 1, Bottom + 1), Expected);
}

// A window with one die, not yet shown.
struct TDieWindow {
    // The window is the die's parent and deletes it. It stays hidden here so that a test can set
    // colour, value or AutoSize before the first paint.
    TDieWindow() {
        Window.resize(200, 200);
        Die = new TRxDice(&Window);
        Die->SetBounds(DieAt.x(), DieAt.y(), 66, 66);
    }

    // False when the window is not exposed in time, so callers wrap it in QVERIFY before they read
    // the screen.
    bool Show() {
        Window.show();
        return QTest::qWaitForWindowExposed(&Window);
    }

    QImage DiePixels() { return ShownPixels(Window, Die->geometry()); }

    QWidget Window;
    TRxDice *Die;
};

} // namespace

class TestDicePaint : public QObject {
    Q_OBJECT

private slots:
    void FaceShowsOnTheDieColourInsideAFrame_data();
    void FaceShowsOnTheDieColourInsideAFrame();
    void NewValueShowsItsFace();
    void FrameShowsTheDieColourWhenShownAfterAHiddenValueWrite();
    void SizeOfTwiceTheFaceDoublesEveryPixel();
    void FaceThatCannotBeDrawnIsReportedOnce();
};

void TestDicePaint::FaceShowsOnTheDieColourInsideAFrame_data() {
    QTest::addColumn<TColor>("Color");
    QTest::newRow("white") << clWhite;
    QTest::newRow("red") << clRed;
    QTest::newRow("navy") << clNavy;
}

void TestDicePaint::FaceShowsOnTheDieColourInsideAFrame() {
    QFETCH(TColor, Color);
    TDieWindow Shown;
    Shown.Die->SetColor(Color);
    QVERIFY(Shown.Show());

    const QImage Pixels = Shown.DiePixels();
    QCOMPARE(Pixels.size(), QSize(66, 66));
    // Magenta marks the background in the bitmaps; on the screen it would mean the die's colour
    // was not filled in.
    QVERIFY(!HasMagenta(Pixels));
    QVERIFY(FrameIs(Pixels, ColorToQColor(Color).rgb()));
    // The 66 pixels are 1 of frame, 64 of face and 1 of frame, so the face starts at 1, 1.
    QCOMPARE(Pixels.copy(1, 1, 64, 64), ExpectedFace(1, Color));
}

void TestDicePaint::NewValueShowsItsFace() {
    TDieWindow Shown;
    Shown.Die->SetColor(clWhite);
    QVERIFY(Shown.Show());
    // Grabbing here runs the paints left from showing the window, so the next grab can show face 4
    // only if SetValue itself leads to a repaint.
    Shown.DiePixels();

    Shown.Die->SetValue(4);
    const QImage Pixels = Shown.DiePixels();
    QCOMPARE(Pixels.copy(1, 1, 64, 64), ExpectedFace(4, clWhite));
    QVERIFY(FrameIs(Pixels, 0xFFFFFFFF));
}

// As with a die that rolled its last face while its panel was hidden.
void TestDicePaint::FrameShowsTheDieColourWhenShownAfterAHiddenValueWrite() {
    TDieWindow Shown;
    Shown.Die->SetColor(clRed);
    Shown.Die->SetValue(4);
    QVERIFY(Shown.Show());

    const QImage Pixels = Shown.DiePixels();
    QCOMPARE(Pixels.copy(1, 1, 64, 64), ExpectedFace(4, clRed));
    QVERIFY(FrameIs(Pixels, 0xFFFF0000));
}

void TestDicePaint::SizeOfTwiceTheFaceDoublesEveryPixel() {
    TDieWindow Shown;
    Shown.Die->SetColor(clWhite);
    // With AutoSize on, a shown die would go back to 66 x 66 instead of taking the bounds below.
    Shown.Die->SetAutoSize(false);
    QVERIFY(Shown.Show());
    Shown.Die->SetBounds(DieAt.x(), DieAt.y(), 130, 130);
    QCOMPARE(Shown.Die->geometry(), QRect(DieAt, QSize(130, 130)));

    const QImage Pixels = Shown.DiePixels();
    const QImage Face = ExpectedFace(1, clWhite);
    QImage Doubled(128, 128, QImage::Format_RGB32);
    // Integer halving makes a 2 x 2 block of each face pixel: columns 0 and 1 read column 0, 126
    // and 127 read column 63.
    for (int Y = 0; Y < 128; ++Y)
        for (int X = 0; X < 128; ++X)
            Doubled.setPixel(X, Y, Face.pixel(X / 2, Y / 2));
    QCOMPARE(Pixels.copy(1, 1, 128, 128), Doubled);
    QVERIFY(FrameIs(Pixels, 0xFFFFFFFF));
}

// A face that cannot be drawn for its panel's new zoom (the memory for it
// runs out) is reported once, as an error from a handler is, not again at each
// paint (the error box's own among them); the die shows its colour instead
// of a stale face.
void TestDicePaint::FaceThatCannotBeDrawnIsReportedOnce() {
    QWidget Form;
    TPanel Panel;
    Panel.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Panel.setGeometry(200, 200, 100, 100);
    Panel.BecomePanelWindow(Form);
    auto *Die = new TRxDice(&Panel);
    Die->SetColor(clRed);
    Die->SetBounds(10, 10, 66, 66);
    Panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Panel));

    int Reports = 0;
    SetExceptionReport([&](const std::exception *Error) {
        QVERIFY(dynamic_cast<const std::bad_alloc *>(Error));
        ++Reports;
    });
    TBitmap::SetPictureDrawer([](const QString &, qreal) -> QImage { throw std::bad_alloc(); });
    const auto Restore = qScopeGuard([] {
        SetExceptionReport(nullptr);
        TBitmap::SetPictureDrawer(nullptr);
    });
    Panel.PanelWindow()->ZoomBy(1, Panel.geometry().topLeft());
    QCOMPARE(Die->Zoom(), 2);
    Die->grab();
    const QImage Shown = Die->grab().toImage();

    QCOMPARE(Reports, 1);
    QCOMPARE(Shown.size(), QSize(132, 132));
    QVERIFY(AllPixels(Shown, Shown.rect(), 0xFFFF0000));
}

QTEST_MAIN(TestDicePaint)
#include "tst_dice_paint.moc"
