#pragma once
#include <QtWidgets/QProxyStyle>

// The platform style with the tooltip timing of this program: a tip appears
// after the pointer rests 500 ms and, while one is shown, the next one
// appears at once.
class THintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption *Option = nullptr,
                  const QWidget *Widget = nullptr,
                  QStyleHintReturn *Returned = nullptr) const override;
};
