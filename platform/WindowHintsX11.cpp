#include "WindowHints.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {
::Display *QtDisplay() {
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->display() : nullptr;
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
    Atom *const Kept = std::remove(Protocols, End, XInternAtom(X, "WM_TAKE_FOCUS", False));
    if (Kept != End) {
        XSetWMProtocols(X, Id, Protocols, int(Kept - Protocols));
        XFlush(X);
    }
    XFree(Protocols);
}

// Qt writes WM_PROTOCOLS as it creates the native window, and a window is
// created again when its kind changes: the protocols are mended on every
// showing, which a widget is told of after its native window exists and
// before it is mapped.
class TTakeFocusDropper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() == QEvent::Show)
            DropTakeFocus(static_cast<QWidget *>(Watched));
        return false;
    }
};
} // namespace

// Written before the window is mapped: Qt adds its own states (above, say)
// to the ones the window already has when it maps it.
void KeepOffTaskbar(QWidget *Window) {
    ::Display *X = QtDisplay();
    if (!X)
        return;
    Atom States[] = {XInternAtom(X, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(X, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(X, ::Window(Window->winId()), XInternAtom(X, "_NET_WM_STATE", False), XA_ATOM,
                    32, PropModeAppend, reinterpret_cast<const unsigned char *>(States), 2);
    XFlush(X);
}

void ShowWithoutTakingFocus(QWidget *Window) {
    Window->installEventFilter(new TTakeFocusDropper(Window));
}
