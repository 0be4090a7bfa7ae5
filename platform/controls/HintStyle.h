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

// Gives the application this style as the pointer first comes over one of its
// windows, before Qt times a hint there: a style installed costs a pass over
// the application's palette, which the first showing of a window does not
// need, and a hint needs nothing else of it.
void TimeHintsOnceThePointerComes();
