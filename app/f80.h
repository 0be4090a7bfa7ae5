#pragma once
#include "platform/controls/Form.h"
#include "ui_f80.h"

// The overlay window: nothing of it is shown but its two panels of dice, each
// a window of its own, so every click elsewhere reaches the windows beneath.
// The play mode is nothing but what is shown where: Panel2, RxDice2 and
// RxDice1's left.
class TfmDe : public TForm, public Ui::TfmDe {
    Q_OBJECT

public:
    TfmDe() = default;

    void RxDice1Click(QObject *Sender);
    void RxDice2Click(QObject *Sender);
    void FormCreate(QObject *Sender);
    void imCloseClick(QObject *Sender);
    void im2deClick(QObject *Sender);
    void im1dClick(QObject *Sender);
    void im2dsClick(QObject *Sender);
    void RxDice3Click(QObject *Sender);
    void imHelpClick(QObject *Sender);
    void Shape2MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Panel2MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Shape1MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Panel1MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

protected:
    void ReadLayout() override;

private:
    int PairedDiceLeft() const;
    void TogglePanel1Dice();
    void StopAllDice();
    void MovePanel(TPanel *Panel);

    // Where RxDice1 sits alone, in the middle of Panel1: its place in the
    // layout, kept before any mode moves it.
    int LoneDiceLeft = 0;
};

extern TfmDe *fmDe;
