#include "Control.h"

#include "ExceptionGuard.h"
#include "Hints.h"
#include "LayoutReading.h"
#include "PointerDrag.h"
#include "ScreenFit.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QTouchEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace {
TMouseButton ToButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

TPointer PointerOf(const QMouseEvent *Event) {
    return TPointer{Event->pointingDevice(), 0};
}

int ControlsBeingRead = 0;

// The press being handled, while its handlers run: a drag started from
// them follows that pointer.
struct TCurrentPress {
    TPointer Pointer;
    QPoint Screen;
    bool Active = false;
} CurrentPress;

// Every touch point down, with the control it was pressed on: Qt may deliver
// a point's later states to another control than its press.
QHash<TPointer, QPointer<TControl>> TouchTargets;
} // namespace

TLayoutReading::TLayoutReading() {
    ++ControlsBeingRead;
}
TLayoutReading::~TLayoutReading() {
    --ControlsBeingRead;
}

TControl::TControl(QWidget *Parent) : QWidget(Parent), IsLoading(ControlsBeingRead > 0) {
    setFocusPolicy(Qt::NoFocus);
    // Every finger is a pointer of its own; Qt would make mouse events of
    // the first one only.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const int Scale = Zoom();
    const QRect Bounds = isWindow()
                             ? QRect(ALeft, ATop, AWidth * Scale, AHeight * Scale)
                             : QRect(ALeft * Scale, ATop * Scale, AWidth * Scale, AHeight * Scale);
    if (Bounds != geometry())
        setGeometry(Bounds);
}

int TControl::Zoom() const {
    const auto *Panel = qobject_cast<const TControl *>(window());
    return Panel ? Panel->ZoomFactor : 1;
}

void TControl::ZoomBy(int Steps, QPoint Anchor) {
    auto *Panel = qobject_cast<TControl *>(window());
    if (!Panel || !Panel->parentWidget())
        return;
    Panel->SetZoom(std::clamp(Panel->ZoomFactor + Steps, 1, Panel->LargestZoom()), Anchor);
}

int TControl::LargestZoom() const {
    const QScreen *Screen = QGuiApplication::primaryScreen();
    if (!Screen || Width() <= 0 || Height() <= 0)
        return 1;
    const QSize Area = Screen->geometry().size();
    return std::clamp(std::min(Area.width() / Width(), Area.height() / Height()), 1, MaxZoom);
}

namespace {
// Places and sizes on a panel are whole layout pixels: exact multiples of
// the zoom.
QRect Rescaled(QRect Bounds, int From, int To) {
    return QRect(Bounds.x() / From * To, Bounds.y() / From * To, Bounds.width() / From * To,
                 Bounds.height() / From * To);
}
} // namespace

void TControl::SetZoom(int Value, QPoint Anchor) {
    const int Old = ZoomFactor;
    if (Value == Old)
        return;
    const QScreen *Screen = QGuiApplication::primaryScreen();
    const QRect Area = Screen ? Screen->geometry() : QRect();
    const bool WasOnScreen = Area.contains(geometry());
    ZoomFactor = Value;
    const QList<TControl *> Inside = findChildren<TControl *>();
    for (TControl *Control : Inside)
        Control->setGeometry(Rescaled(Control->geometry(), Old, Value));
    QRect Zoomed(Anchor - (Anchor - pos()) * Value / Old, size() / Old * Value);
    if (WasOnScreen)
        Zoomed.moveTopLeft(KeptOnScreen(Zoomed, Area));
    setGeometry(Zoomed);
    RunGuarded([&] {
        ZoomChanged();
        for (TControl *Control : Inside)
            Control->ZoomChanged();
    });
}

bool TControl::Visible() const {
    if (!parentWidget())
        return isVisible();
    // A control shown as a window of its own (a panel of a colour-keyed form)
    // is shown with its form unless it has been hidden; Qt keeps a window
    // hidden until it is shown, so the flag is read from Qt's own record of
    // an explicit hide.
    if (isWindow())
        return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
    return isVisibleTo(parentWidget());
}

TColor TControl::Color() const {
    if (FollowsParentColor)
        if (const auto *Parent = qobject_cast<const TControl *>(parentWidget()))
            return Parent->Color();
    return OwnColor;
}

void TControl::SetColor(TColor Value) {
    const TColor Before = Color();
    OwnColor = Value;
    FollowsParentColor = false;
    if (Color() != Before)
        PropagateColorChange();
}

void TControl::SetParentColor(bool Value) {
    if (Value == FollowsParentColor)
        return;
    const TColor Before = Color();
    FollowsParentColor = Value;
    if (Color() != Before)
        PropagateColorChange();
}

// The change reaches every child that follows its parent's colour, and theirs.
void TControl::PropagateColorChange() {
    ColorChanged();
    for (auto *Child : findChildren<TControl *>(Qt::FindDirectChildrenOnly))
        if (Child->FollowsParentColor)
            Child->PropagateColorChange();
}

void TControl::SetTabStop(bool Value) {
    IsTabStop = Value;
    setFocusPolicy(Value ? Qt::TabFocus : Qt::NoFocus);
}

// Changes one attribute of the control's own font; Qt passes the change on to
// the children that have not set that attribute themselves.
template <class TChange> void TControl::ChangeFont(TChange &&Change) {
    QFont Changed = font();
    Change(Changed);
    setFont(Changed);
}

void TControl::SetFontName(const QString &Value) {
    ChangeFont([&](QFont &Font) { Font.setFamily(Value); });
}

void TControl::SetFontHeight(int Value) {
    ChangeFont([&](QFont &Font) { Font.setPixelSize(Value); });
}

void TControl::SetFontBold(bool Value) {
    ChangeFont([&](QFont &Font) { Font.setBold(Value); });
}

void TControl::SetFontUnderline(bool Value) {
    ChangeFont([&](QFont &Font) { Font.setUnderline(Value); });
}

void TControl::SetControlStyle(unsigned Value) {
    Style = Value;
    setAttribute(Qt::WA_OpaquePaintEvent, (Style & csOpaque) != 0);
}

bool TControl::Focused() const {
    return QApplication::focusWidget() == this;
}

bool TControl::CanFocus() const {
    const QWidget *Window = window();
    return Window != this && isVisibleTo(Window) && isEnabledTo(Window);
}

void TControl::SetFocus() {
    setFocus(Qt::MouseFocusReason);
}

void TControl::Press() {
    RunGuarded([&] { Click(); });
}

void TControl::DragMove() {
    if (CurrentPress.Active)
        StartDrag(this, CurrentPress.Pointer, CurrentPress.Screen,
                  [this](int Steps, QPoint Between) { ZoomBy(Steps, Between); });
}

void TControl::SetPlatformAutoSize(bool Value) {
    if (Value == AutoSizeFlag)
        return;
    AutoSizeFlag = Value;
    if (AutoSizeFlag)
        AdjustSize();
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

// Mouse, pen and touch all come here. Qt keeps sending a pressed pointer's
// moves and its release to the control it pressed (the capture program code
// expects), a touch point's as a mouse button's.
void TControl::PointerPressed(TPointer Pointer, TMouseButton Button, TShiftState Shift, QPoint At,
                              QPoint Screen, std::uint64_t Timestamp) {
    const bool Primary = Button == TMouseButton::mbLeft;
    const bool Double = Primary && (Style & csDoubleClicks) &&
                        IsSecondPressOfDoubleClick(this, Pointer.Device, Screen, Timestamp);
    if (Primary && (Style & csClickEvents) && !Double)
        ClickPointers.insert(Pointer);
    Shift.DoubleClick = Double;
    CurrentPress = TCurrentPress{Pointer, Screen, true};
    RunGuarded([&] {
        if (Double)
            DblClick();
        MouseDown(Button, Shift, At.x() / Zoom(), At.y() / Zoom());
    });
    CurrentPress = TCurrentPress();
}

void TControl::PointerReleased(TPointer Pointer, bool Primary, bool LastButton, QPoint At,
                               QPoint Screen) {
    const bool IsClick = Primary && ClickPointers.remove(Pointer) && rect().contains(At);
    if (LastButton)
        EndDrag(Pointer, Screen);
    if (IsClick)
        RunGuarded([&] { Click(); });
}

// Qt's double-click flag is not trusted (see IsSecondPressOfDoubleClick):
// both kinds of press go the same way.
void TControl::mousePressEvent(QMouseEvent *Event) {
    LastMousePress = Event->timestamp();
    PointerPressed(PointerOf(Event), ToButton(Event->button()),
                   TShiftState{Event->modifiers(), Event->buttons(), false},
                   Event->position().toPoint(), Event->globalPosition().toPoint(),
                   Event->timestamp());
}

// Qt reports the second press of a double click twice, as a press and then
// as a double click: the second report counts only when the first is missing.
void TControl::mouseDoubleClickEvent(QMouseEvent *Event) {
    if (LastMousePress != Event->timestamp())
        mousePressEvent(Event);
}

void TControl::mouseMoveEvent(QMouseEvent *Event) {
    FollowDrag(PointerOf(Event), Event->globalPosition().toPoint());
}

// Ctrl and the wheel zoom the panel under the pointer.
void TControl::wheelEvent(QWheelEvent *Event) {
    auto *Panel = qobject_cast<TControl *>(window());
    if (!(Event->modifiers() & Qt::ControlModifier) || !Panel || !Panel->parentWidget()) {
        Event->ignore();
        return;
    }
    Event->accept();
    WheelTurn += Event->angleDelta().y();
    const int Steps = WheelTurn / 120;
    WheelTurn -= Steps * 120;
    if (Steps != 0)
        ZoomBy(Steps, Event->globalPosition().toPoint());
}

void TControl::mouseReleaseEvent(QMouseEvent *Event) {
    PointerReleased(PointerOf(Event), Event->button() == Qt::LeftButton,
                    Event->buttons() == Qt::NoButton, Event->position().toPoint(),
                    Event->globalPosition().toPoint());
}

// Qt gives a new touch point to the control that already holds the touch
// point nearest to it, if one of the two contains the other, and to the
// window of the device's first point: a finger resting on a panel would take
// the tap on that panel's die, or on the other panel. Each point goes instead
// to the control it was pressed on, and stays with it until released.
void TControl::TouchEvent(QTouchEvent *Event) {
    if (Event->type() == QEvent::TouchCancel) {
        CancelTouches(Event->pointingDevice());
        Event->accept();
        return;
    }
    for (const QEventPoint &Point : Event->points()) {
        const TPointer Pointer{Event->pointingDevice(), Point.id()};
        const QPoint Screen = Point.globalPosition().toPoint();
        if (Point.state() == QEventPoint::State::Pressed)
            TouchTargets.insert(Pointer, ControlAt(Screen));
        TControl *Target = TouchTargets.value(Pointer);
        if (!Target)
            continue;
        const QPoint At = Target->mapFromGlobal(Screen);
        switch (Point.state()) {
        case QEventPoint::State::Pressed:
            Target->PointerPressed(Pointer, TMouseButton::mbLeft,
                                   TShiftState{Event->modifiers(), Qt::LeftButton, false}, At,
                                   Screen, Event->timestamp());
            break;
        case QEventPoint::State::Updated:
            FollowDrag(Pointer, Screen);
            break;
        case QEventPoint::State::Released:
            TouchTargets.remove(Pointer);
            Target->PointerReleased(Pointer, true, true, At, Screen);
            break;
        default:
            break;
        }
    }
    Event->accept();
}

// The system took the touches away (a gesture of its own, a palm): every
// finger of the device lets go where it is, with no click.
void TControl::CancelTouches(const QInputDevice *Device) {
    for (auto Touch = TouchTargets.begin(); Touch != TouchTargets.end();) {
        if (Touch.key().Device != Device) {
            ++Touch;
            continue;
        }
        if (Touch.value())
            Touch.value()->ClickPointers.remove(Touch.key());
        CancelDrag(Touch.key());
        Touch = TouchTargets.erase(Touch);
    }
}

// The innermost control under a point of the screen, in whichever of the
// program's windows lies there: Qt hands a touch device's points to the
// window that received the first of them, even those pressed on another.
TControl *TControl::ControlAt(QPoint Screen) {
    QWidget *Window = QApplication::topLevelAt(Screen);
    if (!Window)
        Window = window();
    QWidget *Found = Window->childAt(Window->mapFromGlobal(Screen));
    while (Found && !qobject_cast<TControl *>(Found))
        Found = Found->parentWidget();
    if (auto *Control = qobject_cast<TControl *>(Found))
        return Control;
    return qobject_cast<TControl *>(Window);
}

void TControl::resizeEvent(QResizeEvent *Event) {
    QWidget::resizeEvent(Event);
    if (isVisible() && !IsLoading)
        RunGuarded([&] { AdjustSize(); });
}

void TControl::showEvent(QShowEvent *Event) {
    QWidget::showEvent(Event);
    if (!WindowCreated) {
        WindowCreated = true;
        if (AutoSizeFlag)
            RunGuarded([&] { AdjustSize(); });
    }
}

bool TControl::event(QEvent *Event) {
    switch (Event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        TouchEvent(static_cast<QTouchEvent *>(Event));
        return true;
    default:
        break;
    }
    if (Event->type() == QEvent::ToolTip) {
        if (HintsEnabled() && HintShown && !HintText.isEmpty()) {
            const auto *Help = static_cast<QHelpEvent *>(Event);
            QToolTip::showText(Help->globalPos(), HintText, this, rect(), HintHideMilliseconds);
        } else {
            QToolTip::hideText();
            Event->ignore();
        }
        return true;
    }
    return QWidget::event(Event);
}
