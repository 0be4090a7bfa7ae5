#include "WindowHints.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Written before the window is mapped: Qt adds its own states (above, say)
// to the ones the window already has when it maps it.
void KeepOffTaskbar(QWidget *Window) {
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->display())
        return;
    ::Display *Connection = X11->display();
    Atom States[] = {XInternAtom(Connection, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(Connection, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(Connection, ::Window(Window->winId()),
                    XInternAtom(Connection, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char *>(States), 2);
    XFlush(Connection);
}
