/*
 * Paints a flat panel at the current zoom, the fill first and the bevel lines over it.
 */
#include "Panel.h"

#include <QtGui/QPainter>

TPanel::TPanel(QWidget *Parent) : TControl(Parent) {
    // Qt no longer clears the background, so paintEvent must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent *) {
    QPainter Canvas(this);
    Canvas.scale(Zoom(), Zoom());
    const QRect Inside = ClientRect();
    Canvas.fillRect(Inside, ColorToQColor(Color()));
    const QColor Highlight = ColorToQColor(clBtnHighlight);
    const QColor Shadow = ColorToQColor(clBtnShadow);
    const int Right = Inside.right();
    const int Bottom = Inside.bottom();
    Canvas.fillRect(QRect(0, 0, Right, 1), Highlight);
    Canvas.fillRect(QRect(0, 0, 1, Bottom), Highlight);
    // The shadow runs one pixel further, taking both shared corners.
    Canvas.fillRect(QRect(Right, 0, 1, Bottom + 1), Shadow);
    Canvas.fillRect(QRect(0, Bottom, Right + 1, 1), Shadow);
}
