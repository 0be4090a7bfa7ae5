#pragma once
#include "Control.h"
#include "platform/graphics/Bitmap.h"

// A picture from the program's resources, drawn opaque at its natural size at
// the control's top-left corner, sharp at every zoom of its panel.
class TImage : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)

public:
    explicit TImage(QWidget *Parent = nullptr);

    // The resource name of the picture shown.
    QString Picture() const { return PictureName; }
    void SetPicture(const QString &ResourceName);
    const TBitmap &Bitmap() const { return Content; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    void DrawPicture();

    QString PictureName;
    TBitmap Content;
};
