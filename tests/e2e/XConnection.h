#pragma once
// The harness's own Xlib connection to one display, shared by the files that
// start a session and the ones that look at it.
#include "XSession.h"

#include <X11/Xlib.h>

struct TProperty {
    Atom Type = 0;
    int Format = 0;
    unsigned long Count = 0;
    unsigned char *Data = nullptr;
    TProperty() = default;
    TProperty(const TProperty &) = delete;
    TProperty &operator=(const TProperty &) = delete;
    ~TProperty() {
        if (Data)
            XFree(Data);
    }
};

struct TXSession::TConnection {
    ::Display *X = nullptr;
    explicit TConnection(const QString &Name);
    ~TConnection();
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    ::Window Root() const { return DefaultRootWindow(X); }
    Atom Intern(const char *Name) const { return XInternAtom(X, Name, False); }
    bool Read(TWindow Window, const char *Name, TProperty &Out) const;
    QList<TWindow> Windows(TWindow Window, const char *Property) const;
    bool Owned(const char *Selection) const;
};
