#include "Label.h"

#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

TLabel::TLabel(QWidget *Parent) : TControl(Parent) {}

void TLabel::SetCaption(const QString &Value) {
    // Stored layouts keep line breaks as LF alone; the text holds CR LF.
    static const QRegularExpression AnyLineBreak(QStringLiteral("\r\n|\r|\n"));
    Text = Value;
    Text.replace(AnyLineBreak, QStringLiteral("\r\n"));
    SizeToText();
    update();
}

void TLabel::SetFontColor(TColor Value) {
    TextColor = Value;
    update();
}

QStringList TLabel::Lines() const {
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    return Text.split(LineBreak);
}

int TLabel::LineHeight() const {
    return QFontMetrics(font()).height();
}

QSize TLabel::TextSize() const {
    const QFontMetrics Metrics(font());
    int Widest = 0;
    const QStringList All = Lines();
    for (const QString &Line : All)
        Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
    return QSize(Widest, LineHeight() * int(All.size()));
}

// Measuring text loads fonts, which a window that is created hidden at start-up
// need not pay for until it is about to be shown: the box is sized when the
// label is polished (before its first showing), and again on every change after.
void TLabel::SizeToText() {
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const QSize Size = TextSize();
    SetBounds(Left(), Top(), Size.width(), Size.height());
}

bool TLabel::event(QEvent *Event) {
    const bool Handled = TControl::event(Event);
    if (Event->type() == QEvent::Polish)
        SizeToText();
    return Handled;
}

void TLabel::changeEvent(QEvent *Event) {
    TControl::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        SizeToText();
}

void TLabel::paintEvent(QPaintEvent *) {
    QPainter Canvas(this);
    Canvas.fillRect(rect(), ColorToQColor(Color()));
    Canvas.setPen(ColorToQColor(TextColor));
    Canvas.setFont(font());
    const int Height = LineHeight();
    const int Ascent = QFontMetrics(font()).ascent();
    int Y = 0;
    for (const QString &Line : Lines()) {
        Canvas.drawText(0, Y + Ascent, Line);
        Y += Height;
    }
}
