#include "MoveLoop.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {
// Watches every mouse event of the application while the loop runs: the
// pressed control keeps Qt's implicit grab, so its moves and its release come
// through here wherever the pointer goes.
class TMoveTracker : public QObject {
public:
    TMoveTracker(QWidget *Control, QEventLoop &Loop, QPoint Pressed)
        : Control(Control), Loop(Loop), StartPointer(Pressed), StartPosition(Control->pos()) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        // Window-level events pass: Qt turns them into the widget events
        // handled below, and ends its implicit grab on the way.
        if (!Watched->isWidgetType())
            return false;
        switch (Event->type()) {
        case QEvent::MouseMove:
            Follow(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            Follow(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint());
            if (static_cast<QMouseEvent *>(Event)->buttons() == Qt::NoButton)
                Loop.quit();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowDeactivate:
            Loop.quit();
            return false;
        default:
            return false;
        }
    }

private:
    void Follow(QPoint Pointer) {
        if (Control)
            Control->move(StartPosition + (Pointer - StartPointer));
    }

    QPointer<QWidget> Control;
    QEventLoop &Loop;
    QPoint StartPointer;
    QPoint StartPosition;
};
} // namespace

void RunMoveLoop(QWidget *Control, QPoint Pressed) {
    // A press already released (a very short tap) leaves nothing to follow.
    if (!Control || QApplication::mouseButtons() == Qt::NoButton)
        return;
    QEventLoop Loop;
    TMoveTracker Tracker(Control, Loop, Pressed);
    qApp->installEventFilter(&Tracker);
    Loop.exec();
    qApp->removeEventFilter(&Tracker);
}
