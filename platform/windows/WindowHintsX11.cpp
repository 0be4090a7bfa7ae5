#include "WindowHints.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QByteArray>
#include <QtCore/QEvent>
#include <QtCore/QLatin1String>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {
// Xlib's headers name one of X's events Expose.
constexpr QEvent::Type WindowExposed = QEvent::Expose;
} // namespace

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
::Display *QtDisplay() {
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->display() : nullptr;
}

// The atoms that showing the first panel needs, interned together in one
// request the first time one is asked for: each XInternAtom of its own is a
// round trip to the server. Xlib keeps them, as it keeps those interned one
// at a time (the ones the other window managers' mends need, when they are
// first needed): its own calls (XGetWMProtocols, say) find them without
// asking the server again.
enum TShowingAtom : int {
    aWmProtocols,
    aWmTakeFocus,
    aNetSupportingWmCheck,
    aNetWmName,
    aNetActiveWindow,
    ShowingAtomCount
};

Atom AtomOf(::Display *X, TShowingAtom Which) {
    static const char *const Names[ShowingAtomCount] = {"WM_PROTOCOLS", "WM_TAKE_FOCUS",
                                                        "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME",
                                                        "_NET_ACTIVE_WINDOW"};
    static ::Display *InternedOn = nullptr;
    static Atom Atoms[ShowingAtomCount] = {};
    if (InternedOn != X &&
        XInternAtoms(X, const_cast<char **>(Names), ShowingAtomCount, False, Atoms))
        InternedOn = X;
    return Atoms[Which];
}

// Qt's xcb plugin lists WM_TAKE_FOCUS in every window's WM_PROTOCOLS, and
// when a window manager sends it, Qt only notes the time: it never takes the
// focus. Beside WM_HINTS' input False, that makes the window "globally
// active" to the window manager, which then offers it in its Alt+Tab
// switcher and hands it the focus that nothing takes, leaving the desktop
// without a keyboard. Without the protocol the window takes no input at
// all: mutter leaves the focus where it is when its switcher picks the
// window, and KWin and xfwm4 leave the window out of theirs.
void DropTakeFocus(QWidget *Window) {
    ::Display *X = QtDisplay();
    if (!X)
        return;
    const ::Window Id = ::Window(Window->winId());
    Atom *Protocols = nullptr;
    int Count = 0;
    if (!XGetWMProtocols(X, Id, &Protocols, &Count))
        return;
    Atom *const End = Protocols + Count;
    Atom *const Kept = std::remove(Protocols, End, AtomOf(X, aWmTakeFocus));
    if (Kept != End) {
        XSetWMProtocols(X, Id, Protocols, int(Kept - Protocols));
        XFlush(X);
    }
    XFree(Protocols);
}

// A window's property of the given type, as Xlib hands it over (32-bit
// items as longs); empty when the window has none, or is gone.
QByteArray WindowProperty(::Display *X, ::Window Of, Atom Name, Atom Type) {
    Atom ActualType = 0;
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char *Data = nullptr;
    QByteArray Value;
    if (XGetWindowProperty(X, Of, Name, 0, 256, False, Type, &ActualType, &Format, &Count, &After,
                           &Data) == Success &&
        Data) {
        const qsizetype ItemSize = Format == 32 ? qsizetype(sizeof(long)) : Format / 8;
        Value = QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Count) * ItemSize);
        XFree(Data);
    }
    return Value;
}

// The name the running window manager gives itself on its check window
// (_NET_SUPPORTING_WM_CHECK): "KWin", "Openbox", "Mutter", "Xfwm4"... Every
// window manager puts up a check window of its own, so the name read from
// one is kept while the root window still names that one: a window manager
// that starts later, or replaces the running one, is read anew, as is one
// that has not yet written its name.
QByteArray WindowManagerName(::Display *X) {
    static ::Window NamedCheck = 0;
    static QByteArray Name;
    const QByteArray Check =
        WindowProperty(X, DefaultRootWindow(X), AtomOf(X, aNetSupportingWmCheck), XA_WINDOW);
    if (Check.size() != sizeof(long))
        return {};
    const ::Window Manager = ::Window(*reinterpret_cast<const long *>(Check.constData()));
    if (Manager != NamedCheck || Name.isEmpty()) {
        // Of any type: a UTF8_STRING, as the standard has it, needs no atom
        // of its own interned to be read.
        Name = WindowProperty(X, Manager, AtomOf(X, aNetWmName), AnyPropertyType);
        NamedCheck = Manager;
    }
    return Name;
}

// The window that has the keyboard, as the window manager says on the root
// window (_NET_ACTIVE_WINDOW); 0 for none.
::Window ActiveWindow(::Display *X, Atom ActiveWindowAtom) {
    Atom Type = 0;
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char *Data = nullptr;
    ::Window Active = 0;
    if (XGetWindowProperty(X, DefaultRootWindow(X), ActiveWindowAtom, 0, 1, False, XA_WINDOW, &Type,
                           &Format, &Count, &After, &Data) == Success &&
        Data) {
        if (Count == 1)
            Active = ::Window(*reinterpret_cast<const unsigned long *>(Data));
        XFree(Data);
    }
    return Active;
}

bool IsOwnWindow(::Window Id) {
    const QWindowList Windows = QGuiApplication::topLevelWindows();
    return std::any_of(Windows.cbegin(), Windows.cend(), [Id](const QWindow *Own) {
        return Own->handle() && ::Window(Own->winId()) == Id;
    });
}

// Whether Event is the window manager's change of _NET_ACTIVE_WINDOW. The
// program hears of every change of the root window's properties without
// asking: Qt's xcb plugin selects them on each screen's root window as it
// starts (it follows the work area there), and the connection is Qt's own.
bool IsActiveWindowChange(const xcb_generic_event_t *Event, Atom ActiveWindowAtom) {
    if ((Event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *Changed = reinterpret_cast<const xcb_property_notify_event_t *>(Event);
    return Changed->atom == ActiveWindowAtom && Changed->window == DefaultRootWindow(QtDisplay());
}

// KWin lifts the window that is full screen and was activated last (the
// teacher's slideshow) into its "active" layer, above every window kept
// above, and ours never take the focus. An on-screen display is stacked
// above that layer, never takes the focus nor enters Alt+Tab, as a panel
// should. It is written ahead of the type Qt gave (normal, or utility for
// a tool window) as the preference the standard provides for: clients that
// do not know KDE's type, Plasma's task manager among them, read the next
// one, so the taskbar entry stays.
bool PreferOnScreenDisplay(QWidget *Window) {
    ::Display *X = QtDisplay();
    if (!X || WindowManagerName(X) != "KWin")
        return false;
    const ::Window Id = ::Window(Window->winId());
    const Atom TypeProperty = XInternAtom(X, "_NET_WM_WINDOW_TYPE", False);
    const Atom OnScreenDisplay = XInternAtom(X, "_KDE_NET_WM_WINDOW_TYPE_ON_SCREEN_DISPLAY", False);
    Atom ActualType = 0;
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char *Data = nullptr;
    QList<Atom> Types{OnScreenDisplay};
    if (XGetWindowProperty(X, Id, TypeProperty, 0, 32, False, XA_ATOM, &ActualType, &Format, &Count,
                           &After, &Data) == Success &&
        Data) {
        const auto *Given = reinterpret_cast<const unsigned long *>(Data);
        for (unsigned long Index = 0; Index < Count; ++Index)
            if (Given[Index] != OnScreenDisplay)
                Types << Atom(Given[Index]);
        XFree(Data);
    }
    XChangeProperty(X, Id, TypeProperty, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(Types.constData()), int(Types.size()));
    XFlush(X);
    return true;
}

// Qt writes WM_PROTOCOLS and the window's type as it creates the native
// window, and a window is created again when its kind changes: both are
// mended on every showing, which a widget is told of after its native
// window exists and before it is mapped.
//
// KWin places an on-screen display itself as it maps it, low in the middle
// of the screen, and again each time its size changes (a zoom); the window
// is put back once where the program asked for it, in answer to that one
// move.
class TTakeFocusDropper : public QObject {
public:
    using QObject::QObject;

    void Resizing(QPoint Asked) {
        if (OnScreenDisplay)
            AskedAt = Asked;
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        auto *Window = static_cast<QWidget *>(Watched);
        switch (Event->type()) {
        case QEvent::Show:
            DropTakeFocus(Window);
            OnScreenDisplay = PreferOnScreenDisplay(Window);
            if (OnScreenDisplay)
                AskedAt = Window->pos();
            break;
        case QEvent::Move:
            if (AskedAt && Window->pos() != *AskedAt)
                Window->move(*std::exchange(AskedAt, std::nullopt));
            break;
        case QEvent::Hide:
            AskedAt.reset();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool OnScreenDisplay = false;
    // Where the program asked the window to be, until the window manager has
    // placed it.
    std::optional<QPoint> AskedAt;
};

// Out of the taskbar and the pager: the states are added to the ones a window
// not yet mapped already has.
void AddSkipStates(::Display *X, ::Window Id) {
    Atom States[] = {XInternAtom(X, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(X, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(X, Id, XInternAtom(X, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char *>(States), 2);
}

// Whether the X server is a Wayland desktop's XWayland, which names its
// screens so.
bool OnXWayland() {
    const QList<QScreen *> Screens = QGuiApplication::screens();
    return std::any_of(Screens.cbegin(), Screens.cend(), [](const QScreen *Screen) {
        return Screen->name().startsWith(QLatin1String("XWAYLAND"));
    });
}

// KWin on Wayland, while the window on top is full screen and covers its
// screen, starts a frame only for that window's own repaints, so that it can
// hand its pictures straight to the screen. A panel shown above the
// teacher's slideshow is stacked above it and takes the taps, but becomes
// drawable just after the frame its showing started: it stays undrawn until
// the slideshow draws again, with its next slide. A window the window manager
// takes in changes its stacking order, for which KWin draws the whole screen
// anew, the panel with it; from then on the panel is the window on top, and
// its repaints are drawn as they come. So once the panel's first picture has
// reached the X server (Qt paints a window as it is exposed, and answers
// KWin's request to be told when it has, before the next event is handled),
// a window that is never seen is taken in: one pixel, mapped minimized, out
// of the taskbar and the pager. It is destroyed as soon as KWin has taken it
// in, which KWin says by setting its WM_STATE. Only in answer to a showing,
// never on a timer.
class TFrameRequester : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;
    ~TFrameRequester() override { DestroyUnseen(); }

    bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *) override {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto *Event = static_cast<const xcb_generic_event_t *>(Message);
        if ((Event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *Changed = reinterpret_cast<const xcb_property_notify_event_t *>(Event);
        if (Changed->window == Unseen && Changed->atom == WmState)
            DestroyUnseen();
        return false;
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        auto *Window = qobject_cast<QWidget *>(Watched);
        if (Window && Event->type() == QEvent::Show) {
            ::Display *X = QtDisplay();
            Exposing = X && WindowManagerName(X) == "KWin" && OnXWayland();
            if (Exposing)
                Window->windowHandle()->installEventFilter(this);
        } else if (auto *Shown = qobject_cast<QWindow *>(Watched);
                   Shown && Exposing && Event->type() == WindowExposed && Shown->isExposed()) {
            Exposing = false;
            QMetaObject::invokeMethod(this, &TFrameRequester::TakeInUnseen, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void TakeInUnseen() {
        ::Display *X = QtDisplay();
        if (Unseen)
            return;
        WmState = XInternAtom(X, "WM_STATE", False);
        XSetWindowAttributes Attributes{};
        Attributes.event_mask = PropertyChangeMask;
        Unseen = XCreateWindow(X, DefaultRootWindow(X), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWEventMask, &Attributes);
        XWMHints Hints{};
        Hints.flags = StateHint;
        Hints.initial_state = IconicState;
        XSetWMHints(X, Unseen, &Hints);
        AddSkipStates(X, Unseen);
        qApp->installNativeEventFilter(this);
        XMapWindow(X, Unseen);
        XFlush(X);
    }

    void DestroyUnseen() {
        if (!Unseen)
            return;
        qApp->removeNativeEventFilter(this);
        if (::Display *X = QtDisplay()) {
            XDestroyWindow(X, std::exchange(Unseen, 0));
            XFlush(X);
        }
    }

    // From a showing until the window's first picture after it is sent.
    bool Exposing = false;
    // The window KWin is taking in, 0 once it has.
    ::Window Unseen = 0;
    Atom WmState = 0;
};

// openbox stacks the focused full-screen window (the teacher's slideshow)
// in a layer of its own above every window kept above, and gives that layer
// to the windows transient for it, stacked above it; our panels never take
// the focus, and nothing a client asks for lifts a managed window higher.
// So while a full-screen window has the focus, the window that carries the
// taskbar entry says it belongs to it (the other panels and the about
// window are transient for that one), and says so no longer once the focus
// goes elsewhere: only in answer to the window manager's own change of
// _NET_ACTIVE_WINDOW, never on a timer.
class TFullScreenFollower : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TFullScreenFollower(QWidget *Window) : QObject(Window), Window(Window) {
        ActiveWindowAtom = AtomOf(QtDisplay(), aNetActiveWindow);
        qApp->installNativeEventFilter(this);
        Window->installEventFilter(this);
        if (Window->isVisible())
            FollowOnceShown();
    }
    ~TFullScreenFollower() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *) override {
        if (Type != "xcb_generic_event_t")
            return false;
        if (IsActiveWindowChange(static_cast<const xcb_generic_event_t *>(Message),
                                 ActiveWindowAtom))
            Follow();
        return false;
    }

protected:
    // Shown while a slideshow already has the focus. Qt clears the window's
    // WM_TRANSIENT_FOR as it maps it, after telling it of the showing: the
    // window follows once Qt is done.
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Watched == Window && Event->type() == QEvent::Show)
            FollowOnceShown();
        return false;
    }

private:
    void FollowOnceShown() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                Followed = 0;
                Follow();
            },
            Qt::QueuedConnection);
    }

    void Follow() {
        if (!Window || !Window->testAttribute(Qt::WA_WState_Created))
            return;
        ::Display *X = QtDisplay();
        const ::Window Active = ActiveWindow(X, ActiveWindowAtom);
        // The about window, opened over the slideshow, belongs to the panel
        // and through it to the slideshow: openbox keeps the slideshow in its
        // layer while it has the focus, so the panel stays with it. No window
        // at all has the focus only on the way from one to the next.
        if (!Active || IsOwnWindow(Active))
            return;
        const ::Window Wanted = Active && IsFullScreen(X, Active) ? Active : 0;
        if (Wanted == Followed)
            return;
        Followed = Wanted;
        const ::Window Id = ::Window(Window->winId());
        if (Wanted) {
            XSetTransientForHint(X, Id, Wanted);
            // openbox restacks a window whose owner changes only when its
            // layer changes with it: handed from one full-screen window to
            // another (the office's presenter console on the laptop, then
            // its slideshow on the board), the panel stays where it was in
            // that layer, below either of them. Asked once, openbox raises
            // it to the top of the layer, its own windows with it.
            XRaiseWindow(X, Id);
        } else
            XDeleteProperty(X, Id, XA_WM_TRANSIENT_FOR);
        XFlush(X);
    }

    static bool IsFullScreen(::Display *X, ::Window Of) {
        const Atom FullScreen = XInternAtom(X, "_NET_WM_STATE_FULLSCREEN", False);
        Atom Type = 0;
        int Format = 0;
        unsigned long Count = 0, After = 0;
        unsigned char *Data = nullptr;
        bool Found = false;
        if (XGetWindowProperty(X, Of, XInternAtom(X, "_NET_WM_STATE", False), 0, 32, False, XA_ATOM,
                               &Type, &Format, &Count, &After, &Data) == Success &&
            Data) {
            const auto *States = reinterpret_cast<const unsigned long *>(Data);
            Found = std::find(States, States + Count, FullScreen) != States + Count;
            XFree(Data);
        }
        return Found;
    }

    QPointer<QWidget> Window;
    Atom ActiveWindowAtom = 0;
    // The full-screen window the window now says it belongs to, 0 for none.
    ::Window Followed = 0;
};

// KWin hands the keyboard of a window that closes to the one window it
// belongs to, whether or not that one takes the keyboard: the about window,
// closed over the teacher's slideshow, gives it to Panel1, which refuses it,
// and no window has it any more. So when the about window closes while it
// has the keyboard, the program asks KWin, as a pager does, to give it back
// to the window that had it before: a request KWin grants at once. A window
// of a Wayland desktop's own (its slideshow) has no X window to name: there
// the about window, as it closes, stops saying whom it belongs to, and KWin
// gives the keyboard to the window that had it last, as it does for any
// window closing. What had the keyboard is followed in answer to the window
// manager's own changes of _NET_ACTIVE_WINDOW, never on a timer.
class TKeyboardReturner : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TKeyboardReturner(QWidget *Window) : QObject(Window), Window(Window) {
        ::Display *X = QtDisplay();
        ActiveWindowAtom = AtomOf(X, aNetActiveWindow);
        Heard(ActiveWindow(X, ActiveWindowAtom));
        qApp->installNativeEventFilter(this);
        Window->installEventFilter(this);
    }
    ~TKeyboardReturner() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *) override {
        if (Type == "xcb_generic_event_t" &&
            IsActiveWindowChange(static_cast<const xcb_generic_event_t *>(Message),
                                 ActiveWindowAtom))
            Heard(ActiveWindow(QtDisplay(), ActiveWindowAtom));
        return false;
    }

protected:
    // A window the teacher closes hears of it while still mapped. Qt unmaps
    // the window before telling it of the hiding; KWin has not yet been heard
    // about it, so Active still says whether it had the keyboard.
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Watched != Window || !HasKeyboard())
            return false;
        if (Event->type() == QEvent::Close && !Before)
            ForgetOwner();
        else if (Event->type() == QEvent::Hide && Before)
            AskToActivate(Before);
        return false;
    }

private:
    bool HasKeyboard() const { return Active && Active == ::Window(Window->winId()); }

    void ForgetOwner() const {
        ::Display *X = QtDisplay();
        XDeleteProperty(X, ::Window(Window->winId()), XA_WM_TRANSIENT_FOR);
        XFlush(X);
    }

    // Nothing an X client can name, 0, is what had the keyboard when a window
    // of the Wayland desktop's own has it.
    void Heard(::Window NowActive) {
        Active = NowActive;
        if (!NowActive || !IsOwnWindow(NowActive))
            Before = NowActive;
    }

    // _NET_ACTIVE_WINDOW's client message with the source of a pager (2);
    // the time and the requester's active window are left out, as a pager's.
    void AskToActivate(::Window Target) const {
        ::Display *X = QtDisplay();
        XEvent Request{};
        Request.xclient.type = ClientMessage;
        Request.xclient.window = Target;
        Request.xclient.message_type = ActiveWindowAtom;
        Request.xclient.format = 32;
        Request.xclient.data.l[0] = 2;
        Request.xclient.data.l[1] = CurrentTime;
        XSendEvent(X, DefaultRootWindow(X), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &Request);
        XFlush(X);
    }

    QPointer<QWidget> Window;
    Atom ActiveWindowAtom = 0;
    // The window that has the keyboard, as last heard.
    ::Window Active = 0;
    // The last window other than the program's own that had the keyboard, 0
    // for one that X cannot name.
    ::Window Before = 0;
};
} // namespace

// Written before the window is mapped: Qt adds its own states (above, say)
// to the ones the window already has when it maps it.
void KeepOffTaskbar(QWidget *Window) {
    ::Display *X = QtDisplay();
    if (!X)
        return;
    AddSkipStates(X, ::Window(Window->winId()));
    XFlush(X);
}

void ShowWithoutTakingFocus(QWidget *Window) {
    Window->installEventFilter(new TTakeFocusDropper(Window));
    Window->installEventFilter(new TFrameRequester(Window));
}

void KeepPlaceThroughResize(QWidget *Window, QPoint Asked) {
    for (QObject *Child : Window->children())
        if (auto *Dropper = dynamic_cast<TTakeFocusDropper *>(Child))
            Dropper->Resizing(Asked);
}

void KeepAboveFocusedFullScreen(QWidget *Window) {
    ::Display *X = QtDisplay();
    if (X && WindowManagerName(X) == "Openbox")
        new TFullScreenFollower(Window);
}

void ReturnKeyboardOnClose(QWidget *Window) {
    ::Display *X = QtDisplay();
    if (X && WindowManagerName(X) == "KWin")
        new TKeyboardReturner(Window);
}
