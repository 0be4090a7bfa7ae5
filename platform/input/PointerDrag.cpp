#include "PointerDrag.h"

#include "platform/windows/ScreenFit.h"

#include <QtCore/QLineF>
#include <QtWidgets/QWidget>

namespace {
// A pinch steps when the fingers' distance has grown or shrunk by a quarter
// and by some fingers' width since the last step: small tremors do nothing.
constexpr qreal PinchRatio = 1.25;
constexpr qreal PinchLeastChange = 24;

QPoint OnScreens(QPoint At) {
    return NearestOnScreens(At, DesktopScreens());
}
} // namespace

std::optional<TPointer> TPointerDrags::DraggerOf(const QWidget *Window) const {
    for (auto Drag = Drags.cbegin(); Drag != Drags.cend(); ++Drag)
        if (Drag->Window == Window)
            return Drag.key();
    return std::nullopt;
}

qreal TPointerDrags::Distance(const TPinch &Pinch) const {
    return QLineF(Drags.value(Pinch.First).Now, Drags.value(Pinch.Second).Now).length();
}

void TPointerDrags::FollowPinch(TPinch &Pinch) {
    const qreal Now = Distance(Pinch);
    int Steps = 0;
    if (Now >= Pinch.Distance * PinchRatio && Now - Pinch.Distance >= PinchLeastChange)
        Steps = 1;
    else if (Now * PinchRatio <= Pinch.Distance && Pinch.Distance - Now >= PinchLeastChange)
        Steps = -1;
    if (Steps == 0)
        return;
    Pinch.Distance = Now;
    const TDrag &First = Drags[Pinch.First];
    const QPoint Between = (First.Now + Drags[Pinch.Second].Now) / 2;
    if (!First.Ends.Pinched || !First.Window)
        return;
    // A copy: what the window does at the step (a zoom, an error box whose
    // loop delivers the fingers' releases) may end this drag and free its own.
    const auto Pinched = First.Ends.Pinched;
    Pinched(Steps, Between);
}

// The finger left alone drags on from where it is now.
void TPointerDrags::RestartDrag(TPointer Pointer) {
    const auto Found = Drags.find(Pointer);
    if (Found == Drags.end() || !Found->Window)
        return;
    Found->StartPointer = Found->Now;
    Found->StartPosition = Found->Window->pos();
}

void TPointerDrags::Forget(TPointer Pointer) {
    const TDrag Drag = Drags.take(Pointer);
    const auto Pinch = Pinches.find(Drag.Window.data());
    if (Pinch == Pinches.end() || (Pinch->First != Pointer && Pinch->Second != Pointer))
        return;
    const TPointer Other = Pinch->First == Pointer ? Pinch->Second : Pinch->First;
    Pinches.erase(Pinch);
    RestartDrag(Other);
}

void TPointerDrags::Start(QWidget *Window, TPointer Pointer, QPoint Pressed, TDragEnds Ends) {
    if (!Window || Pinches.contains(Window))
        return;
    const QPoint At = OnScreens(Pressed);
    const std::optional<TPointer> Other = DraggerOf(Window);
    Drags.insert(Pointer, TDrag{Window, At, Window->pos(), At, std::move(Ends)});
    if (Other && *Other != Pointer) {
        TPinch Pinch{*Other, Pointer, 0};
        Pinch.Distance = Distance(Pinch);
        Pinches.insert(Window, Pinch);
    }
}

void TPointerDrags::Follow(TPointer Pointer, QPoint At) {
    const auto Found = Drags.find(Pointer);
    if (Found == Drags.end() || !Found->Window)
        return;
    Found->Now = OnScreens(At);
    QWidget *Window = Found->Window;
    if (const auto Pinch = Pinches.find(Window); Pinch != Pinches.end()) {
        FollowPinch(*Pinch);
        return;
    }
    Found->AskedAgain = false;
    const QPoint Position = Found->StartPosition + (Found->Now - Found->StartPointer);
    if (Position != Window->pos())
        Window->move(Position);
}

// Under load the window system may report a place the window was asked for
// earlier after Qt has been asked for the next one. Qt then takes the window
// to be at the later place, and does nothing when asked for it again: the
// window would stay where the report before last put it, away from the
// pointer. So a window reported away from where its drag wants it is asked
// again, once for each motion of the pointer, so that a window manager that
// keeps it elsewhere is not asked without end.
void TPointerDrags::Moved(QWidget *Window) {
    const std::optional<TPointer> Dragger = DraggerOf(Window);
    if (!Dragger || Pinches.contains(Window))
        return;
    TDrag &Drag = Drags[*Dragger];
    const QPoint Wanted = Drag.StartPosition + (Drag.Now - Drag.StartPointer);
    if (Drag.AskedAgain || Window->pos() == Wanted)
        return;
    Drag.AskedAgain = true;
    Window->move(Wanted);
}

void TPointerDrags::End(TPointer Pointer, QPoint At) {
    Follow(Pointer, At);
    Drop(Pointer);
}

void TPointerDrags::Cancel(TPointer Pointer) {
    Drop(Pointer);
}

// Wherever a drag stops, the window is told where it was dropped; a pinch
// only ends.
void TPointerDrags::Drop(TPointer Pointer) {
    const auto Found = Drags.find(Pointer);
    if (Found == Drags.end())
        return;
    const bool Pinching = Pinches.contains(Found->Window.data());
    const TDrag Drag = *Found;
    Forget(Pointer);
    if (!Pinching && Drag.Window && Drag.Ends.Dropped)
        Drag.Ends.Dropped(Drag.Now);
}
