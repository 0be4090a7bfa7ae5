#pragma once
#include <QtCore/qnamespace.h>

#include <functional>

class QObject;

// A handler receives the object that raised the event as Sender. An event with
// no handler assigned is simply not raised.
using TNotifyEvent = std::function<void(QObject *Sender)>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The keyboard modifiers and mouse buttons held while a mouse event happened.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
    bool DoubleClick = false;
};

using TMouseEvent =
    std::function<void(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
