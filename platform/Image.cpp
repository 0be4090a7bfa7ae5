#include "Image.h"

#include "Graphics.h"

#include <QtGui/QPainter>

TImage::TImage(QWidget *Parent) : TControl(Parent) {}

void TImage::SetPicture(const QString &ResourceName) {
    PictureName = ResourceName;
    Content.LoadFromResourceName(ResourceName, Zoom());
    update();
}

void TImage::ZoomChanged() {
    if (!PictureName.isEmpty())
        Content.LoadFromResourceName(PictureName, Zoom());
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    if (Content.Empty())
        return;
    QPainter Canvas(this);
    Canvas.scale(Zoom(), Zoom());
    StretchDraw(Canvas, QRect(0, 0, Content.Width(), Content.Height()), Content.Image());
}
