#include "WindowHints.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {
// Xlib names an event type Expose too.
constexpr QEvent::Type WindowExposed = QEvent::Expose;
} // namespace

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
::Display *Connection() {
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->display() : nullptr;
}

// Watches a window until it is first exposed (mapped and managed), then asks
// the window manager, as EWMH has it, to remove the attention flag.
class TAttentionClearer : public QObject {
public:
    explicit TAttentionClearer(QWindow *Watched) : QObject(Watched), Shown(Watched) {
        Shown->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Watched == Shown && Event->type() == WindowExposed && Shown->isExposed()) {
            Clear();
            Shown->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void Clear() {
        ::Display *X = Connection();
        if (!X)
            return;
        XEvent Request{};
        Request.xclient.type = ClientMessage;
        Request.xclient.window = ::Window(Shown->winId());
        Request.xclient.message_type = XInternAtom(X, "_NET_WM_STATE", False);
        Request.xclient.format = 32;
        Request.xclient.data.l[0] = 0; // _NET_WM_STATE_REMOVE
        Request.xclient.data.l[1] = long(XInternAtom(X, "_NET_WM_STATE_DEMANDS_ATTENTION", False));
        Request.xclient.data.l[3] = 1; // asked by an application
        XSendEvent(X, DefaultRootWindow(X), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &Request);
        XFlush(X);
    }

    QWindow *Shown;
};
} // namespace

// Written before the window is mapped: Qt adds its own states (above, say)
// to the ones the window already has when it maps it.
void KeepOffTaskbar(QWidget *Window) {
    ::Display *X = Connection();
    if (!X)
        return;
    Atom States[] = {XInternAtom(X, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(X, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(X, ::Window(Window->winId()), XInternAtom(X, "_NET_WM_STATE", False), XA_ATOM,
                    32, PropModeAppend, reinterpret_cast<const unsigned char *>(States), 2);
    XFlush(X);
}

void ShowWithoutAttention(QWidget *Window) {
    if (Connection() && Window->windowHandle())
        new TAttentionClearer(Window->windowHandle());
}
