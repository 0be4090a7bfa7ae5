#include "Control.h"

#include "ExceptionGuard.h"
#include "Hints.h"
#include "LayoutReading.h"
#include "MoveLoop.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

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

TShiftState ToShift(const QMouseEvent *Event, bool DoubleClick = false) {
    return TShiftState{Event->modifiers(), Event->buttons(), DoubleClick};
}

QPoint Position(const QMouseEvent *Event) {
    return Event->position().toPoint();
}

int ControlsBeingRead = 0;

// Where the press being handled went down, in screen coordinates.
QPoint LastPress;
} // namespace

TLayoutReading::TLayoutReading() {
    ++ControlsBeingRead;
}
TLayoutReading::~TLayoutReading() {
    --ControlsBeingRead;
}

TControl::TControl(QWidget *Parent) : QWidget(Parent), IsLoading(ControlsBeingRead > 0) {
    setFocusPolicy(Qt::NoFocus);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const QRect Bounds(ALeft, ATop, AWidth, AHeight);
    if (Bounds != geometry())
        setGeometry(Bounds);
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
    RunMoveLoop(this, LastPress);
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

// Qt grabs the mouse for the pressed widget until the last button is released,
// which is the capture that program code expects while the left button is held.
void TControl::mousePressEvent(QMouseEvent *Event) {
    LastPress = Event->globalPosition().toPoint();
    if (Event->button() == Qt::LeftButton && (Style & csClickEvents))
        ClickPressed = true;
    const QPoint At = Position(Event);
    RunGuarded([&] { MouseDown(ToButton(Event->button()), ToShift(Event), At.x(), At.y()); });
}

// Qt sends the second press of a system double click here instead of to
// mousePressEvent.
void TControl::mouseDoubleClickEvent(QMouseEvent *Event) {
    if (!(Style & csDoubleClicks)) {
        mousePressEvent(Event);
        return;
    }
    ClickPressed = false;
    LastPress = Event->globalPosition().toPoint();
    const QPoint At = Position(Event);
    RunGuarded([&] {
        if (Event->button() == Qt::LeftButton)
            DblClick();
        MouseDown(ToButton(Event->button()), ToShift(Event, true), At.x(), At.y());
    });
}

void TControl::mouseReleaseEvent(QMouseEvent *Event) {
    const QPoint At = Position(Event);
    const bool IsClick = Event->button() == Qt::LeftButton && ClickPressed && rect().contains(At);
    if (Event->button() == Qt::LeftButton)
        ClickPressed = false;
    if (IsClick)
        RunGuarded([&] { Click(); });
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
