#include "Pictures.h"

#include "drawing/Drawing.h"
#include "platform/Bitmap.h"

#include <QtCore/QString>

#include <cmath>
#include <stdexcept>

void InstallZoomedPictures() {
    TBitmap::SetPictureDrawer([](const QString &Name, qreal Scale) {
        try {
            if (Scale != std::floor(Scale))
                return QImage(); // drawn by the drawing library once it takes any scale
            const int Whole = int(Scale);
            if (Name.startsWith(QLatin1String("DICE")))
                return DrawFace(Name.mid(4).toInt(), Whole);
            return DrawToolbarPicture(Name, Whole);
        } catch (const std::invalid_argument &) {
            // Not one of ours: the layer enlarges the resource instead.
            return QImage();
        }
    });
}
