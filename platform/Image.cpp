#include "Image.h"

#include "Graphics.h"

#include <QtGui/QPainter>

TImage::TImage(QWidget *Parent) : TControl(Parent) {}

void TImage::SetPicture(const QString &ResourceName) {
    PictureName = ResourceName;
    Content.LoadFromResourceName(ResourceName, PictureScale());
    update();
}

// The picture is the one drawn for the screen the panel is on now: moved to
// a screen of another scale, it is drawn afresh.
void TImage::paintEvent(QPaintEvent *) {
    if (!PictureName.isEmpty() && Content.Scale() != PictureScale())
        Content.LoadFromResourceName(PictureName, PictureScale());
    if (Content.Empty())
        return;
    QPainter Canvas(this);
    Canvas.scale(Zoom(), Zoom());
    StretchDraw(Canvas, QRect(0, 0, Content.Width(), Content.Height()), Content.Image());
}
