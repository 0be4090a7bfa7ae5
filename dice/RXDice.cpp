#include "RXDice.h"

#include "RXDiceAccessible.h"
#include "platform/graphics/Graphics.h"
#include "platform/kernel/Random.h"
#include "platform/kernel/RxTimer.h"
#include "platform/kernel/TickClock.h"

#include <QtGui/QPainter>

#include <stdexcept>
#include <string>

TRxDice::TRxDice(QWidget *Owner) : TCustomControl(Owner) {
    Randomize();
    SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks);
    IntervalMs = 60;
    LoadFace();
    AutoSizeFlag = true;
    SetWidth(Face->Width() + 2);
    SetHeight(Face->Height() + 2);
}

TRxDice::~TRxDice() {
    OnChange = nullptr;
    Face.reset();
    // The rolling timer is a child of the die and goes with it, without OnStop.
}

void TRxDice::SetValue(int NewValue) {
    if (NewValue < 1 || NewValue > 6)
        throw std::out_of_range(
            tr("Valeur de dé impossible : %1 (un dé va de 1 à 6)").arg(NewValue).toStdString());
    if (NewValue == DiceValue)
        return;
    DiceValue = TRxDiceValue(NewValue);
    LoadFace();
    Invalidate();
    // A rolling die's faces are told once, when it settles.
    if (!Timer)
        AnnounceFace(*this);
    ValueChanged();
}

// Each value change loads its face again; the layer decodes each picture only
// once and shares its pixels.
void TRxDice::LoadFace() {
    if (!Face)
        Face = std::make_unique<TBitmap>();
    // Empty at the scale asked first: a face that cannot be drawn (out of
    // memory) leaves the die's colour, not a stale face, and is reported once,
    // not again at every paint, the error box's own among them.
    Face->SetSize(0, 0, PictureScale());
    Face->LoadFromResourceName(QString::fromLatin1(FaceNames[DiceValue]), PictureScale());
}

void TRxDice::SetAutoSize(bool NewValue) {
    // Runs in full even for the value held: it also re-applies the size rule.
    SetPlatformAutoSize(NewValue);
    AutoSizeFlag = NewValue;
    ApplySizeRule();
    Invalidate();
}

void TRxDice::ApplySizeRule() {
    if (Loading())
        return;
    if (AutoSizeFlag && Face && Face->Width() > 0 && Face->Height() > 0) {
        SetBounds(Left(), Top(), Face->Width() + 2, Face->Height() + 2);
        return;
    }
    const int Side = Height() < Width() ? Height() : Width();
    SetBounds(Left(), Top(), Side, Side);
}

void TRxDice::SetShowFocus(bool NewValue) {
    if (NewValue == ShowFocusFlag)
        return;
    ShowFocusFlag = NewValue;
    Invalidate();
}

void TRxDice::FocusChanged(QWidget *NewFocused) {
    const bool Focus = NewFocused == this;
    if (Focus == HasFocus)
        return;
    HasFocus = Focus;
    if (ShowFocusFlag)
        Invalidate();
}

void TRxDice::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft && TabStop() && CanFocus())
        SetFocus();
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

// The face, one pixel in from the edge, is drawn over all of its area.
QRect TRxDice::PaintedOpaque() const {
    if (!Face || Face->Width() <= 0 || Face->Height() <= 0)
        return QRect();
    QRect Area = ClientRect();
    InflateRect(Area, -1, -1);
    return Area;
}

void TRxDice::Paint(QPainter &Canvas) {
    // The face drawn for the screen the panel is on now, which may have
    // another scale than when it was loaded.
    if (Face && Face->Scale() != PictureScale())
        LoadFace();
    QRect Area = ClientRect();
    if (Face) {
        const int FaceWidth = Face->Width();
        const int FaceHeight = Face->Height();
        TBitmap Scratch;
        Scratch.SetBrushColor(Color());
        InflateRect(Area, -1, -1);
        if (FaceWidth > 0 && FaceHeight > 0) {
            // The picture's bottom-left pixel gives the colour that stands for
            // the die's own background.
            Scratch.AssignBrushed(*Face, Face->Pixel(0, FaceHeight - 1));
            StretchDraw(Canvas, Area, Scratch.Image());
        } else {
            // No picture could be loaded: show the background, not a stale face.
            Canvas.fillRect(Area, ColorToQColor(Color()));
        }
    }
    if (Focused() && ShowFocusFlag && TabStop())
        DrawFocusRect(Canvas, Area);
}

void TRxDice::ValueChanged() {
    if (OnChange)
        OnChange(this);
}

void TRxDice::RollStarted() {
    if (OnStart)
        OnStart(this);
}

void TRxDice::RollStopped() {
    if (OnStop)
        OnStop(this);
}

void TRxDice::SetRotate(bool NewValue) {
    if (NewValue == RotateFlag)
        return;
    if (!NewValue) {
        // The next tick makes the last roll and completes the stop.
        RotateFlag = false;
        return;
    }
    // A timer still waiting to complete a stop is reused as it is.
    if (!Timer) {
        Timer = new TRxTimer(this);
        // Its first wait starts as soon as it has a handler: with the die's
        // interval, not the timer's own default. A new timer is enabled, and
        // later writes of Interval reach it through SetInterval.
        Timer->SetInterval(IntervalMs);
    }
    try {
        Timer->SetOnTimer([this](QObject *Sender) { RollTick(Sender); });
        RotateFlag = true;
        RollStartTick = GetTickCount();
        AnnounceRollStarted(*this);
        RollStarted();
    } catch (...) {
        delete Timer;
        Timer = nullptr;
        throw;
    }
}

void TRxDice::SetInterval(std::uint32_t NewValue) {
    if (NewValue == IntervalMs)
        return;
    IntervalMs = NewValue;
    if (Timer)
        Timer->SetInterval(NewValue);
}

// A new face drawn evenly from the five that are not showing: every roll
// changes the face, and no face is favoured.
void TRxDice::RollFace() {
    int NewValue = Random(5) + 1;
    if (NewValue >= DiceValue)
        ++NewValue;
    SetValue(NewValue);
}

void TRxDice::RollTick(QObject *) {
    RollFace();
    if (!RotateFlag) {
        delete Timer;
        Timer = nullptr;
        AnnounceRollStopped(*this);
        RollStopped();
        return;
    }
    if (AutoStopIntervalMs != 0) {
        // Unsigned difference: right across the 32-bit wrap of the tick count.
        const std::uint32_t Elapsed = GetTickCount() - RollStartTick;
        if (Elapsed >= AutoStopIntervalMs)
            SetRotate(false);
    }
}
