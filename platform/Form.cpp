#include "Form.h"

#include "LayoutReading.h"
#include "MessageLoop.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

TForm::TForm() {
    SetParentColor(false);
    SetColor(clBtnFace);
    ApplyWindowFlags();
}

void TForm::Create() {
    {
        TLayoutReading Reading;
        ReadLayout();
    }
    for (auto *Control : findChildren<TControl *>())
        Control->FinishLoading();
    UpdateShape();
    if (OnCreate)
        OnCreate(this);
}

void TForm::SetTaskbarTitle(const QString &Title) {
    setWindowTitle(Title);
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
    // A colour-keyed window draws nothing of its own: only its children are
    // shown, so the full-screen surface costs neither paint time nor memory.
    setAttribute(Qt::WA_NoSystemBackground, Value);
    setAttribute(Qt::WA_OpaquePaintEvent, Value);
    UpdateShape();
}

void TForm::Show() {
    if (!EverShown) {
        EverShown = true;
        if (Border == bsSingle)
            setFixedSize(size());
        if (MainForm && MainForm != this && MainForm->windowHandle()) {
            // Transient for the main window, which carries the application's
            // one taskbar entry: no entry of its own. Qt tells the window
            // system of a transient parent only for a dialog.
            setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            winId();
            windowHandle()->setTransientParent(MainForm->windowHandle());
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

QPoint TForm::CentredOrigin(QSize Screen, QSize Outer) {
    return QPoint(std::max(0, (Screen.width() - Outer.width()) / 2),
                  std::max(0, (Screen.height() - Outer.height()) / 2));
}

void TForm::PlaceAtScreenCentre() {
    const QScreen *Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    const QRect Area = Screen->geometry();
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

void TForm::closeEvent(QCloseEvent *Event) {
    CentringAwaitsFrame = false;
    // Closing the main window ends the program; any other window only hides,
    // keeping its window so that the next Show brings it back at once.
    if (IsMainForm()) {
        PostQuitMessage();
        Event->accept();
        return;
    }
    Event->ignore();
    hide();
}

void TForm::paintEvent(QPaintEvent *Event) {
    if (ColorKeyed)
        return;
    QPainter Canvas(this);
    Canvas.fillRect(Event->rect(), ColorToQColor(Color()));
}

void TForm::childEvent(QChildEvent *Event) {
    TControl::childEvent(Event);
    if (Event->added() && Event->child()->isWidgetType())
        Event->child()->installEventFilter(this);
    else if (Event->removed())
        UpdateShape();
}

bool TForm::eventFilter(QObject *Watched, QEvent *Event) {
    if (Watched->parent() == this) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            UpdateShape();
            break;
        default:
            break;
        }
    }
    return TControl::eventFilter(Watched, Event);
}

// The window shows only what is not in its transparent colour: its children.
// On X11 that is a window shape; input outside it reaches the window beneath.
void TForm::UpdateShape() {
    if (!ColorKeyed) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QRegion Shown;
    for (auto *Child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!Child->isWindow() && Child->isVisibleTo(this))
            Shown += Child->geometry();
    // An empty mask would mean no mask at all: the whole window.
    if (Shown.isEmpty())
        Shown = QRegion(0, 0, 1, 1);
    if (Shown != mask())
        setMask(Shown);
}
