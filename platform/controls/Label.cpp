#include "Label.h"

#include "platform/graphics/FontSubstitutes.h"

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
    return Text.split(QStringLiteral("\r\n"));
}

int TLabel::LineHeight() const {
    const int Designed = DesignedLineHeight(font());
    return Designed != 0 ? Designed : QFontMetrics(font()).height();
}

QSize TLabel::TextSize() const {
    const QFontMetrics Metrics(font());
    int Widest = 0;
    const QStringList All = Lines();
    for (const QString &Line : All)
        Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
    return QSize(Widest, LineHeight() * int(All.size()));
}

// Measuring text loads fonts, which a window created hidden at start-up need
// not pay for before it is shown: the box is sized as the label is shown
// (before anything of it is drawn), and again on every change while shown.
void TLabel::SizeToText() {
    if (!isVisible())
        return;
    const QSize Size = TextSize();
    SetBounds(Left(), Top(), Size.width(), Size.height());
}

void TLabel::showEvent(QShowEvent *Event) {
    TControl::showEvent(Event);
    SizeToText();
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
