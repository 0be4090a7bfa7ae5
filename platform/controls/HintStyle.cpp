#include "HintStyle.h"

#include "Hints.h"
#include "platform/kernel/ExceptionGuard.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

namespace {
// Sees the application's events until the pointer enters a widget; Qt sends
// the enter before the first move over it, which starts a hint's timing.
class THintStyleInstaller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        const QEvent::Type Type = Event->type();
        if ((Type == QEvent::Enter || Type == QEvent::MouseMove) && Watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            RunGuarded([] { QApplication::setStyle(new THintStyle); });
            deleteLater();
        }
        return false;
    }
};
} // namespace

void TimeHintsOnceThePointerComes() {
    qApp->installEventFilter(new THintStyleInstaller(qApp));
}

int THintStyle::styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                          QStyleHintReturn *Returned) const {
    switch (Hint) {
    case SH_ToolTip_WakeUpDelay:
        return HintPauseMilliseconds;
    case SH_ToolTip_FallAsleepDelay:
        return HintHideMilliseconds;
    default:
        return QProxyStyle::styleHint(Hint, Option, Widget, Returned);
    }
}
