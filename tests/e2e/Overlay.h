#pragma once
#include "Program.h"
#include "XSession.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <optional>

// Where things are drawn on the overlay, relative to their panel's top-left
// corner, as a user sees them: the places and sizes of the stored layout the
// program reads.
namespace Layout {
extern const QSize Panel1Size;
extern const QSize Panel2Size;
// Where Panel2 is when first shown.
extern const QPoint Panel2Start;
extern const int GripBarHeight;
constexpr QRgb GripBarBlue = 0xFF0055E7;
extern const QSize DieSize;
// RxDice1 alone in the middle of Panel1; RxDice1 and RxDice2 side by side;
// RxDice3 in Panel2.
extern const QPoint LoneDie;
extern const QPoint LeftOfTwoDice;
extern const QPoint RightOfTwoDice;
extern const QPoint Panel2Die;
// RxDice1's face alone in the middle of Panel1: inside the die's 1-pixel
// frame.
extern const QRect LoneFace;
// The same at Scale device pixels to a layout pixel, as a screenshot shows
// it.
QRect Scaled(QRect Rect, double Scale);

// Panel1's toolbar pictures, left to right.
constexpr const char *Toolbar[] = {"im2ds", "im2de", "im1d", "imHelp", "imClose"};
// Where a toolbar picture's top-left corner is.
QPoint PictureAt(const char *Name);
// The middle of a toolbar picture, where a user taps it.
QPoint PictureCentre(const char *Name);
} // namespace Layout

// The committed picture of that name, as the screen shows it.
QImage Resource(const QString &FileName);
// A die control showing face Value: the face on the die's white, inside a
// 1-pixel white margin.
QImage DieImage(int Value);
// The face (1..6) that the die at TopLeft shows, or 0 when it shows none.
int FaceShown(const QImage &Screen, QPoint TopLeft);
// Whether Screen shows Expected, pixel for pixel, with its top-left corner at At.
bool Shows(const QImage &Screen, QPoint At, const QImage &Expected);
// Whether the whole toolbar of Panel1 is drawn with the panel at TopLeft.
bool Panel1ShownAt(const QImage &Screen, QPoint TopLeft);
// Whether Panel2's grip bar and its die are drawn with the panel at TopLeft.
bool Panel2ShownAt(const QImage &Screen, QPoint TopLeft);

// "165x95 at (1115, 3)": a window's place, for messages.
QString Describe(QRect Rect);

// Watches the die at TopLeft for a second or more, as a user would before
// tapping again (a quicker tap would make a double tap): true when its face
// changed at least five times and every picture on the way was one of the six
// faces; otherwise false, with what was seen in Why.
bool WatchRolling(const std::function<QImage()> &Screen, QPoint TopLeft, QString &Why);

// The arguments of the click recorder (an ordinary window that reports its
// presses) as the window beneath the overlay: the screen's width, 40 pixels
// short of its height, so that no desktop takes it for a full-screen window;
// green until clicked, then yellow.
QStringList WindowBeneathArguments(QSize Screen);
constexpr QRgb RecorderGreen = 0xFF00A000;
constexpr QRgb RecorderYellow = 0xFFA0A000;

// The click recorder as the window beneath the overlay, on the session's
// screen: the ordinary window of another program that the teacher works in.
class TWindowBeneath : public TProgram {
public:
    explicit TWindowBeneath(const TXSession &Session);
    // Starts it: its window once mapped, or none when it does not come up.
    std::optional<TXSession::TWindow> Open();
};

// The program under test on a desktop of its own, started and showing
// Panel1 in its own window.
class TOverlayRun {
public:
    explicit TOverlayRun(QSize ScreenSize = QSize(1280, 800))
        : TOverlayRun(TSessionSetup{ScreenSize}) {}
    // Arguments: the program's command line, as a shortcut gives it.
    explicit TOverlayRun(TSessionSetup Setup, QStringList Arguments = {});

    // Starts the program and waits until Panel1's window is mapped and
    // Panel1 is drawn in its starting place; false (with a warning saying
    // why) otherwise.
    bool Start();
    // The same, but Panel1 may be anywhere, drawn at any scale.
    bool Launch();
    // The primary screen's top-right corner, 3 pixels from its top.
    QPoint Panel1Start() const;
    QImage Screen() const { return Session.Screenshot(); }
    // Taps the middle of a toolbar picture of a Panel1 at PanelTopLeft.
    bool TapPicture(const char *Name, QPoint PanelTopLeft) const;
    bool TapPicture(const char *Name) const { return TapPicture(Name, Panel1Start()); }
    // Panel2's window while it is mapped: the program's other window of
    // Panel2's size that is not the about window.
    std::optional<TXSession::TWindow> Panel2() const;

    TXSession Session;
    TProgram Vexo;
    // The window that carries Panel1 and the program's taskbar entry.
    TXSession::TWindow Panel1 = 0;
};

// The cleanup after each test function of a run: the test fails if the
// sanitizers reported anything, and the run ends.
void EndRun(std::unique_ptr<TOverlayRun> &Run);

extern const QString ProgramTitle;
extern const QString AboutTitle;
