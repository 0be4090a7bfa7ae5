#pragma once
// The mouse and its wheel, a pen and a touch screen as the platform plugins
// deliver them, through Qt's window-system interface, at times the test
// chooses.
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QPoint>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <cstdint>

class QPointingDevice;
class QWidget;

enum class TPointerKind { Mouse, Pen, Touch };
Q_DECLARE_METATYPE(TPointerKind)

// The test's pen, registered with Qt on first use.
QPointingDevice *BoardPen();

// The mouse's and the pen's events go to the window given (the one under the
// pointer, or the one it was pressed on), the pen's with no mouse events of
// its own; each touch event lists every finger down, the ones that did not
// change as stationary. Points are on the screen.
class TPointerInput {
public:
    struct TFinger {
        int Id;
        QEventPoint::State State;
        QPoint Screen;
    };

    void Press(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time,
               int Finger = 0, Qt::MouseButton Button = Qt::LeftButton);
    void Move(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time, int Finger = 0,
              Qt::MouseButton Button = Qt::LeftButton);
    void Release(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time,
                 int Finger = 0, Qt::MouseButton Button = Qt::LeftButton);
    // A press and, 40 ms later, a release at the same point.
    void Tap(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time, int Finger = 0,
             Qt::MouseButton Button = Qt::LeftButton);
    // A drag in five even steps, 16 ms apart, the pointer still down at the end.
    void Slide(TPointerKind Kind, QWidget *Window, QPoint From, QPoint To, std::uint64_t &Time,
               int Finger = 0);

    // The wheel turned Notches notches away from the user (towards them when
    // negative) with Ctrl held, the pointer at Screen.
    void CtrlWheel(QWidget *Window, QPoint Screen, std::uint64_t Time, int Notches);

    // Several fingers changing in one event.
    void Touch(QWidget *Window, std::uint64_t Time, const QList<TFinger> &Changes);
    // The system takes every finger away.
    void CancelTouches(QWidget *Window, std::uint64_t Time);

private:
    void Step(TPointerKind Kind, QEventPoint::State State, QWidget *Window, QPoint Screen,
              std::uint64_t Time, int Id, Qt::MouseButton Button);

    QMap<int, QWindowSystemInterface::TouchPoint> FingersDown;
};
