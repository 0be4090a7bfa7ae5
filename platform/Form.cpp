#include "Form.h"

#include "Application.h"
#include "Control.h"
#include "ExceptionGuard.h"
#include "FontChange.h"
#include "LayoutReading.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <stdexcept>

TForm::TForm() {
    ApplyWindowFlags();
}

void TForm::Create() {
    {
        TLayoutReading Reading;
        ReadLayout();
    }
    for (auto *Control : findChildren<TControl *>())
        Control->FinishLoading();
    BindHandlers();
    UpdateShape();
    if (OnCreate)
        OnCreate(this);
}

void TForm::BindHandlers() {
    BindEvent(this, "OnCreate", &OnCreate, &TPublishedMethod::MakeNotify);
    for (auto *Control : findChildren<TControl *>()) {
        for (const QByteArray &Property : Control->dynamicPropertyNames()) {
            if (!Property.startsWith("On"))
                continue;
            const std::string_view Event(Property.constData(), size_t(Property.size()));
            if (auto *Notify = Control->NotifyEventNamed(Event))
                BindEvent(Control, Property.constData(), Notify, &TPublishedMethod::MakeNotify);
            else if (auto *Mouse = Control->MouseEventNamed(Event))
                BindEvent(Control, Property.constData(), Mouse, &TPublishedMethod::MakeMouse);
            else
                throw std::runtime_error("Le contrôle " + Control->objectName().toStdString() +
                                         " n'a pas d'événement " + Property.toStdString());
        }
    }
}

const TPublishedMethod &TForm::MethodNamed(const QString &Name) const {
    const std::string Wanted = Name.toStdString();
    for (const auto &Method : PublishedMethods())
        if (Method.Name == Wanted)
            return Method;
    throw std::runtime_error("Méthode " + Wanted + " introuvable dans " +
                             objectName().toStdString());
}

// Source's property Event names the handler, if any; Maker says which kind of
// handler the event takes.
template <class TEvent>
void TForm::BindEvent(QObject *Source, const char *Event, TEvent *Target,
                      std::function<TEvent(TForm &)> TPublishedMethod::*Maker) {
    const QVariant Handler = Source->property(Event);
    if (!Handler.isValid())
        return;
    const TPublishedMethod &Method = MethodNamed(Handler.toString());
    if (!(Method.*Maker))
        throw std::runtime_error(Handler.toString().toStdString() + " ne convient pas à " + Event);
    *Target = (Method.*Maker)(*this);
}

void TForm::SetCaption(const QString &Value) {
    CaptionText = Value;
    // The main window carries the application's taskbar entry, which shows the
    // application's title.
    if (Application == nullptr || Application->MainForm() != this)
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

void TForm::SetColor(TColor Value) {
    BackgroundColor = Value;
    update();
}

void TForm::SetTransparentColor(bool Value) {
    ColorKeyed = Value;
    // A colour-keyed window draws nothing of its own: only its children are
    // shown, so the full-screen surface costs neither paint time nor memory.
    setAttribute(Qt::WA_NoSystemBackground, Value);
    setAttribute(Qt::WA_OpaquePaintEvent, Value);
    UpdateShape();
}

// The shape follows the children alone, whatever the key colour is.
void TForm::SetTransparentColorValue(TColor Value) {
    KeyColor = Value;
}

void TForm::SetFontName(const QString &Value) {
    ChangeFont(*this, [&](QFont &Font) { Font.setFamily(Value); });
}

void TForm::SetFontHeight(int Value) {
    ChangeFont(*this, [&](QFont &Font) { Font.setPixelSize(Value); });
}

void TForm::SetClientWidth(int Value) {
    resize(Value, height());
}

void TForm::SetClientHeight(int Value) {
    resize(width(), Value);
}

void TForm::Show() {
    if (!EverShown) {
        EverShown = true;
        if (Border == bsSingle)
            setFixedSize(size());
        TForm *Main = Application ? Application->MainForm() : nullptr;
        if (Main && Main != this && parentWidget() != Main) {
            // Transient for the main window, which carries the application's
            // one taskbar entry: no entry of its own.
            setParent(Main, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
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
    const bool Handled = QWidget::event(Event);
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
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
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
    Canvas.fillRect(Event->rect(), ColorToQColor(BackgroundColor));
}

void TForm::childEvent(QChildEvent *Event) {
    QWidget::childEvent(Event);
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
    return QWidget::eventFilter(Watched, Event);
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
