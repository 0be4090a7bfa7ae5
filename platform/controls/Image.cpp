#include "Image.h"

#include "platform/graphics/Graphics.h"
#include "platform/kernel/ExceptionGuard.h"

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
    RunGuarded([&] { DrawPicture(); });
}

void TImage::DrawPicture() {
    if (!PictureName.isEmpty() && Content.Scale() != PictureScale()) {
        // Empty at the new scale first: a picture that cannot be drawn (out
        // of memory) is reported once, not again at every paint, the error
        // box's own among them.
        Content.SetSize(0, 0, PictureScale());
        Content.LoadFromResourceName(PictureName, PictureScale());
    }
    if (Content.Empty())
        return;
    QPainter Canvas(this);
    Canvas.scale(Zoom(), Zoom());
    StretchDraw(Canvas, QRect(0, 0, Content.Width(), Content.Height()), Content.Image());
}
