#pragma once
#include "Control.h"

// A text sized to its box: as wide as its widest line and as high as the line
// height times the number of lines. Lines break only at the line breaks in the
// text. The box is filled in the label's colour (its parent's by default) and
// the text drawn left-aligned from the top-left corner.
class TLabel : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(uint FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TLabel(QWidget *Parent = nullptr);

    QString Caption() const { return Text; }
    void SetCaption(const QString &Value);
    TColor FontColor() const { return TextColor; }
    void SetFontColor(TColor Value);

    QStringList Lines() const;
    int LineHeight() const;
    QSize TextSize() const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void SizeToText();

    QString Text;
    TColor TextColor = clWindowText;
};
