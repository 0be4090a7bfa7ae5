#pragma once
#include "platform/kernel/TimeSource.h"

#include <QtCore/QObject>

class QScreen;

// The desktop's screens as the panel windows of one form watch them: a screen
// added, removed, moved or resized, or another made primary, is told at once
// (Changing), and once the screens have been still for a moment (Settled).
// xrandr sets a new layout one monitor after the other, each step a change of
// its own, milliseconds apart: the panels settle together, once, on the
// layout it ends with. The timer runs only meanwhile.
class TScreensWatch : public QObject {
    Q_OBJECT

public:
    // The watch of Form's panel windows, made as the first of them is; a
    // child of Form.
    static TScreensWatch &Of(QObject &Form);
    ~TScreensWatch() override;

Q_SIGNALS:
    void Changing();
    void Settled();

private:
    explicit TScreensWatch(QObject &Form);
    void Watch(QScreen *Screen);
    void Changed();

    TTimeSource *SettleSource = nullptr;
    TTimeSource::TTimerId SettleTimer = 0;
};
