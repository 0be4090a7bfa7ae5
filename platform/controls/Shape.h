#pragma once
#include "Control.h"

// A rectangle, filled or not, outlined by a pen; rounded when asked.
class TShape : public TControl {
    Q_OBJECT
    Q_PROPERTY(TShapeType Shape READ Shape WRITE SetShape)
    Q_PROPERTY(uint BrushColor READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(bool BrushClear READ BrushClear WRITE SetBrushClear)
    Q_PROPERTY(uint PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)

public:
    enum TShapeType { stRectangle, stRoundRect };
    Q_ENUM(TShapeType)

    explicit TShape(QWidget *Parent = nullptr);

    TShapeType Shape() const { return Kind; }
    void SetShape(TShapeType Value);
    TColor BrushColor() const { return Fill; }
    void SetBrushColor(TColor Value);
    bool BrushClear() const { return Hollow; }
    void SetBrushClear(bool Value);
    TColor PenColor() const { return Outline; }
    void SetPenColor(TColor Value);
    int PenWidth() const { return Pen; }
    void SetPenWidth(int Value);

    // The outline's rectangle and, for a rounded one, the corner ellipse's size.
    QRect OutlineRect() const;
    int CornerSize() const;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TShapeType Kind = stRectangle;
    TColor Fill = clWhite;
    bool Hollow = false;
    TColor Outline = clBlack;
    int Pen = 1;
};
