#include "PointerDrag.h"

#include <QtCore/QHash>
#include <QtCore/QLineF>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <optional>

namespace {
// A pinch steps when the fingers' distance has grown or shrunk by a quarter
// and by some fingers' width since the last step: small tremors do nothing.
constexpr qreal PinchRatio = 1.25;
constexpr qreal PinchLeastChange = 24;

struct TDrag {
    QPointer<QWidget> Control;
    QPoint StartPointer;
    QPoint StartPosition;
    QPoint Now;
    TPinched Pinched;
};

struct TPinch {
    TPointer First;
    TPointer Second;
    qreal Distance = 0;
};

QHash<TPointer, TDrag> &Drags() {
    static QHash<TPointer, TDrag> Running;
    return Running;
}

QHash<const QWidget *, TPinch> &Pinches() {
    static QHash<const QWidget *, TPinch> Running;
    return Running;
}

QPoint OnScreen(QPoint At) {
    const QScreen *Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return At;
    const QRect Area = Screen->geometry();
    return QPoint(std::clamp(At.x(), Area.left(), Area.right()),
                  std::clamp(At.y(), Area.top(), Area.bottom()));
}

std::optional<TPointer> DraggerOf(const QWidget *Control) {
    for (auto Drag = Drags().cbegin(); Drag != Drags().cend(); ++Drag)
        if (Drag->Control == Control)
            return Drag.key();
    return std::nullopt;
}

qreal Distance(const TPinch &Pinch) {
    return QLineF(Drags().value(Pinch.First).Now, Drags().value(Pinch.Second).Now).length();
}

void FollowPinch(const QWidget *Control, TPinch &Pinch) {
    const qreal Now = Distance(Pinch);
    int Steps = 0;
    if (Now >= Pinch.Distance * PinchRatio && Now - Pinch.Distance >= PinchLeastChange)
        Steps = 1;
    else if (Now * PinchRatio <= Pinch.Distance && Pinch.Distance - Now >= PinchLeastChange)
        Steps = -1;
    if (Steps == 0)
        return;
    Pinch.Distance = Now;
    const TDrag &First = Drags()[Pinch.First];
    const QPoint Between = (First.Now + Drags()[Pinch.Second].Now) / 2;
    if (First.Pinched && Control)
        First.Pinched(Steps, Between);
}

// The finger left alone drags on from where it is now.
void RestartDrag(TPointer Pointer) {
    const auto Found = Drags().find(Pointer);
    if (Found == Drags().end() || !Found->Control)
        return;
    Found->StartPointer = Found->Now;
    Found->StartPosition = Found->Control->pos();
}

void Forget(TPointer Pointer) {
    const TDrag Drag = Drags().take(Pointer);
    const auto Pinch = Pinches().find(Drag.Control.data());
    if (Pinch == Pinches().end() || (Pinch->First != Pointer && Pinch->Second != Pointer))
        return;
    const TPointer Other = Pinch->First == Pointer ? Pinch->Second : Pinch->First;
    Pinches().erase(Pinch);
    RestartDrag(Other);
}
} // namespace

void StartDrag(QWidget *Control, TPointer Pointer, QPoint Pressed, TPinched Pinched) {
    if (!Control || Pinches().contains(Control))
        return;
    const QPoint At = OnScreen(Pressed);
    const std::optional<TPointer> Other = DraggerOf(Control);
    Drags().insert(Pointer, TDrag{Control, At, Control->pos(), At, std::move(Pinched)});
    if (Other && *Other != Pointer) {
        TPinch Pinch{*Other, Pointer, 0};
        Pinch.Distance = Distance(Pinch);
        Pinches().insert(Control, Pinch);
    }
}

void FollowDrag(TPointer Pointer, QPoint At) {
    const auto Found = Drags().find(Pointer);
    if (Found == Drags().end() || !Found->Control)
        return;
    Found->Now = OnScreen(At);
    QWidget *Control = Found->Control;
    if (const auto Pinch = Pinches().find(Control); Pinch != Pinches().end()) {
        FollowPinch(Control, *Pinch);
        return;
    }
    const QPoint Position = Found->StartPosition + (Found->Now - Found->StartPointer);
    if (Position != Control->pos())
        Control->move(Position);
}

void EndDrag(TPointer Pointer, QPoint At) {
    FollowDrag(Pointer, At);
    Forget(Pointer);
}

void CancelDrag(TPointer Pointer) {
    Forget(Pointer);
}
