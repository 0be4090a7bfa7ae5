#include "Form.h"

#include "LayoutReading.h"
#include "platform/input/Pointers.h"
#include "platform/kernel/MessageLoop.h"
#include "platform/windows/PanelWindow.h"
#include "platform/windows/WindowHints.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {
// The window manager takes some milliseconds to put a new window on the
// screen. Qt shows a window's controls before it asks for the window to be
// mapped, and showing them is work of its own: the first one shown sets up
// Qt's bridge to screen readers, a D-Bus connection. Shown once the request
// is out, they are ready while the window manager still works on it.
void ShowWindowBeforeItsControls(QWidget &Window) {
    if (Window.isVisible())
        return;
    QWidgetList Held;
    for (QWidget *Child : Window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The ones Qt would show with the window: all but those hidden on purpose.
        const bool HiddenOnPurpose =
            Child->isHidden() && Child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (!Child->isWindow() && !HiddenOnPurpose) {
            Held << Child;
            Child->hide();
        }
    }
    Window.show();
    for (QWidget *Child : Held)
        Child->show();
}
} // namespace

TForm::TForm() {
    SetParentColor(false);
    SetColor(clBtnFace);
    ApplyWindowFlags();
}

// The panels' windows have no parent window, so that Qt makes no native
// window for the form, which is never shown: they go with it all the same.
TForm::~TForm() {
    for (const QPointer<TControl> &Panel : Panels)
        delete Panel.data();
}

// The create handler places the panels in the form, as the layout has them;
// they become windows of their own, at the same places on the desktop, after it.
void TForm::Create() {
    // Read at most once, even when the reading fails: the form is then left
    // as far as it got, the error being reported.
    if (LayoutRead)
        return;
    LayoutRead = true;
    {
        TLayoutReading Reading;
        ReadLayout();
    }
    for (auto *Control : findChildren<TControl *>())
        Control->FinishLoading();
    if (OnCreate)
        OnCreate(this);
    if (ColorKeyed)
        MakePanelWindows();
}

void TForm::SetTaskbarTitle(const QString &Title) {
    TaskbarTitle = Title;
    setWindowTitle(Title);
    for (TControl *Panel : PanelWindows())
        Panel->setWindowTitle(Title);
}

void TForm::SetCaption(const QString &Value) {
    CaptionText = Value;
    if (!IsMainForm())
        setWindowTitle(Value);
}

void TForm::SetBorderStyle(TBorderStyle Value) {
    Border = Value;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle Value) {
    Style = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags Flags = Qt::Window;
    switch (Border) {
    case bsNone:
        Flags |= Qt::FramelessWindowHint;
        break;
    case bsSingle:
        Flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        break;
    case bsSizeable:
        Flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    }
    if (Style == fsStayOnTop)
        Flags |= Qt::WindowStaysOnTopHint;
    if (Flags != windowFlags())
        setWindowFlags(Flags);
}

void TForm::SetTransparentColor(bool Value) {
    ColorKeyed = Value;
    // The form itself is never drawn: only its panels are shown.
    setAttribute(Qt::WA_NoSystemBackground, Value);
    setAttribute(Qt::WA_OpaquePaintEvent, Value);
}

QList<TControl *> TForm::PanelWindows() const {
    QList<TControl *> Living;
    for (const QPointer<TControl> &Panel : Panels)
        if (Panel)
            Living << Panel.data();
    return Living;
}

void TForm::MakePanelWindows() {
    for (auto *Panel : findChildren<TControl *>(Qt::FindDirectChildrenOnly)) {
        Panel->BecomePanelWindow(*this);
        Panel->setWindowTitle(TaskbarTitle);
        Panels << Panel;
    }
}

// The panel first shown carries the taskbar entry; every other panel is a
// tool window owned by it, with no entry of its own.
void TForm::ShowPanelWindows() {
    const QList<TControl *> Panels = PanelWindows();
    QList<TControl *> Shown;
    for (TControl *Panel : Panels)
        if (Panel->Visible())
            Shown << Panel;
    const bool TaskbarPanelChosen = !TaskbarPanel && !Shown.isEmpty();
    if (TaskbarPanelChosen)
        TaskbarPanel = Shown.front();
    KeepPanelsOnScreens();
    if (TaskbarPanel)
        ShowWindowBeforeItsControls(*TaskbarPanel);
    // Once its window is asked for: the first map does not wait for what
    // only a focused full-screen window needs.
    if (TaskbarPanelChosen)
        KeepAboveFocusedFullScreen(TaskbarPanel);
    for (TControl *Panel : Panels) {
        if (Panel == TaskbarPanel)
            continue;
        if (TaskbarPanel)
            Panel->PanelWindow()->BelongTo(*TaskbarPanel);
        if (Shown.contains(Panel))
            ShowWindowBeforeItsControls(*Panel);
        else
            Panel->hide();
    }
}

QWindow *TForm::TaskbarWindow() const {
    if (ColorKeyed)
        return TaskbarPanel ? TaskbarPanel->windowHandle() : nullptr;
    return windowHandle();
}

void TForm::KeepPanelsOnScreens() {
    for (TControl *Panel : PanelWindows())
        if (TPanelWindow *Window = Panel->PanelWindow())
            Window->KeepOnScreens();
}

void TForm::Show() {
    Create();
    if (ColorKeyed) {
        EverShown = true;
        ShowPanelWindows();
        return;
    }
    if (!EverShown) {
        EverShown = true;
        if (Border == bsSingle)
            setFixedSize(size());
        QWindow *Owner = MainForm && MainForm != this ? MainForm->TaskbarWindow() : nullptr;
        if (Owner) {
            // Transient for the window that carries the application's one
            // taskbar entry: no entry of its own. Qt tells the window system
            // of a transient parent only for a dialog.
            setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            winId();
            windowHandle()->setTransientParent(Owner);
            ReturnKeyboardOnClose(this);
        }
        if (Placement == poScreenCenter) {
            winId();
            PlaceAtScreenCentre();
        }
    }
    show();
    raise();
    activateWindow();
}

void TForm::Hide() {
    for (TControl *Panel : PanelWindows())
        Panel->hide();
    hide();
}

void TForm::Close() {
    CentringAwaitsFrame = false;
    if (IsMainForm())
        PostQuitMessage();
    else
        Hide();
}

QPoint TForm::CentredOrigin(QSize Screen, QSize Outer) {
    return QPoint(std::max(0, (Screen.width() - Outer.width()) / 2),
                  std::max(0, (Screen.height() - Outer.height()) / 2));
}

// On the screen of the window whose control opened it (the panel whose
// picture was tapped), else the primary one: in the part of it that the
// desktop leaves to windows, beside its own panels and docks.
void TForm::PlaceAtScreenCentre() {
    const TPointers *Pointers = TPointers::Installed();
    const QWidget *Opener = Pointers ? Pointers->LastPressedWindow() : nullptr;
    const QScreen *Screen = Opener ? Opener->screen() : QGuiApplication::primaryScreen();
    const QRect Area = Screen ? Screen->availableGeometry() : QRect();
    if (Area.isEmpty())
        return;
    const QMargins Frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize Outer = size().grownBy(Frame);
    const QPoint FrameOrigin = Area.topLeft() + CentredOrigin(Area.size(), Outer);
    // Placed by its client area: how a window manager reads a frame position
    // varies with when it learns the frame.
    setGeometry(QRect(FrameOrigin + QPoint(Frame.left(), Frame.top()), size()));
    CentringAwaitsFrame = Frame.isNull();
}

bool TForm::event(QEvent *Event) {
    const bool Handled = TControl::event(Event);
    if (CentringAwaitsFrame && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::WindowActivate:
            PlaceAtScreenCentre();
            break;
        default:
            break;
        }
    }
    return Handled;
}

// The window stays; the next Show brings it back at once.
void TForm::closeEvent(QCloseEvent *Event) {
    Event->ignore();
    Close();
}

void TForm::paintEvent(QPaintEvent *Event) {
    if (ColorKeyed)
        return;
    QPainter Canvas(this);
    Canvas.fillRect(Event->rect(), ColorToQColor(Color()));
}
