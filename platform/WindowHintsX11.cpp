#include "WindowHints.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Written before the window is mapped: Qt adds its own states (above, say)
// to the ones the window already has when it maps it.
void KeepOffTaskbar(QWidget *Window) {
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ::Display *X = X11 ? X11->display() : nullptr;
    if (!X)
        return;
    Atom States[] = {XInternAtom(X, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(X, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(X, ::Window(Window->winId()), XInternAtom(X, "_NET_WM_STATE", False), XA_ATOM,
                    32, PropModeAppend, reinterpret_cast<const unsigned char *>(States), 2);
    XFlush(X);
}

void ShowWithoutTakingFocus(QWidget *) {}
