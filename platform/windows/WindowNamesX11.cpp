#include "WindowNames.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {
// A title that Latin-1 holds is a STRING; any other is COMPOUND_TEXT holding
// its UTF-8 in the extended segment that ISO 2022 registers for it (ESC % G
// ... ESC % @), which Xlib reads back.
void WriteWmName(::Display *X, ::Window Id, const QString &Title) {
    Atom Type = XA_STRING;
    QByteArray Text;
    if (std::all_of(Title.cbegin(), Title.cend(), [](QChar C) { return C.unicode() <= 0xFF; })) {
        Text = Title.toLatin1();
    } else {
        Type = XInternAtom(X, "COMPOUND_TEXT", False);
        Text = QByteArrayLiteral("\x1b%G") + Title.toUtf8() + QByteArrayLiteral("\x1b%@");
    }
    XChangeProperty(X, Id, XA_WM_NAME, Type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(Text.constData()), int(Text.size()));
    XFlush(X);
}

// Qt writes WM_NAME as it makes a window's native window and at every change
// of title; a widget hears of both after Qt has written it, the first as it is
// shown (before it is mapped), the second as the change itself.
class TWindowNamer : public QObject {
public:
    TWindowNamer(::Display *X, QObject *Parent) : QObject(Parent), X(X) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() != QEvent::Show && Event->type() != QEvent::WindowTitleChange)
            return false;
        if (!Watched->isWidgetType())
            return false;
        const auto *Widget = static_cast<QWidget *>(Watched);
        // Untitled windows (tooltips, say) keep the empty name Qt gave them.
        if (Widget->isWindow() && Widget->internalWinId() && !Widget->windowTitle().isEmpty())
            WriteWmName(X, ::Window(Widget->internalWinId()), Widget->windowHandle()->title());
        return false;
    }

private:
    ::Display *X;
};
} // namespace

void NameWindowsWhateverTheLocale() {
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->display())
        return;
    qApp->installEventFilter(new TWindowNamer(X11->display(), qApp));
}
