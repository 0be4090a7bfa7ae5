#pragma once
#include "platform/accessible/AccessibleControl.h"

class TRxDice;

// A die as assistive technology reads it: a button whose value is the face
// shown (1 to 6) and whose press does what a tap does. While it rolls it says
// it is busy, so a screen reader waits for the face it settles on instead of
// reading sixteen faces a second.
class TRxDiceAccessible : public TAccessibleControl, public QAccessibleValueInterface {
public:
    explicit TRxDiceAccessible(TRxDice *Die);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    QVariant currentValue() const override;
    // The face is the roll's to choose: a value written from outside is ignored.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 6; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TRxDice &Die() const;
};

// What the die tells assistive technology: that a roll has started, that it has
// stopped (with the face it stopped on, once), and a face written while still.
void AnnounceRollStarted(TRxDice &Die);
void AnnounceRollStopped(TRxDice &Die);
void AnnounceFace(TRxDice &Die);
