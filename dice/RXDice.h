#pragma once
#include "platform/controls/CustomControl.h"
#include "platform/graphics/Bitmap.h"
#include "platform/kernel/NotifyEvent.h"

#include <array>
#include <cstdint>
#include <memory>

class TRxTimer;

// A die's value: 1 to 6.
using TRxDiceValue = std::uint8_t;

// A die seen from above at an angle, its top face carrying the value. Writing
// Rotate true sets it rolling: a new face every Interval ms, different from the
// one before, until Rotate is written false (one more face follows, then
// OnStop) or AutoStopInterval ms have passed.
class TRxDice : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(uint AutoStopInterval READ AutoStopInterval WRITE SetAutoStopInterval)
    Q_PROPERTY(uint Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool Rotate READ Rotate WRITE SetRotate)
    Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE SetShowFocus)
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    static constexpr std::array<const char *, 7> FaceNames = {nullptr, "DICE1", "DICE2", "DICE3",
                                                              "DICE4", "DICE5", "DICE6"};

    explicit TRxDice(QWidget *Owner = nullptr);
    ~TRxDice() override;

    TRxDiceValue Value() const { return DiceValue; }
    // Refuses anything outside 1..6 with an exception, changing nothing.
    void SetValue(int NewValue);
    bool AutoSize() const { return AutoSizeFlag; }
    void SetAutoSize(bool NewValue);
    bool ShowFocus() const { return ShowFocusFlag; }
    void SetShowFocus(bool NewValue);
    bool Rotate() const { return RotateFlag; }
    void SetRotate(bool NewValue);
    std::uint32_t Interval() const { return IntervalMs; }
    void SetInterval(std::uint32_t NewValue);
    std::uint32_t AutoStopInterval() const { return AutoStopIntervalMs; }
    void SetAutoStopInterval(std::uint32_t NewValue) { AutoStopIntervalMs = NewValue; }

    // The timer that drives rolling: present from the start of a roll until the
    // tick that completes its stop.
    const TRxTimer *RollTimer() const { return Timer; }

    TNotifyEvent OnChange;
    TNotifyEvent OnStart;
    TNotifyEvent OnStop;

protected:
    virtual void ValueChanged();
    virtual void RollStarted();
    virtual void RollStopped();

    void LoadFace();
    void ApplySizeRule();
    void RollFace();
    void RollTick(QObject *Sender);

    void Paint(QPainter &Canvas) override;
    QRect PaintedOpaque() const override;
    void AdjustSize() override { ApplySizeRule(); }
    void FocusChanged(QWidget *NewFocused) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    bool HasFocus = false;
    bool AutoSizeFlag = false;
    std::unique_ptr<TBitmap> Face;
    std::uint32_t IntervalMs = 0;
    std::uint32_t AutoStopIntervalMs = 0;
    bool RotateFlag = false;
    bool ShowFocusFlag = false;
    TRxTimer *Timer = nullptr;
    std::uint32_t RollStartTick = 0;
    TRxDiceValue DiceValue = 1;
};
