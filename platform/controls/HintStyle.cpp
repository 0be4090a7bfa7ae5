#include "HintStyle.h"

#include "Hints.h"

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
