#include "Control.h"

#include "Hints.h"
#include "LayoutReading.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/Pointers.h"
#include "platform/kernel/AccessibleEvents.h"
#include "platform/kernel/ExceptionGuard.h"
#include "platform/windows/PanelWindow.h"

#include <QtGui/QAccessible>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

namespace {
int ControlsBeingRead = 0;
} // namespace

TLayoutReading::TLayoutReading() {
    ++ControlsBeingRead;
}
TLayoutReading::~TLayoutReading() {
    --ControlsBeingRead;
}

TControl::TControl(QWidget *Parent) : TPointerTarget(Parent), IsLoading(ControlsBeingRead > 0) {
    setFocusPolicy(Qt::NoFocus);
    // Every finger is a pointer of its own; Qt would make mouse events of
    // the first one only.
    setAttribute(Qt::WA_AcceptTouchEvents);
    TPointers::Install();
}

TControl::~TControl() {
    if (TPointers *Pointers = TPointers::Installed())
        Pointers->ControlDeleted(*this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const int Scale = Zoom();
    const QPoint Origin = WindowOrigin();
    const QRect Bounds =
        isWindow() ? QRect(Origin.x() + ALeft, Origin.y() + ATop, AWidth * Scale, AHeight * Scale)
                   : QRect(ALeft * Scale, ATop * Scale, AWidth * Scale, AHeight * Scale);
    if (OwnWindow)
        OwnWindow->SetLayoutSize(QSize(AWidth, AHeight));
    if (Bounds != geometry())
        setGeometry(Bounds);
}

QPoint TControl::WindowOrigin() const {
    return OwnWindow ? OwnWindow->Origin() : QPoint();
}

TPanelWindow *TControl::PanelWindow() const {
    const auto *Window = qobject_cast<const TControl *>(window());
    return Window ? Window->OwnWindow : nullptr;
}

void TControl::BecomePanelWindow(QWidget &Form) {
    if (!OwnWindow)
        OwnWindow = new TPanelWindow(*this, Form);
}

int TControl::Zoom() const {
    const TPanelWindow *Panel = PanelWindow();
    return Panel ? Panel->Zoom() : 1;
}

qreal TControl::PictureScale() const {
    return Zoom() * devicePixelRatioF();
}

bool TControl::Visible() const {
    // A control shown as a window of its own (a panel of a colour-keyed form)
    // is shown with its form unless it has been hidden; Qt keeps a window
    // hidden until it is shown, so the flag is read from Qt's own record of
    // an explicit hide.
    if (OwnWindow)
        return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!parentWidget())
        return isVisible();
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

// Kept here rather than in Qt's accessible name, whose every change starts
// Qt's bridge to screen readers, a D-Bus connection: the stored layout names
// controls long before any window is shown.
void TControl::SetAccessibleName(const QString &Value) {
    if (Value == AccessibleNameText)
        return;
    AccessibleNameText = Value;
    QAccessibleEvent Changed(this, QAccessible::NameChanged);
    NotifyAccessible(Changed);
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
    if (TPointers *Pointers = TPointers::Installed())
        Pointers->PressedWithoutPointer(*this);
    RunGuarded([&] { Click(); });
}

void TControl::DragMove() {
    TPanelWindow *Panel = PanelWindow();
    TDragEnds Ends = Panel ? Panel->DragEnds() : TDragEnds();
    if (TPointers *Pointers = TPointers::Installed())
        Pointers->DragByCurrentPress(window(), std::move(Ends));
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

// What the application's pointers make of a press or a click. Program code
// runs from here, guarded.
void TControl::PointerEvent(const TPointerEvent &Event) {
    if (Event.Kind() == TPointerEvent::TKind::Click) {
        Click();
        return;
    }
    if (Event.Shift().DoubleClick)
        DblClick();
    const QPoint Position = Event.Position() / Zoom();
    MouseDown(Event.Button(), Event.Shift(), Position.x(), Position.y());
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
    if (Event->type() == TPointerEvent::EventType()) {
        RunGuarded([&] { PointerEvent(*static_cast<TPointerEvent *>(Event)); });
        return true;
    }
    if (Event->type() == TPanelWindow::ScaleChangeEvent()) {
        RunGuarded([&] { ScaleChanged(); });
        return true;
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
