#pragma once
#include "DragEnds.h"
#include "ScreenFit.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include <optional>

class QScreen;
class QWheelEvent;
class QWidget;

// A panel of a colour-keyed form shown as a window of its own, and
// everything of that window: its kind (frameless, above ordinary windows,
// never given the keyboard, its hints shown all the same), its owner on the
// taskbar, a close request handed to its form, its zoom for the back row,
// and its place on the desktop's screens as they change (watched with the
// other panels of its form, which settle together). The panel's Left
// and Top stay counted from its form's corner, as the stored layout counts
// them.
class TPanelWindow : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxZoom = 4;

    // Made as the panel, a child of Form with its place and size, becomes a
    // window at the same place on the desktop; a child of the panel.
    TPanelWindow(QWidget &Panel, QWidget &Form);

    // What the panel and each control on it are sent when the zoom changes,
    // as Qt sends a widget a change of its device pixel ratio.
    static QEvent::Type ScaleChangeEvent();

    // The form's corner on the desktop.
    QPoint Origin() const;
    // 1 to MaxZoom: the stored layout is 1; everything on the panel is that
    // many times larger.
    int Zoom() const { return ZoomFactor; }
    // Zooms by Steps, as far as MaxZoom or the largest zoom that fits the
    // screen the panel is on, and never below 1; Anchor, a point of the
    // desktop, stays where it is unless that would take the panel off its
    // screen.
    void ZoomBy(int Steps, QPoint Anchor);
    // What a drag of the panel tells it: a pinch zooms it, a drop places it.
    TDragEnds DragEnds();
    // Dropped by a drag with the pointer there: the panel comes to lie
    // wholly on that screen.
    void Dropped(QPoint Pointer);
    // After the screens changed: a panel no longer wholly on one moves to the
    // nearest place wholly on the nearest, at a lower zoom where its own no
    // longer fits.
    void KeepOnScreens();
    // Before the panel is first shown, for a start asked on the command
    // line: the panel at Zoom (1 to MaxZoom), its top-left corner at TopLeft.
    // The caller chose a zoom that fits the screen there.
    void StartAt(QPoint TopLeft, int Zoom);
    // The program gave the panel another size, in layout pixels.
    void SetLayoutSize(QSize Value) { LayoutSize = Value; }
    // The panel has no taskbar entry of its own: it belongs to Owner's, the
    // window of the panel first shown.
    void BelongTo(QWidget &Owner);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // A change of screens may come in steps (xrandr sets one monitor after
    // the other): at each the panel is kept on the screens, and once they are
    // still it is placed on them from where it was before the first; the
    // form's panels settle together (TScreensWatch).
    void ScreensChanging();
    void ScreensSettled();
    bool Wheel(const QWheelEvent &Event);
    void OwnedAsShown();
    // Qt's record of the panel's place, and the window system's, in the
    // device's pixels (null while the panel has no window yet).
    TPanelPlace Place() const;
    QRect DeviceBounds() const;
    // The screen that shows the most of the panel, and where on it the panel
    // shows, in Qt's pixels.
    const TScreenArea *ScreenShowing(const QList<TScreenArea> &Screens) const;
    static const TScreenArea *ScreenOfWindow(QRect Shown, const QScreen *Last,
                                             const QList<TScreenArea> &Screens);
    TPanelPlace SeenPlace(const TScreenArea *Screen) const;
    void MoveTo(TPanelPlace Placed, const QList<TScreenArea> &Screens);
    void SetZoom(int Value, QRect Zoomed);
    void SetBounds(QRect Bounds);
    void PlaceHiddenWindow();
    void KeepItsSize();

    QWidget &Panel;
    QPointer<QWidget> Form;
    // The panel's size in layout pixels, its size when it became a window
    // unless the program gave it another: the window is that many times its
    // zoom, on whichever screen.
    QSize LayoutSize;
    int ZoomFactor = 1;
    // While the screens change: the panel's place, in the device's pixels,
    // and zoom before the first step; forgotten when the teacher moves or
    // zooms the panel meanwhile.
    std::optional<TPanelPlace> PlaceBeforeScreensChanged;
    QPointer<QScreen> ScreenBeforeScreensChanged;
    // The window of the taskbar's panel, when another panel's is.
    QPointer<QWidget> Owner;
    // A wheel turns in eighths of a degree; a step is one notch (120), which a
    // touchpad gives in small parts.
    int WheelTurn = 0;
};
