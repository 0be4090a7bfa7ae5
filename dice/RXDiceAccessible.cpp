#include "RXDiceAccessible.h"

#include "RXDice.h"
#include "platform/kernel/AccessibleEvents.h"

#include <QtCore/QCoreApplication>

namespace {
QAccessibleInterface *DiceInterface(const QString &ClassName, QObject *Object) {
    if (ClassName == QLatin1String("TRxDice"))
        return new TRxDiceAccessible(static_cast<TRxDice *>(Object));
    return nullptr;
}

// Run as the application object is made, before any window exists, beside the
// layer's own controls' interfaces. This file is always linked where a die is,
// since the die announces through it.
void InstallAccessibleDice() {
    QAccessible::installFactory(DiceInterface);
}

QAccessible::State Rolling() {
    QAccessible::State State;
    State.busy = true;
    State.animated = true;
    return State;
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallAccessibleDice)

TRxDiceAccessible::TRxDiceAccessible(TRxDice *Die) : TAccessibleControl(Die, QAccessible::Button) {}

const TRxDice &TRxDiceAccessible::Die() const {
    return *static_cast<const TRxDice *>(widget());
}

QString TRxDiceAccessible::text(QAccessible::Text Kind) const {
    if (Kind == QAccessible::Value)
        return QString::number(Die().Value());
    if (Kind == QAccessible::Name && GivenName().isEmpty())
        return TRxDice::tr("Dé");
    return TAccessibleControl::text(Kind);
}

// From the start of a roll until the tick that completes its stop, the face
// changes: the last one after a stop is asked for included.
QAccessible::State TRxDiceAccessible::state() const {
    QAccessible::State State = TAccessibleControl::state();
    if (Die().RollTimer()) {
        State.busy = true;
        State.animated = true;
    }
    return State;
}

void *TRxDiceAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return TAccessibleControl::interface_cast(Type);
}

QVariant TRxDiceAccessible::currentValue() const {
    return int(Die().Value());
}

void AnnounceRollStarted(TRxDice &Die) {
    QAccessibleStateChangeEvent Started(&Die, Rolling());
    NotifyAccessible(Started);
}

void AnnounceRollStopped(TRxDice &Die) {
    QAccessibleStateChangeEvent Stopped(&Die, Rolling());
    NotifyAccessible(Stopped);
    AnnounceFace(Die);
}

void AnnounceFace(TRxDice &Die) {
    QAccessibleValueChangeEvent Face(&Die, int(Die.Value()));
    NotifyAccessible(Face);
}
