#include "ScreensWatch.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {
// xrandr's steps are milliseconds apart; the window manager's moves follow.
constexpr std::uint32_t ScreensStillMs = 250;
} // namespace

TScreensWatch &TScreensWatch::Of(QObject &Form) {
    if (auto *Made = Form.findChild<TScreensWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return *Made;
    return *new TScreensWatch(Form);
}

// Each screen is watched from when it comes until it goes, its connection
// with it. A screen being removed is still listed while its removal is
// announced: the panels are told once it has gone.
TScreensWatch::TScreensWatch(QObject &Form) : QObject(&Form) {
    for (QScreen *Screen : QGuiApplication::screens())
        Watch(Screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *Screen) {
        Watch(Screen);
        Changed();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &TScreensWatch::Changed,
            Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &TScreensWatch::Changed);
}

TScreensWatch::~TScreensWatch() {
    if (SettleTimer)
        SettleSource->Cancel(SettleTimer);
}

void TScreensWatch::Watch(QScreen *Screen) {
    connect(Screen, &QScreen::geometryChanged, this, &TScreensWatch::Changed);
}

void TScreensWatch::Changed() {
    Q_EMIT Changing();
    if (SettleTimer)
        SettleSource->Cancel(SettleTimer);
    SettleSource = &TTimeSource::Current();
    SettleTimer = SettleSource->Schedule(ScreensStillMs, [this] {
        SettleTimer = 0;
        Q_EMIT Settled();
    });
}
