#include "PanelWindow.h"

#include "ScreensWatch.h"
#include "WindowHints.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <qpa/qplatformwindow.h>

#include <algorithm>

namespace {
// A panel's window: no frame, above ordinary windows, and never given the
// keyboard, so that a tap on it leaves the keyboard with the program the
// teacher presents with (see also ShowWithoutTakingFocus).
constexpr Qt::WindowFlags PanelWindowHints =
    Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

// Places and sizes on a panel are whole layout pixels: exact multiples of
// the zoom.
QRect Rescaled(QRect Bounds, int From, int To) {
    return QRect(Bounds.x() / From * To, Bounds.y() / From * To, Bounds.width() / From * To,
                 Bounds.height() / From * To);
}
} // namespace

// The panel's place in the form, counted from the form's corner, becomes its
// place on the desktop.
TPanelWindow::TPanelWindow(QWidget &Panel, QWidget &Form)
    : QObject(&Panel), Panel(Panel), Form(&Form), LayoutSize(Panel.size()) {
    const QRect Bounds = Panel.geometry().translated(Form.pos());
    const bool Hidden = Panel.isHidden();
    Panel.setParent(nullptr, Qt::Window | PanelWindowHints);
    // The panels float over another program's window, which keeps the
    // keyboard: their pictures' hints show all the same.
    Panel.setAttribute(Qt::WA_AlwaysShowToolTips);
    ShowWithoutTakingFocus(&Panel);
    Panel.setGeometry(Bounds);
    if (Hidden)
        Panel.hide();
    Panel.installEventFilter(this);
    TScreensWatch &Screens = TScreensWatch::Of(Form);
    connect(&Screens, &TScreensWatch::Changing, this, &TPanelWindow::ScreensChanging);
    connect(&Screens, &TScreensWatch::Settled, this, &TPanelWindow::ScreensSettled);
}

QEvent::Type TPanelWindow::ScaleChangeEvent() {
    static const auto Registered = QEvent::Type(QEvent::registerEventType());
    return Registered;
}

TDragEnds TPanelWindow::DragEnds() {
    TDragEnds Ends;
    Ends.Pinched = [this](int Steps, QPoint Between) { ZoomBy(Steps, Between); };
    Ends.Dropped = [this](QPoint Pointer) { Dropped(Pointer); };
    return Ends;
}

// A tool window, whose native window is made as it is first shown (see
// OwnedAsShown).
void TPanelWindow::BelongTo(QWidget &TaskbarPanel) {
    Owner = &TaskbarPanel;
    if (Panel.windowType() == Qt::Tool)
        return;
    const QRect Bounds = Panel.geometry();
    Panel.setWindowFlags(Qt::Tool | PanelWindowHints);
    Panel.setGeometry(Bounds);
}

// Called as the panel is shown: its native window is made, not yet mapped.
void TPanelWindow::OwnedAsShown() {
    if (!Owner || !Panel.windowHandle() ||
        Panel.windowHandle()->transientParent() == Owner->windowHandle())
        return;
    Panel.windowHandle()->setTransientParent(Owner->windowHandle());
    KeepOffTaskbar(&Panel);
}

QPoint TPanelWindow::Origin() const {
    return Form ? Form->pos() : QPoint();
}

void TPanelWindow::ZoomBy(int Steps, QPoint Anchor) {
    const QList<TScreenArea> Screens = DesktopScreenAreas();
    const TScreenArea *Screen = ScreenShowing(Screens);
    const int Largest = LargestZoomOn(LayoutSize, Screen ? *Screen : TScreenArea(), MaxZoom);
    const int Value = std::clamp(ZoomFactor + Steps, 1, Largest);
    if (Value == ZoomFactor)
        return;
    PlaceBeforeScreensChanged.reset();
    const QPoint Corner = SeenPlace(Screen).Bounds.topLeft();
    QRect Zoomed(Anchor - (Anchor - Corner) * Value / ZoomFactor, LayoutSize * Value);
    if (Screen)
        Zoomed.moveTopLeft(KeptOnScreen(Zoomed, *Screen));
    SetZoom(Value, Zoomed);
}

void TPanelWindow::SetZoom(int Value, QRect Zoomed) {
    const int Old = ZoomFactor;
    ZoomFactor = Value;
    const QList<QWidget *> Inside = Panel.findChildren<QWidget *>();
    if (Value != Old)
        for (QWidget *Control : Inside)
            Control->setGeometry(Rescaled(Control->geometry(), Old, Value));
    SetBounds(Zoomed);
    PlaceHiddenWindow();
    if (Value == Old)
        return;
    QEvent Changed(ScaleChangeEvent());
    QCoreApplication::sendEvent(&Panel, &Changed);
    for (QWidget *Control : Inside)
        QCoreApplication::sendEvent(Control, &Changed);
}

// A window manager that moves a window it resizes (KWin) is answered with the
// place asked for.
void TPanelWindow::SetBounds(QRect Bounds) {
    if (Panel.isVisible() && Bounds.size() != Panel.size())
        KeepPlaceThroughResize(&Panel, Bounds.topLeft());
    Panel.setGeometry(Bounds);
}

void TPanelWindow::StartAt(QPoint TopLeft, int Zoom) {
    const int Value = std::clamp(Zoom, 1, MaxZoom);
    SetZoom(Value, QRect(TopLeft, LayoutSize * Value));
}

bool TPanelWindow::Wheel(const QWheelEvent &Event) {
    if (!(Event.modifiers() & Qt::ControlModifier))
        return false;
    WheelTurn += Event.angleDelta().y();
    const int Steps = WheelTurn / 120;
    WheelTurn -= Steps * 120;
    if (Steps != 0)
        ZoomBy(Steps, Event.globalPosition().toPoint());
    return true;
}

void TPanelWindow::Dropped(QPoint Pointer) {
    const QList<TScreenArea> Screens = DesktopScreenAreas();
    const TScreenArea *Screen = ScreenAreaOf(QRect(Pointer, QSize(1, 1)), Screens);
    if (!Screen)
        return;
    PlaceBeforeScreensChanged.reset();
    MoveTo(PlacedOnScreen(SeenPlace(Screen), LayoutSize, *Screen, MaxZoom), Screens);
}

void TPanelWindow::ScreensChanging() {
    if (!PlaceBeforeScreensChanged && !DeviceBounds().isNull()) {
        PlaceBeforeScreensChanged = TPanelPlace{DeviceBounds(), ZoomFactor};
        ScreenBeforeScreensChanged = Panel.windowHandle()->screen();
    }
    KeepOnScreens();
}

// Placed as if the steps between had not been: from where the panel was
// before the screens began to change, in the devices' pixels, which a change
// of screens leaves as they are.
void TPanelWindow::ScreensSettled() {
    const std::optional<TPanelPlace> Before = std::exchange(PlaceBeforeScreensChanged, {});
    const QList<TScreenArea> Screens = DesktopScreenAreas();
    const TScreenArea *Screen =
        Before ? ScreenOfWindow(Before->Bounds, ScreenBeforeScreensChanged, Screens) : nullptr;
    if (!Screen) {
        KeepOnScreens();
        return;
    }
    const TPanelPlace From{
        QRect(FromDevice(Before->Bounds.topLeft(), *Screen), LayoutSize * Before->Zoom),
        Before->Zoom};
    MoveTo(PlacedOnScreens(From, LayoutSize, {*Screen}, MaxZoom), Screens);
}

// A panel wholly on a screen is wholly on the one that shows the most of it.
void TPanelWindow::KeepOnScreens() {
    const QList<TScreenArea> Screens = DesktopScreenAreas();
    const TScreenArea *Screen = ScreenShowing(Screens);
    if (Screen)
        MoveTo(PlacedOnScreens(SeenPlace(Screen), LayoutSize, {*Screen}, MaxZoom), Screens);
}

TPanelPlace TPanelWindow::Place() const {
    return TPanelPlace{Panel.geometry(), ZoomFactor};
}

QRect TPanelWindow::DeviceBounds() const {
    const QWindow *Window = Panel.windowHandle();
    return Window && Window->handle() ? Window->handle()->geometry() : QRect();
}

const TScreenArea *TPanelWindow::ScreenShowing(const QList<TScreenArea> &Screens) const {
    const QRect Shown = DeviceBounds();
    if (Shown.isNull())
        return ScreenAreaOf(Panel.geometry(), Screens);
    return ScreenOfWindow(Shown, Panel.windowHandle() ? Panel.windowHandle()->screen() : nullptr,
                          Screens);
}

// Shown by none (its screen has become smaller, or gone), a window is on the
// screen it was last on while that one is there: the devices' pixels leave
// gaps between screens that Qt's do not, and the nearest by them may be
// another.
const TScreenArea *TPanelWindow::ScreenOfWindow(QRect Shown, const QScreen *Last,
                                                const QList<TScreenArea> &Screens) {
    const bool ShownByOne =
        std::any_of(Screens.cbegin(), Screens.cend(),
                    [&](const TScreenArea &Screen) { return Screen.Device.intersects(Shown); });
    if (!ShownByOne && Last)
        for (const TScreenArea &Screen : Screens)
            if (Screen.Bounds == Last->geometry())
                return &Screen;
    return ScreenAreaShowing(Shown, Screens);
}

// Qt counts a window's place at the scale of the screen it last saw the
// window on; a change of screens can leave the window on another one, of
// another scale, without Qt seeing it move. The window system's place is
// where it shows.
TPanelPlace TPanelWindow::SeenPlace(const TScreenArea *Screen) const {
    const QRect Shown = DeviceBounds();
    if (!Screen || Shown.isNull())
        return Place();
    return TPanelPlace{QRect(FromDevice(Shown.topLeft(), *Screen), LayoutSize * ZoomFactor),
                       ZoomFactor};
}

// Also when Qt has the window on a screen other than the one it is placed on:
// told the place, Qt finds that screen and asks for the window's size at its
// scale. Told a place it already has, Qt does nothing: it is told the screen.
void TPanelWindow::MoveTo(TPanelPlace Placed, const QList<TScreenArea> &Screens) {
    const TScreenArea *Screen = ScreenAreaOf(Placed.Bounds, Screens);
    const auto OnAnotherScreen = [&] {
        const QWindow *Window = Panel.windowHandle();
        return Screen && Window && Window->screen() &&
               Window->screen()->geometry() != Screen->Bounds;
    };
    if (Placed != Place() || OnAnotherScreen())
        SetZoom(Placed.Zoom, Placed.Bounds);
    if (!OnAnotherScreen())
        return;
    for (QScreen *Candidate : QGuiApplication::screens())
        if (Candidate->geometry() == Screen->Bounds)
            Panel.windowHandle()->setScreen(Candidate);
}

// Of a hidden window Qt only notes the new place, and asks the window system
// for it as the window is shown again, just before mapping it; under openbox
// Qt then takes the window to be at 0, 0, though it shows where asked, and
// the next drag, zoom or change of screens starts from there. The hidden
// window itself is moved, so that showing it asks for nothing.
void TPanelWindow::PlaceHiddenWindow() {
    QWindow *Window = Panel.windowHandle();
    if (!Panel.isVisible() && Window && Window->geometry() != Panel.geometry())
        Window->setGeometry(Panel.geometry());
}

// Qt moves a window to a screen of another scale with the pixels it had on the
// old one, and then takes their number on the new one for its size: the panel
// is given its own size again, in that screen's pixels.
//
// A close request to the panel's window (from the taskbar entry, say) is one
// to the form; Ctrl and the wheel over the panel, or over a control on it
// that leaves the wheel to it, zoom the panel.
bool TPanelWindow::eventFilter(QObject *Watched, QEvent *Event) {
    if (Watched != &Panel)
        return QObject::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::Resize:
        if (Panel.size() != LayoutSize * ZoomFactor)
            QMetaObject::invokeMethod(this, &TPanelWindow::KeepItsSize, Qt::QueuedConnection);
        break;
    case QEvent::Close:
        Event->ignore();
        if (Form)
            Form->close();
        return true;
    case QEvent::Show:
        OwnedAsShown();
        break;
    case QEvent::Wheel:
        if (Wheel(*static_cast<QWheelEvent *>(Event))) {
            Event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

// Qt chose the screen by the middle of the window, in the device's pixels,
// also from a report that was on its way while the window was placed (as a
// drop follows the last moves of a drag). The panel takes its size on that
// screen, its middle kept there: resized from its corner, the middle could
// cross back to the other screen, where Qt would size it again, without end.
void TPanelWindow::KeepItsSize() {
    const QList<TScreenArea> Screens = DesktopScreenAreas();
    const QRect Shown = DeviceBounds();
    const TScreenArea *Screen = nullptr;
    for (const TScreenArea &Candidate : Screens)
        if (!Shown.isNull() && Candidate.Device.contains(Shown.center()))
            Screen = &Candidate;
    if (!Screen)
        Screen = ScreenShowing(Screens);
    QRect Wanted = SeenPlace(Screen).Bounds;
    if (Screen)
        Wanted.moveCenter(NearestOnScreens(Wanted.center(), {Screen->Bounds}));
    if (Panel.geometry() != Wanted)
        SetBounds(Wanted);
    QWindow *Window = Panel.windowHandle();
    if (Window && Window->geometry() != Wanted)
        Window->setGeometry(Wanted);
}
